#pragma once

namespace syl {

class frmMain;

// Registers every window the main window opens by a section-list row or a View item: the entry
// window of each section that has one, the sub-area's detail windows and the schematic window.
void RegisterStandardWindows(frmMain& main);

}  // namespace syl
