#include "sections/damdesign/frmSDH.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>

#include "controller/Identifier.h"
#include "app/frmMain.h"
#include "sections/storms/frmStorm.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "support/Golden.h"
#include "support/WindowFixture.h"
#include "support/HandInput.h"
#include "support/SectionText.h"
#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;

namespace {

class SdhWindow : public syltest::WindowFixture {
 protected:
  // Starts the editor with the fixture's shared data, the given units and section files
  // ("" for none), and opens the window from its row of the section list.
  frmSDH* Open(const std::string& sdh, const std::string& psh = "", const std::string& rainDist = "",
               bool english = true) {
    return openOnFixture<frmSDH>(kSDH, sdh, [&] {
      SetUnitLabels(session(), english, english);
      session().SharedDataDir = Fixture("sdh/shared/");
      if (!psh.empty()) CopyFile(Fixture(psh), temp(kPSH));
      if (!rainDist.empty()) CopyFile(Fixture(rainDist), temp(kRainDist));
    });
  }

  // Opens a list box's list and clicks the entry `text`.
  static void Pick(QComboBox* box, const QString& text) {
    box->showPopup();
    ProcessEvents();
    QAbstractItemView* view = box->view();
    const int row = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(row, 0) << FromQ(text);
    const QRect r = view->visualRect(view->model()->index(row, 0));
    syltest::HandClick(view->viewport(), r.center());
    ProcessEvents();
  }
  static void Accept(frmSDH* w) {
    syltest::Click(w->cmdFinished);
    ProcessEvents();
  }
};

}  // namespace

TEST_F(SdhWindow, NothingEnteredEmptiesTheSectionAndLeavesTheOthers) {
  QPointer<frmSDH> w = Open("sdh/sig.tmp", "sdh/psh.tmp", "sdh/raindist.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Stability/Freeboard Hydrograph Data   Current File - > Untitled <", FromQ(w->windowTitle()));
  EXPECT_EQ("in", FromQ(w->lblInUnit[5]->text()));
  EXPECT_EQ("2.0", Text(w->txtInp[11]));  // taken from the principal spillway section
  // Clear every entry: the class first, then the boxes left open.
  TypeInCombo(w->cmbInp[1], "");
  QTest::keyClick(w->cmbInp[1], Qt::Key_Backspace);
  syltest::PressEnter(w->cmbInp[1]);
  ProcessEvents();
  EXPECT_FALSE(w->fraP100Pmp->isEnabled());
  EXPECT_FALSE(w->fraDesignRainfall->isEnabled());
  EXPECT_EQ("", Text(w->txtInp[1]));
  for (int c : {2, 3}) {
    TypeInCombo(w->cmbInp[c], "x");
    QTest::keyClick(w->cmbInp[c], Qt::Key_Backspace);
  }
  for (int i : {0, 11}) Enter(w->txtInp[i], "");
  Enter(w->txtInp[9], "1.0");
  Enter(w->txtInp[10], "1.0");
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[0]));
  EXPECT_EQ(Colour::White, BackColor(w->cmbInp[2]));
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(0, FileLength(temp(kSDH)));
  EXPECT_EQ(ReadFileBytes(Fixture("sdh/psh.tmp")), ReadFileBytes(temp(kPSH)));
  EXPECT_EQ(ReadFileBytes(Fixture("sdh/raindist.tmp")), ReadFileBytes(temp(kRainDist)));
  EXPECT_TRUE(session().DataChanged);
}

