#include <QComboBox>
#include <QListWidget>

#include "controller/StandardListControls.h"
#include "controller/StandardLists.h"
#include "platform/Text.h"

namespace syl {

void loadRainTableList(QComboBox* list) {
  if (!list) return;
  list->clear();
  for (const std::string& name : RainTableListNames()) list->addItem(ToQ(name));
  list->setCurrentIndex(-1);
}

void loadRainTableList(QListWidget* list) {
  if (!list) return;
  list->clear();
  for (const std::string& name : RainTableListNames()) list->addItem(ToQ(name));
}

void loadRainTableCombo(QComboBox* combo) {
  if (!combo) return;
  combo->clear();
  for (const std::string& name : RainTableComboNames()) combo->addItem(ToQ(name));
  combo->setCurrentIndex(-1);
}

void loadUnitHydrographCombo(QComboBox* combo) {
  if (!combo) return;
  std::vector<std::string> names = UnitHydrographComboNames();
  combo->clear();
  for (const std::string& name : names) combo->addItem(ToQ(name));
  combo->setCurrentIndex(-1);
}

}  // namespace syl
