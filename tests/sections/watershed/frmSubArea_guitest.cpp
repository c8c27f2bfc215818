#include "sections/watershed/frmSubArea.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>

#include "toolkit/Session.h"
#include "app/frmMain.h"
#include "controller/Identifier.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/watershed/SubArea.h"
#include "support/Golden.h"
#include "support/WindowFixture.h"
#include "support/HandInput.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;
namespace F = SubAreaField;

namespace {

class SubAreaWindow : public syltest::WindowFixture {
 protected:
  // Starts the editor with the fixture as "~SubArea.tmp" (none for an empty string), in English
  // input units for "sq mi" and metric ones for "sq km", and opens the window from the section
  // list.
  frmSubArea* Open(const std::string& fixture = "subarea/start.tmp", const char* areaUnit = "sq mi") {
    return openOnFixture<frmSubArea>(kSubArea, fixture, [&] {
      SetUnitLabels(session(), std::string(areaUnit) == "sq mi", true);
      session().UnitLabels.AreaUnit = areaUnit;
      session().InputFileName = "/data/basin.inp";
    });
  }
  void TearDown() override {
    for (auto d : {SubAreaDetail::LandUse, SubAreaDetail::Velocity, SubAreaDetail::Lag})
      frmSubArea::RegisterDetailWindow(d, nullptr);
    frmSubArea::RegisterLandUseReturn(nullptr);
    WindowFixture::TearDown();
  }

  // Which of boxes 4-5, box 6 and the three detail buttons are shown.
  static std::string Shown(frmSubArea* w) {
    std::string s;
    s += w->txtInp[F::DrainageArea]->isVisible() ? "A" : "-";
    s += w->txtInp[F::Tc]->isVisible() ? "T" : "-";
    s += w->cmdSub[0]->isVisible() ? "L" : "-";
    s += w->cmdSub[1]->isVisible() ? "V" : "-";
    s += w->cmdSub[2]->isVisible() ? "G" : "-";
    return s;
  }
};

}  // namespace

