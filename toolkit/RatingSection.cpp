#include "toolkit/RatingSection.h"

#include <algorithm>
#include <vector>

#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

constexpr int kHeaderWidth = 40;

}  // namespace

void ReadRatingSection(const std::string& path, const RatingLayout& layout, RecordStore& store) {
  store.Reset(layout.fields(), layout.columns());
  std::vector<std::string> row(static_cast<size_t>(layout.columns()));
  std::vector<std::string> fields(static_cast<size_t>(layout.fields()) + 1);
  ForEachRecordLine(path, [&](const std::string& line) {
    if (IsMainLine(line)) {
      for (const FieldSpec& f : layout.table)
        if (IsRecordLineField(f)) fields[static_cast<size_t>(f.field)] = ColumnValue(line, f.cols);
      store.AddRecord(fields);
      return;
    }
    if (ColumnValue(line, layout.rowTest).empty()) return;
    for (const FieldSpec& f : layout.table)
      if (IsRatingValue(f)) row[static_cast<size_t>(layout.columnOf(f) - 1)] = ColumnValue(line, f.cols);
    store.AppendEntry(store.RecCount(), row);  // refused before the first record
  });
}

namespace {

// Each field of the line in its own columns (PutField): a number with its decimal point, any
// other field as it stands.
template <typename Text>
std::string FieldLine(const RatingLayout& layout, bool ratingLine, Text text) {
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

bool WriteRatingSection(const std::string& path, const RatingLayout& layout, const RecordStore& store) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  bool any = false;
  for (int k = 1; k <= store.RecCount(); ++k) {
    if (IsBlankText(store.Field(1, k))) continue;  // a record without an identifier counts as deleted
    if (!any) {
      std::string header;
      AddField(header, layout.header, kHeaderWidth, false);
      out.line(header);
      any = true;
    }
    out.line(RatingRecordLine(layout, store, k));
    const int first = store.RecFirstRow(k);
    if (first == 0) continue;
    for (int i = first; i <= store.RecLastRow(k); ++i) {
      bool blankRow = true;
      for (int c = 1; c <= layout.columns() && blankRow; ++c) blankRow = IsBlankText(store.EntryAt(c, i));
      if (!blankRow) out.line(RatingRowLine(layout, store, i));
    }
  }
  if (any) out.line("");
  return out.commit();
}

}  // namespace syl
