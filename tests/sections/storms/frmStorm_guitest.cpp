#include "sections/storms/frmStorm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include "toolkit/GridControl_qt.h"
#include <QHeaderView>
#include <QTest>
#include <QTextEdit>

#include "controller/Identifier.h"
#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/damdesign/frmSDH.h"
#include "sections/storms/frmRainDist.h"
#include "support/Golden.h"
#include "support/WindowFixture.h"
#include "support/HandInput.h"
#include "support/SectionText.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;

namespace {

class StormWindow : public syltest::WindowFixture {
 protected:
  // Starts the editor on the standard-data fixture, with `fixture` (none: an empty section) as
  // "~Storm.tmp" and `rainDist` as "~RainDist.tmp", in English units unless not `english`, and
  // opens the window from the section list.
  frmStorm* Open(const std::string& fixture = "", const std::string& rainDist = "", bool english = true) {
    return openOnFixture<frmStorm>(kStorm, fixture, [&] {
      session().SharedDataDir = Fixture("standard/");
      session().InputFileName = "/data/basin.inp";
      SetUnitLabels(session(), english, english);
      if (!rainDist.empty()) CopyFile(Fixture(rainDist), temp(kRainDist));
    });
  }

  // Types into an identifier box, or a text box, and presses Enter.
  static void Enter(frmStorm* w, int index, const QString& text) {
    if (IdentifierBox* box = w->cmbInp.find(index))
      Choose(box, text);
    else
      WindowFixture::Enter(w->txtInp[index], text);
  }
  static QPoint RowCentre(frmStorm* w, int row) {
    QTableView* t = w->MSFlexGrid1;
    if (row == 0) return t->horizontalHeader()->geometry().center();  // the heading row
    return t->viewport()->mapTo(t, t->visualRect(t->model()->index(row - 1, 0)).center());
  }
  static void ClickRow(frmStorm* w, int row, Qt::MouseButton button = Qt::LeftButton) {
    syltest::HandClick(w->MSFlexGrid1, RowCentre(w, row), button);
    ProcessEvents();
  }
  static void RightClickRow(frmStorm* w, int row) { ClickRow(w, row, Qt::RightButton); }
  // What the grid shows in a cell of row `row` (1 = first storm).
  static QVariant Shown(frmStorm* w, int row, int col, int role = Qt::DisplayRole) {
    return w->MSFlexGrid1->model()->index(row - 1, col).data(role);
  }
  // The trimmed cells of grid row `row` (1 = first storm), joined with "|".
  static std::string Row(frmStorm* w, int row) {
    std::string s;
    for (int c = 0; c < 7; ++c) s += (c ? "|" : "") + Trim(FromQ(Shown(w, row, c).toString()));
    return s;
  }
  static int RowColour(frmStorm* w, int row) {
    const QVariant brush = Shown(w, row, 0, Qt::BackgroundRole);
    return brush.isValid() && brush.value<QBrush>().style() != Qt::NoBrush ? ColourWord(brush.value<QBrush>().color())
                                                                           : Colour::White;
  }
  static int Chosen(frmStorm* w) {
    for (int k = 1; k <= 3; ++k)
      if (w->Opt1[k]->isChecked()) return k;
    return 0;
  }
  std::string Storms() const { return written(kStorm); }
  std::string RainTables() const { return written(kRainDist); }
  std::string SectionRow(int row) const { return FromQ(main->CurrentLst->item(row)->text()); }
};

}  // namespace

