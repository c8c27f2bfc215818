#include "toolkit/SeriesGrid.h"

#include <gtest/gtest.h>

#include "toolkit/FakeGrid.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::FakeGrid;

namespace {

using Texts = std::vector<std::string>;

// A series window's grid and its own state: row, column, count and the typing flag.
struct Series {
  FakeGrid grid{2, 5};
  GridState g;
  int row = 0, col = 1, count = 1;
  bool typing = false;
  bool ok = true;

  // A new series: "0" in the first cell, cell (0,1) selected.
  Series() {
    grid.SetText(0, 0, "0");
    Select(0, 1);
  }
  // Values already in the grid (the first included), with the blank cell after them in use.
  explicit Series(const Texts& values) {
    grid.Fill(0, values);
    count = static_cast<int>(values.size()) + 1;
    Select(0, 1);
  }
  void Type(const std::string& keys) {
    for (char ch : keys) Key(ch);
  }
  void Key(int k) { SeriesGridKeyPress(k, grid, g, row, col, count, typing, 0, 0); }
  void Select(int r, int c) {
    row = r;
    col = c;
    SelectSeriesCell(grid, g, row, col, count, ok, typing);
  }
  bool Leave(int r, int c) {
    Select(r, c);
    return ok;
  }
};

}  // namespace

TEST(SeriesGrid, TypingAndEnterMoveAlongTheValues) {
  Series s;
  EXPECT_EQ(Colour::Green, s.grid.CellColour(0, 1));
  s.Type("5");
  s.Key(kKeyEnter);
  EXPECT_EQ(3, s.count);
  EXPECT_EQ(0, s.row);
  EXPECT_EQ(2, s.col);
  EXPECT_EQ(Colour::White, s.grid.CellColour(0, 1));
  EXPECT_EQ(Colour::Green, s.grid.CellColour(0, 2));

  // Tab and the apostrophe finish a cell as Enter does; a point and Backspace edit it.
  s.Type("7.55");
  s.Key(kKeyBackspace);
  s.Key(kKeyTab);
  s.Type("9");
  s.Key(kKeyApostrophe);
  EXPECT_EQ((Texts{"0", "5", "7.5", "9", ""}), s.grid.Series(5));
  EXPECT_EQ(4, s.col);

  // The last column wraps to the next row, which the grid adds when it has none.
  s.Type("12");
  s.Key(kKeyEnter);
  EXPECT_EQ(1, s.row);
  EXPECT_EQ(0, s.col);
  EXPECT_EQ(6, s.count);
  s.Type("3");
  s.Key(kKeyEnter);
  s.Type("4");
  s.Key(kKeyEnter);
  s.Type("5");
  s.Key(kKeyEnter);
  s.Type("6");
  s.Key(kKeyEnter);
  s.Type("7");
  s.Key(kKeyEnter);
  EXPECT_EQ(2, s.row);
  EXPECT_EQ(3, s.grid.Rows());

  // Letters and the minus sign change nothing.
  s.Type("-x");
  EXPECT_EQ("", s.grid.Text(s.row, s.col));
}

TEST(SeriesGrid, ANewlySelectedCellIsTypedOver) {
  Series s({"0", "1", "2", "3"});
  s.Select(0, 2);
  s.Type("25");
  EXPECT_EQ("25", s.grid.Text(0, 2));
  s.Select(0, 3);
  s.Type("4");
  EXPECT_EQ("4", s.grid.Text(0, 3));
  // Backspace keeps what is left of the text for the next digit.
  s.Select(0, 1);
  s.Key(kKeyBackspace);
  s.Type("7");
  EXPECT_EQ("7", s.grid.Text(0, 1));
  s.Select(0, 2);
  s.Key(kKeyBackspace);
  s.Type("8");
  EXPECT_EQ("28", s.grid.Text(0, 2));
}

TEST(SeriesGrid, SelectionStaysWithinTheCellsInUse) {
  Series s({"0", "1", "2"});  // count 4: three values and the blank cell
  s.Select(1, 3);             // far below the values
  EXPECT_EQ(0, s.row);
  EXPECT_EQ(3, s.col);
  EXPECT_EQ(4, s.count);
  s.Select(0, 0);  // the first cell is never selected
  EXPECT_EQ(1, s.col);

  // A click past the values when the last cell in use holds a value selects the one after.
  s.grid.SetText(0, 3, "3");
  s.Select(1, 4);
  EXPECT_EQ(0, s.row);
  EXPECT_EQ(4, s.col);
  EXPECT_EQ(5, s.count);
}

TEST(SeriesGrid, EnterOnABlankCellDeletesIt) {
  Series s({"0", "1", "2", "3"});
  s.Select(0, 2);
  s.grid.SetText(0, 2, "");
  s.Key(kKeyEnter);
  EXPECT_EQ((Texts{"0", "1", "3", "", ""}), s.grid.Series(5));
  EXPECT_EQ(4, s.count);
  EXPECT_EQ(2, s.col);
}

