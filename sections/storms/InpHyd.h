// The INPUT HYDROGRAPH section: hydrographs supplied to the model, each an
// InputHydrographRecord line followed by its flows as series value lines
// (sections/storms/SeriesLines.h).
//
//   InputHydrographRecord: columns 1-10 blank, then the ten-column fields of kInpHydFieldTable
//   in their columns.
//
// The header line is padded to 40 columns. When the last flow is above 0 the writer closes the
// hydrograph with a flow "0." in the file only; the rest is the series codec's
// (sections/storms/SeriesSection.h).
#pragma once
#include <iterator>
#include <string>

#include "sections/storms/SeriesLines.h"
#include "sections/storms/SeriesSection.h"
#include "toolkit/FieldCheck.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"
#include "toolkit/SeriesGrid.h"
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
  Flows = 8,  // the flows' grid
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
// A flow: at least 0, falling or rising.
inline constexpr FieldLimits kHydFlowLimits = SeriesValueLimits(kNoSeriesMax);

// Every field of a hydrograph: its entry in the input hydrograph window (the identifiers in
// lists, the numbers in text boxes), its columns on the record line, its limits and its unit;
// then its flows, the window's grid. The identifier columns that the identifier lists read too
// are named in SectionColumns.h.
inline constexpr FieldSpec kInpHydFieldTable[] = {
    // field, box, kind, line, columns, limits, unit, shown, fixed unit
    {HydField::Identifier, 1, FieldKind::Identifier, {}, InputHydrographCols::Identifier},
    {HydField::Reach, 2, FieldKind::Identifier, {}, InputHydrographCols::Reach},
    {HydField::Storm, 3, FieldKind::Identifier, {}, InputHydrographCols::Storm},
    {HydField::StartTime, 4, FieldKind::Real, {}, {41, 50}, &kHydNotBelowZeroLimits, nullptr, true, "hr"},
    {HydField::TimeIncrement, 5, FieldKind::Real, {}, {51, 60}, &kHydIncrementLimits, nullptr, true, "hr"},
    {HydField::DrainageArea, 6, FieldKind::Real, {}, {61, 70}, &kHydAreaLimits, &UnitLabelSet::AreaUnit},
    {HydField::BaseFlow, 7, FieldKind::Real, {}, {71, 80}, &kHydNotBelowZeroLimits, &UnitLabelSet::FlowUnit},
    {HydField::Flows, 8, FieldKind::SeriesValues, {}, SeriesValueColumns(1), &kHydFlowLimits, &UnitLabelSet::FlowUnit},
};
static_assert(SeriesFieldsInOrder(kInpHydFieldTable),
              "the hydrograph's fields are 1, 2, ... each once, each in its box, on the record line in their "
              "columns' order and within the line's room, each number with its limits; the flows' row last");
// The record line's fields, and the fields of a hydrograph in the record store.
inline constexpr RecordFields kInpHydRecordFields = SeriesRecordRows(kInpHydFieldTable);
constexpr int kHydFields = HighestField(kInpHydRecordFields);

constexpr const char* kInpHydHeader = SectionHeader(kInpHyd);
constexpr int kInpHydHeaderWidth = 40;

// The section's lines, read and written by the series codec (sections/storms/SeriesSection.h):
// its flows closed with "0." in the file when the last is above 0.
inline constexpr SeriesLayout kInpHydLayout{
    .header = kInpHydHeader, .headerWidth = kInpHydHeaderWidth, .table = kInpHydFieldTable, .closeWithZero = true,
    .recordName = "input hydrograph", .recordsName = "input hydrographs"};

inline void ReadInpHydSection(const std::string& path, RecordStore& store) {
  ReadSeriesSection(path, kInpHydLayout, store);
}
inline std::string InputHydrographRecordLine(const RecordStore& store, int k) {
  return SeriesRecordLine(kInpHydLayout, store, k);
}
inline bool InputHydrographWritten(const RecordStore& store, int k) { return SeriesRecordWritten(store, k); }
inline std::string InputHydrographTextLeftOut(const RecordStore& store) { return SeriesTextLeftOut(kInpHydLayout, store); }
inline bool WriteInpHydSection(const std::string& path, const RecordStore& store) {
  return WriteSeriesSection(path, kInpHydLayout, store);
}

// The check of the entry of a record line's field other than the identifier; `selected` says
// whether a hydrograph is chosen. The reach is required, the storm may be blank; a number is
// held to its row's limits. Without a hydrograph chosen a typed entry is refused, and so is
// every number, blank ones too.
FieldCheck CheckHydrographField(int field, const std::string& text, bool selected);

}  // namespace syl
