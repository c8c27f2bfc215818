#include "sections/network/frmStruct.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/network/Structure.h"
#include "support/HandInput.h"
#include "support/RatingWindowFixture.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/HelpList.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;
namespace SF = StructureField;

namespace {

class StructWindow : public syltest::RatingWindowFixture<frmStruct> {
 protected:
  // TypeRow types elevation, discharge and storage.
  StructWindow() : RatingWindowFixture(kStruct, "struct/start.tmp", kStructureBoxes.rows()) {}

  // A key held with its modifiers, pressed and released as a hand does, into the control that
  // has the focus.
  static void Chord(Qt::Key key, Qt::KeyboardModifiers mods) {
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(nullptr, at);
    QTest::keyPress(at, key, mods);
    QTest::qWait(20);
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : at, key, mods);
    ProcessEvents();
  }
  static std::string Clipboard() { return FromQ(QApplication::clipboard()->text()); }
  static void SetClipboard(const std::string& text) { QApplication::clipboard()->setText(ToQ(text)); }
  static std::string BlankRows(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\t\t\r\n";
    return s;
  }
};

}  // namespace

TEST_F(StructWindow, OpensFromTheSectionListWithNothingChosen) {
  ASSERT_TRUE(startEditor());
  CopyFile(Fixture("struct/start.tmp"), temp(kStruct));
  session().InputFileName = "/data/basin.inp";
  session().UnitLabels.LengthUnit = "ft";
  session().UnitLabels.FlowUnit = "cfs";
  session().UnitLabels.VolumeUnit = "ac ft";
  main->Form_Activate();
  frmStruct* w = openSection<frmStruct>(kStruct);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Structure Rating   Current File - /data/basin.inp", FromQ(w->windowTitle()));
  EXPECT_EQ("SR", HelpKey);
  EXPECT_EQ("ft", FromQ(w->lblInUnit[SF::Elevation]->text()));
  EXPECT_EQ("cfs", FromQ(w->lblInUnit[SF::Discharge]->text()));
  EXPECT_EQ("ac ft", FromQ(w->lblInUnit[SF::Storage]->text()));
  EXPECT_EQ((std::vector<std::string>{"DAM1", "POND2"}), w->cmbInp[1]->list());
  EXPECT_FALSE(w->CmdPlot->isVisible());
  EXPECT_EQ("Click row in grid to edit previously entered data.  RIGHT click to delete row.",
            FromQ(w->lblComment2->text()));
  EXPECT_EQ("    No Changes     (Close)", FromQ(w->cmdCancel->text()));
  EXPECT_EQ("Accept Changes  (Close)", FromQ(w->cmdFinished->text()));
  EXPECT_EQ("Delete Structure", FromQ(w->cmdDelCur->text()));

  // Without a structure every entry is refused; a blank one is not checked at all.
  for (int i : {SF::StartElevation, SF::Elevation}) {
    Enter(w->txtInp[i], "105");
    EXPECT_EQ(Colour::Red, BackColor(w->txtInp[i])) << i;
    EXPECT_EQ(w->txtInp[i], Focus()) << i;
  }
  Enter(w->txtInp[SF::Elevation], "");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[SF::Elevation]));
  EXPECT_EQ(kNoRow, w->Grid().GridRow);

  // "Display Data" with nothing chosen.
  prompter->expect("None Selected");
  w->CmdPlot_Click();
  prompter->verifyDone();

  // Help: the header and each caption show their topic, a second click closes it.
  syltest::HandClick(w->lblHeader);
  EXPECT_TRUE(w->txtHelp->isVisible());
  for (const FieldSpec& f : kStructureBoxes) {
    syltest::HandClick(w->lblInput[f.box]);
    EXPECT_FALSE(w->txtHelp->toPlainText().isEmpty()) << "label " << f.box;
  }
  syltest::HandClick(w->lblInput[kStructureBoxes.back().box]);
  EXPECT_FALSE(w->txtHelp->isVisible());

  Choose(w->cmbInp[1], "DAM1");
  EXPECT_TRUE(w->CmdPlot->isVisible());
  EXPECT_EQ("100.", Text(w->txtInp[SF::StartElevation]));
  EXPECT_TRUE(syltest::SaveScreenshot(w, "frmStruct-DAM1"));
  syltest::Click(w->cmdCancel);
}

