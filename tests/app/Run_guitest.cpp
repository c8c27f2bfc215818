/*
 * Triggers the main window's Run menu item against a fake model and checks what the editor shows
 * afterwards. Each test starts the editor, names an input file in the session, and tells `fakes`
 * which output files the next run writes and how it ends. The trigger then leads to a display
 * window or to a warning, and `fakes.starts()` tells what was started. Expected messages and
 * dialogs are queued before the trigger, since they are answered while it runs.
 */
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "toolkit/PathOps.h"
#include "app/frmMain.h"
#include "platform/Text.h"
#include "support/RunnerFixture.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {

class Run : public syltest::RunnerFixture {
 protected:
  // A saved, unchanged session: Run is offered.
  void namedSession(const std::string& folder) {
    MakeFolder(folder);
    input = folder + "/basin.inp";
    WriteFileBytes(input, "Sylvanor: Version 3.30\r\n\r\n");
    session().InputFileName = input;
    // The menu is brought in line with the session on activation, so the file and its name have to
    // be in place first.
    main->Form_Activate();
    ASSERT_TRUE(main->mnuRun->isVisible());
  }
  // Built from `input` as it stands at the call, so the session must be named first.
  std::string unableToRun() const { return "Unable to run program Sylvacore \"" + input + "\", check data."; }

  std::string input;
};

}  // namespace

// A blank second line counts: " One message\r\n\r\n" brings up the error file, while " One
// message\r\n" alone leaves the printed page on show.
TEST_F(Run, ShowsTheErrorFileWhenItHoldsTwoLinesElseThePrintedPage) {
  ASSERT_TRUE(start());
  namedSession(dir / "runs");
  const std::string base = FileBase(input);
  struct Case {
    std::map<std::string, std::string> writes;
    const char* title;
    const char* ext;
    const char* firstLine;
  } cases[] = {
      {{{"err", " One message\r\n"}, {"out", "PAGE 1\r\n"}}, "Sylvanor Printed Page File", "out", "PAGE 1"},
      {{{"err", " One message\r\n\r\n"}, {"out", "PAGE 1\r\n"}}, "Sylvanor Error File", "err", " One message"},
      {{{"out", "PAGE 1\r\nsecond\r\n"}}, "Sylvanor Printed Page File", "out", "PAGE 1"},
  };
  for (const auto& c : cases) {
    // The second case leaves a two-line error file and the third writes none; cleared here, each
    // case is judged on its own output alone.
    DeleteFile(base + "err");
    DeleteFile(base + "out");
    fakes.behave(c.writes);
    main->Form_Activate();
    syltest::Trigger(main->mnuRun);
    syltest::ProcessEvents();
    frmFileDisp* d = display();
    ASSERT_NE(nullptr, d) << c.ext;
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(c.title, d->lblWindow->text().toStdString());
    EXPECT_EQ("File Display   Current File - " + base + c.ext, FromQ(d->windowTitle()));
    EXPECT_EQ(c.firstLine, FromQ(d->RichTextBox1->document()->firstBlock().text()));
    EXPECT_EQ(c.title, session().DisplayTitle);
  }
  // The model was started from the program folder on the input path, in the editor's folder.
  auto starts = fakes.starts();
  // One start for each case; the size is asserted before `starts[0]` is read.
  ASSERT_EQ(3u, starts.size());
  EXPECT_EQ(fakes.folder() + "Sylvacore", starts[0].program);
  EXPECT_EQ(std::vector<std::string>{input}, starts[0].args);
  EXPECT_EQ(currentFolder(), starts[0].folder);
}

TEST_F(Run, FailedRunShowsOnlyTheMessage) {
  ASSERT_TRUE(start());
  namedSession(dir / "runs");
  const std::string base = FileBase(input);
  // Old output files from an earlier run lie beside the input: none of them is shown.
  WriteFileBytes(base + "out", "OLD PAGE\r\n");
  // Two lines, enough to be shown had the run succeeded.
  WriteFileBytes(base + "err", " Old error\r\n\r\n");
  // Marker values: a display that was prepared and then dropped would still overwrite them.
  session().DisplayIndex = 7;
  session().DisplayFile = "before";
  // No files written and a status of 3, which counts as a failed run.
  fakes.behave({}, 3);
  prompter->expect(unableToRun(), MsgResult::OK, "Program Error", MsgIcon::Warning);
  syltest::Trigger(main->mnuRun);
  EXPECT_EQ(nullptr, display());
  EXPECT_EQ(7, session().DisplayIndex);
  EXPECT_EQ("before", session().DisplayFile);
  // The model did start, so the message comes from its failure and not from a missing program.
  EXPECT_EQ(1u, fakes.starts().size());

  // A clean run that leaves neither an error file nor a printed-page file.
  DeleteFile(base + "out");
  // With status 0 and no error file the choice falls to the printed page, so the message names the
  // "out" file.
  DeleteFile(base + "err");
  fakes.behave({}, 0);
  prompter->expect("Error --- File " + base + "out Not Found. Check input and try again.", MsgResult::OK, "Sylvanor",
                   MsgIcon::Warning);
  syltest::Trigger(main->mnuRun);
  EXPECT_EQ(nullptr, display());
}

