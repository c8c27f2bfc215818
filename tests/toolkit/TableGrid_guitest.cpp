#include "toolkit/TableGrid_qt.h"
#include "toolkit/TableGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableWidget>
#include <tuple>
#include <vector>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "support/GuiTest.h"
#include "support/HandInput.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/Globsubs.h"
#include "toolkit/TableGridMouse.h"

using namespace syl;

namespace {

std::string Cell(QTableWidget& t, int row, int col) {
  QTableWidgetItem* item = t.item(row, col);
  return item ? FromQ(item->text()) : std::string();
}

int CellColour(QTableWidget& t, int row, int col) { return QtGrid(&t, 1).CellColour(row + 1, col); }

}  // namespace

// A rating grid as the record windows have it: the heading row is the table's header, grid
// row r is table row r - 1, and column c is edited through box c + 3.
TEST(TableGridWidget, KeysAreSortedIntoRowsAndShownInTheBoxes) {
  QTableWidget t(4, 3);
  SetUpGridWidget(&t);
  QtGrid grid(&t, 1);  // the table header is the heading row
  t.setHorizontalHeaderLabels({"Elevation", "Discharge", "Storage"});
  QLineEdit b3, b4, b5;
  ControlArray<QLineEdit> boxes{{3, &b3}, {4, &b4}, {5, &b5}};
  SetBackColor(&b4, Colour::Red);
  GridState g;
  g.GridBoxOffset = 3;

  for (const char* key : {"100", "102", "101"}) {
    g.GridKeyValue = key;
    FindOrInsertRow(grid, g);
    SelectTableRow(grid, g, EntryBoxes(boxes), true);
  }
  EXPECT_EQ(3, g.GridRowCount);
  EXPECT_EQ(2, g.GridRow);
  EXPECT_EQ((std::vector<std::string>{"100", "101", "102"}),
            (std::vector<std::string>{Cell(t, 0, 0), Cell(t, 1, 0), Cell(t, 2, 0)}));
  EXPECT_EQ("Elevation", FromQ(t.horizontalHeaderItem(0)->text()));
  EXPECT_EQ(Colour::Green, CellColour(t, 1, 2));
  EXPECT_EQ(Colour::White, CellColour(t, 0, 0));
  EXPECT_EQ(Colour::White, CellColour(t, 2, 0));
  EXPECT_EQ(1, t.currentRow());
  EXPECT_EQ("101", FromQ(b3.text()));
  EXPECT_EQ(Colour::White, BackColor(&b4));

  t.item(1, 1)->setText(" 55 ");
  GridRowToBoxes(EntryBoxes(boxes), grid, g);
  EXPECT_EQ("55", FromQ(b4.text()));

  RecordStore store;
  store.Reset(2, 3);
  store.RecCurrent = store.RecSelected = store.AddRecord();
  StoreTableRows(grid, g, store);
  EXPECT_EQ(3, store.RecLastRow(1));
  EXPECT_EQ(" 55 ", store.EntryAt(2, 2));

  DeleteTableRow(grid, g, EntryBoxes(boxes));
  EXPECT_EQ(2, g.GridRowCount);
  EXPECT_EQ("102", Cell(t, 1, 0));
  EXPECT_EQ("", Cell(t, 2, 0));
  EXPECT_EQ("102", FromQ(b3.text()));

  ClearTableGrid(grid, g);
  EXPECT_EQ(0, g.GridRowCount);
  EXPECT_EQ("", Cell(t, 0, 0));
  EXPECT_EQ(Colour::White, CellColour(t, 1, 0));
  EXPECT_EQ(6, t.rowCount());  // the grid keeps the rows it grew
}

// A mouse position maps to the grid cell under it, the heading row counted as row 0.
TEST(TableGridWidget, MousePositionsMapToCellsWithTheHeadingRow) {
  QTableWidget t(3, 3);
  SetUpGridWidget(&t);
  t.setHorizontalHeaderLabels({"Elevation", "Discharge", "Storage"});
  t.resize(400, 200);
  syltest::ShowAndExpose(&t);
  QtGrid table(&t, 1), series(&t, 0);
  const QPoint inHeader = t.horizontalHeader()->geometry().center();
  int row = -1, col = -1;
  ASSERT_TRUE(table.CellAt(inHeader, row, col));
  EXPECT_EQ(0, row);
  EXPECT_EQ(t.horizontalHeader()->logicalIndexAt(t.horizontalHeader()->width() / 2), col);
  const QRect second = t.visualRect(t.model()->index(1, 2));
  const QPoint inSecond = t.viewport()->mapTo(&t, second.center());
  ASSERT_TRUE(table.CellAt(inSecond, row, col));
  EXPECT_EQ(2, row);
  EXPECT_EQ(2, col);
  ASSERT_TRUE(series.CellAt(inSecond, row, col));
  EXPECT_EQ(1, row);
  EXPECT_FALSE(table.CellAt(QPoint(-5, -5), row, col));
}

// Presses and releases reach the handlers where a real click arrives: in the viewports of the
// heading and of the cells, the heading being grid row 0. A table view on its own model serves
// as well as a table widget.
TEST(TableGridMouse, ClicksOnTheHeadingAndTheCellsReachTheHandlers) {
  QStandardItemModel model(3, 3);
  model.setHorizontalHeaderLabels({"Elevation", "Discharge", "Storage"});
  QTableView t;
  t.setModel(&model);
  t.resize(400, 200);
  using Call = std::tuple<char, Qt::MouseButton, int>;  // 'd' down or 'u' up, button, row
  std::vector<Call> calls;
  bool closing = false;
  new TableGridMouse(
      &t, &t, [&](Qt::MouseButton b, int row) { calls.emplace_back('d', b, row); },
      [&](Qt::MouseButton b, int row) { calls.emplace_back('u', b, row); }, [&] { return closing; });
  syltest::ShowAndExpose(&t);
  const QPoint heading = t.horizontalHeader()->geometry().center();
  const QPoint second = t.viewport()->mapTo(&t, t.visualRect(model.index(1, 2)).center());
  const QPoint belowRows = t.viewport()->mapTo(&t, QPoint(5, t.viewport()->height() - 2));
  struct Case {
    QPoint at;
    Qt::MouseButton button;
    int row;
  } const cases[] = {
      {heading, Qt::LeftButton, 0},   {heading, Qt::RightButton, 0}, {second, Qt::LeftButton, 2},
      {second, Qt::RightButton, 2},   {belowRows, Qt::RightButton, -1},
  };
  for (const Case& c : cases) {
    calls.clear();
    syltest::HandClick(&t, c.at, c.button);
    EXPECT_EQ((std::vector<Call>{{'d', c.button, c.row}, {'u', c.button, c.row}}), calls) << c.row << " " << c.button;
  }
  closing = true;
  calls.clear();
  syltest::HandClick(&t, heading);
  EXPECT_TRUE(calls.empty());
}
