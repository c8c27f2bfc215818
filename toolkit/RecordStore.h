// The records of a record-and-table window and the grid-editing state of its grid.
// Each window owns one RecordStore and one GridState, so two open windows never touch
// each other's records.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/KeptLines.h"
#include "toolkit/PackedFields.h"
#include "toolkit/SectionLead.h"

namespace syl {

// "No row" / "no cell" in the grid state.
constexpr int kNoRow = -999;
// A series without an upper bound: its values are at least 0.
constexpr double kNoSeriesMax = -999;

// The records of a record window as the window reads and changes them: records 1..RecCount(),
// each holding text fields by field number, one of which names it. A window's own RecordStore
// gives it, and so does a table that several windows share (the sub-areas).
class RecordTable {
 public:
  virtual int RecCount() const = 0;
  // Field f of record k, and field f of record k becoming `text`.
  virtual const std::string_view Field(int f, int k) const = 0;
  virtual void SetField(int f, int k, std::string_view text) = 0;
  // The last record whose field f names `name`, both trimmed (letter case as the table compares
  // it); 0 when none does.
  virtual int FindIdentifier(int f, std::string_view name) const = 0;
  // Appends a record whose field f holds `name` and every other field nothing; its number.
  virtual int AddIdentified(int f, std::string_view name) = 0;
  // Removes record k; the records after it move down one place.
  virtual void RemoveRecord(int k) = 0;

 protected:
  ~RecordTable() = default;
};

class RecordStore final : public RecordTable {
 public:
  // Empties the store: no records, no entries. Records get `fields` header fields; table
  // entries have `columns` columns (1 for a series).
  void Reset(int fields, int columns);

  int Fields() const { return fields_; }
  int Columns() const { return columns_; }

  // Appends a record with empty fields and no entries (first and last 0); returns its number.
  int AddRecord();
  // Appends a record holding `fields` (field 0 first, as Field numbers them), kept packed; a
  // reader gathers a record's fields and hands them over here once.
  int AddRecord(std::span<const std::string> fields);
  // A new record (AddRecord) whose field f becomes `name`.
  int AddIdentified(int f, std::string_view name) override;
  // Removes record k from the records; the records after it move down one place. Its entries
  // are left as they are (see DeleteRecordRange).
  void RemoveRecord(int k) override;

  // Header field f (1..Fields) of record k (1..RecCount); empty past the record's fields. A read
  // never unpacks the record. The view lasts as PackedFields.h says: RemoveRecord(k) and Reset
  // destroy record k; adding or removing other records only moves it.
  const std::string_view Field(int f, int k) const override;
  // Header field f of record k becomes `text`. A new text unpacks the record; its present text
  // leaves the record as it is.
  void SetField(int f, int k, std::string_view text) override;
  // The number of records whose fields are held unpacked: those given a new text since read.
  int UnpackedCount() const;

  // Record k's lines as read, kept by its reader when they hold text outside its fields
  // (KeptLines.h): the last record read keeps them; RemoveRecord(k) and Reset drop them.
  void KeepLines(int k, std::shared_ptr<const KeptRecord> kept) { kept_.Keep(k, std::move(kept)); }
  // The same for `kept` (made by ReadRecordLines::Keep) whose lines built are still to be built
  // by `build`, from the record's fields as read, the only thing they may depend on: they are
  // built when first needed, when the record is looked at (Kept) or before its fields change.
  using BuildLines = RecordLines (*)(const RecordStore& store, int k);
  void KeepLinesUnbuilt(int k, std::shared_ptr<const KeptRecord> kept, BuildLines build);
  const KeptRecord* Kept(int k) const;
  // The section's text no record owns (SectionLead.h), kept by its reader; Reset drops it.
  SectionLead& lead() { return lead_; }
  const SectionLead& lead() const { return lead_; }
  // Record k's lines as read are forgotten: deleted by the user, it is never written as read.
  void ForgetKept(int k) { kept_.Forget(k); }

  // Entry (column c, index i) of TableRows, 1-based; the store grows to reach it.
  std::string& Entry(int c, int i);
  std::string EntryAt(int c, int i) const;  // empty when outside the store
  int EntryCapacity() const { return static_cast<int>(rows_.size()) - 1; }

  // Appends one entry (a table row or a series value) to record k while a section is read:
  // it takes index TableRowCount + 1, the record's first is set when 0 and its last follows.
  // Refused (false, nothing changed) when k is not a record (0 or past RecCount).
  bool AppendEntry(int k, const std::vector<std::string>& columns);

