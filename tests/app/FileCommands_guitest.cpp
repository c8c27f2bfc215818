#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "toolkit/Session.h"
#include "controller/frmGlobal.h"
#include "app/WindowRegistry.h"
#include "app/frmMain.h"
#include "platform/Text.h"
#include "support/EditorFixture.h"
#include "toolkit/FileOps.h"

using namespace syl;
using syltest::Fixture;

namespace {

const char* const kOpenQuestion = "Save and Close current file before loading\ranother Sylvanor input data file ?";
const char* const kExitQuestion = "Changes have been made to the Sylvanor input file - Do you want to save it?";
const char* const kSaveFilter = "Input File (*.inp)|*.inp|All files (*.*)|*.*";

// A window that writes its section's temporary file when it is closed the ordinary way.
class WritingProbe : public QWidget {
 public:
  explicit WritingProbe(std::string path) : path_(std::move(path)) { setWindowTitle("probe"); }

 protected:
  void closeEvent(QCloseEvent* e) override {
    WriteFileBytes(path_, "written on close\r\n");
    e->accept();
  }

 private:
  std::string path_;
};

class FileCommands : public syltest::EditorFixture {
 protected:
  void TearDown() override {
    if (main) RegisterStandardWindows(*main);
    EditorFixture::TearDown();
  }

  // Starts the editor with a stand-in for the identifier window, which the File commands show.
  void start() {
    ASSERT_TRUE(startEditor());
    frmMain::RegisterSectionWindow(kIdentifier, [this] {
      auto* w = new QWidget;
      w->setWindowTitle("identifier");
      identifier = w;
      return w;
    });
    syltest::ShowAndExpose(main.get());
  }

  void file(int index) { syltest::Trigger(main->mnuFileItem[index]); }
  std::string caption() const { return FromQ(main->windowTitle()); }
  std::string captionOf(const std::string& name) const { return "Sylvanor Identifier:   Current File - " + name; }
  bool saveEnabled() const { return main->mnuFileItem[14]->isEnabled(); }
  bool identifierShown() const { return identifier && identifier->isVisible(); }

  // Writes an input file with an identifier and a stream reach section.
  std::string inputFile(const std::string& name, const std::string& reach) {
    std::string path = dir / name;
    WriteFileBytes(path, "Sylvanor: Version 3.30\r\n\r\nStream Reach:\r\n          " + reach + "\r\n");
    return path;
  }

  // Opens `path` through File > Open with no question asked.
  void openFile(const std::string& path) {
    dialogs->expect(path);
    file(2);
  }

  // A session with accepted but unsaved changes.
  void changeSession() {
    WriteFileBytes(temp(kReach), "Stream Reach:\r\n          Changed\r\n");
    session().DataChanged = true;
  }

