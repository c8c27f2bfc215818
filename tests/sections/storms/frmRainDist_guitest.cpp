/*
 * Drives the rainfall distribution window by typing, clicking and the grid's pop-up menu, and
 * checks the display, the record store behind it and the file Accept writes. The usual path is to
 * open the window, name a table, enter its time increment, fill the grid and accept. An accepted
 * increment passes the focus to the second grid cell, which is what lets a test type values
 * straight after it. Fixture files supply sections of one or two tables, and golden files hold
 * expected output. The prompter must be told of a question before the step that raises it.
 */
#include "sections/storms/frmRainDist.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include "toolkit/GridControl_qt.h"
#include <QTest>
#include <QTimer>
#include <functional>

#include "toolkit/Session.h"
#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/storms/RainDist.h"
#include "support/Golden.h"
#include "support/WindowFixture.h"
#include "support/HandInput.h"
#include "support/ModalPlot.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/RecordStore.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;

namespace {

// The identifier is list 1 and the time increment box 2: cmbInp and txtInp share one numbering, so
// the index 2 is right for the first box used here.
class RainDistWindow : public syltest::SectionWindowFixture<frmRainDist, kRainDist> {
 protected:
  // Types into the identifier box, or the time increment, and presses Enter.
  static void Name(frmRainDist* w, const QString& text) { Choose(w->cmbInp[1], text); }
  static void Increment(frmRainDist* w, const QString& text) { Enter(w->txtInp[2], text); }
};

}  // namespace

TEST_F(RainDistWindow, ANewTableTypedIntoAnEmptySection) {
  // The file name is set in the callback handed to Open, so it is in place when the window builds
  // its title.
  QPointer<frmRainDist> w = Open("", [] { session().InputFileName = "/data/basin.inp"; });
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Rainfall Distribution   Current File - /data/basin.inp", FromQ(w->windowTitle()));
  EXPECT_EQ("   No Changes  (Close)", FromQ(w->cmdCancel->text()));
  EXPECT_EQ("Accept Changes (Close)", FromQ(w->cmdFinished->text()));
  EXPECT_EQ(" Click cell in grid to edit previously entered data. RIGHT click to insert or delete  a value.",
            FromQ(w->Label4[0]->text()));
  EXPECT_EQ(12, w->MSFlexGrid1->rowCount());
  EXPECT_FALSE(w->CmdPlot->isVisible());
  EXPECT_TRUE(Items(w->cmbInp[1]).empty());

  Name(w, "T1");
  EXPECT_EQ(w->txtInp[2], Focus());
  EXPECT_EQ(Colour::Cyan, w->cmbInp[1]->colour());
  EXPECT_EQ("0", Cell(w, 0, 0));
  // The count is 1 here, the starting "0" alone; the open cell after it is not counted.
  EXPECT_EQ(1, w->ValueCount);
  Increment(w, "");  // blank refused: the focus stays
  EXPECT_EQ(w->txtInp[2], Focus());
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[2]));
  Increment(w, "0.1");
  EXPECT_EQ(w->MSFlexGrid1, Focus());
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[2]));
  EXPECT_EQ(0, w->MSFlexGrid1->currentRow());
  EXPECT_EQ(1, w->MSFlexGrid1->currentColumn());
  EXPECT_EQ(Colour::Green, CellColour(w, 0, 1));
  EXPECT_FALSE(w->CmdPlot->isVisible());
  Cells(w, ".5\n");
  EXPECT_TRUE(w->CmdPlot->isVisible());  // two values and the open cell after them
  Cells(w, "1\n");
  EXPECT_EQ(Colour::Green, CellColour(w, 0, 3));
  EXPECT_EQ((std::vector<std::string>{"T1"}), Items(w->cmbInp[1]));
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("raindist/new.expected.tmp", Written());
  EXPECT_TRUE(session().DataChanged);
}

TEST_F(RainDistWindow, ALoneTableIsShownAndANewOneOfSevenValuesJoinsIt) {
  QPointer<frmRainDist> w = Open("raindist/one.tmp");
  ASSERT_NE(nullptr, w);
  // A list of one table shows it at once.
  EXPECT_EQ("Mine", w->cmbInp[1]->text());
  EXPECT_EQ(".1", FromQ(w->txtInp[2]->text()));
  EXPECT_EQ("1.", Cell(w, 0, 4));
  EXPECT_EQ("", Cell(w, 1, 0));
  EXPECT_TRUE(w->CmdPlot->isVisible());

  Name(w, "Big");
  Increment(w, "2");
  // The grid has five columns, so value number i, counted from 0, stands at row i / 5, column i %
  // 5. The starting 0 is number 0, which makes .5 number 5: it lands at row 1, column 0, with the
  // closing 1 beside it.
  Cells(w, ".1\n.2\n.3\n.4\n.5\n1\n");
  EXPECT_EQ(".5", Cell(w, 1, 0));
  EXPECT_EQ((std::vector<std::string>{"Big", "Mine"}), Items(w->cmbInp[1]));
  EXPECT_EQ(1, w->Records().UnpackedCount());  // Big; Mine, shown and stored unchanged, stays packed
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("raindist/added.expected.tmp", Written());
}

