// The identifier list builders filling combo and list boxes. Each adds to what the box
// already holds; the box's typed text stays as it was.
#pragma once
#include <functional>
#include <string>

#include "toolkit/IdentifierLists.h"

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

// Runs one or more builders on the box's entries, sorts the result once (SortNames) and hands
// it to the box in one call; the typed text stays. For a sorted identifier combo:
//     FillSorted(cmbInp[1], [](NameList& l) { loadReachList(l, true); });
void FillSorted(QComboBox* box, const std::function<void(NameList&)>& build);

// Makes the box hold exactly these names, in one call; the typed text stays.
void SetListItems(QComboBox* box, const NameList& names);

}  // namespace syl