  QPointer<QWidget> identifier;
};

TEST_F(FileCommands, OpenAfterUnsavedChanges) {
  for (MsgResult answer : {MsgResult::Cancel, MsgResult::No, MsgResult::Yes}) {
    SCOPED_TRACE(static_cast<int>(answer));
    syl::session() = Session{};
    start();
    std::string old = inputFile("old.inp", "Old");
    std::string next = inputFile("next.inp", "Next");
    openFile(old);
    ASSERT_EQ(old, session().InputFileName);
    changeSession();

    prompter->expect(kOpenQuestion, answer, kAppTitle, MsgIcon::None);
    if (answer == MsgResult::Yes) prompter->expect("Data Saved in file: " + old, MsgResult::OK, "Sylvanor System");
    if (answer != MsgResult::Cancel) dialogs->expect(next);
    file(2);

    const auto& request = dialogs->requests().back();
    EXPECT_EQ("Open Sylvanor file", request.title);
    EXPECT_EQ("Input Files (*.inp)|*.inp|All files (*.*)|*.*", request.filter);
    EXPECT_EQ("*.inp", request.fileName);
    if (answer == MsgResult::Cancel) {
      EXPECT_EQ(1u, dialogs->requests().size());
      EXPECT_EQ(old, session().InputFileName);
      EXPECT_TRUE(session().DataChanged);
      EXPECT_EQ("Stream Reach:\r\n          Changed\r\n", ReadFileBytes(temp(kReach)));
      EXPECT_EQ(captionOf(old), caption());
      EXPECT_TRUE(saveEnabled());
    } else {
      EXPECT_EQ(dir.path(), request.initialDir);  // the folder of the file last chosen
      EXPECT_EQ(next, session().InputFileName);
      EXPECT_FALSE(session().DataChanged);
      EXPECT_EQ("Stream Reach:\r\n          Next\r\n\r\n", ReadFileBytes(temp(kReach)));
      EXPECT_EQ(captionOf(next), caption());
      EXPECT_TRUE(saveEnabled());
      bool saved = answer == MsgResult::Yes;
      EXPECT_EQ(saved, ReadFileBytes(old).find("Changed") != std::string::npos);
    }
    EXPECT_TRUE(identifierShown());
    prompter->verifyDone();
    dialogs->verifyDone();
    main.reset();
  }
}

TEST_F(FileCommands, OpenThenCancelTheDialogLeavesAnEmptyUntitledSession) {
  start();
  // The first Open of a run starts in the home folder.
  std::string old = inputFile("old.inp", "Old");
  openFile(old);
  EXPECT_EQ(profile, dialogs->requests()[0].initialDir);
  EXPECT_FALSE(main->fraDisclaimer->isVisible());
  EXPECT_FALSE(main->cmdHelp->isVisible());
  EXPECT_TRUE(main->fraSections->isVisible());

  dialogs->expect(std::nullopt);
  file(2);
  EXPECT_EQ(kUntitled, session().InputFileName);
  EXPECT_FALSE(FileExists(temp(kReach)));
  EXPECT_FALSE(FileExists(temp(kFileName)));
  EXPECT_FALSE(saveEnabled());
  EXPECT_EQ(captionOf(old), caption());  // unchanged until the next File command

  // No session changes were lost: after No the old session stays when the dialog is cancelled.
  openFile(old);
  changeSession();
  prompter->expect(kOpenQuestion, MsgResult::No);
  dialogs->expect(std::nullopt);
  file(2);
  EXPECT_EQ(old, session().InputFileName);
  EXPECT_TRUE(session().DataChanged);
  EXPECT_EQ("Stream Reach:\r\n          Changed\r\n", ReadFileBytes(temp(kReach)));
}

TEST_F(FileCommands, OpenShowsTheMessagesOfTheFile) {
  start();
  std::string input = dir / "mixed.inp";
  CopyFile(Fixture("inputfile/mixed.inp"), input);
  main->mnuViewItem[9]->setEnabled(true);
  prompter->expect("The input file opened is for SYLVANOR: VERSION 3.10. Save the file before running in VERSION 3.30.",
                   MsgResult::OK, "Entry Error", MsgIcon::Warning);
  prompter->expect(
      "Section Header(s): MYSTERY SECTION:, OLD DATA: not found! \r"
      "These lines of the file are not taken into the session:\r\"MYSTERY SECTION:\" (3 lines)\r"
      "Global Output: given again, its first occurrence left out: \"          first\" (2 lines)\r\"OLD DATA:\" (2 lines)",
      MsgResult::OK, kAppTitle, MsgIcon::Warning);
  openFile(input);
  EXPECT_TRUE(session().UnknownSections);
  EXPECT_FALSE(main->mnuViewItem[9]->isEnabled());
  EXPECT_TRUE(identifierShown());
  main->Form_Activate();
  EXPECT_FALSE(main->mnuRun->isVisible());  // unknown sections: not runnable
  EXPECT_EQ("X   Stream Reach:", FromQ(main->CurrentLst->item(ListRowOf(kReach))->text()));

  std::string missing = dir / "missing.inp";
  prompter->expect("Error --- File " + missing + " Not Found", MsgResult::OK, kAppTitle, MsgIcon::Warning);
  openFile(missing);
  EXPECT_EQ(kUntitled, session().InputFileName);
  EXPECT_FALSE(saveEnabled());
  EXPECT_EQ(captionOf(kUntitled), caption());
}

TEST_F(FileCommands, ReOpenLastSession) {
  start();
  std::string old = inputFile("old.inp", "Old");
  openFile(old);
  changeSession();

  // ReOpen takes up the temporary files and the file name as they are.
  file(3);
  EXPECT_EQ(old, session().InputFileName);
  EXPECT_FALSE(session().DataChanged);
  EXPECT_TRUE(saveEnabled());
  EXPECT_EQ(captionOf(old), caption());
  EXPECT_EQ("Stream Reach:\r\n          Changed\r\n", ReadFileBytes(temp(kReach)));

  // Exit answered No forgets the file name but keeps the section files.
  session().DataChanged = true;
  prompter->expect(kExitQuestion, MsgResult::No, "Sylvanor System", MsgIcon::Question);
  file(18);
  EXPECT_TRUE(main->ProgramEnded);
  EXPECT_FALSE(FileExists(temp(kFileName)));
  EXPECT_TRUE(FileExists(temp(kReach)));

  // The next run.
  main.reset();
  session() = Session{};
  start();
  file(3);
  EXPECT_EQ(kUntitled, session().InputFileName);
  EXPECT_FALSE(saveEnabled());
  EXPECT_TRUE(main->mnuFileItem[15]->isEnabled());
  EXPECT_EQ(captionOf(kUntitled), caption());
  EXPECT_TRUE(identifierShown());
  main->Form_Activate();
  EXPECT_EQ("X   Stream Reach:", FromQ(main->CurrentLst->item(ListRowOf(kReach))->text()));
}

TEST_F(FileCommands, SaveAsAnsweredYes) {
  start();
  std::string old = inputFile("old.inp", "Old");
  openFile(old);
  changeSession();
  WriteFileBytes(dir / "old.dff", "smoothing report\r\n");
  main->mnuViewItem[9]->setEnabled(true);  // as after a smoothed import
  MakeFolder(dir / "new");
  std::string next = dir / "new/next.inp";
  WriteFileBytes(dir / "new/next.out", "page\r\nof an earlier run\r\n");

  dialogs->expect(next);
  prompter->expect("Save: " + next, MsgResult::Yes, "Sylvanor System", MsgIcon::Question);
  prompter->expect("Data Saved in file: " + next, MsgResult::OK, "Sylvanor System", MsgIcon::None);
  // Closing the message makes the main window active again before the report is copied.
  prompter->whenAnswered([this] { main->Form_Activate(); });
  file(15);
  const auto& request = dialogs->requests().back();
  EXPECT_TRUE(request.save);
  EXPECT_EQ("Save Sylvanor file", request.title);
  EXPECT_EQ(kSaveFilter, request.filter);
  EXPECT_EQ(1, request.filterIndex);
  EXPECT_EQ("old.inp", request.fileName);
  EXPECT_EQ(dir.path(), request.initialDir);

  EXPECT_EQ(next, session().InputFileName);
  EXPECT_EQ(captionOf(next), caption());
  EXPECT_FALSE(session().DataChanged);
  EXPECT_TRUE(saveEnabled());
  EXPECT_TRUE(main->mnuRun->isVisible());
  EXPECT_EQ(dir / "new/", session().LastDir);
  EXPECT_NE(std::string::npos, ReadFileBytes(next).find("Changed"));
  EXPECT_EQ("smoothing report\r\n", ReadFileBytes(dir / "new/next.dff"));
  EXPECT_FALSE(FileExists(dir / "new/next.out"));
  EXPECT_EQ(next + "\r\n", ReadFileBytes(temp(kFileName)));
  // The old file stays as it was.
  EXPECT_EQ(std::string::npos, ReadFileBytes(old).find("Changed"));

  // Save writes the same file again.
  changeSession();
  prompter->expect("Data Saved in file: " + next, MsgResult::OK, "Sylvanor System");
  file(14);
  EXPECT_FALSE(session().DataChanged);
  EXPECT_TRUE(main->mnuView->isVisible());
  EXPECT_TRUE(main->mnuViewItem[1]->isEnabled());
}

TEST_F(FileCommands, SaveAsAnsweredNoOrFailing) {
  start();
  file(1);  // New
  EXPECT_EQ(captionOf(kUntitled), caption());
  changeSession();
  std::string next = dir / "next.inp";
  dialogs->expect(next);
  prompter->expect("Save: " + next, MsgResult::No, "Sylvanor System", MsgIcon::Question);
  file(15);
  EXPECT_TRUE(dialogs->requests().back().fileName.empty());
  EXPECT_EQ(profile + "/Application Data/Ostrel/", dialogs->requests().back().initialDir);
  EXPECT_FALSE(FileExists(next));
  EXPECT_EQ(kUntitled, session().InputFileName);
  EXPECT_FALSE(saveEnabled());  // Save would write a file named "> Untitled <"
  EXPECT_FALSE(main->mnuRun->isVisible());
  EXPECT_EQ(dir.path(), session().LastDir);
  EXPECT_EQ(std::string(kUntitled) + "\r\n", ReadFileBytes(temp(kFileName)));

  // A save that fails keeps the old name, the caption and the changes.
  std::string old = inputFile("old.inp", "Old");
  WriteFileBytes(temp(kFileName), "");
  session().InputFileName = old;
  session().DataChanged = true;
  main->setWindowTitle(ToQ(captionOf(old)));
  std::string bad = dir / "missing/next.inp";
  dialogs->expect(bad);
  prompter->expect("Save: " + bad, MsgResult::Yes);
  prompter->expect("Unable to save file: " + bad, MsgResult::OK, "Sylvanor System");
  file(15);
  EXPECT_EQ(old, session().InputFileName);
  EXPECT_EQ(captionOf(old), caption());
  EXPECT_TRUE(session().DataChanged);
  EXPECT_FALSE(main->mnuRun->isVisible());
}

// A window left open names the file the session carries: the new one after Save As, the old one
// when that save failed.
TEST_F(FileCommands, SaveAsRetitlesTheWindowsLeftOpen) {
  start();
  const std::string old = inputFile("old.inp", "Old");
  openFile(old);
  QPointer<frmGlobal> global = openSection<frmGlobal>(kGlobal);
  ASSERT_NE(nullptr, global);
  EXPECT_EQ("Global Output   Current File - " + old, FromQ(global->windowTitle()));
  const struct {
    std::string path;
    bool saved;
  } cases[] = {{dir / "missing/next.inp", false}, {dir / "next.inp", true}};
  for (const auto& c : cases) {
    dialogs->expect(c.path);
    prompter->expect("Save: " + c.path, MsgResult::Yes);
    prompter->expect((c.saved ? "Data Saved in file: " : "Unable to save file: ") + c.path, MsgResult::OK);
    file(15);
    const std::string named = c.saved ? c.path : old;
    EXPECT_EQ(captionOf(named), caption()) << c.path;
    ASSERT_FALSE(global.isNull());
    EXPECT_EQ("Global Output   Current File - " + named, FromQ(global->windowTitle())) << c.path;
  }
}

TEST_F(FileCommands, FailedOrCancelledSaveInConfirmCloseCurrentKeepsTheSession) {
  start();
  // A named session whose folder has gone.
  session().InputFileName = dir / "gone/basin.inp";
  changeSession();
  prompter->expect(kOpenQuestion, MsgResult::Yes);
  prompter->expect("Unable to save file: " + dir / "gone/basin.inp", MsgResult::OK, "Sylvanor System");
  file(2);
  EXPECT_TRUE(dialogs->requests().empty());
  EXPECT_TRUE(FileExists(temp(kReach)));
  EXPECT_TRUE(session().DataChanged);

  // An untitled session with changes is asked about too; Yes saves it as a new file.
  session().InputFileName = kUntitled;
  prompter->expect(kOpenQuestion, MsgResult::Yes);
  dialogs->expect(std::nullopt);  // Save As cancelled: counts as Cancel
  file(2);
  EXPECT_EQ(1u, dialogs->requests().size());
  EXPECT_EQ("Save Sylvanor file", dialogs->requests()[0].title);
  EXPECT_TRUE(FileExists(temp(kReach)));
  EXPECT_TRUE(session().DataChanged);

  std::string saved = dir / "saved.inp";
  std::string next = inputFile("next.inp", "Next");
  prompter->expect(kOpenQuestion, MsgResult::Yes);
  dialogs->expect(saved);
  prompter->expect("Save: " + saved, MsgResult::Yes);
  prompter->expect("Data Saved in file: " + saved, MsgResult::OK);
  dialogs->expect(next);
  file(2);
  EXPECT_NE(std::string::npos, ReadFileBytes(saved).find("Changed"));
  EXPECT_EQ(next, session().InputFileName);
}

// A curve number of a local land use a sub-area names, wider than its 5 columns: written as the
// same number in fewer characters, or named before anything is written, and then no success is
// reported.
TEST_F(FileCommands, SaveWritesALocalCurveNumberAsTheSameNumberOrNamesIt) {
  start();
  const std::string path = inputFile("basin.inp", "Old");
  openFile(path);
  const std::string opened = ReadFileBytes(path);
  WriteFileBytes(session().LocalLandUseFile, "\"My use\",77.555,80,85,90\r\n\"Lawn\",77.500,80,85,90\r\n");
  const auto landArea = [this](const std::string& name) {
    WriteFileBytes(temp(kSubArea), "SUB-AREA:\r\n" + std::string(20, ' ') + "LAND AREA " + name + "\r\n");
  };
  landArea("My use");
  session().DataChanged = true;
  prompter->expect("The curve number 77.555 of local land use \"My use\" (soil group A) in file " +
                       session().LocalLandUseFile +
                       " cannot be written in its 5 columns of the LOCAL LAND USE section. Nothing was saved.",
                   MsgResult::OK, "Sylvanor System", MsgIcon::Warning);
  file(14);
  prompter->verifyDone();
  EXPECT_EQ(opened, ReadFileBytes(path));
  EXPECT_TRUE(session().DataChanged);

  landArea("Lawn");
  prompter->expect("Data Saved in file: " + path, MsgResult::OK, "Sylvanor System");
  file(14);
  EXPECT_EQ("Sylvanor: Version 3.30\r\n\r\nSUB-AREA:\r\n" + std::string(20, ' ') + "LAND AREA Lawn\r\n\r\n" +
                "Stream Reach:\r\n          Old\r\n\r\n\r\nLOCAL LAND USE:\r\n          Lawn" + std::string(36, ' ') +
                "77.5 80.  85.  90.  \r\n\r\n\r\n",
            ReadFileBytes(path));
  EXPECT_FALSE(session().DataChanged);
}

// The LOCAL LAND USE section is rebuilt at every save: a comment after a line's curve numbers
// stays while the land use is written with the same numbers, and is named before it goes; No
// saves nothing.
TEST_F(FileCommands, SaveKeepsACommentAfterALocalCurveNumberOrNamesIt) {
  start();
  const std::string lawn = "          Lawn" + std::string(36, ' ') + "77.5 80.  85.  90.  ";
  const std::string path = dir / "basin.inp";
  WriteFileBytes(path, "Sylvanor: Version 3.30\r\n\r\nSUB-AREA:\r\n" + std::string(20, ' ') + "LAND AREA Lawn\r\n\r\n" +
                           "LOCAL LAND USE:\r\n" + lawn + "  checked\r\n\r\n");
  openFile(path);
  session().DataChanged = true;
  prompter->expect("Data Saved in file: " + path, MsgResult::OK, "Sylvanor System");
  file(14);
  prompter->verifyDone();
  const std::string saved = ReadFileBytes(path);
  EXPECT_NE(std::string::npos, saved.find("LOCAL LAND USE:\r\n" + lawn + "  checked\r\n")) << saved;

  WriteFileBytes(session().LocalLandUseFile, "\"Lawn\",78,80,85,90\r\n");
  session().DataChanged = true;
  const std::string question =
      "The text outside the fields of local land use Lawn (checked) will not be written.\rSave without it?";
  prompter->expect(question, MsgResult::No, "Sylvanor System", MsgIcon::Question);
  file(14);
  prompter->verifyDone();
  EXPECT_EQ(saved, ReadFileBytes(path));
  EXPECT_TRUE(session().DataChanged);

  prompter->expect(question, MsgResult::Yes, "Sylvanor System", MsgIcon::Question);
  prompter->expect("Data Saved in file: " + path, MsgResult::OK, "Sylvanor System");
  file(14);
  prompter->verifyDone();
  EXPECT_NE(std::string::npos,
            ReadFileBytes(path).find("LOCAL LAND USE:\r\n          Lawn" + std::string(36, ' ') + "78.  80.  85.  90.  \r\n"));
  EXPECT_FALSE(session().DataChanged);
}

// The LOCAL LAND USE header's note and the lines before its first entry stay at the save. When
// no sub-area names a local land use any more, the save writes the section's one-blank form,
// which has no header to keep them under, and names them first: No saves nothing.
TEST_F(FileCommands, SaveKeepsTheLocalLandUseNoteAndLinesBeforeTheFirstEntryOrNamesThem) {
  start();
  const std::string section = "LOCAL LAND USE:" + std::string(25, ' ') + "  from county list\r\n" + std::string(20, ' ') +
                              "before the first entry\r\n          Pasture X" + std::string(31, ' ') +
                              "61.  71.  80.  85.  \r\n";
  const std::string head = "Sylvanor: Version 3.30\r\n\r\nSUB-AREA:\r\n" + std::string(20, ' ') + "LAND AREA ";
  const std::string path = dir / "basin.inp";
  WriteFileBytes(path, head + "Pasture X\r\n\r\n" + section + "\r\n");
  openFile(path);  // Pasture X reaches the local land-use file
  session().DataChanged = true;
  prompter->expect("Data Saved in file: " + path, MsgResult::OK, "Sylvanor System");
  file(14);
  prompter->verifyDone();
  const std::string saved = head + "Pasture X\r\n\r\n\r\n" + section + "\r\n\r\n";
  EXPECT_EQ(saved, ReadFileBytes(path));
  openFile(path);
  prompter->expect("Data Saved in file: " + path, MsgResult::OK, "Sylvanor System");
  file(14);
  prompter->verifyDone();
  EXPECT_EQ(saved, ReadFileBytes(path));

  // The sub-area now names a standard land use, as its window writes it.
  WriteFileBytes(temp(kSubArea), "SUB-AREA:\r\n" + std::string(20, ' ') + "LAND AREA Open Space (Good)\r\n\r\n");
  session().DataChanged = true;
  const std::string question =
      "The text outside the local land uses (from county list before the first entry) will not be written.\rSave "
      "without it?";
  prompter->expect(question, MsgResult::No, "Sylvanor System", MsgIcon::Question);
  file(14);
  prompter->verifyDone();
  EXPECT_EQ(saved, ReadFileBytes(path));
  EXPECT_TRUE(session().DataChanged);

  prompter->expect(question, MsgResult::Yes, "Sylvanor System", MsgIcon::Question);
  prompter->expect("Data Saved in file: " + path, MsgResult::OK, "Sylvanor System");
  file(14);
  prompter->verifyDone();
  const std::string without = head + "Open Space (Good)\r\n\r\n\r\n \r\n\r\n\r\n";
  EXPECT_EQ(without, ReadFileBytes(path));
  EXPECT_FALSE(session().DataChanged);

  // Opened and saved again: the same bytes, and no question.
  openFile(path);
  prompter->expect("Data Saved in file: " + path, MsgResult::OK, "Sylvanor System");
  file(14);
  prompter->verifyDone();
  EXPECT_EQ(without, ReadFileBytes(path));
}

TEST_F(FileCommands, Exit) {
  start();
  std::string old = inputFile("old.inp", "Old");
  openFile(old);
  file(18);  // no changes: no question, the file name stays for ReOpen
  EXPECT_TRUE(main->ProgramEnded);
  EXPECT_EQ(old + "\r\n", ReadFileBytes(temp(kFileName)));

  main.reset();
  session() = Session{};
  start();
  file(1);
  changeSession();
  std::string saved = dir / "saved.inp";
  prompter->expect(kExitQuestion, MsgResult::Yes, "Sylvanor System", MsgIcon::Question);
  dialogs->expect(saved);
  prompter->expect("Data Saved in file: " + saved, MsgResult::OK, "Sylvanor System");
  file(18);
  EXPECT_TRUE(dialogs->requests().back().save);
  EXPECT_NE(std::string::npos, ReadFileBytes(saved).find("Changed"));
  EXPECT_EQ(saved + "\r\n", ReadFileBytes(temp(kFileName)));
  EXPECT_TRUE(main->ProgramEnded);
}

TEST_F(FileCommands, ExitAnsweredYesThenCancelledOrFailedSaveStays) {
  start();
  file(1);
  changeSession();
  // Cancel in the Save As dialog cancels the Exit.
  prompter->expect(kExitQuestion, MsgResult::Yes, "Sylvanor System", MsgIcon::Question);
  dialogs->expect(std::nullopt);
  file(18);
  EXPECT_FALSE(main->ProgramEnded);
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(session().DataChanged);
  EXPECT_EQ("Stream Reach:\r\n          Changed\r\n", ReadFileBytes(temp(kReach)));

  // A save that fails keeps the program and its changes too.
  std::string gone = dir / "gone/basin.inp";
  prompter->expect(kExitQuestion, MsgResult::Yes, "Sylvanor System", MsgIcon::Question);
  dialogs->expect(gone);
  prompter->expect("Unable to save file: " + gone, MsgResult::OK, "Sylvanor System");
  file(18);
  EXPECT_FALSE(main->ProgramEnded);
  EXPECT_TRUE(session().DataChanged);
  EXPECT_EQ(kUntitled, session().InputFileName);
}

TEST_F(FileCommands, NewSettlesTheCurrentSessionFirst) {
  const char* const newQuestion = "Save and Close current file before loading\ra new Sylvanor input data file ?";
  for (MsgResult answer : {MsgResult::Cancel, MsgResult::No, MsgResult::Yes}) {
    SCOPED_TRACE(static_cast<int>(answer));
    syl::session() = Session{};
    start();
    std::string old = inputFile("old.inp", "Old");
    openFile(old);
    changeSession();
    prompter->expect(newQuestion, answer, kAppTitle, MsgIcon::None);
    if (answer == MsgResult::Yes) prompter->expect("Data Saved in file: " + old, MsgResult::OK, "Sylvanor System");
    file(1);
    if (answer == MsgResult::Cancel) {
      EXPECT_EQ(old, session().InputFileName);
      EXPECT_TRUE(session().DataChanged);
      EXPECT_EQ("Stream Reach:\r\n          Changed\r\n", ReadFileBytes(temp(kReach)));
      EXPECT_TRUE(saveEnabled());
    } else {
      EXPECT_EQ(kUntitled, session().InputFileName);
      EXPECT_FALSE(session().DataChanged);
      EXPECT_EQ("", ReadFileBytes(temp(kReach)));
      EXPECT_FALSE(saveEnabled());
      EXPECT_EQ(captionOf(kUntitled), caption());
      EXPECT_EQ(answer == MsgResult::Yes, ReadFileBytes(old).find("Changed") != std::string::npos);
    }
    EXPECT_TRUE(identifierShown());
    prompter->verifyDone();
    main.reset();
  }
  // Without changes New asks nothing.
  syl::session() = Session{};
  start();
  openFile(inputFile("old.inp", "Old"));
  file(1);
  EXPECT_EQ(kUntitled, session().InputFileName);
}

TEST_F(FileCommands, OpeningAFileOfAnotherKindLeavesNothingToSaveOverIt) {
  start();
  std::string program = dir / "program.inp";
  std::string bytes = "\x7f" "ELF\x02\x01" + std::string(3, '\0') + "\r\n";
  for (int i = 1; i <= 30; ++i) bytes += "\x01\x02 section " + std::to_string(i) + "\r\n\r\n";
  WriteFileBytes(program, bytes);
  std::string report = "Section Header(s): ?ELF?????";
  std::string runs = "\"?ELF?????\" (2 lines)";
  // The first section's line belongs to the unknown section the ELF line opens.
  for (int i = 2; i <= 20; ++i) {
    report += ", ?? SECTION " + std::to_string(i);
    runs += "\r\"?? section " + std::to_string(i) + "\" (1 line)";
  }
  prompter->expect(report + ", ... not found! \rThese lines of the file are not taken into the session:\r" + runs +
                   "\r... and 10 more (10 lines)");
  openFile(program);
  EXPECT_EQ(kUntitled, session().InputFileName);
  EXPECT_FALSE(saveEnabled());
  EXPECT_EQ(captionOf(kUntitled), caption());
  EXPECT_EQ(bytes, ReadFileBytes(program));
}

TEST_F(FileCommands, ReplacingTheSessionClosesEntryWindowsWithoutWriting) {
  start();
  frmMain::RegisterSectionWindow(kGlobal, [this] { return new WritingProbe(temp(kGlobal)); });
  for (int command : {1, 2, 3}) {
    SCOPED_TRACE(command);
    main->RefreshSectionList();
    ASSERT_TRUE(main->OpenSectionRow(ListRowOf(kGlobal)));
    QPointer<QWidget> entry = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == "probe") entry = w;
    ASSERT_TRUE(entry);
    if (command == 2) dialogs->expect(inputFile("next.inp", "Next"));
    file(command);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(entry);
    EXPECT_EQ(std::string::npos, ReadFileBytes(temp(kGlobal)).find("written"));
  }
}