TEST_F(SdhWindow, OtherClassWithTypedTablesKeepsTheUsersTableAndTheSpillwayInStep) {
  QPointer<frmSDH> w = Open("", "sdh/psh.tmp", "sdh/raindist.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("1.0", Text(w->txtInp[9]));
  EXPECT_EQ("2.0", Text(w->txtInp[11]));
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[11]));  // not checked at activation
  EXPECT_FALSE(w->fraP100Pmp->isEnabled());
  Enter(w->txtInp[0], "Upper Creek dam");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[0]));
  EXPECT_EQ(w->cmbInp[1], Focus());

  Pick(w->cmbInp[1], "Sig");
  EXPECT_TRUE(w->fraP100Pmp->isEnabled());
  EXPECT_FALSE(w->fraDesignRainfall->isEnabled());
  EXPECT_EQ(Colour::Cyan, BackColor(w->cmbInp[1]));
  Enter(w->txtInp[1], "5");
  EXPECT_EQ(w->txtInp[2], Focus());
  Enter(w->txtInp[4], "20");
  Pick(w->cmbInp[1], "Other");  // the P-100 and PMP boxes are emptied at once
  EXPECT_FALSE(w->fraP100Pmp->isEnabled());
  EXPECT_TRUE(w->fraDesignRainfall->isEnabled());
  EXPECT_EQ("", Text(w->txtInp[1]));
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[4]));

  TypeInCombo(w->cmbInp[2], "TYPE NO_A");
  syltest::PressTab(w->cmbInp[2]);
  ProcessEvents();
  EXPECT_EQ(w->cmbInp[3], Focus());
  TypeInCombo(w->cmbInp[3], "MyTable");
  syltest::PressEnter(w->cmbInp[3]);
  ProcessEvents();
  EXPECT_EQ(w->txtInp[7], Focus());
  Enter(w->txtInp[7], "12");
  Enter(w->txtInp[8], "14");
  EXPECT_EQ(w->txtInp[9], Focus());
  Enter(w->txtInp[11], "3");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[11]));
  EXPECT_EQ(w->txtInp[0], Focus());
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("sdh/window_other.expected.tmp", ReadFileBytes(temp(kSDH)));
  EXPECT_GOLDEN("sdh/psh_rain3.expected.tmp", ReadFileBytes(temp(kPSH)));
  EXPECT_GOLDEN("sdh/raindist_window.expected.tmp", ReadFileBytes(temp(kRainDist)));
  EXPECT_TRUE(session().DataChanged);
}

TEST_F(SdhWindow, StoredNamesShowAsStoredAndTheFocusPassesTheUnusedFrame) {
  QPointer<frmSDH> w = Open("sdh/sig.tmp", "", "sdh/raindist.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("North_Pac", Text(w->cmbInp[2]));
  EXPECT_EQ("Historical", Text(w->cmbInp[3]));
  EXPECT_EQ(Colour::Cyan, BackColor(w->cmbInp[3]));
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[6]));
  EXPECT_EQ("3.5", Text(w->txtInp[11]));  // no principal spillway section to take it from
  EXPECT_GE(w->cmbInp[2]->findText("Historical Storm"), 0);
  EXPECT_GE(w->cmbInp[2]->findText("MyTable"), 0);

  syltest::PressEnter(w->txtInp[6]);
  ProcessEvents();
  EXPECT_EQ(w->txtInp[9], Focus());
  // Leaving the PMP 24-hour box by a click also sends the focus to the stability factor.
  w->txtInp[6]->setFocus();
  ProcessEvents();
  syltest::HandClick(w->txtInp[2]);
  ProcessEvents();
  EXPECT_EQ(w->txtInp[9], Focus());
  Accept(w);
  EXPECT_TRUE(w.isNull());
  // "Historical" is shown as "Historical Storm" again, whose standard table is added; the
  // standard table no longer named goes, the user's own tables stay.
  EXPECT_GOLDEN("sdh/sig.tmp", ReadFileBytes(temp(kSDH)));
  EXPECT_GOLDEN("sdh/raindist_historical.expected.tmp", ReadFileBytes(temp(kRainDist)));
  EXPECT_EQ(0, FileLength(temp(kPSH)));
}

