// The rain-table and unit-hydrograph lists of the entry windows, filled from the standard
// data lists and the section temporary files. A filled combo has no entry chosen and an
// empty text; the window chooses one itself.
#pragma once

class QComboBox;
class QListWidget;

namespace syl {

// Clears the box and fills it with the rain-table identifiers of rftype.txt, of the RAINFALL
// DISTRIBUTION section and the non-standard ones the storms name.
void loadRainTableList(QComboBox* list);
void loadRainTableList(QListWidget* list);
// Clears the combo and fills it with the tables of the RAINFALL DISTRIBUTION section.
void loadRainTableCombo(QComboBox* combo);
// Rereads duh.txt and fills the combo with its names in file order, so that list index i
// is entry i of DuhName and DuhFile.
void loadUnitHydrographCombo(QComboBox* combo);

}  // namespace syl
