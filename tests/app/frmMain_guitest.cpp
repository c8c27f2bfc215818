/*
 * Starts the editor in a test folder and checks how the main window's menus, section list and
 * entry windows follow the files on disk and the flags in the session. A test calls startEditor()
 * first, then looks at the window through main and at the data through session(). Tests that
 * change a file or a flag call Form_Activate() so that menus and rows are worked out again. An
 * expected message box is queued on prompter before the step that raises it.
 */
#include "app/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cstdlib>

#include "toolkit/Session.h"
#include "platform/Text.h"
#include "support/EditorFixture.h"
#include "toolkit/FileOps.h"

using namespace syl;
using syltest::EditorFixture;

class MainWindow : public EditorFixture {};

TEST_F(MainWindow, MissingCommonDataFolderIsFatal) {
  // Set before startEditor(), as the folder is looked up during startup. The test does not create
  // "nowhere", so startup has to stop with the queued message and return false.
  setenv("SYLVANOR_COMMON_APPDATA", (dir / "nowhere").c_str(), 1);
  prompter->expect("The Common AppData directory on this machine cannot be located! Sylvanor is aborting!",
                   MsgResult::OK, "Fatal error, unable to locate Almora Rainfall Data on this machine",
                   MsgIcon::Critical);
  EXPECT_FALSE(startEditor());
}

TEST_F(MainWindow, FirstStart) {
  ASSERT_TRUE(startEditor());
  Session& s = session();
  EXPECT_TRUE(FolderExists(profile + "/Application Data/Ostrel/temp"));
  EXPECT_EQ(common + "/Ostrel/Shared Engineering Data/", s.SharedDataDir);
  EXPECT_EQ(kUntitled, s.InputFileName);
  EXPECT_EQ("Sylvanor System Controller /  Editor ", main->windowTitle().toStdString());

  syltest::ShowAndExpose(main.get());
  EXPECT_TRUE(main->fraDisclaimer->isVisible());
  EXPECT_TRUE(main->cmdHelp->isVisible());
  EXPECT_EQ(" New User ?    Click Here", main->cmdHelp->text().toStdString());
  EXPECT_FALSE(main->fraSections->isVisible());
  EXPECT_FALSE(main->mnuRun->isVisible());
  EXPECT_FALSE(main->mnuView->isVisible());
  EXPECT_FALSE(main->mnuPlots->isVisible());
  EXPECT_FALSE(main->mnuFileItem[14]->isEnabled());
  EXPECT_TRUE(main->mnuFileItem[15]->isEnabled());
  EXPECT_FALSE(main->mnuViewItem[9]->isEnabled());

  ASSERT_EQ(kListRowCount, main->CurrentLst->count());
  EXPECT_EQ("     Sylvanor Identifier:", FromQ(main->CurrentLst->item(ListRowOf(kIdentifier))->text()));
  for (Section section : kListSections) EXPECT_TRUE(FileExists(temp(section))) << section;

  // Menu items keep their fixed indexes.
  EXPECT_EQ("Import NOAA Atlas Data", main->mnuFileItem[8]->text().toStdString());
  EXPECT_EQ("Smoothed NOAA File", main->mnuViewItem[9]->text().toStdString());
  EXPECT_EQ("Smoothing NOAA Data", main->mnuHelpItem[12]->text().toStdString());
}

TEST_F(MainWindow, ActivationOffersRunOnlyForANamedUnchangedSession) {
  ASSERT_TRUE(startEditor());
  Session& s = session();
  std::string input = dir / "basin.inp";
  // The test puts the name into the session directly instead of opening the file through the menu,
  // so the file only has to exist with some content.
  WriteFileBytes(input, "x\r\n");
  s.InputFileName = input;
  main->Form_Activate();
  EXPECT_TRUE(main->mnuRun->isVisible());
  EXPECT_FALSE(main->mnuPlots->isVisible());  // no printed-page file
  EXPECT_EQ(dir / "basin.out", s.OutFileName);

  WriteFileBytes(dir / "basin.out", "page\r\n");
  main->Form_Activate();
  EXPECT_TRUE(main->mnuPlots->isVisible());

  s.DataChanged = true;
  main->Form_Activate();
  EXPECT_FALSE(main->mnuRun->isVisible());
  EXPECT_FALSE(main->mnuView->isVisible());
  EXPECT_FALSE(main->mnuPlots->isVisible());

  // DataChanged goes back to false first, so a hidden Run menu can be put down to UnknownSections
  // alone.
  s.DataChanged = false;
  s.UnknownSections = true;
  main->Form_Activate();
  EXPECT_FALSE(main->mnuRun->isVisible());
}

