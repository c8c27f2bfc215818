#include "toolkit/RatingSection.h"

#include <algorithm>
#include <vector>

#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

constexpr int kWidth = 10;
constexpr int kHeaderWidth = 40;

Columns SlotColumns(size_t s) { return {11 + 10 * static_cast<int>(s), 20 + 10 * static_cast<int>(s)}; }

}  // namespace

void ReadRatingSection(const std::string& path, const RatingLayout& layout, RecordStore& store) {
  store.Reset(layout.fields, layout.columns);
  std::vector<std::string> row(static_cast<size_t>(layout.columns));
  std::vector<std::string> fields(static_cast<size_t>(std::max(layout.fields, 0)) + 1);
  ForEachRecordLine(path, [&](const std::string& line) {
    if (IsMainLine(line)) {
      for (size_t s = 0; s < layout.recordSlots.size(); ++s) {
        const size_t f = static_cast<size_t>(std::max(layout.recordSlots[s].field, 0));
        if (f == 0) continue;
        if (f >= fields.size()) fields.resize(f + 1);
        fields[f] = ColumnValue(line, SlotColumns(s));
      }
      store.AddRecord(fields);
      return;
    }
    if (ColumnValue(line, layout.rowTest).empty()) return;
    for (int c = 1; c <= layout.columns; ++c) row[static_cast<size_t>(c - 1)] = ColumnValue(line, RatingColumns(c));
    store.AppendEntry(store.RecCount(), row);  // refused before the first record
  });
}

std::string RatingRecordLine(const RatingLayout& layout, const RecordStore& store, int k) {
  std::string line(kWidth, ' ');
  for (const RecordSlot& slot : layout.recordSlots)
    AddField(line, slot.field > 0 ? std::string_view(store.Field(slot.field, k)) : std::string_view(), kWidth,
             slot.isReal);
  return line;
}

std::string RatingRowLine(const RatingLayout& layout, const RecordStore& store, int i) {
  std::string line(2 * kWidth, ' ');
  for (int c = 1; c <= layout.columns; ++c) AddField(line, store.EntryAt(c, i), kWidth, true);
  return line;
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
      for (int c = 1; c <= layout.columns && blankRow; ++c) blankRow = IsBlankText(store.EntryAt(c, i));
      if (!blankRow) out.line(RatingRowLine(layout, store, i));
    }
  }
  if (any) out.line("");
  return out.commit();
}

}  // namespace syl