  // Stores rows as the entries of record k (StoreTableRows): a record without entries gets a
  // range after TableRowCount (an empty one for no rows); a record that grows moves the entries
  // and ranges of the records stored after it toward the end; a record that shrinks keeps its
  // range and its surplus rows are blanked.
  void StoreRows(int k, const std::vector<std::vector<std::string>>& rows);

  // Stores a series of values as the entries of record k (StoreSeries). A last value that is
  // blank after trimming is not part of the range (the cell being entered).
  void StoreSeries(int k, const std::vector<std::string>& values);

  // Deletes record k's range: the entries after its first entry move down over the rest of the
  // range, the ranges stored after it and TableRowCount are lowered by the same amount, and its
  // first and last become 0; its first entry stays behind as a free entry. TableRows is cut to
  // TableRowCount.
  void DeleteRecordRange(int k);
  // Takes record k's entries (first..last, none for an empty range) out of TableRows: the
  // entries after them move up by their count, TableRowCount and the ranges of the records whose
  // first lies after k's first go down by it, and k's first and last become 0.
  void RemoveRecordEntries(int k);

  // The number of records (1..RecCount) and of entries in use (1..TableRowCount). They change
  // only through the store's own functions.
  int RecCount() const override { return recCount_; }
  int TableRowCount() const { return tableRowCount_; }
  // Record k's first and last entry index; 0 = none (also for a k that is not a record).
  int RecFirstRow(int k) const;
  int RecLastRow(int k) const;

  // The first record whose field f equals key exactly / without regard to letter case; 0 when
  // none does. Windows look up the record of a typed identifier with these.
  int FindRecord(int f, std::string_view key) const;
  int FindRecordNoCase(int f, std::string_view key) const;
  // The last record whose field f names identifier key, both trimmed and in any letter case;
  // 0 when none does. A window shows this record when its identifier box names it.
  int FindIdentifier(int f, std::string_view key) const override;

  // The window's choice: the record shown (RecCurrent) and the one picked in its list
  // (RecSelected), 0 = none. RemoveRecord keeps them pointing at the same records.
  int RecCurrent = 0;
  int RecSelected = 0;

 private:
  // Makes record k's range hold at least n entries, moving later ranges when it grows.
  void MakeRoom(int k, int n);
  void EnsureEntries(int n);
  // Moves the ranges of every record other than k whose first lies after `after` by d.
  void ShiftRangesAfter(int k, int after, int d);
  // Takes record k's entries after its first `keep` ones out of TableRows and leaves k without
  // a range.
  void DropEntries(int k, int keep);

  int recCount_ = 0;
  int tableRowCount_ = 0;
  // Per record (1..recCount_; index 0 unused): the first and last entry index, 0 = none.
  std::vector<int> recFirstRow_{0};
  std::vector<int> recLastRow_{0};
  int fields_ = 0;
  int columns_ = 1;
  std::vector<PackedFields> data_{PackedFields()};  // [record][field], both from 1
  std::vector<std::vector<std::string>> rows_{{}};  // [entry][column], both from 1
  mutable KeptRecords kept_;  // Kept builds the lines a kept record built as it hands it out
  BuildLines buildKept_ = nullptr;
  SectionLead lead_;
};

// The grid-editing state of a window's grid.
struct GridState {
  int GridRow = 0;           // current row of a table grid; row of the selected cell of a series grid
  int GridCol = 0;           // column of the selected cell of a series grid
  int GridRowCount = 0;      // data rows of a table grid (the index of its last data row)
  int GridFirstRow = 1;      // first data row of a table grid (row 0 is the heading)
  int GridFirstCol = 0;      // first data column of a table grid
  int GridKeyCol = 0;        // column whose numbers keep the rows in ascending order
  int GridKey2Col = kNoRow;  // second key column; below 0 = none
  std::string GridKeyValue;  // the key just entered
  std::string GridKey2Value; // the second key just entered
  int GridBoxOffset = 0;     // text-box index = grid column + offset
  int GridSelRow = kNoRow;   // the row (or the cell's row) painted as selected
  int GridSelCol = kNoRow;   // the column of the selected cell of a series grid
  bool GridBusy = false;     // set while a routine moves the current cell
  int GridVisibleRows = 9;   // rows a series grid shows, for scrolling
  bool SeriesAscending = false;
  double SeriesMax = kNoSeriesMax;  // above 0: series values lie in 0..SeriesMax
};

}  // namespace syl
