/*
 * Drives the land-use grid by mouse and keyboard and checks both what it shows and what reaches
 * the sub-area temp file. A test opens the sub-area window on a fixture, picks a sub-area and goes
 * on to the grid through a detail button. Three states are kept apart: typing changes the grid,
 * Return carries the grid into the shared sub-area data and the temp file, and the close box
 * carries nothing over. Expected totals and curve numbers are area-weighted, so they depend on the
 * areas already in the fixture as well as on the typed ones.
 */
#include "sections/watershed/frmLandUse.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>

#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/watershed/SubArea.h"
#include "sections/watershed/frmDisplaySoil.h"
#include "sections/watershed/frmSubArea.h"
#include "support/Golden.h"
#include "support/WindowFixture.h"
#include "support/HandInput.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;

namespace {

// Rows in these helpers count from 1 and Qt's table rows from 0, so row 2 here is item(1, ...)
// there; columns are the same in both. Column 0 holds the name, columns 1, 3, 5 and 7 the areas of
// soil groups A to D, and column 2 the curve number for A.
class LandUseWindow : public syltest::WindowFixture {
 protected:
  // The sub-area window on the start fixture, with `subArea` chosen.
  frmSubArea* OpenSubArea(const char* subArea) {
    auto* s = openOnFixture<frmSubArea>(kSubArea, "subarea/start.tmp", [] {
      session().UnitLabels.AreaUnit = "sq mi";
      session().InputFileName = "/data/basin.inp";
    });
    // The null goes on to the caller's ASSERT_NE, which ends the test. An ASSERT cannot stand
    // here, because it needs a function that returns void.
    if (!s) return nullptr;
    Choose(s->cmbInp[1], subArea);
    return s;
  }
  // "Land Use Details" of the sub-area window.
  frmLandUse* OpenLandUse(frmSubArea* s) {
    EXPECT_TRUE(s->cmdSub[0]->isVisible());
    syltest::HandClick(s->cmdSub[0]);
    ProcessEvents();
    return syltest::ShownWindow<frmLandUse>();
  }
  // Scrolls first, because visualRect gives the position for the current scroll offset; measured
  // before scrolling, the point of a row far down would miss the cell.
  static QPoint Cell(frmLandUse* w, int row, int col) {
    QModelIndex at = w->MSFlexGrid1->model()->index(row - 1, col);
    w->MSFlexGrid1->scrollTo(at);
    return w->MSFlexGrid1->visualRect(at).center();
  }
  // The press goes to the viewport, since the point from Cell is in viewport coordinates; sent to
  // the table itself it would be off by the headers.
  static void ClickCell(frmLandUse* w, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    syltest::HandClick(w->MSFlexGrid1->viewport(), Cell(w, row, col), button);
    ProcessEvents();
  }
  // Keys go to the table and not to a cell editor, so they land in whichever cell is current.
  // Click or move to the wanted cell first.
  static void Type(frmLandUse* w, const QString& keys) { QTest::keyClicks(w->MSFlexGrid1, keys); }
  // Gives "row,column" with the row counted from 1, so it compares directly with numbers from Row.
  static std::string Current(frmLandUse* w) {
    return std::to_string(w->MSFlexGrid1->currentRow() + 1) + "," + std::to_string(w->MSFlexGrid1->currentColumn());
  }
  static std::string Label(frmLandUse* w, int i) { return FromQ(w->txtlbl[i]->text()); }
  static std::string CellText(frmLandUse* w, int row, int col) { return w->Grid().Text(row, col); }
  static int Row(frmLandUse* w, const char* name) { return w->Grid().FindRow(name); }
};

}  // namespace

