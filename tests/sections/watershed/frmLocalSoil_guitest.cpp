/*
 * Drives the local soil editor and the sorted soil list through simulated typing, pasting and
 * clicks, then checks the widgets and the bytes on disk. The editor tests open the window from the
 * File menu on a soil file, change soils by name, and accept. The list test writes its own file
 * and reopens the display after each rewrite. Both windows work on the path held in the session,
 * so the editor must be started before that file is written or read.
 */
#include "sections/watershed/frmLocalSoil.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include "toolkit/GridControl_qt.h"
#include <QTest>

#include "controller/MainMenu.h"
#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/watershed/frmDisplaySoil.h"
#include "support/Golden.h"
#include "support/UserFileWindow.h"
#include "support/HandInput.h"
#include "toolkit/FileOps.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;

namespace {

class LocalSoilWindows : public syltest::UserFileWindowFixture {
 protected:
  // Starts the editor with the fixture as the user's local soil file and opens the soil
  // window from the File menu.
  frmLocalSoil* Open(const std::string& fixture = "localdata/soils.txt") {
    return openFromFileMenu<frmLocalSoil>(kFileLocalSoil, &Session::LocalSoilFile, fixture);
  }
  static std::string file() { return session().LocalSoilFile; }

  // Turns the four group boxes into a fixed-width text. Check1[2] to Check1[5] stand for A to D,
  // so a soil with boxes 2 and 5 checked gives "A--D".
  static std::string Checked(const frmLocalSoil* w) {
    std::string s;
    for (int i = 2; i <= 5; ++i) s += w->Check1[i]->isChecked() ? static_cast<char>('A' + i - 2) : '-';
    return s;
  }
  // The rows of the soil list, name and group text.
  static std::vector<std::string> Rows(const frmDisplaySoil* d) {
    std::vector<std::string> rows;
    QtGrid grid(d->MSFlexGrid1, 1);
    // Row 0 of the grid wrapper is the heading, so the soils start at row 1.
    for (int r = 1; r < grid.Rows(); ++r) rows.push_back(grid.Text(r, 0) + "|" + grid.Text(r, 1));
    return rows;
  }
};

}  // namespace

TEST_F(LocalSoilWindows, EditAddDeleteAndAccept) {
  // QPointer becomes null when the window is destroyed, which is how the end of the test sees that
  // Accept closed it.
  QPointer<frmLocalSoil> w = Open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Local Soil / HSG", FromQ(w->windowTitle()));
  EXPECT_EQ((std::vector<std::string>{"Alder Loam", "Bay Silt", "Cedar Clay", "Dune Sand"}), Items(w->cmbInp[1]));

  Choose(w->cmbInp[1], "Bay Silt");
  EXPECT_EQ("A--D", Checked(w));
  EXPECT_EQ(w->cmbInp[1], QApplication::focusWidget());  // Enter keeps the focus on the name
  // Each click toggles a box: D goes off and B comes on, so Bay Silt changes from "A--D" to
  // "AB--".
  syltest::HandClick(w->Check1[5]);
  syltest::HandClick(w->Check1[3]);

  // The name is typed with a trailing blank, yet the list checked below holds "Eel Clay" without
  // it.
  Choose(w->cmbInp[1], "Eel Clay ");
  EXPECT_EQ("----", Checked(w));
  syltest::HandClick(w->Check1[4]);
  Choose(w->cmbInp[1], "cedar clay");  // a second soil behind the one list item
  EXPECT_EQ("----", Checked(w));
  syltest::HandClick(w->Check1[2]);
  Choose(w->cmbInp[1], "Fen");  // no group: not written
  EXPECT_EQ((std::vector<std::string>{"Alder Loam", "Bay Silt", "Cedar Clay", "Dune Sand", "Eel Clay", "Fen"}),
            Items(w->cmbInp[1]));

  Choose(w->cmbInp[1], "Alder Loam");
  EXPECT_EQ("-B-D", Checked(w));
  // The answer has to be set before the click, because the question comes up while the click is
  // being handled.
  prompter->expect("Delete Current Local Soil Data ?", MsgResult::Yes, "Sylvanor", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ("", Text(w->cmbInp[1]));
  EXPECT_EQ("----", Checked(w));

  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("localdata/soils.window.expected.txt", ReadFileBytes(file()));
  EXPECT_FALSE(session().DataChanged);
}

TEST_F(LocalSoilWindows, NamesTakeNoQuoteAnd25CharactersAndAFailedAcceptStaysOpen) {
  QPointer<frmLocalSoil> w = Open("");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ(0, w->cmbInp[1]->count());
  QLineEdit* name = w->cmbInp[1]->lineEdit();
  w->cmbInp[1]->setFocus();
  ProcessEvents();
  // The quote is dropped as it is typed, leaving "Mucky". The paste loses its two quotes but keeps
  // its leading blank, giving "Mucky Peat".
  QTest::keyClicks(name, "Muck\"y");
  QApplication::clipboard()->setText(" \"Peat\"");
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ("Mucky Peat", FromQ(name->text()));
  // Ten characters are already in the box, so only 15 of these 30 fit below the limit of 25.
  QTest::keyClicks(name, QString(30, 'x'));
  EXPECT_EQ(25, name->text().size());
  QTest::keyClick(name, Qt::Key_Return);
  ProcessEvents();
  syltest::HandClick(w->Check1[5]);

  // A fatal failure inside a helper only leaves that helper; the macro makes it end this test too.
  ASSERT_NO_FATAL_FAILURE(acceptRefused(w, file()));
  EXPECT_FALSE(FileExists(file()));

  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_EQ("\"Mucky Peat" + std::string(15, 'x') + "\",\"D\"\r\n\"\"\r\n", ReadFileBytes(file()));
}

TEST_F(LocalSoilWindows, TheFileItemShowsTheOpenWindowAgainWithoutRereading) {
  QPointer<frmLocalSoil> w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "Gley");
  // With the file gone, the unsaved Gley and the four soils read earlier can only come from the
  // window's memory.
  DeleteFile(file());
  // Another record window opened meanwhile leaves the soils alone.
  main->Form_Activate();
  main->OpenSectionRow(ListRowOf(kReach));
  ProcessEvents();
  syltest::Trigger(main->mnuFileItem[kFileLocalSoil]);
  ProcessEvents();
  EXPECT_EQ(w, syltest::VisibleWindow<frmLocalSoil>());
  EXPECT_EQ(5u, w->Entries().size());
  EXPECT_EQ(5, w->cmbInp[1]->count());
}

