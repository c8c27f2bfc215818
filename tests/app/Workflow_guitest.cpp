// An engineer's session across windows: a new file built window by window, saved, reopened.
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <map>

#include "controller/LocalLandUse.h"
#include "controller/MainMenu.h"
#include "controller/frmGlobal.h"
#include "app/frmMain.h"
#include "controller/frmSylvanor.h"
#include "controller/frmVerification.h"
#include "schematic/frmTopoModel.h"
#include "platform/Text.h"
#include "sections/damdesign/frmPSH.h"
#include "sections/damdesign/frmSDH.h"
#include "sections/network/frmReaches.h"
#include "sections/network/CrossSection.h"
#include "sections/network/Structure.h"
#include "sections/network/frmStruct.h"
#include "sections/network/frmXsect.h"
#include "sections/storms/frmDimHyd.h"
#include "sections/storms/frmInpHyd.h"
#include "sections/storms/frmRainDist.h"
#include "sections/storms/frmStorm.h"
#include "sections/watershed/LagTc.h"
#include "sections/watershed/SubArea.h"
#include "sections/watershed/frmLandUse.h"
#include "sections/watershed/frmSubArea.h"
#include "sections/watershed/frmTc.h"
#include "sections/watershed/frmTcLag.h"
#include "support/HandInput.h"
#include "support/WindowFixture.h"
#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;
namespace F = SubAreaField;

namespace {

class Workflow : public syltest::WindowFixture {
 protected:
  template <typename Form>
  Form* detail(QPushButton* button) {
    EXPECT_TRUE(button->isVisible());
    syltest::HandClick(button);
    ProcessEvents();
    return syltest::ShownWindow<Form>();
  }
  // The section files of the session, by section: every section of the table.
  std::map<int, std::string> sections() const {
    std::map<int, std::string> v;
    for (const SectionRow& r : kSections) v[r.section] = FileExists(temp(r.section)) ? written(r.section) : "";
    return v;
  }
  // A new, untitled file from the main window's File > New, the shared data from the fixtures.
  void startNewFile() {
    ASSERT_TRUE(startEditor());
    syltest::ShowAndExpose(main.get());
    session().SharedDataDir = Fixture("standard/");
    syltest::Trigger(main->mnuFileItem[kFileNew]);
    ASSERT_NE(nullptr, syltest::ShownWindow<frmSylvanor>());
    main->Form_Activate();
  }
  // File > Save As `path`, then File > Open of it: no message but the save's.
  void saveAsAndOpen(const std::string& path) {
    dialogs->expect(path);
    prompter->expect("Save: " + path, MsgResult::Yes);
    prompter->expect("Data Saved in file: " + path, MsgResult::OK, "Sylvanor System");
    syltest::Trigger(main->mnuFileItem[kFileSaveAs]);
    dialogs->expect(path);
    syltest::Trigger(main->mnuFileItem[kFileOpen]);
    ASSERT_EQ(path, session().InputFileName);
  }
  void accept(QWidget* w, QPushButton* finished) {
    QPointer<QWidget> alive(w);
    syltest::Click(finished);
    ProcessEvents();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
  }
};

}  // namespace