TEST_F(LandUseWindow, AreasOnTwoSoilGroupsAreWrittenOnReturnAndOnAccept) {
  frmSubArea* s = OpenSubArea("SA2");
  ASSERT_NE(nullptr, s);
  QPointer<frmLandUse> w = OpenLandUse(s);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Sub-Area Land Use   Current File - /data/basin.inp", FromQ(w->windowTitle()));
  EXPECT_EQ("SA2", w->cmbInp[1]->text());
  EXPECT_EQ((std::vector<std::string>{"", "SA2", "SA3"}), w->cmbInp[1]->list());  // SA1 has an area
  EXPECT_EQ("0.5", CellText(w, Row(w, "Woods (Good)"), 3));
  // Label 27 is the total area and label 28 the weighted curve number. SA2 starts with 0.75 at 63,
  // which is 47.25 of the weighted sum checked further down.
  EXPECT_EQ("0.75", Label(w, 27));
  EXPECT_EQ("63", Label(w, 28));
  EXPECT_EQ("sq mi", FromQ(w->lblInUnit[27]->text()));
  EXPECT_FALSE(w->CmdPopup->isVisible());  // no local soil file

  const int imp = Row(w, "Impervious");
  ClickCell(w, imp, 1);
  // The current cell is green and turns white again once it is left.
  EXPECT_EQ(Colour::Green, ColourWord(w->MSFlexGrid1->item(imp - 1, 1)->background().color()));
  Type(w, "2");
  QTest::keyClick(w->MSFlexGrid1, Qt::Key_Tab);
  // Tab goes from one area column to the next and passes over the curve number: 1 to 3, and later
  // 3 to 5.
  EXPECT_EQ(std::to_string(imp) + ",3", Current(w));
  EXPECT_EQ(Colour::White, ColourWord(w->MSFlexGrid1->item(imp - 1, 1)->background().color()));
  Type(w, "1x.5.");  // the letter and the second point are ignored
  EXPECT_EQ("1.5", CellText(w, imp, 3));
  // 0.75 from the fixture plus 2 and 1.5 for Impervious. At curve number 98 the new 3.5 adds 343
  // to the 47.25, which makes the 390.25 below.
  EXPECT_EQ("4.25", Label(w, 27));
  EXPECT_EQ("91.8", Label(w, 28));  // 390.25 / 4.25
  // The apostrophe moves on like Tab; Enter in the last area column goes to the next row.
  Type(w, "'");
  EXPECT_EQ(std::to_string(imp) + ",5", Current(w));
  QTest::keyClick(w->MSFlexGrid1, Qt::Key_Return);
  QTest::keyClick(w->MSFlexGrid1, Qt::Key_Return);
  EXPECT_EQ(std::to_string(imp + 1) + ",1", Current(w));

  // Cleared here so that the check after Return shows that Return itself sets the flag.
  session().DataChanged = false;
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  // Return may either hide the window or destroy it. The QPointer turns null when it is destroyed,
  // so both outcomes can be tested without touching a dead object.
  EXPECT_TRUE(w.isNull() || !w->isVisible());
  EXPECT_TRUE(session().DataChanged);
  EXPECT_GOLDEN("landuse/two_groups.expected.tmp", ReadFileBytes(temp(kSubArea)));
  EXPECT_EQ(91.8, SubAreaData().At(2).weightedCN);
  EXPECT_EQ(4.25, SubAreaData().At(2).landUseArea);

  // Accepting the sub-area window afterwards must give the same bytes, so it has to work with the
  // land uses that Return stored and not with older ones.
  syltest::ShowAndExpose(s);
  syltest::Click(s->cmdFinished);
  ProcessEvents();
  EXPECT_GOLDEN("landuse/two_groups.expected.tmp", ReadFileBytes(temp(kSubArea)));
}

// Return writes the land uses into the file as it stands: the rain gage changed meanwhile in the
// sub-area window, and then cancelled there, stays out of it.
TEST_F(LandUseWindow, ReturnWritesOnlyTheLandUses) {
  frmSubArea* s = OpenSubArea("SA2");
  ASSERT_NE(nullptr, s);
  // G9 is held by the sub-area window alone. The expected file is the same one as in the test
  // above, where no gage was changed, so a gage that leaked into the file would show as a
  // difference.
  Choose(s->cmbInp[3], "G9");
  QPointer<frmLandUse> w = OpenLandUse(s);
  ASSERT_NE(nullptr, w);
  const int imp = Row(w, "Impervious");
  ClickCell(w, imp, 1);
  Type(w, "2");
  QTest::keyClick(w->MSFlexGrid1, Qt::Key_Tab);
  Type(w, "1.5");
  QTest::keyClick(w->MSFlexGrid1, Qt::Key_Tab);
  syltest::HandClick(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull() || !w->isVisible());
  EXPECT_GOLDEN("landuse/two_groups.expected.tmp", ReadFileBytes(temp(kSubArea)));
  syltest::ShowAndExpose(s);
  syltest::HandClick(s->cmdCancel);
  ProcessEvents();
  EXPECT_GOLDEN("landuse/two_groups.expected.tmp", ReadFileBytes(temp(kSubArea)));
}

