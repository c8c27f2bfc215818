// The RAINFALL DISTRIBUTION section: the rain tables, each a RainTableRecord line followed by
// its accumulated-rainfall ordinates as series value lines (sections/storms/SeriesLines.h).
//
//   RainTableRecord: the fields of kRainTableFieldTable, the time increment with its decimal
//   point; the line ends at column 40.
//
// The header line is padded to 50 columns; one empty line follows the last table. Only tables
// with at least two values are written; a section with none is an empty file.
#pragma once
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "toolkit/FieldCheck.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Sections.h"

namespace syl {

namespace RainField {
enum : int {
  Identifier = 1,
  TimeIncrement = 2,
};
}

// The time increment: 0.001 to 25 hours, blank refused, usually 0.001 to 2.0; the same for
// English and metric input.
inline constexpr FieldLimits kRainIncrementLimits{.kind = CheckKind::Range,
                                                  .hard = Same(0.001, 25.0),
                                                  .hasUsual = true,
                                                  .usual = Same(0.001, 2.0),
                                                  .blankAccepted = false};

// The fields of a rain table: its entry in the rainfall distribution window, its columns on the
// record line, its limits and its unit.
inline constexpr FieldSpec kRainTableFieldTable[] = {
    // field, box, kind, line, columns, limits, unit, shown, fixed unit
    {RainField::Identifier, 1, FieldKind::Identifier, {}, {11, 20}},
    {RainField::TimeIncrement, 2, FieldKind::Real, {}, {31, 40}, &kRainIncrementLimits, nullptr, true, "hr"},
};
static_assert(FieldsInOrder(kRainTableFieldTable), "the rain table's fields are 1, 2 and keep to their columns");
static_assert(BoxesAreFields(kRainTableFieldTable), "a field's box has the field's number");
constexpr int kRainFields = static_cast<int>(std::size(kRainTableFieldTable));

constexpr const char* kRainDistHeader = SectionHeader(kRainDist);
constexpr int kRainDistHeaderWidth = 50;

// Reads the section into the store, reset to 2 fields and one column. The first line is the
// header whatever it holds. A line with text in columns 11-20 starts a table (identifier and
// time increment trimmed); a value line adds its values to the last table; value lines before
// the first table belong to none and are dropped; blank lines are passed over. A missing or
// empty file gives no table.
void ReadRainDistSection(const std::string& path, RecordStore& store);

// The record line of table k.
std::string RainTableRecordLine(const RecordStore& store, int k);

// True when table k reaches the file: it has a name and at least two values.
bool RainTableWritten(const RecordStore& store, int k);

// Rewrites the section file: the header, every table that is written with its value lines and
// one empty line; an empty file when no table is written. False when the file could not be
// written (it then keeps its content).
bool WriteRainDistSection(const std::string& path, const RecordStore& store);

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
std::vector<std::string> NamedRainTables();

// The limits of the time increment (kRainIncrementLimits).
const FieldLimits& RainIncrementLimits();
// The check of the time-increment box: without a chosen table any text is refused (a blank
// one accepted, cyan); with one, its limits.
FieldCheck CheckRainIncrement(const std::string& text, bool tableChosen);

}  // namespace syl
