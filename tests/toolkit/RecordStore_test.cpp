/*
 * Checks a store whose records hold numbered fields and, through a first and a last row, a range
 * of entries in one shared table. Grid contents go to the current record, so RecCurrent has to be
 * set before a grid is stored. When a range grows, the ranges stored after it move down; when it
 * shrinks they stay, and deleting or removing a range moves them up. The tests therefore look at a
 * record's neighbours as well as at the record itself. Records and rows count from 1, and a first
 * row of 0 means that a record has no range.
 */
#include "toolkit/RecordStore.h"

#include <gtest/gtest.h>

#include "toolkit/FakeGrid.h"
#include "toolkit/SeriesGrid.h"
#include "toolkit/TableGrid.h"

using namespace syl;
using syltest::FakeGrid;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The entries of record k, column by column, as rows.
Rows RecordRows(const RecordStore& s, int k) {
  Rows rows;
  // A record without a range has 0 as both first and last row; the test i > 0 keeps the loop from
  // reading an entry 0 for it.
  for (int i = s.RecFirstRow(k); i <= s.RecLastRow(k) && i > 0; ++i) {
    std::vector<std::string> row;
    for (int c = 1; c <= s.Columns(); ++c) row.push_back(s.EntryAt(c, i));
    rows.push_back(row);
  }
  return rows;
}

// A table grid of three columns with its heading row, showing the given rows.
struct TableWindow {
  // Row 0 is the heading, so the grid has room for ten data rows, and data row r goes into grid
  // row r + 1.
  FakeGrid grid{11, 3};
  GridState g;
  RecordStore store;
  TableWindow() { store.Reset(2, 3); }

  void Show(const Rows& rows) {
    ClearTableGrid(grid, g);
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) grid.SetText(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
    g.GridRowCount = static_cast<int>(rows.size());
  }
  // Stores the grid into record k, as a window does when another record is chosen.
  void StoreInto(int k, const Rows& rows) {
    store.RecCurrent = k;
    store.RecSelected = k;
    Show(rows);
    StoreTableRows(grid, g, store);
  }
};

}  // namespace

TEST(StoreTableRows, NewRecordsTakeRangesAndGrowingMovesLaterRanges) {
  TableWindow w;
  int a = w.store.AddRecord();
  int b = w.store.AddRecord();

  w.StoreInto(a, {});
  EXPECT_EQ(1, w.store.RecFirstRow(a));
  EXPECT_EQ(0, w.store.RecLastRow(a));  // an empty range with a place in the order
  EXPECT_EQ(0, w.store.TableRowCount());

  Rows bRows = {{"100", "5", "7"}, {"101", "6", "8"}, {"102", "9", "10"}};
  w.StoreInto(b, bRows);
  // The range of a is empty, so b may start at row 1 as well without sharing an entry with it.
  EXPECT_EQ(1, w.store.RecFirstRow(b));
  EXPECT_EQ(3, w.store.RecLastRow(b));

  Rows aRows = {{"50", "1", " 2 "}, {"51", "3", "4"}};
  // Record a grows from 0 to 2 rows in front of b, so b has to move from rows 1-3 to rows 3-5 with
  // its contents unchanged.
  w.StoreInto(a, aRows);
  EXPECT_EQ(1, w.store.RecFirstRow(a));
  EXPECT_EQ(2, w.store.RecLastRow(a));
  EXPECT_EQ(3, w.store.RecFirstRow(b));
  EXPECT_EQ(5, w.store.RecLastRow(b));
  EXPECT_EQ(5, w.store.TableRowCount());
  EXPECT_EQ(aRows, RecordRows(w.store, a));  // cells are stored untrimmed
  EXPECT_EQ(bRows, RecordRows(w.store, b));
}

