// The series grid of a window (values typed straight into five columns) bound to the window's
// grid state and counters, with the steps the series windows share: making the grid and its
// "Insert/Delete" pop-up menu, clearing it, showing a record's series, starting a new series at
// 0, and the grid's handlers (a typed key, entering a cell, leaving the grid, the mouse and the
// menu items) on the series-grid routines of SeriesGrid.h.
//
//   MSFlexGrid1 = SeriesGridView::MakeGrid(this, kRows, kVisibleRows);
//   mnuPopUp = SeriesGridView::MakePopUp(this, mnuDelInsItem, false, [this](int i) { mnuDelInsItem_Click(i); });
//   series_ = std::make_unique<SeriesGridView>(MSFlexGrid1, g_, ValueCount, CellTyping, EntryOk, kRows);
//   SeriesGridView::Route(this, router(), MSFlexGrid1, {.keyPress = ..., .enterCell = ..., .lostFocus = ...,
//                                                        .mouseDown = ...});
//
// The window keeps its own "Display Data" rule and calls it after each step.
#pragma once
#include <functional>

#include "toolkit/ControlArray.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/RecordStore.h"

class QAction;
class QBoxLayout;
class QMenu;
class QPoint;
class QPushButton;
class QTableView;
class QWidget;

namespace syl {

class ControlRouter;
class EntryWindow;

class SeriesGridView {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kInsertPoint = 1;
  static constexpr int kDeletePoint = 2;

  // "MSFlexGrid1": five columns of centred cells, each wide enough for a value of ten
  // characters, no headings, `rows` rows, tall enough to show `visibleRows` of them. A series
  // may fill many rows: the grid makes only those on the screen.
  static GridTable* MakeGrid(QWidget* parent, int rows, int visibleRows);
  // "mnuPopUp" ("Insert/Delete"): items 1 "Insert Point" and 2 "Delete Point" (after a
  // separator when asked), each calling onItem with its index.
  static QMenu* MakePopUp(QWidget* parent, ControlArray<QAction>& items, bool separatorFirst,
                          const std::function<void(int)>& onItem);
  // A button of the column beside the grid ("cmdDelCur", "CmdPlot"...): at least minWidth wide,
  // keeping its place in `column` while hidden.
  static QPushButton* MakeActionButton(QWidget* parent, QBoxLayout* column, const char* name, const char* caption,
                                       int minWidth);

  // The window's grid handlers, routed to the grid: a typed key, the current cell changed (not
  // once the window is closing), the focus lost, and a press of mouse button at (x, y) of the
  // grid's viewport, where the press arrives.
  struct Handlers {
    std::function<void(int& keyAscii)> keyPress;
    std::function<void()> enterCell;
    std::function<void()> lostFocus;
    std::function<void(int button, int x, int y)> mouseDown;
  };
  static void Route(EntryWindow* form, ControlRouter& router, QTableView* table, const Handlers& handlers);

  // `rows` is the number of rows the grid has when it is cleared.
  SeriesGridView(GridTable* table, GridState& g, int& count, bool& typing, bool& ok, int rows);

  QtGrid grid() const { return QtGrid(table_, 0); }

  // Every cell blank and white, as many rows as when the window opened, nothing in use.
  void clear();
  // Clears the grid and starts a new series: the first cell holds "0", the entry starts at the
  // second cell, and `cellsInUse` cells count as in use.
  void startAtZero(int cellsInUse) { start("0", cellsInUse); }
  // The same with `first` in the first cell.
  void start(const char* first, int cellsInUse);
  // Shows record k's series with an empty row after it; count becomes the number of values.
  void show(const RecordStore& store, int k);
  // Enter in the last box: the second cell becomes current, the grid gets the focus and the
  // cell is selected.
  void enterFirstCell();
  // Stores the cells in use as the series of the store's current record.
  void store(RecordStore& store);

  // The grid's handlers.
  // A typed key: the routine takes it, and any key left over is dropped so that it never moves
  // the current cell; a row is added when the last cell of the grid is selected.
  void keyPress(int& keyAscii);
  // The current cell changed: selects it (nothing while a routine moves the current cell).
  void enterCell();
  // The grid loses the focus: a cell being typed is finished and the selection unpainted.
  void leave();
  // Selects the cell under the mouse (`at` a point of the grid's viewport); false when the point
  // is on no cell.
  bool mouseDown(const QPoint& at);
  // After mouseDown: the right button on a cell that holds a value opens the menu there (`at` as
  // for mouseDown).
  void popUpAt(int button, const QPoint& at, QMenu* menu);
  // "Insert Point" or "Delete Point" on the selected cell, while cells are in use.
  void popUpItem(int index);

 private:
  GridTable* table_;
  GridState& g_;
  int& count_;
  bool& typing_;
  bool& ok_;
  int rows_;
};

}  // namespace syl