TEST_F(Workflow, NewFileBuiltInTheWindowsIsSavedAndReopenedWhole) {
  ASSERT_TRUE(startEditor());
  syltest::ShowAndExpose(main.get());
  session().SharedDataDir = Fixture("standard/");
  ASSERT_TRUE(WriteLocalLandUseFile(session().LocalLandUseFile, {{"Lawn", {"61", "71", "80", "85"}}}));
  syltest::Trigger(main->mnuFileItem[kFileNew]);
  auto* id = syltest::ShownWindow<frmSylvanor>();
  ASSERT_NE(nullptr, id);
  syltest::TypeInto(id->txtInp[5], "Little Creek basin");
  accept(id, id->cmdFinished);
  main->Form_Activate();

  auto* storm = openSection<frmStorm>(kStorm);
  ASSERT_NE(nullptr, storm);
  Choose(storm->cmbInp[1], "S1");
  Choose(storm->cmbInp[2], "G1");
  Enter(storm->txtInp[3], "2");
  Enter(storm->txtInp[4], "3.5");
  Choose(storm->cmbInp[5], "Type II");
  Enter(storm->txtInp[7], "2");
  accept(storm, storm->cmdFinished);
  main->Form_Activate();

  auto* reach = openSection<frmReaches>(kReach);
  ASSERT_NE(nullptr, reach);
  Choose(reach->cmbInp[1], "R1");
  Choose(reach->cmbInp[2], "OUTLET");
  Choose(reach->cmbInp[3], "XS1");
  Choose(reach->cmbInp[4], "");
  Enter(reach->txtInp[5], "1200");
  Enter(reach->txtInp[6], "1300");
  accept(reach, reach->cmdFinished);
  main->Form_Activate();

  auto* xs = openSection<frmXsect>(kXsect);
  ASSERT_NE(nullptr, xs);
  Choose(xs->cmbInp[1], "XS1");
  Enter(xs->txtInp[CrossSectionField::Bankfull], "300");
  Enter(xs->txtInp[CrossSectionField::LowGround], "");
  TypeRatingRow(xs, kCrossSectionFieldTable, {"300", "10", "20", "30", "0.001"});
  syltest::PressEnter(xs->txtInp[CrossSectionField::Slope]);  // the first row's slope takes a second Enter
  ProcessEvents();
  TypeRatingRow(xs, kCrossSectionFieldTable, {"302", "30", "40", "50", "0.002"});
  accept(xs, xs->cmdFinished);
  main->Form_Activate();

  QPointer<frmSubArea> sub = openSection<frmSubArea>(kSubArea);
  ASSERT_NE(nullptr, sub);
  // SA1: land uses and velocity segments.
  Choose(sub->cmbInp[1], "SA1");
  Choose(sub->cmbInp[2], "R1");
  Choose(sub->cmbInp[3], "G1");
  QPointer<frmLandUse> lu = detail<frmLandUse>(sub->cmdSub[0]);
  ASSERT_NE(nullptr, lu);
  for (const char* landUse : {"Woods (Good)", "Lawn"}) {  // a standard land use and a local one
    const int row = lu->Grid().FindRow(landUse);
    ASSERT_GT(row, 0) << landUse;
    QModelIndex at = lu->MSFlexGrid1->model()->index(row - 1, 3);
    lu->MSFlexGrid1->scrollTo(at);
    syltest::HandClick(lu->MSFlexGrid1->viewport(), lu->MSFlexGrid1->visualRect(at).center());
    QTest::keyClicks(lu->MSFlexGrid1, "0.5");
    QTest::keyClick(lu->MSFlexGrid1, Qt::Key_Tab);
  }
  accept(lu, lu->cmdFinished);
  syltest::ShowAndExpose(sub);
  QPointer<frmTc> tc = detail<frmTc>(sub->cmdSub[1]);
  ASSERT_NE(nullptr, tc);
  for (auto [k, v] : {std::pair{12, "100"}, {13, "0.01"}, {14, "0.24"}}) Enter(tc->txtInp[k], v);
  accept(tc, tc->cmdFinished);
  syltest::ShowAndExpose(sub);
  // SA2: area and curve number typed, Tc by the lag method.
  Choose(sub->cmbInp[1], "SA2");
  Choose(sub->cmbInp[2], "OUTLET");
  Choose(sub->cmbInp[3], "G1");
  Enter(sub->txtInp[F::DrainageArea], "0.5");
  Enter(sub->txtInp[F::CurveNumber], "75");
  QPointer<frmTcLag> lag = detail<frmTcLag>(sub->cmdSub[2]);
  ASSERT_NE(nullptr, lag);
  Enter(lag->txtInp[LagBox::Length], "200");
  Enter(lag->txtInp[LagBox::Slope], "2");
  accept(lag, lag->cmdFinished);
  syltest::ShowAndExpose(sub);
  accept(sub, sub->cmdFinished);
  main->Form_Activate();

  auto* duh = openSection<frmDimHyd>(kUnitHyd);
  ASSERT_NE(nullptr, duh);
  TypeInCombo(duh->cmbInp[0], "UH1");
  ClickCell(duh, 0, 0);
  Cells(duh, ".5\n1\n.5\n");
  accept(duh, duh->cmdFinished);
  main->Form_Activate();

  auto* ih = openSection<frmInpHyd>(kInpHyd);
  ASSERT_NE(nullptr, ih);
  Choose(ih->cmbInp[1], "IH1");
  Choose(ih->cmbInp[2], "R1");
  Choose(ih->cmbInp[3], "S1");
  for (auto [k, v] : {std::pair{4, "0"}, {5, ".5"}, {6, "2.5"}, {7, "10"}}) Enter(ih->txtInp[k], v);
  Cells(ih, "150\n120\n");
  accept(ih, ih->cmdFinished);
  main->Form_Activate();

  auto* st = openSection<frmStruct>(kStruct);
  ASSERT_NE(nullptr, st);
  Choose(st->cmbInp[1], "ST1");
  Enter(st->txtInp[StructureField::StartElevation], "200");
  TypeRatingRow(st, kStructureFieldTable, {"200", "0", "0"});
  TypeRatingRow(st, kStructureFieldTable, {"202", "20", "5"});
  accept(st, st->cmdFinished);
  main->Form_Activate();

  // A table of the user's own beside the standard one the storm named.
  auto* rd = openSection<frmRainDist>(kRainDist);
  ASSERT_NE(nullptr, rd);
  Choose(rd->cmbInp[1], "T1");
  Enter(rd->txtInp[2], "0.1");
  Cells(rd, ".5\n1\n");
  accept(rd, rd->cmdFinished);
  main->Form_Activate();

  auto* global = openSection<frmGlobal>(kGlobal);
  ASSERT_NE(nullptr, global);
  for (auto [k, v] : {std::pair{1, "2"}, {2, "0.5"}, {3, "1"}}) Enter(global->txtInp[k], v);
  accept(global, global->cmdFinished);
  main->Form_Activate();

  auto* verif = openSection<frmVerification>(kVerif);
  ASSERT_NE(nullptr, verif);
  for (int i : {4, 29}) syltest::Click(verif->Check1[i]);
  accept(verif, verif->cmdFinished);
  main->Form_Activate();

  std::map<int, std::string> before = sections();
  for (int s : {kIdentifier, kStorm, kRainDist, kReach, kXsect, kSubArea, kUnitHyd, kInpHyd, kStruct, kGlobal, kVerif})
    EXPECT_FALSE(before[s].empty()) << s;
  // The rating rows typed stand in their columns.
  const std::string B20(20, ' ');
  EXPECT_NE(std::string::npos, before[kXsect].find(B20 + "302.      30.       40.       50.       0.002     \r\n"))
      << before[kXsect];
  EXPECT_NE(std::string::npos, before[kStruct].find(B20 + "202.      20.       5.        \r\n")) << before[kStruct];

  const std::string saved = dir / "creek.inp";
  dialogs->expect(saved);
  prompter->expect("Save: " + saved, MsgResult::Yes);
  prompter->expect("Data Saved in file: " + saved, MsgResult::OK, "Sylvanor System");
  syltest::Trigger(main->mnuFileItem[kFileSaveAs]);
  ASSERT_EQ(saved, session().InputFileName);
  const std::string first = ReadFileBytes(saved);
  EXPECT_NE(std::string::npos, first.find("\r\nLOCAL LAND USE:\r\n          Lawn  ")) << first;

  // Reopened, each section comes back as its window wrote it; saved again, the file keeps
  // every byte, and so it does a second round.
  auto reopen = [&] {
    for (const SectionRow& r : kSections) DeleteFile(temp(r.section));
    dialogs->expect(saved);
    syltest::Trigger(main->mnuFileItem[kFileOpen]);
    ASSERT_EQ(saved, session().InputFileName);
    main->Form_Activate();
  };
  auto save = [&] {
    session().DataChanged = true;
    prompter->expect("Data Saved in file: " + saved, MsgResult::OK, "Sylvanor System");
    syltest::Trigger(main->mnuFileItem[kFileSave]);
  };
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    reopen();
    std::map<int, std::string> after = sections();
    // LOCAL LAND USE aside, which the save rebuilds.
    for (const SectionRow& r : kSections) {
      if (r.section != kCurveNum) {
        EXPECT_EQ(before[r.section], after[r.section]) << r.title;
      }
    }
    save();
    EXPECT_EQ(first, ReadFileBytes(saved));
  }

  // The schematic of the saved file draws its sub-areas and reach.
  main->Form_Activate();
  ASSERT_TRUE(main->mnuViewItem[kViewSchematic]->isEnabled());
  syltest::Trigger(main->mnuViewItem[kViewSchematic]);
  ProcessEvents();
  QPointer<frmTopoModel> schematic = syltest::VisibleWindow<frmTopoModel>();
  ASSERT_NE(nullptr, schematic);
  std::vector<std::string> names;
  for (int i = 1; i <= schematic->model.ElementCount; ++i) names.push_back(schematic->model.Element(i).ElementName);
  std::sort(names.begin(), names.end());
  EXPECT_EQ((std::vector<std::string>{"OUTLET", "R1", "SA1", "SA2"}), names);
  schematic->close();
  ProcessEvents();
  prompter->verifyDone();
  dialogs->verifyDone();
}

