#include "toolkit/TableGrid_qt.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/Globsubs.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/TableGrid.h"

namespace syl {

namespace {

// A table grid's heading row is the table's horizontal header. A grid that hides it has no
// heading row: a series grid, which clears its selected row with UnhighlightRow when it
// loses the focus.
int HeadingRows(const QTableWidget* grid) { return grid->horizontalHeader()->isHidden() ? 0 : 1; }

BoxSetter Boxes(const ControlArray<QLineEdit>& boxes) {
  return [&boxes](int index, const std::string& text) {
    QLineEdit* box = boxes.find(index);
    if (!box) return;
    box->setText(ToQ(text));
    SetBackColor(box, Colour::White);
  };
}

}  // namespace

void StoreTableRows(QTableWidget* grid, GridState& g, RecordStore& store) {
  QtGrid q(grid, HeadingRows(grid));
  StoreTableRows(q, g, store);
}

void ClearTableGrid(QTableWidget* grid, GridState& g) {
  QtGrid q(grid, HeadingRows(grid));
  ClearTableGrid(q, g);
}

void SelectTableRow(QTableWidget* grid, GridState& g, const ControlArray<QLineEdit>& boxes, bool copyToBoxes) {
  QtGrid q(grid, HeadingRows(grid));
  SelectTableRow(q, g, Boxes(boxes), copyToBoxes);
}

void HighlightRow(QTableWidget* grid, GridState& g) {
  QtGrid q(grid, HeadingRows(grid));
  HighlightRow(q, g);
}

void UnhighlightRow(QTableWidget* grid, GridState& g) {
  QtGrid q(grid, HeadingRows(grid));
  UnhighlightRow(q, g);
}

void FindOrInsertRow(QTableWidget* grid, GridState& g) {
  QtGrid q(grid, HeadingRows(grid));
  FindOrInsertRow(q, g);
}

void DeleteTableRow(QTableWidget* grid, GridState& g, const ControlArray<QLineEdit>& boxes) {
  QtGrid q(grid, HeadingRows(grid));
  DeleteTableRow(q, g, Boxes(boxes));
}

void GridRowToBoxes(const ControlArray<QLineEdit>& boxes, QTableWidget* grid, GridState& g) {
  QtGrid q(grid, HeadingRows(grid));
  GridRowToBoxes(Boxes(boxes), q, g);
}

}  // namespace syl
