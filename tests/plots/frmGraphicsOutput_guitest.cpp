#include "plots/frmGraphicsOutput.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include "toolkit/PathOps.h"
#include "app/frmMain.h"
#include "plots/frmIO_Plots.h"
#include "support/HandInput.h"
#include "support/RunnerFixture.h"
#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

using namespace syl;

namespace {

class GraphicsOutput : public syltest::RunnerFixture {
 protected:
  // A saved session whose sections name two storms, two sub-areas and a reach, and a run whose
  // printed-page file is the fixture: Plots opens the window.
  frmGraphicsOutput* openAfterRun() {
    if (!start()) return nullptr;
    MakeFolder(dir / "runs");
    input = dir / "runs/basin.inp";
    WriteFileBytes(input, "Sylvanor: Version 3.30\r\n\r\n");
    WriteFileBytes(temp(kStorm), "STORM ANALYSIS:\r\n          100YR     \r\n          10YR      \r\n");
    WriteFileBytes(temp(kSubArea),
                   "SUB-AREA:\r\n          SA1       R1        GAGE1\r\n          SA2       R1        GAGE2\r\n");
    WriteFileBytes(temp(kReach), "STREAM REACH:\r\n          R1        OUTLET\r\n");
    session().InputFileName = input;
    session().DataChanged = false;
    session().UnitLabels.OutFlowUnit = "cfs";
    session().UnitLabels.OutUnitPeakUnit = "csm";
    main->Form_Activate();
    fakes.behave({{"out", ReadFileBytes(syltest::Fixture("output/basin.out"))}});
    syltest::Trigger(main->mnuRun);
    syltest::ProcessEvents();
    if (QWidget* shown = visibleWindow("frmFileDisp")) shown->close();
    main->Form_Activate();
    if (!main->mnuPlots->isVisible()) return nullptr;
    syltest::Trigger(main->mnuPlots);
    syltest::ProcessEvents();
    return syltest::VisibleWindow<frmGraphicsOutput>();
  }

  // Picks an entry of a drop-down list from the keyboard, as a user does.
  static void Pick(QComboBox* box, const QString& text) {
    box->setFocus();
    syltest::ProcessEvents();
    for (int i = 0; i < box->count() && box->currentText() != text; ++i) QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(text, box->currentText());
    syltest::ProcessEvents();
  }

  static std::vector<std::string> Entries(QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
  }

  static std::vector<std::vector<std::string>> Rows(const PlotRequest& r) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : r.Selection)
      out.push_back({row.Alternate, row.Storm, row.Location, row.LocationKey, row.PointCount});
    return out;
  }

  // With SYLVANOR_SCREENSHOTS naming a folder, a picture of the window is saved there.
  static void Picture(QWidget* w, const char* name) { syltest::SaveScreenshot(w, name); }

  std::string input;
};

}  // namespace

TEST_F(GraphicsOutput, RunThenPlotsThenDisplay) {
  frmGraphicsOutput* w = openAfterRun();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Graphics Output   Current File - " + input, w->windowTitle().toStdString());
  // On opening only the kind choice and Close show; neither kind is chosen.
  EXPECT_TRUE(w->opt1[1]->isVisible());
  EXPECT_FALSE(w->opt1[1]->isChecked() || w->opt1[2]->isChecked());
  EXPECT_FALSE(w->cmbInp[3]->isVisible());
  EXPECT_FALSE(w->CmdPlot->isVisible());
  EXPECT_TRUE(w->cmdCancel->isVisible());

  syltest::HandClick(w->opt1[1]);
  EXPECT_TRUE(w->cmbInp[3]->isVisible());
  EXPECT_EQ(2, w->cmbInp[3]->count());
  Pick(w->cmbInp[3], "100YR");
  EXPECT_FALSE(w->CmdPlot->isVisible());  // no location yet
  Pick(w->cmbInp[5], "SA1");
  ASSERT_TRUE(w->CmdPlot->isVisible());
  Picture(w, "frmGraphicsOutput_hydrograph");
  syltest::HandClick(w->CmdPlot);
  frmIO_Plots* plot = w->PlotWindow();
  ASSERT_NE(nullptr, plot);
  EXPECT_TRUE(plot->isVisible());
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"", "100YR", "SA1", "GAGE1", "17"}}), Rows(plot->Request()));
  EXPECT_EQ(17, plot->Setup().model.PlotCount[1]);
  EXPECT_FLOAT_EQ(8.0f, plot->Setup().model.PlotX.At(1, 17));  // 0.5 h apart from 0

  // The same plot window shows a new choice at once; a choice the file lacks brings the message.
  Pick(w->cmbInp[3], "10YR");
  syltest::HandClick(w->CmdPlot);
  EXPECT_EQ(plot, w->PlotWindow());
  EXPECT_EQ("10YR", plot->Request().Selection[0].Storm);
  EXPECT_EQ(3, plot->Setup().model.PlotCount[1]);
  Pick(w->cmbInp[5], "SA2");
  prompter->expect("No data for requested plot found", MsgResult::OK, "Graphics Output");
  syltest::HandClick(w->CmdPlot);
  prompter->verifyDone();
  EXPECT_EQ("10YR", plot->Request().Selection[0].Storm);
  plot->close();
}

