/*
 * Keeps three things in step: the names in NameListModel, the text in the combo's edit field and
 * the accepted name. Shown text is accepted once leave() has checked its length and passed it to
 * setAccepted(); restore(), enter() and unselect() go back to the last accepted name. List changes
 * reach the combo through the model's reset, insert and remove notifications, and the methods that
 * make them save the edit text first and put it back last, with the combo's signals held
 * meanwhile. Sorted insertion relies on the list already being in ListBefore order.
 */
#include "toolkit/IdentifierBox.h"

#include <QAbstractListModel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "toolkit/Globsubs.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/Numbers.h"
#include "toolkit/TypingLimit.h"

namespace syl {

// The names of a box as the box was given them, shown to the combo and its drop-down list as
// rows of text made only when asked for.
class NameListModel : public QAbstractListModel {
 public:
  explicit NameListModel(QObject* parent) : QAbstractListModel(parent) {}

  const std::vector<std::string>& names() const { return names_; }
  void assign(std::vector<std::string> names) {
    // The combo answers a reset by changing its current row and edit text, so setSortedList()
    // saves the text before it calls this.
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!valid(index) || (role != Qt::DisplayRole && role != Qt::EditRole)) return QVariant();
    return ToQ(names_[static_cast<size_t>(index.row())]);
  }
  // QComboBox::insertItem() first asks insertRows() for an empty row and then writes the text
  // here, so adding a name needs both.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!valid(index) || (role != Qt::DisplayRole && role != Qt::EditRole)) return false;
    names_[static_cast<size_t>(index.row())] = FromQ(value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return valid(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
  }
  bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override {
    // A row equal to rowCount() appends. The last row announced is inclusive: row 2 with count 3
    // announces rows 2 to 4.
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1) return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    names_.insert(names_.begin() + row, static_cast<size_t>(count), std::string());
    endInsertRows();
    return true;
  }
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override {
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount()) return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    names_.erase(names_.begin() + row, names_.begin() + row + count);
    endRemoveRows();
    return true;
  }

 private:
  bool valid(const QModelIndex& index) const {
    return index.isValid() && !index.parent().isValid() && index.column() == 0 && index.row() < rowCount();
  }

  std::vector<std::string> names_;
};

namespace {

// The list order: without regard to letter case; equal names keep their order.
bool ListBefore(const std::string& a, const std::string& b) { return ToUpper(a) < ToUpper(b); }

}  // namespace

IdentifierBox::IdentifierBox(QWidget* parent, const QString& name, int length, const std::string& refused)
    : QComboBox(parent), length_(length), names_(new NameListModel(this)) {
  setObjectName(name);
  // Comes first: until the combo is editable it has no line edit, which setCompleter() and the
  // lineEdit() calls below need.
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setMaxVisibleItems(12);
  setModel(names_);
  // As wide as the box's length, whatever the list holds; the drop-down list gives every row
  // the height of the first.
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(length);
  if (auto* rows = qobject_cast<QListView*>(view())) rows->setUniformItemSizes(true);
  // Enter and leaving the box are answered by the window, not by the combo.
  QObject::disconnect(lineEdit(), SIGNAL(returnPressed()), this, nullptr);
  QObject::disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
  LimitTyping(lineEdit(), length, refused);
  SetBackColor(this, Colour::White);
}

std::string IdentifierBox::text() const { return FromQ(currentText()); }

std::string IdentifierBox::leave() {
  const std::string name = text();
  // With length 10 a size of 10 passes and 11 is refused. The caller then gets the earlier
  // accepted name back, not the refused text.
  if (name.size() > static_cast<size_t>(length_)) {
    MsgBox("\"" + name + "\" is longer than the " + std::to_string(length_) +
               " characters its field holds: type a shorter name or choose another.",
           MsgButtons::OK, MsgIcon::Warning);
    restore();
    return accepted_;
  }
  setAccepted(name);
  return name;
}

// Does not check the length: a longer name given here is accepted and shown, and is refused only
// at the next leave().
void IdentifierBox::setAccepted(std::string_view name) {
  accepted_ = name;
  setEditText(ToQ(name));
}

void IdentifierBox::restore() { setEditText(ToQ(accepted_)); }

void IdentifierBox::enter() {
  restore();
  lineEdit()->selectAll();
}

void IdentifierBox::unselect() {
  {
    // Covers the change of choice only; restore() runs after the block has ended, so its change of
    // the edit text is announced.
    QSignalBlocker block(this);
    setCurrentIndex(-1);
  }
  restore();
}

int IdentifierBox::colour() const { return BackColor(this); }

void IdentifierBox::setColour(int colour) { SetBackColor(this, colour); }

const std::vector<std::string>& IdentifierBox::list() const { return names_->names(); }

bool IdentifierBox::addToList(const std::string& name) {
  const std::string key = ToUpper(Trim(name));
  if (key.empty()) return false;
  const std::vector<std::string>& names = list();
  for (const std::string& n : names)
    if (ToUpper(Trim(n)) == key) return false;
  const std::string entry = Trim(name);
  // In {"R1", "r10", "R3"} a new "R2" goes to place 2, since "R10" sorts before "R2" character by
  // character. The iterator becomes a row number before insertItem() changes the vector it points
  // into.
  auto at = sorted_ ? std::upper_bound(names.begin(), names.end(), entry, ListBefore) : names.end();
  const QString typed = currentText();
  QSignalBlocker block(this);
  insertItem(static_cast<int>(at - names.begin()), ToQ(entry));
  setEditText(typed);
  return true;
}

void IdentifierBox::setList(std::vector<std::string> names) {
  if (sorted_) SortNames(names);
  setSortedList(std::move(names));
}

void IdentifierBox::setSortedList(std::vector<std::string> names) {
  const QString typed = currentText();
  // Holds the combo's own signals only; the model's still reach the combo, which must hear of the
  // reset.
  QSignalBlocker block(this);
  names_->assign(std::move(names));
  setEditText(typed);
}

void IdentifierBox::removeShownFromList() { removeFromList(text()); }

void IdentifierBox::removeFromList(const std::string& name) {
  const std::vector<std::string>& names = list();
  // Compares the untrimmed text, unlike addToList(): neither "r1" nor "R1 " removes "R1".
  const auto at = std::find(names.begin(), names.end(), name);
  if (at == names.end()) return;
  const QString shown = currentText();
  QSignalBlocker block(this);
  removeItem(static_cast<int>(at - names.begin()));
  setEditText(shown);
}

}  // namespace syl

#include "moc_IdentifierBox.cpp"
