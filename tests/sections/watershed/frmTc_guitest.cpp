#include "sections/watershed/frmTc.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <iterator>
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
namespace F = SubAreaField;

namespace {

class TcWindow : public syltest::EditorFixture {
 protected:
  // Starts the editor with the sub-areas of velocity/start.tmp (and a storm giving gage G1 a
  // 2-year rainfall of 3.5 unless `storm` is false), opens the sub-area window and in it the
  // velocity-method window of sub-area `id`.
  frmTc* Open(const char* id, bool storm = true) {
    EXPECT_TRUE(startEditor());
    CopyFile(Fixture("velocity/start.tmp"), temp(kSubArea));
    if (storm) CopyFile(Fixture("velocity/storm.tmp"), temp(kStorm));
    Session& s = session();
    s.InputFileName = "/data/basin.inp";
    s.UnitLabels.AreaUnit = "sq mi";
    s.UnitLabels.LengthUnit = "ft";
    s.UnitLabels.SmallAreaUnit = "sq ft";
    s.UnitLabels.VelocityUnit = "ft/sec";
    s.UnitLabels.DepthUnit = "in";
    main->Form_Activate();
    sub = openSection<frmSubArea>(kSubArea);
    if (!sub) return nullptr;
    Choose(sub->cmbInp[1], id);
    EXPECT_TRUE(sub->cmdSub[1]->isVisible());
    syltest::HandClick(sub->cmdSub[1]);
    ProcessEvents();
    return syltest::ShownWindow<frmTc>();
  }

  static void Choose(QComboBox* box, const QString& text) {
    box->setFocus();
    ProcessEvents();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    ProcessEvents();
  }
  // Types into box k and presses Enter (Tab when `tab`).
  static void Enter(frmTc* w, int k, const QString& text, bool tab = false) {
    QLineEdit* box = w->txtInp[k];
    syltest::TypeInto(box, text);
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    if (tab)
      syltest::PressTab(box);
    else
      syltest::PressEnter(box);
    ProcessEvents();
  }
  // In the list that has the focus, moves down `steps` entries and presses Enter.
  static void Pick(frmTc* w, int k, int steps) {
    QComboBox* list = w->cmbInp[k];
    EXPECT_EQ(list, QApplication::focusWidget()) << k;
    for (int i = 0; i < steps; ++i) QTest::keyClick(list, Qt::Key_Down);
    syltest::PressEnter(list);
    ProcessEvents();
  }
  static std::string Text(const frmTc* w, int k) { return FromQ(w->txtInp[k]->text()); }
  // Accept, the sub-area window closed without writing and opened again from the section list,
  // and the velocity-method window of sub-area `id` shown by it.
  frmTc* AcceptAndReopen(frmTc* w, const char* id) {
    QPointer<frmTc> open = w;
    syltest::HandClick(w->cmdFinished);
    ProcessEvents();
    EXPECT_TRUE(open.isNull());
    syltest::ShowAndExpose(sub);
    syltest::HandClick(sub->cmdCancel);
    ProcessEvents();
    sub = openSection<frmSubArea>(kSubArea);
    if (!sub) return nullptr;
    Choose(sub->cmbInp[1], id);
    syltest::HandClick(sub->cmdSub[1]);
    ProcessEvents();
    return syltest::ShownWindow<frmTc>();
  }
  // Types "0.5" alone into box k, reached by the mouse, and presses Enter; a surface list is
  // reached by Enter in the box before it and its entry `entry` chosen.
  static void TypeAlone(frmTc* w, int k, int entry) {
    if (IsSurfaceField(k)) {
      const auto at = std::find(kTcEntries.begin(), kTcEntries.end(), k);
      QLineEdit* before = w->txtInp[*(at - 1)];
      syltest::HandClick(before);
      syltest::PressEnter(before);
      ProcessEvents();
      Pick(w, k, entry);
      return;
    }
    syltest::HandClick(w->txtInp[k]);
    w->txtInp[k]->selectAll();
    QTest::keyClicks(w->txtInp[k], "0.5");
    syltest::PressEnter(w->txtInp[k]);
    ProcessEvents();
  }
  // The field a lone line of field k is read into: the same place on the first line of its
  // keyword.
  static int ReadInto(int k) {
    const SubAreaLine& l = kSubAreaLines[SegmentOf(k)->line];
    const SubAreaLine& first = *std::find_if(std::begin(kSubAreaLines), std::end(kSubAreaLines),
                                             [&l](const SubAreaLine& m) { return m.keyword == l.keyword; });
    for (auto [form, firstForm] : {std::pair{l.fields, first.fields}, std::pair{l.shortForm, first.shortForm}})
      for (size_t j = 0; j < form.size(); ++j)
        if (form[j].field == k) return firstForm[j].field;
    return k;
  }
  static void Activate(QWidget* w) {
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
    ProcessEvents();
  }

