// The windows the section list opens, registered once when the main window is built.
#include "controller/WindowRegistry.h"

#include "controller/Session.h"
#include "controller/frmGlobal.h"
#include "controller/frmMain.h"
#include "controller/frmSylvanor.h"
#include "controller/frmVerification.h"
#include "sections/network/frmReaches.h"

namespace syl {

void RegisterStandardWindows() {
  // One line a section window: frmMain::RegisterSectionWindow(kSection, [] { return new frmX; });
  frmMain::RegisterSectionWindow(kGlobal, [] { return new frmGlobal; });
  frmMain::RegisterSectionWindow(kVerif, [] { return new frmVerification; });
  frmMain::RegisterSectionWindow(kIdentifier, [] { return new frmSylvanor; });
  frmMain::RegisterSectionWindow(kReach, [] { return new frmReaches; });
}

}  // namespace syl
