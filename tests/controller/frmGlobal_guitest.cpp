/*
 * These tests drive the global output window as a user does and compare the "~Global.tmp" section
 * file byte for byte. Each test opens the window from a running editor, types into three value
 * boxes and chooses among Yes/No option pairs, then ends with Accept or Cancel. Accept turns the
 * entries into a header line and one fixed-column record, or into an empty file when nothing is
 * entered. The session's DataChanged mark and the main window's section list are checked beside
 * the file, since they have to agree with it.
 */
#include "controller/frmGlobal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "toolkit/Session.h"
#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "support/BrokenRules.h"
#include "support/EditorFixture.h"
#include "support/HandInput.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/HelpList.h"

using namespace syl;
using syltest::EditorFixture;

namespace {

// Padded to 40 characters; text after that point is a note and belongs to no option.
const std::string kHeaderLine = std::string("GLOBAL OUTPUT:") + std::string(26, ' ');

}  // namespace

// Runs each test against a started editor. The window pointer from open() is good for one showing
// only: after Accept or Cancel closes the window, call open() again.
class GlobalOutputWindow : public EditorFixture {
 protected:
  void SetUp() override {
    // The base set-up has to come before startEditor(). A fatal failure here keeps the test body
    // from running without an editor.
    EditorFixture::SetUp();
    ASSERT_TRUE(startEditor());
  }
  frmGlobal* open() { return openSection<frmGlobal>(kGlobal); }
  // Enters a value and confirms it by key, which is what starts the check of the box. Clearing
  // first makes sure that an empty text really confirms an empty box.
  void confirm(frmGlobal* w, int i, const char* text, bool tab = false) {
    w->txtInp[i]->clear();
    syltest::TypeInto(w->txtInp[i], text);
    tab ? syltest::PressTab(w->txtInp[i]) : syltest::PressEnter(w->txtInp[i]);
  }
};

TEST_F(GlobalOutputWindow, EntriesAreColouredByTheirRangesAndFocusFollowsTheCheck) {
  // Label 2 shows the session's flow unit, so it is set before the window opens.
  session().UnitLabels.FlowUnit = "cfs";
  frmGlobal* w = open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Global Output   Current File - > Untitled <", FromQ(w->windowTitle()));
  EXPECT_EQ("cfs", FromQ(w->lblInUnit[2]->text()));
  EXPECT_EQ("hr", FromQ(w->lblInUnit[3]->text()));

  // Cyan is accepted, yellow is accepted but unusual, and red is refused. Box 1 takes the whole
  // numbers 0 to 3 or nothing; box 2 is cyan from 0.001 to 5 and box 3 from 0.01 to 2, yellow
  // above and red below. Only red holds the focus; otherwise it moves from 1 to 2 to 3 and back to
  // 1. So 8 in box 2 turns yellow and still moves on to box 3.
  struct Case {
    int box;
    const char* text;
    int colour;
    int focusAfter;
  } cases[] = {
      {1, "0", Colour::Cyan, 2},      {1, "3", Colour::Cyan, 2},      {1, "2.5", Colour::Red, 1},
      {1, "4", Colour::Red, 1},       {1, "70000", Colour::Red, 1},   {1, "", Colour::Cyan, 2},
      {2, "0.001", Colour::Cyan, 3},  {2, "0.0009", Colour::Red, 2},  {2, "5", Colour::Cyan, 3},
      {2, "8", Colour::Yellow, 3},    {2, "flow", Colour::Red, 2},    {3, "0.01", Colour::Cyan, 1},
      {3, "0.005", Colour::Red, 3},   {3, "2", Colour::Cyan, 1},      {3, "3", Colour::Yellow, 1},
  };
  for (bool tab : {false, true}) {
    for (const Case& c : cases) {
      confirm(w, c.box, c.text, tab);
      EXPECT_EQ(c.colour, BackColor(w->txtInp[c.box])) << c.box << " \"" << c.text << "\" tab " << tab;
      EXPECT_EQ(w->txtInp[c.focusAfter], QApplication::focusWidget()) << c.box << " \"" << c.text << "\" tab " << tab;
      EXPECT_EQ(c.text, FromQ(w->txtInp[c.box]->text()));  // the key itself is dropped
    }
  }

  // A value fills its 10 columns and no more.
  for (int i = 1; i <= 3; ++i) {
    // The text has 12 characters, so the last two are dropped.
    syltest::TypeInto(w->txtInp[i], "0.0000012345");
    EXPECT_EQ("0.00000123", FromQ(w->txtInp[i]->text())) << i;
  }

  // Leaving a box by the mouse does not check it.
  syltest::TypeInto(w->txtInp[2], "0");
  syltest::HandClick(w->txtInp[3]);
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[2]));  // still the colour of "flow"
  EXPECT_EQ(w->txtInp[3], QApplication::focusWidget());
}

