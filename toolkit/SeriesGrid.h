// Series grids: the values of one record typed straight into the cells, five a row, value
// after value. Value k (from 1) stands at position k - 1: row (k - 1) / columns, column
// (k - 1) % columns. The first cell holds the series' first value and is never selected.
// count is the window's number of cells in use (the values and at most one blank cell after
// them); typing says whether the next digit typed is appended to the selected cell's text.
// A cell takes at most kSeriesCellLength characters: the width of a value in the file.
// The routines work on any GridControl: a window gives them its table as a QtGrid without a
// heading row (GridControl_qt.h); the core tests give them a grid in memory.
#pragma once
#include <string>

#include "toolkit/FieldCheck.h"
#include "toolkit/GridControl.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/RecordStore.h"

namespace syl {

// The series grid handles Backspace, Tab, Enter and the apostrophe (toolkit/KeyCodes.h).

constexpr int kSeriesCellLength = 10;

// Blanks every cell and forgets the selection: the grid is ready for a new series (count 0).
void StartSeries(GridControl& grid, GridState& g, int& count, bool& typing);
// Shows record k's series, value i of it at position i - 1, over a started grid; count becomes
// the number of values.
void FillSeriesGrid(GridControl& grid, GridState& g, const RecordStore& store, int k, int& count, bool& typing);

// Handles one typed key in the selected cell; a key that finishes the cell is consumed
// (keyAscii becomes 0) and the selection moves on.
void SeriesGridKeyPress(int& keyAscii, GridControl& grid, GridState& g, int& row, int& col, int& count,
                        bool& typing, int wrapCol, int skip);
// Checks and unpaints the cell left, selects the target cell (kept within the cells in use)
// and scrolls. A newly selected cell is typed over: typing starts afresh.
void SelectSeriesCell(GridControl& grid, GridState& g, int& row, int& col, int& count, bool& ok, bool& typing);
// Checks one cell and paints it red when it fails.
void ValidateSeriesCell(GridControl& grid, GridState& g, int row, int col, int count, bool& ok);
// Selects the cell and deletes its value; later values move back one cell.
void DeleteSeriesValue(GridControl& grid, GridState& g, int& row, int& col, int& count, bool& ok, bool& typing);
// Selects the cell and makes room at it; later values move forward one cell.
void InsertSeriesValue(GridControl& grid, GridState& g, int& row, int& col, int& count, bool& ok, bool& typing);
// Stores the first count cells as the entries of RecCurrent.
void StoreSeries(GridControl& grid, GridState& g, RecordStore& store, int count);

// The limits of one series value: 0 to seriesMax when seriesMax > 0, else at least 0; a blank
// value passes.
constexpr FieldLimits SeriesValueLimits(double seriesMax) {
  if (seriesMax > 0) return RangeLimits(Same(0, seriesMax));
  return {.kind = CheckKind::Minimum, .hard = Same(0)};
}
// The check of one series value against those limits.
bool SeriesValueInRange(const std::string& text, double seriesMax);

}  // namespace syl
