#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

#include "controller/Imports.h"
#include "toolkit/PathOps.h"
#include "app/frmMain.h"
#include "platform/Text.h"
#include "support/RunnerFixture.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {

// On opening, the two title lines go to the identifier section and everything from STREAM on goes
// to the cross section file. The blank line between them belongs to neither.
const std::string kConverted =
    "Sylvanor: Version 3.30\r\n"
    "Converted test data\r\n"
    "\r\n"
    "STREAM CROSS SECTION:\r\n"
    "          XS1           102.90\r\n"
    "                        100.00      0.00      0.00      0.00  0.002100\r\n"
    "\r\n";

// Ends with a rainfall header that has no rows under it, which the import has to cut off.
const std::string kNoaaConverted =
    "Sylvanor: Version 3.30\r\n"
    "NOAA 14 precipitation frequency estimates, test station\r\n"
    "\r\n"
    "STORM ANALYSIS:\r\n"
    "          1-YR-24HR           0.0       2.93      NOAA-1    2\r\n"
    "\r\n"
    "RAINFALL DISTRIBUTION:\r\n";

class Import : public syltest::RunnerFixture {
 protected:
  void SetUp() override {
    RunnerFixture::SetUp();
    // A fatal failure here leaves SetUp and skips the test body, so main is not used unless the
    // start succeeded.
    ASSERT_TRUE(start());
    syltest::ShowAndExpose(main.get());
    // Kept apart from the application and profile folders, so that checks on LastDir and the
    // current folder can tell them from the source's folder.
    sources = dir / "sources";
    MakeFolder(sources);
  }

  // A source file for the import; its companion files are FileBase(source) & extension.
  std::string source(const std::string& name) {
    std::string s = sources + "/" + name;
    WriteFileBytes(s, "source data\r\n");
    return s;
  }

  // Must be called before the menu action is triggered, and only for NOAA imports; the other
  // import commands do not ask this question.
  void expectSmoothing(MsgResult answer) {
    prompter->expect(kSmoothQuestion, answer, "Sylvanor System", MsgIcon::Question);
  }

  // Needed between imports in one test: a window left from the import before would make a later
  // display() check pass or fail for the wrong reason. The events are run so that the close takes
  // effect first.
  void closeDisplay() {
    if (display()) display()->close();
    syltest::ProcessEvents();
  }

  // A section file that exists with zero length still counts as empty, so this does not require
  // the files to be gone.
  bool sessionEmpty() const {
    for (const SectionRow& r : kSections)
      if (FileLength(temp(r.section)) > 0) return false;
    return true;
  }

  std::string sources;
};

}  // namespace

