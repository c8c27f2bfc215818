// Sections made of record lines, each followed by its rating lines (STREAM CROSS SECTION,
// STRUCTURE RATING): the one reader and writer both windows use. A section names its header,
// its field table (the record line's fields and the rating line's values, each in its columns)
// and the columns a rating line needs in a RatingLayout; the rest is shared:
//
//   header line    the header padded to 40 columns
//   record line    10 blanks, then the record's fields in their columns (identifier in 11-20)
//   rating line    20 blanks, then one 10-column real-number field for each table column
//   empty line     after the last record
//
// A section with no record to write is an empty file, without its header.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"
#include "toolkit/SectionColumns.h"

namespace syl {

// The `line` of the rows of a field table that are a rating line's values: the table's columns
// in TableRows. A rating line has no keyword; this only tells its rows from the record line's.
constexpr std::string_view kRatingLine = "rating line";
constexpr bool IsRatingValue(const FieldSpec& f) { return f.line == kRatingLine; }
// The rows of the record line: every row that is no rating value.
constexpr bool IsRecordLineField(const FieldSpec& f) { return f.line.empty(); }

// The columns of table column c (1..) of a rating line, and the characters a rating value takes.
constexpr Columns RatingColumns(int c) { return {11 + 10 * c, 20 + 10 * c}; }
constexpr int kRatingValueWidth = RatingColumns(1).width();
// The table column (1..) of rating value f: the one its columns are.
constexpr int RatingColumnOf(const FieldSpec& f) { return (f.cols.first - RatingColumns(0).first) / kRatingValueWidth; }

// The fields the record store holds a record of a table: up to the highest number of a record
// line's field (the numbers of the rating values among them hold nothing).
constexpr int RecordStoreFields(RecordFields table) {
  int n = 0;
  for (const FieldSpec& f : table)
    if (IsRecordLineField(f) && f.field > n) n = f.field;
  return n;
}
// The number of rating values of a table: the columns of its rating rows in TableRows.
constexpr int RatingValues(RecordFields table) {
  int n = 0;
  for (const FieldSpec& f : table) n += IsRatingValue(f) ? 1 : 0;
  return n;
}

// Whether every rating value of `table` has its grid heading: a check for a static_assert.
constexpr bool EveryRatingValueHeaded(RecordFields table, std::span<const FieldCaption> headings) {
  for (const FieldSpec& f : table)
    if (IsRatingValue(f) && !CaptionOf(headings, f.field)) return false;
  return true;
}

struct RatingLayout {
  std::string_view header;  // "STREAM CROSS SECTION:"
  // The section's field table: the record line's fields, then the rating line's values in their
  // table columns' order (RatingFieldsInOrder checks the table).
  RecordFields table;
  // A line that is no record line is a rating row when these columns are not blank.
  Columns rowTest;

  // The record fields in the store, and the table columns of a rating line.
  constexpr int fields() const { return RecordStoreFields(table); }
  constexpr int columns() const { return RatingValues(table); }
  // The column in TableRows of rating value `f`.
  constexpr int columnOf(const FieldSpec& f) const { return RatingColumnOf(f); }
};

// Whether a rating section's field table is as RatingLayout and the rating windows take it: its
// fields numbered 1, 2, ... each once (a new field one above the highest, so that no other field,
// box or help entry moves), the identifier first as field and box 1, then the record line's fields
// in any columns of kRecordLineRoom (11-80), then the rating line's values in their table columns
// 1, 2, ..., their boxes numbered on from the first's (grid column c shows box first + c - 1).
template <size_t N>
constexpr bool RatingFieldsInOrder(const FieldSpec (&table)[N]) {
  if (!FieldsInOrder(table, FieldNumbering::OnceEach)) return false;
  if (table[0].field != 1 || table[0].box != 1 || table[0].kind != FieldKind::Identifier) return false;
  int column = 0;
  int firstBox = 0;
  for (const FieldSpec& f : table) {
    if (IsRecordLineField(f)) {
      if (column > 0) return false;  // a record field after a rating value
      if (f.cols.first < kRecordLineRoom.first || f.cols.last > kRecordLineRoom.last) return false;
      continue;
    }
    if (++column == 1) firstBox = f.box;
    const Columns cols = RatingColumns(column);
    if (!IsRatingValue(f) || f.cols.first != cols.first || f.cols.last != cols.last || f.box != firstBox + column - 1)
      return false;
  }
  return column > 0;
}

// Reads the section into the store, which is reset to the layout's fields and columns. The first
// line is the header, whatever it holds. A line with text in columns 11-20 starts a record, its
// fields taken trimmed from their slots; a rating row belongs to the last record (rows before the
// first record are passed over); every other line, blank ones included, is passed over. The
// lines of a record that hold text outside its fields (past its last column, a line that is
// neither) are kept as read (KeptLines.h). A missing or empty file gives no record.
void ReadRatingSection(const std::string& path, const RatingLayout& layout, RecordStore& store);

// The record line of record k and the rating line of entry i of TableRows.
std::string RatingRecordLine(const RatingLayout& layout, const RecordStore& store, int k);
std::string RatingRowLine(const RatingLayout& layout, const RecordStore& store, int i);

// The lines the writer builds for record k: its record line and its rows whose values are not
// all blank; none for a record whose identifier is blank, which counts as deleted.
RecordLines RatingRecordLines(const RatingLayout& layout, const RecordStore& store, int k);

// Rewrites the section file: the header, every record whose identifier is not blank with its rows
// (rows whose values are all blank left out; a record that kept its lines and builds them as it
// did when read: those lines as read), and one empty line; an empty file when no record
// is written. False when the file could not be written, the old one then being kept.
bool WriteRatingSection(const std::string& path, const RatingLayout& layout, const RecordStore& store);

// Accept's question before a write that leaves out the text that records' lines held outside
// their fields as read (a changed record is written from its fields and rows), naming each
// record and its text after `one` or `many` ("cross section", "cross sections"); empty when none.
std::string RatingTextLeftOutQuestion(const RatingLayout& layout, const RecordStore& store, std::string_view one,
                                      std::string_view many);

// The order of a rating column whose values rise strictly with the key: above the previous
// row's value when there is a previous row, below the next row's when there is a next data row.
// Values are read as leading numbers, a blank as 0.
bool RatingValueRises(const std::string& value, const std::string* previous, const std::string* next);

// A rating row that a grid kept sorted on its key cannot show: its key (the first rating value)
// is blank while another value is not, as a hand-edited file may have it. The reader keeps it
// and the writer writes it, but a record stored from its grid leaves it out. `record` is its
// record, `values` its values that are not blank, each after its heading ("Discharge 10.; End
// Area 20.").
struct UnshownRatingRow {
  int record;
  std::string values;
};
// The rows of record k without a key, in their order.
std::vector<UnshownRatingRow> KeylessRatingRows(const RatingLayout& layout, const RecordStore& store, int k,
                                                std::span<const FieldCaption> headings);
// The question Accept asks before a write that leaves out `rows`, naming those of the records it
// writes (a record whose identifier is blank is not written) as "XS1 (Discharge 10.; ...)";
// empty when there are none.
std::string KeylessRowsQuestion(const RatingLayout& layout, const RecordStore& store,
                                std::span<const UnshownRatingRow> rows, std::span<const FieldCaption> headings);
// A rating window's Accept question: the rows without a key, then the text, a write leaves out.
std::string RatingAcceptQuestion(const RatingLayout& layout, const RecordStore& store,
                                 std::span<const UnshownRatingRow> rows, std::span<const FieldCaption> headings,
                                 std::string_view one, std::string_view many);

}  // namespace syl