TEST_F(GlobalOutputWindow, AcceptWritesTheRecordAndTheWindowLoadsItBack) {
  frmGlobal* w = open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("", FromQ(w->lblInUnit[2]->text()));  // no unit before the identifier window has set one
  // Every code starts at No, the hidden peak summary pair included.
  for (int i : {1, 3, 5, 9}) {
    EXPECT_TRUE(w->Opt1[i]->isChecked()) << i;
    EXPECT_TRUE(w->Opt2[i]->isChecked()) << i;
  }
  EXPECT_FALSE(w->Opt1[4]->isVisible());
  EXPECT_FALSE(w->txtHelp->isVisible());

  confirm(w, 1, "2");
  confirm(w, 2, "0.5");
  confirm(w, 3, "1");
  // A click on a sub-area option chooses it and hands the focus to the first box.
  syltest::Click(w->Opt1[2]);
  EXPECT_TRUE(w->Opt1[2]->isChecked());
  EXPECT_EQ(w->txtInp[1], QApplication::focusWidget());
  syltest::Click(w->Opt2[8]);
  syltest::Click(w->Opt2[0]);
  EXPECT_TRUE(w->Opt2[8]->isChecked());
  EXPECT_TRUE(w->Opt2[0]->isChecked());
  EXPECT_TRUE(w->Opt1[2]->isChecked());  // each pair is its own group
  // Unlike a click in Opt1, one in Opt2 leaves the focus on the option.
  EXPECT_EQ(w->Opt2[0], QApplication::focusWidget());

  syltest::Click(w->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmGlobal>());
  EXPECT_TRUE(session().DataChanged);
  // The values take columns 11-20, 21-30 and 31-40, and box 3's "1" gains a decimal point. The
  // Opt1 codes start in column 41 and the Opt2 codes in column 51, with pairs 0/1, 2/3 and 8/9 in
  // the first, second and fifth place. Opt1[2] therefore gives the Y in column 42, and Opt2[8] the
  // Y in column 55. The hidden pair writes no letter.
  std::string record = std::string(10, ' ') + "2         0.5       1.        NY  N     YN  Y ";
  ASSERT_EQ(56u, record.size());
  EXPECT_EQ(kHeaderLine + "\r\n" + record + "\r\n", ReadFileBytes(temp(kGlobal)));
  // The list has to be refreshed before its text is read; "X" marks a section that has content.
  main->RefreshSectionList();
  EXPECT_EQ("X   Global Output:", FromQ(main->CurrentLst->item(ListRowOf(kGlobal))->text()));

  w = open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("2", FromQ(w->txtInp[1]->text()));
  EXPECT_EQ("0.5", FromQ(w->txtInp[2]->text()));
  EXPECT_EQ("1.", FromQ(w->txtInp[3]->text()));
  // The hidden pair comes back as No although the record holds no code for it.
  for (int i : {1, 2, 5, 9}) EXPECT_TRUE(w->Opt1[i]->isChecked()) << i;
  for (int i : {0, 3, 5, 8}) EXPECT_TRUE(w->Opt2[i]->isChecked()) << i;
}

