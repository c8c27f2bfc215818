/*
 * Drives the verification window against a temporary options file and checks both the boxes and
 * the exact bytes. A test usually writes that file, opens the window, clicks boxes, then accepts
 * or cancels and reads the file again. In the expected text a line has a 20-character label, then
 * two columns per flag: flags 1 to 30 on DATA PREP, 31 to 41 on PROCESSING. The window, the file,
 * the session's DataChanged mark and the prompter's expected questions are shared state, so a
 * question is queued before the click that raises it.
 */
#include "controller/frmVerification.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "toolkit/Session.h"
#include "app/frmMain.h"
#include "platform/Text.h"
#include "support/EditorFixture.h"
#include "support/HandInput.h"
#include "toolkit/FileOps.h"
#include "toolkit/HelpList.h"

using namespace syl;
using syltest::EditorFixture;

namespace {

// Padded to 40 characters (13 + 27), so text placed after it starts in column 41.
const std::string kHeaderLine = std::string("VERIFICATION:") + std::string(27, ' ');
// Both labels fill 20 characters, which puts flag n of DATA PREP at offset 20 + 2(n - 1), and flag
// n of PROCESSING at 20 + 2(n - 31).
const std::string kDataPrep = std::string(10, ' ') + "DATA PREP ";
const std::string kProcessing = std::string(10, ' ') + "PROCESSING";

}  // namespace

class VerificationWindow : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on without a
    // started editor.
    ASSERT_TRUE(startEditor());
  }
  frmVerification* open() { return openSection<frmVerification>(kVerif); }
  // Lists the flags that are on, hidden boxes included, because visibility is not looked at. The
  // numbers come in Check1's own order, and the tests compare them with ascending lists.
  std::vector<int> checked(frmVerification* w) {
    std::vector<int> on;
    for (auto& [i, box] : w->Check1)
      if (box->isChecked()) on.push_back(i);
    return on;
  }
};

TEST_F(VerificationWindow, AcceptWritesTheCheckedFlagsAndTheWindowLoadsThemBack) {
  // Set before the window opens, since the title is expected to carry this name.
  session().InputFileName = "/data/basin.inp";
  frmVerification* w = open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("Verification   Current File - /data/basin.inp", FromQ(w->windowTitle()));
  EXPECT_TRUE(checked(w).empty());
  EXPECT_EQ("Dimensionless Unit  Hydrograph Read", FromQ(w->lblInput[2]->text()));
  // Flag 1 has a box that the user can't see; its value can still come from the file, as the next
  // test shows.
  EXPECT_FALSE(w->Check1[1]->isVisible());
  EXPECT_TRUE(w->Check1[40]->isVisible());

  for (int i : {4, 29, 36, 40}) syltest::Click(w->Check1[i]);
  syltest::Click(w->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmVerification>());
  EXPECT_TRUE(session().DataChanged);
  // Flag 4 lands at offset 6 after the label and flag 29 at 56 (6 + 2 + 48); the last blanks fill
  // out flags 29 and 30.
  std::string dataPrep = kDataPrep + std::string(6, ' ') + "Y " + std::string(48, ' ') + "Y   ";
  // Flag 36 is the sixth on this line, so it sits at offset 10, and flag 40 at 18.
  std::string processing = kProcessing + std::string(10, ' ') + "Y       Y   ";
  // Guards the hand-counted blanks: 20 + 30 flags x 2 = 80, and 20 + 11 flags x 2 = 42. A slip
  // here stops the test before the file is blamed.
  ASSERT_EQ(80u, dataPrep.size());
  ASSERT_EQ(42u, processing.size());
  EXPECT_EQ(kHeaderLine + "\r\n" + dataPrep + "\r\n" + processing + "\r\n\r\n", ReadFileBytes(temp(kVerif)));

  // Reopening proves that reading uses the same columns as writing.
  w = open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ((std::vector<int>{4, 29, 36, 40}), checked(w));
}

