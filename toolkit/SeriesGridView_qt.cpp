/*
 * Binds the series routines to a Qt table and to state that belongs to the window. Qt events come
 * in through the routed handlers, and each step wraps the table in a short-lived QtGrid and passes
 * the window's position, count and flags by reference, so the results land back in the window.
 * Moving the current cell in code emits the same signal as a user's move; GridBusy is raised
 * around such moves and makes enterCell return. A press must go through mouseDown before popUpAt,
 * which reads the position that mouseDown has set.
 */
#include "toolkit/SeriesGridView.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "toolkit/EntryWindow.h"
#include "toolkit/Numbers.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/SeriesGrid.h"
#include "toolkit/TableGrid.h"

namespace syl {

namespace {

// The grid's values stand centred in their cells.
class CentredCells : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // The base class fills the option from the model, alignment included, so the centring has to
  // follow that call.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignCenter;
  }
};

}  // namespace

QPushButton* SeriesGridView::MakeActionButton(QWidget* parent, QBoxLayout* column, const char* name,
                                             const char* caption, int minWidth) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // In a dialog, an auto-default button could be clicked by Enter, a key the grid uses to finish a
  // cell.
  b->setAutoDefault(false);
  b->setMinimumHeight(32);
  b->setMinimumWidth(minWidth);
  QSizePolicy keep = b->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  b->setSizePolicy(keep);
  column->addWidget(b);
  return b;
}

// The handlers are captured by value because the struct is only borrowed for this call. Passing
// the form as context ends the signal connection when the form is destroyed.
void SeriesGridView::Route(EntryWindow* form, ControlRouter& router, QTableView* table, const Handlers& handlers) {
  QObject::connect(table->selectionModel(), &QItemSelectionModel::currentChanged, form,
                   [form, enterCell = handlers.enterCell] {
    if (!form->closing()) enterCell();
  });
  router.route(table, 0,
               {.KeyPress = [keyPress = handlers.keyPress](int, int& key) { keyPress(key); },
                .LostFocus = [lostFocus = handlers.lostFocus](int) { lostFocus(); }});
  router.route(table->viewport(), 0,
               {.MousePress = [mouseDown = handlers.mouseDown](int, int button, int x, int y) { mouseDown(button, x, y); }});
}

GridTable* SeriesGridView::MakeGrid(QWidget* parent, int rows, int visibleRows) {
  auto* table = new GridTable(rows, kColumns, parent);
  table->setObjectName("MSFlexGrid1");
  SetUpGridWidget(table);
  // A view does not take ownership of its delegate, so the table is made its parent and deletes
  // it.
  table->setItemDelegate(new CentredCells(table));
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int cellWidth = DigitsWidth(table, kSeriesCellLength, 12);
  for (int c = 0; c < kColumns; ++c) table->setColumnWidth(c, cellWidth);
  const int rowHeight = table->verticalHeader()->defaultSectionSize();
  // The scroll bar is always shown, so its width is part of the fixed size. With cells 80 wide, a
  // bar of 16 and a frame of 1, the width is 400 + 16 + 2 = 418.
  table->setFixedSize(kColumns * cellWidth + table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth(),
                      visibleRows * rowHeight + 2 * table->frameWidth());
  return table;
}

QMenu* SeriesGridView::MakePopUp(QWidget* parent, ControlArray<QAction>& items, bool separatorFirst,
                                 const std::function<void(int)>& onItem) {
  auto* menu = new QMenu("Insert/Delete", parent);
  menu->setObjectName("mnuPopUp");
  if (separatorFirst) menu->addSeparator();
  items.add(kInsertPoint, menu->addAction("Insert Point"));
  items.add(kDeletePoint, menu->addAction("Delete Point"));
  // The loop covers the whole array, so `items` should come in empty: actions already there would
  // be connected too. Each lambda holds its own copy of the index.
  for (const auto& [index, action] : items) {
    const int i = index;
    QObject::connect(action, &QAction::triggered, parent, [onItem, i] { onItem(i); });
  }
  return menu;
}

// Only references and a plain pointer are kept: the window's state and the table must outlive this
// object.
SeriesGridView::SeriesGridView(GridTable* table, GridState& g, int& count, bool& typing, bool& ok, int rows)
    : table_(table), g_(g), count_(count), typing_(typing), ok_(ok), rows_(rows) {}

void SeriesGridView::clear() {
  QtGrid grid(table_, 0);
  g_.GridBusy = true;
  // The row count is reset first, so only the rows that remain need blanking.
  table_->setRowCount(rows_);
  StartSeries(grid, g_, count_, typing_);
  g_.GridBusy = false;
}

