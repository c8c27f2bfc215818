/*
 * Lets a window call the series routines directly on a QTableWidget. Each function wraps the table
 * in a QtGrid for the length of the call and forwards to the routine of the same name; whatever is
 * passed by reference comes back changed to the caller.
 */
#include "toolkit/SeriesGrid_qt.h"

#include <QTableWidget>

#include "toolkit/GridControl_qt.h"
#include "toolkit/SeriesGrid.h"

namespace syl {

void SeriesGridKeyPress(int& keyAscii, QTableWidget* grid, GridState& g, int& row, int& col, int& count,
                        bool& typing, int wrapCol, int skip) {
  QtGrid q(grid, 0);
  // The QtGrid argument picks the overload on GridControl, so this is not a call to itself. The
  // other wrappers rely on the same choice.
  SeriesGridKeyPress(keyAscii, q, g, row, col, count, typing, wrapCol, skip);
}

void SelectSeriesCell(QTableWidget* grid, GridState& g, int& row, int& col, int& count, bool& ok, bool& typing) {
  QtGrid q(grid, 0);
  SelectSeriesCell(q, g, row, col, count, ok, typing);
}

void ValidateSeriesCell(QTableWidget* grid, GridState& g, int row, int col, int count, bool& ok) {
  QtGrid q(grid, 0);
  ValidateSeriesCell(q, g, row, col, count, ok);
}

void DeleteSeriesValue(QTableWidget* grid, GridState& g, int& row, int& col, int& count, bool& ok, bool& typing) {
  QtGrid q(grid, 0);
  DeleteSeriesValue(q, g, row, col, count, ok, typing);
}

void InsertSeriesValue(QTableWidget* grid, GridState& g, int& row, int& col, int& count, bool& ok, bool& typing) {
  QtGrid q(grid, 0);
  InsertSeriesValue(q, g, row, col, count, ok, typing);
}

void StoreSeries(QTableWidget* grid, GridState& g, RecordStore& store, int count) {
  QtGrid q(grid, 0);
  StoreSeries(q, g, store, count);
}

}  // namespace syl
