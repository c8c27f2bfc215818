// A QTableWidget seen as a GridControl by the grid routines.
#pragma once
#include "toolkit/GridControl.h"

class QTableWidget;

namespace syl {

// The first fixedRows grid rows are the table's horizontal header (a table grid's heading
// row); the data rows follow. Cells are created as they are written and are not editable in
// place: the windows type into them through the grid routines.
class QtGrid : public GridControl {
 public:
  QtGrid(QTableWidget* table, int fixedRows) : table_(table), fixed_(fixedRows) {}

  int Rows() const override;
  int Cols() const override;
  void InsertRow(int row) override;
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

// Makes a table widget ready for the grid routines: no selection painting over the cell
// colours, no editing in place, a white background.
void SetUpGridWidget(QTableWidget* table);

}  // namespace syl
