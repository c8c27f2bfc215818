#include "sections/watershed/frmTcLag.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/watershed/SubArea.h"
#include "sections/watershed/frmSubArea.h"
#include "support/EditorFixture.h"
#include "support/Golden.h"
#include "support/HandInput.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;
namespace B = LagBox;
namespace F = SubAreaField;

namespace {

const std::string kBlanks25(25, ' ');
const std::string kBlanks30(30, ' ');
const std::string kValueLabel = "Watershed Slope (%) :" + std::string(14, ' ');

class TcLagWindow : public syltest::EditorFixture {
 protected:
  // The sub-area window on lag/start.tmp, with `subArea` chosen.
  frmSubArea* OpenSubArea(const char* subArea) {
    EXPECT_TRUE(startEditor());
    CopyFile(Fixture("lag/start.tmp"), temp(kSubArea));
    session().UnitLabels.AreaUnit = "sq mi";
    session().UnitLabels.LengthUnit = "ft";
    session().InputFileName = "/data/basin.inp";
    main->Form_Activate();
    frmSubArea* s = openSection<frmSubArea>(kSubArea);
    if (s) Choose(s, subArea);
    return s;
  }
  // "Tc Lag" in the sub-area window; the lag window it shows.
  frmTcLag* OpenLag(frmSubArea* s) {
    syltest::ShowAndExpose(s);
    EXPECT_TRUE(s->cmdSub[2]->isVisible());
    syltest::Click(s->cmdSub[2]);
    ProcessEvents();
    return syltest::ShownWindow<frmTcLag>();
  }
  static void Choose(frmSubArea* s, const char* name) {
    QComboBox* box = s->cmbInp[1];
    box->setFocus();
    ProcessEvents();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, name);
    QTest::keyClick(box, Qt::Key_Return);
    ProcessEvents();
  }
  static void Enter(QLineEdit* box, const QString& text) {
    syltest::TypeInto(box, text);
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    syltest::PressEnter(box);
    ProcessEvents();
  }
  static std::string Text(const QLineEdit* box) { return FromQ(box->text()); }
  static std::string Label(frmTcLag* w, int index) { return FromQ(w->lblInput[index]->text()); }
  static QWidget* Focus() { return QApplication::focusWidget(); }
  std::string Written() { return ReadFileBytes(temp(kSubArea)); }
};

}  // namespace

