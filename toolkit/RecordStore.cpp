#include "toolkit/RecordStore.h"

#include <algorithm>

#include "toolkit/Numbers.h"

namespace syl {

void RecordStore::Reset(int fields, int columns) {
  fields_ = std::max(fields, 0);
  columns_ = std::max(columns, 1);
  RecCount = 0;
  RecCurrent = 0;
  RecSelected = 0;
  TableRowCount = 0;
  RecFirstRow.assign(1, 0);
  RecLastRow.assign(1, 0);
  data_.assign(1, {});
  rows_.assign(1, {});
}

int RecordStore::AddRecord() {
  ++RecCount;
  data_.emplace_back(static_cast<size_t>(fields_) + 1);
  RecFirstRow.push_back(0);
  RecLastRow.push_back(0);
  return RecCount;
}

void RecordStore::RemoveRecord(int k) {
  if (k < 1 || k > RecCount) return;
  data_.erase(data_.begin() + k);
  RecFirstRow.erase(RecFirstRow.begin() + k);
  RecLastRow.erase(RecLastRow.begin() + k);
  --RecCount;
  if (RecCurrent == k) RecCurrent = 0;
  else if (RecCurrent > k) --RecCurrent;
  if (RecSelected == k) RecSelected = 0;
  else if (RecSelected > k) --RecSelected;
}

std::string& RecordStore::Field(int f, int k) {
  auto& rec = data_.at(static_cast<size_t>(k));
  if (f >= static_cast<int>(rec.size())) rec.resize(static_cast<size_t>(f) + 1);
  return rec.at(static_cast<size_t>(f));
}

const std::string& RecordStore::Field(int f, int k) const {
  static const std::string empty;
  const auto& rec = data_.at(static_cast<size_t>(k));
  if (f < 0 || f >= static_cast<int>(rec.size())) return empty;
  return rec[static_cast<size_t>(f)];
}

void RecordStore::EnsureEntries(int n) {
  if (n > EntryCapacity()) rows_.resize(static_cast<size_t>(n) + 1);
}

std::string& RecordStore::Entry(int c, int i) {
  EnsureEntries(i);
  if (c > columns_) columns_ = c;
  auto& row = rows_.at(static_cast<size_t>(i));
  if (static_cast<int>(row.size()) <= c) row.resize(static_cast<size_t>(c) + 1);
  return row[static_cast<size_t>(c)];
}

std::string RecordStore::EntryAt(int c, int i) const {
  if (i < 1 || i > EntryCapacity()) return std::string();
  const auto& row = rows_[static_cast<size_t>(i)];
  if (c < 1 || c >= static_cast<int>(row.size())) return std::string();
  return row[static_cast<size_t>(c)];
}

void RecordStore::AppendEntry(int k, const std::vector<std::string>& columns) {
  ++TableRowCount;
  EnsureEntries(TableRowCount);
  for (size_t c = 0; c < columns.size(); ++c) Entry(static_cast<int>(c) + 1, TableRowCount) = columns[c];
  if (RecFirstRow[k] == 0) RecFirstRow[k] = TableRowCount;
  RecLastRow[k] = TableRowCount;
}

void RecordStore::ShiftRangesAfter(int k, int after, int d) {
  for (int j = 1; j <= RecCount; ++j) {
    if (j == k || RecFirstRow[j] <= after) continue;
    RecFirstRow[j] += d;
    RecLastRow[j] += d;
  }
}

void RecordStore::MakeRoom(int k, int n) {
  int& first = RecFirstRow[k];
  int& last = RecLastRow[k];
  if (first == 0) {
    first = TableRowCount + 1;
    last = TableRowCount + n;
    TableRowCount = last;
    EnsureEntries(TableRowCount);
    return;
  }
  int d = n - (last - first + 1);
  if (d <= 0) return;
  int oldLast = last;
  TableRowCount += d;
  EnsureEntries(TableRowCount);
  // Working from the end down, every entry after the old last moves d places toward the end.
  for (int i = TableRowCount - d; i > oldLast; --i) std::swap(rows_[static_cast<size_t>(i + d)], rows_[static_cast<size_t>(i)]);
  last += d;
  ShiftRangesAfter(k, oldLast, d);
}

void RecordStore::StoreRows(int k, const std::vector<std::vector<std::string>>& rows) {
  if (k < 1 || k > RecCount) return;
  int n = static_cast<int>(rows.size());
  MakeRoom(k, n);
  int first = RecFirstRow[k];
  int last = RecLastRow[k];
  int copied = 1;
  for (int r = 0; r < n; ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) Entry(static_cast<int>(c) + 1, first + r) = rows[r][c];
    copied = std::max(copied, static_cast<int>(rows[r].size()));
  }
  // A record that lost rows keeps its range; the rows after the copied ones are blanked.
  for (int i = first + n; i <= last; ++i)
    for (int c = 1; c <= std::max(copied, columns_); ++c) Entry(c, i).clear();
}

void RecordStore::StoreSeries(int k, const std::vector<std::string>& values) {
  if (k < 1 || k > RecCount) return;
  int count = static_cast<int>(values.size());
  if (count == 0) {
    if (RecFirstRow[k] > 0) RecLastRow[k] = RecFirstRow[k] - 1;
    return;
  }
  MakeRoom(k, count);
  int first = RecFirstRow[k];
  for (int i = 0; i < count; ++i) Entry(1, first + i) = values[static_cast<size_t>(i)];
  int last = first + count - 1;
  if (Trim(values.back()).empty()) --last;
  RecLastRow[k] = last;
}

void RecordStore::DeleteRecordRange(int k) { DropEntries(k, 1); }

void RecordStore::RemoveRecordEntries(int k) { DropEntries(k, 0); }

void RecordStore::DropEntries(int k, int keep) {
  if (k < 1 || k > RecCount) return;
  int first = RecFirstRow[k];
  int n = RecLastRow[k] - first + 1 - keep;
  if (first > 0 && n > 0) {
    for (int i = first + keep; i <= TableRowCount - n; ++i)
      std::swap(rows_[static_cast<size_t>(i)], rows_[static_cast<size_t>(i + n)]);
    ShiftRangesAfter(k, first, -n);
    TableRowCount -= n;
  }
  RecFirstRow[k] = 0;
  RecLastRow[k] = 0;
  if (TableRowCount >= 0 && TableRowCount < EntryCapacity()) rows_.resize(static_cast<size_t>(TableRowCount) + 1);
}

}  // namespace syl
