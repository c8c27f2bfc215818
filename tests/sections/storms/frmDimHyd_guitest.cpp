#include "sections/storms/frmDimHyd.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include "toolkit/GridControl_qt.h"
#include <QTest>
#include <QTextEdit>
#include <filesystem>

#include "controller/StandardLists.h"
#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/storms/DimHyd.h"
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

class DimHydWindow : public syltest::SectionWindowFixture<frmDimHyd, kUnitHyd> {
 protected:
  // Types a name into the name list, as the user does.
  static void TypeName(frmDimHyd* w, const QString& name) { TypeInCombo(w->cmbInp[0], name); }
  // Chooses the first standard curve with the keyboard and loads it.
  static void LoadFirstStandard(frmDimHyd* w) {
    QComboBox* box = w->cmbInp[0];
    box->setFocus();
    ProcessEvents();
    QTest::keyClick(box, Qt::Key_Down);
    ProcessEvents();
    syltest::HandClick(w->cmdLoadCur);
    ProcessEvents();
  }
  std::string StandardCurve() const { return DuhCurveFolder() + "standard.duh"; }
  // Opens the section, deletes the whole curve (answering Yes) and Accepts: nothing is written.
  void DeleteAllAndAccept() {
    QPointer<frmDimHyd> w = openSection<frmDimHyd>(kUnitHyd);
    ASSERT_NE(nullptr, w);
    prompter->expect("Delete dimensionless unit hydrograph data ?", MsgResult::Yes);
    syltest::HandClick(w->cmdDelAll);
    ProcessEvents();
    Accept(w);
    ASSERT_TRUE(w.isNull());
    EXPECT_EQ("", Written());
  }
};

// The question Accept asks before the text "X 9" of "hydro/curve.tmp", outside the name and the
// ratios, goes with a curve changed or named `name`.
std::string TextLeftOutQuestion(const std::string& name) {
  return "The text outside the fields of the dimensionless unit hydrograph " + name +
         " (X 9) will not be written.\rAccept without it?";
}

}  // namespace

TEST_F(DimHydWindow, ACurveTypedAndAccepted) {
  QPointer<frmDimHyd> w = Open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Unit Hydrograph   Current File - > Untitled <", FromQ(w->windowTitle()));
  EXPECT_EQ("    No Changes      (Close)", FromQ(w->cmdCancel->text()));
  EXPECT_EQ("Accept Changes  (Close)", FromQ(w->cmdFinished->text()));
  EXPECT_EQ((std::vector<std::string>{"<standard>"}), [&] {
    std::vector<std::string> v;
    for (int i = 0; i < w->cmbInp[0]->count(); ++i) v.push_back(FromQ(w->cmbInp[0]->itemText(i)));
    return v;
  }());
  // A new curve: "0" in the first cell, the grid focused, nothing to delete or plot.
  EXPECT_EQ(w->MSFlexGrid1, QApplication::focusWidget());
  EXPECT_EQ("0", Cell(w, 0, 0));
  EXPECT_EQ(1, w->ValueCount);
  EXPECT_FALSE(w->cmdDelAll->isVisible());
  EXPECT_FALSE(w->CmdPlot->isVisible());

  TypeName(w, "Mine");
  ClickCell(w, 0, 0);  // the first cell is never selected
  EXPECT_EQ(Colour::Green, CellColour(w, 0, 1));
  Cells(w, ".5\n");
  EXPECT_EQ(3, w->ValueCount);
  EXPECT_TRUE(w->CmdPlot->isVisible());
  Cells(w, "1.2\n");
  EXPECT_EQ(Colour::Red, CellColour(w, 0, 2));  // above 1: red once left
  ClickCell(w, 0, 2);
  Cells(w, "1\n.5\n");
  EXPECT_EQ(Colour::White, CellColour(w, 0, 2));
  Accept(w);
  ASSERT_TRUE(w.isNull());
  EXPECT_GOLDEN("hydro/typed.expected.tmp", Written());
  EXPECT_TRUE(session().DataChanged);
}

// A name typed for a curve of no ratios, which is not written, is named before it goes; a name
// chosen from the list of standard curves and not loaded asks nothing.
TEST_F(DimHydWindow, ANameTypedWithoutRatiosIsNamedAndOneChosenIsNot) {
  QPointer<frmDimHyd> w = Open();
  ASSERT_NE(nullptr, w);
  TypeName(w, "Mine");
  ClickCell(w, 0, 1);
  EXPECT_TRUE(acceptAskedNoThenYes(
      w, "The dimensionless unit hydrograph Mine has fewer than two values and will not be written.\rAccept without it?",
      "Unit Hydrograph", kUnitHyd));
  EXPECT_EQ("", Written());

  w = openSection<frmDimHyd>(kUnitHyd);
  ASSERT_NE(nullptr, w);
  TypeName(w, "Mine");
  PickFromList(w->cmbInp[0], "<standard>");  // typed over by a choice
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ("", Written());
}

