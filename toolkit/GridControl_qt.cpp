/*
 * Puts grid cells on screen through Qt table views and answers the GridControl calls on them.
 * GridModel holds each row as one packed string with optional colours; a write changes the row at
 * once and widens a pending area, which a queued call later announces to the views in one signal.
 * Row inserts, removals and whole replacements are signalled immediately instead, so they must
 * also settle that pending area. QtGrid subtracts the heading count to get from a grid row to a
 * model row, then goes to the GridModel, the QTableWidget's items or the plain model interface.
 */
#include "toolkit/GridControl_qt.h"

#include <QCursor>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <cstdint>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/Globsubs.h"

namespace syl {

namespace {

// Draws the cells of its column with one alignment.
class AlignedColumn : public QStyledItemDelegate {
 public:
  AlignedColumn(QObject* parent, Qt::Alignment alignment) : QStyledItemDelegate(parent), alignment_(alignment) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Set after the base call, which fills the option from the model and would otherwise overwrite
    // this alignment.
    option->displayAlignment = alignment_;
  }

 private:
  Qt::Alignment alignment_;
};

// Leaves out Qt::ItemIsEditable, which a new item has by default, so that cells made on demand
// cannot be edited in place.
QTableWidgetItem* MakeItem() {
  auto* item = new QTableWidgetItem;
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// A packed row (GridModel::Row::cells): each cell's length in one byte, or kLongCell and four
// bytes, then its text.
constexpr unsigned char kLongCell = 255;

// Lengths count bytes. A 3-byte text takes 4 bytes in all; one of 300 bytes is stored as 255, then
// 44, 1, 0, 0 (low byte first), then the text. A length of exactly 255 also needs the long form,
// because that byte value is the marker.
void AppendCell(std::string& packed, std::string_view text) {
  if (text.size() < kLongCell) {
    packed += static_cast<char>(text.size());
  } else {
    const auto n = static_cast<std::uint32_t>(text.size());
    packed += static_cast<char>(kLongCell);
    for (int b = 0; b < 4; ++b) packed += static_cast<char>((n >> (8 * b)) & 0xFF);
  }
  packed.append(text);
}

// Cell `col` of a packed row, as a view into it; blank past the row's end.
std::string_view CellOf(const std::string& packed, int col) {
  // Cells have no index, so reaching one means stepping over all those before it. The view
  // returned points into `packed` and is invalid once that string changes.
  size_t at = 0;
  for (int c = 0; at < packed.size(); ++c) {
    size_t n = static_cast<unsigned char>(packed[at++]);
    if (n == kLongCell) {
      n = 0;
      for (int b = 0; b < 4; ++b) n |= static_cast<size_t>(static_cast<unsigned char>(packed[at++])) << (8 * b);
    }
    if (c == col) return std::string_view(packed.data() + at, n);
    at += n;
  }
  return std::string_view();
}

// The cells "ab" and "" pack to the bytes 2, 'a', 'b', 0. A row with no text at all packs to an
// empty string, which CellOf reads as blank in every column, so blank rows need no cell storage.
// The reserved size allows one length byte a cell; long cells make the string grow beyond it.
std::string Pack(const std::string_view* cells, int cols) {
  bool blank = true;
  size_t size = 0;
  for (int c = 0; c < cols; ++c) {
    blank = blank && cells[c].empty();
    size += cells[c].size() + 1;
  }
  std::string packed;
  if (blank) return packed;
  packed.reserve(size);
  for (int c = 0; c < cols; ++c) AppendCell(packed, cells[c]);
  return packed;
}

}  // namespace

// ---- GridModel ------------------------------------------------------------------------------

GridModel::GridModel(int rows, int cols, QObject* parent)
    : QAbstractTableModel(parent),
      cols_(std::max(0, cols)),
      rows_(static_cast<size_t>(std::max(0, rows))),
      headings_(static_cast<size_t>(cols_)),
      headingAlignment_(static_cast<size_t>(cols_)) {}

// Qt asks for the children of a cell with a valid parent; a table has none, hence 0 here and in
// columnCount.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      const std::string t = text(index.row(), index.column());
      return t.empty() ? QVariant() : QVariant(ToQ(t));
    }
    case Qt::BackgroundRole: {
      const int c = colour(index.row(), index.column());
      return c == kNoColour ? QVariant() : QVariant(QBrush(ColourOf(c)));
    }
    default:
      return QVariant();
  }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= rows() || index.column() >= cols_) return false;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      setText(index.row(), index.column(), FromQ(value.toString()));
      return true;
    case Qt::BackgroundRole: {
      const QBrush brush = value.value<QBrush>();
      // A brush without a style means unpainted, so setting an empty QVariant removes the cell's
      // colour instead of painting it black.
      setColour(index.row(), index.column(), brush.style() == Qt::NoBrush ? kNoColour : ColourWord(brush.color()));
      return true;
    }
    default:
      return false;
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && section >= 0 && section < cols_) {
    const size_t c = static_cast<size_t>(section);
    // A null heading was never set and falls through to the base class, which answers with the
    // column's number.
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && !headings_[c].isNull()) return headings_[c];
    if (role == Qt::TextAlignmentRole && headingAlignment_[c] != Qt::Alignment())
      return QVariant::fromValue(headingAlignment_[c]);
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