// Accept settles the rain tables by every table a section names: the standard table of storms
// accepted while the window was open stays.
TEST_F(SdhWindow, AcceptKeepsTheTablesTheStormsName) {
  QPointer<frmSDH> w = Open("");
  ASSERT_NE(nullptr, w);
  QPointer<frmStorm> storms = openSection<frmStorm>(kStorm);
  ASSERT_NE(nullptr, storms);
  Choose(storms->cmbInp[1], "S1");
  Choose(storms->cmbInp[2], "G1");
  Choose(storms->cmbInp[5], "II");
  WindowFixture::Accept(storms);
  ASSERT_TRUE(storms.isNull());
  const std::string typeII =
      "RAINFALL DISTRIBUTION:\r\n"
      "          Type II             1.0\r\n"
      "                    0.        .3        1.        \r\n";
  ASSERT_EQ(typeII, ReadFileBytes(temp(kRainDist)));

  syltest::ShowAndExpose(w);
  syltest::TypeInto(w->txtInp[0], "Upper Creek dam");
  syltest::PressEnter(w->txtInp[0]);
  TypeInCombo(w->cmbInp[2], "NOAA_A");
  syltest::PressEnter(w->cmbInp[2]);
  ProcessEvents();
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(typeII +
                "          NOAA_A              1.0\r\n"
                "                    0.        .4        1.        \r\n",
            ReadFileBytes(temp(kRainDist)));
}

TEST_F(SdhWindow, RefusedWritesKeepTheWindowAndTheSessionAsTheyWere) {
  QPointer<frmSDH> w = Open("", "sdh/psh.tmp", "sdh/raindist.tmp");
  ASSERT_NE(nullptr, w);
  Enter(w->txtInp[11], "4.1");
  // The section first, then the principal spillway line 4: each failure is named.
  for (const std::string& blocked : {temp(kSDH), temp(kPSH)}) {
    MakeFolder(blocked + "~new");
    prompter->expect("Unable to write file: " + blocked, MsgResult::OK, "Sylvanor System", MsgIcon::Warning);
    Accept(w);
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(session().DataChanged);
    EXPECT_EQ("4.1", Text(w->txtInp[11]));
    std::filesystem::remove(blocked + "~new");
  }
  EXPECT_EQ(ReadFileBytes(Fixture("sdh/psh.tmp")), ReadFileBytes(temp(kPSH)));
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(session().DataChanged);
  EXPECT_GOLDEN("sdh/window_refused.expected.tmp", ReadFileBytes(temp(kSDH)));
  EXPECT_GOLDEN("sdh/psh_rain41.expected.tmp", ReadFileBytes(temp(kPSH)));
  // Neither table is named: the standard one goes, the user's own tables stay.
  EXPECT_GOLDEN("sdh/raindist_own.expected.tmp", ReadFileBytes(temp(kRainDist)));
}