// The open ends a section at its second blank line. Accept of a dam-design window that would
// write line 4 after two blank lines says what to fill and leaves everything as it was; once
// that is filled, the sections come back from the saved file as they were accepted.
TEST_F(Workflow, DamDesignSectionsAreAcceptedAsTheyComeBackFromTheSavedFile) {
  startNewFile();
  if (HasFatalFailure()) return;
  // Accept refused: the message, and the window, its entries, the file and DataChanged as they were.
  auto refused = [&](const auto& w, int section, const std::string& message, const char* title) {
    const std::string before = written(section);
    std::map<int, std::string> entries;
    for (const auto& [i, box] : w->txtInp) entries[i] = Text(box);
    prompter->expect(message, MsgResult::OK, title, MsgIcon::Warning);
    Accept(w);
    prompter->verifyDone();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(session().DataChanged);
    EXPECT_EQ(before, written(section));
    for (const auto& [i, box] : w->txtInp) EXPECT_EQ(entries[i], Text(box)) << i;
  };

  // No description, the areal correction factors emptied and nothing else on line 3.
  QPointer<frmPSH> psh = openSection<frmPSH>(kPSH);
  ASSERT_NE(nullptr, psh);
  for (auto [k, v] : {std::pair{12, ""}, {13, ""}, {7, "6.2"}, {8, "12"}, {6, "3.5"}}) Enter(psh->txtInp[k], v);
  refused(psh, kPSH,
          "Fill in the Description or the Areal Correction Factors: with both blank, the 2-Yr 24-Hr Rainfall, "
          "Precipitation and Runoff values would be lost when the file is opened again.",
          "Principal Spillway Hydrograph (PSH)");
  ASSERT_FALSE(psh.isNull());
  // The same of the stability/freeboard window: no description, no class, the factors emptied.
  QPointer<frmSDH> sdh = openSection<frmSDH>(kSDH);
  ASSERT_NE(nullptr, sdh);
  for (auto [k, v] : {std::pair{9, ""}, {10, ""}, {11, "3.5"}}) Enter(sdh->txtInp[k], v);
  refused(sdh, kSDH,
          "Fill in the Description or the Design Class: with both blank, the 2-Yr 24-Hr Rainfall would be lost when "
          "the file is opened again.",
          "Stability/Freeboard Hydrograph Data");
  ASSERT_FALSE(sdh.isNull());

  syltest::ShowAndExpose(psh);
  Enter(psh->txtInp[0], "Upper Creek dam");
  Accept(psh);
  ASSERT_TRUE(psh.isNull());
  EXPECT_TRUE(session().DataChanged);
  syltest::ShowAndExpose(sdh);
  Choose(sdh->cmbInp[1], "Other");
  Accept(sdh);
  ASSERT_TRUE(sdh.isNull());
  const std::string pshAccepted = written(kPSH);
  const std::string sdhAccepted = written(kSDH);
  EXPECT_EQ(4, std::count(pshAccepted.begin(), pshAccepted.end(), '\n'));
  EXPECT_EQ(4, std::count(sdhAccepted.begin(), sdhAccepted.end(), '\n'));

  const std::string saved = dir / "dam.inp";
  saveAsAndOpen(saved);  // no message: every section is read whole
  if (HasFatalFailure()) return;
  EXPECT_EQ(pshAccepted, written(kPSH));
  EXPECT_EQ(sdhAccepted, written(kSDH));

  main->Form_Activate();
  psh = openSection<frmPSH>(kPSH);
  ASSERT_NE(nullptr, psh);
  // Blank areal correction factors open as the window's default.
  for (auto [k, v] : {std::pair{0, "Upper Creek dam"}, {12, "1.0"}, {13, "1.0"}, {7, "6.2"}, {8, "12."}, {6, "3.5"}})
    EXPECT_EQ(v, Text(psh->txtInp[k])) << k;
  psh->close();
  sdh = openSection<frmSDH>(kSDH);
  ASSERT_NE(nullptr, sdh);
  EXPECT_EQ("Other", Text(sdh->cmbInp[1]));
  for (auto [k, v] : {std::pair{0, ""}, {9, ""}, {10, ""}, {11, "3.5"}}) EXPECT_EQ(v, Text(sdh->txtInp[k])) << k;
  sdh->close();
  ProcessEvents();
  prompter->verifyDone();
  dialogs->verifyDone();
}