bool GridModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
  if (orientation != Qt::Horizontal || section < 0 || section >= cols_) return false;
  const size_t c = static_cast<size_t>(section);
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    headings_[c] = value.toString();
    // Setting an empty heading must leave the column blank, so a null string is turned into an
    // empty, non-null one; otherwise headerData would show the number again.
    if (headings_[c].isNull()) headings_[c] = QString("");
  } else if (role == Qt::TextAlignmentRole) {
    headingAlignment_[c] = Qt::Alignment(value.toInt());
  } else {
    return false;
  }
  emit headerDataChanged(Qt::Horizontal, section, section);
  return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool GridModel::insertRows(int row, int count, const QModelIndex& parent) {
  // `row` may equal rows(), which appends.
  if (parent.isValid() || row < 0 || row > rows() || count < 1) return false;
  beginInsertRows(QModelIndex(), row, row + count - 1);
  rows_.insert(rows_.begin() + row, static_cast<size_t>(count), Row{});
  endInsertRows();
  // The pending area holds row numbers from before the insert: with row 5 pending, a row put in at
  // 2 moves that cell to 6. Widening the area to the whole grid covers the moved cells wherever
  // they went; removeRows does the same.
  if (lastRow_ >= firstRow_) changed(0, rows() - 1, 0, cols_ - 1);  // the changed cells moved
  return true;
}

bool GridModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count < 1 || row + count > rows()) return false;
  beginRemoveRows(QModelIndex(), row, row + count - 1);
  rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
  endRemoveRows();
  if (lastRow_ >= firstRow_) changed(0, rows() - 1, 0, cols_ - 1);
  return true;
}

std::string GridModel::text(int row, int col) const {
  if (row < 0 || row >= rows() || col < 0 || col >= cols_) return std::string();
  return std::string(CellOf(rows_[static_cast<size_t>(row)].cells, col));
}

// Changing one cell rebuilds its whole row, since a new length shifts everything after it. The
// views in `cells` point into the old string, so Pack must finish the new one before it is
// assigned to `packed`. Unchanged text returns early and causes no repaint.
void GridModel::setText(int row, int col, std::string_view text) {
  if (row < 0 || row >= rows() || col < 0 || col >= cols_) return;
  std::string& packed = rows_[static_cast<size_t>(row)].cells;
  if (CellOf(packed, col) == text) return;
  std::vector<std::string_view> cells(static_cast<size_t>(cols_));
  for (int c = 0; c < cols_; ++c) cells[static_cast<size_t>(c)] = c == col ? text : CellOf(packed, c);
  packed = Pack(cells.data(), cols_);
  changed(row, row, col, col);
}

int GridModel::colour(int row, int col) const {
  if (row < 0 || row >= rows() || col < 0 || col >= cols_) return kNoColour;
  const std::vector<int>& colours = rows_[static_cast<size_t>(row)].colours;
  return colours.empty() ? kNoColour : colours[static_cast<size_t>(col)];
}

