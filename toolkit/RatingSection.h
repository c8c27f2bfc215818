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
// The number of record-line fields of a table: the record's fields in the store.
constexpr int RecordLineFields(RecordFields table) {
  int n = 0;
  for (const FieldSpec& f : table) n += IsRecordLineField(f) ? 1 : 0;
  return n;
}

// The columns of table column c (1..) of a rating line.
constexpr Columns RatingColumns(int c) { return {11 + 10 * c, 20 + 10 * c}; }

struct RatingLayout {
  std::string_view header;  // "STREAM CROSS SECTION:"
  // The section's field table: the record line's fields, numbered 1, 2, ..., then the rating
  // line's values, numbered on; a value's column in TableRows is its number past the record's
  // fields (RatingFieldsInOrder checks the table).
  RecordFields table;
  // A line that is no record line is a rating row when these columns are not blank.
  Columns rowTest;

  // The record fields in the store, and the table columns of a rating line.
  constexpr int fields() const { return RecordLineFields(table); }
  constexpr int columns() const { return static_cast<int>(table.size()) - fields(); }
  // The column in TableRows of rating value `f`.
  constexpr int columnOf(const FieldSpec& f) const { return f.field - fields(); }
};

// Whether a rating section's field table is as RatingLayout takes it: its fields 1, 2, ... in
// their columns, those of the record line first, then the rating line's in their table columns.
template <size_t N>
constexpr bool RatingFieldsInOrder(const FieldSpec (&table)[N]) {
  if (!FieldsInOrder(table)) return false;
  int fields = 0;
  for (const FieldSpec& f : table) {
    if (IsRecordLineField(f)) {
      if (f.field != ++fields) return false;
    } else if (!IsRatingValue(f) || f.cols.first != RatingColumns(f.field - fields).first ||
               f.cols.last != RatingColumns(f.field - fields).last) {
      return false;
    }
  }
  return true;
}

// Reads the section into the store, which is reset to the layout's fields and columns. The first
// line is the header, whatever it holds. A line with text in columns 11-20 starts a record, its
// fields taken trimmed from their slots; a rating row belongs to the last record (rows before the
// first record are passed over); every other line, blank ones included, is passed over.
// A missing or empty file gives no record.
void ReadRatingSection(const std::string& path, const RatingLayout& layout, RecordStore& store);

// The record line of record k and the rating line of entry i of TableRows.
std::string RatingRecordLine(const RatingLayout& layout, const RecordStore& store, int k);
std::string RatingRowLine(const RatingLayout& layout, const RecordStore& store, int i);

// Rewrites the section file: the header, every record whose identifier is not blank with its rows
// (rows whose values are all blank left out), and one empty line; an empty file when no record
// is written. False when the file could not be written, the old one then being kept.
bool WriteRatingSection(const std::string& path, const RatingLayout& layout, const RecordStore& store);

}  // namespace syl