TEST_F(FileCommands, RefreshViewMenuOffersTheFilesPresent) {
  start();
  std::string input = inputFile("basin.inp", "R1");
  openFile(input);
  Session& s = session();
  auto enabled = [&] {
    std::string out;
    for (int i : {0, 1, 4, 5, 6, 7, 9}) out += main->mnuViewItem[i]->isEnabled() ? '1' : '0';
    return out;
  };
  WriteFileBytes(temp(kReach), "Stream Reach:\r\n");
  main->RefreshViewMenu();
  EXPECT_EQ("0100000", enabled());
  EXPECT_TRUE(main->mnuView->isVisible());

  WriteFileBytes(temp(kReach), "Stream Reach:\r\n          R1\r\n");
  WriteFileBytes(dir / "basin.out", "one line\r\n");
  WriteFileBytes(dir / "basin.err", "warning\r\n\r\n");  // an empty second line counts
  WriteFileBytes(dir / "basin.dbg", "a\r\nb");
  WriteFileBytes(dir / "basin.dff", "a\r\nb\r\n");
  main->RefreshViewMenu();
  EXPECT_EQ("1101101", enabled());

  // Unsaved changes: only the schematic, and the View menu keeps its visibility.
  s.DataChanged = true;
  main->mnuView->setVisible(false);
  main->RefreshViewMenu();
  EXPECT_EQ("1000000", enabled());
  EXPECT_FALSE(main->mnuView->isVisible());

  s.DataChanged = false;
  s.InputFileName = kUntitled;
  WriteFileBytes(temp(kReach), "");
  main->mnuView->setVisible(true);
  main->RefreshViewMenu();
  EXPECT_EQ("0000000", enabled());
  EXPECT_FALSE(main->mnuView->isVisible());
}

