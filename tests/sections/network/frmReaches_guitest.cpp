#include "sections/network/frmReaches.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "toolkit/Session.h"
#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/network/Reach.h"
#include "support/Golden.h"
#include "support/WindowFixture.h"
#include "support/HandInput.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/RecordStore.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;

namespace {

class ReachWindow : public syltest::WindowFixture {
 protected:
  // Starts the editor with the fixture as "~Reach.tmp" and opens the window from the
  // section list.
  frmReaches* Open(const std::string& fixture = "reach/start.tmp") {
    Start(fixture);
    return OpenWindow();
  }
  void Start(const std::string& fixture = "reach/start.tmp") {
    EXPECT_TRUE(startEditor());
    CopyFile(Fixture(fixture), temp(kReach));
    main->Form_Activate();
  }
  frmReaches* OpenWindow() {
    EXPECT_TRUE(main->OpenSectionRow(ListRowOf(kReach)));
    return syltest::ShownWindow<frmReaches>();
  }
  // Presses Enter `count` times in whatever box has the focus.
  static void PressEnterTimes(size_t count) {
    for (size_t i = 0; i < count; ++i) syltest::PressEnter(Focus());
  }
  // The window's box of an entry field: a list box for an identifier, else a text box.
  static QWidget* Box(frmReaches* w, const FieldSpec& f) {
    return f.kind == FieldKind::Identifier ? static_cast<QWidget*>(w->cmbInp[f.box]) : w->txtInp[f.box];
  }
};

// The question Accept asks before it leaves out the shares of `reaches`.
std::string ShareQuestion(const std::string& reaches) {
  return "The Split Flow Drainage Area of " + reaches +
         " belongs to no split flow and will not be written.\rAccept without it?";
}

// From the receiving-reach box (the second entry box) to the last entry box.
const size_t kEntersToLastBox = kReachEntryBoxes.size() - 2;

}  // namespace