TEST_F(TcLagWindow, SlopeEnteredAndWrittenOnAccept) {
  frmSubArea* s = OpenSubArea("SA1");
  ASSERT_NE(nullptr, s);
  QPointer<frmTcLag> w = OpenLag(s);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("   Current File - /data/basin.inp", FromQ(w->windowTitle()));
  EXPECT_EQ("Time of Concentration - Lag Method:", FromQ(w->lblHeader->text()));
  EXPECT_EQ("Sub-Area Identifier:  SA1", Label(w, 1));
  EXPECT_EQ("ft", FromQ(w->lblInUnit[B::ContourInterval]->text()));
  EXPECT_EQ("Watershed Slope (%)" + kBlanks25, Label(w, 16));
  EXPECT_TRUE(w->Opt[1]->isChecked());
  EXPECT_FALSE(w->txtInp[B::ContourLength]->isEnabled());

  // A length below its limit is refused but the focus moves on; the Tc waits for an accepted one.
  Enter(w->txtInp[B::Length], "150");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[B::Length]));
  EXPECT_EQ(w->txtInp[B::Slope], Focus());
  Enter(w->txtInp[B::Slope], "2");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[B::Slope]));
  EXPECT_EQ("0.082", Text(w->txtInp[B::Tc]));  // the red length still counts
  EXPECT_EQ(w->txtInp[B::Length], Focus());
  Enter(w->txtInp[B::Length], "200");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[B::Length]));
  EXPECT_EQ("0.103", Text(w->txtInp[B::Tc]));
  EXPECT_EQ("Watershed Slope (%)" + kBlanks30, Label(w, 16));
  EXPECT_EQ(w->txtInp[B::Slope], Focus());
  syltest::PressTab(w->txtInp[B::Slope]);
  ProcessEvents();
  EXPECT_EQ(w->txtInp[B::Length], Focus());

  // An ARC of 1 typed meanwhile in the sub-area window lowers the curve number to 63.
  syltest::ShowAndExpose(s);
  Enter(s->txtInp[F::CnAdjustArc], "1");
  syltest::ShowAndExpose(w);
  Enter(w->txtInp[B::Slope], "2");
  EXPECT_EQ("0.166", Text(w->txtInp[B::Tc]));

  // Emptying the length leaves it white and the Tc empty.
  Enter(w->txtInp[B::Length], "");
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[B::Length]));
  EXPECT_EQ("", Text(w->txtInp[B::Tc]));
  Enter(w->txtInp[B::Length], "200");
  EXPECT_EQ("0.166", Text(w->txtInp[B::Tc]));

  syltest::HandClick(w->lblInput[12]);
  ProcessEvents();
  EXPECT_TRUE(w->txtHelp->isVisible());
  EXPECT_NE(std::string::npos, FromQ(w->txtHelp->toPlainText()).find("Watershed Length"));
  syltest::HandClick(w->lblHeader);
  ProcessEvents();
  EXPECT_NE(std::string::npos, FromQ(w->txtHelp->toPlainText()).find("Time of Concentration"));
  if (const char* folder = std::getenv("SYLVANOR_SCREENSHOTS"))
    w->grab().save(QString::fromUtf8(folder) + "/frmTcLag_slope.png");

  // Accept writes the lag line; the ARC, not yet accepted in the sub-area window, stays out.
  session().DataChanged = false;
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull() || !w->isVisible());
  EXPECT_TRUE(session().DataChanged);
  EXPECT_GOLDEN("lag/slope_own.expected.tmp", Written());
  // Back in the sub-area window: lag data hide box 6 and "Tc Velocity"; its Accept keeps the
  // line and adds the ARC.
  syltest::ShowAndExpose(s);
  ProcessEvents();
  EXPECT_FALSE(s->txtInp[F::Tc]->isVisible());
  EXPECT_FALSE(s->cmdSub[1]->isVisible());
  EXPECT_TRUE(s->cmdSub[2]->isVisible());
  syltest::Click(s->cmdFinished);
  ProcessEvents();
  EXPECT_GOLDEN("lag/slope.expected.tmp", Written());
}

TEST_F(TcLagWindow, SlopeFromTheContoursAndSwitchingTheOption) {
  frmSubArea* s = OpenSubArea("SA3");
  ASSERT_NE(nullptr, s);
  frmTcLag* w = OpenLag(s);
  ASSERT_NE(nullptr, w);
  // Contour data win over the slope: it is dropped.
  EXPECT_TRUE(w->Opt[2]->isChecked());
  EXPECT_EQ("", Text(w->txtInp[B::Slope]));
  EXPECT_FALSE(w->txtInp[B::Slope]->isEnabled());
  EXPECT_EQ(kValueLabel + "1.4348", Label(w, 16));  // 100 x 10 x 20000 / (0.5 x 5280 x 5280)
  EXPECT_EQ("0.472", Text(w->txtInp[B::Tc]));
  if (const char* folder = std::getenv("SYLVANOR_SCREENSHOTS"))
    w->grab().save(QString::fromUtf8(folder) + "/frmTcLag_contour.png");

  syltest::HandClick(w->Opt[1]);
  ProcessEvents();
  EXPECT_EQ("", Text(w->txtInp[B::ContourLength]) + Text(w->txtInp[B::ContourInterval]) + Text(w->txtInp[B::Tc]));
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[B::ContourLength]));
  EXPECT_EQ("Watershed Slope (%)" + kBlanks25, Label(w, 16));
  EXPECT_TRUE(w->txtInp[B::Slope]->isEnabled());

  syltest::HandClick(w->Opt[2]);
  ProcessEvents();
  w->txtInp[B::Length]->setFocus();
  syltest::PressEnter(w->txtInp[B::Length]);
  ProcessEvents();
  EXPECT_EQ(w->txtInp[B::ContourLength], Focus());
  // Eleven digits do not fit the 10 columns of the line: the box takes ten.
  syltest::TypeInto(w->txtInp[B::ContourLength], "12345678901");
  EXPECT_EQ("1234567890", Text(w->txtInp[B::ContourLength]));
  Enter(w->txtInp[B::ContourLength], "30000");
  EXPECT_EQ(w->txtInp[B::ContourInterval], Focus());
  Enter(w->txtInp[B::ContourInterval], "5");
  EXPECT_EQ(w->txtInp[B::Length], Focus());
  EXPECT_EQ(kValueLabel + "1.0761", Label(w, 16));
  EXPECT_EQ("0.545", Text(w->txtInp[B::Tc]));
  syltest::HandClick(w->Opt[2]);  // the option already chosen keeps its entries
  ProcessEvents();
  EXPECT_EQ("0.545", Text(w->txtInp[B::Tc]));

  // Without a drainage area the slope cannot be computed.
  syltest::ShowAndExpose(s);
  Enter(s->txtInp[F::DrainageArea], "");
  syltest::ShowAndExpose(w);
  Enter(w->txtInp[B::ContourInterval], "5");
  EXPECT_EQ("Watershed Slope (%) :" + std::string(9, ' ') + "Unable to compute", Label(w, 16));
  EXPECT_EQ("", Text(w->txtInp[B::Tc]));
  syltest::ShowAndExpose(s);
  Enter(s->txtInp[F::DrainageArea], "0.5");

  // The slope the file held beside the contour data, dropped as the window opened, is named
  // before it goes.
  syltest::ShowAndExpose(w);
  prompter->expect("The values set aside in sub-area SA3 (watershed slope 3.) will not be written.\rAccept without them?",
                   MsgResult::Yes, "Sylvanor", MsgIcon::Question);
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  prompter->verifyDone();
  EXPECT_GOLDEN("lag/contour.expected.tmp", Written());
}

