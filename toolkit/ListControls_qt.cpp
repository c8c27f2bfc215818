/*
 * Carries list operations over to Qt controls. The two AddUniqueItem overloads copy a control's
 * entries into a plain vector, let the vector form of AddUniqueItem decide, and add to the control
 * only when the vector grew. The functions called from outside leave a null control alone.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/Globsubs.h"
#include "toolkit/ListControls.h"

namespace syl {

namespace {

std::vector<std::string> Entries(QComboBox* combo) {
  std::vector<std::string> v;
  for (int i = 0; i < combo->count(); ++i) v.push_back(FromQ(combo->itemText(i)));
  return v;
}

}  // namespace

void AddUniqueItem(QComboBox* combo, const std::string& item) {
  if (!combo) return;
  std::vector<std::string> v = Entries(combo);
  size_t before = v.size();
  AddUniqueItem(v, item);
  // Relies on the new entry standing last in the vector: the control gets v.back(), not item.
  if (v.size() > before) combo->addItem(ToQ(v.back()));
}

void AddUniqueItem(QListWidget* list, const std::string& item) {
  if (!list) return;
  std::vector<std::string> v;
  for (int i = 0; i < list->count(); ++i) v.push_back(FromQ(list->item(i)->text()));
  size_t before = v.size();
  AddUniqueItem(v, item);
  if (v.size() > before) list->addItem(ToQ(v.back()));
}

// With duplicate texts the first match goes, even when a later one is current; typed text that
// matches no entry removes nothing.
void RemoveListItem(QComboBox* combo) {
  if (!combo) return;
  QString text = combo->currentText();
  for (int i = 0; i < combo->count(); ++i) {
    if (combo->itemText(i) == text) {
      combo->removeItem(i);
      return;
    }
  }
}

void CopyControlValue(const ControlArray<QLineEdit>& source, const ControlArray<QComboBox>& target, int index) {
  QLineEdit* s = source.find(index);
  QComboBox* t = target.find(index);
  if (!s || !t) return;
  SetBackColor(t, BackColor(s));
  // setEditText has an effect only on an editable combo box.
  t->setEditText(s->text());
}

}  // namespace syl