TEST_F(ReachWindow, CreateAReachEditAnotherAndAccept) {
  Start();
  session().InputFileName = "/data/basin.inp";
  session().UnitLabels.LengthUnit = "ft";
  session().UnitLabels.FlowUnit = "cfs";
  session().UnitLabels.UnitPeakUnit = "csm";
  QPointer<frmReaches> w = OpenWindow();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Stream Reach   Current File - /data/basin.inp", FromQ(w->windowTitle()));
  EXPECT_EQ("ft", FromQ(w->lblInUnit[6]->text()));
  EXPECT_EQ("csm", FromQ(w->lblInUnit[7]->text()));
  EXPECT_EQ("cfs", FromQ(w->lblInUnit[17]->text()));
  EXPECT_EQ("", Text(w->cmbInp[1]));  // no reach is shown until one is named
  EXPECT_FALSE(w->txtHelp->isVisible());
  EXPECT_EQ((std::vector<std::string>{"R1", "R2", "R3", "R9"}), Items(w->cmbInp[1]));
  EXPECT_EQ((std::vector<std::string>{"OUTLET", "R1", "R2", "R3", "R9"}), Items(w->cmbInp[2]));
  EXPECT_EQ((std::vector<std::string>{"XS1", "XS9"}), Items(w->cmbInp[15]));
  EXPECT_EQ((std::vector<std::string>{"ST1"}), Items(w->cmbInp[4]));
  EXPECT_EQ(0, w->Reaches().UnpackedCount());  // the reaches read stay packed until one is edited

  Choose(w->cmbInp[1], "R1");
  EXPECT_EQ(w->cmbInp[2], Focus());
  EXPECT_EQ("R2", Text(w->cmbInp[2]));
  EXPECT_EQ("XS1", Text(w->cmbInp[3]));
  EXPECT_EQ("1200.", Text(w->txtInp[5]));
  EXPECT_TRUE(w->Opt1[1]->isChecked());  // "y" shows as Yes
  EXPECT_TRUE(w->Opt1[5]->isChecked());
  EXPECT_TRUE(w->Opt1[15]->isChecked());
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[5]));

  Enter(w->txtInp[5], "1500");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[5]));
  EXPECT_EQ(w->txtInp[6], Focus());

  // A new name creates a reach with empty boxes; R1 keeps its edit.
  Choose(w->cmbInp[1], "R4");
  EXPECT_EQ("", Text(w->cmbInp[2]));
  EXPECT_EQ("", Text(w->txtInp[5]));
  EXPECT_TRUE(w->Opt1[3]->isChecked());
  Choose(w->cmbInp[2], "R1");
  Choose(w->cmbInp[3], "XS4");
  Choose(w->cmbInp[4], "");
  Enter(w->txtInp[5], "2500");
  Enter(w->txtInp[6], "2000");
  Enter(w->txtInp[7], "1.5");
  EXPECT_EQ(w->cmbInp[14], Focus());  // the code groups are skipped
  Choose(w->cmbInp[14], "R5");
  Choose(w->cmbInp[15], "");
  Enter(w->txtInp[16], "10");
  Enter(w->txtInp[17], "20");
  Enter(w->txtInp[18], "0.25");
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[18]));
  // A new receiving reach joins the split-flow reach list as well, never the reach list.
  EXPECT_EQ((std::vector<std::string>{"OUTLET", "R1", "R2", "R3", "R5", "R9"}), Items(w->cmbInp[14]));
  EXPECT_EQ((std::vector<std::string>{"R1", "R2", "R3", "R4", "R9"}), Items(w->cmbInp[1]));
  EXPECT_EQ((std::vector<std::string>{"XS1", "XS4", "XS9"}), Items(w->cmbInp[15]));

  EXPECT_EQ(2, w->Reaches().UnpackedCount());  // R1 and R4 only

  syltest::HandClick(w->Opt1[1]);
  EXPECT_EQ(w->cmbInp[14], Focus());  // the choices pass the focus on
  syltest::HandClick(w->Opt1[14]);
  EXPECT_TRUE(w->Opt1[1]->isChecked());
  EXPECT_TRUE(w->Opt1[14]->isChecked());

  syltest::Click(w->cmdFinished);
  ASSERT_FALSE(w.isNull());  // closed, deleted once the events run
  EXPECT_EQ(2, w->Reaches().UnpackedCount());  // saving unpacks none
  ProcessEvents();
  EXPECT_GOLDEN("reach/accepted.expected.tmp", ReadFileBytes(temp(kReach)));
  EXPECT_TRUE(session().DataChanged);
  EXPECT_TRUE(w.isNull());  // the window closed
  main->Form_Activate();
  EXPECT_EQ("X   Stream Reach:", FromQ(main->CurrentLst->item(ListRowOf(kReach))->text()));
}

// A section as the window stores it: every reach shown, each box checked on the way through and
// Accept change no record's text, so the reaches stay packed and the file comes back as it was.
TEST_F(ReachWindow, ShowingCheckingAndAcceptingEveryReachLeavesTheReachesPacked) {
  QPointer<frmReaches> w = Open("reach/stored.tmp");
  ASSERT_NE(nullptr, w);
  ASSERT_EQ(4, w->Reaches().RecCount());
  for (const char* reach : {"R1", "R2", "R3", "R4"}) {
    Choose(w->cmbInp[1], reach);
    EXPECT_EQ(w->cmbInp[2], Focus()) << reach;
    PressEnterTimes(kEntersToLastBox);
    EXPECT_EQ(Box(w, kReachEntryBoxes.back()), Focus()) << reach;
  }
  EXPECT_EQ(0, w->Reaches().UnpackedCount());

  syltest::Click(w->cmdFinished);
  ASSERT_FALSE(w.isNull());  // closed, deleted once the events run
  EXPECT_EQ(0, w->Reaches().UnpackedCount());
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("reach/stored.tmp", ReadFileBytes(temp(kReach)));
}