TEST_F(StructWindow, RowsTypedOutOfOrderAreKeptSortedByElevation) {
  frmStruct* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "DAM3");
  EXPECT_EQ(w->txtInp[SF::StartElevation], Focus());
  EXPECT_EQ(Colour::Cyan, w->cmbInp[1]->colour());
  EXPECT_EQ(1, w->Grid().GridRow);  // a new structure starts on row 1
  EXPECT_EQ((std::vector<std::string>{"DAM1", "DAM3", "POND2"}), w->cmbInp[1]->list());
  Enter(w->txtInp[SF::StartElevation], "200");
  EXPECT_EQ(w->txtInp[SF::Elevation], Focus());

  TypeRow(w, {"204", "40", "9"});
  EXPECT_EQ(w->txtInp[SF::Elevation], Focus());
  EXPECT_EQ(2, w->Grid().GridRow);
  Enter(w->txtInp[SF::Elevation], "200");  // becomes row 1, before 204
  EXPECT_EQ(1, w->Grid().GridRow);
  // On row 1 the order test looks at the next row only.
  Enter(w->txtInp[SF::Discharge], "50");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[SF::Discharge]));
  EXPECT_EQ(w->txtInp[SF::Discharge], Focus());
  TypeRow(w, {"200", "0", "0"});
  // Past the storage the next existing row comes up with its values.
  EXPECT_EQ(2, w->Grid().GridRow);
  EXPECT_EQ("204", Text(w->txtInp[SF::Elevation]));
  EXPECT_EQ("9", Text(w->txtInp[SF::Storage]));
  EXPECT_TRUE(w->CmdPlot->isVisible());
  TypeRow(w, {"202", "20", "5"});
  EXPECT_EQ("200", Cell(w->MSFlexGrid1, 1, 0));
  EXPECT_EQ("202", Cell(w->MSFlexGrid1, 2, 0));
  EXPECT_EQ("204", Cell(w->MSFlexGrid1, 3, 0));
  EXPECT_EQ(3, w->Grid().GridRow);

  // An elevation already in the grid picks its row: 202 and 202.0 are the same.
  Enter(w->txtInp[SF::Elevation], "202.0");
  EXPECT_EQ(2, w->Grid().GridRow);
  EXPECT_EQ("20", Text(w->txtInp[SF::Discharge]));
  EXPECT_EQ(3, w->Grid().GridRowCount);
  Enter(w->txtInp[SF::Elevation], "202");
  // A click in the discharge while the elevation is blank goes to the elevation.
  w->txtInp[SF::Elevation]->clear();
  syltest::HandClick(w->txtInp[SF::Discharge]);
  EXPECT_EQ(w->txtInp[SF::Elevation], Focus());
  AcceptAndCompare(w, "struct/typed.expected.tmp");
}

TEST_F(StructWindow, AnEqualDischargeIsRefusedAndStillWritten) {
  frmStruct* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "dam1");  // any letter case names it; the identifier is written as typed
  EXPECT_EQ(4, w->Grid().GridRow);  // the blank row after the data
  Enter(w->txtInp[SF::Elevation], "106");
  Enter(w->txtInp[SF::Discharge], "30");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[SF::Discharge]));
  EXPECT_EQ(w->txtInp[SF::Discharge], Focus());
  EXPECT_EQ("30", Cell(w->MSFlexGrid1, 4, 1));
  syltest::HandClick(w->txtInp[SF::Storage]);
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[SF::Discharge]));  // checked again on leaving
  Enter(w->txtInp[SF::Storage], "-1");  // refused, and kept out of the grid
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[SF::Storage]));
  EXPECT_EQ("", Cell(w->MSFlexGrid1, 4, 2));
  Enter(w->txtInp[SF::Storage], "9");
  EXPECT_EQ("9", Cell(w->MSFlexGrid1, 4, 2));
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[SF::Storage]));  // the next row's box
  EXPECT_EQ(w->txtInp[SF::Elevation], Focus());
  EXPECT_EQ(5, w->Grid().GridRow);
  AcceptAndCompare(w, "struct/equal.expected.tmp");
}

TEST_F(StructWindow, TheRightButtonDeletesARatingRowAndStoresTheStructure) {
  frmStruct* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "DAM1");
  prompter->expect("Delete Structure Rating Row ?", MsgResult::No, "Structure Rating", MsgIcon::Question);
  ClickRow(w->MSFlexGrid1, 2, Qt::RightButton);
  EXPECT_EQ(3, w->Grid().GridRowCount);
  prompter->expect("Delete Structure Rating Row ?", MsgResult::Yes, "Structure Rating", MsgIcon::Question);
  ClickRow(w->MSFlexGrid1, 2, Qt::RightButton);
  EXPECT_EQ(2, w->Grid().GridRowCount);
  EXPECT_EQ("104.", Text(w->txtInp[SF::Elevation]));
  // Stored at once: the range keeps its size, its surplus row blanked.
  const RecordStore& s = w->Records();
  const int first = s.RecFirstRow(1);
  EXPECT_EQ("104.", s.EntryAt(1, first + 1));
  EXPECT_EQ("", s.EntryAt(1, first + 2));
  EXPECT_TRUE(w->CmdPlot->isVisible());  // deleting rows does not hide it
  // A release on the row after the data offers nothing and puts the focus into the elevation box,
  // as does a left click on the heading row, which picks no row.
  syltest::HandClick(w->txtInp[SF::StartElevation]);
  ClickRow(w->MSFlexGrid1, 3, Qt::RightButton);
  prompter->verifyDone();
  EXPECT_EQ(w->txtInp[SF::Elevation], Focus());
  EXPECT_EQ(3, w->Grid().GridRow);
  syltest::HandClick(w->txtInp[SF::StartElevation]);
  ClickRow(w->MSFlexGrid1, 0);
  EXPECT_EQ(w->txtInp[SF::Elevation], Focus());
  EXPECT_EQ(3, w->Grid().GridRow);
  AcceptAndCompare(w, "struct/rowsdeleted.expected.tmp");
}

