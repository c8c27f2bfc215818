// The clipboard text of a table grid's rows, in the form spreadsheets exchange: one row a line,
// cells separated by one TAB (none after the last), every line ending in CR LF, no heading line.
//
// Copy: GridCellRows takes the cells of a block of grid rows and columns, GridRowsText makes the
// text. Paste: PasteRows reads a text into the rows a paste places into the grid, with the rules
// that keep the section's fixed columns whole.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/GridControl.h"

namespace syl {

using GridRows = std::vector<std::vector<std::string>>;

// A block of cells chosen for copying: it runs from the grid's current cell to this end cell.
struct GridSelection {
  int rowSel = 0;
  int colSel = 0;
};

// Selects every cell below the heading rows: the current cell becomes the first row below them
// in column 0, the selection's end the grid's last row and column, and the grid scrolls to its
// first row below the heading.
void SelectAllCells(GridControl& grid, int headingRows, GridSelection& sel);
// The clipboard text of the selected block (GridRowsText of its cells).
std::string SelectedCellsText(const GridControl& grid, const GridSelection& sel);

// The cells of grid rows row1..row2 and columns col1..col2 (either pair in any order).
GridRows GridCellRows(const GridControl& grid, int row1, int col1, int row2, int col2);

// The rows as clipboard text: cells joined by TAB, each row followed by CR LF.
std::string GridRowsText(const GridRows& rows);

struct PastedRows {
  // The lines of the text: CR LF and LF both end a line; a last line without an end counts.
  int lines = 0;
  // The rows placed, `columns` cells each, in the text's order.
  GridRows rows;
};

// The rows a paste places. Line e goes into row e: its first `columns` cells (further cells are
// ignored). Placing ends at the first line with a cell that is blank after trimming, missing
// (a short or empty line), or longer than maxCell characters once trimmed, as it would not fit
// its column; the lines before it are placed. Cells are kept as they stand.
PastedRows PasteRows(std::string_view text, int columns, std::size_t maxCell);

}  // namespace syl
