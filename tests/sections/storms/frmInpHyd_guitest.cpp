/*
 * Drives the input hydrograph window by keys, mouse and pop-up menu, and compares its display and
 * the file Accept writes with expected values. A test opens the window through the fixture,
 * chooses a hydrograph in list 1, fills the other fields and the flow grid, and accepts. That
 * order matters, because fields typed with no hydrograph chosen are refused. The session, the
 * section's file and the prompter are shared with the window, so settings and expected questions
 * are in place before the step that uses them. Cyan marks an accepted field, red a refused one and
 * green the selected cell.
 */
#include "sections/storms/frmInpHyd.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include "toolkit/GridControl_qt.h"
#include <QTest>
#include <functional>

#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/storms/InpHyd.h"
#include "support/Golden.h"
#include "support/WindowFixture.h"
#include "support/HandInput.h"
#include "support/ModalPlot.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;

namespace {

// The lists and boxes share one numbering: 1 to 3 index cmbInp and 4 to 7 index txtInp, so a field
// number must go to the helper of its kind.
class InpHydWindow : public syltest::SectionWindowFixture<frmInpHyd, kInpHyd> {
 protected:
  // Types into list `i`, or box `i`, and presses Enter.
  static void List(frmInpHyd* w, int i, const QString& text) { Choose(w->cmbInp[i], text); }
  static void Box(frmInpHyd* w, int i, const QString& text) { Enter(w->txtInp[i], text); }
};

}  // namespace

// Covers the round trip: the flows typed here are written, read back and written again, and both
// results must match the same golden file.
TEST_F(InpHydWindow, AHydrographTypedAndAcceptedThenReopenedAndAcceptedUnchanged) {
  session().UnitLabels.AreaUnit = "sq km";
  session().UnitLabels.FlowUnit = "cu m/sec";
  QPointer<frmInpHyd> w = Open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Input Hydrograph   Current File - > Untitled <", FromQ(w->windowTitle()));
  EXPECT_EQ("   Delete    Hydrograph", FromQ(w->cmdDelCur->text()));
  EXPECT_EQ("    No Changes   (Close)", FromQ(w->cmdCancel->text()));
  EXPECT_EQ("Accept Changes (Close)", FromQ(w->cmdFinished->text()));
  EXPECT_EQ("hr", FromQ(w->lblInUnit[HydField::TimeIncrement]->text()));
  EXPECT_EQ("sq km", FromQ(w->lblInUnit[HydField::DrainageArea]->text()));
  EXPECT_EQ("cu m/sec", FromQ(w->lblInUnit[HydField::BaseFlow]->text()));
  EXPECT_EQ("cu m/sec", FromQ(w->lblInUnit[HydField::Flows]->text()));
  EXPECT_EQ(10, w->MSFlexGrid1->rowCount());
  EXPECT_FALSE(w->CmdPlot->isVisible());

  List(w, 1, "  h1  ");
  EXPECT_EQ(w->cmbInp[2], Focus());
  EXPECT_EQ("h1", w->cmbInp[1]->text());
  EXPECT_EQ(Colour::Cyan, w->cmbInp[1]->colour());
  EXPECT_EQ("0", Cell(w, 0, 0));  // a new hydrograph starts at 0
  // Here the count takes in the open cell: the "0" in column 0 and the empty column 1 make 2,
  // though there is only one value so far.
  EXPECT_EQ(2, w->ValueCount);
  List(w, 2, "R1");
  List(w, 3, "S1");
  Box(w, 4, "0");
  Box(w, 5, ".5");
  Box(w, 6, "2.5");
  EXPECT_FALSE(w->CmdPlot->isVisible());  // two cells in use
  Box(w, 7, "10");
  // Enter in the base flow selects the second cell.
  EXPECT_EQ(w->MSFlexGrid1, Focus());
  EXPECT_EQ(0, w->MSFlexGrid1->currentRow());
  EXPECT_EQ(1, w->MSFlexGrid1->currentColumn());
  EXPECT_EQ(Colour::Green, CellColour(w, 0, 1));
  // Enter stores the cell and opens the next, so 150 lands in column 1 and the next value in
  // column 2. With two values and an open cell the plot button appears.
  Cells(w, "150\n");
  EXPECT_TRUE(w->CmdPlot->isVisible());
  Cells(w, "300\n12345678901");  // an eleventh character is ignored
  EXPECT_EQ("1234567890", Cell(w, 0, 3));
  for (int i = 0; i < 10; ++i) QTest::keyClick(w->MSFlexGrid1, Qt::Key_Backspace);
  Cells(w, "120\n");
  for (int f = 1; f <= 7; ++f) {
    if (f <= 3)
      EXPECT_EQ(Colour::Cyan, w->cmbInp[f]->colour()) << f;
    else
      EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[f])) << f;
  }
  Accept(w);
  // A QPointer turns null when its widget is destroyed, which is how the tests see that Accept has
  // closed the window.
  ASSERT_TRUE(w.isNull());
  EXPECT_GOLDEN("hydro/one.expected.tmp", Written());
  EXPECT_TRUE(session().DataChanged);

  // Reopened: the lists offer the names of the file; accepted unchanged, the file stays.
  w = openSection<frmInpHyd>(kInpHyd);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ((std::vector<std::string>{"h1"}), Items(w->cmbInp[1]));
  EXPECT_EQ((std::vector<std::string>{"R1"}), Items(w->cmbInp[2]));
  EXPECT_EQ((std::vector<std::string>{"S1"}), Items(w->cmbInp[3]));
  List(w, 1, "H1");
  EXPECT_EQ("0.", Cell(w, 0, 4));  // the closing zero read back is a flow
  EXPECT_EQ(5, w->ValueCount);
  // Shown, then stored and plotted unchanged, the hydrograph read stays packed.
  ASSERT_TRUE(syltest::ShownPlotRequest([&] { syltest::HandClick(w->CmdPlot); })) << "no plot was shown";
  EXPECT_EQ(0, w->Records().UnpackedCount());
  Accept(w);
  ASSERT_TRUE(w.isNull());
  EXPECT_GOLDEN("hydro/one.expected.tmp", Written());
}