TEST_F(StructWindow, RowsPastedFromASpreadsheetAndCopiedBack) {
  frmStruct* w = Open();
  ASSERT_NE(nullptr, w);
  // CR LF, rows in descending elevation, no end on the last line, a fourth column. The
  // identifier is typed but not yet left: Ctrl+V chooses it before the paste.
  SetClipboard("200\t10\t1\tnote\r\n199\t5\t0.5\r\n198\t0\t0");
  w->cmbInp[1]->setFocus();
  ProcessEvents();
  w->cmbInp[1]->lineEdit()->selectAll();
  QTest::keyClicks(w->cmbInp[1], "POND2");
  Chord(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ("POND2", FromQ(w->cmbInp[1]->currentText()));  // nothing pasted into the box
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ(3, w->Grid().GridRowCount);
  EXPECT_EQ(4, w->Grid().GridRow);  // the blank row after the last stays current
  EXPECT_EQ("200", Text(w->txtInp[SF::Elevation]));  // while the boxes show row 1
  EXPECT_EQ("10", Text(w->txtInp[SF::Discharge]));
  EXPECT_EQ("1", Text(w->txtInp[SF::Storage]));
  EXPECT_EQ("198", Cell(w->MSFlexGrid1, 3, 0));
  EXPECT_EQ(Colour::White, ColourWord(w->MSFlexGrid1->item(0, 0)->background().color()));

  // Ctrl+C with the focus in a text box copies the grid, not the box's text.
  syltest::TypeInto(w->txtInp[SF::StartElevation], "50.");
  w->txtInp[SF::StartElevation]->selectAll();
  Chord(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ("200\t10\t1\r\n199\t5\t0.5\r\n198\t0\t0\r\n" + BlankRows(7), Clipboard());

  // LF only, twelve rows: the grid grows to hold them before they are placed.
  std::string text, copied;
  for (int i = 0; i < 12; ++i) {
    const std::string line =
        std::to_string(300 - i) + "\t" + std::to_string(10 * (12 - i)) + "\t" + std::to_string(12 - i);
    text += line + "\n";
    copied += line + "\r\n";
  }
  SetClipboard(text);
  Choose(w->cmbInp[1], "DAM1");
  syltest::TypeInto(w->txtInp[SF::Discharge], "77");  // typed in a box, not yet checked
  Chord(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(12, w->Grid().GridRowCount);
  EXPECT_EQ(14, w->MSFlexGrid1->rowCount() + 1);  // heading, 12 rows, the blank row
  EXPECT_EQ("120", Text(w->txtInp[SF::Discharge]));  // row 1's discharge, not the box's 77
  Chord(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(copied + BlankRows(1), Clipboard());
  AcceptAndCompare(w, "struct/pasted.expected.tmp");
}

TEST_F(StructWindow, PastesThatChangeNothing) {
  frmStruct* w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "DAM1");
  const std::string dam1 = "100.\t0.\t0.\r\n102.\t12.\t3.\r\n104.\t30.\t8.\r\n" + BlankRows(7);
  const std::string other = "1\t2\t3\r\n";
  struct Case {
    const char* name;
    const char* clipboard;
    Qt::KeyboardModifiers mods;
  } cases[] = {
      {"an empty clipboard", "", Qt::ControlModifier},
      {"a blank first cell", "\t2\t3\r\n", Qt::ControlModifier},
      {"an over-long first cell", "12345678901\t2\t3\r\n", Qt::ControlModifier},
      {"Ctrl+Shift+V", "1\t2\t3\r\n", Qt::ControlModifier | Qt::ShiftModifier},
  };
  for (const Case& c : cases) {
    SetClipboard(c.clipboard);
    syltest::HandClick(w->txtInp[SF::StartElevation]);
    Chord(Qt::Key_V, c.mods);
    EXPECT_EQ("100.", Text(w->txtInp[SF::StartElevation])) << c.name;  // nothing pasted into the box
    EXPECT_EQ(3, w->Grid().GridRowCount) << c.name;
    EXPECT_EQ("104.", Cell(w->MSFlexGrid1, 3, 0)) << c.name;
  }
  // Ctrl+Shift+C leaves the clipboard alone; Ctrl+C copies.
  SetClipboard(other);
  syltest::HandClick(w->txtInp[SF::StartElevation]);
  Chord(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(other, Clipboard());
  Chord(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(dam1, Clipboard());

  // Without a starting elevation no paste is taken.
  Enter(w->txtInp[SF::StartElevation], "");
  SetClipboard(other);
  syltest::HandClick(w->txtInp[SF::Elevation]);
  Chord(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(3, w->Grid().GridRowCount);
  EXPECT_EQ("", Text(w->txtInp[SF::Elevation]));
  syltest::Click(w->cmdCancel);
  ProcessEvents();
  EXPECT_EQ(ReadFileBytes(Fixture("struct/start.tmp")), ReadFileBytes(temp(kStruct)));
}