TEST(SeriesGrid, DeleteAndInsertMoveTheLaterValues) {
  Series del({"0", "1", "2", "3"});
  del.row = 0;
  del.col = 2;
  DeleteSeriesValue(del.grid, del.g, del.row, del.col, del.count, del.ok, del.typing);
  EXPECT_EQ((Texts{"0", "1", "3", "", ""}), del.grid.Series(5));
  EXPECT_EQ(4, del.count);
  EXPECT_EQ(Colour::Green, del.grid.CellColour(0, 2));

  Series ins({"0", "1", "2"});
  ins.row = 0;
  ins.col = 1;
  InsertSeriesValue(ins.grid, ins.g, ins.row, ins.col, ins.count, ins.ok, ins.typing);
  EXPECT_EQ((Texts{"0", "1", "1", "2", ""}), ins.grid.Series(5));
  EXPECT_EQ(5, ins.count);
  EXPECT_EQ(1, ins.col);
  ins.Type("0.5");  // typed over the selected cell
  EXPECT_EQ((Texts{"0", "0.5", "1", "2"}), ins.grid.Series(4));

  // Inserting into a full last row adds a row for the value pushed out of it.
  Series full({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  full.row = 0;
  full.col = 1;
  InsertSeriesValue(full.grid, full.g, full.row, full.col, full.count, full.ok, full.typing);
  EXPECT_EQ(3, full.grid.Rows());
  EXPECT_EQ("9", full.grid.Text(2, 0));
  EXPECT_EQ("8", full.grid.Text(1, 4));
}

TEST(SeriesGrid, AscendingSeriesRefuseValuesOutOfOrder) {
  Series s({"0", "0.2", "0.1"});
  s.g.SeriesAscending = true;
  // 0.2 is above the value after it; 0.1 is below the one before it.
  s.Select(0, 1);
  EXPECT_FALSE(s.Leave(0, 2));
  EXPECT_EQ(Colour::Red, s.grid.CellColour(0, 1));
  EXPECT_FALSE(s.Leave(0, 1));
  EXPECT_EQ(Colour::Red, s.grid.CellColour(0, 2));

  Series equal({"0", "0.5", "0.5", "1"});
  equal.g.SeriesAscending = true;
  EXPECT_TRUE(equal.Leave(0, 2));
  EXPECT_TRUE(equal.Leave(0, 3));
  EXPECT_EQ(Colour::White, equal.grid.CellColour(0, 2));
}

TEST(SeriesGrid, ValuesStayWithinTheMaximumAndAreNeverNegative) {
  struct Case {
    double max;
    std::string value;
    bool ok;
  } cases[] = {
      {1, "1.2", false}, {1, "1", true}, {1, "0", true}, {1, "", true},
      {-999, "1.2", true}, {-999, "250", true}, {-999, "-1", false}, {1, ".", false},
  };
  for (const auto& c : cases) {
    Series s({"0", c.value, "0"});
    s.g.SeriesMax = c.max;
    EXPECT_EQ(c.ok, s.Leave(0, 2)) << "max " << c.max << " value [" << c.value << "]";
    EXPECT_EQ(c.ok ? Colour::White : Colour::Red, s.grid.CellColour(0, 1)) << c.value;
  }
}

TEST(SeriesGrid, EnterBelowTheVisibleRowsScrolls) {
  std::vector<std::string> values(60, "1");
  values[0] = "0";
  Series s(values);
  s.g.GridVisibleRows = 9;
  s.Select(11, 4);
  EXPECT_EQ(2, s.grid.TopRow());
  s.Type("2");
  s.Key(kKeyEnter);
  EXPECT_EQ(12, s.row);
  EXPECT_EQ(3, s.grid.TopRow());
}

TEST(SeriesGrid, ACellTakesAtMostTenCharacters) {
  Series s;
  s.Type("0.123456789");
  EXPECT_EQ("0.12345678", s.grid.Text(0, 1));
  s.Key(kKeyBackspace);
  s.Type("99");
  EXPECT_EQ("0.12345679", s.grid.Text(0, 1));
}

// A record's series fills a grid that held another one; a record without values starts it empty.
TEST(SeriesGrid, FillShowsARecordsSeriesAndStartClearsTheGrid) {
  RecordStore store;
  store.Reset(1, 1);
  int a = store.AddRecord(), b = store.AddRecord();
  for (const char* v : {"0", "0.1", "0.5", "1", "0.7", "0.2", "0"}) store.AppendEntry(a, {v});
  Series s(Texts{"0", "9", "9", "9", "9", "9", "9", "9", "9"});
  s.grid.SetCellColour(1, 2, Colour::Red);
  FillSeriesGrid(s.grid, s.g, store, a, s.count, s.typing);
  EXPECT_EQ(7, s.count);
  EXPECT_EQ((Texts{"0", "0.1", "0.5", "1", "0.7"}), s.grid.Row(0));
  EXPECT_EQ((Texts{"0.2", "0", "", "", ""}), s.grid.Row(1));
  EXPECT_EQ(Colour::White, s.grid.CellColour(1, 2));
  EXPECT_EQ(kNoRow, s.g.GridSelRow);

  FillSeriesGrid(s.grid, s.g, store, b, s.count, s.typing);
  EXPECT_EQ(0, s.count);
  EXPECT_EQ((Texts{"", "", "", "", ""}), s.grid.Row(0));
}