void GridModel::setColour(int row, int col, int colour) {
  if (row < 0 || row >= rows() || col < 0 || col >= cols_) return;
  std::vector<int>& colours = rows_[static_cast<size_t>(row)].colours;
  if (colours.empty()) {
    // Removing the colour from an unpainted row must not allocate a colour for each column.
    if (colour == kNoColour) return;
    colours.assign(static_cast<size_t>(cols_), kNoColour);
  }
  if (colours[static_cast<size_t>(col)] == colour) return;
  colours[static_cast<size_t>(col)] = colour;
  changed(row, row, col, col);
}

void GridModel::setRowCount(int n) {
  n = std::max(0, n);
  if (n > rows())
    insertRows(rows(), n - rows());
  else if (n < rows())
    removeRows(n, rows() - n);
}

void GridModel::clearContents() {
  for (Row& r : rows_) r = Row{};
  if (!rows_.empty()) changed(0, rows() - 1, 0, cols_ - 1);
}

// The rows are built aside, so `fill` can still read the old cells while it runs. Each call of
// `add` must pass cols_ views; they need to last only for that call, as Pack copies the text.
void GridModel::assign(const std::function<void(const RowSink& add)>& fill, int spare, int minRows) {
  std::vector<Row> fresh;
  fill([this, &fresh](const std::string_view* cells) { fresh.push_back(Row{Pack(cells, cols_), {}}); });
  // With 3 filled rows, 2 spare and a minimum of 10, the grid gets max(3 + 2, 10) = 10 rows; with
  // 12 filled it gets 14.
  fresh.resize(std::max(fresh.size() + static_cast<size_t>(std::max(0, spare)), static_cast<size_t>(std::max(0, minRows))));
  beginResetModel();
  rows_.swap(fresh);
  // The reset makes the views read everything anew, so pending changes are dropped. A call already
  // queued then finds an empty area and emits nothing.
  firstRow_ = 0;
  lastRow_ = -1;
  endResetModel();
}

void GridModel::setHeaderLabels(const QStringList& labels) {
  // Surplus labels are ignored, and columns without a label keep the heading they had.
  for (int c = 0; c < cols_ && c < labels.size(); ++c) setHeaderData(c, Qt::Horizontal, labels[c], Qt::DisplayRole);
}

void GridModel::setHeaderAlignment(int col, Qt::Alignment alignment) {
  setHeaderData(col, Qt::Horizontal, static_cast<int>(alignment), Qt::TextAlignmentRole);
}

// Keeps one rectangle around all changes: cells (2,1) and (7,3) become rows 2 to 7, columns 1 to
// 3, including cells that did not change. This bounds the bookkeeping however many cells are
// written.
void GridModel::changed(int firstRow, int lastRow, int firstCol, int lastCol) {
  if (lastRow_ < firstRow_) {
    firstRow_ = firstRow;
    lastRow_ = lastRow;
    firstCol_ = firstCol;
    lastCol_ = lastCol;
  } else {
    firstRow_ = std::min(firstRow_, firstRow);
    lastRow_ = std::max(lastRow_, lastRow);
    firstCol_ = std::min(firstCol_, firstCol);
    lastCol_ = std::max(lastCol_, lastCol);
  }
  if (announcing_) return;
  announcing_ = true;
  // Queued, so a loop writing thousands of cells costs one notice; announcing_ keeps further
  // changes from queuing more. With the model as context object, Qt discards the call if the model
  // is destroyed first.
  QMetaObject::invokeMethod(this, [this] { announceChanges(); }, Qt::QueuedConnection);
}

// The flag and the area are cleared before the signal goes out, so a change made by a slot that
// receives it starts a new area and queues a new call. The last row is limited to the present row
// count, because rows may have gone since the change was recorded.
void GridModel::announceChanges() {
  announcing_ = false;
  const int last = std::min(lastRow_, rows() - 1);
  const int first = firstRow_;
  firstRow_ = 0;
  lastRow_ = -1;
  if (first > last || cols_ == 0) return;
  emit dataChanged(index(first, std::max(0, firstCol_)), index(last, std::min(lastCol_, cols_ - 1)));
}

// ---- GridTable ------------------------------------------------------------------------------

