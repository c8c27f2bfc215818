/*
 * Edits one record's rating rows through a grid and a line of entry boxes that mirrors the grid's
 * current row. The two share the grid state g_: mouse clicks and the Enter or Tab key move its
 * current row, and the boxes then follow. ShowRatingRows copies rows from the store into the grid
 * and StoreRatingRows takes them back. makeGrid has to run first, since the other grid steps work
 * on the widget it creates.
 */
#include "toolkit/RatingWindow.h"

#include <algorithm>

#include <QScrollBar>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "toolkit/Session.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "plots/frmIO_Plots.h"
#include "toolkit/Globsubs.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/TableGrid.h"
#include "toolkit/TableGridMouse.h"
#include "toolkit/TableGrid_qt.h"

namespace syl {

namespace {

constexpr int kDataRows = 10;
// Rows a rating grid shows; a current row below the ninth scrolls the grid.
constexpr int kScrollAfter = 9;
// With this many grid rows or more, a deleted row's empty row is taken out of the grid.
constexpr int kTrimAt = 12;

}  // namespace

RatingWindow::RatingWindow(const char* name, int section, const char* caption, const char* helpCode,
                           const RatingWindowSpec& spec, QWidget* parent)
    : EntryWindow(name, section, caption, helpCode, parent), spec_(spec) {}

QTableWidget* RatingWindow::makeGrid(const QStringList& headings, int colWidth, int headingHeight) {
  auto* t = new QTableWidget(kDataRows, static_cast<int>(headings.size()), this);
  t->setObjectName("MSFlexGrid1");
  SetUpGridWidget(t);
  t->setHorizontalHeaderLabels(headings);
  t->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  t->horizontalHeader()->setFixedHeight(headingHeight);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->verticalHeader()->setVisible(false);
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->setFocusPolicy(Qt::NoFocus);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  for (int c = 0; c < t->columnCount(); ++c) t->setColumnWidth(c, colWidth);
  const int rowHeight = t->verticalHeader()->defaultSectionSize();
  // The size is fixed to hold the headings and ten rows exactly; the width includes the vertical
  // scroll bar because it is always on, so further rows are reached by scrolling.
  t->setFixedSize(colWidth * t->columnCount() + t->verticalScrollBar()->sizeHint().width() + 2 * t->frameWidth(),
                  headingHeight + kDataRows * rowHeight + 2 * t->frameWidth());
  new TableGridMouse(
      this, t, [this](Qt::MouseButton b, int row) { MSFlexGrid1_MouseDown(b, row); },
      [this](Qt::MouseButton b, int row) { MSFlexGrid1_MouseUp(b, row); }, [this] { return closing(); });
  MSFlexGrid1 = t;
  return t;
}

// Row 0 of the QtGrid is the heading, so data starts at row 1 and a GridRow of 0 means no current
// row. Grid column c belongs to box keyBox + c. Setting the row count also drops rows added for a
// longer record.
void RatingWindow::resetGrid() {
  g_ = GridState{};
  g_.GridKeyCol = 0;
  g_.GridKey2Col = kNoRow;
  g_.GridFirstCol = 0;
  g_.GridFirstRow = 1;
  g_.GridBoxOffset = spec_.keyBox;
  g_.GridSelRow = kNoRow;
  g_.GridRowCount = 0;
  g_.GridRow = 0;
  MSFlexGrid1->setRowCount(kDataRows);
  MSFlexGrid1->clearContents();
  QtGrid q = grid();
  for (int r = 1; r < q.Rows(); ++r)
    for (int c = 0; c < q.Cols(); ++c) q.SetCellColour(r, c, Colour::White);
}

bool RatingWindow::keyBoxBlank() const { return Trim(FromQ(txtInp[spec_.keyBox]->text())).empty(); }

// Both arguments are changed in place: a handled key is set to 0, and index ends as the box that
// got the focus. Boxes between lastRecordBox and keyBox are skipped, and a blank key box holds the
// focus, so no value can be entered before its key. With keyBox 4 and lastBox 6, Enter in box 6
// gives 7, which selects the next grid row and returns to box 4.
void RatingWindow::AdvanceRatingEntry(int& index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  keyAscii = 0;
  ++index;
  if (index > spec_.lastRecordBox && index < spec_.keyBox) index = spec_.keyBox;
  if (keyBoxBlank() && index > spec_.keyBox) index = spec_.keyBox;
  if (index > spec_.lastBox) {
    // With no current row (after a refused key) there is no next row to pick: back to the key box.
    if (!keyBoxBlank() && g_.GridRow >= 1) {
      ++g_.GridRow;
      QtGrid q = grid();
      q.EnsureRow(g_.GridRow);
      SelectRatingRow();
    }
    index = spec_.keyBox;
  }
  QWidget* next = index == 1 ? static_cast<QWidget*>(cmbInp[1]) : static_cast<QWidget*>(txtInp[index]);
  next->setFocus(Qt::OtherFocusReason);
}

void RatingWindow::RatingBox_MouseUp(int index) {
  if (index > spec_.keyBox && index <= spec_.lastBox && keyBoxBlank())
    txtInp[spec_.keyBox]->setFocus(Qt::MouseFocusReason);
}

// A click below the data lands on the first free row, so rows stay without gaps: with 3 rows
// filled, a click on row 8 selects row 4.
void RatingWindow::MSFlexGrid1_MouseDown(Qt::MouseButton, int mouseRow) {
  if (mouseRow <= 0) return;
  g_.GridRow = std::min(mouseRow, g_.GridRowCount + 1);
  QtGrid q = grid();
  SelectTableRow(q, g_, EntryBoxes(txtInp), true);
}

// Acts on the row the mouse press made current, not on the row under the release. The free row
// after the data is current but holds nothing to delete, hence the upper bound.
void RatingWindow::MSFlexGrid1_MouseUp(Qt::MouseButton button, int) {
  if (button != Qt::RightButton) {
    txtInp[spec_.keyBox]->setFocus(Qt::MouseFocusReason);
    return;
  }
  if (g_.GridRow < 1 || g_.GridRow > g_.GridRowCount) return;
  if (MsgBox(spec_.deleteRowMessage, MsgButtons::YesNo, MsgIcon::Question, spec_.title) != MsgResult::Yes) return;
  QtGrid q = grid();
  DeleteTableRow(q, g_, EntryBoxes(txtInp));
  RatingRowDeleted();
  // The grid keeps ten data rows; beyond them, the row freed by the delete goes.
  if (q.Rows() >= kTrimAt) q.RemoveRow(g_.GridRowCount + 1);
}

// Only ever shows the button, and only from two rows up; taking it away again is left to HidePlot.
void RatingWindow::ShowPlotWhenRows() {
  if (g_.GridRowCount > 1) CmdPlot->setVisible(true);
}

void RatingWindow::HidePlot() { CmdPlot->setVisible(false); }

// Rows without a key are skipped and the rest packed together, so a grid row number can differ
// from the row's place in the store. Store columns count from 1, grid columns from 0. A k that
// names no record leaves the grid empty.
void RatingWindow::ShowRatingRows(int k) {
  QtGrid q = grid();
  ClearTableGrid(q, g_);
  g_.GridRowCount = 0;
  if (k >= 1 && k <= store_.RecCount() && store_.RecFirstRow(k) > 0) {
    for (int i = store_.RecFirstRow(k); i <= store_.RecLastRow(k); ++i) {
      if (Trim(store_.EntryAt(g_.GridKeyCol + 1, i)).empty()) continue;
      ++g_.GridRowCount;
      q.EnsureRow(g_.GridRowCount);
      for (int c = 0; c < q.Cols(); ++c) q.SetText(g_.GridRowCount, c, store_.EntryAt(c + 1, i));
    }
    // Keeps a free row below the data for the next entry: ten rows fill a grid whose Rows() is 11
    // with the heading, so an eleventh data row is added.
    if (g_.GridRowCount == q.Rows() - 1) q.AddRow();
  }
  g_.GridRow = g_.GridRowCount + 1;
  GridRowToBoxes(EntryBoxes(txtInp), q, g_);
  ShowPlotWhenRows();
}

void RatingWindow::SelectRatingRow() {
  QtGrid q = grid();
  SelectTableRow(q, g_, EntryBoxes(txtInp), true);
  ScrollToRatingRow();
}

void RatingWindow::ScrollToRatingRow() {
  if (g_.GridRow > kScrollAfter) {
    QtGrid q = grid();
    // Puts the current row ninth from the top, with one row visible below it: row 10 makes row 2
    // the top row.
    q.SetTopRow(g_.GridRow - (kScrollAfter - 1));
  }
}

// The record is selected before StoreTableRows runs, because that call is given the store but no
// record number.
void RatingWindow::StoreRatingRows(int chosen) {
  store_.RecSelected = chosen;
  QtGrid q = grid();
  StoreTableRows(q, g_, store_);
  store_.RecCurrent = chosen;
}

void RatingWindow::DisplayRatingPlot(int k) {
  if (k < 1) {
    MsgBox("None Selected");
    return;
  }
  // Rows are cut to plotColumns in the request only; shorter rows stay as they are.
  PlotRequest r = RecordPlotRequest(spec_.plotType, store_, k, session());
  for (auto& row : r.Entries)
    if (static_cast<int>(row.size()) > spec_.plotColumns) row.resize(static_cast<size_t>(spec_.plotColumns));
  frmIO_Plots::Display(r, this);
}

}  // namespace syl

#include "moc_RatingWindow.cpp"