TEST(StoreTableRows, AShrinkingRecordKeepsItsRangeWithBlankRows) {
  TableWindow w;
  int a = w.store.AddRecord();
  int b = w.store.AddRecord();
  w.StoreInto(a, {{"1", "a", ""}, {"2", "b", ""}, {"3", "c", ""}, {"4", "d", ""}, {"5", "e", ""}});
  w.StoreInto(b, {{"9", "z", "z"}});
  // Three rows go into a range of five. Rows 4 and 5 turn blank instead of closing up, which is
  // why b can stay at row 6.
  w.StoreInto(a, {{"1", "a", ""}, {"3", "c", ""}, {"5", "e", ""}});

  EXPECT_EQ(1, w.store.RecFirstRow(a));
  EXPECT_EQ(5, w.store.RecLastRow(a));
  EXPECT_EQ((std::vector<std::string>{"", "", ""}), RecordRows(w.store, a)[3]);
  EXPECT_EQ((std::vector<std::string>{"", "", ""}), RecordRows(w.store, a)[4]);
  EXPECT_EQ(6, w.store.RecFirstRow(b));
  EXPECT_EQ((Rows{{"9", "z", "z"}}), RecordRows(w.store, b));
}

TEST(StoreTableRows, NoCurrentRecordStoresNothing) {
  TableWindow w;
  w.store.AddRecord();
  // Raised beforehand, so that the last check shows the flag is down again even when no record was
  // there to store into.
  w.g.GridBusy = true;
  w.StoreInto(0, {{"1", "2", "3"}});
  EXPECT_EQ(0, w.store.TableRowCount());
  EXPECT_EQ(0, w.store.RecFirstRow(1));
  EXPECT_FALSE(w.g.GridBusy);
}

TEST(RecordRanges, DeletingARangeKeepsItsFirstEntryFree) {
  RecordStore s;
  s.Reset(2, 1);
  int a = s.AddRecord(), b = s.AddRecord(), c = s.AddRecord();
  for (const char* v : {"a1", "a2"}) s.AppendEntry(a, {v});
  for (const char* v : {"b1", "b2", "b3"}) s.AppendEntry(b, {v});
  for (const char* v : {"c1", "c2"}) s.AppendEntry(c, {v});

  // Record b holds rows 3-5 of 7. Two of its three rows go, so the count falls to 5 and c moves
  // from rows 6-7 to rows 4-5.
  s.DeleteRecordRange(b);
  EXPECT_EQ(0, s.RecFirstRow(b));
  EXPECT_EQ(0, s.RecLastRow(b));
  EXPECT_EQ(5, s.TableRowCount());
  EXPECT_EQ(5, s.EntryCapacity());
  EXPECT_EQ(1, s.RecFirstRow(a));
  EXPECT_EQ(2, s.RecLastRow(a));
  // Entry 3 is free; c follows it.
  EXPECT_EQ(4, s.RecFirstRow(c));
  EXPECT_EQ(5, s.RecLastRow(c));
  EXPECT_EQ((Rows{{"c1"}, {"c2"}}), RecordRows(s, c));
}

TEST(RecordRanges, RemovingEntriesClosesTheGap) {
  RecordStore s;
  s.Reset(2, 2);
  int a = s.AddRecord(), b = s.AddRecord(), c = s.AddRecord();
  s.AppendEntry(a, {"1", "x"});
  s.AppendEntry(b, {"2", "y"});
  s.AppendEntry(b, {"3", "z"});
  s.AppendEntry(c, {"4", "w"});

  // Unlike DeleteRecordRange, this gives up the whole range: of 4 rows 2 remain, and c moves from
  // row 4 to row 2.
  s.RemoveRecordEntries(b);
  EXPECT_EQ(2, s.TableRowCount());
  EXPECT_EQ(0, s.RecFirstRow(b));
  EXPECT_EQ(2, s.RecFirstRow(c));
  EXPECT_EQ((Rows{{"4", "w"}}), RecordRows(s, c));
  EXPECT_EQ((Rows{{"1", "x"}}), RecordRows(s, a));

  // A record with an empty range removes nothing.
  s.RemoveRecordEntries(b);
  EXPECT_EQ(2, s.TableRowCount());
}

