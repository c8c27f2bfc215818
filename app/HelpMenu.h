// The Help menu of the main window and its "New User" button.
#pragma once

namespace syl {

class frmMain;

// Connects Help items 1, 3, 4, 5, 8 and 12 and the button cmdHelp to the help windows.
void ConnectHelpMenu(frmMain& main);

}  // namespace syl