TEST_F(InpHydWindow, EntryColoursAndARefusedDrainageAreaWrittenAsTyped) {
  QPointer<frmInpHyd> w = Open();
  ASSERT_NE(nullptr, w);
  // No hydrograph chosen: a typed entry is refused and keeps the focus; a blank storm passes.
  struct Case {
    int index;
    const char* text;
    int colour;
  };
  const Case none[] = {{2, "R1", Colour::Red}, {3, "", Colour::Cyan}, {3, "S1", Colour::Red},
                       {4, "", Colour::Red},   {5, "1", Colour::Red}, {6, "", Colour::Red},
                       {6, "1", Colour::Red},  {7, "1", Colour::Red}};
  for (const Case& c : none) {
    if (c.index <= 3) {
      List(w, c.index, c.text);
      EXPECT_EQ(c.colour, w->cmbInp[c.index]->colour()) << c.index << " " << c.text;
    } else {
      Box(w, c.index, c.text);
      EXPECT_EQ(c.colour, BackColor(w->txtInp[c.index])) << c.index << " " << c.text;
      if (c.colour == Colour::Red) {
        EXPECT_EQ(w->txtInp[c.index], Focus()) << c.index;
      }
    }
  }
  List(w, 1, "H1");
  // The rows sit on both sides of the limits. Boxes 4 and 7 take a blank but refuse -1; box 5
  // refuses 0, a blank and text but takes 0.01; box 6 takes 0.00015 and refuses 0.0001. A blank
  // passes in list 3 but not in list 2. The last two rows leave 1 in box 5 and a blank in box 4
  // for the file compared at the end.
  const Case chosen[] = {{2, "", Colour::Red},          {2, "R1", Colour::Cyan},      {3, "", Colour::Cyan},
                         {4, "", Colour::Cyan},         {4, "-1", Colour::Red},       {5, "0", Colour::Red},
                         {5, "", Colour::Red},          {5, "x", Colour::Red},        {5, "0.01", Colour::Cyan},
                         {6, "0.00015", Colour::Cyan},  {6, "0.0001", Colour::Red},   {7, "-1", Colour::Red},
                         {7, "", Colour::Cyan},         {5, "1", Colour::Cyan},       {4, "", Colour::Cyan}};
  for (const Case& c : chosen) {
    if (c.index <= 3) {
      List(w, c.index, c.text);
      EXPECT_EQ(c.colour, w->cmbInp[c.index]->colour()) << c.index << " " << c.text;
    } else {
      // The rows go back as well as forward, from box 7 to 5 and 4, so each box is given the focus
      // first, wherever the last Enter left it.
      w->txtInp[c.index]->setFocus();
      Box(w, c.index, c.text);
      EXPECT_EQ(c.colour, BackColor(w->txtInp[c.index])) << c.index << " " << c.text;
    }
  }
  Box(w, 6, "0.0001");  // refused: red, and written as typed
  EXPECT_EQ(w->txtInp[6], Focus());
  // A refused box does not hold the focus against the mouse. Only the starting 0 is in use, so the
  // click at column 3 lands on column 1, and the 5 typed there becomes the second value, without
  // which the hydrograph would not be written.
  syltest::HandClick(w->MSFlexGrid1->viewport(), CellCentre(w, 0, 3));
  ProcessEvents();
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[6]));
  EXPECT_EQ(Colour::Green, CellColour(w, 0, 1));  // beyond the cells in use: the open cell
  Cells(w, "5\n");
  Accept(w);
  ASSERT_TRUE(w.isNull());
  EXPECT_GOLDEN("hydro/area.expected.tmp", Written());
}

