// An engineer's session across windows: a new file built window by window, saved, reopened.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "controller/MainMenu.h"
#include "app/frmMain.h"
#include "controller/frmSylvanor.h"
#include "schematic/frmTopoModel.h"
#include "platform/Text.h"
#include "sections/network/frmReaches.h"
#include "sections/network/frmXsect.h"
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
  // The section files of the session, in section order.
  std::vector<std::string> sections() const {
    std::vector<std::string> v;
    for (int s = kUnitHyd; s <= kCurveNum; ++s) v.push_back(FileExists(temp(s)) ? written(s) : "");
    return v;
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
  Enter(xs->txtInp[2], "300");
  Enter(xs->txtInp[3], "");
  for (auto [k, v] : {std::pair{6, "300"}, {7, "10"}, {8, "20"}, {9, "30"}, {10, "0.001"}}) Enter(xs->txtInp[k], v);
  syltest::PressEnter(xs->txtInp[10]);
  ProcessEvents();
  for (auto [k, v] : {std::pair{6, "302"}, {7, "30"}, {8, "40"}, {9, "50"}, {10, "0.002"}}) Enter(xs->txtInp[k], v);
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
  {
    const int row = lu->Grid().FindRow("Woods (Good)");
    ASSERT_GT(row, 0);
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

  const std::vector<std::string> before = sections();
  for (int s : {kIdentifier, kStorm, kRainDist, kReach, kXsect, kSubArea})
    EXPECT_FALSE(before[s - 1].empty()) << s;

  const std::string saved = dir / "creek.inp";
  dialogs->expect(saved);
  prompter->expect("Save: " + saved, MsgResult::Yes);
  prompter->expect("Data Saved in file: " + saved, MsgResult::OK, "Sylvanor System");
  syltest::Trigger(main->mnuFileItem[kFileSaveAs]);
  ASSERT_EQ(saved, session().InputFileName);
  const std::string first = ReadFileBytes(saved);

  // Reopened, each section comes back as written; the save's blank line after a section stays
  // with it when the window wrote none, and the version text is written in its current form.
  auto reopen = [&] {
    for (int s = kUnitHyd; s <= kCurveNum; ++s) DeleteFile(temp(s));
    dialogs->expect(saved);
    syltest::Trigger(main->mnuFileItem[kFileOpen]);
    ASSERT_EQ(saved, session().InputFileName);
  };
  reopen();
  std::vector<std::string> after = sections();
  std::string version = before[kIdentifier - 1];
  version.replace(0, 22, "Sylvanor: Version 3.30");
  EXPECT_EQ(version, after[kIdentifier - 1]);
  for (int s = kUnitHyd; s <= kCurveNum; ++s) {
    std::string expected = before[s - 1];
    if (s == kIdentifier) continue;
    if (!expected.empty() && expected.size() >= 4 && expected.compare(expected.size() - 4, 4, "\r\n\r\n") != 0)
      expected += "\r\n";
    EXPECT_EQ(expected, after[s - 1]) << "section " << s;
  }

  // Saved unchanged and reopened, the file keeps its records; a second round keeps every byte.
  auto save = [&] {
    session().DataChanged = true;
    prompter->expect("Data Saved in file: " + saved, MsgResult::OK, "Sylvanor System");
    syltest::Trigger(main->mnuFileItem[kFileSave]);
  };
  auto records = [](const std::string& bytes) {
    std::string kept;
    size_t at = 0;
    while (at < bytes.size()) {
      size_t end = bytes.find("\r\n", at);
      std::string line = bytes.substr(at, end - at);
      if (line.find_first_not_of(' ') != std::string::npos) kept += ToUpper(line) + "\n";
      at = end + 2;
    }
    return kept;
  };
  save();
  const std::string second = ReadFileBytes(saved);
  EXPECT_EQ(records(first), records(second));
  reopen();
  EXPECT_EQ(after, sections());
  save();
  EXPECT_EQ(second, ReadFileBytes(saved));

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
