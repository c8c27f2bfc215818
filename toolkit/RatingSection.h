// Sections made of record lines, each followed by its rating lines (STREAM CROSS SECTION,
// STRUCTURE RATING): the one reader and writer both windows use. A section names its header,
// the slots of its record line and the number of columns of its rating lines in a RatingLayout;
// the rest is shared:
//
//   header line    the header padded to 40 columns
//   record line    10 blanks, then one 10-column slot after another (identifier in 11-20)
//   rating line    20 blanks, then one 10-column real-number field for each table column
//   empty line     after the last record
//
// A section with no record to write is an empty file, without its header.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "toolkit/RecordStore.h"
#include "toolkit/SectionColumns.h"

namespace syl {

// One 10-column slot of a record line, from column 11 on: the record field it shows (0: a slot
// that is never read and written blank) and whether it is written with the real-number mark.
struct RecordSlot {
  int field;
  bool isReal;
};

struct RatingLayout {
  std::string_view header;            // "STREAM CROSS SECTION:"
  int fields;                         // record fields in the store
  std::span<const RecordSlot> recordSlots;  // the record line's slots, columns 11-20 first
  int columns;                        // table columns of a rating line, from column 21
  // A line that is no record line is a rating row when these columns are not blank.
  Columns rowTest;
};

// The columns of table column c (1..) of a rating line.
constexpr Columns RatingColumns(int c) { return {11 + 10 * c, 20 + 10 * c}; }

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