TEST_F(LandUseWindow, LocalLandUsesComeFirstAndCellsWithoutCurveNumberTakeNoEntry) {
  frmSubArea* s = OpenSubArea("SA3");
  ASSERT_NE(nullptr, s);
  // The local file has to be in place before the window opens, because its land uses are among the
  // rows the window starts with.
  CopyFile(Fixture("landuse/local.txt"), session().LocalLandUseFile);
  QPointer<frmLandUse> w = OpenLandUse(s);
  ASSERT_NE(nullptr, w);
  QTableWidget* g = w->MSFlexGrid1;
  // Read up to the end record: two local land uses, then the standard ones.
  EXPECT_EQ(2 + 81, g->rowCount());
  EXPECT_EQ("Orchard", FromQ(g->item(0, 0)->text()));
  EXPECT_EQ("Gravel Pit", FromQ(g->item(1, 0)->text()));
  EXPECT_EQ("Open Space (Poor)", FromQ(g->item(2, 0)->text()));
  EXPECT_EQ("CN  A", FromQ(g->horizontalHeaderItem(2)->text()));

  // A click on a local name goes to its first area cell; on a Range row's group A it stays.
  ClickCell(w, 2, 0);
  EXPECT_EQ("2,1", Current(w));
  Type(w, "3");
  EXPECT_EQ("4", Label(w, 27));  // with Meadow's 1
  // 58 / 4: Meadow's 1 at 58 makes up the whole weighted sum. The 3 typed for Gravel Pit counts
  // towards the area but adds nothing to the sum, as its curve number for A counts as zero.
  EXPECT_EQ("14.5", Label(w, 28));
  const int range = Row(w, "Range (Herbaceous - Poor)");
  ClickCell(w, range, 3);
  EXPECT_EQ(std::to_string(range) + ",3", Current(w));
  ClickCell(w, range, 1);
  EXPECT_EQ(std::to_string(range) + ",3", Current(w));
  // Column 7 is the last area column, so Tab would go on to column 1 of the Range row. That cell
  // takes no entry, and the current cell stays put instead of skipping ahead.
  ClickCell(w, range - 1, 7);
  QTest::keyClick(g, Qt::Key_Tab);  // towards Range's group A
  EXPECT_EQ(std::to_string(range - 1) + ",7", Current(w));

  // "Delete Value" from a right press empties the cell.
  ClickCell(w, 2, 1, Qt::RightButton);
  // The menu may come up a moment after the press, so the test waits up to two seconds and then
  // triggers the item directly.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->mnupopup->isVisible(); }, 2000));
  w->mnuDelInsItem[2]->trigger();
  ProcessEvents();
  EXPECT_EQ("", CellText(w, 2, 1));
  EXPECT_EQ("1", Label(w, 27));
  EXPECT_EQ("58", Label(w, 28));

  // The close box leaves the table and the file as they were.
  const int rows = SubAreaData().LandUseRowCount();
  w->close();
  ProcessEvents();
  EXPECT_EQ(rows, SubAreaData().LandUseRowCount());
  EXPECT_EQ(ReadFileBytes(Fixture("subarea/start.tmp")), ReadFileBytes(temp(kSubArea)));
}