TEST_F(DimHydWindow, AValueLeftUnfinishedIsKeptAndAFirstCellAloneEmptiesTheSection) {
  QPointer<frmDimHyd> w = Open("hydro/curve.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Mine", FromQ(w->cmbInp[0]->currentText()));
  EXPECT_EQ(".1", Cell(w, 1, 0));
  EXPECT_EQ(6, w->ValueCount);
  EXPECT_TRUE(w->cmdDelAll->isVisible());

  prompter->expect("Delete dimensionless unit hydrograph data ?", MsgResult::No, "Dimensionless Unit Hydrograph",
                   MsgIcon::Question);
  syltest::HandClick(w->cmdDelAll);
  ProcessEvents();
  EXPECT_EQ(".1", Cell(w, 1, 0));
  prompter->expect("Delete dimensionless unit hydrograph data ?", MsgResult::Yes, "Dimensionless Unit Hydrograph",
                   MsgIcon::Question);
  syltest::HandClick(w->cmdDelAll);
  ProcessEvents();
  EXPECT_EQ("0", Cell(w, 0, 0));
  EXPECT_EQ("", Cell(w, 0, 1));
  EXPECT_EQ(1, w->ValueCount);
  EXPECT_EQ("Mine", FromQ(w->cmbInp[0]->currentText()));  // the name stays
  EXPECT_FALSE(w->cmdDelAll->isVisible());

  // A value typed and not finished with Enter is finished when the grid is left.
  ClickCell(w, 0, 1);
  Cells(w, ".5");
  // The text the section's lines held outside the name and ratios is named before it goes.
  prompter->expect(TextLeftOutQuestion("Mine"), MsgResult::Yes, "Unit Hydrograph", MsgIcon::Question);
  Accept(w);
  ASSERT_TRUE(w.isNull());
  EXPECT_GOLDEN("hydro/half.expected.tmp", Written());

  DeleteAllAndAccept();
}

TEST_F(DimHydWindow, TheStandardCurveLoadedAndAcceptedIsTheShippedFile) {
  QPointer<frmDimHyd> w = Open("hydro/curve.tmp");
  ASSERT_NE(nullptr, w);
  LoadFirstStandard(w);
  EXPECT_EQ("Standard", FromQ(w->cmbInp[0]->currentText()));
  EXPECT_EQ("0.0300", Cell(w, 0, 1));
  EXPECT_EQ("0.0000", Cell(w, 10, 0));
  EXPECT_EQ(51, w->ValueCount);
  EXPECT_EQ(ReadFileBytes(Fixture("hydro/curve.tmp")), Written());  // only Accept writes
  // The text the section's lines held outside the name and ratios is named before it goes.
  prompter->expect(TextLeftOutQuestion("Standard"), MsgResult::Yes, "Unit Hydrograph", MsgIcon::Question);
  Accept(w);
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(ReadFileBytes(StandardCurve()), Written());
}

TEST_F(DimHydWindow, LoadChangesNothingForATypedNameOrAnUnreadableCurve) {
  QPointer<frmDimHyd> w = Open("hydro/curve.tmp");
  ASSERT_NE(nullptr, w);
  QComboBox* box = w->cmbInp[0];
  // The list still marks "<standard>" chosen while another name is typed.
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);
  ProcessEvents();
  TypeName(w, "Other");
  ASSERT_EQ(0, box->currentIndex());
  syltest::HandClick(w->cmdLoadCur);
  ProcessEvents();
  EXPECT_EQ("Other", FromQ(box->currentText()));
  EXPECT_EQ(".1", Cell(w, 1, 0));

  // A curve file that exists but cannot be read, and a missing one.
  DeleteFile(StandardCurve());
  for (bool folder : {true, false}) {
    if (folder)
      MakeFolder(StandardCurve());
    else
      std::filesystem::remove(StandardCurve());
    TypeName(w, "<standard>");  // the chosen entry again
    syltest::HandClick(w->cmdLoadCur);
    ProcessEvents();
    EXPECT_EQ("<standard>", FromQ(box->currentText())) << folder;
    EXPECT_EQ(".1", Cell(w, 1, 0)) << folder;
    EXPECT_EQ(6, w->ValueCount) << folder;
  }
  // The text the section's lines held outside the name and ratios is named before it goes.
  prompter->expect(TextLeftOutQuestion("<standard>"), MsgResult::Yes, "Unit Hydrograph", MsgIcon::Question);
  Accept(w);
  ASSERT_TRUE(w.isNull());
  std::string expected = syltest::ExpectedBytes("hydro/curve.expected.tmp");
  expected.replace(40, 10, "<standard>");
  EXPECT_EQ(expected, Written());
}

