#include "toolkit/SeriesGrid.h"

#include <QHeaderView>
#include <QTableWidget>

#include "platform/Text.h"
#include "support/GuiTest.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/Globsubs.h"
#include "toolkit/TableGrid.h"

using namespace syl;

namespace {

int Paint(QTableWidget& t, int row, int col) { return QtGrid(&t, 0).CellColour(row, col); }
std::string Text(QTableWidget& t, int row, int col) { return QtGrid(&t, 0).Text(row, col); }

}  // namespace

// A unit-hydrograph grid: five columns, no heading, values at most 1.
TEST(SeriesGridWidget, TypingPaintsTheSelectedAndRefusedCells) {
  QTableWidget t(1, 5);
  SetUpGridWidget(&t);
  QtGrid grid(&t, 0);  // a series grid has no heading row
  t.resize(400, 200);
  syltest::ShowAndExpose(&t);
  GridState g;
  g.SeriesMax = 1;
  QtGrid(&t, 0).SetText(0, 0, "0");
  int row = 0, col = 1, count = 1;
  bool typing = false, ok = true;
  SelectSeriesCell(grid, g, row, col, count, ok, typing);
  EXPECT_EQ(Colour::Green, Paint(t, 0, 1));

  auto type = [&](const char* keys) {
    for (const char* k = keys; *k; ++k) {
      int key = *k == '\n' ? kKeyEnter : *k;
      SeriesGridKeyPress(key, grid, g, row, col, count, typing, 0, 0);
    }
  };
  type("0.5\n1.2\n0.3\n0.1\n0.05\n");
  EXPECT_EQ(1, row);
  EXPECT_EQ(1, col);
  EXPECT_EQ(Colour::Red, Paint(t, 0, 2));  // 1.2 lies above the maximum
  EXPECT_EQ(Colour::White, Paint(t, 0, 1));
  EXPECT_EQ(Colour::Green, Paint(t, 1, 1));
  EXPECT_EQ(2, t.rowCount());  // a row was added when the first row filled
  EXPECT_EQ("0.05", Text(t, 1, 0));

  row = 0;
  col = 2;
  DeleteSeriesValue(grid, g, row, col, count, ok, typing);
  EXPECT_TRUE(ok);  // the cell left, row 1 column 1, is blank
  EXPECT_EQ(Colour::Green, Paint(t, 0, 2));
  EXPECT_EQ("0.3", Text(t, 0, 2));
  EXPECT_EQ("0.05", Text(t, 0, 4));
  EXPECT_EQ("", Text(t, 1, 0));

  RecordStore store;
  store.Reset(1, 1);
  store.RecCurrent = store.AddRecord();
  StoreSeries(grid, g, store, count);
  EXPECT_EQ(5, store.RecLastRow(1) - store.RecFirstRow(1) + 1);
  EXPECT_EQ("0.05", store.EntryAt(1, 5));
}

TEST(SeriesGridWidget, SelectingFarDownScrollsTheGrid) {
  QTableWidget t(30, 5);
  SetUpGridWidget(&t);
  QtGrid grid(&t, 0);  // a series grid has no heading row
  t.resize(400, 450);
  syltest::ShowAndExpose(&t);
  for (int i = 0; i < 150; ++i) grid.SetText(i / 5, i % 5, "1");
  GridState g;
  int row = 20, col = 2, count = 151;
  bool typing = false, ok = true;
  SelectSeriesCell(grid, g, row, col, count, ok, typing);
  EXPECT_EQ(11, t.rowAt(0));
  EXPECT_EQ(20, t.currentRow());
  EXPECT_EQ(2, t.currentColumn());
}

// Leaving the grid, a series window clears the selected row with the table-grid routine.
TEST(SeriesGridWidget, UnhighlightRowClearsTheSelectedRowOfTheSeries) {
  QTableWidget t(3, 5);
  SetUpGridWidget(&t);
  QtGrid grid(&t, 0);  // a series grid has no heading row
  t.horizontalHeader()->hide();
  t.verticalHeader()->hide();
  for (int i = 0; i < 12; ++i) grid.SetText(i / 5, i % 5, "1");
  grid.SetCellColour(0, 3, Colour::Red);
  GridState g;
  int row = 1, col = 2, count = 13;
  bool typing = false, ok = true;
  SelectSeriesCell(grid, g, row, col, count, ok, typing);
  ASSERT_EQ(Colour::Green, Paint(t, 1, 2));

  g.GridBusy = true;
  UnhighlightRow(grid, g);
  EXPECT_EQ(Colour::White, Paint(t, 1, 2));
  EXPECT_EQ(Colour::Red, Paint(t, 0, 3));  // the row above keeps its marks
  EXPECT_EQ(kNoRow, g.GridSelRow);
}
