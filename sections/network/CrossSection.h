// The STREAM CROSS SECTION section: one CrossSectionRecord line a cross section, followed by its
// CrossSectionRatingLines (elevation, discharge, end area, top width, energy-grade slope), and
// the checks of the cross-section window.
#pragma once
#include <optional>
#include <string>

#include "toolkit/FieldCheck.h"
#include "toolkit/RatingSection.h"
#include "toolkit/RecordStore.h"

namespace syl {

// The fields a cross section holds in the record store, by number.
namespace CrossSectionField {
enum : int {
  Identifier = 1,   // columns 11-20
  Bankfull = 2,     // bankfull elevation, columns 21-30
  LowGround = 3,    // low-ground elevation, columns 41-50
  Carried1 = 4,     // columns 51-60, kept and written back, never shown
  Carried2 = 5,     // columns 61-70, likewise
};
}
constexpr int kCrossSectionFields = 5;

// The columns of a rating row in TableRows.
namespace CrossSectionColumn {
enum : int { Elevation = 1, Discharge = 2, EndArea = 3, TopWidth = 4, Slope = 5 };
}
constexpr int kCrossSectionColumns = 5;

constexpr const char* kCrossSectionHeader = "STREAM CROSS SECTION:";

// The record line is identifier, bankfull elevation, a blank slot (31-40), low-ground elevation
// and the two carried fields; a line with any rating value in 21-70 is a rating row.
const RatingLayout& CrossSectionLayout();

// Reads "~Xsect.tmp" into the store (5 fields, 5 columns).
void ReadCrossSectionSection(const std::string& path, RecordStore& store);
// Rewrites it; false when the file could not be written.
bool WriteCrossSectionSection(const std::string& path, const RecordStore& store);

std::string CrossSectionRecordLine(const RecordStore& store, int k);  // 70 characters
std::string CrossSectionRatingLine(const RecordStore& store, int i);  // 70 characters

// What the window knows when it checks an entry box.
struct CrossSectionCheckContext {
  bool chosen = false;  // a cross section is chosen (CurrentCrossSection > 0)
  int gridRow = 0;      // the grid row boxes 6-10 edit
};

// The check of entry box 1-3 or 6-10 on its own, the order of the rating columns aside: nothing
// (box left as it is) for a blank box 1, 2, 3 or 6; without a cross section every box but the
// identifier is refused. Discharge, end area and top width may be blank on grid row 1 only; the
// slope is held to its ranges on row 1 only (blank allowed, left white), on later rows anything
// is accepted.
std::optional<FieldCheck> CheckCrossSectionBox(int box, const std::string& text, const CrossSectionCheckContext& ctx);
// The limits box `box` (1-10) is held to on grid row `gridRow`; the units do not change them.
const FieldLimits& CrossSectionLimits(int box, int gridRow);

// The order of a rating column: a value must rise strictly above the previous row's value and
// stay below the next row's, when there is a next row. Values are read as leading numbers.
bool RatingValueInOrder(const std::string& value, const std::string& previous, const std::string* next);

}  // namespace syl
