/*
 * Keeps records beside one shared array of table entries, in which a record owns the range between
 * its first and last index. Records and entries count from 1, and slot 0 is a placeholder. The
 * fields and the two range ends are separate vectors that run in step by record number. Entries
 * arrive through AppendEntry during a read, or through StoreRows and StoreSeries, which get their
 * space from MakeRoom; DropEntries takes them out. Opening or closing a gap also shifts the ranges
 * stored later, so that they still point at their own entries.
 */
#include "toolkit/RecordStore.h"

#include <algorithm>

#include "toolkit/Numbers.h"

namespace syl {

void RecordStore::Reset(int fields, int columns) {
  fields_ = std::max(fields, 0);
  columns_ = std::max(columns, 1);
  recCount_ = 0;
  RecCurrent = 0;
  RecSelected = 0;
  tableRowCount_ = 0;
  recFirstRow_.assign(1, 0);
  recLastRow_.assign(1, 0);
  data_.assign(1, PackedFields());
  rows_.assign(1, {});
  kept_.Clear();
  buildKept_ = nullptr;
  lead_.Clear();
}

int RecordStore::AddRecord() {
  ++recCount_;
  data_.emplace_back(static_cast<size_t>(fields_) + 1);
  recFirstRow_.push_back(0);
  recLastRow_.push_back(0);
  return recCount_;
}

int RecordStore::AddRecord(std::span<const std::string> fields) {
  const int k = AddRecord();
  data_[static_cast<size_t>(k)].Assign(fields);
  return k;
}

int RecordStore::AddIdentified(int f, std::string_view name) {
  const int k = AddRecord();
  SetField(f, k, name);
  return k;
}

// Fields and range ends are erased at the same index, or later records would be paired with
// another record's range. With RecCurrent 5, removing record 3 makes it 4, removing record 5 makes
// it 0, and removing record 7 leaves it alone.
void RecordStore::RemoveRecord(int k) {
  if (k < 1 || k > recCount_) return;
  data_.erase(data_.begin() + k);
  kept_.Removed(k);
  recFirstRow_.erase(recFirstRow_.begin() + k);
  recLastRow_.erase(recLastRow_.begin() + k);
  --recCount_;
  if (RecCurrent == k) RecCurrent = 0;
  else if (RecCurrent > k) --RecCurrent;
  if (RecSelected == k) RecSelected = 0;
  else if (RecSelected > k) --RecSelected;
}

void RecordStore::SetField(int f, int k, std::string_view text) {
  // A k past the last record throws here. The reference survives the call of Kept below, which
  // fills in kept lines and leaves data_ alone.
  PackedFields& record = data_.at(static_cast<size_t>(k));
  const size_t field = static_cast<size_t>(std::max(f, 0));
  // The lines a kept record built as read are built before its fields change.
  if (buildKept_ && record.View(field) != text) Kept(k);
  record.Set(field, text);
}

void RecordStore::KeepLinesUnbuilt(int k, std::shared_ptr<const KeptRecord> kept, BuildLines build) {
  // One build function serves the whole store: a later call replaces it for records still unbuilt
  // too, so it has to suit those as well.
  buildKept_ = build;
  kept_.Keep(k, std::move(kept), true);
}

const KeptRecord* RecordStore::Kept(int k) const {
  if (buildKept_ && kept_.Unbuilt(k)) kept_.Build(k, buildKept_(*this, k));
  return kept_.Find(k);
}

// A negative field reads as empty, but a record number past the end throws, unlike RecFirstRow,
// which answers 0.
const std::string_view RecordStore::Field(int f, int k) const {
  if (f < 0) return {};
  return data_.at(static_cast<size_t>(k)).View(static_cast<size_t>(f));
}

int RecordStore::UnpackedCount() const {
  return static_cast<int>(std::count_if(data_.begin() + 1, data_.end(), [](const PackedFields& r) { return r.Unpacked(); }));
}

int RecordStore::RecFirstRow(int k) const { return k >= 1 && k <= recCount_ ? recFirstRow_[k] : 0; }
int RecordStore::RecLastRow(int k) const { return k >= 1 && k <= recCount_ ? recLastRow_[k] : 0; }

int RecordStore::FindRecord(int f, std::string_view key) const {
  for (int k = 1; k <= recCount_; ++k)
    if (Field(f, k) == key) return k;
  return 0;
}

int RecordStore::FindRecordNoCase(int f, std::string_view key) const {
  for (int k = 1; k <= recCount_; ++k)
    if (SameNoCase(Field(f, k), key)) return k;
  return 0;
}

int RecordStore::FindIdentifier(int f, std::string_view key) const {
  // A blank key trims to nothing and so finds the last record whose field is blank.
  const std::string_view wanted = TrimmedView(key);
  for (int k = recCount_; k >= 1; --k)
    if (SameNoCase(TrimmedView(Field(f, k)), wanted)) return k;
  return 0;
}

void RecordStore::EnsureEntries(int n) {
  if (n > EntryCapacity()) rows_.resize(static_cast<size_t>(n) + 1);
}

// Asking for an entry creates it but leaves tableRowCount_ as it was, so callers count it
// themselves. The reference can go stale once the row is widened.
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

bool RecordStore::AppendEntry(int k, const std::vector<std::string>& columns) {
  if (k < 1 || k > recCount_) return false;
  ++tableRowCount_;
  EnsureEntries(tableRowCount_);
  for (size_t c = 0; c < columns.size(); ++c) Entry(static_cast<int>(c) + 1, tableRowCount_) = columns[c];
  // A record's entries have to be appended without another record's in between: in an empty store,
  // the order 1, 2, 1 would give record 1 the range 1..3, with record 2's entry inside it.
  if (recFirstRow_[k] == 0) recFirstRow_[k] = tableRowCount_;
  recLastRow_[k] = tableRowCount_;
  return true;
}

void RecordStore::ShiftRangesAfter(int k, int after, int d) {
  for (int j = 1; j <= recCount_; ++j) {
    if (j == k || recFirstRow_[j] <= after) continue;
    recFirstRow_[j] += d;
    recLastRow_[j] += d;
  }
}

void RecordStore::MakeRoom(int k, int n) {
  int& first = recFirstRow_[k];
  int& last = recLastRow_[k];
  // A first range goes at the end: with 4 entries in use, n = 3 gives 5..7 and n = 0 gives the
  // empty range 5..4.
  if (first == 0) {
    first = tableRowCount_ + 1;
    last = tableRowCount_ + n;
    tableRowCount_ = last;
    EnsureEntries(tableRowCount_);
    return;
  }
  // A range 3..4 that must hold 5 gives d = 3. With 8 entries in use, entries 8 down to 5 land on
  // 11 down to 8; going upward, entry 5 would reach 8 and then be carried on to 11.
  int d = n - (last - first + 1);
  if (d <= 0) return;
  int oldLast = last;
  tableRowCount_ += d;
  EnsureEntries(tableRowCount_);
  // Working from the end down, every entry after the old last moves d places toward the end.
  for (int i = tableRowCount_ - d; i > oldLast; --i) std::swap(rows_[static_cast<size_t>(i + d)], rows_[static_cast<size_t>(i)]);
  last += d;
  // The later ranges still hold their old numbers, so they are compared with the old last, not the
  // new one.
  ShiftRangesAfter(k, oldLast, d);
}

void RecordStore::StoreRows(int k, const std::vector<std::vector<std::string>>& rows) {
  if (k < 1 || k > recCount_) return;
  int n = static_cast<int>(rows.size());
  MakeRoom(k, n);
  // Read after MakeRoom, which may have just set both ends. A record at 4..6 given two rows fills
  // 4 and 5 and blanks 6.
  int first = recFirstRow_[k];
  int last = recLastRow_[k];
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
  if (k < 1 || k > recCount_) return;
  int count = static_cast<int>(values.size());
  if (count == 0) {
    // The emptied series keeps its first, so a range 5..7 becomes 5..4 and the next values start
    // at 5 again.
    if (recFirstRow_[k] > 0) recLastRow_[k] = recFirstRow_[k] - 1;
    return;
  }
  MakeRoom(k, count);
  int first = recFirstRow_[k];
  for (int i = 0; i < count; ++i) Entry(1, first + i) = values[static_cast<size_t>(i)];
  int last = first + count - 1;
  // Values 5, 7 and a blank stored from entry 5 give the range 5..6.
  if (Trim(values.back()).empty()) --last;
  recLastRow_[k] = last;
}

void RecordStore::DeleteRecordRange(int k) { DropEntries(k, 1); }

void RecordStore::RemoveRecordEntries(int k) { DropEntries(k, 0); }

void RecordStore::DropEntries(int k, int keep) {
  if (k < 1 || k > recCount_) return;
  int first = recFirstRow_[k];
  // For a range 3..6 with 10 entries in use, keep = 1 gives n = 3, and entries 7..10 move to 4..7.
  // With keep = 0, n is 4 and they move to 3..6.
  int n = recLastRow_[k] - first + 1 - keep;
  // Without a range, first and last are 0 and keep = 0 would still count one entry, hence the test
  // of first.
  if (first > 0 && n > 0) {
    for (int i = first + keep; i <= tableRowCount_ - n; ++i)
      std::swap(rows_[static_cast<size_t>(i)], rows_[static_cast<size_t>(i + n)]);
    ShiftRangesAfter(k, first, -n);
    tableRowCount_ -= n;
  }
  recFirstRow_[k] = 0;
  recLastRow_[k] = 0;
  // This also cuts off entries that Entry created past the count, even when nothing was dropped.
  if (tableRowCount_ >= 0 && tableRowCount_ < EntryCapacity()) rows_.resize(static_cast<size_t>(tableRowCount_) + 1);
}

}  // namespace syl