TEST_F(VerificationWindow, HiddenFlagsSurviveAndNothingCheckedEmptiesTheFile) {
  CopyFile(syltest::Fixture("options/verification_handwritten.tmp"), temp(kVerif));
  frmVerification* w = open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ((std::vector<int>{1, 2, 4, 29, 31, 41}), checked(w));

  // Only the hidden flags are left: they keep the section.
  for (int i : {2, 4, 29, 31}) syltest::Click(w->Check1[i]);
  // The line of no kind goes with the changed flags, and is named first.
  prompter->expect("The text outside the fields of the verification options (SOMETHING Y Y Y) will not be "
                   "written.\rAccept without it?",
                   MsgResult::Yes, "Verification", MsgIcon::Question);
  syltest::Click(w->cmdFinished);
  // Flag 1 stays at offset 0 of its line and flag 41 at offset 20 of the other, so neither line is
  // dropped.
  EXPECT_EQ(kHeaderLine + "\r\n" + kDataPrep + "Y " + std::string(58, ' ') + "\r\n" + kProcessing +
                std::string(20, ' ') + "Y \r\n\r\n",
            ReadFileBytes(temp(kVerif)));

  // Only flag 2 is on here, with no hidden flag beside it, so clearing it leaves the section with
  // nothing to hold.
  WriteFileBytes(temp(kVerif), kHeaderLine + "\r\n" + kDataPrep + "  Y \r\n\r\n");
  w = open();
  ASSERT_NE(nullptr, w);
  syltest::Click(w->Check1[2]);
  syltest::Click(w->cmdFinished);
  // An emptied section leaves a file of zero length; it isn't deleted.
  EXPECT_TRUE(FileExists(temp(kVerif)));
  EXPECT_EQ(0, FileLength(temp(kVerif)));
  EXPECT_TRUE(session().DataChanged);
}

// Of two DATA PREP lines the later one sets the flags: the earlier one is kept while the flags
// are untouched, and named before a change writes the flags without it.
TEST_F(VerificationWindow, AReplacedLineIsKeptOrNamedBeforeItGoes) {
  // The first line sets flag 2 and the second flag 4. Neither is padded to full width, so a
  // rewrite of the flags would show up in the byte comparison.
  const std::string before = kHeaderLine + "\r\n" + kDataPrep + "  Y\r\n" + kDataPrep + "      Y\r\n\r\n";
  WriteFileBytes(temp(kVerif), before);
  frmVerification* w = open();
  ASSERT_NE(nullptr, w);
  // Flag 2 is absent: the later line replaces the earlier one, and the two are not merged.
  EXPECT_EQ((std::vector<int>{4}), checked(w));
  syltest::Click(w->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmVerification>());
  EXPECT_EQ(before, ReadFileBytes(temp(kVerif)));

  // Cleared so that the check after the refused question can tell whether that attempt set it.
  session().DataChanged = false;
  w = open();
  ASSERT_NE(nullptr, w);
  syltest::Click(w->Check1[29]);
  // The Y in parentheses is what the replaced line held, without its blanks.
  const std::string question =
      "The text outside the fields of the verification options (Y) will not be written.\rAccept without it?";
  prompter->expect(question, MsgResult::No, "Verification", MsgIcon::Question);
  syltest::Click(w->cmdFinished);
  syltest::ProcessEvents();
  // Answering No leaves the same window open with its click intact, so the second Accept needs no
  // new change.
  EXPECT_EQ(w, syltest::VisibleWindow<frmVerification>());
  EXPECT_EQ(before, ReadFileBytes(temp(kVerif)));
  EXPECT_FALSE(session().DataChanged);
  prompter->expect(question, MsgResult::Yes, "Verification", MsgIcon::Question);
  syltest::Click(w->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmVerification>());
  // The earlier line is gone, the kept one is padded to 80 characters, and no PROCESSING line is
  // written because flags 31 to 41 are all off.
  EXPECT_EQ(kHeaderLine + "\r\n" + kDataPrep + std::string(6, ' ') + "Y " + std::string(48, ' ') + "Y " +
                std::string(2, ' ') + "\r\n\r\n",
            ReadFileBytes(temp(kVerif)));
}