TEST_F(SubAreaWindow, ChangeOneSubAreaCreateAnotherAndAccept) {
  QPointer<frmSubArea> w = Open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Sub-Area   Current File - /data/basin.inp", FromQ(w->windowTitle()));
  EXPECT_EQ("sq mi", FromQ(w->lblInUnit[F::DrainageArea]->text()));
  EXPECT_EQ((std::vector<std::string>{"SA1", "SA2", "SA3"}), Items(w->cmbInp[1]));
  EXPECT_EQ((std::vector<std::string>{"OUTLET", "R1"}), Items(w->cmbInp[2]));
  EXPECT_EQ((std::vector<std::string>{"G1", "G2"}), Items(w->cmbInp[3]));
  EXPECT_EQ("---", Shown(w).substr(2));  // the detail buttons start hidden
  EXPECT_EQ(0, SubAreaData().UnpackedCount());  // the sub-areas read stay packed until one is edited

  Choose(w->cmbInp[1], "SA1");
  EXPECT_EQ(w->cmbInp[2], Focus());
  EXPECT_EQ("R1", FromQ(w->cmbInp[2]->currentText()));
  EXPECT_EQ("1.5", Text(w->txtInp[F::DrainageArea]));
  EXPECT_EQ("2.", Text(w->txtInp[F::CnAdjustArc]));
  EXPECT_TRUE(w->Opt1[1]->isChecked());   // peak output Y
  EXPECT_TRUE(w->Opt1[5]->isChecked());   // hydrograph output N
  EXPECT_TRUE(w->Opt1[13]->isChecked());  // hydrograph file Y
  syltest::SaveScreenshot(w, "frmSubArea_shown");
  syltest::HandClick(w->lblInput[F::CnReduction]);
  ProcessEvents();
  EXPECT_TRUE(w->txtHelp->isVisible());
  EXPECT_NE(std::string::npos, FromQ(w->txtHelp->toPlainText()).find("curve number is lowered"));

  Enter(w->txtInp[F::CurveNumber], "80");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[F::CurveNumber]));
  EXPECT_EQ(w->txtInp[F::CnAdjustArc], Focus());
  syltest::PressEnter(w->txtInp[F::CnAdjustArc]);
  Enter(w->txtInp[F::CnReduction], "3");
  EXPECT_EQ("", Text(w->txtInp[F::CnAdjustArc]));
  EXPECT_EQ(w->txtInp[F::Tc], Focus());

  // A new name makes a sub-area with empty boxes and blank codes; SA1 keeps its edits.
  Choose(w->cmbInp[1], "SA4");
  EXPECT_EQ("", Text(w->txtInp[F::Tc]));
  EXPECT_EQ("", FromQ(w->cmbInp[2]->currentText()));
  EXPECT_TRUE(w->Opt1[3]->isChecked());
  EXPECT_EQ((std::vector<std::string>{"SA1", "SA2", "SA3", "SA4"}), Items(w->cmbInp[1]));
  Choose(w->cmbInp[2], "R2");
  EXPECT_EQ(w->cmbInp[3], Focus());
  Choose(w->cmbInp[3], "G1");
  EXPECT_EQ(w->txtInp[F::DrainageArea], Focus());
  Enter(w->txtInp[F::DrainageArea], "0.5");
  Enter(w->txtInp[F::CurveNumber], "70");
  EXPECT_EQ(w->txtInp[F::CnAdjustArc], Focus());
  syltest::HandClick(w->Opt1[4]);  // hydrograph output Yes
  ProcessEvents();
  EXPECT_TRUE(w->Opt1[4]->isChecked());
  EXPECT_EQ(w->cmbInp[1], Focus());  // an option hands the focus to the identifier

  EXPECT_EQ(2, SubAreaData().UnpackedCount());  // SA1 and SA4 only

  session().DataChanged = false;
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull() || !w->isVisible());
  EXPECT_EQ(2, SubAreaData().UnpackedCount());  // saving unpacks none
  EXPECT_TRUE(session().DataChanged);
  EXPECT_GOLDEN("subarea/created.expected.tmp", ReadFileBytes(temp(kSubArea)));
}

TEST_F(SubAreaWindow, BoxesTakeTheColoursOfTheirRanges) {
  frmSubArea* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "SA1");
  struct Case {
    int box;
    const char* text;
    int colour;
  } cases[] = {
      {F::DrainageArea, "30", Colour::Yellow}, {F::DrainageArea, "0.0001", Colour::Red},
      {F::DrainageArea, "0.00015", Colour::Cyan}, {F::DrainageArea, "1000000", Colour::Yellow},
      {F::CurveNumber, "29", Colour::Red},     {F::CurveNumber, "30", Colour::Cyan},
      {F::CurveNumber, "100", Colour::Cyan},   {F::Tc, "0.01", Colour::Cyan},
      {F::Tc, "50", Colour::Yellow},           {F::Tc, "50.5", Colour::Red},
      {F::CnAdjustArc, "3", Colour::Cyan},     {F::CnAdjustArc, "4", Colour::Red},
      {F::CnReduction, "14", Colour::Cyan},    {F::CnReduction, "20", Colour::Red},
  };
  for (const Case& c : cases) {
    QLineEdit* box = w->txtInp[c.box];
    Enter(box, c.text);
    EXPECT_EQ(c.colour, BackColor(box)) << c.box << " " << c.text;
    // A refused entry keeps the focus; an accepted one moves on.
    EXPECT_EQ(c.colour == Colour::Red, Focus() == box) << c.box << " " << c.text;
  }
  // The adjustment boxes empty each other, a refused entry too.
  Enter(w->txtInp[F::CnAdjustArc], "2");
  Enter(w->txtInp[F::CnReduction], "20");
  EXPECT_EQ("", Text(w->txtInp[F::CnAdjustArc]));
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[F::CnAdjustArc]));
  // A red value is kept and written as typed.
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_NE(std::string::npos, ReadFileBytes(temp(kSubArea)).find("CN ADJUST           20."));
}

