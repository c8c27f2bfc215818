/*
 * Edits the user's local land-use file through its window and compares the file written on accept
 * byte for byte. Choosing a name finds or creates an entry, the boxes 2 to 5 fill its curve
 * numbers A to D, and accept writes the entries with a closing blank record. Changes stay in the
 * window until then, so several tests disturb the session or the file meanwhile and check that the
 * entries survive. Box colours tell the outcome of an entry: cyan for accepted, red for refused,
 * white for not yet visited.
 */
#include "sections/watershed/frmLocalLanduse.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "controller/MainMenu.h"
#include "app/frmMain.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/network/frmReaches.h"
#include "support/Golden.h"
#include "support/UserFileWindow.h"
#include "support/HandInput.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;

namespace {

class LocalLanduseWindow : public syltest::UserFileWindowFixture {
 protected:
  // Starts the editor with the fixture as the user's local land-use file and opens the window
  // from the File menu.
  frmLocalLanduse* Open(const std::string& fixture = "localdata/landuse.txt") {
    return openFromFileMenu<frmLocalLanduse>(kFileLocalLandUse, &Session::LocalLandUseFile, fixture);
  }
  // Asks the session anew at each call, so it gives the path in force at that moment.
  static std::string file() { return session().LocalLandUseFile; }
};

}  // namespace

TEST_F(LocalLanduseWindow, EditAddDeleteAndAccept) {
  QPointer<frmLocalLanduse> w = Open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Local Land Use   Current File - " + file(), FromQ(w->windowTitle()));
  // Read on past the blank name; listed as read.
  EXPECT_EQ((std::vector<std::string>{"Brush", "Orchard", "Residential Lots Quarter Acre, Fully Paved"}),
            Items(w->cmbInp[1]));
  EXPECT_EQ("Curve Number \"C\"", FromQ(w->lblInput[4]->text()));

  Choose(w->cmbInp[1], "Orchard");
  EXPECT_EQ(Colour::Cyan, BackColor(w->cmbInp[1]));
  EXPECT_EQ(w->txtInp[2], Focus());
  EXPECT_EQ("43", Text(w->txtInp[2]));
  EXPECT_EQ("82", Text(w->txtInp[5]));
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[5]));
  // Enter accepts A to C unchanged and carries the focus on to D, the box to be edited.
  for (int i = 2; i <= 4; ++i) syltest::PressEnter(w->txtInp[i]);
  Enter(w->txtInp[5], "85");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[5]));
  EXPECT_EQ(w->cmbInp[1], Focus());  // D hands the focus back to the name

  // A new land use with blanks around its name, A blank, C refused and kept as typed.
  Choose(w->cmbInp[1], " Hay Meadow ");
  EXPECT_EQ("", Text(w->txtInp[2]));
  Enter(w->txtInp[2], "");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[2]));
  Enter(w->txtInp[3], "61");
  Enter(w->txtInp[4], "150");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[4]));
  EXPECT_EQ(w->txtInp[4], Focus());  // a refused box keeps the focus
  // Moving on to another box neither clears the refused 150 nor its colour.
  syltest::HandClick(w->txtInp[5]);
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[4]));

  // No curve number of 30 or more: not written.
  Choose(w->cmbInp[1], "Fallow");
  Enter(w->txtInp[2], "20");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[2]));

  Choose(w->cmbInp[1], "Brush");
  prompter->expect("Delete Current Local Land Use Data ?", MsgResult::No, "Local Land Use", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  EXPECT_EQ("Brush", Text(w->cmbInp[1]));
  prompter->expect("Delete Current Local Land Use Data ?", MsgResult::Yes, "Local Land Use", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  // After Yes the name and the boxes are blank and the focus is back on the name, ready for the
  // next entry. Brush is gone from the list, which stays in alphabetical order.
  EXPECT_EQ("", Text(w->cmbInp[1]));
  EXPECT_EQ("", Text(w->txtInp[2]));
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ((std::vector<std::string>{"Fallow", "Hay Meadow", "Orchard", "Residential Lots Quarter Acre, Fully Paved"}),
            Items(w->cmbInp[1]));

  syltest::Click(w->cmdFinished);
  ProcessEvents();
  // A successful accept destroys the window, which is why w is a QPointer and is not used again.
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("localdata/landuse.expected.txt", ReadFileBytes(file()));
  EXPECT_FALSE(session().DataChanged);  // the input file is not touched
}

TEST_F(LocalLanduseWindow, NoNameRefusesEverythingAndCaseMakesASecondEntry) {
  QPointer<frmLocalLanduse> w = Open("");
  ASSERT_NE(nullptr, w);
  EXPECT_EQ(0, w->cmbInp[1]->count());
  // With no entry chosen every box is refused; the name's colour shows at its next focus change.
  Enter(w->txtInp[2], "61");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[2]));
  Choose(w->cmbInp[1], "");
  EXPECT_EQ(w->cmbInp[1], Focus());
  // The blank name is refused at once, but the red shows on the box with index 1 first. The two
  // clicks below take the focus away and back, and then the combo box shows it too.
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[1]));
  syltest::HandClick(w->txtInp[3]);
  syltest::HandClick(w->cmbInp[1]);
  EXPECT_EQ(Colour::Red, BackColor(w->cmbInp[1]));

  // Delete with a blank name asks nothing.
  syltest::Click(w->cmdDelCur);

  Choose(w->cmbInp[1], "Lawn");
  EXPECT_EQ(Colour::Cyan, BackColor(w->cmbInp[1]));
  Enter(w->txtInp[2], "50");
  Enter(w->txtInp[3], "");
  // Blanks are allowed before the first number, as for Hay Meadow with a blank A and 61 for B, but
  // not in a box entered after one.
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[3]));  // a blank B after A of 50
  Enter(w->txtInp[3], "60");
  // Entries are told apart by case while the list is not, so "LAWN" starts blank instead of
  // showing Lawn's 50 and 60.
  Choose(w->cmbInp[1], "LAWN");
  EXPECT_EQ("", Text(w->txtInp[2]));  // a second entry behind the one list item
  Enter(w->txtInp[2], "70");
  EXPECT_EQ((std::vector<std::string>{"Lawn"}), Items(w->cmbInp[1]));
  ASSERT_EQ(2u, w->Entries().size());

  syltest::Click(w->cmdFinished);
  ProcessEvents();
  // Each record has five quoted fields and ends in CR LF; a lone blank name closes the file.
  // LAWN's B to D were never entered, so they are written blank without being refused.
  EXPECT_EQ("\"Lawn\",\"50\",\"60\",\"\",\"\"\r\n\"LAWN\",\"70\",\"\",\"\",\"\"\r\n\"\"\r\n", ReadFileBytes(file()));
}

