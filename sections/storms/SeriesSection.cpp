#include "sections/storms/SeriesSection.h"

#include <vector>

#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"

namespace syl {

void ReadSeriesSection(const std::string& path, const SeriesLayout& layout, RecordStore& store) {
  store.Reset(layout.fields(), 1);
  std::vector<std::string> fields(static_cast<size_t>(layout.fields()) + 1);
  const LineKind recordLine = LineKind::OfRows(layout.recordRows(), false, true);
  ReadRecordLines read;
  auto finish = [&] {
    KeepReadLines(read, store, store.RecCount(), [&](int k) { return SeriesRecordLines(layout, store, k); });
  };
  ForEachRecordLine(path, [&](const std::string& line) {
    if (IsMainLine(line)) {
      finish();
      read.Start();
      read.Add(line, &recordLine);
      for (const FieldSpec& f : layout.recordRows()) fields[static_cast<size_t>(f.field)] = ColumnValue(line, f.cols);
      store.AddRecord(fields);
      return;
    }
    const bool values = IsSeriesValueLine(line);
    read.Add(line, values ? &SeriesValueLine() : nullptr);
    if (values) AppendSeriesValues(line, store, store.RecCount());
  });
  finish();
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
  RecordLines lines;
  if (!SeriesRecordWritten(s, k)) return lines;
  lines.push_back(SeriesRecordLine(layout, s, k));
  const std::vector<std::string> values = SeriesValues(s, k);
  WriteSeriesValueLines(values, [&](const std::string& l) { lines.push_back(l); },
                        layout.closeWithZero && EndsAboveZero(values) ? "0." : "");
  return lines;
}

std::string SeriesTextLeftOut(const SeriesLayout& layout, const RecordStore& s) {
  return StoreTextLeftOut(s, 1, [&](int k) { return SeriesRecordLines(layout, s, k); }, layout.recordName,
                          layout.recordsName);
}

bool WriteSeriesSection(const std::string& path, const SeriesLayout& layout, const RecordStore& s) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  bool any = false;
  for (int k = 1; k <= s.RecCount(); ++k) {
    if (!SeriesRecordWritten(s, k)) continue;
    if (!any) {
      std::string header;
      AddField(header, layout.header, layout.headerWidth, false);
      out.line(header);
      any = true;
    }
    const RecordLines built = SeriesRecordLines(layout, s, k);
    for (const std::string& l : LinesToWrite(s.Kept(k), built)) out.line(l);
  }
  if (any) out.line("");
  return out.commit();
}

}  // namespace syl
