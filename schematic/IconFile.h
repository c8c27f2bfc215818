// Icon files as the schematic's Save Icons writes them.
#pragma once
#include <string>

namespace syl {

// Sets to zero the bytes that pad each row of every image's transparency mask in the bytes of an
// icon file (rows are padded to four bytes), so that a file holds nothing but its pictures and
// the same picture always gives the same bytes. Leaves bytes it cannot make sense of as they are.
void ClearIconMaskPadding(std::string& icon);

}  // namespace syl