TEST_F(MainWindow, EarlierTempFilesAreMarkedAndNewSessionDeletesThem) {
  // This second Session only works out the paths under the same profile folder. The storm file
  // must be in place before startEditor(), because the test is about files that startup finds.
  Session pre;
  pre.setFolders(profile, "/");
  pre.createUserFolders();
  WriteFileBytes(pre.TempFile[kStorm], "STORM ANALYSIS\r\n");
  ASSERT_TRUE(startEditor());
  // A marked row begins with X and three blanks, four characters, while an unmarked one begins
  // with five blanks, so the two texts differ in length.
  EXPECT_EQ("X   Storm Analysis:", FromQ(main->CurrentLst->item(ListRowOf(kStorm))->text()));
  // With storm data present this row is twenty blanks and opens nothing. The test that opens every
  // row starts without that data, so whether a row opens depends on what other sections hold.
  EXPECT_EQ(std::string(20, ' '), FromQ(main->CurrentLst->item(ListRowOf(kPSH))->text()));
  EXPECT_FALSE(main->mnuRun->isVisible());

  // Blank rows and rows past the list open nothing.
  EXPECT_FALSE(main->OpenSectionRow(ListRowOf(kPSH)));
  EXPECT_FALSE(main->OpenSectionRow(kListRowCount));

  session().DataChanged = true;
  main->NewSession();
  EXPECT_FALSE(FileExists(temp(kStorm)));
  // NewSession() deletes the temp file but leaves DataChanged as it was; code that needs the flag
  // cleared has to do so itself.
  EXPECT_TRUE(session().DataChanged);
  EXPECT_FALSE(main->mnuFileItem[14]->isEnabled());
  main->Form_Activate();
  EXPECT_EQ("     Storm Analysis:", FromQ(main->CurrentLst->item(ListRowOf(kStorm))->text()));
}

TEST_F(MainWindow, EveryRowOfTheListOpensItsSectionsWindow) {
  ASSERT_TRUE(startEditor());
  for (int row = 0; row < kListRowCount; ++row) {
    EXPECT_TRUE(main->OpenSectionRow(row)) << row;
    EXPECT_EQ(kListSections[row], main->LastSection);
  }
  main->CloseEntryWindows();
}

TEST_F(MainWindow, ClickingARowOpensItsWindowOnce) {
  int made = 0;
  ASSERT_TRUE(startEditor());
  // After the main window has registered its own windows.
  frmMain::RegisterSectionWindow(kGlobal, [&] {
    ++made;
    auto* w = new QWidget;
    w->setWindowTitle("probe");
    return w;
  });
  // The frame is hidden at a first start, so it is shown here to let the clicks reach the list.
  main->fraSections->setVisible(true);
  syltest::ShowAndExpose(main.get());
  syltest::ClickListRow(main->CurrentLst, ListRowOf(kGlobal));
  syltest::ClickListRow(main->CurrentLst, ListRowOf(kGlobal));
  EXPECT_EQ(1, made);
  EXPECT_EQ(kGlobal, main->LastSection);

  // Closed and opened again before its deletion has run: a fresh window, never the dying one.
  QWidget* first = QApplication::activeWindow();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "probe") first = w;
  ASSERT_NE(nullptr, first);
  first->close();
  // No events are processed between close() and this call; doing so could let the deletion run
  // first, and the case would go untested.
  EXPECT_TRUE(main->OpenSectionRow(ListRowOf(kGlobal)));
  EXPECT_EQ(2, made);
  syltest::ProcessEvents();
  // The registration is static and its function refers to the local variable made, so it is
  // cleared before that variable goes out of scope.
  frmMain::RegisterSectionWindow(kGlobal, nullptr);
}
