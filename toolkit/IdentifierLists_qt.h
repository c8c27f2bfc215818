// The identifier list builders filling combo and list boxes. Each adds to what the box
// already holds; the box's typed text stays as it was.
#pragma once
#include <string>

class QComboBox;
class QListWidget;

namespace syl {

void loadInputHydrographList(QComboBox* box);
void loadReachList(QComboBox* box, bool dropOutlet);
void loadStormList(QComboBox* box);
void loadRainGageList(QComboBox* box);
void loadStructureList(QComboBox* box);
void loadSubAreaList(QComboBox* box);
void loadCrossSectionList(QComboBox* box);

void loadInputHydrographList(QListWidget* box);
void loadReachList(QListWidget* box, bool dropOutlet);
void loadStormList(QListWidget* box);
void loadRainGageList(QListWidget* box);
void loadStructureList(QListWidget* box);
void loadSubAreaList(QListWidget* box);
void loadCrossSectionList(QListWidget* box);

// Puts a sorted box's entries in order, without regard to letter case; the typed text stays.
void SortListItems(QComboBox* box);

}  // namespace syl
