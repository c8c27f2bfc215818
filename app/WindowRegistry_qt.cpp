// The windows the section list opens, registered once when the main window is built.
#include "app/WindowRegistry.h"

#include "toolkit/Session.h"
#include "controller/frmGlobal.h"
#include "app/RunViewMenu.h"
#include "app/frmMain.h"
#include "controller/frmSylvanor.h"
#include "controller/frmVerification.h"
#include "sections/damdesign/frmPSH.h"
#include "sections/damdesign/frmSDH.h"
#include "sections/network/frmReaches.h"
#include "sections/network/frmStruct.h"
#include "sections/network/frmXsect.h"
#include "sections/watershed/frmLandUse.h"
#include "sections/watershed/frmSubArea.h"
#include "sections/watershed/frmTc.h"
#include "sections/watershed/frmTcLag.h"
#include "sections/storms/frmDimHyd.h"
#include "sections/storms/frmInpHyd.h"
#include "sections/storms/frmRainDist.h"
#include "sections/storms/frmStorm.h"
#include "schematic/frmTopoModel.h"

namespace syl {

// Only factories are stored here; a section's window is made when OpenSectionRow needs it. They
// are filed by section number, so a second registration for the same section would replace the
// first.
void RegisterStandardWindows(frmMain& main) {
  // One line a section window: frmMain::RegisterSectionWindow(kSection, [] { return LoadedWindow<frmX>(); });
  frmMain::RegisterSectionWindow(kGlobal, [] { return LoadedWindow<frmGlobal>(); });
  frmMain::RegisterSectionWindow(kVerif, [] { return LoadedWindow<frmVerification>(); });
  // The File commands reach this window through showIdentifierWindow, so without this entry they
  // would end without showing it.
  frmMain::RegisterSectionWindow(kIdentifier, [] { return LoadedWindow<frmSylvanor>(); });
  frmMain::RegisterSectionWindow(kReach, [] { return LoadedWindow<frmReaches>(); });
  frmMain::RegisterSectionWindow(kXsect, [] { return LoadedWindow<frmXsect>(); });
  frmMain::RegisterSectionWindow(kStruct, [] { return LoadedWindow<frmStruct>(); });
  frmMain::RegisterSectionWindow(kSubArea, [] { return LoadedWindow<frmSubArea>(); });
  RegisterLandUseWindow();
  RegisterTcWindow();
  RegisterTcLagWindow();
  frmMain::RegisterSectionWindow(kRainDist, [] { return LoadedWindow<frmRainDist>(); });
  frmMain::RegisterSectionWindow(kInpHyd, [] { return LoadedWindow<frmInpHyd>(); });
  frmMain::RegisterSectionWindow(kUnitHyd, [] { return LoadedWindow<frmDimHyd>(); });
  frmMain::RegisterSectionWindow(kStorm, [] { return LoadedWindow<frmStorm>(); });
  frmMain::RegisterSectionWindow(kPSH, [] { return LoadedWindow<frmPSH>(); });
  frmMain::RegisterSectionWindow(kSDH, [] { return LoadedWindow<frmSDH>(); });
  // The factory keeps a reference to main and passes it on when the window is made, so it must not
  // be called after the main window is gone. It has a slot of its own because the schematic opens
  // from View item 0 and not from a section row.
  RegisterSchematicWindow([&main] { return new frmTopoModel(&main); });
}

}  // namespace syl