// The header's text after the title belongs to no flag: Accept writes it back in its place, the
// flags untouched or changed, and asks nothing.
TEST_F(VerificationWindow, TheHeadersNoteIsKeptThroughAccept) {
  const std::string header = kHeaderLine + "  run of May";
  const std::string read = header + "\r\n" + kProcessing + "Y " + std::string(20, ' ') + "\r\n\r\n";
  WriteFileBytes(temp(kVerif), read);
  frmVerification* w = open();
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmVerification>());
  EXPECT_EQ(read, ReadFileBytes(temp(kVerif)));

  w = open();
  ASSERT_NE(nullptr, w);
  syltest::HandClick(w->Check1[32]);
  syltest::HandClick(w->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmVerification>());
  // Flag 32 takes offset 2, so the blanks after it shrink from 20 to 18 and the line keeps its
  // width.
  EXPECT_EQ(header + "\r\n" + kProcessing + "Y Y " + std::string(18, ' ') + "\r\n\r\n", ReadFileBytes(temp(kVerif)));
}

TEST_F(VerificationWindow, CancelKeepsTheFileAndAWriteFailureKeepsTheWindow) {
  const std::string before = kHeaderLine + "\r\n" + kProcessing + "Y \r\n\r\n";
  WriteFileBytes(temp(kVerif), before);
  frmVerification* w = open();
  ASSERT_NE(nullptr, w);
  syltest::Click(w->Check1[32]);
  syltest::Click(w->cmdCancel);
  syltest::ProcessEvents();
  EXPECT_EQ(nullptr, syltest::VisibleWindow<frmVerification>());
  EXPECT_EQ(before, ReadFileBytes(temp(kVerif)));
  EXPECT_FALSE(session().DataChanged);

  w = open();
  ASSERT_NE(nullptr, w);
  syltest::Click(w->Check1[32]);
  // A folder under the file's name makes the write fail. The swap comes after opening, so the
  // window has already read flag 31.
  DeleteFile(temp(kVerif));
  MakeFolder(temp(kVerif));
  prompter->expect("Unable to write file: " + temp(kVerif), MsgResult::OK, "Sylvanor System");
  syltest::Click(w->cmdFinished);
  syltest::ProcessEvents();
  EXPECT_EQ(w, syltest::VisibleWindow<frmVerification>());
  // Flag 31 came from the file and 32 from the click; both must outlast the failed write.
  EXPECT_EQ((std::vector<int>{31, 32}), checked(w));
  EXPECT_FALSE(session().DataChanged);
}

TEST_F(VerificationWindow, LabelsToggleTheirHelpTopics) {
  frmVerification* w = open();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("VE", HelpKey);
  // Another key is put in so that the next check proves the label click itself sets VE.
  HelpKey = "GO";
  syltest::HandClick(w->lblInput[36]);
  EXPECT_EQ("VE", HelpKey);
  EXPECT_EQ(36, HelpTopic);
  EXPECT_TRUE(w->txtHelp->isVisible());
  EXPECT_EQ(0, w->txtHelp->toPlainText().indexOf("          Hydrograph Generation \n"));
  EXPECT_FALSE(w->Check1[36]->isChecked());  // the label is not the box

  // Clicking a different label while help is showing switches the topic; clicking the same one
  // again hides the help.
  syltest::HandClick(w->lblHeader);
  EXPECT_EQ(0, HelpTopic);
  EXPECT_EQ(0, w->txtHelp->toPlainText().indexOf("          Verification \n"));
  syltest::HandClick(w->lblHeader);
  EXPECT_FALSE(w->txtHelp->isVisible());

  // Every caption has its help entry.
  for (auto& [i, label] : w->lblInput) {
    syltest::HandClick(label);
    EXPECT_FALSE(w->txtHelp->toPlainText().isEmpty()) << "no help for flag " << i;
    // The second click closes the help, so the next label starts from a hidden box.
    syltest::HandClick(label);
  }
}