TEST_F(GlobalOutputWindow, AcceptWithNothingEnteredEmptiesTheFile) {
  // The "2" in column 11 and 39 blanks put the first Opt2 code, a Y, in column 51. Both entries
  // must go before the section counts as empty.
  WriteFileBytes(temp(kGlobal), kHeaderLine + "\r\n" + std::string(10, ' ') + "2" + std::string(39, ' ') + "YN  N\r\n");
  frmGlobal* w = open();
  ASSERT_NE(nullptr, w);
  EXPECT_TRUE(w->Opt2[0]->isChecked());
  // Blanks alone count as no entry.
  syltest::TypeInto(w->txtInp[1], "  ");
  syltest::Click(w->Opt2[1]);
  syltest::Click(w->cmdFinished);
  EXPECT_TRUE(FileExists(temp(kGlobal)));
  EXPECT_EQ(0, FileLength(temp(kGlobal)));
  EXPECT_TRUE(session().DataChanged);
  main->RefreshSectionList();
  EXPECT_EQ("     Global Output:", FromQ(main->CurrentLst->item(ListRowOf(kGlobal))->text()));
}

// A note after the header's title belongs to no option: an untouched Accept keeps it, and an
// Accept that would write no options at all names it first (No writes nothing).
TEST_F(GlobalOutputWindow, TheHeadersNoteIsKeptOrNamedBeforeItGoes) {
  const std::string read = kHeaderLine + "  run of May\r\n" + std::string(10, ' ') + "2" + std::string(29, ' ') +
                           "NN  N     NN  N \r\n";
  WriteFileBytes(temp(kGlobal), read);
  frmGlobal* w = open();
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmGlobal>());
  EXPECT_EQ(read, ReadFileBytes(temp(kGlobal)));

  // The precision typed away: every code is No, so nothing is entered.
  w = open();
  ASSERT_NE(nullptr, w);
  syltest::TypeInto(w->txtInp[1], " ");
  syltest::PressEnter(w->txtInp[1]);
  const std::string question = "The text outside the global output options (run of May) will not be written.\rAccept without it?";
  // Reset so that the check after No sees only what the refused Accept does.
  session().DataChanged = false;
  // The answer has to be queued before the click, because the question comes up while Accept is
  // being handled.
  prompter->expect(question, MsgResult::No, "Global Output", MsgIcon::Question);
  syltest::HandClick(w->cmdFinished);
  syltest::ProcessEvents();
  // No has to leave the same window open, as the second click goes to it; hence the fatal check.
  ASSERT_EQ(w, syltest::VisibleWindow<frmGlobal>());
  EXPECT_FALSE(session().DataChanged);
  EXPECT_EQ(read, ReadFileBytes(temp(kGlobal)));
  prompter->expect(question, MsgResult::Yes, "Global Output", MsgIcon::Question);
  syltest::HandClick(w->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmGlobal>());
  EXPECT_EQ(0, FileLength(temp(kGlobal)));
}

TEST_F(GlobalOutputWindow, CancelDiscardsTheEdits) {
  // The 30 blanks leave boxes 1 and 2 empty and put 0.5 in box 3. Both a value and an option are
  // then changed, so Cancel has to discard each kind of edit.
  const std::string before = kHeaderLine + "\r\n" + std::string(30, ' ') + "0.5       NN  N     NN  N \r\n";
  WriteFileBytes(temp(kGlobal), before);
  frmGlobal* w = open();
  ASSERT_NE(nullptr, w);
  confirm(w, 3, "9");
  syltest::Click(w->Opt1[0]);
  syltest::Click(w->cmdCancel);
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmGlobal>());
  EXPECT_FALSE(session().DataChanged);
  EXPECT_EQ(before, ReadFileBytes(temp(kGlobal)));
}

