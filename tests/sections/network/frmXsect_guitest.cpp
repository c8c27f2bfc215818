#include "sections/network/frmXsect.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>

#include "toolkit/Session.h"
#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/network/CrossSection.h"
#include "support/HandInput.h"
#include "support/RatingWindowFixture.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/RecordStore.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;
namespace XF = CrossSectionField;

namespace {

class XsectWindow : public syltest::RatingWindowFixture<frmXsect> {
 protected:
  XsectWindow() : RatingWindowFixture(kXsect, "xsect/start.tmp", kCrossSectionBoxes.rows()) {}

  // Types a rating row, each value followed by Enter; the first row's slope takes a second Enter.
  void TypeRow(frmXsect* w, const std::vector<QString>& values, bool firstRow = false) const {
    RatingWindowFixture::TypeRow(w, values);
    if (firstRow) {
      syltest::PressEnter(w->txtInp[XF::Slope]);
      ProcessEvents();
    }
  }
};

}  // namespace

TEST_F(XsectWindow, OpensFromTheSectionListWithNothingChosen) {
  ASSERT_TRUE(startEditor());
  CopyFile(Fixture("xsect/start.tmp"), temp(kXsect));
  session().InputFileName = "/data/basin.inp";
  session().UnitLabels.LengthUnit = "ft";
  session().UnitLabels.FlowUnit = "cfs";
  session().UnitLabels.SmallAreaUnit = "sq ft";
  main->Form_Activate();
  frmXsect* w = openSection<frmXsect>(kXsect);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Stream Cross Section   Current File - /data/basin.inp", FromQ(w->windowTitle()));
  EXPECT_EQ("cfs", FromQ(w->lblInUnit[XF::Discharge]->text()));
  EXPECT_EQ("sq ft", FromQ(w->lblInUnit[XF::EndArea]->text()));
  EXPECT_EQ("ft", FromQ(w->lblInUnit[XF::TopWidth]->text()));
  EXPECT_EQ((std::vector<std::string>{"XS1", "XS2"}), w->cmbInp[1]->list());
  EXPECT_FALSE(w->CmdPlot->isVisible());
  EXPECT_EQ("      Delete       Cross Section", FromQ(w->cmdDelCur->text()));
  EXPECT_EQ("    No Changes  (Close)", FromQ(w->cmdCancel->text()));
  EXPECT_EQ("Accept Changes  (Close)", FromQ(w->cmdFinished->text()));

  // Without a cross section every entry but the identifier is refused.
  Enter(w->txtInp[XF::Bankfull], "105");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[XF::Bankfull]));
  EXPECT_EQ(w->txtInp[XF::Bankfull], Focus());

  // Help: the header and each caption show their topic, a second click closes it.
  syltest::HandClick(w->lblHeader);
  EXPECT_TRUE(w->txtHelp->isVisible());
  for (const FieldSpec& f : kCrossSectionBoxes) {
    syltest::HandClick(w->lblInput[f.box]);
    EXPECT_FALSE(w->txtHelp->toPlainText().isEmpty()) << "label " << f.box;
  }
  syltest::HandClick(w->lblInput[kCrossSectionBoxes.back().box]);
  EXPECT_FALSE(w->txtHelp->isVisible());

  // With SYLVANOR_SCREENSHOTS naming a folder, a picture of the window showing a cross section.
  Choose(w->cmbInp[1], "XS2");
  EXPECT_TRUE(syltest::SaveScreenshot(w, "frmXsect-XS2"));
}

TEST_F(XsectWindow, RowsTypedOutOfOrderAreKeptSortedByElevation) {
  frmXsect* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "XS3");
  EXPECT_EQ(w->txtInp[XF::Bankfull], Focus());
  EXPECT_EQ(Colour::Cyan, w->cmbInp[1]->colour());
  EXPECT_EQ((std::vector<std::string>{"XS1", "XS2", "XS3"}), w->cmbInp[1]->list());
  Enter(w->txtInp[XF::Bankfull], "300");
  Enter(w->txtInp[XF::LowGround], "");
  EXPECT_EQ(w->txtInp[XF::Elevation], Focus());  // the carried fields are passed over

  TypeRow(w, {"302", "30", "40", "50", "0.002"}, true);
  EXPECT_EQ(w->txtInp[XF::Elevation], Focus());
  EXPECT_EQ(2, w->Grid().GridRow);
  TypeRow(w, {"300", "10", "20", "30", "0.001"}, true);  // becomes row 1
  EXPECT_EQ("300", Cell(w->MSFlexGrid1, 1, 0));
  EXPECT_EQ("302", Cell(w->MSFlexGrid1, 2, 0));
  EXPECT_TRUE(w->CmdPlot->isVisible());
  TypeRow(w, {"301", "20", "30", "40", "7"});  // row 2: the slope is not checked
  EXPECT_EQ(w->txtInp[XF::Elevation], Focus());
  EXPECT_EQ("7", Cell(w->MSFlexGrid1, 2, 4));
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[XF::TopWidth]));  // the next row's boxes
  EXPECT_EQ("301", Cell(w->MSFlexGrid1, 2, 0));
  EXPECT_EQ(3, w->Grid().GridRow);  // the row after the new one

  // An elevation already in the grid picks its row: 100 and 100.0 are the same.
  Enter(w->txtInp[XF::Elevation], "301.0");
  EXPECT_EQ(2, w->Grid().GridRow);
  EXPECT_EQ("20", Text(w->txtInp[XF::Discharge]));
  EXPECT_EQ(3, w->Grid().GridRowCount);
  Enter(w->txtInp[XF::Elevation], "301");  // the key cell takes the text typed last
  AcceptAndCompare(w, "xsect/typed.expected.tmp");
}

