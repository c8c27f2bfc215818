// Series value lines: the point tables of the rain tables, input hydrographs and unit
// hydrographs, five values a line after their owner's record line.
//
//   columns 1-20 blank, then up to five values, each left-justified in 10 columns; nothing
//   follows the last value, so a line of n values is 20 + 10 n characters long.
//
// Blank values are never written: a line of blanks would read as the end of a section.
//
// A series section's field table (kInpHydFieldTable, kRainTableFieldTable) holds the fields of
// its record line, then one row for its values, the grid of its window: that row's number names
// the grid's caption, unit label, help entry and limits as a field's names its box's.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/KeptLines.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"

namespace syl {

constexpr int kSeriesLineValues = 5;
constexpr int kSeriesValueWidth = 10;

// The columns of value i (1-5) of a value line.
constexpr Columns SeriesValueColumns(int i) { return {11 + kSeriesValueWidth * i, 20 + kSeriesValueWidth * i}; }

// The row of a series table's values, the grid's: its kind says so (a value line has no keyword).
constexpr bool IsSeriesValues(const FieldSpec& f) { return f.kind == FieldKind::SeriesValues; }

// Where a series record line may hold fields: a record line's room (columns 1-10 stay blank, text
// there being taken for a section header when the file is opened; the model program reads no
// column after 80).
constexpr Columns kSeriesRecordRoom = kRecordLineRoom;

// Whether the series window base shows a record line's row: an identifier in a list box, a number
// in a text box, a code in a code group (one column, no unit nor limits); a row the user would
// not see is none of them.
constexpr bool SeriesRowShown(const FieldSpec& f) {
  if (!f.shown) return false;
  switch (f.kind) {
    case FieldKind::Identifier:
    case FieldKind::Real:
      return true;
    case FieldKind::Code:
      return f.cols.first == f.cols.last && !HasUnit(f) && !f.limits;
    case FieldKind::SeriesValues:
      return false;
  }
  return false;
}

// Whether a series section's field table is as its reader, writer and window take it: fields 1,
// 2, ... each once, each shown in the box of its number (its caption, unit label, help entry and
// limits go by that number too; a code field's code group is the group of its number); first the
// record line's fields, each one the window shows (SeriesRowShown), the identifier as field 1,
// the others in their columns' order (the order of the window's entries) and within `room`, each
// number with its limits; last the values' row (FieldKind::SeriesValues), with its limits, in the
// first value's columns. A new
// field takes the number one above the highest, so that no box, label or help entry moves.
template <size_t N>
constexpr bool SeriesFieldsInOrder(const FieldSpec (&table)[N], Columns room = kSeriesRecordRoom) {
  if (N < 2 || !FieldsInOrder(table, FieldNumbering::OnceEach)) return false;
  if (table[0].field != 1 || table[0].kind != FieldKind::Identifier) return false;
  for (size_t i = 0; i < N; ++i) {
    const FieldSpec& f = table[i];
    // A number without limits stops the build too: reading its limits is no constant expression.
    if (f.box != f.field || ((f.kind == FieldKind::Real || IsSeriesValues(f)) && f.limits->kind == CheckKind::None))
      return false;
    if (i + 1 == N) {
      const Columns first = SeriesValueColumns(1);
      return IsSeriesValues(f) && f.line.empty() && f.cols.first == first.first && f.cols.last == first.last;
    }
    if (!f.line.empty() || !SeriesRowShown(f) || f.cols.first < room.first || f.cols.last > room.last) return false;
    if (i > 0 && f.cols.first <= table[i - 1].cols.last) return false;
  }
  return false;
}

// The record line's rows and the values' row of a table SeriesFieldsInOrder holds.
constexpr RecordFields SeriesRecordRows(RecordFields table) { return table.first(table.size() - 1); }
constexpr const FieldSpec& SeriesValuesRow(RecordFields table) { return table.back(); }

// A value line: columns 11-20 blank after trimming and columns 21-70 not all blank.
bool IsSeriesValueLine(std::string_view line);

// The non-blank values of fields 1-5 (columns 21-70) of a value line, trimmed, in order; a
// blank field is skipped and the fields after it are still read. Columns 1-20 and everything
// after column 70 are not read.
std::vector<std::string> SeriesLineValues(std::string_view line);

// The kind of a value line (KeptLines.h): its values take columns 21-70.
const LineKind& SeriesValueLine();

// Appends a value line's values to record k of a store being read; refused (nothing stored)
// when k is no record, as for value lines before the first record line.
void AppendSeriesValues(std::string_view line, RecordStore& store, int k);

// Record k's values as the store holds them (entries RecFirstRow..RecLastRow, column 1).
std::vector<std::string> SeriesValues(const RecordStore& store, int k);

// The number of values that are not blank after trimming: the values a writer writes.
int WrittenValueCount(const std::vector<std::string>& values);

// True when the last value that is not blank, read as a number, is above 0: the hydrograph
// writers then close the series with a "0." in the file only.
bool EndsAboveZero(const std::vector<std::string>& values);

// Writes values as value lines, five a line, each a real-number field: values blank after
// trimming are left out before the series is cut into fives. `closing`, when not empty, is
// written as one more value after the series (in the last line, or alone on a new line when
// that line is full); it is never part of the series itself.
void WriteSeriesValueLines(const std::vector<std::string>& values, const std::function<void(const std::string&)>& line,
                           std::string_view closing = {});

// Into Accept's question, the series `names` holds, too short to write, named after `one` or
// `many`: "The rain table Mine has fewer than two values and will not be written."; nothing when
// it holds none.
void TooShortToWrite(const CutNameList& names, std::string_view one, std::string_view many, LeftOutQuestion& question);

}  // namespace syl
