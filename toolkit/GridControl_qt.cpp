#include "toolkit/GridControl_qt.h"

#include <QCursor>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>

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
    option->displayAlignment = alignment_;
  }

 private:
  Qt::Alignment alignment_;
};

QTableWidgetItem* MakeItem() {
  auto* item = new QTableWidgetItem;
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

int QtGrid::Rows() const { return table_->rowCount() + fixed_; }

int QtGrid::Cols() const { return table_->columnCount(); }

void QtGrid::InsertRow(int row) {
  int at = row - fixed_;
  if (at < 0) at = 0;
  if (at > table_->rowCount()) at = table_->rowCount();
  table_->insertRow(at);
}

void QtGrid::RemoveRow(int row) {
  const int at = row - fixed_;
  if (at < 0 || at >= table_->rowCount()) return;
  table_->removeRow(at);
}

std::string QtGrid::Text(int row, int col) const {
  if (row < 0 || col < 0 || col >= Cols()) return std::string();
  if (row < fixed_) {
    QTableWidgetItem* h = table_->horizontalHeaderItem(col);
    return h ? FromQ(h->text()) : std::string();
  }
  QTableWidgetItem* item = table_->item(row - fixed_, col);
  return item ? FromQ(item->text()) : std::string();
}

void QtGrid::SetText(int row, int col, const std::string& text) {
  if (row < 0 || col < 0 || col >= Cols()) return;
  if (row < fixed_) {
    QTableWidgetItem* h = table_->horizontalHeaderItem(col);
    if (!h) table_->setHorizontalHeaderItem(col, h = new QTableWidgetItem);
    h->setText(ToQ(text));
    return;
  }
  if (row - fixed_ >= table_->rowCount()) return;
  QTableWidgetItem* item = table_->item(row - fixed_, col);
  if (!item) {
    if (text.empty()) return;
    table_->setItem(row - fixed_, col, item = MakeItem());
  }
  item->setText(ToQ(text));
}

int QtGrid::CellColour(int row, int col) const {
  if (row < fixed_ || col < 0 || col >= Cols()) return Colour::White;
  QTableWidgetItem* item = table_->item(row - fixed_, col);
  if (!item || item->background().style() == Qt::NoBrush) return Colour::White;
  return ColourWord(item->background().color());
}

void QtGrid::SetCellColour(int row, int col, int colour) {
  // The heading row keeps its own look.
  if (row < fixed_ || col < 0 || col >= Cols() || row - fixed_ >= table_->rowCount()) return;
  QTableWidgetItem* item = table_->item(row - fixed_, col);
  if (!item) table_->setItem(row - fixed_, col, item = MakeItem());
  item->setBackground(ColourOf(colour));
}

void QtGrid::SetCurrentCell(int row, int col) {
  if (row < fixed_ || row - fixed_ >= table_->rowCount() || col < 0 || col >= Cols()) return;
  table_->setCurrentCell(row - fixed_, col);
}

int QtGrid::CurrentRow() const { return table_->currentRow() < 0 ? -1 : table_->currentRow() + fixed_; }

int QtGrid::CurrentCol() const { return table_->currentColumn(); }

int QtGrid::TopRow() const {
  int top = table_->rowAt(0);
  return top < 0 ? fixed_ : top + fixed_;
}

void QtGrid::SetTopRow(int row) {
  int at = row - fixed_;
  if (at < 0 || at >= table_->rowCount()) return;
  table_->scrollTo(table_->model()->index(at, 0), QAbstractItemView::PositionAtTop);
}

int QtGrid::MouseRow() const {
  int r = table_->rowAt(table_->viewport()->mapFromGlobal(QCursor::pos()).y());
  return r < 0 ? -1 : r + fixed_;
}

bool QtGrid::CellAt(const QPoint& pos, int& row, int& col) const { return TableCellAt(table_, fixed_, pos, row, col); }

bool TableCellAt(const QTableView* table, int headingRows, const QPoint& pos, int& row, int& col) {
  QHeaderView* header = table->horizontalHeader();
  if (headingRows > 0 && !header->isHidden() && header->geometry().contains(pos)) {
    row = 0;
    col = header->logicalIndexAt(header->mapFrom(table, pos));
    return col >= 0;
  }
  const QPoint at = table->viewport()->mapFrom(table, pos);
  if (!table->viewport()->rect().contains(at)) return false;
  const int r = table->rowAt(at.y());
  const int c = table->columnAt(at.x());
  if (r < 0 || c < 0) return false;
  row = r + headingRows;
  col = c;
  return true;
}

void SetUpGridWidget(QTableWidget* table) {
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);
  QPalette pal = table->palette();
  pal.setColor(QPalette::Base, Qt::white);
  table->setPalette(pal);
}

void SetColumnAlignment(QTableWidget* table, int col, Qt::Alignment alignment) {
  table->setItemDelegateForColumn(col, new AlignedColumn(table, alignment));
}

}  // namespace syl