TEST_F(InpHydWindow, AHydrographCutDownToItsFirstFlowIsDropped) {
  QPointer<frmInpHyd> w = Open("hydro/two.tmp");
  ASSERT_NE(nullptr, w);
  List(w, 1, "h1");  // any letter case chooses it
  EXPECT_EQ("R1", w->cmbInp[2]->text());
  EXPECT_EQ("2.5", FromQ(w->txtInp[6]->text()));
  EXPECT_EQ("150.", Cell(w, 0, 1));
  EXPECT_TRUE(w->CmdPlot->isVisible());
  // Either button on the first cell selects the second.
  PopUp(w, 0, 0, "Delete Point");
  // The deletion asked for at column 0 removed the 150 at column 1 instead, and 300 moved up into
  // its place; the first value stays.
  EXPECT_EQ("300.", Cell(w, 0, 1));
  // Each deletion at column 1 pulls the following value into it, so the same cell serves three
  // times, until the first 0. is alone.
  for (int i = 0; i < 3; ++i) PopUp(w, 0, 1, "Delete Point");
  EXPECT_EQ("0.", Cell(w, 0, 0));
  EXPECT_EQ(1, w->ValueCount);
  EXPECT_FALSE(w->CmdPlot->isVisible());
  // It is named before it goes.
  ASSERT_TRUE(acceptAskedNoThenYes(
      w, "The input hydrograph H1 has fewer than two values and will not be written.\rAccept without it?",
      "Input Hydrograph", kInpHyd));
  EXPECT_GOLDEN("hydro/h2.expected.tmp", Written());
}

// A new hydrograph too short to write is named before it goes once anything of it was typed: an
// entry typed and Accept clicked without Enter, or its name alone (its grid holds the "0" it starts
// with and the open cell after it). A hydrograph chosen from the list and left asks nothing.
TEST_F(InpHydWindow, AHydrographTypedIsNamedBeforeItGoes) {
  const std::string two = ReadFileBytes(Fixture("hydro/two.tmp"));
  struct Case {
    const char* what;
    std::function<void(frmInpHyd*)> type;
    bool asked;
  };
  const Case cases[] = {
      {"start time typed without Enter",
       [](frmInpHyd* w) {
         List(w, 1, "H9");
         // TypeInto sends no Enter, so the value is still only in the box when Accept is clicked;
         // it must count as typed all the same.
         syltest::TypeInto(w->txtInp[HydField::StartTime], "1");
       },
       true},
      {"name alone", [](frmInpHyd* w) { List(w, 1, "H9"); }, true},
      {"hydrograph chosen from the list",
       [](frmInpHyd* w) {
         PickFromList(w->cmbInp[1], "H2");
         syltest::PressEnter(w->cmbInp[1]);
         ProcessEvents();
         // Shows that H2 was really loaded; otherwise the case would pass with nothing chosen.
         EXPECT_EQ("R2", w->cmbInp[2]->text());
       },
       false},
  };
  QPointer<frmInpHyd> w = Open();
  ASSERT_NE(nullptr, w);
  syltest::Click(w->cmdCancel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileBytes(temp(kInpHyd), two);
    w = openSection<frmInpHyd>(kInpHyd);
    ASSERT_NE(nullptr, w);
    c.type(w);
    if (c.asked) {
      EXPECT_TRUE(acceptAskedNoThenYes(
          w, "The input hydrograph H9 has fewer than two values and will not be written.\rAccept without it?",
          "Input Hydrograph", kInpHyd));
    } else {
      Accept(w);
      EXPECT_TRUE(w.isNull());
    }
    // Neither outcome may change the file: a dropped H9 leaves no trace, and what was read is
    // written back byte for byte.
    EXPECT_EQ(two, Written());
  }
}