TEST_F(SdhWindow, TypedRainfallSurvivesReactivationUntilTheSpillwayChangesIt) {
  QPointer<frmSDH> w = Open("sdh/sig.tmp", "sdh/psh.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("2.0", Text(w->txtInp[11]));
  Enter(w->txtInp[11], "4.5");
  syltest::ShowAndExpose(main.get());
  syltest::ShowAndExpose(w);
  EXPECT_EQ("4.5", Text(w->txtInp[11]));

  ASSERT_EQ(KeptInStep::Rewritten, RewriteLineColumns(temp(kPSH), 4, PshRainfallCols::Rain2yr24hr, "2.5"));
  syltest::ShowAndExpose(main.get());
  syltest::ShowAndExpose(w);
  EXPECT_EQ("2.5", Text(w->txtInp[11]));

  // No Changes closes without writing anything.
  syltest::Click(w->cmdCancel);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(ReadFileBytes(Fixture("sdh/sig.tmp")), ReadFileBytes(temp(kSDH)));
  EXPECT_FALSE(session().DataChanged);
}

TEST_F(SdhWindow, TypingLimitsMetricChecksAndHelp) {
  QPointer<frmSDH> w = Open("sdh/sig.tmp", "", "", false);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("mm", FromQ(w->lblInUnit[1]->text()));
  syltest::TypeInto(w->txtInp[1], "12345678901");  // the 11th character is refused
  EXPECT_EQ("1234567890", Text(w->txtInp[1]));
  TypeInCombo(w->cmbInp[1], "HighHazard1");
  EXPECT_EQ("HighHazard", Text(w->cmbInp[1]));
  syltest::TypeInto(w->txtInp[0], QString(61, 'd'));
  EXPECT_EQ(std::string(60, 'd'), Text(w->txtInp[0]));

  struct Case {
    int box;
    const char* text;
    int colour;
  };
  const Case cases[] = {{1, "20", Colour::Yellow}, {1, "18", Colour::Red},     {1, "254", Colour::Cyan},
                        {9, "0.6", Colour::Yellow}, {9, "0.4", Colour::Red},   {11, "13", Colour::Yellow},
                        {11, "2 in", Colour::Red},  {11, "", Colour::White}};
  for (const Case& c : cases) {
    Enter(w->txtInp[c.box], c.text);
    EXPECT_EQ(c.colour, BackColor(w->txtInp[c.box])) << c.box << " " << c.text;
  }
  // The help of a caption follows the caption's index: caption 8 is the stability factor.
  syltest::HandClick(w->lblInput[8]);
  EXPECT_TRUE(w->txtHelp->isVisible());
  EXPECT_NE(-1, w->txtHelp->toPlainText().indexOf("Stability Design Areal Correction Factor"));
  syltest::HandClick(w->lblInput[8]);
  EXPECT_FALSE(w->txtHelp->isVisible());
  syltest::HandClick(w->lblHeader);
  EXPECT_NE(-1, w->txtHelp->toPlainText().indexOf("Stability/Freeboard Hydrograph"));
}

// The rain-table lists take as typed or pasted what their ten columns hold, and Accept writes a
// typed name as it stands. A name of the list typed on past the columns is no row of the table
// and cannot be written: Accept names it and writes nothing.
TEST_F(SdhWindow, RainTablesTakeTheirColumnsAndALongerNameIsRefused) {
  QPointer<frmSDH> w = Open("sdh/sig.tmp", "", "sdh/raindist.tmp");
  ASSERT_NE(nullptr, w);
  TypeInCombo(w->cmbInp[2], "MyVeryLongTable");
  EXPECT_EQ("MyVeryLong", Text(w->cmbInp[2]));
  syltest::PressEnter(w->cmbInp[2]);
  ProcessEvents();
  EXPECT_EQ(Colour::Cyan, BackColor(w->cmbInp[2]));
  QApplication::clipboard()->setText("AnotherLongName");
  w->cmbInp[3]->setFocus();
  w->cmbInp[3]->lineEdit()->selectAll();
  QTest::keyClick(w->cmbInp[3], Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ("Historical", Text(w->cmbInp[3]));

  Pick(w->cmbInp[3], "Historical Storm");  // longer than the columns, written by its row
  EXPECT_EQ("Historical Storm", Text(w->cmbInp[3]));
  QTest::keyClick(w->cmbInp[3], Qt::Key_End);
  QTest::keyClicks(w->cmbInp[3], " 2");
  ASSERT_EQ("Historical Storm 2", Text(w->cmbInp[3]));
  EXPECT_EQ(Colour::Cyan, BackColor(w->cmbInp[3]));
  ASSERT_TRUE(acceptRefused(w,
                            "The Freeboard Design rain table \"Historical Storm 2\" is longer than the 10 columns that "
                            "line 3 of the Stability Freeboard Data section holds for it: choose a name of the list or "
                            "type one of 10 characters at most.",
                            "Stability/Freeboard Hydrograph Data", {kSDH, kRainDist}));

  Pick(w->cmbInp[3], "Historical Storm");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  std::string expected = ReadFileBytes(Fixture("sdh/sig.tmp"));
  const size_t table = expected.find("North_Pac ");
  ASSERT_NE(std::string::npos, table);
  expected.replace(table, 10, "MyVeryLong");
  EXPECT_EQ(expected, ReadFileBytes(temp(kSDH)));
}

// A principal spillway section of blank lines (from a file made elsewhere) would take a 2-year
// rainfall after two of them, where the open loses it: Accept says what to do instead of
// writing either section, and writes this one once the rainfall is blank again.
TEST_F(SdhWindow, ARainfallThePrincipalSpillwaySectionWouldLoseIsRefused) {
  const std::string blankPsh = syltest::CrLfBytes(
      {"Principal Spillway Data:", std::string(70, ' '), std::string(80, ' '), std::string(80, ' ')});
  QPointer<frmSDH> w = openOnFixture<frmSDH>(kSDH, "sdh/sig.tmp", [&] {
    SetUnitLabels(session(), true, true);
    session().SharedDataDir = Fixture("sdh/shared/");
    WriteFileBytes(temp(kPSH), blankPsh);
    CopyFile(Fixture("sdh/raindist.tmp"), temp(kRainDist));
  });
  ASSERT_NE(nullptr, w);
  const std::string sig = ReadFileBytes(Fixture("sdh/sig.tmp"));
  Enter(w->txtInp[11], "2.5");
  ASSERT_TRUE(acceptRefused(
      w,
      "Fill in the Description or the Areal Correction Factors of the Principal Spillway Data section, or leave the "
      "2-Yr 24-Hr Rainfall blank: that section takes it after two blank lines, where it would be lost when the file "
      "is opened again.",
      "Stability/Freeboard Hydrograph Data", {kSDH, kPSH, kRainDist}));
  EXPECT_EQ(sig, ReadFileBytes(temp(kSDH)));
  EXPECT_EQ(blankPsh, ReadFileBytes(temp(kPSH)));
  EXPECT_EQ("2.5", Text(w->txtInp[11]));

  // Blank, the rainfall leaves the principal spillway section as it was; this section is
  // written with its line 4 ending in blanks where the rainfall stood.
  Enter(w->txtInp[11], "");
  syltest::HandClick(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(session().DataChanged);
  EXPECT_EQ(blankPsh, ReadFileBytes(temp(kPSH)));
  std::string expected = sig;
  const size_t rain = expected.rfind("3.5       \r\n");
  ASSERT_NE(std::string::npos, rain);
  expected.replace(rain, 3, "   ");
  EXPECT_EQ(expected, ReadFileBytes(temp(kSDH)));
}

// With SYLVANOR_SCREENSHOTS naming a folder, a picture of the window is saved there.
TEST_F(SdhWindow, Picture) {
  QPointer<frmSDH> w = Open("sdh/sig.tmp", "sdh/psh.tmp");
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->lblInput[11]);
  syltest::SaveScreenshot(w, "frmSDH");
  EXPECT_TRUE(w->txtHelp->isVisible());
}

// The description line's text past column 70, as a file edited by hand may hold it: kept by an
// Accept that changes nothing, named before it goes once the description is changed.
TEST_F(SdhWindow, TextPastTheDescriptionIsKeptOrNamedBeforeItGoes) {
  const std::string read = ReadFileBytes(Fixture("sdh/comment.tmp"));
  QPointer<frmSDH> w = Open("sdh/comment.tmp");
  ASSERT_NE(nullptr, w);
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(read, ReadFileBytes(temp(kSDH)));

  main->Form_Activate();
  w = openSection<frmSDH>(kSDH);
  ASSERT_NE(nullptr, w);
  Enter(w->txtInp[SdhField::Description], "Lower dam");
  const std::string question =
      "The text outside the fields of the Stability Freeboard Data section (rev 2) will not be written.\r"
      "Accept without it?";
  EXPECT_TRUE(acceptAskedNoThenYes(w, question, "Stability/Freeboard Hydrograph Data", kSDH));
  EXPECT_EQ("Stability Freeboard Data:               \r\n"
            "          Lower dam                                                   \r\n"
            "          Sig       North_Pac Historical0.9       1.0                           \r\n"
            "          5.        6.        7.        20.       25.       30.       3.5       \r\n",
            ReadFileBytes(temp(kSDH)));
}

// The header's text after the title belongs to no field: Accept writes it back in its place, the
// fields untouched or changed, and asks nothing.
TEST_F(SdhWindow, TheHeadersNoteIsKeptThroughAccept) {
  const std::string read = ReadFileBytes(Fixture("sdh/lead.tmp"));
  QPointer<frmSDH> w = Open("sdh/lead.tmp");
  ASSERT_NE(nullptr, w);
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(read, ReadFileBytes(temp(kSDH)));

  main->Form_Activate();
  w = openSection<frmSDH>(kSDH);
  ASSERT_NE(nullptr, w);
  Enter(w->txtInp[SdhField::Description], "Lower dam");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ("Stability Freeboard Data:                 rev 3\r\n"
            "          Lower dam                                                   \r\n"
            "          Sig       North_Pac Historical0.9       1.0                           \r\n"
            "          5.        6.        7.        20.       25.       30.       3.5       \r\n",
            ReadFileBytes(temp(kSDH)));
}

// The 2-year rainfall taken from the principal spillway section when the window comes to the
// front is no change of the user's: with the two sections holding different rainfalls, an Accept
// that changes nothing asks nothing and writes the section as read with the rainfall taken.
TEST_F(SdhWindow, TheRainfallTakenFromTheSpillwayIsNoChangeOfTheUsers) {
  QPointer<frmSDH> w = Open("sdh/comment.tmp", "sdh/psh.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("2.0", Text(w->txtInp[11]));
  Accept(w);
  prompter->verifyDone();
  EXPECT_TRUE(w.isNull());
  std::string expected = ReadFileBytes(Fixture("sdh/comment.tmp"));
  expected.replace(expected.rfind("3.5"), 3, "2.0");
  EXPECT_EQ(expected, ReadFileBytes(temp(kSDH)));
  EXPECT_EQ(ReadFileBytes(Fixture("sdh/psh.tmp")), ReadFileBytes(temp(kPSH)));
}

// A depth of the P-100 frame with no design class, as a file edited by hand may hold it: the
// window shows nothing entered. An Accept that changes nothing writes the section as read; with
// the principal spillway's rainfall taken, Accept names the depth before it goes.
TEST_F(SdhWindow, AValueOfNoFrameInUseIsKeptOrNamedBeforeItGoes) {
  const std::string read = "Stability Freeboard Data:               \r\n" + std::string(70, ' ') + "\r\n" +
                           std::string(40, ' ') + "1.0       1.0       " + std::string(20, ' ') + "\r\n" +
                           std::string(34, ' ') + "3.1       \r\n";
  QPointer<frmSDH> w = openOnFixture<frmSDH>(kSDH, "", [&] {
    SetUnitLabels(session(), true, true);
    session().SharedDataDir = Fixture("sdh/shared/");
    WriteFileBytes(temp(kSDH), read);
  });
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("", Text(w->txtInp[SdhField::P100Rain24Hr]));
  Accept(w);
  prompter->verifyDone();
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(read, ReadFileBytes(temp(kSDH)));

  CopyFile(Fixture("sdh/psh.tmp"), temp(kPSH));
  main->Form_Activate();
  w = openSection<frmSDH>(kSDH);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("2.0", Text(w->txtInp[SdhField::Rain2yr24hr]));
  EXPECT_TRUE(acceptAskedNoThenYes(w,
                                   "The values of the Stability Freeboard Data section that the window does not "
                                   "show (3.1) will not be written.\rAccept without them?",
                                   "Stability/Freeboard Hydrograph Data", kSDH));
  EXPECT_EQ("Stability Freeboard Data:               \r\n" + std::string(70, ' ') + "\r\n" + std::string(40, ' ') +
                "1.0       1.0       " + std::string(20, ' ') + "\r\n" + std::string(70, ' ') + "2.0       \r\n",
            ReadFileBytes(temp(kSDH)));
}