TEST(RecordRanges, RemovingARecordRenumbersTheOnesAfterIt) {
  RecordStore s;
  s.Reset(3, 1);
  for (const char* id : {"R1", "R2", "R3"}) s.SetField(1, s.AddRecord(), id);
  // The current record is R3. Once record 2 is gone R3 is number 2, so RecCurrent must drop by one
  // to stay on the same record.
  s.RecCurrent = 3;
  s.RemoveRecord(2);
  EXPECT_EQ(2, s.RecCount());
  EXPECT_EQ("R3", s.Field(1, 2));
  EXPECT_EQ(2, s.RecCurrent);
}

TEST(RecordStore, RecordsHandedOverWholeStayPackedUntilOneIsGivenANewText) {
  RecordStore s;
  s.Reset(4, 1);
  // The list begins with field 0, left empty here, so the identifier lands in field 1 and "12." in
  // field 4.
  for (const char* id : {"R1", " reach2 ", "R3"}) s.AddRecord(std::vector<std::string>{"", id, "XS1", "", "12."});
  EXPECT_EQ(2, s.FindIdentifier(1, "REACH2"));
  EXPECT_EQ(3, s.FindRecordNoCase(1, "r3"));
  EXPECT_EQ("12.", s.Field(4, 3));
  EXPECT_EQ("", s.Field(7, 3));  // past the record's fields
  for (int f = 1; f <= 4; ++f) s.SetField(f, 2, std::string(s.Field(f, 2)));  // stored as shown
  EXPECT_EQ(0, s.UnpackedCount());

  // A view of record 3 outlasts writes to record 1, records added and record 2 removed.
  const std::string_view identifier = s.Field(1, 3), length = s.Field(4, 3);
  s.SetField(3, 1, "ST1");
  s.SetField(2, 1, "XS2");
  // Both new texts went to record 1, and a record counts once however many of its fields change.
  EXPECT_EQ(1, s.UnpackedCount());
  // A hundred additions would make a plain growing array move its elements, so the views hold only
  // if a record's text stays where it is in memory.
  for (int k = 0; k < 100; ++k) s.AddRecord();
  s.RemoveRecord(2);
  EXPECT_EQ("R3", identifier);
  EXPECT_EQ("12.", length);
  EXPECT_EQ("XS2", s.Field(2, 1));
  EXPECT_EQ("ST1", s.Field(3, 1));
  EXPECT_EQ("R3", s.Field(1, 2));
  // Record 1 is still the only unpacked one: neither the added empty records nor the removal of a
  // packed one changes the count.
  EXPECT_EQ(1, s.UnpackedCount());
}

TEST(StoreSeries, StoresTheValuesWithoutTheBlankCellInUse) {
  RecordStore s;
  s.Reset(2, 1);
  int a = s.AddRecord(), b = s.AddRecord();
  s.StoreSeries(a, {"0", "0.2", "0.5", "1", ""});
  EXPECT_EQ(1, s.RecFirstRow(a));
  EXPECT_EQ(4, s.RecLastRow(a));
  EXPECT_EQ(5, s.TableRowCount());  // the fifth entry lies outside every range
  // Row 5 is taken although no record owns it, so b gets rows 6-8.
  s.StoreSeries(b, {"0", "7", "9"});
  EXPECT_EQ(6, s.RecFirstRow(b));

  // Growing moves everything stored after the range, the free entry included; shrinking
  // keeps the place.
  s.StoreSeries(a, {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "1"});
  EXPECT_EQ(7, s.RecLastRow(a));
  EXPECT_EQ(9, s.RecFirstRow(b));
  EXPECT_EQ(11, s.TableRowCount());
  EXPECT_EQ((Rows{{"0"}, {"7"}, {"9"}}), RecordRows(s, b));
  // Here the last row drops with the values, from 7 to 2, whereas StoreTableRows keeps the long
  // range and blanks its tail. In both cases the records behind do not move.
  s.StoreSeries(a, {"0", "1"});
  EXPECT_EQ(1, s.RecFirstRow(a));
  EXPECT_EQ(2, s.RecLastRow(a));
  EXPECT_EQ(9, s.RecFirstRow(b));
}