TEST_F(XsectWindow, AnEqualDischargeIsRedAndStillWritten) {
  frmXsect* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "xs1");  // any letter case names it
  EXPECT_EQ("105.", Text(w->txtInp[XF::Bankfull]));
  EXPECT_EQ(4, w->Grid().GridRow);  // the blank row after the data
  EXPECT_TRUE(w->CmdPlot->isVisible());
  Enter(w->txtInp[XF::Elevation], "103");
  Enter(w->txtInp[XF::Discharge], "25");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[XF::Discharge]));
  EXPECT_EQ(w->txtInp[XF::Discharge], Focus());
  EXPECT_EQ("25", Cell(w->MSFlexGrid1, 4, 1));
  // The identifier is written as it was last typed.
  Choose(w->cmbInp[1], "XS1");
  AcceptAndCompare(w, "xsect/equal.expected.tmp");
}

TEST_F(XsectWindow, BlankRatingValuesOnTheFirstRowOnly) {
  frmXsect* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "XS4");
  Enter(w->txtInp[XF::Bankfull], "");
  Enter(w->txtInp[XF::LowGround], "");
  Enter(w->txtInp[XF::Elevation], "50");
  for (int i : {XF::Discharge, XF::EndArea, XF::TopWidth}) {
    Enter(w->txtInp[i], "");
    EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[i])) << i;
  }
  // A blank first-row slope can never be passed.
  for (int i = 0; i < 2; ++i) {
    Enter(w->txtInp[XF::Slope], "");
    EXPECT_EQ(Colour::White, BackColor(w->txtInp[XF::Slope]));
    EXPECT_EQ(w->txtInp[XF::Slope], Focus());
  }
  TypeRow(w, {"51"});
  Enter(w->txtInp[XF::Discharge], "");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[XF::Discharge]));
  EXPECT_EQ(w->txtInp[XF::Discharge], Focus());
  // Back on row 1 to give its slope.
  ClickRow(w->MSFlexGrid1, 1);
  EXPECT_EQ(w->txtInp[XF::Elevation], Focus());
  EXPECT_EQ(Colour::Green, ColourWord(w->MSFlexGrid1->item(0, 0)->background().color()));
  syltest::HandClick(w->txtInp[XF::Slope]);
  Enter(w->txtInp[XF::Slope], "0.01");
  Enter(w->txtInp[XF::Slope], "0.01");
  EXPECT_EQ(w->txtInp[XF::Elevation], Focus());
  EXPECT_EQ(2, w->Grid().GridRow);
  TypeRow(w, {"51", "5", "6", "7", ""});
  EXPECT_EQ(w->txtInp[XF::Elevation], Focus());  // a blank slope passes on row 2
  EXPECT_EQ(3, w->Grid().GridRow);
  AcceptAndCompare(w, "xsect/blanks.expected.tmp");
}

TEST_F(XsectWindow, FirstRowSlopesByTheirRanges) {
  frmXsect* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "XS1");
  struct Case {
    int row;
    const char* typed;
    int colour;
    bool secondEnterPasses;
  } cases[] = {
      {1, "0.00001", Colour::Yellow, true}, {1, "0.0005", Colour::Cyan, true}, {1, "0.15", Colour::Cyan, true},
      {1, "0.5", Colour::Yellow, true},     {1, "", Colour::White, false},     {1, "0.6", Colour::Red, false},
      {2, "", Colour::White, true},         {2, "0.9", Colour::White, true},
  };
  for (const Case& c : cases) {
    ClickRow(w->MSFlexGrid1, c.row);
    syltest::HandClick(w->txtInp[XF::Slope]);
    ASSERT_EQ(w->txtInp[XF::Slope], Focus());
    Enter(w->txtInp[XF::Slope], c.typed);
    // The first Enter on a first-row slope keeps the focus; later rows take anything and move on
    // at once to the next row, whose boxes are white.
    EXPECT_EQ(c.colour, BackColor(w->txtInp[XF::Slope])) << c.typed;
    if (c.row == 1) {
      EXPECT_EQ(w->txtInp[XF::Slope], Focus()) << c.typed;
      syltest::PressEnter(w->txtInp[XF::Slope]);
      ProcessEvents();
    }
    EXPECT_EQ(c.secondEnterPasses ? static_cast<QWidget*>(w->txtInp[XF::Elevation]) : w->txtInp[XF::Slope], Focus()) << c.typed;
    if (c.colour != Colour::Red) {
      EXPECT_EQ(c.typed, Cell(w->MSFlexGrid1, c.row, 4));
    }
  }
  AcceptAndCompare(w, "xsect/slopes.expected.tmp");
}