// The Qt file dialogs themselves, answered as a user does: the name in the dialog's file-name
// box, then the dialog's Open or Save button.
TEST_F(FileCommands, OpenAndSaveAsThroughTheRealDialogs) {
  start();
  SetFileDialogService(nullptr);
  std::string input = inputFile("basin.inp", "R1");
  std::string copy = dir / "copy.inp";
  std::vector<QStringList> filters;
  std::vector<QString> titles;
  // Answers the next file dialog, once it is shown, with `path`.
  auto answer = [&](const std::string& path) {
    syltest::WhenModalShown<QFileDialog>([&, path](QFileDialog* dlg) {
      filters.push_back(dlg->nameFilters());
      titles.push_back(dlg->windowTitle());
      auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
      auto* buttons = dlg->findChild<QDialogButtonBox*>("buttonBox");
      if (!name || !buttons) {
        ADD_FAILURE() << "not the dialog's own widgets";
        return dlg->reject();
      }
      // With the focus in the box, the dialog's late listing of its folder leaves the name alone.
      name->setFocus();
      EXPECT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }, 5000)) << "focus in the file-name box";
      name->setText(ToQ(path));
      EXPECT_TRUE(QTest::qWaitFor([&] { return dlg->selectedFiles() == QStringList{ToQ(path)}; }, 5000))
          << "chosen: " << dlg->selectedFiles().join("|").toStdString();
      QPushButton* accept = nullptr;
      for (QAbstractButton* b : buttons->buttons())
        if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) accept = qobject_cast<QPushButton*>(b);
      if (!accept) {
        ADD_FAILURE() << "no Open or Save button";
        return dlg->reject();
      }
      EXPECT_TRUE(QTest::qWaitFor([&] { return accept->isEnabled(); }, 5000));
      syltest::Click(accept);
    });
  };
  answer(input);
  file(2);
  EXPECT_EQ(input, session().InputFileName);

  answer(copy);
  prompter->expect("Save: " + copy, MsgResult::Yes);
  prompter->expect("Data Saved in file: " + copy, MsgResult::OK);
  file(15);
  EXPECT_EQ(copy, session().InputFileName);
  EXPECT_EQ(ReadFileBytes(input).substr(0, 20), ReadFileBytes(copy).substr(0, 20));

  prompter->expect("Data Saved in file: " + copy, MsgResult::OK);
  file(14);

  ASSERT_EQ(2u, filters.size());
  EXPECT_EQ("Open Sylvanor file", titles[0].toStdString());
  EXPECT_EQ("Save Sylvanor file", titles[1].toStdString());
  EXPECT_EQ((QStringList{"Input Files (*.inp)", "All files (*.*)"}), filters[0]);
  EXPECT_EQ((QStringList{"Input File (*.inp)", "All files (*.*)"}), filters[1]);
  SetFileDialogService(dialogs.get());
}