TEST_F(Import, CleanConversionOpensTheConvertedFile) {
  // An empty smooth means no smoothing question is expected. item9 is the expected state of the
  // View item for the smoothed report; the Yes row comes before the No row, so the item must also
  // be switched off again.
  struct Case {
    int item;
    std::optional<MsgResult> smooth;
    const char* program;
    const char* sourceName;
    bool item9;
    const char* dialogTitle;
  } cases[] = {
      {kImportHecRas, std::nullopt, "Sectora", "river table.txt", false, "Open HEC-RAS file"},
      {kImportNoaa, MsgResult::Yes, "Pluvora_sm", "noaa.csv", true, "Open NOAA Data file"},
      {kImportNoaa, MsgResult::No, "Pluvora_ns", "noaa2.csv", false, "Open NOAA Data file"},
      {kConvertOldData, std::nullopt, "Sylvaconv", "old basin.dat", false, "Open old Sylvanor file"},
  };
  // The list of starts grows across the rows, so each import must add exactly one: 1, 2, 3, then
  // 4.
  size_t n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    closeDisplay();
    std::string src = source(c.sourceName);
    std::string base = FileBase(src);
    // The keys are extensions of the companion files. An empty err file means a conversion without
    // complaints.
    fakes.behave({{"inp", kConverted}, {"err", ""}, {"dff", "report\r\nline 2\r\n"}});
    dialogs->expect(src);
    if (c.smooth) expectSmoothing(*c.smooth);
    syltest::Trigger(main->mnuFileItem[c.item]);

    const auto& req = dialogs->requests().back();
    EXPECT_EQ(c.dialogTitle, req.title);
    // The dialog starts in the profile folder on each row, even though the row before left LastDir
    // at the source folder.
    EXPECT_EQ(profile, req.initialDir);
    EXPECT_EQ(1, req.filterIndex);
    auto starts = fakes.starts();
    ASSERT_EQ(++n, starts.size());
    EXPECT_EQ(fakes.folder() + c.program, starts.back().program);
    // The path must arrive as one argument although some of the names contain a space, as in
    // "river table.txt".
    EXPECT_EQ(std::vector<std::string>{src}, starts.back().args);

    Session& s = session();
    EXPECT_EQ(base + "inp", s.InputFileName);
    // This also lets the next row start without a save question, for which no answer is queued.
    EXPECT_FALSE(s.DataChanged);
    EXPECT_EQ(sources + "/", s.LastDir);
    EXPECT_EQ("Sylvanor: Version 3.30\r\nConverted test data\r\n", ReadFileBytes(temp(kIdentifier)));
    EXPECT_EQ(kConverted.substr(kConverted.find("STREAM")), ReadFileBytes(temp(kXsect)));
    EXPECT_TRUE(main->mnuFileItem[14]->isEnabled());
    EXPECT_TRUE(main->mnuFileItem[15]->isEnabled());
    EXPECT_EQ(c.item9, main->mnuViewItem[9]->isEnabled());
    EXPECT_EQ("Sylvanor Identifier:   Current File - " + base + "inp", FromQ(main->windowTitle()));
    EXPECT_TRUE(main->fraSections->isVisible());
    EXPECT_NE(nullptr, visibleWindow("frmSylvanor"));

    if (c.item == kConvertOldData) {
      // The old-data converter ran in its data file's folder, and the editor stays there;
      // the clean conversion shows the converted file.
      EXPECT_EQ(sources, starts.back().folder);
      EXPECT_EQ(sources, currentFolder());
      ASSERT_NE(nullptr, display());
      EXPECT_EQ("Sylvanor Input File", display()->lblWindow->text().toStdString());
      EXPECT_EQ("File Display   Current File - " + base + "inp", FromQ(display()->windowTitle()));
    } else {
      // The recorded folder has no closing slash while fakes.folder() has one, hence the added
      // "/".
      EXPECT_EQ(fakes.folder(), starts.back().folder + "/");
      EXPECT_EQ(nullptr, display());  // an empty error file is not shown
    }
  }
}

TEST_F(Import, WarningsAreShownAndTheConvertedFileOpens) {
  std::string src = source("river.txt");
  std::string base = FileBase(src);
  // Warnings alone must not stop the import: the error file is shown, and the converted file is
  // opened as well.
  fakes.behave({{"inp", kConverted}, {"err", ReadFileBytes(syltest::Fixture("runner/warnings.err"))}});
  dialogs->expect(src);
  syltest::Trigger(main->mnuFileItem[kImportHecRas]);
  ASSERT_NE(nullptr, display());
  EXPECT_EQ("Sylvanor Error File", display()->lblWindow->text().toStdString());
  EXPECT_EQ("File Display   Current File - " + base + "err", FromQ(display()->windowTitle()));
  EXPECT_EQ(base + "inp", session().InputFileName);
  EXPECT_TRUE(main->mnuFileItem[14]->isEnabled());
  EXPECT_NE(nullptr, visibleWindow("frmSylvanor"));
}

