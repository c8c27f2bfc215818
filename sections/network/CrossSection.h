// The STREAM CROSS SECTION section: one CrossSectionRecord line a cross section, followed by its
// CrossSectionRatingLines (elevation, discharge, end area, top width, energy-grade slope), and
// the checks of the cross-section window.
#pragma once
#include <iterator>
#include <optional>
#include <string>

#include "toolkit/FieldCheck.h"
#include "toolkit/RatingSection.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Sections.h"

namespace syl {

// The columns of a rating row in TableRows.
namespace CrossSectionColumn {
enum : int { Elevation = 1, Discharge = 2, EndArea = 3, TopWidth = 4, Slope = 5 };
}

// The fields of a cross section, by number: those of its record line, which it holds in the
// record store, and the values of its rating rows (CrossSectionColumn gives their columns in
// TableRows). A new field takes the number one above the highest.
namespace CrossSectionField {
enum : int {
  Identifier = 1,   // columns 11-20
  Bankfull = 2,     // bankfull elevation, columns 21-30
  LowGround = 3,    // low-ground elevation, columns 41-50
  Carried1 = 4,     // columns 51-60, kept and written back, never shown
  Carried2 = 5,     // columns 61-70, likewise
  Elevation = 6,
  Discharge = 7,
  EndArea = 8,
  TopWidth = 9,
  Slope = 10,       // the energy-grade slope
};
}

// The limits of the cross section's numbers, as the first rating row holds them, the same in
// either unit system. Discharge, end area and top width may be blank on the first row only, and the
// slope lies in 0.00001..0.5, usually in 0.0005..0.15, a blank left white (CrossSectionLimits
// gives the later rows' limits).
inline constexpr FieldLimits kCrossSectionElevationLimits{.kind = CheckKind::Numeric, .hard = Same(0)};
inline constexpr FieldLimits kCrossSectionRatingLimits{.kind = CheckKind::Minimum, .hard = Same(0)};
inline constexpr FieldLimits kCrossSectionSlopeLimits{.kind = CheckKind::Range,
                                                      .hard = Same(0.00001, 0.5),
                                                      .hasUsual = true,
                                                      .usual = Same(0.0005, 0.15),
                                                      .blankColour = Colour::White};

// Every field of a cross section: its box in the cross-section window, how it is entered, its
// line and columns, its limits (on the first rating row) and its unit. A field's box has its
// number (and so do its caption, unit label and help entry, "XS <field>"). The table's order is
// the window's: the record line's rows top to bottom above the line, then the rating line's values
// in their table columns' order below it; Enter and Tab go through them in that order. The record
// line holds the identifier, the bankfull elevation, a blank slot (31-40), the low-ground
// elevation and the two carried fields, which no box shows; the rating line elevation,
// discharge, end area, top width and slope. The identifier columns that the identifier lists
// read too are named in SectionColumns.h.
inline constexpr FieldSpec kCrossSectionFieldTable[] = {
    // field, box, kind, line, columns, limits, unit, shown
    {CrossSectionField::Identifier, 1, FieldKind::Identifier, {}, CrossSectionCols::Identifier},
    {CrossSectionField::Bankfull, 2, FieldKind::Real, {}, {21, 30}, &kCrossSectionElevationLimits,
     &UnitLabelSet::LengthUnit},
    {CrossSectionField::LowGround, 3, FieldKind::Real, {}, {41, 50}, &kCrossSectionElevationLimits,
     &UnitLabelSet::LengthUnit},
    {CrossSectionField::Carried1, 0, FieldKind::Real, {}, {51, 60}, nullptr, nullptr, false},
    {CrossSectionField::Carried2, 0, FieldKind::Real, {}, {61, 70}, nullptr, nullptr, false},
    {CrossSectionField::Elevation, 6, FieldKind::Real, kRatingLine, RatingColumns(1), &kCrossSectionElevationLimits,
     &UnitLabelSet::LengthUnit},
    {CrossSectionField::Discharge, 7, FieldKind::Real, kRatingLine, RatingColumns(2), &kCrossSectionRatingLimits,
     &UnitLabelSet::FlowUnit},
    {CrossSectionField::EndArea, 8, FieldKind::Real, kRatingLine, RatingColumns(3), &kCrossSectionRatingLimits,
     &UnitLabelSet::SmallAreaUnit},
    {CrossSectionField::TopWidth, 9, FieldKind::Real, kRatingLine, RatingColumns(4), &kCrossSectionRatingLimits,
     &UnitLabelSet::LengthUnit},
    {CrossSectionField::Slope, 10, FieldKind::Real, kRatingLine, RatingColumns(5), &kCrossSectionSlopeLimits},
};
static_assert(RatingFieldsInOrder(kCrossSectionFieldTable),
              "the cross section's fields are 1, 2, ... each once, its record's before its rating row's, in their columns");
static_assert(BoxesAreFields(kCrossSectionFieldTable), "a field's box has the field's number");

// The fields the record store holds a cross section (the record line's), and the columns of a
// rating row.
constexpr int kCrossSectionFields = RecordStoreFields(kCrossSectionFieldTable);
constexpr int kCrossSectionColumns = RatingValues(kCrossSectionFieldTable);

// The boxes of the cross-section window, identifier first, in the order Enter and Tab go through
// them.
inline constexpr auto kCrossSectionBoxes =
    FieldSubset(kCrossSectionFieldTable, [](const FieldSpec& f) { return f.shown; });

constexpr const char* kCrossSectionHeader = SectionHeader(kXsect);

// The record line and the rating line in their columns; a line with any rating value in 21-70
// is a rating row.
const RatingLayout& CrossSectionLayout();

// Reads "~Xsect.tmp" into the store (kCrossSectionFields fields, kCrossSectionColumns columns).
void ReadCrossSectionSection(const std::string& path, RecordStore& store);
// Rewrites it; false when the file could not be written.
bool WriteCrossSectionSection(const std::string& path, const RecordStore& store);

std::string CrossSectionRecordLine(const RecordStore& store, int k);  // 70 characters
std::string CrossSectionRatingLine(const RecordStore& store, int i);  // 70 characters

// What the window knows when it checks an entry box.
struct CrossSectionCheckContext {
  bool chosen = false;  // a cross section is chosen (CurrentCrossSection > 0)
  int gridRow = 0;      // the grid row the rating boxes edit
  bool englishUnits = true;
};

// The check of entry box `box` of `boxes` (the window's) on its own, the order of the rating
// columns aside: nothing (box left as it is) for a box not among them and for a blank identifier,
// record field or elevation; without a cross section every box but the identifier is refused.
// The entry is held to its field's limits (CrossSectionLimits) in the unit system of ctx.
// Discharge, end area and top width may be blank on grid row 1 only; the slope is held to its
// ranges on row 1 only (blank allowed, left white), on later rows anything is accepted.
std::optional<FieldCheck> CheckCrossSectionBox(int box, const std::string& text, const CrossSectionCheckContext& ctx,
                                               RecordFields boxes = kCrossSectionBoxes.rows());
// The limits field `field` is held to on grid row `gridRow`: its row of `table` on the first,
// and on later rows a discharge, end area or top width that may not be blank and a slope that is
// not checked.
const FieldLimits& CrossSectionLimits(int field, int gridRow, RecordFields table = kCrossSectionFieldTable);

}  // namespace syl
