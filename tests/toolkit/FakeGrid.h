// A grid control in memory for the grid routines' core tests.
#pragma once
#include <string>
#include <vector>

#include "toolkit/Globsubs.h"
#include "toolkit/GridControl.h"

namespace syltest {

// Holds the cells as a vector of rows, each cols_ wide; the row count is simply the vector's size.
// Reading a cell outside the grid gives empty text or white, and writing one does nothing.
class FakeGrid : public syl::GridControl {
 public:
  FakeGrid(int rows, int cols) : cols_(cols) {
    for (int r = 0; r < rows; ++r) AddRow();
  }

  int Rows() const override { return static_cast<int>(cells_.size()); }
  int Cols() const override { return cols_; }
  // Takes 0 to Rows(), where Rows() appends. The range is not checked here, so the caller must
  // keep to it; RemoveRow ignores a row that is not there.
  void InsertRow(int row) override {
    cells_.insert(cells_.begin() + row, std::vector<Cell>(static_cast<size_t>(cols_)));
  }
  void RemoveRow(int row) override {
    if (row >= 0 && row < Rows()) cells_.erase(cells_.begin() + row);
  }
  std::string Text(int r, int c) const override { return valid(r, c) ? cells_[r][c].text : std::string(); }
  void SetText(int r, int c, const std::string& t) override {
    if (valid(r, c)) cells_[r][c].text = t;
  }
  int CellColour(int r, int c) const override { return valid(r, c) ? cells_[r][c].colour : syl::Colour::White; }
  void SetCellColour(int r, int c, int colour) override {
    if (valid(r, c)) cells_[r][c].colour = colour;
  }
  // Stored as given, with no check against the grid's size, and not moved when rows are inserted
  // or removed.
  void SetCurrentCell(int r, int c) override {
    row_ = r;
    col_ = c;
  }
  int CurrentRow() const override { return row_; }
  int CurrentCol() const override { return col_; }
  int TopRow() const override { return top_; }
  void SetTopRow(int r) override { top_ = r; }
  int MouseRow() const override { return -1; }

  // Fills cells from a list of texts, row after row from (row, 0).
  void Fill(int row, const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) {
      // With 3 columns and row 2, the fifth text (i = 4) goes to row 3, column 1. cols_ must not
      // be 0.
      int r = row + static_cast<int>(i) / cols_, c = static_cast<int>(i) % cols_;
      // SetText drops text for a missing row, so the row has to exist first.
      EnsureRow(r);
      SetText(r, c, texts[i]);
    }
  }
  // The texts of a row.
  std::vector<std::string> Row(int r) const {
    std::vector<std::string> v;
    for (int c = 0; c < cols_; ++c) v.push_back(Text(r, c));
    return v;
  }
  // The first n cells, row after row.
  std::vector<std::string> Series(int n) const {
    // Gives n texts even when the grid has fewer cells; those past the last row are empty.
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(Text(i / cols_, i % cols_));
    return v;
  }

 private:
  struct Cell {
    std::string text;
    int colour = syl::Colour::White;
  };
  bool valid(int r, int c) const { return r >= 0 && r < Rows() && c >= 0 && c < cols_; }
  std::vector<std::vector<Cell>> cells_;
  int cols_;
  int row_ = 0, col_ = 0, top_ = 0;
};

}  // namespace syltest
