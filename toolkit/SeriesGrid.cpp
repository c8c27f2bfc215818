/*
 * Edits a run of numbers laid cell after cell across a grid, each cell addressed by one linear
 * position. A digit changes the selected cell's text, while a finishing key may raise count and
 * then goes through SelectSeriesCell, which keeps the target within the cells in use, checks the
 * cell being left and paints the new one. Deleting and inserting also select first, then shift the
 * later cells by one position. GridBusy is up while these routines move the current cell, so a
 * window's cell-change handler can stand aside. SelectSeriesCell always leaves it false, so a
 * caller raises it only after that call.
 */
#include "toolkit/SeriesGrid.h"

#include <vector>

#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

struct Cell {
  int row;
  int col;
};

// With five columns, position 7 is row 1, column 2. A grid without columns counts as one column
// wide, which avoids a division by zero.
Cell CellAt(const GridControl& grid, int pos) {
  int cols = grid.Cols() > 0 ? grid.Cols() : 1;
  return {pos / cols, pos % cols};
}

int Position(const GridControl& grid, int row, int col) { return grid.Cols() * row + col; }

std::string TextAt(const GridControl& grid, int pos) {
  Cell c = CellAt(grid, pos);
  return grid.Text(c.row, c.col);
}

void SetTextAt(GridControl& grid, int pos, const std::string& text) {
  Cell c = CellAt(grid, pos);
  // A position may lie past the last row, so the row has to exist before the cell is written.
  grid.EnsureRow(c.row);
  grid.SetText(c.row, c.col, text);
}

int ColourAt(const GridControl& grid, int pos) {
  Cell c = CellAt(grid, pos);
  return grid.CellColour(c.row, c.col);
}

void SetColourAt(GridControl& grid, int pos, int colour) {
  Cell c = CellAt(grid, pos);
  grid.EnsureRow(c.row);
  grid.SetCellColour(c.row, c.col, colour);
}

// Rows up to GridVisibleRows never cause a scroll. With GridVisibleRows 8 and top row 0, row 12
// makes row 4 the top row.
void ScrollTo(GridControl& grid, const GridState& g, int row) {
  if (row > g.GridVisibleRows && (row < grid.TopRow() || row > grid.TopRow() + g.GridVisibleRows))
    grid.SetTopRow(row - g.GridVisibleRows);
}

}  // namespace

bool SeriesValueInRange(const std::string& text, double seriesMax) {
  return CheckField(SeriesValueLimits(seriesMax), text).accepted;
}

void StartSeries(GridControl& grid, GridState& g, int& count, bool& typing) {
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c) {
      grid.SetText(r, c, std::string());
      grid.SetCellColour(r, c, Colour::White);
    }
  // With no selection left, the next SelectSeriesCell does not check or unpaint a cell of the old
  // series.
  g.GridSelRow = kNoRow;
  g.GridSelCol = kNoRow;
  count = 0;
  typing = false;
}

void FillSeriesGrid(GridControl& grid, GridState& g, const RecordStore& store, int k, int& count, bool& typing) {
  StartSeries(grid, g, count, typing);
  // A record number out of range, or a record without rows, leaves the grid blank with count 0.
  if (k < 1 || k > store.RecCount() || store.RecFirstRow(k) <= 0) return;
  for (int i = store.RecFirstRow(k); i <= store.RecLastRow(k); ++i) SetTextAt(grid, count++, store.EntryAt(1, i));
}

void SeriesGridKeyPress(int& keyAscii, GridControl& grid, GridState& g, int& row, int& col, int& count,
                        bool& typing, int wrapCol, int skip) {
  if (keyAscii == kKeyTab || keyAscii == kKeyEnter || keyAscii == kKeyApostrophe) {
    bool ok = true;
    if (!IsBlankText(grid.Text(row, col))) {
      int pos = Position(grid, row, col);
      // The filled cell and the one after it count as in use: a value at position 7 raises count
      // to at least 9. Going back to an earlier cell never lowers it.
      if (count < pos + 2) count = pos + 2;
      if (col + skip + 1 == grid.Cols()) {
        if (grid.Rows() <= row + 1) grid.AddRow();
        ++row;
        col = wrapCol;
      } else {
        col += skip + 1;
      }
      if (row > g.GridVisibleRows && row >= grid.TopRow() + g.GridVisibleRows) grid.SetTopRow(row - g.GridVisibleRows);
    } else if (count > 0) {
      // Finishing a blank cell removes it from the series, so the later values close the gap.
      DeleteSeriesValue(grid, g, row, col, count, ok, typing);
    }
    keyAscii = 0;
    SelectSeriesCell(grid, g, row, col, count, ok, typing);
    return;
  }
  if (keyAscii == kKeyBackspace) {
    std::string text = Trim(grid.Text(row, col));
    if (!text.empty()) {
      text.pop_back();
      grid.SetText(row, col, text);
    }
    // What is left of the text is being edited: the next digit goes after it.
    typing = true;
    return;
  }
  // The first digit after a selection replaces the cell's text; later ones are appended until it
  // holds kSeriesCellLength characters, and further ones are ignored.
  if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.') {
    std::string ch(1, static_cast<char>(keyAscii));
    if (!typing) {
      grid.SetText(row, col, ch);
      typing = true;
    } else if (grid.Text(row, col).size() < static_cast<size_t>(kSeriesCellLength)) {
      grid.SetText(row, col, grid.Text(row, col) + ch);
    }
  }
}