TEST_F(RainDistWindow, TimeIncrementColours) {
  QPointer<frmRainDist> w = Open();
  ASSERT_NE(nullptr, w);
  Increment(w, "0.1");  // no table chosen
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[2]));
  EXPECT_EQ(w->txtInp[2], Focus());
  Name(w, "T1");
  struct Case {
    const char* text;
    int colour;
  };
  // Of the values tried, 0.001 to 2 turn cyan, 3 and 25 yellow, and 0, 25.5, text and a blank red.
  // Yellow only warns: the entry is accepted and the focus moves on to the grid, just as for cyan.
  const Case cases[] = {{"0.001", Colour::Cyan}, {"1", Colour::Cyan},    {"2", Colour::Cyan},
                        {"3", Colour::Yellow},   {"25", Colour::Yellow}, {"0", Colour::Red},
                        {"25.5", Colour::Red},   {"x", Colour::Red},     {" ", Colour::Red}};
  for (const Case& c : cases) {
    w->txtInp[2]->setFocus();
    Increment(w, c.text);
    EXPECT_EQ(c.colour, BackColor(w->txtInp[2])) << c.text;
    // The cast gives both arms of the conditional a common pointer type, without which it would
    // not compile.
    EXPECT_EQ(c.colour == Colour::Red ? static_cast<QWidget*>(w->txtInp[2]) : w->MSFlexGrid1, Focus()) << c.text;
  }
}

TEST_F(RainDistWindow, AValueBelowItsPredecessorIsRedAndWritten) {
  QPointer<frmRainDist> w = Open();
  ASSERT_NE(nullptr, w);
  Name(w, "T1");
  Increment(w, "0.1");
  Cells(w, ".5\n.4\n");
  // Red in the grid marks a value but does not refuse it: .4 after .5 is kept, the next cell
  // opens, and the file holds the falling value.
  EXPECT_EQ(Colour::Red, CellColour(w, 0, 2));
  EXPECT_EQ(Colour::White, CellColour(w, 0, 1));
  // An eleventh character typed into a cell is ignored.
  Cells(w, "12345678901");
  EXPECT_EQ("1234567890", Cell(w, 0, 3));
  for (int i = 0; i < 10; ++i) QTest::keyClick(w->MSFlexGrid1, Qt::Key_Backspace);
  Cells(w, "\n");  // the emptied cell is removed
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("raindist/descending.expected.tmp", Written());
}

TEST_F(RainDistWindow, InsertAndDeletePoints) {
  QPointer<frmRainDist> w = Open("raindist/one.tmp");
  ASSERT_NE(nullptr, w);
  // Mine holds five values. Deleting at column 2 moves .75 and 1. one place left and empties
  // column 4; inserting at column 1 then moves .25 and what follows one place right, so 1. is back
  // in column 4.
  PopUp(w, 0, 2, "Delete Point");
  EXPECT_EQ(".75", Cell(w, 0, 2));
  EXPECT_EQ("", Cell(w, 0, 4));
  PopUp(w, 0, 1, "Insert Point");
  EXPECT_EQ(".25", Cell(w, 0, 2));
  EXPECT_EQ("1.", Cell(w, 0, 4));
  Cells(w, ".1\n");  // typed over the inserted cell
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("raindist/points.expected.tmp", Written());
}

TEST_F(RainDistWindow, ATableCutDownToOneValueLeavesTheSection) {
  QPointer<frmRainDist> w = Open("raindist/one.tmp");
  ASSERT_NE(nullptr, w);
  // Column 1 is deleted four times, because the values to its right close up each time; of the
  // five only the first 0. is left.
  for (int i = 0; i < 4; ++i) PopUp(w, 0, 1, "Delete Point");
  EXPECT_EQ(1, w->ValueCount);
  EXPECT_EQ("0.", Cell(w, 0, 0));
  EXPECT_FALSE(w->CmdPlot->isVisible());
  EXPECT_TRUE(acceptAskedNoThenYes(
      w, "The rain table Mine has fewer than two values and will not be written.\rAccept without it?",
      "Rainfall Distribution", kRainDist));
  // With its only table gone the section is written as an empty file, without even the heading
  // line.
  EXPECT_EQ("", Written());
}

