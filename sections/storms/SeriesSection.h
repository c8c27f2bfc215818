// Sections made of record lines, each followed by its series of values (INPUT HYDROGRAPH,
// RAINFALL DISTRIBUTION): the one reader and writer their windows use. A section names its
// header, the width it is padded to, its field table and whether a series ends with a zero in a
// SeriesLayout; the rest is shared:
//
//   header line    the header padded to the layout's width
//   record line    10 blanks, then the record's fields in their columns (identifier in 11-20),
//                  the numbers with their decimal point unless blank; the line ends with the last
//                  field's columns, blank ones too
//   value lines    the record's values, five a line (sections/storms/SeriesLines.h)
//   empty line     after the last record
//
// Only records with an identifier and at least two values are written, and a record too short
// read from the file as it was read while unchanged; a section with none is an empty file,
// without its header.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "sections/storms/SeriesLines.h"
#include "toolkit/KeptLines.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"

namespace syl {

struct SeriesLayout {
  std::string_view header;  // "INPUT HYDROGRAPH:"
  int headerWidth;          // the header line's length, blanks after the header
  // The section's field table: the record line's fields, then the values' row
  // (SeriesFieldsInOrder checks it).
  RecordFields table;
  // Whether a series whose last value is above 0 is closed with a value "0." in the file only.
  bool closeWithZero = false;
  // A record as Accept's question names it, one and many ("rain table", "rain tables").
  std::string_view recordName;
  std::string_view recordsName;

  // The record line's rows, and the fields of a record in the store.
  constexpr RecordFields recordRows() const { return SeriesRecordRows(table); }
  constexpr int fields() const { return HighestField(recordRows()); }
};

// Reads the section into the store, reset to the layout's fields and one column. The first line is
// the header whatever it holds. A line with text in columns 11-20 starts a record (its fields
// trimmed, blank where a short line ends); a value line adds its values to the last record;
// values before the first record belong to none and are dropped; other lines, blank ones too, are
// passed over. A missing or empty file gives no record. A record whose lines hold text outside its
// fields keeps them as read (toolkit/KeptLines.h).
void ReadSeriesSection(const std::string& path, const SeriesLayout& layout, RecordStore& store);

// The record line of record k.
std::string SeriesRecordLine(const SeriesLayout& layout, const RecordStore& store, int k);

// True when record k reaches the file: it has an identifier and at least two values.
bool SeriesRecordWritten(const RecordStore& store, int k);

// The lines the writer builds for record k: its record line and its value lines; none when it does
// not reach the file.
RecordLines SeriesRecordLines(const SeriesLayout& layout, const RecordStore& store, int k);

// What a window knows of record k that its store does not: whether the window started the record
// (a new one, or one emptied and started anew), so that a lone first value is the "0" it put
// there, none the user typed, while the record is too short to write; and whether the user typed
// its name, one the window's list did not offer.
struct SeriesRecordStart {
  bool started = false;
  bool nameTyped = false;
};
using SeriesRecordStarts = std::function<SeriesRecordStart(int k)>;

// Accept's question before a write that leaves out text outside the fields of records, naming
// each record and its text, and records too short to write, naming each: those holding values
// (but a started record's first "0"), lines as read (a record read so and unchanged excepted), a
// value in a field of their record line other than the identifier, or a name the user typed
// (`starts`, none when not given); empty when none.
std::string SeriesTextLeftOut(const SeriesLayout& layout, const RecordStore& store,
                              const SeriesRecordStarts& starts = {});

// Rewrites the section file: the header, every record that is written with its value lines (as
// read while it still builds as it did, a record too short to write only so), and one empty line;
// an empty file when none is written. False when the file could not be written (it then keeps
// its content).
bool WriteSeriesSection(const std::string& path, const SeriesLayout& layout, const RecordStore& store);

}  // namespace syl
