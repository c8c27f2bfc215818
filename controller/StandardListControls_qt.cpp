/*
 * Fills the rain table and unit hydrograph pickers with names from StandardLists, converted to Qt
 * strings. Each loader rebuilds its widget's entries from scratch and ignores a null pointer.
 */
#include <QComboBox>
#include <QListWidget>

#include "controller/StandardListControls.h"
#include "controller/StandardLists.h"
#include "platform/Text.h"

namespace syl {

namespace {

// Replaces the combo's entries by `names`, none of them chosen.
void Refill(QComboBox* combo, const std::vector<std::string>& names) {
  combo->clear();
  for (const std::string& name : names) combo->addItem(ToQ(name));
  // Qt makes the first item added to an empty combo current, so this has to follow the loop.
  combo->setCurrentIndex(-1);
}

}  // namespace

void loadRainTableList(QComboBox* list) {
  if (list) Refill(list, RainTableListNames());
}

void loadRainTableList(QListWidget* list) {
  if (!list) return;
  list->clear();
  for (const std::string& name : RainTableListNames()) list->addItem(ToQ(name));
}

void loadRainTableCombo(QComboBox* combo) {
  if (combo) Refill(combo, RainTableComboNames());
}

void loadUnitHydrographCombo(QComboBox* combo) {
  if (combo) Refill(combo, UnitHydrographComboNames());
}

}  // namespace syl
