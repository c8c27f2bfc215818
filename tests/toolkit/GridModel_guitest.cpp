#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <string>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "support/GuiTest.h"
#include "toolkit/Globsubs.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/TableGrid.h"
#include "toolkit/TableGrid_qt.h"

using namespace syl;

namespace {

// What the view shows in a cell: its text and its background colour word (white unpainted).
std::string Shown(const GridTable& t, int row, int col) {
  return FromQ(t.model()->index(row, col).data().toString());
}
int ShownColour(const GridTable& t, int row, int col) {
  const QVariant brush = t.model()->index(row, col).data(Qt::BackgroundRole);
  return brush.isValid() ? ColourWord(brush.value<QBrush>().color()) : Colour::White;
}

}  // namespace

// The table-grid routines on a grid whose cells live in its model: sorted keys, the selected
// row painted, a row deleted and the grid cleared, all as the view shows them.
TEST(GridTable, TableGridRoutinesKeepTheCellsAndColoursTheViewShows) {
  GridTable t(4, 3);
  SetUpGridWidget(&t);
  t.setHorizontalHeaderLabels({"Elevation", "Discharge", "Storage"});
  QtGrid grid(&t, 1);
  QLineEdit b3, b4, b5;
  ControlArray<QLineEdit> boxes{{3, &b3}, {4, &b4}, {5, &b5}};
  GridState g;
  g.GridBoxOffset = 3;
  for (const char* key : {"100", "102", "101"}) {
    g.GridKeyValue = key;
    FindOrInsertRow(grid, g);
    SelectTableRow(grid, g, EntryBoxes(boxes), true);
  }
  grid.SetText(2, 1, " 55 ");
  EXPECT_EQ("Elevation", grid.Text(0, 0));
  EXPECT_EQ("Discharge", FromQ(t.model()->headerData(1, Qt::Horizontal).toString()));
  EXPECT_EQ((std::vector<std::string>{"100", "101", "102", " 55 "}),
            (std::vector<std::string>{Shown(t, 0, 0), Shown(t, 1, 0), Shown(t, 2, 0), Shown(t, 1, 1)}));
  EXPECT_EQ(Colour::Green, ShownColour(t, 1, 2));
  EXPECT_EQ(Colour::White, ShownColour(t, 0, 0));
  EXPECT_EQ(1, t.currentRow());

  DeleteTableRow(grid, g, EntryBoxes(boxes));
  EXPECT_EQ(2, g.GridRowCount);
  EXPECT_EQ("102", Shown(t, 1, 0));
  EXPECT_EQ("", Shown(t, 1, 1));
  EXPECT_EQ("", Shown(t, 2, 0));
  EXPECT_EQ("102", FromQ(b3.text()));

  ClearTableGrid(grid, g);
  EXPECT_EQ("", Shown(t, 0, 0));
  EXPECT_EQ(Colour::White, ShownColour(t, 1, 0));
  EXPECT_EQ(6, t.rowCount());  // the grid keeps the rows it grew
}

// Cells keep any text, blank ones between others and long ones included; rows moved by an
// insert or a delete take their texts and colours along.
TEST(GridTable, CellsKeepTheirTextsAndColoursAcrossRowMoves) {
  GridModel m(3, 4);
  const std::string longText(300, 'x');
  m.setText(0, 0, "A");
  m.setText(0, 2, longText);
  m.setText(0, 3, "D");
  m.setColour(0, 3, Colour::Yellow);
  m.setText(1, 1, "b");
  m.insertRows(0, 2);
  m.removeRows(3, 1);  // the old row 1
  ASSERT_EQ(4, m.rows());
  EXPECT_EQ("", m.text(0, 0));
  EXPECT_EQ((std::vector<std::string>{"A", "", longText, "D"}),
            (std::vector<std::string>{m.text(2, 0), m.text(2, 1), m.text(2, 2), m.text(2, 3)}));
  EXPECT_EQ(Colour::Yellow, m.colour(2, 3));
  EXPECT_EQ(GridModel::kNoColour, m.colour(2, 0));
  EXPECT_EQ("", m.text(3, 1));
  m.setText(2, 2, "");
  EXPECT_EQ("D", m.text(2, 3));
  EXPECT_EQ("", m.text(9, 0));  // outside the grid

  const std::string_view cells[2][4] = {{"1", "", "3", "4"}, {"", "", "", ""}};
  m.assign([&](const GridModel::RowSink& add) { for (const auto& row : cells) add(row); }, 1, 5);
  EXPECT_EQ(5, m.rows());
  EXPECT_EQ("3", m.text(0, 2));
  EXPECT_EQ("", m.text(1, 0));
  EXPECT_EQ(GridModel::kNoColour, m.colour(2, 3));
  m.assign([&](const GridModel::RowSink& add) { for (const auto& row : cells) add(row); }, 1, 0);
  EXPECT_EQ(3, m.rows());  // the filled rows and the spare one
}

// The views hear of a run of changed cells once, when the event loop runs, for all of them.
TEST(GridTable, ViewsHearOfChangedCellsOnceForAll) {
  GridModel m(100, 5);
  QSignalSpy spy(&m, &QAbstractItemModel::dataChanged);
  for (int r = 10; r < 60; ++r) m.setText(r, 2, std::to_string(r));
  m.setColour(70, 4, Colour::Green);
  m.setText(20, 2, "20");  // no change
  EXPECT_EQ(0, spy.count());
  syltest::ProcessEvents();
  ASSERT_EQ(1, spy.count());
  const QModelIndex from = spy[0][0].toModelIndex(), to = spy[0][1].toModelIndex();
  EXPECT_EQ((std::vector<int>{10, 2, 70, 4}), (std::vector<int>{from.row(), from.column(), to.row(), to.column()}));
  syltest::ProcessEvents();
  EXPECT_EQ(1, spy.count());
}
