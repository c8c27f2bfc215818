#include "controller/ProgramRunner.h"

#include <gtest/gtest.h>

#include "controller/FileDisp.h"
#include "toolkit/PathOps.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;

TEST(ProgramRunner, MoreThanOneLineCountsAnEmptySecondLine) {
  TempFolder dir;
  struct Case {
    const char* bytes;  // nullptr: no file
    bool more;
  } cases[] = {
      {nullptr, false},       {"", false},         {"one line", false}, {"one line\r\n", false},
      {"\r\n", false},        {"a\r\n\r\n", true}, {"a\nb", true},      {"a\r\nb\r\n", true},
  };
  int n = 0;
  for (const auto& c : cases) {
    std::string f = dir / ("case" + std::to_string(n++) + ".err");
    if (c.bytes) WriteFileBytes(f, c.bytes);
    EXPECT_EQ(c.more, HasMoreThanOneLine(f)) << (c.bytes ? c.bytes : "(missing)");
  }
}

TEST(ProgramRunner, ChoosesTheFileARunShows) {
  TempFolder dir;
  struct Case {
    const char* err;    // error file contents; nullptr: none
    const char* title;  // DisplayTitle before the run
    const char* mode;
    int index;
    bool shown;
  } cases[] = {
      // The model run (Run sets the printed-page title).
      {" one message\r\n", "Sylvanor Printed Page File", "", 4, true},
      {" one message\r\n\r\n", "Sylvanor Printed Page File", "", 5, true},
      {nullptr, "Sylvanor Printed Page File", "", 4, true},
      // The imports (a blank title): only an error file of two lines or more is shown.
      {"", " ", "", 1, false},
      {" Error\r\n\r\n", " ", "", 5, true},
      // The old-data conversion shows the converted file after a clean run.
      {nullptr, " ", "DAT", 1, true},
      {" Error\r\n\r\n", " ", "DAT", 5, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    std::string input = dir / ("run" + std::to_string(n++) + ".inp");
    if (c.err) WriteFileBytes(FileBase(input) + "err", c.err);
    Session s;
    s.InputFileName = input;
    s.DisplayTitle = c.title;
    EXPECT_EQ(c.shown, ChooseRunDisplay(s, c.mode)) << input;
    EXPECT_EQ(c.index, s.DisplayIndex) << input;
    EXPECT_EQ(kDisplayTitles[c.index], s.DisplayTitle) << input;
    EXPECT_EQ(input.substr(0, input.size() - 3), s.DisplayFile) << input;
  }
}

TEST(ProgramRunner, CommandAndCompanionFilesKeepThePathAsItIs) {
  const std::string odd = "/data/my basin's \"run\" $HOME/creek.v2.inp";
  EXPECT_EQ("Sylvacore \"" + odd + "\"", QuotedCommand("Sylvacore", odd));
  EXPECT_EQ("/data/my basin's \"run\" $HOME/creek.v2.out", DisplayPath(odd, 4));
  EXPECT_EQ("/data/b.dff", DisplayPath("/data/b.inp", 9));
  EXPECT_EQ("/data/b.", DisplayPath("/data/b.inp", 3));  // no file kind
}

namespace {

// Records the printout as pages of lines.
struct PageRecorder : PrintSink {
  std::vector<std::vector<std::string>> pages{{}};
  void printLine(const std::string& text) override { pages.back().push_back(text); }
  void newPage() override { pages.emplace_back(); }
};

using Pages = std::vector<std::vector<std::string>>;

}  // namespace

TEST(FilePrint, FormFeedsStartPagesAndFullPagesBreak) {
  PageRecorder rec;
  ASSERT_TRUE(PrintFileLines(Fixture("runner/printed.out"), 60, rec));
  // The leading form feed makes no blank page; a form-feed line is not printed; a line with a
  // form feed further on is printed without it and ends its page.
  EXPECT_EQ((Pages{{"     PAGE ONE HEADER", "     line a"},
                   {"     PAGE TWO HEADER", "     ends hereafter"},
                   {"     PAGE THREE HEADER"}}),
            rec.pages);

  PageRecorder small;
  ASSERT_TRUE(PrintFileLines(Fixture("runner/printed.out"), 1, small));
  EXPECT_EQ((Pages{{"     PAGE ONE HEADER"}, {"     line a"}, {"     PAGE TWO HEADER"}, {"     ends hereafter"},
                   {"     PAGE THREE HEADER"}}),
            small.pages);

  PageRecorder none;
  EXPECT_FALSE(PrintFileLines(Fixture("runner/missing.out"), 60, none));
  EXPECT_EQ(Pages{{}}, none.pages);
}

TEST(FilePrint, SelectedTextPrintsAsItStands) {
  PageRecorder rec;
  PrintTextLines("  first\n\nthird line\r\nfourth", 3, rec);
  EXPECT_EQ((Pages{{"  first", "", "third line"}, {"fourth"}}), rec.pages);
}