TEST(StoreSeries, ASingleValueOfANewRecordIsKeptInsideTheStore) {
  RecordStore s;
  s.Reset(2, 1);
  int a = s.AddRecord();
  // The last value is left out of the range only when it is blank, so a lone "0" gives the range
  // 1-1.
  s.StoreSeries(a, {"0"});
  EXPECT_EQ(1, s.RecFirstRow(a));
  EXPECT_EQ(1, s.RecLastRow(a));
  EXPECT_EQ("0", s.EntryAt(1, 1));
  EXPECT_EQ(1, s.TableRowCount());
}

TEST(StoreSeries, TheGridRoutineStoresCountCellsOfTheCurrentRecord) {
  FakeGrid grid(2, 5);
  grid.Fill(0, {"0", "1", "2", "3", ""});
  GridState g;
  RecordStore s;
  s.Reset(7, 1);
  s.RecCurrent = s.AddRecord();
  // The 5 counts the cells in use, the blank last one included, so the range holds the four values
  // before it.
  StoreSeries(grid, g, s, 5);
  EXPECT_EQ(1, s.RecFirstRow(1));
  EXPECT_EQ(4, s.RecLastRow(1));
  EXPECT_EQ("3", s.EntryAt(1, 4));
  EXPECT_FALSE(g.GridBusy);
}

TEST(RecordStore, FindsARecordByItsKeyField) {
  RecordStore s;
  s.Reset(2, 1);
  for (const char* id : {"R1", "Reach2", "reach2"}) s.SetField(1, s.AddRecord(), id);
  struct Case {
    const char* key;
    int exact;
    int noCase;
  };
  // The two searches part on "reach2": FindRecord minds letter case and finds record 3, while
  // FindRecordNoCase stops at the first match, record 2. An empty key finds nothing, as no record
  // here has an empty identifier.
  const Case cases[] = {{"R1", 1, 1}, {"r1", 0, 1}, {"reach2", 3, 2}, {"REACH2", 0, 2}, {"R9", 0, 0}, {"", 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.exact, s.FindRecord(1, c.key)) << c.key;
    EXPECT_EQ(c.noCase, s.FindRecordNoCase(1, c.key)) << c.key;
  }
}

TEST(RecordStore, AnIdentifierNamesTheLastRecordOfThatNameTrimmedInAnyCase) {
  RecordStore s;
  s.Reset(2, 1);
  for (const char* id : {"R1", " Reach2 ", "reach2", "R3"}) s.SetField(1, s.AddRecord(), id);
  // "REACH2" fits records 2 and 3 once blanks and case are ignored, and the last one wins.
  // FindRecordNoCase prefers the first match, so the two cannot stand in for each other.
  const std::pair<const char*, int> cases[] = {{"R1", 1}, {"  r1", 1}, {"REACH2", 3}, {"Reach2  ", 3}, {"R9", 0}};
  for (const auto& [key, record] : cases) EXPECT_EQ(record, s.FindIdentifier(1, key)) << key;
}

TEST(RecordStore, EntriesGoOnlyToRecordsThatExist) {
  RecordStore s;
  s.Reset(1, 1);
  int a = s.AddRecord();
  // The numbers lie on both sides of the valid range: 0 and -1 below it, a + 1 just past its end.
  // Asking for their first row must be harmless too and give 0.
  for (int k : {0, -1, a + 1}) {
    EXPECT_FALSE(s.AppendEntry(k, {"x"})) << k;
    EXPECT_EQ(0, s.TableRowCount()) << k;
    EXPECT_EQ(0, s.RecFirstRow(k)) << k;  // not a record: no range
  }
  EXPECT_TRUE(s.AppendEntry(a, {"1"}));
  // The second entry extends the range from 1-1 to 1-2 instead of starting a new one.
  EXPECT_TRUE(s.AppendEntry(a, {"2"}));
  EXPECT_EQ(1, s.RecFirstRow(a));
  EXPECT_EQ(2, s.RecLastRow(a));
  EXPECT_EQ(2, s.TableRowCount());
}
