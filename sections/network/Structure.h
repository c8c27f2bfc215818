// The STRUCTURE RATING section: one StructureRecord line a structure (identifier, starting
// elevation), followed by its StructureRatingLines (elevation, discharge, storage), and the
// checks of the structure rating window.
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
namespace StructureColumn {
enum : int { Elevation = 1, Discharge = 2, Storage = 3 };
}

// The fields of a structure, by number: those of its record line, which it holds in the record
// store, and the values of its rating rows (StructureColumn gives their columns in TableRows).
// A new field takes the number one above the highest.
namespace StructureField {
enum : int {
  Identifier = 1,      // columns 11-20, written as it stands (untrimmed)
  StartElevation = 2,  // columns 21-30
  Elevation = 3,
  Discharge = 4,
  Storage = 5,
};
}

// The limits of the structure's numbers: the elevations are numbers, discharge and storage
// numbers not below 0, in either unit system.
inline constexpr FieldLimits kStructureElevationLimits{.kind = CheckKind::Numeric};
inline constexpr FieldLimits kStructureRatingLimits{.kind = CheckKind::Minimum, .hard = Same(0)};

// Every field of a structure: its box in the structure rating window, how it is entered, its
// line and columns, its limits and its unit. A field's box has its number (and so do its caption,
// unit label and help entry, "SR <field>"). The table's order is the window's: the record line's
// rows (the identifier and the starting elevation) top to bottom above the line, then the rating
// line's values (elevation, discharge, storage) in their table columns' order below it; Enter and
// Tab go through them in that order. The identifier columns that the identifier lists read too
// are named in SectionColumns.h.
inline constexpr FieldSpec kStructureFieldTable[] = {
    // field, box, kind, line, columns, limits, unit, shown
    {StructureField::Identifier, 1, FieldKind::Identifier, {}, StructureCols::Identifier},
    {StructureField::StartElevation, 2, FieldKind::Real, {}, {21, 30}, &kStructureElevationLimits,
     &UnitLabelSet::LengthUnit},
    {StructureField::Elevation, 3, FieldKind::Real, kRatingLine, RatingColumns(1), &kStructureElevationLimits,
     &UnitLabelSet::LengthUnit},
    {StructureField::Discharge, 4, FieldKind::Real, kRatingLine, RatingColumns(2), &kStructureRatingLimits,
     &UnitLabelSet::FlowUnit},
    {StructureField::Storage, 5, FieldKind::Real, kRatingLine, RatingColumns(3), &kStructureRatingLimits,
     &UnitLabelSet::VolumeUnit},
};
static_assert(RatingFieldsInOrder(kStructureFieldTable),
              "the structure's fields are 1, 2, ... each once, its record's before its rating row's, in their columns");
static_assert(BoxesAreFields(kStructureFieldTable), "a field's box has the field's number");

// The fields the record store holds a structure (the record line's), and the columns of a
// rating row.
constexpr int kStructureFields = RecordStoreFields(kStructureFieldTable);
constexpr int kStructureColumns = RatingValues(kStructureFieldTable);

// The boxes of the structure rating window, identifier first, in the order Enter and Tab go
// through them.
inline constexpr auto kStructureBoxes = FieldSubset(kStructureFieldTable, [](const FieldSpec& f) { return f.shown; });

constexpr const char* kStructureHeader = SectionHeader(kStruct);

// The record line and the rating line in their columns; a line with an elevation in 21-30 is a
// rating row.
const RatingLayout& StructureLayout();

// Reads "~Struct.tmp" into the store (kStructureFields fields, kStructureColumns columns).
void ReadStructureSection(const std::string& path, RecordStore& store);
// Rewrites it; false when the file could not be written.
bool WriteStructureSection(const std::string& path, const RecordStore& store);

std::string StructureRecordLine(const RecordStore& store, int k);  // 30 characters
std::string StructureRatingLine(const RecordStore& store, int i);  // 50 characters

// What the window knows when it checks an entry box.
struct StructureCheckContext {
  bool englishUnits = true;
  bool chosen = false;  // a structure is chosen
};

// The check of entry box `box` of `boxes` (the window's) on its own: nothing (box left as it
// is, never checked) for a blank box, the identifier or a box not among them; without a
// structure chosen every box is refused. The entry is held to the limits of its field in the
// unit system of ctx.
std::optional<FieldCheck> CheckStructureBox(int box, const std::string& text, const StructureCheckContext& ctx,
                                            RecordFields boxes = kStructureBoxes.rows());
// The limits of field `field` (its row of kStructureFieldTable; none for the identifier).
const FieldLimits& StructureLimits(int field);

}  // namespace syl