// The open names what it does not take; a Save over the file asks before it leaves that out, and
// No keeps the file and the session. The identifier record's own text after its version text
// is taken with the record.
TEST_F(FileCommands, SavingOverTheOpenedFileAsksBeforeLeavingOutWhatTheOpenDidNotTake) {
  start();
  const std::string record = "Sylvanor: Version 3.30  rev 3           0         0         0.01      0";
  const std::string input = dir / "basin.inp";
  const std::string bytes =
      "Sylvanor: Version 3.30  rev 3           0         0         0.01      0\r\nBasin\r\n\r\n"
      "Notes:\r\n  checked\r\n\r\nStream Reach:\r\n          R1\r\n";
  WriteFileBytes(input, bytes);
  prompter->expect("Section Header(s): NOTES: not found! \r"
                   "These lines of the file are not taken into the session:\r\"Notes:\" (2 lines)",
                   MsgResult::OK, kAppTitle, MsgIcon::Warning);
  openFile(input);
  ASSERT_EQ(input, session().InputFileName);
  EXPECT_EQ(record + "\r\nBasin\r\n", ReadFileBytes(temp(kIdentifier)));

  const std::string question = "Saving over " + input +
                               " leaves out lines of it that the session does not hold: NOTES: (2 lines).\r"
                               "Save without them?";
  prompter->expect(question, MsgResult::No, "Sylvanor System", MsgIcon::Question);
  file(14);
  prompter->verifyDone();
  EXPECT_EQ(bytes, ReadFileBytes(input));

  prompter->expect(question, MsgResult::Yes, "Sylvanor System", MsgIcon::Question);
  prompter->expect("Data Saved in file: " + input, MsgResult::OK, "Sylvanor System");
  file(14);
  prompter->verifyDone();
  const std::string saved = ReadFileBytes(input);
  EXPECT_EQ(0u, saved.rfind(record + "\r\nBasin\r\n\r\n", 0));
  EXPECT_NE(std::string::npos, saved.find("\r\nStream Reach:\r\n          R1\r\n"));
  EXPECT_EQ(std::string::npos, saved.find("Notes:"));

  // Nothing is left untaken: the next save asks nothing.
  prompter->expect("Data Saved in file: " + input, MsgResult::OK, "Sylvanor System");
  file(14);
  prompter->verifyDone();
  EXPECT_EQ(saved, ReadFileBytes(input));
}

}  // namespace