  frmSubArea* sub = nullptr;
};

}  // namespace

// A sheet, two shallow and two channel segments typed as a user does, Tab and Enter moving from
// field to field; Accept writes the segments of the sub-area and hands its total to box 6.
TEST_F(TcWindow, FiveSegmentsAcceptedAreWrittenAndTheTotalGoesToTheSubArea) {
  QPointer<frmTc> w = Open("SA2");
  ASSERT_TRUE(w);
  EXPECT_EQ("Time of Concentration   Current File - /data/basin.inp", FromQ(w->windowTitle()));
  EXPECT_EQ("Sub-Area Identifier:  SA2", FromQ(w->lblInput[1]->text()));
  EXPECT_EQ("3.5", Text(w, TcBox::Rainfall));
  EXPECT_TRUE(w->txtInp[TcBox::Rainfall]->isVisible());
  EXPECT_FALSE(w->lblMissing->isVisible());
  EXPECT_EQ("(ft/sec)", FromQ(w->lblInUnit[24]->text()));
  EXPECT_EQ(w->txtInp[12], QApplication::focusWidget());

  Enter(w, 12, "100");
  EXPECT_EQ(w->txtInp[13], QApplication::focusWidget());
  Enter(w, 13, "0.01");
  Enter(w, 14, "");                 // no n: on to the surface
  Pick(w, 15, 6);                   // F Grass (Dense)
  EXPECT_EQ(w->txtInp[16], QApplication::focusWidget());
  EXPECT_EQ("0.3", Text(w, 26));
  EXPECT_EQ(Colour::Cyan, BackColor(w->cmbInp[15]));
  Enter(w, 16, "1000", true);
  Enter(w, 17, "0.01");
  Pick(w, 18, 2);                   // Unpaved
  EXPECT_EQ("1.613", Text(w, 25));
  EXPECT_EQ("0.172", Text(w, 27));
  EXPECT_EQ(w->txtInp[32], QApplication::focusWidget());
  Enter(w, 32, "500");
  Enter(w, 33, "0.02");
  Pick(w, 34, 1);                   // Paved
  EXPECT_EQ("2.875", Text(w, 42));
  EXPECT_EQ("0.048", Text(w, 43));
  EXPECT_EQ(w->txtInp[19], QApplication::focusWidget());
  for (auto [k, v] : {std::pair{19, "2000"}, {20, "0.005"}, {21, "0.035"}, {22, "10"}, {23, "8"}}) Enter(w, k, v);
  EXPECT_EQ("3.493", Text(w, 24));
  EXPECT_EQ("0.159", Text(w, 28));
  EXPECT_EQ(w->txtInp[35], QApplication::focusWidget());  // the velocity is passed over
  Enter(w, 35, "1800");
  for (int k : {36, 37, 38, 39}) Enter(w, k, "");
  EXPECT_EQ(w->txtInp[40], QApplication::focusWidget());
  Enter(w, 40, "2");
  EXPECT_EQ("0.25", Text(w, 41));
  EXPECT_EQ(w->txtInp[12], QApplication::focusWidget());
  EXPECT_EQ("0.929", Text(w, F::VelocityTc));
  if (const char* folder = std::getenv("SYLVANOR_SCREENSHOTS"))
    w->grab().save(QString::fromUtf8(folder) + "/frmTc_filled.png");

  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("velocity/accepted.expected.tmp", ReadFileBytes(temp(kSubArea)));
  EXPECT_TRUE(session().DataChanged);
  EXPECT_EQ("0.929", sub->BoxText(F::Tc));
  // The sub-area window's own Accept writes the same section.
  syltest::Click(sub->cmdFinished);
  ProcessEvents();
  EXPECT_GOLDEN("velocity/accepted.expected.tmp", ReadFileBytes(temp(kSubArea)));
}