TEST_F(Import, ErrorsAreShownAndTheSessionStaysUntitled) {
  // A named session beforehand, with its section files.
  session().InputFileName = dir / "old.inp";
  // Gives the import something to clear; without it sessionEmpty() could hold even if the old
  // sections were left alone.
  WriteFileBytes(temp(kReach), "STREAM REACH:\r\n          R1\r\n");
  const QString caption = main->windowTitle();
  std::string src = source("noaa.csv");
  std::string base = FileBase(src);
  // The converted file is usable and the converter ends normally, so only the text of the error
  // file can keep the session from opening it.
  fakes.behave({{"inp", kNoaaConverted}, {"err", ReadFileBytes(syltest::Fixture("runner/error_among_warnings.err"))}});
  dialogs->expect(src);
  expectSmoothing(MsgResult::No);
  syltest::Trigger(main->mnuFileItem[kImportNoaa]);

  ASSERT_NE(nullptr, display());
  EXPECT_EQ("Sylvanor Error File", display()->lblWindow->text().toStdString());
  EXPECT_EQ("File Display   Current File - " + base + "err", FromQ(display()->windowTitle()));
  EXPECT_EQ(kUntitled, session().InputFileName);
  EXPECT_TRUE(sessionEmpty());
  EXPECT_FALSE(main->mnuFileItem[14]->isEnabled());
  EXPECT_EQ(caption, main->windowTitle());  // the command ends without its closing step
  // Activating the window afterwards must not bring up the run menu while the session is untitled.
  main->Form_Activate();
  EXPECT_FALSE(main->mnuRun->isVisible());
}

TEST_F(Import, NoaaTrailingRainHeaderIsDropped) {
  std::string src = source("station.csv");
  std::string base = FileBase(src);
  fakes.behave({{"inp", kNoaaConverted}, {"err", ""}, {"dff", "smoothing report\r\nline 2\r\n"}});
  dialogs->expect(src);
  expectSmoothing(MsgResult::Yes);
  syltest::Trigger(main->mnuFileItem[kImportNoaa]);
  // Removes the 24 bytes of the header line, counting its line end. The import leaves a blank line
  // in its place, so the file ends with two blank lines after the storm row.
  std::string expected = kNoaaConverted.substr(0, kNoaaConverted.size() - std::string("RAINFALL DISTRIBUTION:\r\n").size());
  // The converted file itself is rewritten on disk, not just the sections loaded from it.
  EXPECT_EQ(expected + "\r\n", ReadFileBytes(base + "inp"));
  EXPECT_EQ(base + "inp", session().InputFileName);
  EXPECT_FALSE(FileExists(temp(kRainDist)) && FileLength(temp(kRainDist)) > 0);
  EXPECT_GT(FileLength(temp(kStorm)), 0);
  EXPECT_TRUE(main->mnuViewItem[9]->isEnabled());
}

TEST_F(Import, CancelAtEachQuestionStartsNothing) {
  // A named session with unsaved changes: Cancel at the save question keeps it whole.
  std::string named = dir / "named.inp";
  WriteFileBytes(named, "Sylvanor: Version 3.30\r\n");
  session().InputFileName = named;
  session().DataChanged = true;
  WriteFileBytes(temp(kReach), "STREAM REACH:\r\n          R1\r\n");
  prompter->expect("Save and Close current file before loading\rreformatted HEC-RAS cross section data ?",
                   MsgResult::Cancel, "Sylvanor");
  syltest::Trigger(main->mnuFileItem[kImportHecRas]);
  EXPECT_EQ(named, session().InputFileName);
  EXPECT_GT(FileLength(temp(kReach)), 0);

  // Cancel in the file dialog: the session was settled first and is untitled now.
  session().DataChanged = false;
  dialogs->expect(std::nullopt);
  syltest::Trigger(main->mnuFileItem[kConvertOldData]);
  EXPECT_EQ(kUntitled, session().InputFileName);
  EXPECT_TRUE(sessionEmpty());
  EXPECT_EQ("*.dat", dialogs->requests().back().fileName);
  EXPECT_EQ("Data Files (*.dat)|*.dat|All files (*.*)|*.*", dialogs->requests().back().filter);

  // Cancel at the smoothing question: the main window comes to the top-left corner.
  main->move(40, 30);
  dialogs->expect(source("noaa.csv"));
  expectSmoothing(MsgResult::Cancel);
  syltest::Trigger(main->mnuFileItem[kImportNoaa]);
  EXPECT_EQ(QPoint(0, 0), main->pos());
  EXPECT_FALSE(main->mnuViewItem[9]->isEnabled());
  EXPECT_EQ(kUntitled, session().InputFileName);

  // Covers all three cancelled commands together.
  EXPECT_TRUE(fakes.starts().empty());
  EXPECT_EQ(nullptr, display());
}