TEST_F(InpHydWindow, DeleteHydrographAnsweredNoThenYes) {
  QPointer<frmInpHyd> w = Open("hydro/two.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ((std::vector<std::string>{"H1", "H2"}), Items(w->cmbInp[1]));
  EXPECT_EQ((std::vector<std::string>{"R1", "R2"}), Items(w->cmbInp[2]));
  List(w, 1, "H1");

  prompter->expect("Delete Current input hydrograph ?", MsgResult::No, "Input Hydrograph", MsgIcon::Question);
  syltest::HandClick(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ("H1", w->cmbInp[1]->text());
  EXPECT_EQ(-1, w->cmbInp[1]->currentIndex());
  // After No the name and the flows stay on show, but the list has no selected entry and no record
  // is current. The second click still deletes H1, so the deletion does not rely on a record being
  // current before the click.
  EXPECT_EQ(kNoRow, w->Hydrographs().RecCurrent);
  EXPECT_EQ("150.", Cell(w, 0, 1));

  prompter->expect("Delete Current input hydrograph ?", MsgResult::Yes, "Input Hydrograph", MsgIcon::Question);
  syltest::HandClick(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ("", w->cmbInp[1]->text());
  EXPECT_EQ("", FromQ(w->txtInp[6]->text()));
  EXPECT_EQ("", Cell(w, 0, 0));
  EXPECT_EQ(0, w->ValueCount);
  EXPECT_EQ(0, w->SelectedHydrograph);
  EXPECT_EQ(kNoRow, w->Hydrographs().RecCurrent);
  EXPECT_EQ((std::vector<std::string>{"H2"}), Items(w->cmbInp[1]));
  // The hydrograph keeps its number and identifier without flows; its first entry stays behind.
  EXPECT_EQ(2, w->Hydrographs().RecCount());
  EXPECT_EQ("H1", w->Hydrographs().Field(1, 1));
  // A first row of 0 marks H1 as having no flows. The table then holds the one entry left of H1
  // and the three flows of H2 (0., 50., 0.), 4 rows in all, which is why H2 starts at row 2.
  EXPECT_EQ(0, w->Hydrographs().RecFirstRow(1));
  EXPECT_EQ(4, w->Hydrographs().TableRowCount());
  EXPECT_EQ(2, w->Hydrographs().RecFirstRow(2));
  Accept(w);
  ASSERT_TRUE(w.isNull());
  EXPECT_GOLDEN("hydro/h2.expected.tmp", Written());
}

TEST_F(InpHydWindow, ABlankIdentifierClearsTheWindow) {
  QPointer<frmInpHyd> w = Open("hydro/two.tmp");
  ASSERT_NE(nullptr, w);
  List(w, 1, "H2");
  List(w, 1, "");
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ(Colour::Red, w->cmbInp[1]->colour());
  EXPECT_EQ(0, w->Hydrographs().RecCurrent);
  // A blank name leaves a single space in the fields, whereas a deletion leaves them empty. Both
  // are compared exactly, so the two are not interchangeable here.
  EXPECT_EQ(" ", FromQ(w->txtInp[5]->text()));
  EXPECT_EQ(" ", w->cmbInp[2]->text());
  EXPECT_EQ("", Cell(w, 0, 1));
  EXPECT_FALSE(w->CmdPlot->isVisible());
  Accept(w);
  ASSERT_TRUE(w.isNull());
  // The expected file is the one that was opened: clearing the window must not store its blanks in
  // H2.
  EXPECT_GOLDEN("hydro/two.tmp", Written());
}

TEST_F(InpHydWindow, AFileThatCannotBeWrittenKeepsTheWindowOpen) {
  QPointer<frmInpHyd> w = Open("hydro/two.tmp");
  ASSERT_NE(nullptr, w);
  List(w, 1, "H2");
  ASSERT_TRUE(AcceptCannotWrite(w)) << "the window closed";
  EXPECT_EQ("H2", w->cmbInp[1]->text());
  syltest::Click(w->cmdCancel);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
}

TEST_F(InpHydWindow, DisplayDataHandsThePlotItsOwnCopy) {
  QPointer<frmInpHyd> w = Open("hydro/two.tmp");
  ASSERT_NE(nullptr, w);
  prompter->expect("None Selected", MsgResult::OK, kAppTitle);
  // The handler is called directly, so it is reached whether or not the button can be clicked
  // while nothing is chosen.
  w->CmdPlot_Click();
  ProcessEvents();

  List(w, 1, "H2");
  EXPECT_TRUE(w->CmdPlot->isVisible());
  Box(w, 5, "x");  // no time increment: no plot
  EXPECT_FALSE(w->CmdPlot->isVisible());
  Box(w, 5, "0.25");
  // H2 has three flows in columns 0 to 2, so the click at column 4 lands on column 3 and 7 becomes
  // the fourth.
  syltest::HandClick(w->MSFlexGrid1->viewport(), CellCentre(w, 0, 4));  // beyond: the open cell
  Cells(w, "7\n");
  ASSERT_TRUE(w->CmdPlot->isVisible());
  const std::optional<PlotRequest> seen = syltest::ShownPlotRequest([&] { syltest::HandClick(w->CmdPlot); });
  ASSERT_TRUE(seen) << "no plot was shown";
  EXPECT_EQ(kPlotInputHydrograph, seen->PlotType);
  EXPECT_EQ("H2", seen->Identifier);
  EXPECT_EQ("1.", seen->StartTime);
  EXPECT_EQ("0.25", seen->TimeIncrement);
  // The typed 7 has no point while the values read from the file carry one: the entries are handed
  // over as text and not reformatted.
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"0."}, {"50."}, {"0."}, {"7"}}), seen->Entries);
  EXPECT_EQ(w->MSFlexGrid1, w->focusWidget());
}