TEST_F(ReachWindow, EnterAndTabGoRoundTheBoxesInTheirOrder) {
  frmReaches* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "R1");
  // The code groups are passed over; after the split-flow drainage area, the reach box again.
  const std::vector<QWidget*> order{w->cmbInp[2],  w->cmbInp[3],  w->cmbInp[4],  w->txtInp[5],
                                    w->txtInp[6],  w->txtInp[7],  w->cmbInp[14], w->cmbInp[15],
                                    w->txtInp[16], w->txtInp[17], w->txtInp[18], w->cmbInp[1]};
  for (const bool tab : {false, true}) {
    w->cmbInp[1]->setFocus();
    ProcessEvents();
    for (QWidget* next : order) {
      QWidget* from = Focus();
      tab ? syltest::PressTab(from) : syltest::PressEnter(from);
      ProcessEvents();
      EXPECT_EQ(next, Focus()) << (tab ? "Tab" : "Enter") << " from " << FromQ(from->objectName());
    }
  }
  // Past the boxes the Tab order reaches the buttons.
  EXPECT_EQ(w->cmdDelCur, w->txtInp[18]->nextInFocusChain());
  EXPECT_EQ(w->cmdCancel, w->cmdDelCur->nextInFocusChain());
  EXPECT_EQ(w->cmdFinished, w->cmdCancel->nextInFocusChain());
}

TEST_F(ReachWindow, LengthsAreColouredByTheirEnglishAndMetricRanges) {
  frmReaches* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "R1");
  struct Case {
    bool english;
    const char* text;
    int colour;
  } cases[] = {
      {true, "5", Colour::Yellow},     {true, "0.5", Colour::Red},     {true, "abc", Colour::Red},
      {true, "", Colour::Cyan},        {true, "100", Colour::Cyan},    {true, "1", Colour::Yellow},
      {true, "10", Colour::Cyan},      {false, "0.3", Colour::Red},    {false, "3", Colour::Yellow},
      {false, "3.1", Colour::Cyan},    {false, "0.3048", Colour::Yellow}, {false, "3.048", Colour::Cyan},
  };
  for (const auto& c : cases) {
    session().EnglishUnits = c.english;
    Enter(w->txtInp[5], c.text);
    EXPECT_EQ(c.colour, BackColor(w->txtInp[5])) << (c.english ? "English " : "metric ") << c.text;
  }
  // R1 has no split flow; once it names one, a blank share of the drainage area is refused.
  Choose(w->cmbInp[14], "R9");
  Enter(w->txtInp[18], "");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[18]));
  Enter(w->txtInp[18], "0.0001");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[18]));

  // A split flow by cross section and by flows at once: the box left last turns red.
  Choose(w->cmbInp[15], "XS9");
  EXPECT_EQ(Colour::Cyan, BackColor(w->cmbInp[15]));
  Enter(w->txtInp[16], "12");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[16]));
}

// A reach without a split flow leaves the split flow's share of the drainage area blank: Enter
// goes round every box, each accepted, back to the reach box.
TEST_F(ReachWindow, AReachWithoutASplitFlowPassesItsBlankBoxes) {
  frmReaches* w = Open();
  ASSERT_NE(nullptr, w);
  for (const char* reach : {"R1", "R7"}) {  // one read without a SPLIT FLOW line, one new
    Choose(w->cmbInp[1], reach);
    EXPECT_EQ(w->cmbInp[2], Focus()) << reach;
    PressEnterTimes(kEntersToLastBox + 1);
    EXPECT_EQ(w->cmbInp[1], Focus()) << reach;
    for (const FieldSpec& f : kReachEntryBoxes) {
      if (f.field == ReachField::Identifier) continue;
      EXPECT_EQ(Colour::Cyan, BackColor(Box(w, f))) << reach << " " << f.field;
    }
  }
}

