#include "toolkit/IdentifierBox.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

// The list order: without regard to letter case; equal names keep their order.
bool ListBefore(const std::string& a, const std::string& b) { return ToUpper(a) < ToUpper(b); }

}  // namespace

IdentifierBox::IdentifierBox(QWidget* parent, const QString& name, int length) : QComboBox(parent), length_(length) {
  setObjectName(name);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setMaxVisibleItems(12);
  // Enter and leaving the box are answered by the window, not by the combo.
  QObject::disconnect(lineEdit(), SIGNAL(returnPressed()), this, nullptr);
  QObject::disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
  SetBackColor(this, Colour::White);
}

std::string IdentifierBox::text() const { return FromQ(currentText()); }

std::string IdentifierBox::leave() {
  std::string name = text().substr(0, static_cast<size_t>(length_));
  setAccepted(name);
  return name;
}

void IdentifierBox::setAccepted(const std::string& name) {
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
    QSignalBlocker block(this);
    setCurrentIndex(-1);
  }
  restore();
}

int IdentifierBox::colour() const { return BackColor(this); }

void IdentifierBox::setColour(int colour) { SetBackColor(this, colour); }

std::vector<std::string> IdentifierBox::list() const {
  std::vector<std::string> names;
  names.reserve(static_cast<size_t>(count()));
  for (int i = 0; i < count(); ++i) names.push_back(FromQ(itemText(i)));
  return names;
}

void IdentifierBox::addToList(const std::string& name) {
  const std::string key = ToUpper(Trim(name));
  if (key.empty()) return;
  std::vector<std::string> names = list();
  for (const std::string& n : names)
    if (ToUpper(Trim(n)) == key) return;
  const std::string entry = Trim(name);
  auto at = sorted_ ? std::upper_bound(names.begin(), names.end(), entry, ListBefore) : names.end();
  const QString typed = currentText();
  QSignalBlocker block(this);
  insertItem(static_cast<int>(at - names.begin()), ToQ(entry));
  setEditText(typed);
}

void IdentifierBox::setList(std::vector<std::string> names) {
  if (sorted_) std::stable_sort(names.begin(), names.end(), ListBefore);
  QStringList items;
  items.reserve(static_cast<qsizetype>(names.size()));
  for (const std::string& n : names) items.push_back(ToQ(n));
  const QString typed = currentText();
  QSignalBlocker block(this);
  clear();
  addItems(items);
  setEditText(typed);
}

void IdentifierBox::removeShownFromList() { removeFromList(text()); }

void IdentifierBox::removeFromList(const std::string& name) {
  const QString entry = ToQ(name);
  const QString shown = currentText();
  for (int i = 0; i < count(); ++i) {
    if (itemText(i) == entry) {
      QSignalBlocker block(this);
      removeItem(i);
      setEditText(shown);
      return;
    }
  }
}

}  // namespace syl

#include "moc_IdentifierBox.cpp"
