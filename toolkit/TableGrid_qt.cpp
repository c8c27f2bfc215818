#include "toolkit/TableGrid_qt.h"

#include <QLineEdit>
#include <QTableWidget>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/Globsubs.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/TableGrid.h"

namespace syl {

namespace {

// Table grids have one fixed heading row.
constexpr int kHeadingRows = 1;

BoxSetter Boxes(const ControlArray<QLineEdit>& boxes) {
  return [&boxes](int index, const std::string& text) {
    auto it = boxes.find(index);
    if (it == boxes.end() || !it->second) return;
    it->second->setText(ToQ(text));
    SetBackColor(it->second, Colour::White);
  };
}

}  // namespace

void StoreTableRows(QTableWidget* grid, GridState& g, RecordStore& store) {
  QtGrid q(grid, kHeadingRows);
  StoreTableRows(q, g, store);
}

void ClearTableGrid(QTableWidget* grid, GridState& g) {
  QtGrid q(grid, kHeadingRows);
  ClearTableGrid(q, g);
}

void SelectTableRow(QTableWidget* grid, GridState& g, const ControlArray<QLineEdit>& boxes, bool copyToBoxes) {
  QtGrid q(grid, kHeadingRows);
  SelectTableRow(q, g, Boxes(boxes), copyToBoxes);
}

void HighlightRow(QTableWidget* grid, GridState& g) {
  QtGrid q(grid, kHeadingRows);
  HighlightRow(q, g);
}

void UnhighlightRow(QTableWidget* grid, GridState& g) {
  QtGrid q(grid, kHeadingRows);
  UnhighlightRow(q, g);
}

void FindOrInsertRow(QTableWidget* grid, GridState& g) {
  QtGrid q(grid, kHeadingRows);
  FindOrInsertRow(q, g);
}

void DeleteTableRow(QTableWidget* grid, GridState& g, const ControlArray<QLineEdit>& boxes) {
  QtGrid q(grid, kHeadingRows);
  DeleteTableRow(q, g, Boxes(boxes));
}

void GridRowToBoxes(const ControlArray<QLineEdit>& boxes, QTableWidget* grid, GridState& g) {
  QtGrid q(grid, kHeadingRows);
  GridRowToBoxes(Boxes(boxes), q, g);
}

}  // namespace syl