TEST_F(TcWindow, DeleteTcDetailsThenAcceptDropsTheSegmentLines) {
  QPointer<frmTc> w = Open("SA3");
  ASSERT_TRUE(w);
  EXPECT_EQ("100.", Text(w, 12));
  EXPECT_EQ(" ", FromQ(w->cmbInp[15]->currentText()));
  EXPECT_EQ("Paved", FromQ(w->cmbInp[18]->currentText()));
  EXPECT_EQ("0.074", Text(w, 28));  // 800 ft at 3 ft/sec
  prompter->expect("Delete Current Sub-Area Tc Data ?", MsgResult::No, "Time of Concentration", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  EXPECT_EQ("100.", Text(w, 12));
  prompter->expect("Delete Current Sub-Area Tc Data ?", MsgResult::Yes, "Time of Concentration", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  for (int k : {12, 14, 16, 19, 24, 25, 28, 29}) EXPECT_EQ("", Text(w, k)) << k;
  EXPECT_EQ(0, w->cmbInp[18]->currentIndex());
  EXPECT_EQ("", Text(w, TcBox::Rainfall));  // gage G2 has no rainfall: the missing label
  EXPECT_TRUE(w->lblMissing->isVisible());
  EXPECT_EQ(ReadFileBytes(Fixture("velocity/start.tmp")), ReadFileBytes(temp(kSubArea)));

  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("velocity/deleted.expected.tmp", ReadFileBytes(temp(kSubArea)));
  EXPECT_EQ("", sub->BoxText(F::Tc));
}

// The rainfall: the rain gage's from the storm data, then at every activation the principal
// spillway's and over it the stability/freeboard one; without any the missing label shows.
TEST_F(TcWindow, RainfallFromTheGageThenFromTheDamDesignSections) {
  QPointer<frmTc> w = Open("SA2", false);
  ASSERT_TRUE(w);
  EXPECT_EQ("", Text(w, TcBox::Rainfall));
  EXPECT_FALSE(w->txtInp[TcBox::Rainfall]->isVisible());
  EXPECT_TRUE(w->lblMissing->isVisible());
  EXPECT_EQ("2-Yr Rainfall for Sheet Flow is missing", FromQ(w->lblMissing->text()));
  Enter(w, 12, "100");
  Enter(w, 13, "0.01");
  Enter(w, 14, "0.24");
  EXPECT_EQ("", Text(w, 26));

  CopyFile(Fixture("velocity/psh.tmp"), temp(kPSH));
  main->Form_Activate();  // marks the section list
  Activate(w);
  EXPECT_EQ("3.1", Text(w, TcBox::Rainfall));
  EXPECT_TRUE(w->txtInp[TcBox::Rainfall]->isVisible());
  EXPECT_FALSE(w->lblMissing->isVisible());
  EXPECT_EQ("0.319", Text(w, 26));
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[12]));

  CopyFile(Fixture("velocity/sdh.tmp"), temp(kSDH));
  main->Form_Activate();
  Activate(w);
  EXPECT_EQ("3.3", Text(w, TcBox::Rainfall));
  EXPECT_EQ("0.309", Text(w, 26));
}

