// Values of a sub-area's lines in the file that the writer sets aside: a time of concentration
// beside velocity-method lines (its box hidden), a land use of area 0, a slope beside contour
// values (the lag window shows the contour values alone). Accept with nothing changed writes the
// section as read, with or without other text on the lines; a change names them before they go,
// No writes nothing and keeps the window, Yes writes the sub-area without them.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/watershed/SubArea.h"
#include "sections/watershed/frmLandUse.h"
#include "sections/watershed/frmSubArea.h"
#include "sections/watershed/frmTc.h"
#include "sections/watershed/frmTcLag.h"
#include "support/HandInput.h"
#include "support/SectionText.h"
#include "support/WindowFixture.h"
#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::CrLfBytes;
using syltest::ProcessEvents;

namespace {

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

const std::string kHeader = "SUB-AREA:" + Blanks(31);
const std::string kRecord = Blanks(10) + "SA1       R1        G1        1.5       75.";
const std::string kSheet = Blanks(20) + "SHEET     .15       100.      .01";
// A sub-area without area and curve number: the window offers its land uses.
const std::string kBareRecord = Blanks(10) + "SA1       R1        G1";
const std::string kMeadow = Blanks(20) + "LAND AREA Meadow" + Blanks(29) + "B    1.";
const std::string kWoods = Blanks(20) + "LAND AREA Woods (Poor)" + Blanks(23) + "B    0.";

class SetAside : public syltest::WindowFixture {
 protected:
  frmSubArea* OpenOn(const std::string& bytes) {
    frmSubArea* s = openOnFixture<frmSubArea>(kSubArea, "", [this, bytes] {
      WriteFileBytes(temp(kSubArea), bytes);
      session().UnitLabels.AreaUnit = "sq mi";
      session().InputFileName = "/data/basin.inp";
    });
    if (s) Choose(s->cmbInp[1], "SA1");
    return s;
  }
  // The window opened again on the section as it stands.
  frmSubArea* Reopen() {
    frmSubArea* s = openSection<frmSubArea>(kSubArea);
    if (s) Choose(s->cmbInp[1], "SA1");
    return s;
  }
  // The detail window behind button `button` of the sub-area window.
  template <typename Form>
  Form* OpenDetail(frmSubArea* s, int button) {
    syltest::ShowAndExpose(s);
    EXPECT_TRUE(s->cmdSub[button]->isVisible()) << button;
    syltest::HandClick(s->cmdSub[button]);
    ProcessEvents();
    return syltest::ShownWindow<Form>();
  }
  frmLandUse* OpenLandUse(frmSubArea* s) { return OpenDetail<frmLandUse>(s, 0); }
  // The time's box is hidden beside the sheet-flow line (holding `note` after it): an untouched
  // Accept keeps the time, a changed area names it.
  void TimeBesideSegments(const std::string& note, const std::string& noteNamed) {
    const std::string read = CrLfBytes({kHeader, kRecord + "       2.", kSheet + note, ""});
    QPointer<frmSubArea> s = OpenOn(read);
    ASSERT_NE(nullptr, s);
    EXPECT_FALSE(s->txtInp[SubAreaField::Tc]->isVisible());
    Accept(s);
    EXPECT_TRUE(s.isNull() || !s->isVisible());
    EXPECT_EQ(read, written(kSubArea));

    s = Reopen();
    ASSERT_NE(nullptr, s);
    Enter(s->txtInp[SubAreaField::DrainageArea], "1.6");
    EXPECT_TRUE(acceptAskedNoThenYes(
        s, noteNamed + "The values set aside in sub-area SA1 (time of concentration 2.) will not be written.\rAccept without them?",
        "Sub-Area", kSubArea));
    EXPECT_EQ(CrLfBytes({kHeader, Blanks(10) + "SA1       R1        G1        1.6       75." + Blanks(22), kSheet + Blanks(17), ""}),
              written(kSubArea));
  }