TEST_F(GraphicsOutput, ThePlotWindowOutlivesTheSelectionAndIsShared) {
  frmGraphicsOutput* w = openAfterRun();
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->opt1[1]);
  Pick(w->cmbInp[3], "100YR");
  Pick(w->cmbInp[5], "SA1");
  syltest::HandClick(w->CmdPlot);
  QPointer<frmIO_Plots> plot = w->PlotWindow();
  ASSERT_NE(nullptr, plot);

  // Close leaves the plot open, and it still works.
  QPointer<frmGraphicsOutput> selection = w;
  syltest::HandClick(w->cmdCancel);
  syltest::ProcessEvents();
  EXPECT_TRUE(selection.isNull());
  ASSERT_FALSE(plot.isNull());
  EXPECT_TRUE(plot->isVisible());
  QApplication::clipboard()->clear();
  QWidget* copy = nullptr;
  for (QAction* a : plot->Graphtools->actions())
    if (a->objectName() == "Copy") copy = plot->Graphtools->widgetForAction(a);
  ASSERT_NE(nullptr, copy);
  syltest::HandClick(copy);
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());

  // A new selection window shows its choice in the same plot window.
  syltest::Trigger(main->mnuPlots);
  syltest::ProcessEvents();
  frmGraphicsOutput* again = syltest::VisibleWindow<frmGraphicsOutput>();
  ASSERT_NE(nullptr, again);
  syltest::HandClick(again->opt1[1]);
  Pick(again->cmbInp[3], "10YR");
  Pick(again->cmbInp[5], "SA1");
  syltest::HandClick(again->CmdPlot);
  EXPECT_EQ(plot.data(), again->PlotWindow());
  EXPECT_EQ("10YR", plot->Request().Selection[0].Storm);
  EXPECT_EQ(3, plot->Setup().model.PlotCount[1]);
  int plots = 0;
  for (QWidget* t : QApplication::topLevelWidgets()) plots += qobject_cast<frmIO_Plots*>(t) && t->isVisible();
  EXPECT_EQ(1, plots);
  plot->close();
}