// A table of fewer than two values is never written from its fields: one read so is written as
// read while untouched, one typed is named before it goes.
TEST_F(RainDistWindow, ATableOfOneValueIsKeptWhileUntouchedAndOneTypedIsNamed) {
  // The text is spelt out in full because the result is compared byte for byte: the heading is
  // padded to 50 characters (22 and 28 blanks), the value is indented by 20, and lines end in CR
  // LF.
  const std::string read = "RAINFALL DISTRIBUTION:" + std::string(28, ' ') + "\r\n          Mine                .1\r\n" +
                           std::string(20, ' ') + "0.\r\n\r\n";
  QPointer<frmRainDist> w = Open("", [&] { WriteFileBytes(temp(kRainDist), read); });
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Mine", w->cmbInp[1]->text());
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(read, Written());

  // The window is opened again on the file just accepted, so both rules are tried in one section:
  // Mine, with one value, survives, while Typed, also with one, is dropped.
  w = openSection<frmRainDist>(kRainDist);
  ASSERT_NE(nullptr, w);
  Name(w, "Typed");
  Increment(w, ".5");
  EXPECT_EQ("0", Cell(w, 0, 0));
  EXPECT_TRUE(acceptAskedNoThenYes(
      w, "The rain table Typed has fewer than two values and will not be written.\rAccept without it?",
      "Rainfall Distribution", kRainDist));
  EXPECT_EQ(read, Written());
}

// A new table too short to write is named before it goes once anything of it was typed, whether
// or not its grid took a cell: its time increment typed and Accept clicked without Enter, its time
// increment entered, its name alone. A table chosen from the list and left asks nothing.
TEST_F(RainDistWindow, ATableTypedIsNamedWhetherOrNotItsGridTookACell) {
  const std::string two = ReadFileBytes(Fixture("raindist/two.tmp"));
  struct Case {
    const char* what;
    std::function<void(frmRainDist*)> type;
    bool asked;
  };
  const Case cases[] = {
      {"time increment typed without Enter",
       [](frmRainDist* w) {
         Name(w, "T9");
         syltest::TypeInto(w->txtInp[2], "0.25");
       },
       true},
      {"time increment entered",
       [](frmRainDist* w) {
         Name(w, "T9");
         Increment(w, "0.25");
         // The increment was accepted and the grid has the focus, but no cell has been typed: the
         // question on Accept must not hang on grid input.
         EXPECT_EQ(w->MSFlexGrid1, Focus());
       },
       true},
      {"name alone", [](frmRainDist* w) { Name(w, "T9"); }, true},
      {"table chosen from the list",
       [](frmRainDist* w) {
         PickFromList(w->cmbInp[1], "Other");
         syltest::PressEnter(w->cmbInp[1]);
         ProcessEvents();
         EXPECT_EQ("0.5", FromQ(w->txtInp[2]->text()));
       },
       false},
  };
  QPointer<frmRainDist> w = Open();
  ASSERT_NE(nullptr, w);
  syltest::Click(w->cmdCancel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileBytes(temp(kRainDist), two);
    w = openSection<frmRainDist>(kRainDist);
    ASSERT_NE(nullptr, w);
    c.type(w);
    if (c.asked) {
      EXPECT_TRUE(acceptAskedNoThenYes(
          w, "The rain table T9 has fewer than two values and will not be written.\rAccept without it?",
          "Rainfall Distribution", kRainDist));
    } else {
      Accept(w);
      EXPECT_TRUE(w.isNull());
    }
    // One golden file serves every case: T9 never reaches the file, and looking at Other changes
    // nothing.
    EXPECT_GOLDEN("raindist/two.expected.tmp", Written());
  }
}

