// The frame the three series windows share (input hydrograph, rainfall distribution, unit
// hydrograph): the window's own record store, the five-column value grid with its
// "Insert/Delete" menu, the grid's handlers and Display Data. A window adds its boxes, texts and
// buttons, its Display Data rule, its answer to a press on an empty grid and its Accept.
#pragma once
#include <memory>

#include "toolkit/EntryWindow.h"
#include "toolkit/RecordStore.h"
#include "toolkit/SeriesGridView.h"

class QAction;
class QMenu;

namespace syl {

class GridTable;

class SeriesWindow : public EntryWindow {
  Q_OBJECT
 public:
  int ValueCount = 0;  // grid cells in use
  bool EntryOk = true;
  bool CellTyping = false;
  const GridState& Grid() const { return g_; }

  GridTable* MSFlexGrid1 = nullptr;
  QPushButton* CmdPlot = nullptr;
  QMenu* mnuPopUp = nullptr;
  ControlArray<QAction> mnuDelInsItem;  // 1 Insert Point, 2 Delete Point

  // The grid's handlers: a key typed into the grid, a cell entered, the grid left, a press on it
  // (a right press on a value offers Insert / Delete Point), an item of that menu.
  void MSFlexGrid1_KeyPress(int& keyAscii);
  virtual void MSFlexGrid1_EnterCell();
  virtual void MSFlexGrid1_LostFocus();
  void MSFlexGrid1_MouseDown(int button, int x, int y);
  void mnuDelInsItem_Click(int index);

 protected:
  SeriesWindow(const char* objectName, int section, const char* caption, const char* helpCode, QWidget* parent);

  // Makes the grid of `rows` rows, `visibleRows` of them shown, its menu (with a separator
  // first when `separatorFirst`) and the view that types into it; the window places the grid.
  GridTable* makeSeriesGrid(int rows, int visibleRows, bool separatorFirst);
  // Routes the grid's key, cell, focus and mouse handlers (after makeSeriesGrid).
  void routeSeriesGrid();
  // The grid state a load starts from: values rising or falling, their upper bound, the rows
  // shown; no cell in use, none typed into.
  void resetSeries(bool ascending, double max, int visibleRows);

  // Shows or hides Display Data by what the grid and boxes hold.
  virtual void ShowPlotButton() = 0;
  // A press on a grid that holds no value; nothing by default.
  virtual void EmptyGridPressed() {}

  RecordStore store_;
  GridState g_;
  std::unique_ptr<SeriesGridView> series_;
};

}  // namespace syl