// A share of the drainage area typed on a reach without a split flow is refused, and the reach
// is written without a SPLIT FLOW line; once the reach names a split-flow reach, the share is
// accepted and written with it.
TEST_F(ReachWindow, AShareWithoutASplitFlowIsRefusedAndNotWritten) {
  QPointer<frmReaches> w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "R1");
  Enter(w->txtInp[18], "0.5");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[18]));
  syltest::HandClick(w->lblInput[18]);
  EXPECT_NE(std::string::npos, FromQ(w->txtHelp->toPlainText()).find("not written"));
  prompter->expect(ShareQuestion("reach R1 (0.5)"), MsgResult::Yes, "Stream Reach", MsgIcon::Question);
  Accept(w);
  ASSERT_TRUE(w.isNull());
  // R3's split flow is the only one.
  auto splitFlows = [this] {
    const std::string bytes = ReadFileBytes(temp(kReach));
    size_t n = 0;
    for (size_t at = bytes.find("SPLIT FLOW"); at != std::string::npos; at = bytes.find("SPLIT FLOW", at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(1u, splitFlows());

  main->Form_Activate();
  w = OpenWindow();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "R1");
  EXPECT_EQ("", Text(w->txtInp[18]));
  Choose(w->cmbInp[14], "R9");
  Enter(w->txtInp[18], "0.5");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[18]));
  Accept(w);
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(2u, splitFlows());
  EXPECT_NE(std::string::npos, ReadFileBytes(temp(kReach)).find("SPLIT FLOWR9" + std::string(38, ' ') + "0.5"));
}

// A share of the drainage area that has no split flow is not written. The window shows it red
// wherever it stands (read so from a file, or left so when the split flow is emptied), and
// Accept names each reach whose share would go and asks first: No keeps the window and the file
// as they are.
TEST_F(ReachWindow, AShareWithoutASplitFlowIsShownRedAndNamedBeforeItGoes) {
  const std::string shareOnly = ReadFileBytes(Fixture("reach/share_only.tmp"));
  const std::string withoutShare = ReadFileBytes(Fixture("reach/stored.tmp"));

  // A file from elsewhere whose R1 has a SPLIT FLOW line holding only a share, accepted at once.
  QPointer<frmReaches> w = Open("reach/share_only.tmp");
  ASSERT_NE(nullptr, w);
  prompter->expect(ShareQuestion("reach R1 (0.5)"), MsgResult::No, "Stream Reach", MsgIcon::Question);
  Accept(w);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(shareOnly, ReadFileBytes(temp(kReach)));
  EXPECT_FALSE(session().DataChanged);
  prompter->expect(ShareQuestion("reach R1 (0.5)"), MsgResult::Yes, "Stream Reach", MsgIcon::Question);
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(withoutShare, ReadFileBytes(temp(kReach)));

  // The same reach chosen: its share is shown red.
  CopyFile(Fixture("reach/share_only.tmp"), temp(kReach));
  main->Form_Activate();
  w = OpenWindow();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "R1");
  EXPECT_EQ("0.5", Text(w->txtInp[18]));
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[18]));
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[5]));
  Choose(w->cmbInp[1], "R3");  // a share with its split flow stays white
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[18]));
  prompter->expect(ShareQuestion("reach R1 (0.5)"), MsgResult::Yes, "Stream Reach", MsgIcon::Question);
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(withoutShare, ReadFileBytes(temp(kReach)));

  // A share that was taken turns red once the split-flow reach that made it one is emptied,
  // and takes its own colour again when a split flow is given back.
  main->Form_Activate();
  w = OpenWindow();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "R2");
  Choose(w->cmbInp[14], "R1");
  Enter(w->txtInp[18], "0.5");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[18]));
  Choose(w->cmbInp[14], "");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[18]));
  Enter(w->txtInp[16], "10");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[18]));
  Enter(w->txtInp[16], "");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[18]));
  prompter->expect(ShareQuestion("reach R2 (0.5)"), MsgResult::Yes, "Stream Reach", MsgIcon::Question);
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(withoutShare, ReadFileBytes(temp(kReach)));
}

