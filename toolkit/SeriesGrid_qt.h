// The series-grid routines on a QTableWidget of five columns without a heading row. A series
// window hides the table's horizontal header, so that UnhighlightRow (TableGrid_qt.h) clears
// its selected row when the grid loses the focus.
#pragma once
#include "toolkit/RecordStore.h"

class QTableWidget;

namespace syl {

void SeriesGridKeyPress(int& keyAscii, QTableWidget* grid, GridState& g, int& row, int& col, int& count,
                        bool& typing, int wrapCol, int skip);
void SelectSeriesCell(QTableWidget* grid, GridState& g, int& row, int& col, int& count, bool& ok, bool& typing);
void ValidateSeriesCell(QTableWidget* grid, GridState& g, int row, int col, int count, bool& ok);
void DeleteSeriesValue(QTableWidget* grid, GridState& g, int& row, int& col, int& count, bool& ok, bool& typing);
void InsertSeriesValue(QTableWidget* grid, GridState& g, int& row, int& col, int& count, bool& ok, bool& typing);
void StoreSeries(QTableWidget* grid, GridState& g, RecordStore& store, int count);

}  // namespace syl