TEST_F(RainDistWindow, DeleteDistributionAnsweredNoThenYes) {
  QPointer<frmRainDist> w = Open("raindist/two.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("", w->cmbInp[1]->text());  // two tables: none is shown
  Name(w, "other");                     // any letter case chooses it
  EXPECT_EQ("0.5", FromQ(w->txtInp[2]->text()));
  EXPECT_EQ("1.", Cell(w, 0, 2));
  Name(w, "Other");

  prompter->expect("Delete Current rainfall distribution Other?", MsgResult::No, "Rainfall Distribution",
                   MsgIcon::Question);
  syltest::HandClick(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ("Other", w->cmbInp[1]->text());
  EXPECT_EQ(-1, w->cmbInp[1]->currentIndex());
  // No does not restore the state before the click: the name stays in the box, but the table is no
  // longer current and the plot button is hidden.
  EXPECT_EQ(kNoRow, w->Tables().RecCurrent);
  EXPECT_FALSE(w->CmdPlot->isVisible());

  prompter->expect("Delete Current rainfall distribution Other?", MsgResult::Yes, "Rainfall Distribution",
                   MsgIcon::Question);
  syltest::HandClick(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ("", w->cmbInp[1]->text());
  EXPECT_EQ("", FromQ(w->txtInp[2]->text()));
  EXPECT_EQ("", Trim(Cell(w, 0, 0)));
  EXPECT_EQ(0, w->ValueCount);
  EXPECT_EQ((std::vector<std::string>{"Mine"}), Items(w->cmbInp[1]));
  EXPECT_EQ(2, w->Tables().RecCount());  // the emptied table keeps its name
  // Field takes the field number, then the record number, both from 1, so this is the name of
  // record 2. The record is emptied rather than removed, which keeps record numbers steady; a
  // first row of 0 means that no values are left.
  EXPECT_EQ("Other", w->Tables().Field(1, 2));
  EXPECT_EQ(0, w->Tables().RecFirstRow(2));
  EXPECT_EQ(kNoRow, w->Tables().RecCurrent);
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("raindist/mine.expected.tmp", Written());
}

// A deleted table typed again starts anew at its first "0", as a new table does, and is written
// from it.
TEST_F(RainDistWindow, ADeletedTableTypedAgainStartsAtZero) {
  QPointer<frmRainDist> w = Open("raindist/two.tmp");
  ASSERT_NE(nullptr, w);
  Name(w, "Other");
  prompter->expect("Delete Current rainfall distribution Other?", MsgResult::Yes, "Rainfall Distribution",
                   MsgIcon::Question);
  syltest::HandClick(w->cmdDelCur);
  ProcessEvents();
  Name(w, "Other");
  EXPECT_EQ(w->txtInp[2], Focus());
  // "0" without a point is the start given to a new table; the first value read from the file
  // would show as "0.".
  EXPECT_EQ("0", Cell(w, 0, 0));
  EXPECT_EQ(1, w->ValueCount);
  Increment(w, "0.5");
  EXPECT_EQ(Colour::Green, CellColour(w, 0, 1));
  // The deleted table had .5 in the middle, so a .4 in the file can only come from the new
  // entries.
  Cells(w, ".4\n1\n");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("raindist/other.expected.tmp", Written());
}

// Each field typed alone into a table read from the file, and nothing else, is written and shown
// again when the window is opened anew.
TEST_F(RainDistWindow, EachFieldTypedAloneComesBackFromTheFile) {
  TypeAloneAcceptAndReopen(
      "raindist/two.tmp", kRainTableRecordFields.subspan(1),
      [](frmRainDist* w, const FieldSpec& f) {
        // Naming the table comes first, as the increment is refused without one. The fields tried
        // are taken to be text boxes; one held in a list would need a branch of its own.
        Name(w, "Mine");
        Enter(w->txtInp[f.box], "1.5");
      },
      [](frmRainDist* w, const FieldSpec& f) {
        Name(w, "Mine");
        EXPECT_EQ("1.5", FromQ(w->txtInp[f.box]->text())) << f.field;
      });
}

TEST_F(RainDistWindow, BlankIdentifiersNeverTouchATable) {
  QPointer<frmRainDist> w = Open("raindist/one.tmp");
  ASSERT_NE(nullptr, w);
  // Enter on a blank name: red, the display cleared, no table current.
  Name(w, "");
  EXPECT_EQ(Colour::Red, w->cmbInp[1]->colour());
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ("", Cell(w, 0, 1));
  EXPECT_EQ(0, w->Tables().RecCurrent);
  // Blanks left with the mouse add no table.
  QTest::keyClicks(w->cmbInp[1], "   ");
  // Enter and leaving by mouse are two ways of finishing a name, and neither may turn blanks into
  // a table.
  syltest::HandClick(w->txtInp[2]);
  ProcessEvents();
  EXPECT_EQ(1, w->Tables().RecCount());
  EXPECT_EQ((std::vector<std::string>{"Mine"}), Items(w->cmbInp[1]));
  Increment(w, "3");  // no table: refused, stored nowhere
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[2]));
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("raindist/mine.expected.tmp", Written());
}

TEST_F(RainDistWindow, LongIdentifiersAreCutToTen) {
  QPointer<frmRainDist> w = Open();
  ASSERT_NE(nullptr, w);
  Name(w, "ABCDEFGHIJKL");
  EXPECT_EQ("ABCDEFGHIJ", w->cmbInp[1]->text());
  EXPECT_EQ(w->txtInp[2], Focus());
  Increment(w, "1");
  Cells(w, "1\n");
  // Typed, then left with the mouse.
  w->cmbInp[1]->setFocus();
  ProcessEvents();
  // Selecting all makes the keys replace the old name; otherwise they would be added to it.
  w->cmbInp[1]->lineEdit()->selectAll();
  QTest::keyClicks(w->cmbInp[1], "MNOPQRSTUVWX");
  syltest::HandClick(w->txtInp[2]);
  ProcessEvents();
  EXPECT_EQ("MNOPQRSTUV", w->cmbInp[1]->text());
  EXPECT_EQ((std::vector<std::string>{"ABCDEFGHIJ", "MNOPQRSTUV"}), Items(w->cmbInp[1]));
  Increment(w, "1");
  Cells(w, "2\n");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  RecordStore s;
  ReadRainDistSection(temp(kRainDist), s);
  ASSERT_EQ(2, s.RecCount());
  EXPECT_EQ("ABCDEFGHIJ", s.Field(1, 1));
  EXPECT_EQ("MNOPQRSTUV", s.Field(1, 2));
  EXPECT_EQ("1.", s.Field(2, 2));
}

TEST_F(RainDistWindow, AFileThatCannotBeWrittenKeepsTheWindowOpen) {
  QPointer<frmRainDist> w = Open("raindist/one.tmp");
  ASSERT_NE(nullptr, w);
  // No name is typed first: the only table in the file is shown on opening and already takes
  // entries.
  Increment(w, "0.2");
  ASSERT_TRUE(AcceptCannotWrite(w)) << "the window closed";
  EXPECT_EQ("0.2", FromQ(w->txtInp[2]->text()));
  syltest::Click(w->cmdCancel);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
}

TEST_F(RainDistWindow, DisplayDataHandsThePlotItsOwnCopy) {
  QPointer<frmRainDist> w = Open("raindist/two.tmp");
  ASSERT_NE(nullptr, w);
  prompter->expect("None Selected", MsgResult::OK, kAppTitle);
  w->CmdPlot_Click();
  ProcessEvents();

  Name(w, "Other");
  Increment(w, "0.25");
  // The two bare Enters step over .5 and 1. and leave them as they are; 2 then goes into the open
  // cell at column 3. Had a cell been emptied first, Enter would have removed it.
  Cells(w, "\n\n2\n");
  ASSERT_TRUE(w->CmdPlot->isVisible());
  const std::optional<PlotRequest> seen = syltest::ShownPlotRequest([&] { syltest::HandClick(w->CmdPlot); });
  ASSERT_TRUE(seen) << "no plot was shown";
  EXPECT_EQ(kPlotRainfallDistribution, seen->PlotType);
  EXPECT_EQ("Other", seen->Identifier);
  EXPECT_EQ("0.25", seen->TimeIncrement);
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"0."}, {".5"}, {"1."}, {"2"}}), seen->Entries);
  // focusWidget() is the window's own record of its focused child, so it can be checked even while
  // the window is not the active one.
  EXPECT_EQ(w->MSFlexGrid1, w->focusWidget());
}

TEST_F(RainDistWindow, TheStormWindowRemovesANameFromTheOpenList) {
  QPointer<frmRainDist> w = Open("raindist/two.tmp");
  ASSERT_NE(nullptr, w);
  // A name typed into the box is matched in any letter case, but the name given here must match
  // exactly, so "mine" removes nothing.
  frmRainDist::RemoveFromLoadedWindow("mine");  // letter case counts
  frmRainDist::RemoveFromLoadedWindow("Mine");
  EXPECT_EQ((std::vector<std::string>{"Other"}), Items(w->cmbInp[1]));
}

TEST_F(RainDistWindow, HelpTopics) {
  QPointer<frmRainDist> w = Open();
  ASSERT_NE(nullptr, w);
  std::vector<int> captions;
  // The boxes come from the field table, so the help check follows that table when fields are
  // added or dropped.
  for (const FieldSpec& f : kRainTableFieldTable) captions.push_back(f.box);
  CheckHelpTopics(w, captions);
}