TEST_F(Import, FailedConverterNeverOpensAnEarlierConvertedFile) {
  std::string src = source("river.txt");
  std::string base = FileBase(src);
  // What an earlier run left.
  WriteFileBytes(base + "inp", kConverted);
  // An empty error file beside a usable converted file looks just like a clean run, so only the
  // converter's exit code of 1 shows that it failed.
  WriteFileBytes(base + "err", "");
  fakes.behave({}, 1);
  dialogs->expect(src);
  prompter->expect("Unable to run program Sectora \"" + src + "\", check data.", MsgResult::OK, "Program Error",
                   MsgIcon::Warning);
  syltest::Trigger(main->mnuFileItem[kImportHecRas]);
  EXPECT_EQ(kUntitled, session().InputFileName);
  EXPECT_TRUE(sessionEmpty());
  EXPECT_FALSE(main->mnuFileItem[14]->isEnabled());
  EXPECT_EQ("Sylvanor Identifier:   Current File - > Untitled <", FromQ(main->windowTitle()));

  // A missing NOAA converter: the runner's message, then the import's own.
  session().AppDir = dir / "no converters/";
  MakeFolder(session().AppDir);
  std::string csv = source("noaa.csv");
  WriteFileBytes(FileBase(csv) + "inp", kNoaaConverted);
  dialogs->expect(csv);
  expectSmoothing(MsgResult::Yes);
  prompter->expect("Unable to run program Pluvora_sm \"" + csv + "\", check data.", MsgResult::OK, "Program Error");
  prompter->expect("NOAA Atlas 14 Data Converter (Pluvora_sm) - NOT FOUND", MsgResult::OK, "Sylvanor", MsgIcon::None);
  syltest::Trigger(main->mnuFileItem[kImportNoaa]);
  EXPECT_EQ(kUntitled, session().InputFileName);
  EXPECT_TRUE(sessionEmpty());
  // The current folder was changed to AppDir even though nothing could be started there.
  EXPECT_EQ(session().AppDir, currentFolder() + "/");

  // A NOAA converter that ran and failed: the runner's message, and nothing says it was not found.
  session().AppDir = fakes.folder();
  fakes.behave({{"err", "***** Error\r\n"}}, 3);
  dialogs->expect(csv);
  expectSmoothing(MsgResult::Yes);
  prompter->expect("Unable to run program Pluvora_sm \"" + csv + "\", check data.", MsgResult::OK, "Program Error");
  syltest::Trigger(main->mnuFileItem[kImportNoaa]);
  EXPECT_EQ(kUntitled, session().InputFileName);
  EXPECT_TRUE(sessionEmpty());

  // A NOAA converter that ends well but leaves no converted file.
  std::string csv2 = source("noaa other.csv");
  fakes.behave({{"err", ""}});
  dialogs->expect(csv2);
  expectSmoothing(MsgResult::No);
  prompter->expect("Error --- File " + FileBase(csv2) + "inp Not Found", MsgResult::OK, "Sylvanor", MsgIcon::Warning);
  syltest::Trigger(main->mnuFileItem[kImportNoaa]);
  EXPECT_EQ(kUntitled, session().InputFileName);
  EXPECT_FALSE(FileExists(FileBase(csv2) + "inp"));

  // The old-data converter cannot be run in a folder that cannot be entered.
  std::string gone = dir / "gone/old.dat";
  dialogs->expect(gone);
  prompter->expect("Unable to write to DAT.", MsgResult::OK, "Program Error", MsgIcon::Warning);
  prompter->expect("Unable to run program Sylvaconv \"" + gone + "\", check data.", MsgResult::OK, "Program Error");
  syltest::Trigger(main->mnuFileItem[kConvertOldData]);
  EXPECT_EQ(kUntitled, session().InputFileName);
  // The three are the Sectora run with exit code 1, the Pluvora_sm run with exit code 3 and the
  // Pluvora_ns run without output. The missing converter and this last command add none.
  EXPECT_EQ(3u, fakes.starts().size());  // not started
}

