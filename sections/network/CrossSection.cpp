/*
 * Binds the cross section's field table to the shared rating-section routines, and adds the rules
 * on blanks and grid rows that one set of limits per field cannot express. Reading, writing and
 * line building all go through kLayout, so they agree on columns. A box check finds the field,
 * decides whether the entry needs checking, and then takes the limits for its row.
 */
#include "sections/network/CrossSection.h"

#include "toolkit/Numbers.h"

namespace syl {

namespace {

constexpr RatingLayout kLayout{kCrossSectionHeader, kCrossSectionFieldTable, Columns{21, 70}};

// On rows after the first a discharge, end area or top width may not be blank, and the slope is
// not checked.
constexpr FieldLimits kLaterRowRating = [] {
  // Copied from the first row's limits, so a change to those reaches the later rows too.
  FieldLimits l = kCrossSectionRatingLimits;
  l.blankAccepted = false;
  return l;
}();
constexpr FieldLimits kAnything{};

}  // namespace

const RatingLayout& CrossSectionLayout() { return kLayout; }

void ReadCrossSectionSection(const std::string& path, RecordStore& store) { ReadRatingSection(path, kLayout, store); }

bool WriteCrossSectionSection(const std::string& path, const RecordStore& store) {
  return WriteRatingSection(path, kLayout, store);
}

std::string CrossSectionRecordLine(const RecordStore& store, int k) { return RatingRecordLine(kLayout, store, k); }
std::string CrossSectionRatingLine(const RecordStore& store, int i) { return RatingRowLine(kLayout, store, i); }

std::optional<FieldCheck> CheckCrossSectionBox(int box, const std::string& text, const CrossSectionCheckContext& ctx,
                                               RecordFields boxes) {
  const FieldSpec* f = FindBox(boxes, box);
  if (!f) return std::nullopt;
  // A blank is checked only in the rating values after the elevation.
  const bool blankChecked = IsRatingValue(*f) && f->field != CrossSectionField::Elevation;
  // Blanks are sorted out before the test for a chosen cross section: with none chosen, an empty
  // bankfull box returns nothing, but an empty discharge box is refused.
  if (!blankChecked && Trim(text).empty()) return std::nullopt;
  if (f->field != CrossSectionField::Identifier && !ctx.chosen) return Refused();
  return CheckField(CrossSectionLimits(f->field, ctx.gridRow, boxes), text, ctx.englishUnits);
}

const FieldLimits& CrossSectionLimits(int field, int gridRow, RecordFields table) {
  switch (field) {
    case CrossSectionField::Discharge:
    case CrossSectionField::EndArea:
    case CrossSectionField::TopWidth:
      if (gridRow > 1) return kLaterRowRating;
      break;
    case CrossSectionField::Slope:
      // Row 0, the context's default, leaves the slope unchecked here, yet holds a discharge to
      // the first row's limits above.
      if (gridRow != 1) return kAnything;
      break;
    default:
      break;
  }
  return LimitsOf(table, field);
}

}  // namespace syl