TEST_F(ReachWindow, OutletIsNoReachAndNamesAreMatchedWithoutCase) {
  frmReaches* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "r1");
  EXPECT_EQ("r1", Text(w->cmbInp[1]));
  EXPECT_EQ("1200.", Text(w->txtInp[5]));
  EXPECT_EQ(1, w->CurrentReach());

  Choose(w->cmbInp[1], "outlet");
  EXPECT_EQ("", Text(w->cmbInp[1]));
  EXPECT_EQ(frmReaches::kNoReach, w->CurrentReach());
  EXPECT_EQ(3, w->Reaches().RecCount());
  // The boxes keep the values shown before; without a reach they are refused when left.
  EXPECT_EQ("1200.", Text(w->txtInp[5]));
  Enter(w->txtInp[5], "1200.");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[5]));
  Choose(w->cmbInp[2], "R2");
  EXPECT_EQ(Colour::Red, BackColor(w->cmbInp[2]));
  EXPECT_EQ(w->cmbInp[2], Focus());  // Enter in a refused identifier box stays there

  Choose(w->cmbInp[1], "ABCDEFGHIJKL");
  EXPECT_EQ("ABCDEFGHIJ", Text(w->cmbInp[1]));
  EXPECT_EQ("ABCDEFGHIJ", w->Reaches().Field(1, 4));
}