TEST_F(XsectWindow, TheRightButtonDeletesARatingRow) {
  frmXsect* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "XS2");  // 11 rows and the blank row after them
  EXPECT_EQ(12, w->MSFlexGrid1->rowCount());
  prompter->expect("Delete Cross Section Rating Row ?", MsgResult::No, "Stream Cross Section", MsgIcon::Question);
  ClickRow(w->MSFlexGrid1, 3, Qt::RightButton);
  EXPECT_EQ(11, w->Grid().GridRowCount);
  prompter->expect("Delete Cross Section Rating Row ?", MsgResult::Yes, "Stream Cross Section", MsgIcon::Question);
  ClickRow(w->MSFlexGrid1, 3, Qt::RightButton);
  EXPECT_EQ(10, w->Grid().GridRowCount);
  EXPECT_EQ("203.", Cell(w->MSFlexGrid1, 3, 0));
  EXPECT_EQ("203.", Text(w->txtInp[XF::Elevation]));
  EXPECT_EQ(11, w->MSFlexGrid1->rowCount());  // the surplus empty row is taken out

  Choose(w->cmbInp[1], "XS1");
  prompter->expect("Delete Cross Section Rating Row ?", MsgResult::Yes, "Stream Cross Section", MsgIcon::Question);
  ClickRow(w->MSFlexGrid1, 2, Qt::RightButton);  // the press picks row 2, the release offers it
  EXPECT_EQ("102.", Text(w->txtInp[XF::Elevation]));
  // A release on the heading row offers the current row.
  prompter->expect("Delete Cross Section Rating Row ?", MsgResult::Yes, "Stream Cross Section", MsgIcon::Question);
  ClickRow(w->MSFlexGrid1, 0, Qt::RightButton);
  EXPECT_EQ(1, w->Grid().GridRowCount);
  // Nothing more to offer on the row after the data, and the focus stays where it was.
  syltest::HandClick(w->txtInp[XF::Bankfull]);
  ClickRow(w->MSFlexGrid1, 0, Qt::RightButton);
  prompter->verifyDone();
  EXPECT_EQ(w->txtInp[XF::Bankfull], Focus());
  // A left click on the heading row picks no row and puts the focus into the elevation box.
  const int row = w->Grid().GridRow;
  ClickRow(w->MSFlexGrid1, 0);
  EXPECT_EQ(row, w->Grid().GridRow);
  EXPECT_EQ(w->txtInp[XF::Elevation], Focus());

  // XS2 keeps 10 rows; put back the one deleted so the golden file holds it.
  Choose(w->cmbInp[1], "XS2");
  TypeRow(w, {"202", "7", "8", "9", "0.01"});
  AcceptAndCompare(w, "xsect/rowsdeleted.expected.tmp");
}

// A rating row without an elevation (a hand-edited file) has no place in the grid, which is kept
// sorted by elevation: Accept names it, for a cross section shown, before it writes without it,
// and writes nothing on No. A cross section never shown keeps its row as read.
TEST_F(XsectWindow, ARowWithoutAnElevationIsNamedBeforeAcceptLeavesItOut) {
  QPointer<frmXsect> w = Open("xsect/keyless.tmp");
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "XS1");
  EXPECT_EQ(1, w->Grid().GridRowCount);
  const std::string question =
      "A rating row with a blank Elevation is not shown in the grid and will not be written: "
      "XS1 (Discharge 10.; End Area 20.; Top Width 30.; E.G. Slope 0.002).\rAccept without it?";
  session().DataChanged = false;
  prompter->expect(question, MsgResult::No, "Stream Cross Section", MsgIcon::Question);
  Accept(w);
  prompter->verifyDone();
  ASSERT_TRUE(stayedUnchanged(w));
  EXPECT_EQ(ReadFileBytes(Fixture("xsect/keyless.tmp")), ReadFileBytes(temp(kXsect)));

  prompter->expect(question, MsgResult::Yes, "Stream Cross Section", MsgIcon::Question);
  AcceptAndCompare(w, "xsect/keyless.expected.tmp");
}