TEST_F(LocalLanduseWindow, QuotesCannotBeTypedOrPastedAndLengthsAreHeld) {
  QPointer<frmLocalLanduse> w = Open();
  ASSERT_NE(nullptr, w);
  QLineEdit* name = w->cmbInp[1]->lineEdit();
  w->cmbInp[1]->setFocus();
  ProcessEvents();
  // Fields are written between quotes, so a quote inside a name would break its record. Typing and
  // pasting are tried separately, as they reach the box by different ways.
  QTest::keyClicks(name, "Ab\"c");
  EXPECT_EQ("Abc", FromQ(name->text()));
  QApplication::clipboard()->setText("\"Rye\" grass");
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ("AbcRye grass", FromQ(name->text()));
  name->selectAll();
  QTest::keyClicks(name, QString(40, 'x'));
  // Typing stops at 35 characters. The name picked further down has 42 and must not be cut, or it
  // would no longer match its entry.
  EXPECT_EQ(35, name->text().size());

  syltest::TypeInto(w->txtInp[2], "\"7\"2.55");
  EXPECT_EQ("72.55", Text(w->txtInp[2]));

  // A longer name read from the file is shown and found whole when it is picked.
  w->cmbInp[1]->setFocus();
  ProcessEvents();
  // Index 2 is the third list item, counted from 0; Tab then leaves the box and so makes the
  // choice count.
  w->cmbInp[1]->setCurrentIndex(2);
  syltest::PressTab(w->cmbInp[1]);
  ProcessEvents();
  EXPECT_EQ("Residential Lots Quarter Acre, Fully Paved", Text(w->cmbInp[1]));
  EXPECT_EQ("98", Text(w->txtInp[4]));
  // Entries count from 1. A cut or unmatched name would have made a fourth entry and given 4 here.
  EXPECT_EQ(3, w->CurrentEntry);  // the entry read, not a new one
}

TEST_F(LocalLanduseWindow, HeaderAndLabelsShowTheirHelp) {
  QPointer<frmLocalLanduse> w = Open();
  ASSERT_NE(nullptr, w);
  EXPECT_FALSE(w->txtHelp->isVisible());
  syltest::HandClick(w->lblHeader);
  EXPECT_EQ(0u, FromQ(w->txtHelp->toPlainText()).find("          Local Land Use \n"));
  // Going from one label to the next keeps the help open and changes its text. A second click on
  // the same label, after the loop, closes it.
  for (int i = 1; i <= 5; ++i) {
    syltest::HandClick(w->lblInput[i]);
    EXPECT_TRUE(w->txtHelp->isVisible()) << i;
    EXPECT_FALSE(w->txtHelp->toPlainText().isEmpty()) << i;
  }
  syltest::HandClick(w->lblInput[5]);
  EXPECT_FALSE(w->txtHelp->isVisible());
}