TEST_F(StormWindow, StormsTypedAndAcceptedAppendEachStandardTableOnce) {
  QPointer<frmStorm> w = Open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Storm Anaylsis   Current File - /data/basin.inp", FromQ(w->windowTitle()));
  EXPECT_EQ(" Delete Storms", FromQ(w->cmdDeleteStorms->text()));
  EXPECT_EQ("      No Changes    (Close)", FromQ(w->cmdCancel->text()));
  EXPECT_EQ("Accept Changes  (Close)", FromQ(w->cmdFinished->text()));
  EXPECT_EQ("in", FromQ(w->lblInUnit[7]->text()));
  EXPECT_EQ(10, w->MSFlexGrid1->rowCount());
  EXPECT_EQ(2, Chosen(w));
  // A field caption shows its help topic; a second click closes it.
  syltest::HandClick(w->lblInput[4]);
  EXPECT_TRUE(w->txtHelp->isVisible());
  EXPECT_NE(std::string::npos, FromQ(w->txtHelp->toPlainText()).find("Gage Rainfall"));
  syltest::HandClick(w->lblInput[4]);
  EXPECT_FALSE(w->txtHelp->isVisible());
  // The standard distributions lead the rain-table list in their file's order.
  EXPECT_EQ((std::vector<std::string>{"Type I", "Type II", "Type III", "Type IA"}), w->cmbInp[5]->list());

  Enter(w, 1, "S1");
  EXPECT_EQ(w->cmbInp[2], Focus());
  Enter(w, 2, "G1");
  Enter(w, 3, "0");
  Enter(w, 4, "5");
  EXPECT_EQ("||||||", Row(w, 1));  // no rain table yet: nothing stored
  Enter(w, 5, "II");
  EXPECT_EQ("S1|G1|0|5|II|2|", Row(w, 1));
  EXPECT_EQ(Colour::Green, RowColour(w, 1));
  EXPECT_EQ(w->txtInp[7], Focus());  // the condition is skipped
  Enter(w, 7, "3");
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ("S1|G1|0|5|II|2|3", Row(w, 1));

  // A new storm while S1 is shown adds a row carrying the values shown.
  Enter(w, 1, "S2");
  EXPECT_EQ("S2|G1|0|5|II|2|3", Row(w, 2));
  Enter(w, 2, "G1");
  Enter(w, 3, "1");
  Enter(w, 4, "4");
  syltest::HandClick(w->Opt1[3]);
  ProcessEvents();
  EXPECT_EQ("S2|G1|1|4|II|3|3", Row(w, 2));
  EXPECT_EQ(w->txtInp[7], Focus());
  Enter(w, 7, "2.5");

  // A click below the storms gives blank fields for a storm of its own.
  ClickRow(w, 5);
  EXPECT_EQ(3, w->Grid().GridRow);
  EXPECT_EQ("", w->cmbInp[1]->text());
  EXPECT_EQ(2, Chosen(w));
  Enter(w, 1, "S3");
  Enter(w, 2, "G2");
  Enter(w, 3, "");
  Enter(w, 4, "6");
  Enter(w, 5, "Mine");  // no standard table: nothing is appended for it
  EXPECT_EQ("S3|G2||6|Mine|2|", Row(w, 3));
  EXPECT_EQ(3, w->Grid().GridRowCount);
  syltest::SaveScreenshot(w, "frmStorm_typed");

  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("storm/typed.expected.tmp", Storms());
  EXPECT_GOLDEN("identifier/add_type2.tmp", RainTables());
  EXPECT_TRUE(session().DataChanged);
}

TEST_F(StormWindow, FieldColoursAndTheFocusOnEnter) {
  QPointer<frmStorm> w = Open("storm/three.tmp");
  ASSERT_NE(nullptr, w);
  Enter(w, 1, "S1");
  EXPECT_EQ(kNoRow, w->Grid().GridRow);
  Enter(w, 2, "G1");  // the combination of row 1: its fields are shown
  ASSERT_EQ(1, w->Grid().GridRow);
  EXPECT_EQ("5.", FromQ(w->txtInp[4]->text()));
  EXPECT_EQ("Type II", w->cmbInp[5]->text());
  struct Case {
    int index;
    const char* text;
    int colour;
  };
  const Case cases[] = {{4, "80", Colour::Red},   {4, "50", Colour::Yellow}, {4, "0.05", Colour::Yellow},
                        {4, "5", Colour::Cyan},   {7, "0.4", Colour::Red},   {7, "8", Colour::Yellow},
                        {7, "3", Colour::Cyan},   {3, "0", Colour::Cyan},    {3, "-1", Colour::Red}};
  for (const Case& c : cases) {
    Enter(w, c.index, c.text);
    EXPECT_EQ(c.colour, BackColor(w->txtInp[c.index])) << c.index << " " << c.text;
    // A refused field keeps the focus; an accepted one passes it on.
    EXPECT_EQ(c.colour == Colour::Red, Focus() == w->txtInp[c.index]) << c.index << " " << c.text;
  }
  // The refused start reaches the row with the next accepted field: every box as it stands.
  EXPECT_EQ("S1|G1|0|5|Type II|2|3", Row(w, 1));
  Enter(w, 4, "5");
  EXPECT_EQ("S1|G1|-1|5|Type II|2|3", Row(w, 1));
  // Tab moves on in the normal order, checking the box it leaves, refused or not.
  syltest::TypeInto(w->txtInp[4], "80");
  syltest::PressTab(w->txtInp[4]);
  ProcessEvents();
  EXPECT_EQ(w->cmbInp[5], Focus());
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[4]));
  Enter(w, 4, "5");

  // A blank storm is refused and changes no row; a blank gage is accepted and stored.
  Enter(w, 1, "");
  EXPECT_EQ(Colour::Red, w->cmbInp[1]->colour());
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ("S1|G1|-1|5|Type II|2|3", Row(w, 1));
  Enter(w, 1, "S1");
  Enter(w, 2, "");
  EXPECT_EQ(Colour::White, w->cmbInp[2]->colour());
  EXPECT_EQ("S1||-1|5|Type II|2|3", Row(w, 1));
}