TEST_F(ReachWindow, DeleteAsksAndRemovesTheReach) {
  frmReaches* w = Open();
  ASSERT_NE(nullptr, w);
  // With an empty reach box nothing is asked.
  w->cmbInp[1]->setFocus();
  ProcessEvents();
  syltest::Click(w->cmdDelCur);
  ProcessEvents();

  Choose(w->cmbInp[1], "R2");
  prompter->expect("Delete Current Reach ?", MsgResult::No, "Stream Reach", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ(3, w->Reaches().RecCount());
  EXPECT_EQ("R2", Text(w->cmbInp[1]));

  prompter->expect("Delete Current Reach ?", MsgResult::Yes, "Stream Reach", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ(2, w->Reaches().RecCount());
  EXPECT_EQ(frmReaches::kNoReach, w->CurrentReach());
  EXPECT_EQ((std::vector<std::string>{"R1", "R3", "R9"}), Items(w->cmbInp[1]));
  EXPECT_EQ("", Text(w->cmbInp[2]));
  EXPECT_EQ("", Text(w->txtInp[5]));
  EXPECT_EQ(w->cmbInp[1], Focus());
  // The name stays a receiving reach.
  EXPECT_EQ((std::vector<std::string>{"OUTLET", "R1", "R2", "R3", "R9"}), Items(w->cmbInp[2]));

  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_GOLDEN("reach/deleted.expected.tmp", ReadFileBytes(temp(kReach)));
}

// Only a new reach's name joins the reach list: with two reaches of one name, deleting the one
// shown takes the name out of the list, and naming the other shows it without listing it again.
TEST_F(ReachWindow, OnlyANewReachJoinsTheReachList) {
  frmReaches* w = Open("reach/same_name.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ((std::vector<std::string>{"R1"}), Items(w->cmbInp[1]));
  Choose(w->cmbInp[1], "R1");
  EXPECT_EQ(2, w->CurrentReach());  // the last of that name
  prompter->expect("Delete Current Reach ?", MsgResult::Yes, "Stream Reach", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ((std::vector<std::string>{}), Items(w->cmbInp[1]));

  Choose(w->cmbInp[1], "R1");
  EXPECT_EQ(1, w->CurrentReach());
  EXPECT_EQ("100.", Text(w->txtInp[5]));
  EXPECT_EQ((std::vector<std::string>{}), Items(w->cmbInp[1]));
  Choose(w->cmbInp[1], "R5");
  EXPECT_EQ(2, w->CurrentReach());
  EXPECT_EQ((std::vector<std::string>{"R5"}), Items(w->cmbInp[1]));
}

TEST_F(ReachWindow, AnotherRecordWindowLeavesTheReachesAlone) {
  frmReaches* w = Open();
  ASSERT_NE(nullptr, w);
  // A second record-and-table window that loads a store of its own.
  frmMain::RegisterSectionWindow(kXsect, [] {
    struct Other : QWidget {
      RecordStore store;
      Other() {
        store.Reset(5, 5);
        store.SetField(1, store.AddRecord(), "XS1");
        store.AppendEntry(1, {"100", "0", "0", "0", "0.001"});
      }
    };
    return new Other;
  });
  Choose(w->cmbInp[1], "R1");
  Enter(w->txtInp[5], "1500");
  Choose(w->cmbInp[1], "R3");  // R1 is stored

  EXPECT_TRUE(main->OpenSectionRow(ListRowOf(kXsect)));
  ProcessEvents();
  syltest::ShowAndExpose(w);
  EXPECT_EQ(3, w->Reaches().RecCount());
  EXPECT_EQ("1500", w->Reaches().Field(5, 1));

  syltest::Click(w->cmdFinished);
  ProcessEvents();
  std::string bytes = ReadFileBytes(temp(kReach));
  EXPECT_NE(std::string::npos, bytes.find("          R1        R2        XS1                 1500.     900."));
  EXPECT_NE(std::string::npos, bytes.find("          R3        R2"));
  frmMain::RegisterSectionWindow(kXsect, nullptr);
}

TEST_F(ReachWindow, LabelsShowTheirHelpAndASecondClickClosesIt) {
  frmReaches* w = Open();
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->lblInput[5]);
  EXPECT_TRUE(w->txtHelp->isVisible());
  std::string text = FromQ(w->txtHelp->toPlainText());
  EXPECT_EQ(0u, text.find("          Reach Channel Length \n"));
  EXPECT_NE(std::string::npos, text.find("Range - 1 - 100000 ft"));
  syltest::HandClick(w->lblInput[5]);
  EXPECT_FALSE(w->txtHelp->isVisible());

  session().EnglishUnits = false;
  syltest::HandClick(w->lblInput[6]);
  EXPECT_NE(std::string::npos, FromQ(w->txtHelp->toPlainText()).find("Range - 0.3048 - 30480 m"));
  syltest::HandClick(w->lblHeader);
  EXPECT_EQ(0u, FromQ(w->txtHelp->toPlainText()).find("          Stream Reach \n"));
  // Every label that gives help has an entry: the label of each field the window shows.
  for (const FieldSpec& f : kReachFieldTable) {
    if (!f.shown) continue;
    syltest::HandClick(w->lblInput[f.field]);
    EXPECT_TRUE(w->txtHelp->isVisible()) << "label " << f.field;
    EXPECT_FALSE(w->txtHelp->toPlainText().isEmpty()) << "label " << f.field;
  }
}

TEST_F(ReachWindow, AFileThatCannotBeWrittenKeepsTheWindowOpen) {
  QPointer<frmReaches> w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "R1");
  Enter(w->txtInp[5], "1500");
  DeleteFile(temp(kReach));
  MakeFolder(temp(kReach));
  prompter->expect("Unable to write file: " + temp(kReach), MsgResult::OK, "Sylvanor System", MsgIcon::Warning);
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(session().DataChanged);
  EXPECT_EQ("1500", Text(w->txtInp[5]));

  syltest::Click(w->cmdCancel);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_FALSE(session().DataChanged);
}

TEST_F(ReachWindow, CancelDropsTheEdits) {
  QPointer<frmReaches> w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "R9");
  syltest::Click(w->cmdCancel);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(ReadFileBytes(Fixture("reach/start.tmp")), ReadFileBytes(temp(kReach)));
  EXPECT_FALSE(session().DataChanged);
}

// The six output codes: shown groups take the choice, the hidden ones follow the choices the
// window keeps for them. A letter no option stands for (column 71 of R3, column 73 of R1) leaves
// its group without a choice and is written as read, never as the code of the reach shown before;
// column 74 is written as read, column 76 upper-cased, and a new reach takes column 76 of the
// reach shown last.
TEST_F(ReachWindow, EveryCodeGroupIsStored) {
  Start();
  WriteFileBytes(temp(kReach), "STREAM REACH:                           \r\n"
                               "          R1        OUTLET                        100.      50.       yyxY n\r\n"
                               "          R3        OUTLET                        100.      50.       Xy   n\r\n"
                               "\r\n");
  frmReaches* w = OpenWindow();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "R1");
  Choose(w->cmbInp[1], "R3");
  Choose(w->cmbInp[1], "R2");
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_EQ("STREAM REACH:                           \r\n"
            "          R1        OUTLET                        100.      50.       YYxY N\r\n"
            "          R3        OUTLET                        100.      50.       XY   N\r\n"
            "          R2" + std::string(58, ' ') + "     N\r\n"
            "\r\n",
            ReadFileBytes(temp(kReach)));
}