TEST_F(SubAreaWindow, DetailButtonsFollowWhatDescribesTheSubArea) {
  frmSubArea* w = Open();
  ASSERT_NE(nullptr, w);
  struct Case {
    const char* subArea;
    const char* shown;  // boxes 4-5, box 6, land use, velocity, lag
  } read[] = {
      {"SA1", "AT---"},  // typed area, curve number and time of concentration
      {"SA2", "--LV-"},  // land uses and velocity segments
      {"SA3", "--L-G"},  // land uses and lag data
  };
  for (const Case& c : read) {
    Choose(w->cmbInp[1], c.subArea);
    EXPECT_EQ(c.shown, Shown(w)) << c.subArea;
    syltest::SaveScreenshot(w, QString("frmSubArea_") + c.subArea);
  }
  Choose(w->cmbInp[1], "SA5");
  EXPECT_EQ("ATLVG", Shown(w));
  struct Typed {
    int box;
    const char* text;
    const char* shown;
  } typed[] = {
      {F::DrainageArea, "4", "AT-V-"},      // too large for the lag method
      {F::DrainageArea, "3.125", "AT-VG"},  // at the bound it is offered
      {F::Tc, "1", "AT---"},                // a typed time of concentration
  };
  for (const Typed& t : typed) {
    Enter(w->txtInp[t.box], t.text);
    EXPECT_EQ(t.shown, Shown(w)) << t.text;
  }
}

TEST_F(SubAreaWindow, SquareKilometresAreTakenAtTheirShareOfASquareMile) {
  frmSubArea* w = Open("", "sq km");
  ASSERT_NE(nullptr, w);
  for (auto [area, shown] : {std::pair{"8.09", "AT-VG"}, std::pair{"8.1", "AT-V-"}}) {
    Choose(w->cmbInp[1], QString("A") + area);
    Enter(w->txtInp[F::DrainageArea], area);
    EXPECT_EQ(shown, Shown(w)) << area;
  }
  // The usual area reaches 25 sq mi in square kilometres too: an ordinary 40 sq km is cyan.
  for (auto [area, colour] : {std::pair{"40", Colour::Cyan}, std::pair{"64.75", Colour::Cyan},
                              std::pair{"64.76", Colour::Yellow}}) {
    Enter(w->txtInp[F::DrainageArea], area);
    EXPECT_EQ(colour, BackColor(w->txtInp[F::DrainageArea])) << area;
  }
}

// Every sub-area shown, each box checked on the way through and Accept change no sub-area's
// text: they stay packed, and the file comes back as it was.
TEST_F(SubAreaWindow, ShowingCheckingAndAcceptingEverySubAreaLeavesThemPacked) {
  QPointer<frmSubArea> w = Open();
  ASSERT_NE(nullptr, w);
  ASSERT_EQ(3, SubAreaData().Count());
  for (const char* subArea : {"SA1", "SA2", "SA3"}) {
    Choose(w->cmbInp[1], subArea);
    for (int box = 0; box < 20 && Focus() != w->cmbInp[1]; ++box) syltest::PressEnter(Focus());
    EXPECT_EQ(w->cmbInp[1], Focus()) << subArea;
  }
  EXPECT_EQ(0, SubAreaData().UnpackedCount());

  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull() || !w->isVisible());
  EXPECT_EQ(0, SubAreaData().UnpackedCount());
  EXPECT_GOLDEN("subarea/start.tmp", ReadFileBytes(temp(kSubArea)));
}

TEST_F(SubAreaWindow, AnUnknownCodeLetterIsWrittenBackUnchanged) {
  frmSubArea* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "SA1");
  ASSERT_TRUE(w->Opt1[1]->isChecked());
  Choose(w->cmbInp[1], "SA3");  // peak output code "X"
  EXPECT_FALSE(w->Opt1[1]->isChecked() || w->Opt1[2]->isChecked() || w->Opt1[3]->isChecked());
  EXPECT_TRUE(w->Opt1[6]->isChecked());
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_GOLDEN("subarea/start.tmp", ReadFileBytes(temp(kSubArea)));
}

