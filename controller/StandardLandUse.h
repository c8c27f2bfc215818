// The built-in table of standard land uses and their runoff curve numbers.
#pragma once
#include <array>
#include <string>

namespace syl {

constexpr int kStandardLandUseRows = 81;

// StandardLandUse[field][row], both counted from 1 (index 0 unused). Field 1 is the land use's
// name, fields 2-5 its curve numbers for hydrologic soil groups A, B, C and D as whole-number
// texts ("" where the land use has none).
extern std::array<std::array<std::string, kStandardLandUseRows + 1>, 6> StandardLandUse;

// Fills every cell of StandardLandUse; calling it again gives the same table.
void LoadStandardLandUse();

}  // namespace syl