void SelectSeriesCell(GridControl& grid, GridState& g, int& row, int& col, int& count, bool& ok, bool& typing) {
  g.GridBusy = true;
  ok = true;
  if (count == 0) {
    row = 0;
    col = 1;
  } else if (count > 0 && Position(grid, row, col) + 1 > count) {
    // A target past the cells in use falls back to the last one, or to a new cell after it when
    // that one is filled. With count 3 and positions 0 to 2 filled, a click on position 9 makes
    // count 4 and selects position 3.
    Cell c = CellAt(grid, count - 1);
    row = c.row;
    col = c.col;
    if (!IsBlankText(grid.Text(row, col))) {
      ++count;
      c = CellAt(grid, count - 1);
      row = c.row;
      col = c.col;
    }
  }
  if (row == 0 && col == 0) col = 1;
  grid.EnsureRow(row);
  if (g.GridSelRow != kNoRow) {
    // White goes on before the check, because a failing check paints the cell red and that mark
    // must stay. The green of the new selection comes last and wins when the same cell is selected
    // again.
    grid.SetCellColour(g.GridSelRow, g.GridSelCol, Colour::White);
    ValidateSeriesCell(grid, g, g.GridSelRow, g.GridSelCol, count, ok);
  }
  grid.SetCurrentCell(row, col);
  grid.SetCellColour(row, col, Colour::Green);
  g.GridSelRow = row;
  g.GridSelCol = col;
  ScrollTo(grid, g, row);
  typing = false;
  g.GridBusy = false;
}

void ValidateSeriesCell(GridControl& grid, GridState& g, int row, int col, int count, bool& ok) {
  ok = true;
  grid.SetCurrentCell(row, col);
  std::string text = grid.Text(row, col);
  if (!IsBlankText(text)) {
    ok = SeriesValueInRange(text, g.SeriesMax);
    int pos = Position(grid, row, col);
    // Equal neighbours pass. The next value is compared only when it is not the last cell in use,
    // since that one may be the blank cell: position 3 is compared with position 4 from count 6
    // on.
    if (g.SeriesAscending && pos > 0) {
      double v = LeadingNumber(text);
      double p = LeadingNumber(TextAt(grid, pos - 1));
      if (v < p) {
        ok = false;
      } else if (count > pos + 2) {
        double n = LeadingNumber(TextAt(grid, pos + 1));
        if (v > n) ok = false;
      }
    }
  }
  grid.SetCurrentCell(row, col);
  if (!ok) grid.SetCellColour(row, col, Colour::Red);
}

void DeleteSeriesValue(GridControl& grid, GridState& g, int& row, int& col, int& count, bool& ok, bool& typing) {
  SelectSeriesCell(grid, g, row, col, count, ok, typing);
  int s = Position(grid, row, col);
  g.GridBusy = true;
  int last = s;
  // With count 5 and position 2 deleted, positions 3 and 4 move to 2 and 3, position 4 is blanked
  // and count becomes 4. On the last cell in use the loop does not run and that cell itself is
  // blanked.
  for (int i = s; i <= count - 2; ++i) {
    SetTextAt(grid, i, TextAt(grid, i + 1));
    // The selected cell keeps its own colour; only the cells after it take over the colour of
    // their neighbour.
    if (i > s) SetColourAt(grid, i, ColourAt(grid, i + 1));
    last = i + 1;
  }
  SetTextAt(grid, last, std::string());
  SetColourAt(grid, last, Colour::White);
  Cell c = CellAt(grid, s);
  row = c.row;
  col = c.col;
  grid.SetCurrentCell(row, col);
  g.GridBusy = false;
  if (count > 1) --count;
}

void InsertSeriesValue(GridControl& grid, GridState& g, int& row, int& col, int& count, bool& ok, bool& typing) {
  SelectSeriesCell(grid, g, row, col, count, ok, typing);
  g.GridBusy = true;
  int s = Position(grid, row, col);
  if (grid.Rows() > 0 && !IsBlankText(grid.Text(grid.Rows() - 1, grid.Cols() - 1))) grid.AddRow();
  // Works from the end so that each value is copied before its cell is overwritten. The selected
  // cell keeps its text: 0, 5, 7 with position 1 selected becomes 0, 5, 5, 7, and the next digit
  // typed replaces the first 5.
  for (int i = count; i >= s + 1; --i) {
    if (i == grid.Rows() * grid.Cols() - 1) grid.AddRow();
    std::string before = TextAt(grid, i - 1);
    if (!IsBlankText(before)) {
      SetTextAt(grid, i, before);
      if (i > s + 2) SetColourAt(grid, i, ColourAt(grid, i - 1));
    }
  }
  Cell c = CellAt(grid, s);
  row = c.row;
  col = c.col;
  grid.SetCurrentCell(row, col);
  g.GridBusy = false;
  ++count;
}

void StoreSeries(GridControl& grid, GridState& g, RecordStore& store, int count) {
  g.GridBusy = true;
  if (store.RecCurrent > 0 && count > 0) {
    std::vector<std::string> values;
    values.reserve(static_cast<size_t>(count));
    // A blank last cell within count is handed to the store like the others.
    for (int i = 0; i < count; ++i) values.push_back(TextAt(grid, i));
    store.StoreSeries(store.RecCurrent, values);
  }
  g.GridBusy = false;
}

}  // namespace syl