TEST_F(LocalSoilWindows, TheListSortsWithoutRegardToCaseAndFindsByPrefix) {
  ASSERT_TRUE(startEditor());
  // Sorted, the blank puts " Clay" first, "Alder" and "ALDER" compare equal and stay in file
  // order, and "bay" precedes "beach sand".
  WriteFileBytes(file(), "\"beach sand\",\"a\"\r\n\"Alder\",\"B/D\"\r\n\" Clay\",\"C\"\r\n\"ALDER\",d\r\n\"bay\",\"C\"\r\n\"\"\r\n");
  QPointer<frmDisplaySoil> d = ShowDisplaySoil();
  syltest::ShowAndExpose(d);
  EXPECT_EQ("Display Local Soil/HSG", FromQ(d->windowTitle()));
  EXPECT_EQ("Soil Identifier ", FromQ(d->MSFlexGrid1->model()->headerData(0, Qt::Horizontal).toString()));
  EXPECT_EQ("HSG ", FromQ(d->MSFlexGrid1->model()->headerData(1, Qt::Horizontal).toString()));
  EXPECT_EQ((std::vector<std::string>{" Clay|C", "Alder|B/D", "ALDER|d", "bay|C", "beach sand|a"}), Rows(d));

  QtGrid grid(d->MSFlexGrid1, 1);
  QLineEdit* find = d->txtInp[1];
  // The steps build on each other's text and must run in order.
  struct Step {
    const char* typed;  // appended to the find box
    const char* text;   // the find box afterwards
    int selected;       // GridSelRow
  };
  // "B" stops at row 4 (bay) and "Be" at row 5 (beach sand). "Bez" matches nothing, so row 5 stays
  // selected, and the blank typed last is not taken.
  const Step steps[] = {{"B", "B", 4}, {"e", "Be", 5}, {"z", "Bez", 5}, {" ", "Bez", 5}};
  find->setFocus();
  for (const Step& s : steps) {
    QTest::keyClicks(find, s.typed);
    EXPECT_EQ(s.text, FromQ(find->text()));
    EXPECT_EQ(s.selected, d->Grid().GridSelRow) << s.text;
    EXPECT_EQ(Colour::Green, grid.CellColour(s.selected, 1));
  }
  find->clear();  // deleting the find text keeps the selection
  EXPECT_EQ(5, d->Grid().GridSelRow);
  QTest::keyClicks(find, " a");
  EXPECT_EQ("a", FromQ(find->text()));
  EXPECT_EQ(2, d->Grid().GridSelRow);
  // Moving the selection to row 2 must also take the green off the row left behind.
  EXPECT_EQ(Colour::White, grid.CellColour(5, 0));
  EXPECT_EQ(Colour::Green, grid.CellColour(2, 0));
  QTest::keyClicks(find, "lder");
  EXPECT_EQ(2, d->Grid().GridSelRow);  // the first in the sorted order
  find->clear();
  // Row 2 is left over from the search for "alder"; "c" itself finds nothing.
  QTest::keyClicks(find, "c");
  EXPECT_EQ(2, d->Grid().GridSelRow);  // a leading blank hides " Clay" from its first letter
  d->cmdCancel_Click();
  ProcessEvents();
  EXPECT_TRUE(d.isNull());

  // Only the end record: the heading alone; no file: the heading and one empty row.
  WriteFileBytes(file(), "\"\"\r\n");
  d = ShowDisplaySoil();
  // The widget's own row count leaves out the heading, unlike the row numbers of QtGrid.
  EXPECT_EQ(0, d->MSFlexGrid1->rowCount());
  d->close();
  ProcessEvents();
  DeleteFile(file());
  d = ShowDisplaySoil();
  EXPECT_EQ(1, d->MSFlexGrid1->rowCount());
  // The empty row does not match, and this new window has no earlier selection to keep.
  QTest::keyClicks(d->txtInp[1], "a");
  EXPECT_EQ(kNoRow, d->Grid().GridSelRow);
}
