// What the grid routines ask of a grid control: its rows and columns, the text and
// background colour of a cell, the current cell, the top visible row and the row under
// the mouse. Rows and columns are counted from 0; a table grid's row 0 is its fixed
// heading row.
#pragma once
#include <string>

namespace syl {

class GridControl {
 public:
  virtual ~GridControl() = default;

  virtual int Rows() const = 0;
  virtual int Cols() const = 0;
  // Inserts a blank row at the given row; at Rows() it is added at the end.
  virtual void InsertRow(int row) = 0;
  void AddRow() { InsertRow(Rows()); }
  // Removes a row below the heading; nothing for a row outside the grid.
  virtual void RemoveRow(int row) = 0;

  virtual std::string Text(int row, int col) const = 0;  // empty outside the grid
  virtual void SetText(int row, int col, const std::string& text) = 0;
  virtual int CellColour(int row, int col) const = 0;  // colour word
  virtual void SetCellColour(int row, int col, int colour) = 0;

  virtual void SetCurrentCell(int row, int col) = 0;
  virtual int CurrentRow() const = 0;
  virtual int CurrentCol() const = 0;

  virtual int TopRow() const = 0;
  virtual void SetTopRow(int row) = 0;
  // The row under the mouse pointer; -1 when it is over no row.
  virtual int MouseRow() const = 0;

  // Adds rows at the end until the grid has the row.
  void EnsureRow(int row) {
    while (Rows() <= row) AddRow();
  }
};

}  // namespace syl
