/*
 * Keeps a table of records in a grid, one entry a row, in step with the record store and the edit
 * boxes. GridRow is the row to work on, GridSelRow the one painted as selected, and GridRowCount
 * the index of the last data row. Selecting a row unpaints the old one, limits GridRow to the data
 * and the row after it, paints that row and can copy it to the boxes. Rows are found or inserted
 * by key, on the assumption that the keys ascend.
 */
#include "toolkit/TableGrid.h"

#include <vector>

#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

// The number at the start of a key cell, as a single-precision number.
float KeyNumber(const std::string& text) { return static_cast<float>(LeadingNumber(text)); }

void PaintRow(GridControl& grid, const GridState& g, int row, int colour) {
  if (row < 0 || row >= grid.Rows()) return;
  for (int c = g.GridFirstCol; c < grid.Cols(); ++c) grid.SetCellColour(row, c, colour);
}

void BlankRow(GridControl& grid, int row, int fromCol) {
  if (row < 0 || row >= grid.Rows()) return;
  for (int c = fromCol; c < grid.Cols(); ++c) grid.SetText(row, c, std::string());
}

}  // namespace

void FillTableGrid(GridControl& grid, GridState& g, const RecordStore& store, int k) {
  ClearTableGrid(grid, g);
  if (k < 1 || k > store.RecCount() || store.RecFirstRow(k) <= 0) return;
  int row = g.GridFirstRow;
  for (int i = store.RecFirstRow(k); i <= store.RecLastRow(k); ++i, ++row) {
    grid.EnsureRow(row);
    for (int c = 1; c <= store.Columns() && g.GridFirstCol + c - 1 < grid.Cols(); ++c)
      grid.SetText(row, g.GridFirstCol + c - 1, store.EntryAt(c, i));
  }
  // This is a row index: three entries from row 1 on give 3.
  g.GridRowCount = row - 1;
}

void StoreTableRows(GridControl& grid, GridState& g, RecordStore& store) {
  if (store.RecCurrent > 0) {
    std::vector<std::vector<std::string>> rows;
    for (int r = g.GridFirstRow; r <= g.GridRowCount; ++r) {
      std::vector<std::string> row;
      for (int c = g.GridFirstCol; c < grid.Cols(); ++c) row.push_back(grid.Text(r, c));
      rows.push_back(std::move(row));
    }
    store.StoreRows(store.RecCurrent, rows);
    // Only after the rows are stored under the old record does the selected one become current.
    store.RecCurrent = store.RecSelected;
  }
  g.GridBusy = false;
}

void HighlightRow(GridControl& grid, GridState& g) {
  if (g.GridSelRow < 0 || g.GridSelRow >= grid.Rows()) return;
  grid.SetCurrentCell(g.GridSelRow, g.GridFirstCol);
  PaintRow(grid, g, g.GridSelRow, Colour::Green);
}

void UnhighlightRow(GridControl& grid, GridState& g) {
  // The grid may have lost rows since the selection was made, so the row is brought back to the
  // last one.
  if (g.GridSelRow >= grid.Rows()) g.GridSelRow = grid.Rows() - 1;
  if (g.GridSelRow < 0) return;
  PaintRow(grid, g, g.GridSelRow, Colour::White);
  int mouse = grid.MouseRow();
  if (mouse >= 0 && mouse < grid.Rows()) grid.SetCurrentCell(mouse, grid.CurrentCol() < 0 ? 0 : grid.CurrentCol());
  g.GridSelRow = kNoRow;
}

void ClearTableGrid(GridControl& grid, GridState& g) {
  UnhighlightRow(grid, g);
  if (g.GridRowCount >= grid.Rows()) g.GridRowCount = grid.Rows() - 1;
  // Only the data cells are blanked; rows before GridFirstRow and columns before GridFirstCol keep
  // their text.
  for (int r = g.GridFirstRow; r <= g.GridRowCount; ++r) BlankRow(grid, r, g.GridFirstCol);
  g.GridRowCount = 0;
}

