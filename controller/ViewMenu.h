// The View items that the main window and the file display window both carry.
#pragma once
#include <map>

class QAction;

namespace syl {

// Enables the View items by the companion files of the input file and shows or hides the View
// menu when the files present decide it.
void RefreshViewItems(std::map<int, QAction*>& viewItems, QAction* viewMenu);

}  // namespace syl