TEST_F(DimHydWindow, AFileThatCannotBeWrittenKeepsTheWindowOpen) {
  QPointer<frmDimHyd> w = Open("hydro/curve.tmp");
  ASSERT_NE(nullptr, w);
  ASSERT_TRUE(AcceptCannotWrite(w)) << "the window closed";
  EXPECT_EQ(".1", Cell(w, 1, 0));
  syltest::Click(w->cmdCancel);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
}

TEST_F(DimHydWindow, DisplayDataHandsThePlotTheCurve) {
  QPointer<frmDimHyd> w = Open();
  ASSERT_NE(nullptr, w);
  prompter->expect(" No Data Entered", MsgResult::OK, kAppTitle);
  w->CmdPlot_Click();
  ProcessEvents();

  ClickCell(w, 0, 1);
  Cells(w, ".5\n1\n");
  ASSERT_TRUE(w->CmdPlot->isVisible());
  const std::optional<PlotRequest> seen = syltest::ShownPlotRequest([&] { syltest::HandClick(w->CmdPlot); });
  ASSERT_TRUE(seen) << "no plot was shown";
  EXPECT_EQ(kPlotUnitHydrograph, seen->PlotType);
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"0"}, {".5"}, {"1"}}), seen->Entries);
}

TEST_F(DimHydWindow, HelpTopicsAndThePopUpMenu) {
  QPointer<frmDimHyd> w = Open("hydro/curve.tmp");
  ASSERT_NE(nullptr, w);
  // The header and the name's caption share a topic: the second press closes it.
  syltest::HandClick(w->lblHeader);
  EXPECT_TRUE(w->txtHelp->isVisible());
  const QString topic = w->txtHelp->toPlainText();
  EXPECT_FALSE(topic.isEmpty());
  syltest::HandClick(w->lblInput[0]);
  EXPECT_FALSE(w->txtHelp->isVisible());
  syltest::HandClick(w->lblInput[1]);
  EXPECT_TRUE(w->txtHelp->isVisible());
  EXPECT_NE(topic, w->txtHelp->toPlainText());

  ASSERT_EQ(3, w->mnuPopUp->actions().size());
  EXPECT_TRUE(w->mnuPopUp->actions()[0]->isSeparator());
  // A right press anywhere on a cell that holds a value opens the menu: on its first pixel too.
  syltest::HandClick(w->MSFlexGrid1->viewport(), w->MSFlexGrid1->visualRect(w->MSFlexGrid1->model()->index(0, 2)).topLeft(),
                     Qt::RightButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->mnuPopUp->isVisible(); }, 2000)) << "no pop-up menu";
  w->mnuPopUp->hide();
  syltest::HandClick(w->MSFlexGrid1->viewport(), CellCentre(w, 0, 2), Qt::RightButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->mnuPopUp->isVisible(); }, 2000)) << "no pop-up menu";
  w->mnuPopUp->hide();
  w->mnuDelInsItem[2]->trigger();
  ProcessEvents();
  EXPECT_EQ(".5", Cell(w, 0, 2));
  EXPECT_EQ(5, w->ValueCount);
  syltest::Click(w->cmdCancel);
}

// A curve read from the section that takes fewer grid cells than the window writes: a name alone
// stays as read, a single ratio is written; deleted, either leaves the section empty.
TEST_F(DimHydWindow, ACurveOfANameAloneOrOneRatioSurvivesAnUntouchedAccept) {
  const std::string title = "DIMENSIONLESS UNIT HYDROGRAPH:          ";
  struct Case {
    std::string bytes;
    std::string untouched;
  };
  const Case cases[] = {
      {title + "Mine\r\n", title + "Mine\r\n"},
      {title + "Mine\r\n" + std::string(20, ' ') + "1.\r\n",
       UnitHydrographHeader("Mine") + "\r\n" + std::string(20, ' ') + "1.        0.        \r\n"},
  };
  QPointer<frmDimHyd> w = Open();
  ASSERT_NE(nullptr, w);
  syltest::Click(w->cmdCancel);
  for (const Case& c : cases) {
    WriteFileBytes(temp(kUnitHyd), c.bytes);
    w = openSection<frmDimHyd>(kUnitHyd);
    ASSERT_NE(nullptr, w);
    EXPECT_EQ("Mine", FromQ(w->cmbInp[0]->currentText()));
    Accept(w);
    ASSERT_TRUE(w.isNull());
    EXPECT_EQ(c.untouched, Written());
  }
  // The single ratio deleted: nothing is written.
  WriteFileBytes(temp(kUnitHyd), cases[1].bytes);
  DeleteAllAndAccept();
}