// The real converters of the build, each on a small table.
TEST_F(Import, TablesThroughTheRealConverters) {
  session().AppDir = std::string(SYLVANOR_BIN_DIR) + "/";
  struct Case {
    int item;
    std::optional<MsgResult> smooth;
    const char* table;      // under tests/fixtures/converters
    const char* converted;  // the converted file expected
    bool errorShown;        // warnings only: shown, and the file opens all the same
  } cases[] = {
      {kImportHecRas, std::nullopt, "sectora/clean.txt", "sectora/clean.inp", false},
      {kImportNoaa, MsgResult::Yes, "pluvora/clean.csv", "pluvora/clean_sm.inp", false},
      {kImportNoaa, MsgResult::No, "pluvora/w1.csv", "pluvora/w1_ns.inp", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    closeDisplay();
    std::string name = c.table;
    // Takes the name after the slash, so "pluvora/w1.csv" becomes "real w1.csv", which also puts a
    // space in the path given to the real programs.
    std::string src = sources + "/real " + name.substr(name.find('/') + 1);
    // Works on a copy, since the converters write their output beside the source and would
    // otherwise write into the fixtures.
    ASSERT_TRUE(CopyFile(syltest::Fixture(std::string("converters/") + c.table), src));
    std::string base = FileBase(src);
    dialogs->expect(src);
    if (c.smooth) expectSmoothing(*c.smooth);
    syltest::Trigger(main->mnuFileItem[c.item]);

    EXPECT_EQ(ReadFileBytes(syltest::Fixture(std::string("converters/") + c.converted)), ReadFileBytes(base + "inp"));
    EXPECT_EQ(base + "inp", session().InputFileName);
    EXPECT_GT(FileLength(temp(c.item == kImportHecRas ? kXsect : kRainDist)), 0);
    EXPECT_NE(nullptr, visibleWindow("frmSylvanor"));
    EXPECT_EQ(c.errorShown, display() != nullptr);
    if (c.errorShown) {
      EXPECT_EQ("Sylvanor Error File", display()->lblWindow->text().toStdString());
    }
    // An empty smooth compares unequal to Yes, so the cross section row expects the item to be
    // disabled too.
    EXPECT_EQ(c.smooth == MsgResult::Yes, main->mnuViewItem[9]->isEnabled());
    if (c.smooth == MsgResult::Yes) {
      EXPECT_GT(FileLength(base + "dff"), 0);
      // View > Smoothed NOAA File shows the smoothing report.
      closeDisplay();
      syltest::Trigger(main->mnuViewItem[9]);
      ASSERT_NE(nullptr, display());
      EXPECT_EQ("File Display   Current File - " + base + "dff", FromQ(display()->windowTitle()));
      // toPlainText() gives each line end as a single \n, so comparing a whole file with \r\n line
      // ends would fail; only the first 40 characters are matched.
      EXPECT_EQ(ReadFileBytes(base + "dff").substr(0, 40), FromQ(display()->RichTextBox1->toPlainText()).substr(0, 40));
    }
  }
}
