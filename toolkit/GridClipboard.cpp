/*
 * Converts blocks of grid cells to TAB-separated text and back. Copying runs from a selection
 * through GridCellRows to GridRowsText; the selection's start is the grid's current cell, and only
 * its end is kept in GridSelection, so moving the current cell changes what is copied. PasteRows
 * touches no grid: it returns the accepted rows and leaves writing them to the caller.
 */
#include "toolkit/GridClipboard.h"

#include <algorithm>

#include "toolkit/Numbers.h"

namespace syl {

GridRows GridCellRows(const GridControl& grid, int row1, int col1, int row2, int col2) {
  GridRows rows;
  // The end cell may lie above or left of the current cell: corners (5,2) and (3,4) give rows 3 to
  // 5 and columns 2 to 4.
  const int r0 = std::min(row1, row2), r1 = std::max(row1, row2);
  const int c0 = std::min(col1, col2), c1 = std::max(col1, col2);
  rows.reserve(static_cast<std::size_t>(r1 - r0 + 1));
  for (int r = r0; r <= r1; ++r) {
    auto& row = rows.emplace_back();
    for (int c = c0; c <= c1; ++c) row.push_back(grid.Text(r, c));
  }
  return rows;
}

std::string GridRowsText(const GridRows& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) text += '\t';
      text += row[c];
    }
    text += "\r\n";
  }
  return text;
}

void SelectAllCells(GridControl& grid, int headingRows, GridSelection& sel) {
  grid.SetCurrentCell(headingRows, 0);
  sel.rowSel = grid.Rows() - 1;
  sel.colSel = grid.Cols() - 1;
  grid.SetTopRow(headingRows);
}

std::string SelectedCellsText(const GridControl& grid, const GridSelection& sel) {
  return GridRowsText(GridCellRows(grid, grid.CurrentRow(), grid.CurrentCol(), sel.rowSel, sel.colSel));
}

PastedRows PasteRows(std::string_view text, int columns, std::size_t maxCell) {
  PastedRows out;
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // `next` skips the LF while `end` stays on it. For "a\r\nb" the first line is cut at 2, loses
    // its CR and the search resumes at 3. A final LF leaves `at` at the text's size, so it adds no
    // empty line.
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    at = next;
  }
  out.lines = static_cast<int>(lines.size());

  bool placing = true;
  for (std::string_view line : lines) {
    if (!placing) break;
    std::vector<std::string> row;
    std::size_t from = 0;
    for (int c = 0; c < columns; ++c) {
      // Equality still yields a cell: "a\t" has size 2, and after the first cell `from` is 2,
      // which gives an empty second cell. An empty line likewise gives one empty cell, which then
      // fails the blank test.
      if (from > line.size()) break;  // the line has no more cells
      std::size_t tab = line.find('\t', from);
      if (tab == std::string_view::npos) tab = line.size();
      row.emplace_back(line.substr(from, tab - from));
      from = tab + 1;
    }
    for (int c = 0; c < columns && placing; ++c) {
      if (c >= static_cast<int>(row.size())) {
        placing = false;
      } else {
        // Trimming serves only the test; the row keeps its untrimmed cells, so a stored cell can
        // be longer than maxCell.
        const std::string cell = Trim(row[static_cast<std::size_t>(c)]);
        placing = !cell.empty() && cell.size() <= maxCell;
      }
    }
    if (placing) out.rows.push_back(std::move(row));
  }
  return out;
}

}  // namespace syl