// A rain table the list offers under a name longer than its field's ten columns cannot be
// written there: leaving the box names it, and the box and the row keep the table they had.
TEST_F(StormWindow, AListedRainTableLongerThanItsColumnsIsRefused) {
  QPointer<frmStorm> w = openOnFixture<frmStorm>(kStorm, "", [] {
    session().SharedDataDir = Fixture("sdh/shared/");  // its rain tables list "Historical Storm"
    SetUnitLabels(session(), true, true);
  });
  ASSERT_NE(nullptr, w);
  Enter(w, 1, "S1");
  Enter(w, 2, "G1");
  Enter(w, 3, "0");
  Enter(w, 4, "5");
  Enter(w, 5, "Type II");
  EXPECT_EQ("S1|G1|0|5|Type II|2|", Row(w, 1));

  IdentifierBox* table = w->cmbInp[5];
  table->setFocus();
  ProcessEvents();
  table->showPopup();
  ProcessEvents();
  QAbstractItemView* list = table->view();
  const int row = table->findText("Historical Storm", Qt::MatchExactly);
  ASSERT_GE(row, 0);
  syltest::HandClick(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
  ProcessEvents();
  EXPECT_EQ("Historical Storm", table->text());
  prompter->expect("\"Historical Storm\" is longer than the 10 characters its field holds: type a shorter name or "
                   "choose another.",
                   MsgResult::OK, std::nullopt, MsgIcon::Warning);
  syltest::PressEnter(table);
  ProcessEvents();
  prompter->verifyDone();
  EXPECT_EQ("Type II", table->text());
  EXPECT_EQ(Colour::Cyan, table->colour());
  EXPECT_EQ("S1|G1|0|5|Type II|2|", Row(w, 1));

  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(syltest::CrLfBytes({"STORM ANALYSIS:                         ",
                                 "          S1        G1        0.        5.        Type II   2                   "}),
            Storms());
}

// In millimetres the depth boxes take the depths of a real storm, within the metric bounds the
// help shows.
TEST_F(StormWindow, MetricDepthsAreCheckedInMillimetres) {
  QPointer<frmStorm> w = Open("", "", false);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("mm", FromQ(w->lblInUnit[7]->text()));
  syltest::HandClick(w->lblInput[7]);
  EXPECT_NE(std::string::npos, FromQ(w->txtHelp->toPlainText()).find("Range - 12.7 - 304.8 mm; usually 25.4 - 152.4 mm"));
  syltest::HandClick(w->lblInput[4]);
  EXPECT_NE(std::string::npos, FromQ(w->txtHelp->toPlainText()).find("Range - 0.25 - 1778 mm; usually 2.54 - 1219.2 mm"));
  Enter(w, 1, "S1");
  Enter(w, 2, "G1");
  Enter(w, 3, "0");
  Enter(w, 4, "100");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[4]));
  EXPECT_EQ(w->cmbInp[5], Focus());
  Enter(w, 5, "II");
  Enter(w, 7, "60");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[7]));
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ("S1|G1|0|100|II|2|60", Row(w, 1));
  // Past the metric bounds: refused, and the focus stays.
  const struct {
    int index;
    const char* text;
  } refused[] = {{7, "304.81"}, {7, "12.69"}, {4, "1778.01"}};
  for (const auto& c : refused) {
    Enter(w, c.index, c.text);
    EXPECT_EQ(Colour::Red, BackColor(w->txtInp[c.index])) << c.text;
    EXPECT_EQ(w->txtInp[c.index], Focus()) << c.text;
  }
  Enter(w, 4, "100");
  Enter(w, 7, "60");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ("STORM ANALYSIS:                         \r\n"
            "          S1        G1        0.        100.      II        2         60.       \r\n",
            Storms());
}