// Complete dam-design sections whose blank lines are their last ones: Accept writes them as they
// stand, and the saved file, opened and saved again, keeps every byte and every value.
TEST_F(Workflow, DamDesignSectionsEndingInBlankLinesAreAcceptedAndComeBackWhole) {
  startNewFile();
  if (HasFatalFailure()) return;

  // Design class "Other" with its rain tables, a factor and the two design rainfalls; the
  // description and the 2-year rainfall left blank.
  QPointer<frmSDH> sdh = openSection<frmSDH>(kSDH);
  ASSERT_NE(nullptr, sdh);
  Choose(sdh->cmbInp[1], "Other");
  Choose(sdh->cmbInp[2], "Type II");
  Choose(sdh->cmbInp[3], "Type II");
  for (auto [k, v] : {std::pair{9, "0.9"}, {7, "12"}, {8, "18.5"}}) Enter(sdh->txtInp[k], v);
  Accept(sdh);
  ASSERT_TRUE(sdh.isNull());
  EXPECT_TRUE(session().DataChanged);
  main->Form_Activate();
  // A climatic index alone.
  QPointer<frmPSH> psh = openSection<frmPSH>(kPSH);
  ASSERT_NE(nullptr, psh);
  Enter(psh->txtInp[3], "1.5");
  Accept(psh);
  ASSERT_TRUE(psh.isNull());
  const std::string blank70(70, ' ');
  const std::string header = std::string("Principal Spillway Data:") + std::string(16, ' ');
  EXPECT_EQ(header + "\r\n" + blank70 + "\r\n" + std::string(30, ' ') + "1.5" + std::string(27, ' ') +
                "1.0       1.0       \r\n" + blank70 + "\r\n",
            written(kPSH));
  const std::string sdhAccepted = written(kSDH);
  EXPECT_EQ(std::string("Stability Freeboard Data:") + std::string(15, ' ') + "\r\n" + blank70 + "\r\n" +
                std::string(10, ' ') + "Other     Type II   Type II   0.9       1.0       12.       18.5      \r\n" +
                std::string(80, ' ') + "\r\n",
            sdhAccepted);
  const std::string pshAccepted = written(kPSH);

  const std::string saved = dir / "dam.inp";
  saveAsAndOpen(saved);  // no message: every line is read
  if (HasFatalFailure()) return;
  const std::string first = ReadFileBytes(saved);
  EXPECT_EQ(pshAccepted, written(kPSH));
  EXPECT_EQ(sdhAccepted, written(kSDH));
  main->Form_Activate();
  session().DataChanged = true;
  prompter->expect("Data Saved in file: " + saved, MsgResult::OK, "Sylvanor System");
  syltest::Trigger(main->mnuFileItem[kFileSave]);
  EXPECT_EQ(first, ReadFileBytes(saved));

  main->Form_Activate();
  psh = openSection<frmPSH>(kPSH);
  ASSERT_NE(nullptr, psh);
  for (auto [k, v] : {std::pair{0, ""}, {3, "1.5"}, {6, ""}, {12, "1.0"}, {13, "1.0"}})
    EXPECT_EQ(v, Text(psh->txtInp[k])) << k;
  EXPECT_FALSE(Text(psh->txtInp[4]).empty());  // the quick return flow computed again
  psh->close();
  sdh = openSection<frmSDH>(kSDH);
  ASSERT_NE(nullptr, sdh);
  for (auto [k, v] : {std::pair{1, "Other"}, {2, "Type II"}, {3, "Type II"}}) EXPECT_EQ(v, Text(sdh->cmbInp[k])) << k;
  for (auto [k, v] : {std::pair{0, ""}, {7, "12."}, {8, "18.5"}, {9, "0.9"}, {10, "1.0"}, {11, ""}})
    EXPECT_EQ(v, Text(sdh->txtInp[k])) << k;
  sdh->close();
  ProcessEvents();
  prompter->verifyDone();
  dialogs->verifyDone();
}