TEST_F(LandUseWindow, DeleteLandUseDetailsAnsweredNoThenYes) {
  frmSubArea* s = OpenSubArea("SA2");
  ASSERT_NE(nullptr, s);
  QPointer<frmLandUse> w = OpenLandUse(s);
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->lblHeader);
  EXPECT_TRUE(w->txtHelp->isVisible());
  EXPECT_NE(std::string::npos, FromQ(w->txtHelp->toPlainText()).find("Land Use Details"));

  // The question and its answer are set up before the click that raises it. After No the total
  // must still stand.
  prompter->expect("Delete Current Sub-Area Land Use Data ?", MsgResult::No, "Sub-area Land Use", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  EXPECT_EQ("0.75", Label(w, 27));
  prompter->expect("Delete Current Sub-Area Land Use Data ?", MsgResult::Yes, "Sub-area Land Use", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  EXPECT_EQ("", Label(w, 27));
  EXPECT_EQ("", Label(w, 28));
  EXPECT_EQ("", CellText(w, Row(w, "Woods (Good)"), 3));
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_GOLDEN("landuse/sa2_deleted.expected.tmp", ReadFileBytes(temp(kSubArea)));
}

TEST_F(LandUseWindow, ASubAreaDeletedMeanwhileIsSkipped) {
  frmSubArea* s = OpenSubArea("SA3");
  ASSERT_NE(nullptr, s);
  QPointer<frmLandUse> w = OpenLandUse(s);
  ASSERT_NE(nullptr, w);
  // SA3 is third in the data at this point and has an area of 1 at curve number 58.
  EXPECT_EQ("1", Label(w, 27));
  ClickCell(w, Row(w, "Impervious"), 1);
  Type(w, "2");

  // Meanwhile SA2 is deleted in the sub-area window.
  syltest::ShowAndExpose(s);
  QComboBox* box = s->cmbInp[1];
  box->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClicks(box, "SA2");
  QTest::keyClick(box, Qt::Key_Return);
  ProcessEvents();
  prompter->expect("Delete Current Sub-Area ?", MsgResult::Yes);
  syltest::Click(s->cmdDelCur);
  ProcessEvents();
  // With SA2 gone SA3 moves from place 3 to place 2. The land-use window, still open, must write
  // to SA3 at its new place and not to the number it was opened with.
  ASSERT_EQ(2, SubAreaData().Count());

  // SA3's land uses are written; the deletion, not accepted, does not reach the file.
  syltest::ShowAndExpose(w);
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_GOLDEN("landuse/sa2_gone.expected.tmp", ReadFileBytes(temp(kSubArea)));
  EXPECT_EQ(84.7, SubAreaData().At(2).weightedCN);  // (2 x 98 + 1 x 58) / 3
}

TEST_F(LandUseWindow, TcLagPublishesUnseenAndAFailedWriteKeepsTheLagWindowShut) {
  std::vector<int> lagOpened;
  frmSubArea* s = OpenSubArea("SA3");
  ASSERT_NE(nullptr, s);
  // Puts a recorder in place of the lag window: it notes the current sub-area's index and returns
  // null, so no window opens. An entry in lagOpened therefore means the lag step was reached.
  frmSubArea::RegisterDetailWindow(SubAreaDetail::Lag, [&](frmSubArea&) -> QWidget* {
    lagOpened.push_back(SubAreaData().CurrentSubArea.index);
    return nullptr;
  });
  ASSERT_TRUE(s->cmdSub[2]->isVisible());

  // The write fails first: the message shows and the lag window does not open.
  ASSERT_TRUE(MakeFolder(temp(kSubArea) + "~new/x"));
  prompter->expect("Unable to write file: " + temp(kSubArea), MsgResult::OK, "Sylvanor System");
  syltest::Click(s->cmdSub[2]);
  ProcessEvents();
  EXPECT_TRUE(lagOpened.empty());
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmLandUse>());
  EXPECT_EQ(ReadFileBytes(Fixture("subarea/start.tmp")), ReadFileBytes(temp(kSubArea)));

  std::filesystem::remove_all(temp(kSubArea) + "~new");
  syltest::Click(s->cmdSub[2]);
  ProcessEvents();
  // One entry only: the refused click left none, and the second one passed on SA3's index.
  EXPECT_EQ(std::vector<int>{3}, lagOpened);
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmLandUse>());
  // The figures are in the data although the land-use window never became visible, and writing
  // them leaves the file byte for byte as the fixture.
  EXPECT_EQ(58, SubAreaData().At(3).weightedCN);
  EXPECT_EQ(1, SubAreaData().At(3).landUseArea);
  EXPECT_GOLDEN("subarea/start.tmp", ReadFileBytes(temp(kSubArea)));
}

TEST_F(LandUseWindow, DisplayLocalSoilsOnlyWithASoilFile) {
  frmSubArea* s = OpenSubArea("SA2");
  ASSERT_NE(nullptr, s);
  // Copied before the window opens, as the button's visibility is checked straight after opening.
  // Without a soil file the button stays hidden, as the first test shows.
  CopyFile(Fixture("localdata/soils.txt"), session().LocalSoilFile);
  QPointer<frmLandUse> w = OpenLandUse(s);
  ASSERT_NE(nullptr, w);
  ASSERT_TRUE(w->CmdPopup->isVisible());
  EXPECT_EQ("Display  Local Soils", FromQ(w->CmdPopup->text()));
  syltest::SaveScreenshot(w, "frmLandUse");
  syltest::Click(w->CmdPopup);
  ProcessEvents();
  frmDisplaySoil* d = syltest::VisibleWindow<frmDisplaySoil>();
  ASSERT_NE(nullptr, d);
  d->close();
  w->close();
}
