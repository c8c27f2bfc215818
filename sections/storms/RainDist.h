// The RAINFALL DISTRIBUTION section: the rain tables, each a RainTableRecord line followed by
// its accumulated-rainfall ordinates as series value lines (sections/storms/SeriesLines.h).
//
//   RainTableRecord: columns 1-10 blank, then the fields of kRainTableFieldTable in their
//   columns.
//
// The header line is padded to 50 columns; the rest is the series codec's
// (sections/storms/SeriesSection.h).
#pragma once
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "sections/storms/SeriesLines.h"
#include "sections/storms/SeriesSection.h"
#include "toolkit/FieldCheck.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"
#include "toolkit/SeriesGrid.h"
#include "toolkit/Sections.h"

namespace syl {

class FilesReplacedTogether;

namespace RainField {
enum : int {
  Identifier = 1,
  TimeIncrement = 2,
  Points = 3,  // the mass rainfall points' grid
};
}

// The time increment: 0.001 to 25 hours, blank refused, usually 0.001 to 2.0; the same for
// English and metric input.
inline constexpr FieldLimits kRainIncrementLimits{.kind = CheckKind::Range,
                                                  .hard = Same(0.001, 25.0),
                                                  .hasUsual = true,
                                                  .usual = Same(0.001, 2.0),
                                                  .blankAccepted = false};
// A mass rainfall point: at least 0; the window keeps the points from falling.
inline constexpr FieldLimits kRainPointLimits = SeriesValueLimits(kNoSeriesMax);

// The fields of a rain table: its entry in the rainfall distribution window, its columns on the
// record line, its limits and its unit; then its points, the window's grid.
inline constexpr FieldSpec kRainTableFieldTable[] = {
    // field, box, kind, line, columns, limits, unit, shown, fixed unit
    {RainField::Identifier, 1, FieldKind::Identifier, {}, {11, 20}},
    {RainField::TimeIncrement, 2, FieldKind::Real, {}, {31, 40}, &kRainIncrementLimits, nullptr, true, "hr"},
    {RainField::Points, 3, FieldKind::SeriesValues, {}, SeriesValueColumns(1), &kRainPointLimits},
};
static_assert(SeriesFieldsInOrder(kRainTableFieldTable),
              "the rain table's fields are 1, 2, ... each once, each in its box, on the record line in their "
              "columns' order and within the line's room, each number with its limits; the points' row last");
// The record line's fields, and the fields of a table in the record store.
inline constexpr RecordFields kRainTableRecordFields = SeriesRecordRows(kRainTableFieldTable);
constexpr int kRainFields = HighestField(kRainTableRecordFields);

constexpr const char* kRainDistHeader = SectionHeader(kRainDist);
constexpr int kRainDistHeaderWidth = 50;

// The section's lines, read and written by the series codec (sections/storms/SeriesSection.h).
inline constexpr SeriesLayout kRainDistLayout{
    .header = kRainDistHeader, .headerWidth = kRainDistHeaderWidth, .table = kRainTableFieldTable,
    .recordName = "rain table", .recordsName = "rain tables"};

inline void ReadRainDistSection(const std::string& path, RecordStore& store) {
  ReadSeriesSection(path, kRainDistLayout, store);
}
inline std::string RainTableRecordLine(const RecordStore& store, int k) {
  return SeriesRecordLine(kRainDistLayout, store, k);
}
inline bool RainTableWritten(const RecordStore& store, int k) { return SeriesRecordWritten(store, k); }
inline std::string RainTableTextLeftOut(const RecordStore& store) { return SeriesTextLeftOut(kRainDistLayout, store); }
inline bool WriteRainDistSection(const std::string& path, const RecordStore& store) {
  return WriteSeriesSection(path, kRainDistLayout, store);
}

// A standard rain table of the stability/freeboard storms as their combos show it, as that
// section stores it, and the other name under which it may be typed.
struct RainTableName {
  const char* shown;
  const char* written;
  const char* alternative;
};
extern const std::array<RainTableName, 48> DesignRainTableNames;

// Every rain table a section names now, as its window names it at Accept: the tables of the
// storms in "~Storm.tmp", in row order, then the stability and freeboard tables of the
// stability/freeboard section. What SettleRainTables is given after either window's Accept.
// A file `pending` holds new lines for (written together with the rain tables) is read from those.
std::vector<std::string> NamedRainTables(FilesReplacedTogether* pending = nullptr);

// The check of the entry of a record line's number (the time increment): without a chosen table
// any text is refused (a blank one accepted, cyan); with one, its row's limits.
FieldCheck CheckRainTableField(int field, const std::string& text, bool tableChosen);

}  // namespace syl