TEST_F(SubAreaWindow, DeletingKeepsTheOthersWithTheirLandUses) {
  frmSubArea* w = Open();
  ASSERT_NE(nullptr, w);
  // Answering No keeps the sub-area, with the code chosen before.
  Choose(w->cmbInp[1], "SA1");
  syltest::HandClick(w->Opt1[3]);
  prompter->expect("Delete Current Sub-Area ?", MsgResult::No, "Sub-Area", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ("SA1", FromQ(w->cmbInp[1]->currentText()));
  EXPECT_EQ(" ", SubAreaData().Field(F::PeakCode, 1));
  syltest::HandClick(w->Opt1[1]);

  Choose(w->cmbInp[1], "SA2");
  prompter->expect("Delete Current Sub-Area ?", MsgResult::Yes, "Sub-Area", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ((std::vector<std::string>{"SA1", "SA3"}), Items(w->cmbInp[1]));
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ("", FromQ(w->cmbInp[2]->currentText()));
  // With no sub-area named, entries other than the identifier are refused.
  Enter(w->txtInp[F::CurveNumber], "75");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[F::CurveNumber]));
  Enter(w->txtInp[F::CurveNumber], "");
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_GOLDEN("subarea/deleted.expected.tmp", ReadFileBytes(temp(kSubArea)));
}

TEST_F(SubAreaWindow, AnEmptySectionGetsItsFirstSubArea) {
  frmSubArea* w = Open("");
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "A1");
  // Enter goes round the entries in the window's order; Tab from the last one back to the first.
  QWidget* order[] = {w->cmbInp[2], w->cmbInp[3], w->txtInp[F::DrainageArea], w->txtInp[F::CurveNumber],
                      w->txtInp[F::CnAdjustArc], w->txtInp[F::CnReduction], w->txtInp[F::Tc]};
  EXPECT_EQ(order[0], Focus());
  for (size_t i = 1; i < std::size(order); ++i) {
    QTest::keyClick(Focus(), Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(order[i], Focus()) << i;
  }
  syltest::PressTab(Focus());
  ProcessEvents();
  EXPECT_EQ(w->cmbInp[1], Focus());
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_EQ(std::string("SUB-AREA:") + std::string(31, ' ') + "\r\n          A1" + std::string(63, ' ') + "\r\n\r\n",
            ReadFileBytes(temp(kSubArea)));
}

// Enter goes on from a box the rules hide to the next of those boxes that is shown, else to the
// identifier; Tab passes over every hidden box.
TEST_F(SubAreaWindow, EnterPassesOverTheBoxesTheRulesHide) {
  frmSubArea* w = Open();
  ASSERT_NE(nullptr, w);
  SubAreaTable& t = SubAreaData();
  t.SetField(F::SheetLength, 1, "100");  // SA1: a velocity-method segment gives the time of concentration
  t.SetField(F::LagLength, 3, "");       // SA3: land uses alone give the area and curve number
  struct Case {
    const char* subArea;
    std::vector<QWidget*> enter;  // from the reach box on
  } cases[] = {
      {"SA1", {w->cmbInp[2], w->cmbInp[3], w->txtInp[F::DrainageArea], w->txtInp[F::CurveNumber],
               w->txtInp[F::CnAdjustArc], w->txtInp[F::CnReduction], w->cmbInp[1]}},
      {"SA2", {w->cmbInp[2], w->cmbInp[3], w->cmbInp[1]}},
      {"SA3", {w->cmbInp[2], w->cmbInp[3], w->txtInp[F::Tc], w->cmbInp[1]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subArea);
    Choose(w->cmbInp[1], c.subArea);
    for (size_t i = 0; i < c.enter.size(); ++i) {
      EXPECT_EQ(c.enter[i], Focus()) << i;
      if (i + 1 < c.enter.size()) syltest::PressEnter(Focus());
    }
  }
  // SA3's Tab from the rain gage passes over the hidden area and curve number to the adjustment.
  w->cmbInp[3]->setFocus();
  ProcessEvents();
  syltest::PressTab(Focus());
  ProcessEvents();
  EXPECT_EQ(w->txtInp[F::CnAdjustArc], Focus());
}

TEST_F(SubAreaWindow, AFailedAcceptKeepsTheWindowAndTheFile) {
  QPointer<frmSubArea> w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "SA1");
  Enter(w->txtInp[F::CurveNumber], "80");
  // The new file's place beside the old one is taken by a folder.
  ASSERT_TRUE(MakeFolder(temp(kSubArea) + "~new/x"));
  session().DataChanged = false;
  prompter->expect("Unable to write file: " + temp(kSubArea), MsgResult::OK, "Sylvanor System");
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ("80", Text(w->txtInp[F::CurveNumber]));
  EXPECT_FALSE(session().DataChanged);
  EXPECT_EQ(ReadFileBytes(Fixture("subarea/start.tmp")), ReadFileBytes(temp(kSubArea)));
}

