// The main window's import items: importing foreign data through the converters.
#pragma once

namespace syl {

class frmMain;

// Connects the three import items of the main window's File menu.
void ConnectImports(frmMain& main);
// An import, between the steps every File command shares.
void ImportData(frmMain& main, int item);

}  // namespace syl
