// The main window's Run command and View menu.
#pragma once
#include <functional>

class QWidget;

namespace syl {

class frmMain;

// Connects Run, the View items and the three imports of the File menu to their commands.
void ConnectRunAndView(frmMain& main);

// Run: starts the model on the saved input file and shows its printed-page or error file.
void mnuRun_Click(frmMain& main);
// View item 0 opens the schematic window; items 1-9 show that file kind of the input file.
void mnuViewItem_Click(frmMain& main, int index);

// The maker of the schematic window that View item 0 opens (registered by that window).
void RegisterSchematicWindow(std::function<QWidget*()> factory);
// Closes the schematic window when it is open (the main window closing).
void CloseSchematicWindow();

}  // namespace syl
