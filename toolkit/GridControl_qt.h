// A QTableWidget seen as a GridControl by the grid routines.
#pragma once
#include <Qt>

#include "toolkit/GridControl.h"

class QPoint;
class QTableView;
class QTableWidget;

namespace syl {

// The heading-row count is given, never guessed: a table grid has one (grid row 0 is the
// table's horizontal header, data row r is table row r - 1), a series grid none (grid row r is
// table row r). Cells are created as they are written and are not editable in place: the
// windows type into them through the grid routines.
class QtGrid : public GridControl {
 public:
  QtGrid(QTableWidget* table, int headingRows) : table_(table), fixed_(headingRows) {}

  QTableWidget* table() const { return table_; }
  int HeadingRows() const { return fixed_; }
  // The grid cell under a point of the table widget (as a mouse event gives it, in the table
  // widget's own coordinates), the heading row included; false when the point is on no cell.
  bool CellAt(const QPoint& pos, int& row, int& col) const;

  int Rows() const override;
  int Cols() const override;
  void InsertRow(int row) override;
  void RemoveRow(int row) override;
  std::string Text(int row, int col) const override;
  void SetText(int row, int col, const std::string& text) override;
  int CellColour(int row, int col) const override;
  void SetCellColour(int row, int col, int colour) override;
  void SetCurrentCell(int row, int col) override;
  int CurrentRow() const override;
  int CurrentCol() const override;
  int TopRow() const override;
  void SetTopRow(int row) override;
  int MouseRow() const override;

 private:
  QTableWidget* table_;
  int fixed_;
};

// The grid cell under a point of a table view (in the view's own coordinates, as a mouse event
// on the view gives it), with `headingRows` heading rows: with one, the horizontal header is grid
// row 0 and table row r is grid row r + 1. False when the point is on no cell.
bool TableCellAt(const QTableView* table, int headingRows, const QPoint& pos, int& row, int& col);

// Makes a table widget ready for the grid routines: no selection painting over the cell
// colours, no editing in place, a white background.
void SetUpGridWidget(QTableWidget* table);

// Shows every cell of a column with the given alignment, cells made later included (the
// alignment of a grid column rather than of each cell).
void SetColumnAlignment(QTableWidget* table, int col, Qt::Alignment alignment);

}  // namespace syl
