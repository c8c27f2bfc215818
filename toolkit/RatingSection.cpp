/*
 * Moves a section of rating records between its text file and a RecordStore, and words the
 * questions about what a write would leave out. The layout's table drives both directions:
 * IsRatingValue splits its fields between the record line and the rating lines below it.
 * RatingRecordLines builds the lines of one record for the writer, for the reader's check of what
 * it read and for the question on left-out text, so all three go by the same rules. Records and
 * rows count from 1, and a first row of 0 means a record has none.
 */
#include "toolkit/RatingSection.h"

#include <algorithm>
#include <vector>

#include "toolkit/CutNameList.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

constexpr int kHeaderWidth = 40;

// The kind of a record line (or a rating line): the columns of its fields in the layout's table.
LineKind RatingLineKind(const RatingLayout& layout, bool ratingLine) {
  // Splits the table by the same test as FieldLine, so a line is judged by the columns it would be
  // written in.
  std::vector<FieldSpec> rows;
  for (const FieldSpec& f : layout.table)
    if (IsRatingValue(f) == ratingLine) rows.push_back(f);
  return LineKind::OfRows(rows, false, !ratingLine);
}

}  // namespace

void ReadRatingSection(const std::string& path, const RatingLayout& layout, RecordStore& store) {
  store.Reset(layout.fields(), layout.columns());
  std::vector<std::string> row(static_cast<size_t>(layout.columns()));
  // Indexed by the field number itself, hence one slot more than there are fields; row is indexed
  // by column number less one.
  std::vector<std::string> fields(static_cast<size_t>(layout.fields()) + 1);
  const LineKind recordLine = RatingLineKind(layout, false);
  const LineKind ratingLine = RatingLineKind(layout, true);
  ReadRecordLines read;
  // The record read last keeps its lines when they hold text outside its fields.
  auto finish = [&] {
    // Works on the record counted last, so it has to run before AddRecord adds the next one. At
    // the first main line that number is still 0.
    KeepReadLines(read, store, store.RecCount(), [&](int k) { return RatingRecordLines(layout, store, k); });
  };
  std::string header;
  ForEachRecordLine(path, [&](const std::string& line) {
    if (IsMainLine(line)) {
      finish();
      read.Start();
      read.Add(line, &recordLine);
      for (const FieldSpec& f : layout.table)
        if (IsRecordLineField(f)) fields[static_cast<size_t>(f.field)] = ColumnValue(line, f.cols);
      // The vector is reused, but each main line sets the same slots, so no value carries over
      // from the record before.
      store.AddRecord(fields);
      return;
    }
    if (store.RecCount() == 0) return store.lead().AddBefore(line);  // a line before the first record
    // A line that is no rating row fills no field: all its text is outside them.
    const bool ratingRow = !ColumnValue(line, layout.rowTest).empty();
    read.Add(line, ratingRow ? &ratingLine : nullptr);
    // The line has been added to read by now, so finish can still take account of it, but it makes
    // no entry in the store.
    if (!ratingRow) return;
    for (const FieldSpec& f : layout.table)
      if (IsRatingValue(f)) row[static_cast<size_t>(layout.columnOf(f) - 1)] = ColumnValue(line, f.cols);
    store.AppendEntry(store.RecCount(), row);
  }, &header);
  // No further main line follows the last record, so it is finished here.
  finish();
  store.lead().ReadHeader(header);
}

namespace {

// Each field of the line in its own columns (PutField): a number with its decimal point, any
// other field as it stands.
template <typename Text>
std::string FieldLine(const RatingLayout& layout, bool ratingLine, Text text) {
  // The caller's text function supplies each value, which lets record lines and rating lines share
  // this loop.
  std::string line;
  for (const FieldSpec& f : layout.table)
    if (IsRatingValue(f) == ratingLine) PutField(line, f, text(f));
  return line;
}

}  // namespace

std::string RatingRecordLine(const RatingLayout& layout, const RecordStore& store, int k) {
  return FieldLine(layout, false, [&](const FieldSpec& f) { return store.Field(f.field, k); });
}

std::string RatingRowLine(const RatingLayout& layout, const RecordStore& store, int i) {
  return FieldLine(layout, true, [&](const FieldSpec& f) { return store.EntryAt(layout.columnOf(f), i); });
}

// Gives the record line first, then each rating row with at least one value. An empty result tells
// the writer to pass over the record; a blank identifier therefore drops its rating rows as well.
RecordLines RatingRecordLines(const RatingLayout& layout, const RecordStore& store, int k) {
  RecordLines lines;
  if (IsBlankText(store.Field(1, k))) return lines;  // a record without an identifier counts as deleted
  lines.push_back(RatingRecordLine(layout, store, k));
  const int first = store.RecFirstRow(k);
  if (first == 0) return lines;
  for (int i = first; i <= store.RecLastRow(k); ++i) {
    // Stays true only while each column looked at is blank; the loop ends at the first value.
    bool blankRow = true;
    for (int c = 1; c <= layout.columns() && blankRow; ++c) blankRow = IsBlankText(store.EntryAt(c, i));
    if (!blankRow) lines.push_back(RatingRowLine(layout, store, i));
  }
  return lines;
}