TEST_F(GlobalOutputWindow, AnUnwritableFileIsReportedAndTheEditsStay) {
  frmGlobal* w = open();
  ASSERT_NE(nullptr, w);
  confirm(w, 2, "0.5");
  // The file's name has to be free before a folder can take it.
  DeleteFile(temp(kGlobal));
  MakeFolder(temp(kGlobal));  // a folder in its place cannot be written
  prompter->expect("Unable to write file: " + temp(kGlobal), MsgResult::OK, "Sylvanor System");
  syltest::Click(w->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(w, syltest::VisibleWindow<frmGlobal>());
  EXPECT_EQ("0.5", FromQ(w->txtInp[2]->text()));
  EXPECT_FALSE(session().DataChanged);
}

// A value that reaches the field step wider than its columns (no box lets one through: here the
// test lifts the box's limit) stops Accept's write: the message names the section and the
// value, "~Global.tmp" stays as it was, and the window stays open with its entries, the session
// not marked changed. Mended, the entry is written.
TEST_F(GlobalOutputWindow, AValueTooWideForItsFieldStopsTheWriteWithAMessage) {
  const std::string before = kHeaderLine + "\r\n" + std::string(30, ' ') + "0.5       NN  N     NN  N \r\n";
  WriteFileBytes(temp(kGlobal), before);
  frmGlobal* w = open();
  ASSERT_NE(nullptr, w);
  syltest::BrokenRulesHandled handled;
  // The value has exactly 14 characters, so the box now takes it whole while the field still has
  // 10 columns.
  w->txtInp[2]->setMaxLength(14);
  confirm(w, 2, "0.000123456789");
  prompter->expect(
      "The value \"0.000123456789\" is wider than its 10 columns of the GLOBAL OUTPUT section. That section was "
      "not written.",
      MsgResult::OK, "Sylvanor System", MsgIcon::Warning);
  syltest::Click(w->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(w, syltest::VisibleWindow<frmGlobal>());
  EXPECT_EQ("0.000123456789", FromQ(w->txtInp[2]->text()));
  EXPECT_FALSE(session().DataChanged);
  EXPECT_EQ(before, ReadFileBytes(temp(kGlobal)));
  EXPECT_FALSE(FileExists(temp(kGlobal) + "~new"));

  confirm(w, 2, "0.25");
  syltest::Click(w->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmGlobal>());
  EXPECT_TRUE(session().DataChanged);
  // Only columns 21-30 differ from the record as read; the 0.5 of box 3 and the codes come through
  // unchanged.
  EXPECT_EQ(kHeaderLine + "\r\n" + std::string(20, ' ') + "0.25      0.5       NN  N     NN  N \r\n",
            ReadFileBytes(temp(kGlobal)));
}

TEST_F(GlobalOutputWindow, LabelsToggleTheirHelpTopics) {
  frmGlobal* w = open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("GO", HelpKey);
  EXPECT_EQ(kNoHelpTopic, HelpTopic);

  // HelpKey and HelpTopic are shared by the windows, so a click on a label has to claim the key
  // again before its topic is looked up.
  HelpKey = "XS";  // another window had the help last
  syltest::HandClick(w->lblInput[2]);
  EXPECT_EQ("GO", HelpKey);
  EXPECT_TRUE(w->txtHelp->isVisible());
  std::string shown = FromQ(w->txtHelp->toPlainText());
  EXPECT_EQ(0u, shown.find("          Minimum Hydrograph Display Flow \n")) << shown;
  EXPECT_NE(std::string::npos, shown.find("Range - 0.001 or more; usually 0.001 - 5.0 cfs")) << shown;

  syltest::HandClick(w->lblInput[2]);
  EXPECT_FALSE(w->txtHelp->isVisible());
  EXPECT_EQ(kNoHelpTopic, HelpTopic);

  // The help is closed at the start: label 1 opens it, and each further label switches the topic
  // without closing it, since only a second click on the same label hides the box.
  for (int i : {1, 3, 4, 5, 8}) {
    syltest::HandClick(w->lblInput[i]);
    EXPECT_EQ(i, HelpTopic);
    EXPECT_FALSE(w->txtHelp->toPlainText().isEmpty()) << "no help for label " << i;
  }
  syltest::HandClick(w->lblHeader);
  // The header label stands for topic 0, which is a real topic and different from kNoHelpTopic.
  EXPECT_EQ(0, HelpTopic);
  EXPECT_EQ(0, w->txtHelp->toPlainText().indexOf("          Global Output \n"));
}