TEST_F(SubAreaWindow, DetailWindowsGetTheSubAreaAndCloseWithTheWindow) {
  std::vector<std::string> calls;
  std::vector<QPointer<QWidget>> opened;
  auto stub = [&](const char* name) {
    return [&, name](frmSubArea& owner) -> QWidget* {
      calls.push_back(std::string(name) + " " + owner.BoxText(F::CurveNumber));
      auto* d = new QWidget;
      d->setAttribute(Qt::WA_DeleteOnClose);
      d->show();
      opened.emplace_back(d);
      return d;
    };
  };
  frmSubArea* w = Open();
  ASSERT_NE(nullptr, w);
  // In place of the windows the editor registers at start-up.
  frmSubArea::RegisterDetailWindow(SubAreaDetail::LandUse, nullptr);
  frmSubArea::RegisterDetailWindow(SubAreaDetail::Velocity, stub("velocity"));
  frmSubArea::RegisterDetailWindow(SubAreaDetail::Lag, stub("lag"));
  frmSubArea::RegisterLandUseReturn([&](frmSubArea&) {
    calls.push_back("land use return");
    return true;
  });
  // Land Use Details is not registered: it opens nothing.
  Choose(w->cmbInp[1], "SA2");
  syltest::Click(w->cmdSub[0]);
  EXPECT_TRUE(calls.empty());

  syltest::Click(w->cmdSub[1]);
  ProcessEvents();
  SubAreaTable& t = SubAreaData();
  EXPECT_EQ(2, t.CurrentSubArea.index);
  EXPECT_EQ(t.At(2).handle, t.CurrentSubArea.handle);
  // The velocity window puts its time into box 6; a lag window that closes after writing lag
  // data changes the buttons, as this window's activation would.
  w->SetTimeOfConcentration("0.75");
  EXPECT_EQ("0.75", w->BoxText(F::Tc));
  t.SetField(F::LagLength, 2, "900");
  opened[0]->close();
  ProcessEvents();
  EXPECT_EQ("--L-G", Shown(w));

  syltest::ShowAndExpose(w);
  Choose(w->cmbInp[1], "SA3");
  syltest::Click(w->cmdSub[2]);
  ProcessEvents();
  EXPECT_EQ((std::vector<std::string>{"velocity ", "land use return", "lag "}), calls);
  ASSERT_EQ(2u, opened.size());
  ASSERT_FALSE(opened[1].isNull());

  // Cancel closes the open detail window and writes nothing.
  syltest::Click(w->cmdCancel);
  ProcessEvents();
  EXPECT_TRUE(opened[1].isNull());
  EXPECT_EQ(ReadFileBytes(Fixture("subarea/start.tmp")), ReadFileBytes(temp(kSubArea)));
}