  // A land use of area 0 (its line holding `note` after it) goes through the sub-area window and
  // the land-use window as read while they are untouched; another area typed in the land-use
  // window names it before the sub-area is written without it.
  void LandUseOfAreaZero(const std::string& note, const std::string& noteNamed, const std::string& noteAside) {
    const std::string read = CrLfBytes({kHeader, kBareRecord, kMeadow, kWoods + note, ""});
    QPointer<frmSubArea> s = OpenOn(read);
    ASSERT_NE(nullptr, s);
    Accept(s);
    EXPECT_TRUE(s.isNull() || !s->isVisible());
    EXPECT_EQ(read, written(kSubArea));

    s = Reopen();
    ASSERT_NE(nullptr, s);
    QPointer<frmLandUse> w = OpenLandUse(s);
    ASSERT_NE(nullptr, w);
    EXPECT_EQ("0.", Cell(w, w->Grid().FindRow("Woods (Poor)") - 1, 3));
    Accept(w);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    EXPECT_EQ(read, written(kSubArea));

    w = OpenLandUse(s);
    ASSERT_NE(nullptr, w);
    // Soil group B: "2" typed after the area shown, 1.
    syltest::TypeIntoCell(w->MSFlexGrid1, w->Grid().FindRow("Meadow") - 1, 3, "2");
    EXPECT_TRUE(acceptAskedNoThenYes(w,
                                     noteNamed + "The values set aside in sub-area SA1 (LAND AREA Woods (Poor) B 0." +
                                         noteAside + ") will not be written.\rAccept without them?",
                                     "Sub-Area Land Use", kSubArea));
    EXPECT_EQ(CrLfBytes({kHeader, kBareRecord + Blanks(43), kMeadow + "2" + Blanks(7), ""}), written(kSubArea));
  }
};

}  // namespace

TEST_F(SetAside, ATimeBesideSegmentsInTheFile) { TimeBesideSegments("", ""); }

TEST_F(SetAside, ATimeBesideSegmentsWithOtherText) {
  TimeBesideSegments(Blanks(48) + "walked", "The text outside the fields of sub-area SA1 (walked) will not be written.\r");
}

// The velocity method puts its time into the hidden box: the time the file holds beside the
// segments still stays, the sub-area unchanged but for it.
TEST_F(SetAside, ATimeBesideSegmentsStaysWhenTheVelocityMethodGivesItsOwn) {
  // A paved shallow segment: its time needs no rainfall.
  const std::string shallow = Blanks(20) + "SHALLOW   500.      0.02                P";
  const std::string read = CrLfBytes({kHeader, kRecord + "       2.", shallow, ""});
  QPointer<frmSubArea> s = OpenOn(read);
  ASSERT_NE(nullptr, s);
  QPointer<frmTc> v = OpenDetail<frmTc>(s, 1);
  ASSERT_NE(nullptr, v);
  Accept(v);
  EXPECT_TRUE(v.isNull() || !v->isVisible());
  EXPECT_EQ(read, written(kSubArea));
  ASSERT_FALSE(s.isNull());
  EXPECT_NE("", s->BoxText(SubAreaField::Tc));
  EXPECT_NE("2.", s->BoxText(SubAreaField::Tc));
  Accept(s);
  EXPECT_TRUE(s.isNull() || !s->isVisible());
  EXPECT_EQ(read, written(kSubArea));
}

// A LAG TC line of a slope and contour values: the lag window shows the contour values alone.
// Its Accept with nothing typed keeps the line as read; another length names the slope before
// it goes, and the sub-area window does not name it again.
TEST_F(SetAside, ASlopeBesideContourValues) {
  const std::string lagTc = Blanks(20) + "LAG TC    ";
  const std::string read = CrLfBytes({kHeader, kRecord, lagTc + "1200.     5.        5000.     10.", ""});
  QPointer<frmSubArea> s = OpenOn(read);
  ASSERT_NE(nullptr, s);
  QPointer<frmTcLag> w = OpenDetail<frmTcLag>(s, 2);
  ASSERT_NE(nullptr, w);
  EXPECT_TRUE(w->ContourOption());
  EXPECT_EQ("", FromQ(w->txtInp[LagBox::Slope]->text()));
  Accept(w);
  EXPECT_TRUE(w.isNull() || !w->isVisible());
  EXPECT_EQ(read, written(kSubArea));

  w = OpenDetail<frmTcLag>(s, 2);
  ASSERT_NE(nullptr, w);
  Enter(w->txtInp[LagBox::Length], "1300");
  EXPECT_TRUE(acceptAskedNoThenYes(
      w, "The values set aside in sub-area SA1 (watershed slope 5.) will not be written.\rAccept without them?",
      "Sylvanor", kSubArea));
  const std::string changed =
      CrLfBytes({kHeader, kRecord + Blanks(22), lagTc + "1300.               5000.     10.       ", ""});
  EXPECT_EQ(changed, written(kSubArea));
  ASSERT_FALSE(s.isNull());
  Accept(s);
  EXPECT_TRUE(s.isNull() || !s->isVisible());
  EXPECT_EQ(changed, written(kSubArea));
}

TEST_F(SetAside, ALandUseOfAreaZeroInTheFile) { LandUseOfAreaZero("", "", ""); }

TEST_F(SetAside, ALandUseOfAreaZeroWithOtherText) {
  LandUseOfAreaZero(Blanks(8) + "  old", "The text outside the fields of sub-area SA1 (old) will not be written.\r", " old");
}
