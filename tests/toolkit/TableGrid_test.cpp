#include "toolkit/TableGrid.h"

#include <gtest/gtest.h>

#include <map>

#include "toolkit/FakeGrid.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::FakeGrid;

namespace {

using Row = std::vector<std::string>;

// A rating grid: heading row, key in column 0, boxes 3.. for columns 0..
struct RatingGrid {
  FakeGrid grid{6, 3};
  GridState g;
  std::map<int, std::string> boxes;
  BoxSetter setter = [this](int i, const std::string& t) { boxes[i] = t; };

  RatingGrid(std::initializer_list<Row> rows) {
    g.GridBoxOffset = 3;
    int r = 1;
    for (const Row& row : rows) {
      for (size_t c = 0; c < row.size(); ++c) grid.SetText(r, static_cast<int>(c), row[c]);
      ++r;
    }
    g.GridRowCount = static_cast<int>(rows.size());
  }
  std::string Key(int r) const { return grid.Text(r, 0); }
  // Enters a key as the window does when the key box is left.
  void Enter(const std::string& key) {
    g.GridKeyValue = key;
    FindOrInsertRow(grid, g);
    SelectTableRow(grid, g, setter, true);
  }
};

}  // namespace

TEST(FindOrInsertRow, KeepsTheRowsInAscendingOrderOfTheirKeys) {
  RatingGrid t{{"100", "5", "1"}, {"102", "9", "2"}};
  t.Enter("101");
  EXPECT_EQ(2, t.g.GridRow);
  EXPECT_EQ(3, t.g.GridRowCount);
  EXPECT_EQ((Row{"100", "101", "102"}), (Row{t.Key(1), t.Key(2), t.Key(3)}));
  EXPECT_EQ((Row{"101", "", ""}), t.grid.Row(2));
  EXPECT_EQ(Colour::Green, t.grid.CellColour(2, 2));
  EXPECT_EQ(Colour::White, t.grid.CellColour(3, 0));

  // An equal key selects the existing row and takes the text as typed.
  t.Enter("102.0");
  EXPECT_EQ(3, t.g.GridRow);
  EXPECT_EQ(3, t.g.GridRowCount);
  EXPECT_EQ((Row{"102.0", "9", "2"}), t.grid.Row(3));
  EXPECT_EQ("9", t.boxes[4]);
  EXPECT_EQ(Colour::Green, t.grid.CellColour(3, 1));
  EXPECT_EQ(Colour::White, t.grid.CellColour(2, 1));

  // A larger key goes after the last row; a key that is no number counts as 0.
  t.Enter("250");
  EXPECT_EQ(4, t.g.GridRow);
  t.Enter("abc");
  EXPECT_EQ(1, t.g.GridRow);
  EXPECT_EQ((Row{"abc", "100", "101", "102.0", "250"}),
            (Row{t.Key(1), t.Key(2), t.Key(3), t.Key(4), t.Key(5)}));
  EXPECT_EQ(5, t.g.GridRowCount);
}

TEST(FindOrInsertRow, TheFirstKeyOfAnEmptyGridTakesRowOne) {
  RatingGrid t{};
  FakeGrid bare(1, 3);  // a grid with its heading row only
  t.g.GridKeyValue = "10";
  FindOrInsertRow(bare, t.g);
  EXPECT_EQ(2, bare.Rows());
  EXPECT_EQ(1, t.g.GridRowCount);
  EXPECT_EQ("10", bare.Text(1, 0));
}

TEST(SelectTableRow, SelectsAtMostTheRowAfterTheData) {
  RatingGrid t{{"1", "a", "b"}, {"2", "c", "d"}};
  t.g.GridRow = 50;
  SelectTableRow(t.grid, t.g, t.setter, true);
  EXPECT_EQ(3, t.g.GridRow);
  EXPECT_EQ(3, t.g.GridSelRow);
  EXPECT_EQ("", t.boxes[3]);
  EXPECT_EQ(Colour::Green, t.grid.CellColour(3, 0));
}

TEST(UnhighlightRow, WithoutASelectionChangesNothing) {
  RatingGrid t{{"1", "a", "b"}};
  t.grid.SetCellColour(1, 0, Colour::Red);
  UnhighlightRow(t.grid, t.g);
  EXPECT_EQ(Colour::Red, t.grid.CellColour(1, 0));
  EXPECT_EQ(kNoRow, t.g.GridSelRow);
}

TEST(DeleteTableRow, MovesLaterRowsUpAndBlanksTheLast) {
  RatingGrid first{{"1", "a", "b"}, {"2", "c", "d"}, {"3", "e", " f "}};
  first.g.GridRow = 1;
  DeleteTableRow(first.grid, first.g, first.setter);
  EXPECT_EQ(2, first.g.GridRowCount);
  EXPECT_EQ((Row{"2", "c", "d"}), first.grid.Row(1));
  EXPECT_EQ((Row{"3", "e", " f "}), first.grid.Row(2));
  EXPECT_EQ((Row{"", "", ""}), first.grid.Row(3));
  EXPECT_EQ(6, first.grid.Rows());  // the grid keeps its rows
  EXPECT_EQ("2", first.boxes[3]);   // the boxes show the row now at GridRow

  RatingGrid last{{"1", "a", "b"}, {"2", "c", "d"}, {"3", "e", " f "}};
  last.g.GridRow = 3;
  DeleteTableRow(last.grid, last.g, last.setter);
  EXPECT_EQ(2, last.g.GridRowCount);
  EXPECT_EQ((Row{"2", "c", "d"}), last.grid.Row(2));
  EXPECT_EQ((Row{"", "", ""}), last.grid.Row(3));
}

TEST(ClearTableGrid, BlanksTheDataAndRemovesTheHighlight) {
  RatingGrid t{{"1", "a", "b"}, {"2", "c", "d"}};
  t.g.GridRow = 2;
  SelectTableRow(t.grid, t.g, t.setter, false);
  ClearTableGrid(t.grid, t.g);
  EXPECT_EQ(0, t.g.GridRowCount);
  EXPECT_EQ(kNoRow, t.g.GridSelRow);
  EXPECT_EQ((Row{"", "", ""}), t.grid.Row(2));
  EXPECT_EQ(Colour::White, t.grid.CellColour(2, 0));
  EXPECT_EQ(6, t.grid.Rows());
}

// A record's rows replace those shown before; a record without rows leaves the grid empty.
TEST(TableGrid, FillShowsARecordsRows) {
  RecordStore store;
  store.Reset(2, 3);
  int a = store.AddRecord(), b = store.AddRecord();
  store.AppendEntry(a, {"100", "0", "0"});
  store.AppendEntry(a, {"101", "5", "1.5"});
  RatingGrid r({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
  FillTableGrid(r.grid, r.g, store, a);
  EXPECT_EQ(2, r.g.GridRowCount);
  EXPECT_EQ((Row{"100", "0", "0"}), r.grid.Row(1));
  EXPECT_EQ((Row{"101", "5", "1.5"}), r.grid.Row(2));
  EXPECT_EQ((Row{"", "", ""}), r.grid.Row(3));
  FillTableGrid(r.grid, r.g, store, b);
  EXPECT_EQ(0, r.g.GridRowCount);
  EXPECT_EQ((Row{"", "", ""}), r.grid.Row(1));
}
