/*
 * Lets the list builders work on combo and list boxes: the box's entries are copied into a
 * NameList, the builder runs on the copy, and the difference is written back. Show() compares the
 * two lists and then does nothing, appends the tail or refills the box. The combo overload wraps
 * this with signals held and the typed text put back; list boxes get no such wrapping. Sorting,
 * where asked for, is done on the copy before the box is touched.
 */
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

QStringList ToQList(const NameList& names, size_t from) {
  QStringList q;
  q.reserve(static_cast<qsizetype>(names.size() - from));
  for (size_t i = from; i < names.size(); ++i) q.append(ToQ(names[i]));
  return q;
}

// Makes the box show `after`, given that it shows `before`: the new names are appended in one
// call when `after` only extends `before`, else the box is refilled in one call.
template <typename Box>
void Show(Box* box, const NameList& before, const NameList& after) {
  if (after == before) return;
  // From {A, B} to {A, B, C} only C is appended; to {A, C} or {B} the box is cleared and refilled.
  // The size test comes first because std::equal reads as many names from after as before holds.
  bool extended = after.size() >= before.size() && std::equal(before.begin(), before.end(), after.begin());
  if (!extended) box->clear();
  box->addItems(ToQList(after, extended ? before.size() : 0));
}

void Show(QComboBox* box, const NameList& before, const NameList& after) {
  if (after == before) return;
  QSignalBlocker block(box);
  QString text = box->currentText();
  // The explicit template argument picks the generic Show(); a plain call would choose this
  // overload again and recurse without end.
  Show<QComboBox>(box, before, after);
  if (box->isEditable()) box->setEditText(text);
}

// Runs the builder on the box's entries and makes the box show the result.
template <typename Box>
void Fill(Box* box, const Builder& build) {
  // The builder does not run for a null box, so loadRainGageList() then leaves the rain-gage table
  // as it was.
  if (!box) return;
  NameList before = Entries(box);
  NameList after = before;
  build(after);
  Show(box, before, after);
}

}  // namespace

void loadInputHydrographList(QComboBox* box) { Fill(box, [](NameList& l) { loadInputHydrographList(l); }); }
void loadReachList(QComboBox* box, bool dropOutlet) {
  // Dropping the outlet can shorten the list, and Show() then refills the box instead of
  // appending.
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
  SortNames(sorted);
  Show(box, items, sorted);
}

void FillSorted(QComboBox* box, const std::function<void(NameList&)>& build) {
  if (!box) return;
  NameList before = Entries(box);
  NameList after = before;
  build(after);
  // Sorting after the build means that a box holding {B} is refilled when A is added but only
  // extended when C is.
  SortNames(after);
  Show(box, before, after);
}

void SetListItems(QComboBox* box, const NameList& names) {
  if (!box) return;
  Show(box, Entries(box), names);
}

}  // namespace syl
