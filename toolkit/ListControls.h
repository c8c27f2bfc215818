// The list operations and control-array copying on Qt list and combo boxes.
#pragma once
#include <string>

#include "toolkit/ControlArray.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace syl {

void AddUniqueItem(QComboBox* combo, const std::string& item);
void AddUniqueItem(QListWidget* list, const std::string& item);
// Removes the first entry equal to the combo's current text.
void RemoveListItem(QComboBox* combo);
// The target member takes the source member's background colour, then its text.
void CopyControlValue(const ControlArray<QLineEdit>& source, const ControlArray<QComboBox>& target, int index);

}  // namespace syl