// Refused entries still compute; a result whose text would not fit ten columns is not shown.
TEST_F(TcLagWindow, ResultsTooLongToShowLeaveTheirPlacesEmpty) {
  frmSubArea* s = OpenSubArea("SA3");
  ASSERT_NE(nullptr, s);
  frmTcLag* w = OpenLag(s);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("0.472", Text(w->txtInp[B::Tc]));
  Enter(w->txtInp[B::Length], "1e300");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[B::Length]));
  Enter(w->txtInp[B::ContourLength], "20000");  // an accepted entry computes with the refused one
  EXPECT_EQ(kValueLabel + "1.4348", Label(w, 16));
  EXPECT_EQ("", Text(w->txtInp[B::Tc]));
  Enter(w->txtInp[B::Length], "1200");
  Enter(w->txtInp[B::ContourLength], "1e300");
  Enter(w->txtInp[B::ContourInterval], "10");
  EXPECT_EQ(kValueLabel, Label(w, 16));
  EXPECT_EQ("0", Text(w->txtInp[B::Tc]));
}

TEST_F(TcLagWindow, LandUsesGiveTheCurveNumberAndAreaAndDeleteRemovesTheLine) {
  frmSubArea* s = OpenSubArea("SA2");
  ASSERT_NE(nullptr, s);
  ASSERT_TRUE(s->cmdSub[0]->isVisible());  // the land uses are published unseen first
  QPointer<frmTcLag> w = OpenLag(s);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ(58, SubAreaData().At(2).weightedCN);
  // Meadow on group B (58) over 1 sq mi.
  EXPECT_EQ(kValueLabel + "0.7174", Label(w, 16));
  EXPECT_EQ("1.318", Text(w->txtInp[B::Tc]));

  prompter->expect("Delete Current Sub-Area Tc Lag Data ?", MsgResult::No, "Time of Concentration",
                   MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ("1200.", Text(w->txtInp[B::Length]));
  prompter->expect("Delete Current Sub-Area Tc Lag Data ?", MsgResult::Yes, "Time of Concentration",
                   MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  for (int box : {B::Length, B::ContourLength, B::ContourInterval, B::Tc}) EXPECT_EQ("", Text(w->txtInp[box])) << box;
  // The colours, the option and the label stay.
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[B::Length]));
  EXPECT_TRUE(w->Opt[2]->isChecked());
  EXPECT_EQ(kValueLabel + "0.7174", Label(w, 16));

  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_GOLDEN("lag/deleted.expected.tmp", Written());
}