void SeriesGridView::start(const char* first, int cellsInUse) {
  clear();
  QtGrid grid(table_, 0);
  g_.GridBusy = true;
  grid.SetText(0, 0, first);
  grid.SetCurrentCell(0, 1);
  g_.GridBusy = false;
  // The position is set by hand because enterCell ignores the move made while GridBusy was up. The
  // count follows clear(), which sets it to 0.
  g_.GridRow = 0;
  g_.GridCol = 1;
  count_ = cellsInUse;
}

void SeriesGridView::show(const RecordStore& store, int k) {
  QtGrid grid(table_, 0);
  g_.GridBusy = true;
  // The rows for every value and the empty row after them, made at once.
  const int first = store.RecFirstRow(k);
  const int values = first > 0 ? store.RecLastRow(k) - first + 1 : 0;
  // Twelve values give 12 / 5 + 2 = 4 rows: three for the values and one empty. A short series
  // still gets rows_ rows, and a grid grown for a longer one shrinks again.
  table_->setRowCount(std::max(rows_, values / kColumns + 2));
  FillSeriesGrid(grid, g_, store, k, count_, typing_);
  const int lastRow = count_ > 0 ? (count_ - 1) / kColumns : 0;
  if (lastRow + 1 >= grid.Rows()) grid.EnsureRow(lastRow + 1);
  g_.GridBusy = false;
}

void SeriesGridView::enterFirstCell() {
  g_.GridRow = 0;
  g_.GridCol = 1;
  QtGrid grid(table_, 0);
  g_.GridBusy = true;
  grid.SetCurrentCell(0, 1);
  g_.GridBusy = false;
  table_->setFocus(Qt::TabFocusReason);
  // Selected explicitly, since the signal was held off above and would not come at all if this
  // cell was already current.
  SelectSeriesCell(grid, g_, g_.GridRow, g_.GridCol, count_, ok_, typing_);
}

void SeriesGridView::store(RecordStore& store) {
  QtGrid grid(table_, 0);
  StoreSeries(grid, g_, store, count_);
}

void SeriesGridView::keyPress(int& keyAscii) {
  QtGrid grid(table_, 0);
  // With wrapCol 0 and skip 0, the cell after column 4 is column 0 of the next row.
  SeriesGridKeyPress(keyAscii, grid, g_, g_.GridRow, g_.GridCol, count_, typing_, 0, 0);
  keyAscii = 0;
  if (grid.CurrentRow() == grid.Rows() - 1 && grid.CurrentCol() == grid.Cols() - 1) grid.AddRow();
}

void SeriesGridView::enterCell() {
  if (g_.GridBusy) return;
  QtGrid grid(table_, 0);
  g_.GridRow = grid.CurrentRow();
  g_.GridCol = grid.CurrentCol();
  // A negative row or column means that the table has no current cell.
  if (g_.GridRow < 0 || g_.GridCol < 0) return;
  SelectSeriesCell(grid, g_, g_.GridRow, g_.GridCol, count_, ok_, typing_);
}

void SeriesGridView::leave() {
  QtGrid grid(table_, 0);
  int key = kKeyEnter;
  // Leaving acts as if Enter were typed: the value is counted and checked, and a blank cell inside
  // the series is closed up. Without a selection there is nothing to finish.
  if (g_.GridSelRow != kNoRow) SeriesGridKeyPress(key, grid, g_, g_.GridRow, g_.GridCol, count_, typing_, 0, 0);
  g_.GridBusy = true;
  // This can move the current cell to the row under the mouse, which must not start a new
  // selection through enterCell.
  UnhighlightRow(grid, g_);
  g_.GridBusy = false;
}

bool SeriesGridView::mouseDown(const QPoint& at) {
  QtGrid grid(table_, 0);
  int row = 0, col = 0;
  // The point arrives in viewport coordinates and is mapped to those of the table for the lookup.
  if (!grid.CellAt(table_->viewport()->mapTo(table_, at), row, col)) return false;
  g_.GridRow = row;
  g_.GridCol = col;
  // A press beyond the cells in use ends on the last of them or on the blank one after it, so
  // GridRow and GridCol may differ from the cell pressed.
  SelectSeriesCell(grid, g_, g_.GridRow, g_.GridCol, count_, ok_, typing_);
  return true;
}

void SeriesGridView::popUpAt(int button, const QPoint& at, QMenu* menu) {
  QtGrid grid(table_, 0);
  if (button == Qt::RightButton && !Trim(grid.Text(g_.GridRow, g_.GridCol)).empty())
    menu->popup(table_->viewport()->mapToGlobal(at));
}

void SeriesGridView::popUpItem(int index) {
  if (count_ <= 0) return;
  QtGrid grid(table_, 0);
  if (index == kInsertPoint)
    InsertSeriesValue(grid, g_, g_.GridRow, g_.GridCol, count_, ok_, typing_);
  else if (index == kDeletePoint)
    DeleteSeriesValue(grid, g_, g_.GridRow, g_.GridCol, count_, ok_, typing_);
}

}  // namespace syl
