// The INPUT HYDROGRAPH section: hydrographs supplied to the model, each an
// InputHydrographRecord line followed by its flows as series value lines
// (sections/storms/SeriesLines.h).
//
//   InputHydrographRecord, always 80 columns: the ten-column fields of kInpHydFieldTable, the
//   numbers with their decimal point unless blank.
//
// The header line is padded to 40 columns and one empty line follows the last hydrograph. Only
// hydrographs with at least two flows are written; a section with none is an empty file. When
// the last flow is above 0 the writer closes the hydrograph with a flow "0." in the file only.
#pragma once
#include <iterator>
#include <string>

#include "toolkit/FieldCheck.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Sections.h"

namespace syl {

namespace HydField {
enum : int {
  Identifier = 1,
  Reach = 2,
  Storm = 3,
  StartTime = 4,
  TimeIncrement = 5,
  DrainageArea = 6,
  BaseFlow = 7,
};
}

// The limits of the hydrograph's numbers, the same for English and metric input, without a
// usual range: the start time and the base flow at least 0 (blank accepted), the time increment
// at least 0.01 hours and the drainage area at least 0.00015 (blank refused).
inline constexpr FieldLimits kHydNotBelowZeroLimits{
    .kind = CheckKind::Minimum, .hard = Same(0), .blankAccepted = true};
inline constexpr FieldLimits kHydIncrementLimits{
    .kind = CheckKind::Minimum, .hard = Same(0.01), .blankAccepted = false};
inline constexpr FieldLimits kHydAreaLimits{
    .kind = CheckKind::Minimum, .hard = Same(0.00015), .blankAccepted = false};

// Every field of a hydrograph: its entry in the input hydrograph window (the identifiers in
// lists, the numbers in text boxes), its columns on the record line, its limits and its unit.
// The identifier columns that the identifier lists read too are named in SectionColumns.h.
inline constexpr FieldSpec kInpHydFieldTable[] = {
    // field, box, kind, line, columns, limits, unit, shown, fixed unit
    {HydField::Identifier, 1, FieldKind::Identifier, {}, InputHydrographCols::Identifier},
    {HydField::Reach, 2, FieldKind::Identifier, {}, InputHydrographCols::Reach},
    {HydField::Storm, 3, FieldKind::Identifier, {}, InputHydrographCols::Storm},
    {HydField::StartTime, 4, FieldKind::Real, {}, {41, 50}, &kHydNotBelowZeroLimits, nullptr, true, "hr"},
    {HydField::TimeIncrement, 5, FieldKind::Real, {}, {51, 60}, &kHydIncrementLimits, nullptr, true, "hr"},
    {HydField::DrainageArea, 6, FieldKind::Real, {}, {61, 70}, &kHydAreaLimits, &UnitLabelSet::AreaUnit},
    {HydField::BaseFlow, 7, FieldKind::Real, {}, {71, 80}, &kHydNotBelowZeroLimits, &UnitLabelSet::FlowUnit},
};
static_assert(FieldsInOrder(kInpHydFieldTable), "the hydrograph's fields are 1, 2, ... and keep to their columns");
static_assert(BoxesAreFields(kInpHydFieldTable), "a field's box has the field's number");
constexpr int kHydFields = static_cast<int>(std::size(kInpHydFieldTable));

constexpr const char* kInpHydHeader = SectionHeader(kInpHyd);
constexpr int kInpHydHeaderWidth = 40;

// Reads the section into the store, reset to 7 fields and one column. The first line is the
// header whatever it holds. A line with text in columns 11-20 starts a hydrograph (its seven
// fields trimmed, blank where a short line ends); a value line adds its flows to the last
// hydrograph; flows before the first hydrograph belong to none and are dropped; blank lines
// are passed over. A missing or empty file gives no hydrograph.
void ReadInpHydSection(const std::string& path, RecordStore& store);

// The record line of hydrograph k (80 columns for fields of at most 10 characters).
std::string InputHydrographRecordLine(const RecordStore& store, int k);

// True when hydrograph k reaches the file: it has an identifier and at least two flows.
bool InputHydrographWritten(const RecordStore& store, int k);

// Rewrites the section file: the header, every hydrograph that is written with its flow lines,
// and one empty line; an empty file when none is written. False when the file could not be
// written (it then keeps its content).
bool WriteInpHydSection(const std::string& path, const RecordStore& store);

// The limits of box 1-7 (its row of kInpHydFieldTable); no limits for the identifiers.
const FieldLimits& HydrographLimits(int index);
// The checks of the boxes 2 (reach) to 7 (base flow); `selected` says whether a hydrograph is
// chosen.
FieldCheck CheckHydrographField(int index, const std::string& text, bool selected);

}  // namespace syl
