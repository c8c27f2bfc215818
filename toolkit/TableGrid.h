// Table grids: one table row a grid row, kept sorted on a key column and edited through a
// row of text boxes. The routines work on any GridControl: a window gives them its table as a
// QtGrid with one heading row (GridControl_qt.h) and its boxes as EntryBoxes (TableGrid_qt.h);
// the core tests give them a grid in memory.
#pragma once
#include <functional>
#include <string>

#include "toolkit/GridControl.h"
#include "toolkit/RecordStore.h"

namespace syl {

// Puts a cell's text into the text box with the given index and paints the box white.
using BoxSetter = std::function<void(int boxIndex, const std::string& text)>;

// Shows record k's entries in the data rows, one entry a row from GridFirstRow and its columns
// from GridFirstCol; the rows shown before are blanked and GridRowCount becomes the number of
// entries.
void FillTableGrid(GridControl& grid, GridState& g, const RecordStore& store, int k);
// Stores the grid's data rows as the entries of RecCurrent, then makes RecSelected current.
void StoreTableRows(GridControl& grid, GridState& g, RecordStore& store);
// Removes the highlight, blanks every data cell and sets GridRowCount to 0.
void ClearTableGrid(GridControl& grid, GridState& g);
// Selects and highlights row GridRow (at most GridRowCount + 1); copies it into the boxes
// when copyToBoxes is true.
void SelectTableRow(GridControl& grid, GridState& g, const BoxSetter& boxes, bool copyToBoxes);
// Paints row GridSelRow green.
void HighlightRow(GridControl& grid, GridState& g);
// Paints row GridSelRow white and clears the selection.
void UnhighlightRow(GridControl& grid, GridState& g);
// Finds the row whose key equals GridKeyValue or inserts one at its sorted place, and
// writes the key into it.
void FindOrInsertRow(GridControl& grid, GridState& g);
// Removes data row GridRow, moving later rows up, and shows the new current row in the boxes.
void DeleteTableRow(GridControl& grid, GridState& g, const BoxSetter& boxes);
// Copies row GridRow into the boxes.
void GridRowToBoxes(const BoxSetter& boxes, GridControl& grid, GridState& g);

}  // namespace syl