TEST_F(TcLagWindow, ASubAreaDeletedMeanwhileGetsNothingAndAFailedWriteKeepsTheWindow) {
  frmSubArea* s = OpenSubArea("SA1");
  ASSERT_NE(nullptr, s);
  QPointer<frmTcLag> w = OpenLag(s);
  ASSERT_NE(nullptr, w);
  Enter(w->txtInp[B::Length], "500");
  Enter(w->txtInp[B::Slope], "3");

  syltest::ShowAndExpose(s);
  prompter->expect("Delete Current Sub-Area ?", MsgResult::Yes, "Sub-Area", MsgIcon::Question);
  syltest::Click(s->cmdDelCur);
  ProcessEvents();
  ASSERT_EQ(2, SubAreaData().Count());

  syltest::ShowAndExpose(w);
  ASSERT_TRUE(MakeFolder(temp(kSubArea) + "~new/x"));
  session().DataChanged = false;
  prompter->expect("Unable to write file: " + temp(kSubArea), MsgResult::OK, "Sylvanor System");
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ("500", Text(w->txtInp[B::Length]));
  EXPECT_FALSE(session().DataChanged);
  EXPECT_EQ(ReadFileBytes(Fixture("lag/start.tmp")), Written());

  // The deletion, not accepted, does not reach the file.
  std::filesystem::remove_all(temp(kSubArea) + "~new");
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_GOLDEN("lag/sa1_gone.expected.tmp", Written());
}

// Each box of the LAG TC line, typed alone (the length and the slope, which write the line only
// together, each with the other), comes back from the file: Accept, then the sub-area window
// opened again from the section list shows it in the lag window.
TEST_F(TcLagWindow, EveryBoxOfTheLineComesBackFromTheFileTypedAlone) {
  const std::map<int, int> keptBy = {{B::Length, B::Slope}, {B::Slope, B::Length}};
  frmSubArea* s = OpenSubArea("SA1");
  for (const FieldSpec& f : kLagTcLine) {
    SCOPED_TRACE("box " + std::to_string(f.box));
    ASSERT_NE(nullptr, s);
    frmTcLag* w = OpenLag(s);
    ASSERT_NE(nullptr, w);
    if (!LagBoxEnabled(f.box, false)) {
      syltest::HandClick(w->Opt[2]);
      ProcessEvents();
    }
    Enter(w->txtInp[f.box], "50");
    if (keptBy.count(f.box)) Enter(w->txtInp[keptBy.at(f.box)], "5");
    syltest::Click(w->cmdFinished);
    ProcessEvents();
    syltest::ShowAndExpose(s);
    syltest::Click(s->cmdCancel);

    s = openSection<frmSubArea>(kSubArea);
    ASSERT_NE(nullptr, s);
    Choose(s, "SA1");
    w = OpenLag(s);
    ASSERT_NE(nullptr, w);
    EXPECT_EQ("50.", Text(w->txtInp[f.box]));
    // Emptied again for the next box.
    prompter->expect("Delete Current Sub-Area Tc Lag Data ?", MsgResult::Yes, "Time of Concentration",
                     MsgIcon::Question);
    syltest::Click(w->cmdDelCur);
    ProcessEvents();
    syltest::Click(w->cmdFinished);
    ProcessEvents();
  }
}

TEST_F(TcLagWindow, StaysWithItsSubAreaAndClosesWithTheSubAreaWindow) {
  frmSubArea* s = OpenSubArea("SA1");
  ASSERT_NE(nullptr, s);
  QPointer<frmTcLag> w = OpenLag(s);
  ASSERT_NE(nullptr, w);
  Enter(w->txtInp[B::Length], "500");

  // "Tc Lag" for another sub-area shows the open window again as it stands.
  syltest::ShowAndExpose(s);
  Choose(s, "SA3");
  EXPECT_EQ(w.data(), OpenLag(s));
  EXPECT_EQ("Sub-Area Identifier:  SA1", Label(w, 1));
  EXPECT_EQ("500", Text(w->txtInp[B::Length]));

  // The sub-area window's Cancel closes it without writing.
  syltest::ShowAndExpose(s);
  syltest::Click(s->cmdCancel);
  ProcessEvents();
  EXPECT_TRUE(w.isNull() || !w->isVisible());
  EXPECT_EQ(ReadFileBytes(Fixture("lag/start.tmp")), Written());
  EXPECT_EQ("", SubAreaData().Field(F::LagLength, 1));
}