void GridRowToBoxes(const BoxSetter& boxes, GridControl& grid, GridState& g) {
  if (g.GridRow >= 0 && g.GridRow < grid.Rows()) grid.SetCurrentCell(g.GridRow, g.GridFirstCol);
  if (!boxes) return;
  // The box index is the column shifted by GridBoxOffset: column 1 with offset -1 fills box 0.
  for (int c = g.GridFirstCol; c < grid.Cols(); ++c) boxes(c + g.GridBoxOffset, Trim(grid.Text(g.GridRow, c)));
}

void SelectTableRow(GridControl& grid, GridState& g, const BoxSetter& boxes, bool copyToBoxes) {
  // Has to come before GridSelRow is overwritten, as it unpaints the row named there and then
  // clears it.
  if (g.GridSelRow > 0) UnhighlightRow(grid, g);
  // With data up to row 4, a request for row 9 selects row 5, the empty row for a new entry.
  if (g.GridRow > g.GridRowCount + 1) g.GridRow = g.GridRowCount + 1;
  // The row after the data may not exist yet: the grid grows to hold it.
  if (g.GridRow >= 0) grid.EnsureRow(g.GridRow);
  g.GridSelRow = g.GridRow;
  HighlightRow(grid, g);
  if (copyToBoxes) GridRowToBoxes(boxes, grid, g);
}

void FindOrInsertRow(GridControl& grid, GridState& g) {
  // Both keys go through the same conversion to single precision, so "5" and "5.0" match.
  float a = KeyNumber(g.GridKeyValue);
  if (g.GridRowCount <= 0) {
    g.GridRowCount = 1;
    g.GridRow = 1;
    if (grid.Rows() <= 1) grid.InsertRow(1);
  } else {
    bool found = false;
    std::string lastKey;
    int r = g.GridFirstRow;
    for (; r <= g.GridRowCount; ++r) {
      lastKey = grid.Text(r, g.GridKeyCol);
      float v = KeyNumber(lastKey);
      bool second = g.GridKey2Col < 0 ||
                    ToUpper(Trim(grid.Text(r, g.GridKey2Col))) == ToUpper(Trim(g.GridKey2Value));
      if (v == a && second) {
        found = true;
        break;
      }
      // The first larger key marks the place for a new row. With keys 10, 20, 30 in rows 1 to 3,
      // key 25 stops at row 3 and is inserted there, moving 30 to row 4. An equal key whose second
      // key differs does not stop the search, so the new row goes after it.
      if (v > a) break;
    }
    g.GridRow = r;
    if (found) {
      grid.SetCurrentCell(g.GridRow, g.GridKeyCol);
    } else if (g.GridRow < g.GridRowCount || !Trim(lastKey).empty()) {
      ++g.GridRowCount;
      // Unpainted before the insertion, which could shift the painted row away from GridSelRow.
      UnhighlightRow(grid, g);
      grid.InsertRow(g.GridRow);
      g.GridSelRow = g.GridRow;
      HighlightRow(grid, g);
    } else if (g.GridRow > g.GridRowCount) {
      g.GridRowCount = g.GridRow;
    }
  }
  grid.EnsureRow(g.GridRow);
  grid.SetText(g.GridRow, g.GridKeyCol, g.GridKeyValue);
  grid.SetCurrentCell(g.GridRow, g.GridKeyCol);
}

void DeleteTableRow(GridControl& grid, GridState& g, const BoxSetter& boxes) {
  // GridRow must be on a data row, as the count goes down without a check. If it was the last one,
  // it now lies past the count and only needs blanking.
  --g.GridRowCount;
  if (g.GridRow > g.GridRowCount) {
    BlankRow(grid, g.GridRow, 0);
  } else {
    for (int r = g.GridRow; r <= grid.Rows() - 2; ++r) {
      for (int c = 0; c < grid.Cols(); ++c) grid.SetText(r, c, grid.Text(r + 1, c));
      // Clears the old last row once it has been copied up. Deleting row 2 of 4 copies 3 to 2 and
      // 4 to 3, then blanks row 4, which would otherwise show its entry twice.
      if (r == g.GridRowCount) BlankRow(grid, r + 1, 0);
    }
  }
  // GridRow has not moved, so the boxes now show the entry that came up into it, or blanks after
  // the last row was deleted.
  GridRowToBoxes(boxes, grid, g);
}

}  // namespace syl