TEST_F(LocalLanduseWindow, AFailedAcceptKeepsTheWindowOpenWithItsEntries) {
  QPointer<frmLocalLanduse> w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "Orchard");
  Enter(w->txtInp[2], "44");
  // The new file cannot be made beside the old one.
  ASSERT_NO_FATAL_FAILURE(acceptRefused(w, file()));
  EXPECT_EQ("44", Text(w->txtInp[2]));
  EXPECT_EQ(ReadFileBytes(Fixture("localdata/landuse.txt")), ReadFileBytes(file()));

  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());
  // Position 0, because Orchard is the first record of the file. The second accept writes the 44
  // that the refused one left in the window.
  EXPECT_EQ(0u, ReadFileBytes(file()).find("\"Orchard\",\"44\",\"65\""));
}

TEST_F(LocalLanduseWindow, OtherWindowsAndSavingLeaveTheEntriesAlone) {
  QPointer<frmLocalLanduse> w = Open();
  ASSERT_NE(nullptr, w);
  // The same edits as in EditAddDeleteAndAccept apart from Fallow, which is not written anyway, so
  // the same expected file applies.
  Choose(w->cmbInp[1], "Orchard");
  for (int i = 2; i <= 4; ++i) syltest::PressEnter(w->txtInp[i]);
  Enter(w->txtInp[5], "85");
  Choose(w->cmbInp[1], " Hay Meadow ");
  Enter(w->txtInp[2], "");
  Enter(w->txtInp[3], "61");
  Enter(w->txtInp[4], "150");
  syltest::HandClick(w->txtInp[5]);
  Choose(w->cmbInp[1], "Brush");
  prompter->expect("Delete Current Local Land Use Data ?", MsgResult::Yes, "Local Land Use", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);

  // A record window loads its records, and the input file is saved (which reads the local file).
  main->Form_Activate();
  EXPECT_NE(nullptr, openSection<frmReaches>(kReach));
  // The save needs a file name, and the message expected next repeats it.
  session().InputFileName = dir / "basin.inp";
  prompter->expect("Data Saved in file: " + session().InputFileName, MsgResult::OK, "Sylvanor System");
  main->mnuFileItem_Click(kFileSave);
  ProcessEvents();

  syltest::ShowAndExpose(w);
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_GOLDEN("localdata/landuse.expected.txt", ReadFileBytes(file()));
}

TEST_F(LocalLanduseWindow, ALandUseMergedByOpeningAnInputFileSurvivesAccept) {
  QPointer<frmLocalLanduse> w = Open();
  ASSERT_NE(nullptr, w);
  // Clover exists only in the window when the input file is opened, and Hemp only in the file
  // afterwards. Accept has to bring the two together.
  Choose(w->cmbInp[1], "Clover");
  Enter(w->txtInp[2], "59");

  const std::string input = dir / "merge.inp";
  CopyFile(Fixture("localdata/merge.inp"), input);
  dialogs->expect(input);
  syltest::Trigger(main->mnuFileItem[kFileOpen]);
  ProcessEvents();
  ASSERT_EQ(input, session().InputFileName);
  ASSERT_NE(std::string::npos, ReadFileBytes(file()).find("\"Hemp\""));  // merged meanwhile

  ASSERT_FALSE(w.isNull());
  syltest::ShowAndExpose(w);
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  // Entries keep the order they were read in, then come new ones, then those merged into the file;
  // the alphabetical order belongs to the list alone. Hemp's "61." and "70." keep their trailing
  // point, so the text is passed on and not reformatted as a number.
  EXPECT_EQ(
      "\"Orchard\",\"43\",\"65\",\"76\",\"82\"\r\n\"Brush\",\"48\",\"67\",\"77\",\"83\"\r\n"
      "\"Residential Lots Quarter Acre, Fully Paved\",\"\",\"\",\"98\",\"98\"\r\n"
      "\"Clover\",\"59\",\"\",\"\",\"\"\r\n\"Hemp\",\"61.\",\"70.\",\"\",\"\"\r\n\"\"\r\n",
      ReadFileBytes(file()));
}

TEST_F(LocalLanduseWindow, TheFileItemShowsTheOpenWindowAgainWithoutRereading) {
  QPointer<frmLocalLanduse> w = Open();
  ASSERT_NE(nullptr, w);
  Choose(w->cmbInp[1], "Vetch");
  // With the file gone, reading it again would lose the three entries that came from it, so the
  // counts below show that the window was only brought back.
  DeleteFile(file());
  syltest::Trigger(main->mnuFileItem[kFileLocalLandUse]);
  ProcessEvents();
  EXPECT_EQ(w, syltest::VisibleWindow<frmLocalLanduse>());
  EXPECT_EQ(4, w->cmbInp[1]->count());
  EXPECT_EQ(4u, w->Entries().size());  // the three read and Vetch
}