// The header waits for the first record that yields lines. When none does, neither header nor
// closing blank line is written and an empty output is committed.
bool WriteRatingSection(const std::string& path, const RatingLayout& layout, const RecordStore& store) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  bool any = false;
  for (int k = 1; k <= store.RecCount(); ++k) {
    const RecordLines built = RatingRecordLines(layout, store, k);
    if (built.empty()) continue;
    if (!any) {
      store.lead().Write(out, layout.header, kHeaderWidth);
      any = true;
    }
    // Built lines alone are not enough here: the lines kept at reading may hold text outside the
    // fields, so both go into the choice.
    for (const std::string& line : LinesToWrite(store.Kept(k), built)) out.line(line);
  }
  if (any) out.line("");
  return out.commit();
}

namespace {

// The first rating value of a layout: the key its grid is sorted on.
const FieldSpec& KeyOf(const RatingLayout& layout) {
  for (const FieldSpec& f : layout.table)
    if (IsRatingValue(f)) return f;
  return layout.table.front();  // unreached: RatingFieldsInOrder wants a rating value
}

// Into `question`: the records whose text outside their fields a write leaves out.
void RatingTextLeftOut(const RatingLayout& layout, const RecordStore& store, std::string_view one,
                       std::string_view many, LeftOutQuestion& question) {
  // Passing RatingRecordLines makes the question compare against the very lines a write would
  // build.
  StoreTextLeftOut(store, 1, [&](int k) { return RatingRecordLines(layout, store, k); }, one, many, question);
}

// Into `question`: the rows without a key a write leaves out, of the records it writes.
void KeylessRowsLeftOut(const RatingLayout& layout, const RecordStore& store, std::span<const UnshownRatingRow> rows,
                        std::span<const FieldCaption> headings, LeftOutQuestion& question) {
  LeftOutText named;
  for (const UnshownRatingRow& row : rows) {
    const std::string_view identifier = store.Field(1, row.record);
    // A record without an identifier is not written at all, so its rows are not named one by one.
    if (!IsBlankText(identifier)) named.add(TrimmedView(identifier), row.values);
  }
  if (named.empty()) return;
  // The key column may have no caption; the sentence then goes without its name.
  const char* key = CaptionOf(headings, KeyOf(layout).field);
  const bool one = named.count() == 1;
  question.Add(std::string(one ? "A rating row with a blank " : "Rating rows with a blank ") + (key ? key : "") +
                   (one ? " is not shown in the grid and will not be written: "
                        : " are not shown in the grid and will not be written: ") +
                   named.text() + ".",
               !one);
}

}  // namespace

std::string RatingTextLeftOutQuestion(const RatingLayout& layout, const RecordStore& store, std::string_view one,
                                      std::string_view many) {
  LeftOutQuestion question;
  RatingTextLeftOut(layout, store, one, many, question);
  return question.Ask();
}

std::string RatingAcceptQuestion(const RatingLayout& layout, const RecordStore& store,
                                 std::span<const UnshownRatingRow> rows, std::span<const FieldCaption> headings,
                                 std::string_view one, std::string_view many) {
  LeftOutQuestion question;
  // Both findings go into one question, the rows first, so that the user can be asked once.
  KeylessRowsLeftOut(layout, store, rows, headings, question);
  RatingTextLeftOut(layout, store, one, many, question);
  return question.Ask();
}

// True when the value lies strictly between its neighbours; a null neighbour sets no bound.
// Between "1.0" and "2.0", "1.5" rises and "2.0" does not. Texts are compared as LeadingNumber
// reads them, so a blank neighbour counts as 0.
bool RatingValueRises(const std::string& value, const std::string* previous, const std::string* next) {
  const double v = LeadingNumber(value);
  if (previous && !(v > LeadingNumber(*previous))) return false;
  return next == nullptr || v < LeadingNumber(*next);
}

// Collects the rows of record k that have a blank key but some other value. With headings "A" and
// "B" over 5 and 7, the text for a row is "A 5; B 7".
std::vector<UnshownRatingRow> KeylessRatingRows(const RatingLayout& layout, const RecordStore& store, int k,
                                                std::span<const FieldCaption> headings) {
  std::vector<UnshownRatingRow> rows;
  const int key = layout.columnOf(KeyOf(layout));
  // The test i > 0 ends the loop at once for a record without rows, whose first row is 0.
  for (int i = store.RecFirstRow(k); i > 0 && i <= store.RecLastRow(k); ++i) {
    if (!IsBlankText(store.EntryAt(key, i))) continue;
    std::string values;
    for (const FieldSpec& f : layout.table) {
      if (!IsRatingValue(f) || IsBlankText(store.EntryAt(layout.columnOf(f), i))) continue;
      if (!values.empty()) values += "; ";
      if (const char* heading = CaptionOf(headings, f.field)) values += std::string(heading) + " ";
      values += Trim(store.EntryAt(layout.columnOf(f), i));
    }
    // A wholly blank row is passed over, as RatingRecordLines drops it too and nothing is lost.
    if (!values.empty()) rows.push_back({k, std::move(values)});
  }
  return rows;
}

// Asks about the keyless rows alone; RatingAcceptQuestion adds the text outside the fields.
std::string KeylessRowsQuestion(const RatingLayout& layout, const RecordStore& store,
                                std::span<const UnshownRatingRow> rows, std::span<const FieldCaption> headings) {
  LeftOutQuestion question;
  KeylessRowsLeftOut(layout, store, rows, headings, question);
  return question.Ask();
}

}  // namespace syl
