#include "toolkit/IdentifierLists_qt.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>

#include "platform/Text.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

using Builder = std::function<void(NameList&)>;

NameList Entries(QComboBox* box) {
  NameList v;
  for (int i = 0; i < box->count(); ++i) v.push_back(FromQ(box->itemText(i)));
  return v;
}

NameList Entries(QListWidget* box) {
  NameList v;
  for (int i = 0; i < box->count(); ++i) v.push_back(FromQ(box->item(i)->text()));
  return v;
}

// Runs the builder on the box's entries and makes the box show the result.
void Fill(QComboBox* box, const Builder& build) {
  if (!box) return;
  NameList before = Entries(box);
  NameList after = before;
  build(after);
  if (after == before) return;
  QSignalBlocker block(box);
  QString text = box->currentText();
  bool extended = after.size() >= before.size() && std::equal(before.begin(), before.end(), after.begin());
  if (!extended) box->clear();
  for (size_t i = extended ? before.size() : 0; i < after.size(); ++i) box->addItem(ToQ(after[i]));
  if (box->isEditable()) box->setEditText(text);
}

void Fill(QListWidget* box, const Builder& build) {
  if (!box) return;
  NameList before = Entries(box);
  NameList after = before;
  build(after);
  if (after == before) return;
  bool extended = after.size() >= before.size() && std::equal(before.begin(), before.end(), after.begin());
  if (!extended) box->clear();
  for (size_t i = extended ? before.size() : 0; i < after.size(); ++i) box->addItem(ToQ(after[i]));
}

}  // namespace

void loadInputHydrographList(QComboBox* box) { Fill(box, [](NameList& l) { loadInputHydrographList(l); }); }
void loadReachList(QComboBox* box, bool dropOutlet) {
  Fill(box, [dropOutlet](NameList& l) { loadReachList(l, dropOutlet); });
}
void loadStormList(QComboBox* box) { Fill(box, [](NameList& l) { loadStormList(l); }); }
void loadRainGageList(QComboBox* box) { Fill(box, [](NameList& l) { loadRainGageList(l); }); }
void loadStructureList(QComboBox* box) { Fill(box, [](NameList& l) { loadStructureList(l); }); }
void loadSubAreaList(QComboBox* box) { Fill(box, [](NameList& l) { loadSubAreaList(l); }); }
void loadCrossSectionList(QComboBox* box) { Fill(box, [](NameList& l) { loadCrossSectionList(l); }); }

void loadInputHydrographList(QListWidget* box) { Fill(box, [](NameList& l) { loadInputHydrographList(l); }); }
void loadReachList(QListWidget* box, bool dropOutlet) {
  Fill(box, [dropOutlet](NameList& l) { loadReachList(l, dropOutlet); });
}
void loadStormList(QListWidget* box) { Fill(box, [](NameList& l) { loadStormList(l); }); }
void loadRainGageList(QListWidget* box) { Fill(box, [](NameList& l) { loadRainGageList(l); }); }
void loadStructureList(QListWidget* box) { Fill(box, [](NameList& l) { loadStructureList(l); }); }
void loadSubAreaList(QListWidget* box) { Fill(box, [](NameList& l) { loadSubAreaList(l); }); }
void loadCrossSectionList(QListWidget* box) { Fill(box, [](NameList& l) { loadCrossSectionList(l); }); }

void SortListItems(QComboBox* box) {
  if (!box) return;
  NameList items = Entries(box);
  NameList sorted = items;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const std::string& a, const std::string& b) { return ToUpper(a) < ToUpper(b); });
  if (sorted == items) return;
  QSignalBlocker block(box);
  QString text = box->currentText();
  box->clear();
  for (const auto& s : sorted) box->addItem(ToQ(s));
  if (box->isEditable()) box->setEditText(text);
}

}  // namespace syl