// A reach whose lines hold text no field takes, as a file edited by hand may have it: a comment
// past its record line's last column (columns 81-96), a line of no keyword whose text stands
// in columns a record line's fields take, or text past a split-flow line's last column that
// holds a bare CR. Accepted unchanged the reach keeps the text, byte for byte; changed, the text
// is named before it goes (a CR shown as a blank, so that the question's lines are its own),
// and No writes nothing.
TEST_F(ReachWindow, TextOutsideTheFieldsIsKeptOrNamedBeforeItGoes) {
  const struct {
    const char* fixture;
    const char* text;
    const char* splitFlow;  // the reach's split-flow line as written changed, with its line end
  } cases[] = {{"reach/comment.tmp", "comment here", ""},
               {"reach/nokeyword.tmp", "see note", ""},
               {"reach/bare_cr.tmp", "see note",
                "                    SPLIT FLOWR5        XS5       1.        2.        0.5       \r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string read = ReadFileBytes(Fixture(c.fixture));
    if (!main) EXPECT_TRUE(startEditor());
    CopyFile(Fixture(c.fixture), temp(kReach));
    main->Form_Activate();
    QPointer<frmReaches> w = OpenWindow();
    ASSERT_NE(nullptr, w);
    Choose(w->cmbInp[1], "R1");
    Accept(w);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(read, ReadFileBytes(temp(kReach)));

    main->Form_Activate();
    w = OpenWindow();
    ASSERT_NE(nullptr, w);
    Choose(w->cmbInp[1], "R1");
    Enter(w->txtInp[ReachField::ChannelLength], "1600");
    const std::string question = std::string("The text outside the fields of reach R1 (") + c.text +
                                 ") will not be written.\rAccept without it?";
    EXPECT_TRUE(acceptAskedNoThenYes(w, question, "Stream Reach", kReach));
    EXPECT_EQ(std::string("STREAM REACH:                           \r\n"
                          "          R1        OUTLET              ST1       1600.     700.      NN NNN\r\n") +
                  c.splitFlow + "\r\n",
              ReadFileBytes(temp(kReach)));
  }
}

// A note after the header's title and a comment before the first reach belong to no reach: an
// untouched Accept and one that changes the reach keep them where they stand; an Accept that
// would write no reach at all names them first, and No writes nothing.
TEST_F(ReachWindow, TextNoReachOwnsIsKeptOrNamedBeforeItGoes) {
  const std::string read = ReadFileBytes(Fixture("reach/unowned.tmp"));
  QPointer<frmReaches> w = Open("reach/unowned.tmp");
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "R1");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(read, ReadFileBytes(temp(kReach)));

  main->Form_Activate();
  w = OpenWindow();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "R1");
  Enter(w->txtInp[ReachField::ChannelLength], "1600");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ("STREAM REACH:                             my basin, rev 3\r\n"
            "                    comment before the first reach\r\n"
            "          R1        OUTLET              ST1       1600.     700.      NN NNN\r\n"
            "\r\n",
            ReadFileBytes(temp(kReach)));

  main->Form_Activate();
  w = OpenWindow();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "R1");
  prompter->expect("Delete Current Reach ?", MsgResult::Yes, "Stream Reach", MsgIcon::Question);
  syltest::HandClick(w->cmdDelCur);
  ProcessEvents();
  EXPECT_TRUE(acceptAskedNoThenYes(
      w, "The text outside the reaches (my basin, rev 3 comment before the first reach) will not be written.\r"
         "Accept without it?",
      "Stream Reach", kReach));
  EXPECT_EQ("", ReadFileBytes(temp(kReach)));
}