TEST_F(GraphicsOutput, ChoicesReadinessAndTheMultipleList) {
  frmGraphicsOutput* w = openAfterRun();
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->opt1[1]);
  Pick(w->cmbInp[3], "100YR");

  // A reach shows its ends unset; Display waits for one; picking a sub-area clears the reach.
  Pick(w->cmbInp[6], "R1");
  EXPECT_TRUE(w->Opt6[1]->isVisible());
  EXPECT_FALSE(w->Opt6[1]->isChecked() || w->Opt6[2]->isChecked());
  EXPECT_FALSE(w->CmdPlot->isVisible());
  syltest::HandClick(w->Opt6[2]);
  EXPECT_TRUE(w->CmdPlot->isVisible());
  syltest::HandClick(w->Chk7);
  EXPECT_EQ(-1, w->cmbInp[6]->currentIndex());
  EXPECT_FALSE(w->Opt6[1]->isVisible());

  // Multiple locations: a sub-area, a reach end and the outlet make three rows.
  syltest::HandClick(w->Opt2[4]);
  EXPECT_FALSE(w->Chk7->isChecked());
  EXPECT_EQ("Multiple Locations", w->lblInput[0]->text().toStdString());
  EXPECT_FALSE(w->CmdPlot->isVisible());  // the list is empty
  Pick(w->cmbInp[5], "SA1");
  Pick(w->cmbInp[6], "R1");
  syltest::HandClick(w->Opt6[1]);
  syltest::HandClick(w->Chk7);
  // Leaving the sub-area box in multiple mode keeps the outlet.
  QTest::keyClick(w->cmbInp[5], Qt::Key_Tab);
  syltest::ProcessEvents();
  EXPECT_TRUE(w->Chk7->isChecked());
  EXPECT_EQ((std::vector<std::string>{"SA1", "R1 - Upstream", "Outlet"}), Entries(w->List1));
  Picture(w, "frmGraphicsOutput_locations");
  ASSERT_TRUE(w->CmdPlot->isVisible());
  syltest::HandClick(w->CmdPlot);
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"", "100YR", "SA1", "GAGE1", "17"},
                                                  {"", "100YR", "R1", "Upstream", "9"},
                                                  {"", "100YR", "Outlet", "", "8"}}),
            Rows(w->LastRequest()));
  // Deleting "Outlet" from the list unchecks the outlet; No keeps the entry.
  prompter->expect("Delete Current selected item ?", MsgResult::No, "Graphics Output", MsgIcon::Question);
  syltest::ClickListRow(w->List1, 2);
  prompter->expect("Delete Current selected item ?", MsgResult::Yes, "Graphics Output", MsgIcon::Question);
  syltest::ClickListRow(w->List1, 2);
  prompter->verifyDone();
  EXPECT_FALSE(w->Chk7->isChecked());
  EXPECT_EQ(2, w->List1->count());

  // Multiple storms: ten at most, the same storm once, whatever its case and blanks.
  syltest::HandClick(w->Opt2[2]);
  EXPECT_EQ(0, w->List1->count());
  bool ok = true;
  w->UpdateMultipleList(1, "100YR", ok);
  w->UpdateMultipleList(1, " 100yr ", ok);
  for (int i = 1; i <= 9; ++i) w->UpdateMultipleList(1, "S" + std::to_string(i), ok);
  EXPECT_EQ(10, w->List1->count());
  prompter->expect("Maximum Multiple Selections exceeded - current selection ignored", MsgResult::OK,
                   "Multiple Selections Exceeded");
  Pick(w->cmbInp[3], "10YR");
  prompter->verifyDone();
  EXPECT_EQ(10, w->List1->count());
  // A click on the kind or the multiple choice already chosen changes nothing: the list stays.
  syltest::HandClick(w->Opt2[2]);
  syltest::HandClick(w->opt1[1]);
  EXPECT_EQ(10, w->List1->count());
  EXPECT_TRUE(w->List1->isVisible());
  // Switching to Peak Flow and back applies the multiple choice again, which empties the list.
  w->UpdateMultipleList(-1, "s9", ok);
  syltest::HandClick(w->opt1[2]);
  syltest::HandClick(w->opt1[1]);
  EXPECT_EQ(0, w->List1->count());
}