TEST_F(TcWindow, TabInAnEmptyChannelVelocityKeepsTheLongForm) {
  QPointer<frmTc> w = Open("SA2");
  ASSERT_TRUE(w);
  // A long form still without its wetted perimeter: no velocity yet.
  for (auto [k, v] : {std::pair{19, "2000"}, {20, "0.005"}, {21, "0.035"}, {22, "10"}}) Enter(w, k, v);
  EXPECT_EQ("", Text(w, 24));
  syltest::HandClick(w->txtInp[24]);
  syltest::PressTab(w->txtInp[24]);
  ProcessEvents();
  for (auto [k, v] : {std::pair{20, "0.005"}, {21, "0.035"}, {22, "10"}}) EXPECT_EQ(v, Text(w, k)) << k;
  EXPECT_EQ(w->txtInp[35], QApplication::focusWidget());
  Enter(w, 23, "8");
  EXPECT_EQ("3.493", Text(w, 24));
  // A typed velocity takes the place of the long form.
  Enter(w, 24, "2");
  for (int k : {20, 21, 22, 23}) EXPECT_EQ("", Text(w, k)) << k;
  EXPECT_EQ("0.278", Text(w, 28));
  // A refused entry turns red and empties the total and its segment's results only.
  Enter(w, 24, "25");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[24]));
  EXPECT_EQ("", Text(w, 28));
  EXPECT_EQ("", Text(w, F::VelocityTc));
  // A value left with the mouse is neither checked nor computed.
  syltest::TypeInto(w->txtInp[16], "1000");
  syltest::HandClick(w->txtInp[17]);
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[16]));
}

// The window writes onto its own sub-area even after the sub-area window deleted another one;
// that deletion, not accepted, does not reach the file.
TEST_F(TcWindow, AnotherSubAreaDeletedMeanwhileAcceptWritesOntoTheRightOne) {
  QPointer<frmTc> w = Open("SA2", false);
  ASSERT_TRUE(w);
  Choose(sub->cmbInp[1], "SA1");
  prompter->expect("Delete Current Sub-Area ?", MsgResult::Yes, "Sub-Area");
  syltest::Click(sub->cmdDelCur);
  ProcessEvents();
  ASSERT_EQ(2, SubAreaData().Count());

  Enter(w, 12, "50");
  Enter(w, 13, "0.01");
  Enter(w, 14, "0.4");
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("velocity/sa2_sheet.expected.tmp", ReadFileBytes(temp(kSubArea)));
  EXPECT_EQ("", sub->BoxText(F::Tc));  // the sub-area window shows no sub-area now
}

// "Tc Velocity" pressed again shows the open window, not a second one whose Accept would put
// the sub-area's segments back as they were.
TEST_F(TcWindow, ASecondPressShowsTheOpenWindowAgain) {
  QPointer<frmTc> w = Open("SA2");
  ASSERT_TRUE(w);
  Enter(w, 19, "400");
  syltest::ShowAndExpose(sub);
  syltest::HandClick(sub->cmdSub[1]);
  ProcessEvents();
  int shown = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<frmTc*>(top) && top->isVisible()) ++shown;
  EXPECT_EQ(1, shown);
  ASSERT_EQ(w.data(), syltest::ShownWindow<frmTc>());
  EXPECT_EQ("400", Text(w, 19));
  syltest::HandClick(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_NE(std::string::npos, ReadFileBytes(temp(kSubArea)).find("CHANNEL   400."));
}

// Segments on the second rows alone are written: the sub-area opened again shows the same total.
TEST_F(TcWindow, LoneSecondSegmentsKeepTheirTotal) {
  QPointer<frmTc> w = Open("SA2");
  ASSERT_TRUE(w);
  Enter(w, 32, "500");
  Enter(w, 33, "0.02");
  Pick(w, 34, 1);  // Paved
  Enter(w, 35, "1800");
  for (int k : {36, 37, 38, 39}) Enter(w, k, "");
  Enter(w, 40, "2");
  EXPECT_EQ("0.298", Text(w, F::VelocityTc));
  w = AcceptAndReopen(w, "SA2");
  ASSERT_TRUE(w);
  EXPECT_EQ("0.298", Text(w, F::VelocityTc));
}

