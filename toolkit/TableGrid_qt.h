// The table-grid routines on a QTableWidget whose horizontal header is the heading row
// (grid row 0) and the window's text boxes. A table whose horizontal header is hidden has no
// heading row: grid row r is table row r, as in a series grid.
#pragma once
#include "toolkit/ListControls.h"
#include "toolkit/RecordStore.h"

class QLineEdit;
class QTableWidget;

namespace syl {

void StoreTableRows(QTableWidget* grid, GridState& g, RecordStore& store);
void ClearTableGrid(QTableWidget* grid, GridState& g);
void SelectTableRow(QTableWidget* grid, GridState& g, const ControlArray<QLineEdit>& boxes, bool copyToBoxes);
void HighlightRow(QTableWidget* grid, GridState& g);
void UnhighlightRow(QTableWidget* grid, GridState& g);
void FindOrInsertRow(QTableWidget* grid, GridState& g);
void DeleteTableRow(QTableWidget* grid, GridState& g, const ControlArray<QLineEdit>& boxes);
// Box (column + GridBoxOffset) takes the trimmed text of the cell in row GridRow and turns white.
void GridRowToBoxes(const ControlArray<QLineEdit>& boxes, QTableWidget* grid, GridState& g);

}  // namespace syl
