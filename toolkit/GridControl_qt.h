// The grid widgets seen as GridControls by the grid routines: a GridTable (a table view on the
// cells of a GridModel, for a grid that may hold a row for every record of a large section) or
// a QTableWidget.
#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <Qt>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/GridControl.h"

class QPoint;
class QTableView;
class QTableWidget;

namespace syl {

// The cells of a grid: text and colour word, kept as compactly as the rows allow, and made into
// Qt's display data only for the rows a view shows. Cells are not editable in place: the windows
// type into them through the grid routines. The views hear of changed cells once the event loop
// runs, in one notice for all the cells changed since the last one.
class GridModel : public QAbstractTableModel {
 public:
  static constexpr int kNoColour = -1;

  GridModel(int rows, int cols, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // Text (display and edit roles) and, for a painted cell, its background brush.
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  // The column headings and their alignment; rows are numbered from 1.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Blank rows in, rows out.
  bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

  // Cells by row and column from 0; outside the grid a text is empty and a colour kNoColour,
  // and setting does nothing.
  std::string text(int row, int col) const;
  void setText(int row, int col, std::string_view text);
  int colour(int row, int col) const;
  void setColour(int row, int col, int colour);

  int rows() const { return static_cast<int>(rows_.size()); }
  int cols() const { return cols_; }
  // Blank rows added at the end, or the last rows removed.
  void setRowCount(int rows);
  // Every cell blank and unpainted; the rows stay.
  void clearContents();
  // Replaces every row at once: `fill` hands each filled row's cells (in column order) to `add`;
  // `spare` blank rows follow them, and more until the grid has `minRows` rows. Nothing painted.
  using RowSink = std::function<void(const std::string_view* cells)>;
  void assign(const std::function<void(const RowSink& add)>& fill, int spare, int minRows);

  void setHeaderLabels(const QStringList& labels);
  void setHeaderAlignment(int col, Qt::Alignment alignment);

 private:
  struct Row {
    // Each cell in column order: its length (one byte; 255 and four bytes for a long text), then
    // its text. Empty for a blank row.
    std::string cells;
    // One colour word a column, or empty when no cell of the row is painted.
    std::vector<int> colours;
  };
  void changed(int firstRow, int lastRow, int firstCol, int lastCol);
  void announceChanges();

  int cols_;
  std::vector<Row> rows_;
  std::vector<QString> headings_;
  std::vector<Qt::Alignment> headingAlignment_;
  // The cells changed since the views last heard (none while firstRow_ > lastRow_).
  int firstRow_ = 0, lastRow_ = -1, firstCol_ = 0, lastCol_ = -1;
  bool announcing_ = false;
};

// A grid widget on a GridModel of its own, answering the calls a window makes on its grid:
// the rows it has, the blank rows it gets or loses, its headings. Rows and columns from 0.
class GridTable : public QTableView {
 public:
  GridTable(int rows, int cols, QWidget* parent = nullptr);

  GridModel* cells() const { return cells_; }
  int rowCount() const { return cells_->rows(); }
  int columnCount() const { return cells_->cols(); }
  void setRowCount(int rows) { cells_->setRowCount(rows); }
  void clearContents() { cells_->clearContents(); }
  void setHorizontalHeaderLabels(const QStringList& labels) { cells_->setHeaderLabels(labels); }
  // The current cell's row and column, -1 when there is none.
  int currentRow() const { return currentIndex().row(); }
  int currentColumn() const { return currentIndex().column(); }

 private:
  GridModel* cells_;
};

// The heading-row count is given, never guessed: a table grid has one (grid row 0 is the
// table's horizontal header, data row r is table row r - 1), a series grid none (grid row r is
// table row r). A QTableWidget's cells are created as they are written. Neither is editable in
// place: the windows type into the cells through the grid routines.
class QtGrid : public GridControl {
 public:
  QtGrid(GridTable* table, int headingRows);
  QtGrid(QTableWidget* table, int headingRows);
  // A GridTable or a QTableWidget seen as a table view.
  QtGrid(QTableView* table, int headingRows);

  QTableView* table() const { return table_; }
  int HeadingRows() const { return fixed_; }
  // The grid cell under a point of the table widget (as a mouse event gives it, in the table
  // widget's own coordinates), the heading row included; false when the point is on no cell.
  bool CellAt(const QPoint& pos, int& row, int& col) const;
  // The number of rows below the heading, made or removed at the end.
  void SetDataRows(int rows);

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
  QTableView* table_;
  GridModel* cells_;     // the GridTable's cells, or null
  QTableWidget* items_;  // the QTableWidget, or null
  int fixed_;
};

// The grid cell under a point of a table view (in the view's own coordinates, as a mouse event
// on the view gives it), with `headingRows` heading rows: with one, the horizontal header is grid
// row 0 and table row r is grid row r + 1. False when the point is on no cell.
bool TableCellAt(const QTableView* table, int headingRows, const QPoint& pos, int& row, int& col);

// Makes a grid widget ready for the grid routines: no selection painting over the cell
// colours, no editing in place, a white background.
void SetUpGridWidget(QTableView* table);
// Also: columns and rows of fixed size, no row heading, no focus of its own (the window's boxes keep
// the keys), a vertical scroll bar always shown and no horizontal one.
void SetUpFixedGrid(QTableView* table);

// Shows every cell of a column with the given alignment, cells made later included (the
// alignment of a grid column rather than of each cell).
void SetColumnAlignment(QTableView* table, int col, Qt::Alignment alignment);

}  // namespace syl