GridTable::GridTable(int rows, int cols, QWidget* parent)
    : QTableView(parent), cells_(new GridModel(rows, cols, this)) {
  // setModel does not take ownership; the model is deleted with the table because the table is its
  // parent.
  setModel(cells_);
}

// ---- QtGrid ---------------------------------------------------------------------------------

QtGrid::QtGrid(GridTable* table, int headingRows) : table_(table), cells_(table->cells()), items_(nullptr), fixed_(headingRows) {}

QtGrid::QtGrid(QTableWidget* table, int headingRows) : table_(table), cells_(nullptr), items_(table), fixed_(headingRows) {}

// At most one of cells_ and items_ is set. If the view has some other model both stay null: data
// cells then read as empty and white, and writes to them do nothing.
QtGrid::QtGrid(QTableView* table, int headingRows)
    : table_(table),
      cells_(dynamic_cast<GridModel*>(table->model())),
      items_(qobject_cast<QTableWidget*>(table)),
      fixed_(headingRows) {}

int QtGrid::Rows() const { return table_->model()->rowCount() + fixed_; }

int QtGrid::Cols() const { return table_->model()->columnCount(); }

void QtGrid::InsertRow(int row) {
  const int count = table_->model()->rowCount();
  // With one heading row and five data rows, AddRow passes 6, which becomes 5, the end of the
  // model. A row inside the heading becomes data row 0, and one past the end appends.
  const int at = std::clamp(row - fixed_, 0, count);
  table_->model()->insertRows(at, 1);
}

void QtGrid::RemoveRow(int row) {
  const int at = row - fixed_;
  if (at < 0 || at >= table_->model()->rowCount()) return;
  table_->model()->removeRows(at, 1);
}

void QtGrid::SetDataRows(int rows) {
  if (cells_)
    cells_->setRowCount(rows);
  else if (items_)
    items_->setRowCount(rows);
}

std::string QtGrid::Text(int row, int col) const {
  if (row < 0 || col < 0 || col >= Cols()) return std::string();
  if (row < fixed_) {
    // The item is asked directly because a QTableWidget's model answers with the column number
    // where no heading item exists, and here such a heading must read as empty.
    if (items_) {
      QTableWidgetItem* h = items_->horizontalHeaderItem(col);
      return h ? FromQ(h->text()) : std::string();
    }
    return FromQ(table_->model()->headerData(col, Qt::Horizontal).toString());
  }
  if (cells_) return cells_->text(row - fixed_, col);
  QTableWidgetItem* item = items_ ? items_->item(row - fixed_, col) : nullptr;
  return item ? FromQ(item->text()) : std::string();
}

void QtGrid::SetText(int row, int col, const std::string& text) {
  if (row < 0 || col < 0 || col >= Cols()) return;
  if (row < fixed_) {
    if (items_) {
      QTableWidgetItem* h = items_->horizontalHeaderItem(col);
      if (!h) items_->setHorizontalHeaderItem(col, h = new QTableWidgetItem);
      h->setText(ToQ(text));
    } else {
      // The role defaults to Qt::EditRole, which GridModel stores as the same heading as the
      // display role.
      table_->model()->setHeaderData(col, Qt::Horizontal, ToQ(text));
    }
    return;
  }
  if (cells_) {
    cells_->setText(row - fixed_, col, text);
    return;
  }
  if (!items_ || row - fixed_ >= items_->rowCount()) return;
  QTableWidgetItem* item = items_->item(row - fixed_, col);
  if (!item) {
    // A missing item already reads as empty, so blank text need not create one.
    if (text.empty()) return;
    items_->setItem(row - fixed_, col, item = MakeItem());
  }
  item->setText(ToQ(text));
}

int QtGrid::CellColour(int row, int col) const {
  if (row < fixed_ || col < 0 || col >= Cols()) return Colour::White;
  if (cells_) {
    const int c = cells_->colour(row - fixed_, col);
    return c == GridModel::kNoColour ? Colour::White : c;
  }
  QTableWidgetItem* item = items_ ? items_->item(row - fixed_, col) : nullptr;
  // An item without a brush is unpainted and reads as white, matching what a GridModel cell with
  // kNoColour gives.
  if (!item || item->background().style() == Qt::NoBrush) return Colour::White;
  return ColourWord(item->background().color());
}

