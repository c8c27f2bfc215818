#include "sections/storms/SeriesWindow.h"

#include <QMenu>
#include <QPoint>

#include "toolkit/GridControl_qt.h"

namespace syl {

SeriesWindow::SeriesWindow(const char* objectName, int section, const char* caption, const char* helpCode,
                           QWidget* parent)
    : EntryWindow(objectName, section, caption, helpCode, parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

GridTable* SeriesWindow::makeSeriesGrid(int rows, int visibleRows, bool separatorFirst) {
  MSFlexGrid1 = SeriesGridView::MakeGrid(this, rows, visibleRows);
  series_ = std::make_unique<SeriesGridView>(MSFlexGrid1, g_, ValueCount, CellTyping, EntryOk, rows);
  mnuPopUp = SeriesGridView::MakePopUp(this, mnuDelInsItem, separatorFirst, [this](int i) { mnuDelInsItem_Click(i); });
  return MSFlexGrid1;
}

void SeriesWindow::routeSeriesGrid() {
  SeriesGridView::Route(this, router(), MSFlexGrid1,
                        {.keyPress = [this](int& key) { MSFlexGrid1_KeyPress(key); },
                         .enterCell = [this] { MSFlexGrid1_EnterCell(); },
                         .lostFocus = [this] { MSFlexGrid1_LostFocus(); },
                         .mouseDown = [this](int button, int x, int y) { MSFlexGrid1_MouseDown(button, x, y); }});
}

void SeriesWindow::resetSeries(bool ascending, double max, int visibleRows) {
  g_ = GridState{};
  g_.SeriesAscending = ascending;
  g_.SeriesMax = max;
  g_.GridVisibleRows = visibleRows;
  ValueCount = 0;
  CellTyping = false;
}

void SeriesWindow::MSFlexGrid1_KeyPress(int& keyAscii) {
  series_->keyPress(keyAscii);
  ShowPlotButton();
}

void SeriesWindow::MSFlexGrid1_EnterCell() {
  series_->enterCell();
  ShowPlotButton();
}

void SeriesWindow::MSFlexGrid1_LostFocus() { series_->leave(); }

void SeriesWindow::MSFlexGrid1_MouseDown(int button, int x, int y) {
  if (!series_->mouseDown(QPoint(x, y))) return;
  if (ValueCount <= 0)
    EmptyGridPressed();
  else
    series_->popUpAt(button, QPoint(x, y), mnuPopUp);
  ShowPlotButton();
}

void SeriesWindow::mnuDelInsItem_Click(int index) {
  series_->popUpItem(index);
  ShowPlotButton();
}

}  // namespace syl

#include "moc_SeriesWindow.cpp"
