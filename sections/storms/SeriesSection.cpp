#include "sections/storms/SeriesSection.h"

#include <vector>

#include "toolkit/CutNameList.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

// The lines of record k built from its fields whether or not it reaches the file: those a record
// too short to write would have, so that a kept one is known unchanged by them.
RecordLines HeldRecordLines(const SeriesLayout& layout, const RecordStore& s, int k) {
  RecordLines lines{SeriesRecordLine(layout, s, k)};
  const std::vector<std::string> values = SeriesValues(s, k);
  WriteSeriesValueLines(values, [&](const std::string& l) { lines.push_back(l); },
                        layout.closeWithZero && EndsAboveZero(values) ? "0." : "");
  return lines;
}

// Whether record k is written as its kept lines were read: it kept them, and builds as it did.
bool WrittenAsRead(const SeriesLayout& layout, const RecordStore& s, int k) {
  const KeptRecord* kept = s.Kept(k);
  return kept && kept->built == HeldRecordLines(layout, s, k);
}

}  // namespace

void ReadSeriesSection(const std::string& path, const SeriesLayout& layout, RecordStore& store) {
  store.Reset(layout.fields(), 1);
  std::vector<std::string> fields(static_cast<size_t>(layout.fields()) + 1);
  const LineKind recordLine = LineKind::OfRows(layout.recordRows(), false, true);
  ReadRecordLines read;
  auto finish = [&] {
    const int k = store.RecCount();
    // A record too short to write is kept as read while unchanged.
    if (k > 0 && !SeriesRecordWritten(store, k)) read.SetAside();
    KeepReadLines(read, store, k, [&](int r) { return HeldRecordLines(layout, store, r); });
  };
  std::string header;
  ForEachRecordLine(path, [&](const std::string& line) {
    if (IsMainLine(line)) {
      finish();
      read.Start();
      read.Add(line, &recordLine);
      for (const FieldSpec& f : layout.recordRows()) fields[static_cast<size_t>(f.field)] = ColumnValue(line, f.cols);
      store.AddRecord(fields);
      return;
    }
    if (store.RecCount() == 0) return store.lead().AddBefore(line);  // a line before the first record
    const bool values = IsSeriesValueLine(line);
    read.Add(line, values ? &SeriesValueLine() : nullptr);
    if (values) AppendSeriesValues(line, store, store.RecCount());
  }, &header);
  finish();
  store.lead().ReadHeader(header);
}

std::string SeriesRecordLine(const SeriesLayout& layout, const RecordStore& s, int k) {
  std::string line;
  for (const FieldSpec& f : layout.recordRows()) PutField(line, f, s.Field(f.field, k));
  return line;
}

bool SeriesRecordWritten(const RecordStore& s, int k) {
  if (IsBlankText(s.Field(1, k))) return false;
  const int first = s.RecFirstRow(k);
  if (first < 1 || first >= s.RecLastRow(k)) return false;
  return WrittenValueCount(SeriesValues(s, k)) >= 2;
}

RecordLines SeriesRecordLines(const SeriesLayout& layout, const RecordStore& s, int k) {
  if (!SeriesRecordWritten(s, k)) return {};
  return HeldRecordLines(layout, s, k);
}

std::string SeriesTextLeftOut(const SeriesLayout& layout, const RecordStore& s, const SeriesRecordStarts& starts) {
  LeftOutQuestion question;
  StoreTextLeftOut(s, 1, [&](int k) { return SeriesRecordLines(layout, s, k); }, layout.recordName,
                   layout.recordsName, question);
  // The records the writer leaves out for their values, unless written as read: those holding
  // something the user gave them (a deleted one holds nothing but its name).
  const auto holdsEntries = [&](int k) {
    const SeriesRecordStart start = starts ? starts(k) : SeriesRecordStart{};
    if (start.nameTyped || s.Kept(k) || (s.RecFirstRow(k) >= 1 && !start.started)) return true;
    for (const FieldSpec& f : layout.recordRows())
      if (f.field != 1 && !IsBlankText(s.Field(f.field, k))) return true;
    return false;
  };
  CutNameList short_;
  for (int k = 1; k <= s.RecCount(); ++k)
    if (!IsBlankText(s.Field(1, k)) && !SeriesRecordWritten(s, k) && !WrittenAsRead(layout, s, k) && holdsEntries(k))
      short_.add(TrimmedView(s.Field(1, k)));
  TooShortToWrite(short_, layout.recordName, layout.recordsName, question);
  return question.Ask();
}

bool WriteSeriesSection(const std::string& path, const SeriesLayout& layout, const RecordStore& s) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  bool any = false;
  for (int k = 1; k <= s.RecCount(); ++k) {
    const bool written = SeriesRecordWritten(s, k);
    // A record too short to write reaches the file only as it was read, unchanged.
    const KeptRecord* kept = s.Kept(k);
    if (!written && !kept) continue;
    const RecordLines built = HeldRecordLines(layout, s, k);
    if (!written && kept->built != built) continue;
    if (!any) {
      s.lead().Write(out, layout.header, layout.headerWidth);
      any = true;
    }
    for (const std::string& l : LinesToWrite(kept, built)) out.line(l);
  }
  if (any) out.line("");
  return out.commit();
}

}  // namespace syl
