// The windows the section list opens, registered once when the main window is built.
#include "controller/WindowRegistry.h"

#include "controller/Session.h"
#include "controller/frmMain.h"

namespace syl {

void RegisterStandardWindows() {
  // One line a section window: frmMain::RegisterSectionWindow(kSection, [] { return new frmX; });
}

}  // namespace syl