TEST_F(Run, MissingModelGivesTheMessageAndTheEditorGoesOn) {
  ASSERT_TRUE(start());
  // The closing slash matters, as the program's name is appended directly to the folder. The
  // folder holds no model, so the start itself fails, with the same message as a failed run.
  session().AppDir = dir / "empty program folder/";
  MakeFolder(session().AppDir);
  namedSession(dir / "runs");
  prompter->expect(unableToRun(), MsgResult::OK, "Program Error", MsgIcon::Warning);
  syltest::Trigger(main->mnuRun);
  EXPECT_EQ(nullptr, display());

  // The editor keeps working: View shows the input file.
  main->Form_Activate();
  ASSERT_TRUE(main->mnuViewItem[1]->isEnabled());
  syltest::Trigger(main->mnuViewItem[1]);
  ASSERT_NE(nullptr, display());
  EXPECT_EQ("Sylvanor Input File", display()->lblWindow->text().toStdString());
}

TEST_F(Run, PathReachesTheModelUnchanged) {
  ASSERT_TRUE(start());
  // Spaces, quotes, `$`, backticks, `;` and `&` would be split or expanded by a shell; the path
  // must arrive as one unaltered argument.
  namedSession(dir / "my basin's \"wet\" $HOME `x` ;a&b");
  fakes.behave({{"out", "PAGE 1\r\n"}});
  syltest::Trigger(main->mnuRun);
  auto starts = fakes.starts();
  ASSERT_EQ(1u, starts.size());
  EXPECT_EQ(std::vector<std::string>{input}, starts[0].args);
  ASSERT_NE(nullptr, display());
  EXPECT_EQ("File Display   Current File - " + FileBase(input) + "out", FromQ(display()->windowTitle()));
}

TEST_F(Run, AfterSaveRunStartsTheModelInTheProgramFolder) {
  ASSERT_TRUE(start());
  syltest::ShowAndExpose(main.get());
  const std::string data = dir / "data";
  MakeFolder(data);
  input = data + "/creek.inp";
  WriteFileBytes(input, "Sylvanor: Version 3.30\r\nCreek basin\r\n\r\n");

  dialogs->expect(input);
  syltest::Trigger(main->mnuFileItem[2]);  // Open
  ASSERT_EQ(input, session().InputFileName);
  // Unsaved changes withdraw Run, since the model reads the file on disk and not the entries in
  // the editor.
  session().DataChanged = true;  // an entry window accepted a change
  main->Form_Activate();
  EXPECT_FALSE(main->mnuRun->isVisible());

  prompter->expect("Data Saved in file: " + input, MsgResult::OK, "Sylvanor System");
  syltest::Trigger(main->mnuFileItem[14]);  // Save
  // The save itself brings Run back, with no further activation.
  ASSERT_TRUE(main->mnuRun->isVisible());

  // An error file of one empty line is below the two-line mark, so the printed page is shown.
  fakes.behave({{"out", "CREEK PAGE 1\r\n"}, {"err", "\r\n"}});
  syltest::Trigger(main->mnuRun);
  auto starts = fakes.starts();
  ASSERT_EQ(1u, starts.size());
  EXPECT_EQ(fakes.folder() + "Sylvacore", starts[0].program);
  // `fakes.folder()` ends in a slash and the recorded start folder does not, so one is added to
  // compare them.
  EXPECT_EQ(fakes.folder(), starts[0].folder + "/");
  EXPECT_EQ(std::vector<std::string>{input}, starts[0].args);
  ASSERT_NE(nullptr, display());
  EXPECT_EQ("Sylvanor Printed Page File", display()->lblWindow->text().toStdString());
}