TEST_F(GraphicsOutput, PeakFlowSelectionAndHelp) {
  frmGraphicsOutput* w = openAfterRun();
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->opt1[2]);
  Pick(w->cmbInp[3], "100YR");
  EXPECT_FALSE(w->CmdPlot->isVisible());
  // With Peak Flow, Enter keeps the focus in the storm box.
  QTest::keyClick(w->cmbInp[3], Qt::Key_Return);
  syltest::ProcessEvents();
  EXPECT_EQ(w->cmbInp[3], QApplication::focusWidget());
  syltest::HandClick(w->Opt3[2]);
  EXPECT_FALSE(w->CmdPlot->isVisible());
  syltest::HandClick(w->Chk4[2]);
  syltest::HandClick(w->Chk4[3]);
  ASSERT_TRUE(w->CmdPlot->isVisible());
  Picture(w, "frmGraphicsOutput_peakflow");
  syltest::HandClick(w->CmdPlot);
  Picture(w->PlotWindow(), "frmGraphicsOutput_peakplot");
  const PlotRequest& r = w->LastRequest();
  EXPECT_EQ(kPlotPeakFlow, r.PlotType);
  EXPECT_EQ("csm", r.PeakFlowUnits);
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"", "100YR", "Reach", "", "4"}, {"", "100YR", "Outlet", "", "1"}}),
            Rows(r));
  ASSERT_NE(nullptr, w->PlotWindow());
  EXPECT_FLOAT_EQ(400.0f / 6, w->PlotWindow()->Setup().model.PlotY.At(2, 1));

  // The heading and the labels show their topics; a second press closes the topic.
  syltest::HandClick(w->lblHeader);
  EXPECT_TRUE(w->txtHelp->isVisible());
  EXPECT_TRUE(w->txtHelp->toPlainText().contains("Graphics Output"));
  syltest::HandClick(w->lblInput[3]);
  EXPECT_TRUE(w->txtHelp->toPlainText().contains("Storm"));
  syltest::HandClick(w->lblInput[3]);
  EXPECT_FALSE(w->txtHelp->isVisible());
  w->PlotWindow()->close();
}

TEST_F(GraphicsOutput, ADoubleClickInABoxLeavesItAndKeepsTheFocusThere) {
  frmGraphicsOutput* w = openAfterRun();
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->opt1[1]);

  // Multiple storms with the storm box showing a storm the list lacks: leaving the box lists it.
  // Opening the box's list is not leaving the box.
  Pick(w->cmbInp[3], "100YR");
  syltest::HandClick(w->Opt2[2]);
  syltest::HandClick(w->cmbInp[3]);
  ASSERT_NE(nullptr, QApplication::activePopupWidget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, QApplication::activePopupWidget());
  EXPECT_EQ(w->cmbInp[3], QApplication::focusWidget());
  EXPECT_EQ(0, w->List1->count());
  EXPECT_FALSE(w->CmdPlot->isVisible());
  syltest::HandDoubleClick(w->cmbInp[3]);
  EXPECT_EQ(nullptr, QApplication::activePopupWidget());
  EXPECT_EQ(w->cmbInp[3], QApplication::focusWidget());
  EXPECT_EQ("100YR", w->cmbInp[3]->currentText().toStdString());
  EXPECT_EQ((std::vector<std::string>{"100YR"}), Entries(w->List1));
  EXPECT_TRUE(w->CmdPlot->isVisible());

  // Multiple locations: leaving the reach box with a reach chosen clears the sub-area box and
  // unsets the reach's ends, which picking a reach in this mode does not. The reach box opens its
  // list below itself, as some desktop styles do, so the second press falls outside the popup.
  QStyle* below = QStyleFactory::create("Windows");
  below->setParent(w);
  w->cmbInp[6]->setStyle(below);
  syltest::HandClick(w->Opt2[4]);
  Pick(w->cmbInp[6], "R1");
  syltest::HandClick(w->Opt6[2]);
  Pick(w->cmbInp[5], "SA1");
  ASSERT_EQ("R1", w->cmbInp[6]->currentText().toStdString());
  ASSERT_EQ((std::vector<std::string>{"R1 - Downstream", "SA1"}), Entries(w->List1));
  syltest::HandDoubleClick(w->cmbInp[6]);
  EXPECT_EQ(nullptr, QApplication::activePopupWidget());
  EXPECT_EQ(w->cmbInp[6], QApplication::focusWidget());
  EXPECT_EQ("R1", w->cmbInp[6]->currentText().toStdString());
  EXPECT_EQ(-1, w->cmbInp[5]->currentIndex());
  EXPECT_TRUE(w->Opt6[1]->isVisible());
  EXPECT_FALSE(w->Opt6[1]->isChecked() || w->Opt6[2]->isChecked());
}