// Accept writes the sub-area's segments into the file as it stands: an edit the sub-area window
// then cancels stays out of it.
TEST_F(TcWindow, AcceptWritesOnlyTheSegments) {
  QPointer<frmTc> w = Open("SA2", false);
  ASSERT_TRUE(w);
  syltest::ShowAndExpose(sub);
  Choose(sub->cmbInp[1], "SA1");
  syltest::TypeInto(sub->txtInp[F::DrainageArea], "7");
  syltest::PressEnter(sub->txtInp[F::DrainageArea]);
  ProcessEvents();
  ASSERT_EQ("7", SubAreaData().Field(F::DrainageArea, 1));

  syltest::ShowAndExpose(w);
  Enter(w, 12, "50");
  Enter(w, 13, "0.01");
  Enter(w, 14, "0.4");
  syltest::HandClick(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("velocity/sa2_sheet.expected.tmp", ReadFileBytes(temp(kSubArea)));
  syltest::ShowAndExpose(sub);
  syltest::HandClick(sub->cmdCancel);
  ProcessEvents();
  EXPECT_GOLDEN("velocity/sa2_sheet.expected.tmp", ReadFileBytes(temp(kSubArea)));
}

// A field typed alone on any segment line, its length not known yet, closes the sub-area window's
// time-of-concentration box, as the file would not keep a time beside that line; the segments
// deleted, the box is back.
TEST_F(TcWindow, AnyFieldOfASegmentLineClosesTheTimeBox) {
  QPointer<frmTc> w = Open("SA2");
  const int tc = F::Tc;
  const struct {
    int field;
    int entry;  // a surface: the list entry chosen
  } cases[] = {{F::Shallow1Slope, 0},   {F::SheetN, 0},         {F::SheetSurface, 1},
               {F::Channel1EndArea, 0}, {F::Shallow2Slope, 0},  {F::Channel2Velocity, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("field " + std::to_string(c.field));
    ASSERT_TRUE(w);
    TypeAlone(w, c.field, c.entry);
    syltest::HandClick(w->cmdFinished);
    ProcessEvents();
    ASSERT_TRUE(w.isNull());
    syltest::ShowAndExpose(sub);
    ProcessEvents();
    EXPECT_FALSE(sub->txtInp[tc]->isVisible());
    EXPECT_FALSE(sub->lblInput[tc]->isVisible());
    EXPECT_TRUE(sub->cmdSub[1]->isVisible());
    EXPECT_FALSE(sub->cmdSub[2]->isVisible());
    if (c.field == F::Shallow1Slope) {
      const std::string written = ReadFileBytes(temp(kSubArea));
      EXPECT_NE(std::string::npos, written.find("          SA2       R1        G1        2.        80.                      \r\n" +
                                                std::string(20, ' ') + "SHALLOW   " + std::string(10, ' ') + "0.5" +
                                                std::string(27, ' ') + "\r\n"));
      // Enter from the curve number passes over the closed box.
      syltest::HandClick(sub->txtInp[F::CnReduction]);
      syltest::PressEnter(sub->txtInp[F::CnReduction]);
      ProcessEvents();
      EXPECT_EQ(sub->cmbInp[F::Identifier], QApplication::focusWidget());
    }
    // "Delete Tc Details" and Accept: the box is offered again.
    syltest::HandClick(sub->cmdSub[1]);
    ProcessEvents();
    w = syltest::ShownWindow<frmTc>();
    ASSERT_TRUE(w);
    prompter->expect("Delete Current Sub-Area Tc Data ?", MsgResult::Yes, "Time of Concentration", MsgIcon::Question);
    syltest::HandClick(w->cmdDelCur);
    syltest::HandClick(w->cmdFinished);
    ProcessEvents();
    syltest::ShowAndExpose(sub);
    ProcessEvents();
    EXPECT_TRUE(sub->txtInp[tc]->isVisible());
    syltest::HandClick(sub->cmdSub[1]);
    ProcessEvents();
    w = syltest::ShownWindow<frmTc>();
  }
  EXPECT_EQ(ReadFileBytes(Fixture("velocity/start.tmp")), ReadFileBytes(temp(kSubArea)));
}

// Each box of the segments' lines typed alone and accepted, then shown by a new window from the
// section file: the value comes back (a lone second segment in the first one's row), checked by
// its row's limits. A channel's slope alone is written as nothing: it comes with the n.
TEST_F(TcWindow, EveryBoxOfTheLinesComesBackFromTheFileTypedAlone) {
  const std::map<int, int> keptBy = {{F::Channel1Slope, F::Channel1N}, {F::Channel2Slope, F::Channel2N}};
  QPointer<frmTc> w = Open("SA2");
  for (int k : kTcEntries) {
    SCOPED_TRACE("box " + std::to_string(k));
    ASSERT_TRUE(w);
    TypeAlone(w, k, 1);
    if (!IsSurfaceField(k)) EXPECT_EQ(CheckTcField(k, "0.5", true).colour, BackColor(w->txtInp[k]));
    if (keptBy.count(k)) TypeAlone(w, keptBy.at(k), 0);
    w = AcceptAndReopen(w, "SA2");
    ASSERT_TRUE(w);
    const int shown = ReadInto(k);
    if (IsSurfaceField(k))
      EXPECT_EQ(1, w->cmbInp[shown]->currentIndex());
    else
      EXPECT_EQ("0.5", Text(w, shown));
    // Emptied again for the next box.
    prompter->expect("Delete Current Sub-Area Tc Data ?", MsgResult::Yes, "Time of Concentration", MsgIcon::Question);
    syltest::HandClick(w->cmdDelCur);
    syltest::HandClick(w->cmdFinished);
    ProcessEvents();
    syltest::ShowAndExpose(sub);
    syltest::HandClick(sub->cmdSub[1]);
    ProcessEvents();
    w = syltest::ShownWindow<frmTc>();
  }
}

TEST_F(TcWindow, AFailedWriteKeepsTheWindowOpen) {
  QPointer<frmTc> w = Open("SA2");
  ASSERT_TRUE(w);
  Enter(w, 12, "100");
  // The new file's place beside the old one is taken by a folder.
  ASSERT_TRUE(MakeFolder(temp(kSubArea) + "~new/x"));
  session().DataChanged = false;
  prompter->expect("Unable to write file: " + temp(kSubArea), MsgResult::OK, "Sylvanor System");
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_FALSE(session().DataChanged);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ("100", Text(w, 12));
  EXPECT_EQ(ReadFileBytes(Fixture("velocity/start.tmp")), ReadFileBytes(temp(kSubArea)));
  EXPECT_EQ("", sub->BoxText(F::Tc));
  // Cancel leaves without writing.
  syltest::Click(w->cmdCancel);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(ReadFileBytes(Fixture("velocity/start.tmp")), ReadFileBytes(temp(kSubArea)));
}

TEST_F(TcWindow, Picture) {
  QPointer<frmTc> w = Open("SA3");
  ASSERT_TRUE(w);
  if (const char* folder = std::getenv("SYLVANOR_SCREENSHOTS")) w->grab().save(QString::fromUtf8(folder) + "/frmTc.png");
  syltest::HandClick(w->lblHeader);
  EXPECT_TRUE(w->txtHelp->isVisible());
}

// Opened without a sub-area, the window shows its lists and no data; Accept closes it without
// writing and "Delete Tc Details" does nothing.
TEST_F(TcWindow, WithoutASubAreaAcceptWritesNothing) {
  ASSERT_TRUE(startEditor());
  CopyFile(Fixture("velocity/start.tmp"), temp(kSubArea));
  SubAreaData().CurrentSubArea = {};
  QPointer<frmTc> w = LoadedWindow<frmTc>();
  w->setAttribute(Qt::WA_DeleteOnClose);
  syltest::ShowAndExpose(w);
  EXPECT_EQ(11, w->cmbInp[15]->count());
  EXPECT_EQ("Sub-Area Identifier:  ", FromQ(w->lblInput[1]->text()));
  syltest::Click(w->cmdDelCur);  // no question
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_FALSE(session().DataChanged);
  EXPECT_EQ(ReadFileBytes(Fixture("velocity/start.tmp")), ReadFileBytes(temp(kSubArea)));
}
