// With SYLVANOR_SCREENSHOTS naming a folder, pictures of the entry windows are saved there to
// look at; without it the test only opens and closes them.
#include <QTest>
#include <cstdlib>

#include "toolkit/Session.h"
#include "controller/frmGlobal.h"
#include "app/frmMain.h"
#include "controller/frmSylvanor.h"
#include "controller/frmVerification.h"
#include "sections/network/frmReaches.h"
#include "sections/network/frmStruct.h"
#include "sections/network/frmXsect.h"
#include "sections/watershed/frmSubArea.h"
#include "sections/watershed/frmTc.h"
#include "sections/storms/frmDimHyd.h"
#include "sections/storms/frmInpHyd.h"
#include "sections/storms/frmRainDist.h"
#include "sections/storms/frmStorm.h"
#include "sections/watershed/frmDisplaySoil.h"
#include "sections/watershed/frmLandUse.h"
#include "sections/watershed/frmLocalLanduse.h"
#include "sections/watershed/frmLocalSoil.h"
#include "sections/watershed/frmTcLag.h"
#include "toolkit/FileOps.h"
#include "support/EditorFixture.h"

using namespace syl;

namespace {

class EntryWindowPictures : public syltest::EditorFixture {};

// The unique_ptr owns the form, so each window is destroyed before the next one is built. The
// Cancel handler is called directly instead of through a click, so a Form used here must have a
// cmdCancel_Click that this function can reach. The name goes to the screenshot alone and has no
// effect on which window opens.
template <typename Form>
void Picture(const char* name) {
  std::unique_ptr<Form> f(LoadedWindow<Form>());
  syltest::ShowAndExpose(f.get());
  EXPECT_TRUE(f->isVisible());
  syltest::SaveScreenshot(f.get(), name);
  f->cmdCancel_Click();
}

}  // namespace

// The assertion on startEditor ends the test before a form is built if the editor did not start.
// The windows run one after another in a single session, so files put in place between two calls
// are there for every later window.
TEST_F(EntryWindowPictures, EveryEntryWindowOpens) {
  ASSERT_TRUE(startEditor());
  Picture<frmSylvanor>("frmSylvanor");
  Picture<frmGlobal>("frmGlobal");
  Picture<frmVerification>("frmVerification");
  Picture<frmReaches>("frmReaches");
  Picture<frmXsect>("frmXsect");
  Picture<frmStruct>("frmStruct");
  Picture<frmSubArea>("frmSubArea");
  Picture<frmTc>("frmTc");
  Picture<frmRainDist>("frmRainDist");
  Picture<frmInpHyd>("frmInpHyd");
  Picture<frmDimHyd>("frmDimHyd");
  Picture<frmStorm>("frmStorm");
  // The local data windows, with the user's files filled.
  CopyFile(syltest::Fixture("localdata/landuse.txt"), session().LocalLandUseFile);
  CopyFile(syltest::Fixture("localdata/soils.txt"), session().LocalSoilFile);
  Picture<frmLocalLanduse>("frmLocalLanduse");
  Picture<frmLocalSoil>("frmLocalSoil");
  Picture<frmDisplaySoil>("frmDisplaySoil");
  // No data is prepared for these two windows here; the suffix only marks their pictures.
  Picture<frmLandUse>("frmLandUse_empty");
  Picture<frmTcLag>("frmTcLag_empty");
}