TEST_F(StormWindow, RowsSelectedAndDeletedAndAConditionOutOfRangeKept) {
  QPointer<frmStorm> w = Open("storm/three.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ(3, w->Grid().GridRowCount);
  EXPECT_EQ(kNoRow, w->Grid().GridRow);

  ClickRow(w, 2);  // condition "5": no option names it, the text stays
  EXPECT_EQ(0, Chosen(w));
  EXPECT_EQ("5", FromQ(w->txtInp[6]->text()));
  EXPECT_EQ("S2", w->cmbInp[1]->text());
  EXPECT_EQ(Colour::Green, RowColour(w, 2));
  ClickRow(w, 3);  // a blank condition shows option 2; the cell keeps its text
  EXPECT_EQ(2, Chosen(w));
  EXPECT_EQ("2", FromQ(w->txtInp[6]->text()));
  EXPECT_EQ("S3|G2||6.|Mine||", Row(w, 3));
  EXPECT_EQ(Colour::White, RowColour(w, 2));

  // Right on the first empty row asks nothing; right on the heading offers the current row.
  RightClickRow(w, 4);
  ClickRow(w, 1);
  prompter->expect("Delete Storm Id - Rain Gage Id combination Row ?", MsgResult::No, "Storm Analysis",
                   MsgIcon::Question);
  RightClickRow(w, 0);
  EXPECT_EQ(1, w->Grid().GridRow);
  prompter->expect("Delete Storm Id - Rain Gage Id combination Row ?", MsgResult::Yes, "Storm Analysis");
  RightClickRow(w, 1);
  EXPECT_EQ(2, w->Grid().GridRowCount);
  EXPECT_EQ("S2|G1|1.|4.|II|5|2.5", Row(w, 1));
  EXPECT_EQ("||||||", Row(w, 3));
  EXPECT_EQ("S2", w->cmbInp[1]->text());  // the row moved up into the current place is shown
  EXPECT_EQ(10, w->MSFlexGrid1->rowCount());

  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("storm/deleted.expected.tmp", Storms());
  EXPECT_GOLDEN("identifier/add_type2.tmp", RainTables());
}

TEST_F(StormWindow, DeleteStormsThenCancelOrAcceptOrNewStorms) {
  // With the rainfall distribution window open, its list loses the deleted storms' tables.
  QPointer<frmStorm> w = Open("storm/three.tmp", "identifier/add_type2.tmp");
  ASSERT_NE(nullptr, w);
  QPointer<frmRainDist> rain = openSection<frmRainDist>(kRainDist);
  ASSERT_NE(nullptr, rain);
  ASSERT_EQ((std::vector<std::string>{"Type II"}), rain->cmbInp[1]->list());
  syltest::ShowAndExpose(w);
  ClickRow(w, 2);
  syltest::Click(w->cmdDeleteStorms);
  ProcessEvents();
  EXPECT_TRUE(rain->cmbInp[1]->list().empty());
  EXPECT_EQ("     Rainfall Distribution:", SectionRow(ListRowOf(kRainDist)));
  EXPECT_EQ(0, w->Grid().GridRowCount);
  EXPECT_EQ(kNoRow, w->Grid().GridRow);
  EXPECT_EQ("S2", w->cmbInp[1]->text());  // the fields keep their texts
  EXPECT_EQ("||||||", Row(w, 1));
  EXPECT_EQ(10, w->MSFlexGrid1->rowCount());
  syltest::Click(w->cmdCancel);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  rain->cmdCancel_Click();
  ProcessEvents();
  EXPECT_EQ(ReadFileBytes(Fixture("storm/three.tmp")), Storms());
  EXPECT_EQ(ReadFileBytes(Fixture("identifier/add_type2.tmp")), RainTables());

  // Closed, the rainfall distribution window is not opened by Delete Storms; Accept empties both files.
  main->Form_Activate();
  w = openSection<frmStorm>(kStorm);
  ASSERT_NE(nullptr, w);
  syltest::Click(w->cmdDeleteStorms);
  ProcessEvents();
  for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_EQ(nullptr, qobject_cast<frmRainDist*>(top));
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(FileExists(temp(kStorm)));
  EXPECT_EQ("", Storms());
  EXPECT_EQ("", RainTables());

  // Storms typed after Delete Storms start at row 1, with no blank line before them.
  CopyFile(Fixture("storm/three.tmp"), temp(kStorm));
  main->Form_Activate();
  w = openSection<frmStorm>(kStorm);
  ASSERT_NE(nullptr, w);
  syltest::Click(w->cmdDeleteStorms);
  ProcessEvents();
  Enter(w, 1, "S9");
  Enter(w, 2, "G1");
  Enter(w, 3, "0");
  Enter(w, 4, "5");
  Enter(w, 5, "Type II");
  Enter(w, 7, "3");
  EXPECT_EQ(1, w->Grid().GridRow);
  EXPECT_EQ("S9|G1|0|5|Type II|2|3", Row(w, 1));
  Accept(w);
  EXPECT_GOLDEN("storm/afterdelete.expected.tmp", Storms());
  EXPECT_GOLDEN("identifier/add_type2.tmp", RainTables());
}

// Delete Storms takes only the standard tables out of the rainfall distribution window's list:
// the user's own table stays listed, as it stays in the section after Accept.
TEST_F(StormWindow, DeleteStormsKeepsTheUsersOwnTableListed) {
  QPointer<frmStorm> w = Open("storm/three.tmp", "storm/raindist_mine.tmp");  // Type II, II, Mine
  ASSERT_NE(nullptr, w);
  QPointer<frmRainDist> rain = openSection<frmRainDist>(kRainDist);
  ASSERT_NE(nullptr, rain);
  ASSERT_EQ((std::vector<std::string>{"Mine", "Type II"}), rain->cmbInp[1]->list());
  syltest::ShowAndExpose(w);
  syltest::HandClick(w->cmdDeleteStorms);
  ProcessEvents();
  EXPECT_EQ((std::vector<std::string>{"Mine"}), rain->cmbInp[1]->list());
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ("RAINFALL DISTRIBUTION:\r\n          Mine                0.5       \r\n                    0.        1.        \r\n",
            RainTables());
  rain->cmdCancel_Click();
  ProcessEvents();
}

// With no storm left, Accept takes out the standard tables only: the rain tables the user typed
// leave by their own Delete alone.
TEST_F(StormWindow, AcceptWithNoStormKeepsTheUsersRainTables) {
  QPointer<frmStorm> w = Open("", "sdh/raindist.tmp");  // Type II, MyTable, Other Tbl
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ("", Storms());
  EXPECT_GOLDEN("sdh/raindist_own.expected.tmp", RainTables());
}

// Accept settles the rain tables by every table a section names: the standard tables of a
// stability/freeboard section accepted while the window was open stay.
TEST_F(StormWindow, AcceptKeepsTheTablesTheStabilitySectionNames) {
  QPointer<frmStorm> w = openOnFixture<frmStorm>(kStorm, "", [&] {
    session().SharedDataDir = Fixture("sdh/shared/");  // Type II, NOAA_A, Historical Storm
  });
  ASSERT_NE(nullptr, w);
  QPointer<frmSDH> stability = openSection<frmSDH>(kSDH);
  ASSERT_NE(nullptr, stability);
  syltest::TypeInto(stability->txtInp[0], "Upper Creek dam");
  syltest::PressEnter(stability->txtInp[0]);
  for (auto [combo, table] : {std::pair{2, "Historical"}, std::pair{3, "NOAA_A"}}) {
    TypeInCombo(stability->cmbInp[combo], table);
    syltest::PressEnter(stability->cmbInp[combo]);
    ProcessEvents();
  }
  Accept(stability);
  ASSERT_TRUE(stability.isNull());
  const std::string stabilityTables =
      "RAINFALL DISTRIBUTION:\r\n"
      "          Historical          2.0\r\n"
      "                    0.        .6        1.        \r\n"
      "          NOAA_A              1.0\r\n"
      "                    0.        .4        1.        \r\n";
  ASSERT_EQ(stabilityTables, RainTables());

  syltest::ShowAndExpose(w);
  Enter(w, 1, "S1");
  Enter(w, 2, "G1");
  Enter(w, 5, "II");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(stabilityTables +
                "          Type II             1.0\r\n"
                "                    0.        .3        1.        \r\n",
            RainTables());
}

TEST_F(StormWindow, AFileEndingInAnEmptyLineReopensWithoutABlankRow) {
  QPointer<frmStorm> w = Open("storm/edge.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ(4, w->Grid().GridRowCount);
  EXPECT_EQ("100-yr|gage x|.5|7.25|Type II|2.5|3.1", Row(w, 4));
  Accept(w);
  EXPECT_GOLDEN("storm/edge.expected.tmp", Storms());
  // "II" and "Type II" name one table: it is appended once.
  EXPECT_GOLDEN("identifier/add_type2.tmp", RainTables());
}

// A line holding text past column 80 alone, after a storm: kept with the storm while it is
// untouched, named before a change writes the storm without it.
TEST_F(StormWindow, ALineOfTextPastColumn80IsKeptOrNamedBeforeItGoes) {
  const std::string read = ReadFileBytes(Fixture("storm/note.tmp"));
  QPointer<frmStorm> w = Open("storm/note.tmp", "storm/three.tmp");
  ASSERT_NE(nullptr, w);
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(read, Storms());

  main->Form_Activate();
  w = openSection<frmStorm>(kStorm);
  ASSERT_NE(nullptr, w);
  ClickRow(w, 1);
  Enter(w, 4, "6");
  EXPECT_EQ("S1|G1|0.|6|Type II|2|3.", Row(w, 1));
  EXPECT_TRUE(acceptAskedNoThenYes(
      w, "The text outside the fields of storm S1 G1 (wet year) will not be written.\rAccept without it?",
      "Storm Anaylsis", kStorm));
  EXPECT_EQ("STORM ANALYSIS:                         \r\n"
            "          S1        G1        0.        6.        Type II   2         3.        \r\n"
            "          S2        G1        1.        4.        Type II   5         2.5       \r\n",
            Storms());
}

// The header's text after the title and a line before the first storm belong to no storm:
// Accept writes them back in their places, the storms untouched or changed, and asks nothing.
TEST_F(StormWindow, TheHeadersNoteAndALineBeforeTheFirstStormAreKeptThroughAccept) {
  const std::string read = ReadFileBytes(Fixture("storm/lead.tmp"));
  QPointer<frmStorm> w = Open("storm/lead.tmp", "storm/three.tmp");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("||||||", Row(w, 1));  // the line before the first storm holds no field
  EXPECT_EQ("S1|G1|0.|5.|Type II|2|3.", Row(w, 2));
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(read, Storms());

  main->Form_Activate();
  w = openSection<frmStorm>(kStorm);
  ASSERT_NE(nullptr, w);
  ClickRow(w, 2);
  Enter(w, 4, "6");
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ("STORM ANALYSIS:" + std::string(25, ' ') + "  wet years\r\n" + std::string(82, ' ') + "gages of 1998\r\n" +
                "          S1        G1        0.        6.        Type II   2         3.        \r\n",
            Storms());
}

TEST_F(StormWindow, AcceptThatCannotWriteKeepsTheWindowOpen) {
  QPointer<frmStorm> w = Open("storm/three.tmp", "storm/three.tmp");
  ASSERT_NE(nullptr, w);
  const std::string rainBefore = RainTables();
  // "~Storm.tmp" cannot be replaced: the message, the window stays, nothing else is written.
  MakeFolder(temp(kStorm) + "~new");
  prompter->expect("Unable to write file: " + temp(kStorm), MsgResult::OK, "Sylvanor System");
  Accept(w);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(ReadFileBytes(Fixture("storm/three.tmp")), Storms());
  EXPECT_EQ(rainBefore, RainTables());
  EXPECT_FALSE(session().DataChanged);

  // "~RainDist.tmp" cannot be replaced: its own message, the window stays, and the storms that
  // name its tables are not written either.
  DeleteFile(temp(kStorm) + "~new");
  MakeFolder(temp(kRainDist) + "~new");
  prompter->expect("Unable to write file: " + temp(kRainDist), MsgResult::OK, "Sylvanor System");
  Accept(w);
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(session().DataChanged);
  EXPECT_EQ(ReadFileBytes(Fixture("storm/three.tmp")), Storms());
  EXPECT_EQ(rainBefore, RainTables());

  DeleteFile(temp(kRainDist) + "~new");
  Accept(w);
  EXPECT_TRUE(w.isNull());
}

TEST_F(StormWindow, TheRowOpensUnlessDamDesignDataIsPresent) {
  ASSERT_TRUE(startEditor());
  WriteFileBytes(temp(kPSH), "PRINCIPAL SPILLWAY:\r\n");
  main->Form_Activate();
  EXPECT_EQ(std::string(20, ' '), SectionRow(ListRowOf(kStorm)));
  EXPECT_EQ(nullptr, openSection<frmStorm>(kStorm));
  DeleteFile(temp(kPSH));
  main->Form_Activate();
  EXPECT_EQ("     Storm Analysis:", SectionRow(ListRowOf(kStorm)));
  EXPECT_NE(nullptr, openSection<frmStorm>(kStorm));
}