void QtGrid::SetCellColour(int row, int col, int colour) {
  // The heading row keeps its own look.
  if (row < fixed_ || col < 0 || col >= Cols() || row - fixed_ >= table_->model()->rowCount()) return;
  if (cells_) {
    cells_->setColour(row - fixed_, col, colour);
    return;
  }
  if (!items_) return;
  QTableWidgetItem* item = items_->item(row - fixed_, col);
  if (!item) items_->setItem(row - fixed_, col, item = MakeItem());
  item->setBackground(ColourOf(colour));
}

void QtGrid::SetCurrentCell(int row, int col) {
  // Out of range calls leave the current cell as it was, so a heading row can never become
  // current.
  if (row < fixed_ || row - fixed_ >= table_->model()->rowCount() || col < 0 || col >= Cols()) return;
  table_->setCurrentIndex(table_->model()->index(row - fixed_, col));
}

int QtGrid::CurrentRow() const {
  const int r = table_->currentIndex().row();
  // The heading count is not added to "none": with one heading row, -1 + 1 would be 0 and pass for
  // the heading.
  return r < 0 ? -1 : r + fixed_;
}

int QtGrid::CurrentCol() const { return table_->currentIndex().column(); }

int QtGrid::TopRow() const {
  // Position 0 is the viewport's top edge, so this is the first row at least partly visible. With
  // no row there, the first row below the heading is reported, even in an empty grid.
  int top = table_->rowAt(0);
  return top < 0 ? fixed_ : top + fixed_;
}

void QtGrid::SetTopRow(int row) {
  int at = row - fixed_;
  if (at < 0 || at >= table_->model()->rowCount()) return;
  table_->scrollTo(table_->model()->index(at, 0), QAbstractItemView::PositionAtTop);
}

int QtGrid::MouseRow() const {
  // Only the height is used, so a pointer beside the table still gives the row level with it.
  int r = table_->rowAt(table_->viewport()->mapFromGlobal(QCursor::pos()).y());
  return r < 0 ? -1 : r + fixed_;
}

bool QtGrid::CellAt(const QPoint& pos, int& row, int& col) const { return TableCellAt(table_, fixed_, pos, row, col); }

// The header is tested first because it lies outside the viewport, where rowAt and columnAt do not
// look. `row` and `col` hold a cell only when the result is true: a point on the header past the
// last column sets them to 0 and -1 and returns false.
bool TableCellAt(const QTableView* table, int headingRows, const QPoint& pos, int& row, int& col) {
  QHeaderView* header = table->horizontalHeader();
  if (headingRows > 0 && !header->isHidden() && header->geometry().contains(pos)) {
    row = 0;
    col = header->logicalIndexAt(header->mapFrom(table, pos));
    return col >= 0;
  }
  const QPoint at = table->viewport()->mapFrom(table, pos);
  // rowAt looks only at the height, and columnAt only at the horizontal position. Without this
  // test a point on a scroll bar or row heading could be taken for a cell.
  if (!table->viewport()->rect().contains(at)) return false;
  const int r = table->rowAt(at.y());
  const int c = table->columnAt(at.x());
  if (r < 0 || c < 0) return false;
  row = r + headingRows;
  col = c;
  return true;
}

void SetUpGridWidget(QTableView* table) {
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab then moves the focus to the next widget instead of from cell to cell.
  table->setTabKeyNavigation(false);
  QPalette pal = table->palette();
  // Base is the palette role with which item views fill their background.
  pal.setColor(QPalette::Base, Qt::white);
  table->setPalette(pal);
}

void SetUpFixedGrid(QTableView* table) {
  SetUpGridWidget(table);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setVisible(false);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->setFocusPolicy(Qt::NoFocus);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A scroll bar that is always there keeps the viewport's width the same whether or not the rows
  // fill the height, so fixed columns keep fitting.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void SetColumnAlignment(QTableView* table, int col, Qt::Alignment alignment) {
  // The view does not own its delegates; giving the table as parent has it deleted with the table.
  table->setItemDelegateForColumn(col, new AlignedColumn(table, alignment));
}

}  // namespace syl