// Each field typed alone into a hydrograph read from the file, and nothing else, is written and
// shown again when the window is opened anew.
TEST_F(InpHydWindow, EachFieldTypedAloneComesBackFromTheFile) {
  // Typing and checking both take the text from here, so the two cannot drift apart. 12.5 has to
  // pass the checks of every numeric box it is typed into.
  const auto typed = [](const FieldSpec& f) { return f.kind == FieldKind::Identifier ? "R9" : "12.5"; };
  TypeAloneAcceptAndReopen(
      "hydro/two.tmp", kInpHydRecordFields.subspan(1),
      [&](frmInpHyd* w, const FieldSpec& f) {
        List(w, 1, "H1");
        if (f.kind == FieldKind::Identifier)
          List(w, f.box, typed(f));
        else
          Box(w, f.box, typed(f));
      },
      [&](frmInpHyd* w, const FieldSpec& f) {
        List(w, 1, "H1");
        const std::string shown =
            f.kind == FieldKind::Identifier ? w->cmbInp[f.box]->text() : FromQ(w->txtInp[f.box]->text());
        EXPECT_EQ(typed(f), shown) << f.field;
      });
}

TEST_F(InpHydWindow, HelpTopics) {
  QPointer<frmInpHyd> w = Open();
  ASSERT_NE(nullptr, w);
  std::vector<int> captions;
  // Taking the boxes from the field table means that a field added there is checked without a
  // change here.
  for (const FieldSpec& f : kInpHydFieldTable) captions.push_back(f.box);
  CheckHelpTopics(w, captions);
}
