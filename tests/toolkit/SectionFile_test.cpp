/*
 * Checks the reading and writing of section files against real files in temporary folders: slicing
 * columns, walking record lines, asking about a file's first lines, and replacing a file as a
 * whole. The writer tests share two helpers that make a write fail by putting a folder where the
 * writer makes its new file, which is the target path with "~new" added. The last test drives the
 * writers of several sections through the same failure, so one that wrote straight over its file
 * would be caught there.
 */
#include "toolkit/SectionFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "controller/GlobalOutput.h"
#include "controller/Identifier.h"
#include "controller/LocalLandUse.h"
#include "controller/Verification.h"
#include "sections/network/Reach.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;
using syltest::TempFolder;
namespace fs = std::filesystem;

// Columns count from one and include both ends. The first line is 22 characters long, so {11, 20}
// gives "R1" with its eight blanks, while {21, 30} gives just the two characters left. ColumnText
// keeps the padding and ColumnValue drops it.
TEST(SectionColumns, SliceFromColumnOneAndReadShortLinesAsBlank) {
  struct Case {
    const char* line;
    Columns cols;
    const char* text;
    const char* value;
  };
  const Case cases[] = {
      {"          R1        R2", {11, 20}, "R1        ", "R1"},
      {"          R1        R2", {21, 30}, "R2", "R2"},  // the line ends inside the columns
      {"          R1", {21, 30}, "", ""},                 // the line ends before them
      {"abc", {1, 1}, "a", "a"},
      {"abc", {3, 3}, "c", "c"},
      {"abc", {4, 4}, "", ""},
      {"", {1, 10}, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, ColumnText(c.line, c.cols)) << c.line << " " << c.cols.first;
    EXPECT_EQ(c.value, ColumnValue(c.line, c.cols)) << c.line << " " << c.cols.first;
  }
}

// The first line is dropped whatever it holds, and the blanks or tab that lead a record line are
// kept, since columns are counted from them.
TEST(SectionFile, RecordLinesSkipTheHeaderAndBlankLines) {
  TempFolder dir;
  struct Case {
    const char* bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"HEADER\r\n  a\r\n\r\n   \r\n\tb\r\n", {"  a", "\tb"}},  // blank lines inside are passed over
      {"HEADER\n  a\n  b", {"  a", "  b"}},                        // LF, no last line end
      {"HEADER\r\n", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::string path = dir / "~Reach.tmp";
    ASSERT_TRUE(WriteFileBytes(path, c.bytes));
    std::vector<std::string> seen;
    EXPECT_TRUE(ForEachRecordLine(path, [&](const std::string& l) { seen.push_back(l); }));
    EXPECT_EQ(c.lines, seen) << c.bytes;
  }
  // A missing file answers false, unlike an empty one, which answers true without calling back.
  bool called = false;
  EXPECT_FALSE(ForEachRecordLine(dir / "missing.tmp", [&](const std::string&) { called = true; }));
  EXPECT_FALSE(called);
}

// A line end alone does not begin a second line: "HEADER\r\n" has one line, and a further "\r\n"
// makes the second.
TEST(SectionFile, SmallFileRules) {
  TempFolder dir;
  struct Case {
    const char* bytes;
    bool second;
    const char* first;
  };
  const Case cases[] = {
      {"", false, ""},
      {"HEADER", false, "HEADER"},
      {"HEADER\r\n", false, "HEADER"},
      {"HEADER\r\n\r\n", true, "HEADER"},  // an empty second line counts
      {"HEADER\nrecord\n", true, "HEADER"},
  };
  for (const Case& c : cases) {
    std::string path = dir / "file.tmp";
    ASSERT_TRUE(WriteFileBytes(path, c.bytes));
    EXPECT_EQ(c.second, HasSecondLine(path)) << c.bytes;
    EXPECT_EQ(c.first, FirstLine(path)) << c.bytes;
  }
  EXPECT_FALSE(HasSecondLine(dir / "missing.tmp"));
  // A folder is answered like a missing file.
  EXPECT_FALSE(HasSecondLine(dir.path()));
  EXPECT_EQ("", FirstLine(dir / "missing.tmp"));
  EXPECT_TRUE(IsBlankLine(" \t "));
  EXPECT_TRUE(IsBlankLine(""));
  EXPECT_FALSE(IsBlankLine("  x"));
}

namespace {

// Ways a replacing write fails: the new file cannot be made, or it cannot be renamed over the
// old one.
enum class Failure { NewFileBlocked, RenameFails };

// Sets up the failure for a writer of `path`; RenameFails is armed by Arm() after the writer
// has opened its new file.
void Block(const std::string& path) {
  fs::create_directory(path + "~new");
  // The file inside keeps the folder from being removed by a plain remove, which only takes empty
  // folders.
  WriteFileBytes(path + "~new/keep", "x");
}
void Arm(const std::string& path) {
  // This takes away the name of a file the writer still holds open, which POSIX systems allow; the
  // name is then free for the folder.
  fs::remove(path + "~new");
  Block(path);  // the new file is now a folder: renaming it over a file fails
}

}  // namespace

// The two failures show at different moments: a blocked new file already leaves the writer closed,
// while a failed rename is seen only at commit. Lines may be sent to a closed writer, and commit
// reports the failure in both cases.
TEST(ReplacingWriter, AFailedWriteLeavesTheOldBytes) {
  for (Failure f : {Failure::NewFileBlocked, Failure::RenameFails}) {
    TempFolder dir;
    std::string path = dir / "~Reach.tmp";
    ASSERT_TRUE(WriteFileBytes(path, "old\r\nbytes\r\n"));
    if (f == Failure::NewFileBlocked) Block(path);
    ReplacingWriter out(path);
    out.line("new");
    if (f == Failure::RenameFails) {
      ASSERT_TRUE(out.isOpen());
      Arm(path);
    } else {
      EXPECT_FALSE(out.isOpen());
    }
    EXPECT_FALSE(out.commit());
    EXPECT_EQ("old\r\nbytes\r\n", ReadFileBytes(path));
  }

  // A complete write replaces the file and leaves nothing beside it.
  TempFolder dir;
  std::string path = dir / "~Reach.tmp";
  ASSERT_TRUE(WriteFileBytes(path, "old\r\n"));
  {
    // The inner scope destroys the writer before the folder is looked at, so the checks also cover
    // what its destructor leaves.
    ReplacingWriter out(path);
    out.line("new");
    ASSERT_TRUE(out.commit());
  }
  EXPECT_EQ("new\r\n", ReadFileBytes(path));
  EXPECT_FALSE(fs::exists(path + "~new"));
  // A writer given up before commit leaves the old file and no new one.
  {
    ReplacingWriter out(path);
    out.line("half");
  }
  EXPECT_EQ("new\r\n", ReadFileBytes(path));
  EXPECT_FALSE(fs::exists(path + "~new"));
}

// Every line gets CR LF, the empty one and the last included.
TEST(ReplacingWriter, WriteLinesReplacesTheWholeFileOrNothing) {
  TempFolder dir;
  std::string path = dir / "~PSH.tmp";
  ASSERT_TRUE(WriteFileBytes(path, "old\nfile"));
  ASSERT_TRUE(WriteLines(path, {"PRINCIPAL SPILLWAY", "", "  1.5"}));
  EXPECT_EQ("PRINCIPAL SPILLWAY\r\n\r\n  1.5\r\n", ReadFileBytes(path));
  Block(path);
  EXPECT_FALSE(WriteLines(path, {"new"}));
  EXPECT_EQ("PRINCIPAL SPILLWAY\r\n\r\n  1.5\r\n", ReadFileBytes(path));
}

// Each writer is called twice with the same data, first blocked and then free. The second call
// must succeed, which shows that the first failed because of the block and not because of the
// data.
TEST(ReplacingWriter, EverySectionWriterReportsFailureAndKeepsTheOldFile) {
  RecordStore reaches;
  reaches.Reset(kReachFields, 1);
  reaches.SetField(ReachField::Identifier, reaches.AddRecord(), "R1");
  GlobalOutput global;
  global.precision = "2";
  VerificationFlags flags;
  flags.flag[1] = true;
  std::vector<LocalLandUseEntry> landUses(1);
  landUses[0].Name = "Pasture";
  landUses[0].CN = {"39", "61", "74", "80"};

  const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> writers = {
      {"reach", [&](const std::string& p) { return WriteReachSection(p, reaches); }},
      {"global", [&](const std::string& p) { return WriteGlobalOutput(p, global); }},
      {"verification", [&](const std::string& p) { return WriteVerification(p, flags); }},
      {"identifier", [&](const std::string& p) { return WriteIdentifierSection(p, "record", "one", ""); }},
      {"local land use", [&](const std::string& p) { return WriteLocalLandUseFile(p, landUses); }},
      {"land use entries", [&](const std::string& p) { return WriteLocalLandUseEntries(p, landUses); }},
  };
  for (const auto& [name, write] : writers) {
    TempFolder dir;
    std::string path = dir / "section.tmp";
    ASSERT_TRUE(WriteFileBytes(path, "old\r\n"));
    Block(path);
    EXPECT_FALSE(write(path)) << name;
    EXPECT_EQ("old\r\n", ReadFileBytes(path)) << name;
    // The blocking folder holds a file, so it takes remove_all to clear it.
    fs::remove_all(path + "~new");
    EXPECT_TRUE(write(path)) << name;
    EXPECT_NE("old\r\n", ReadFileBytes(path)) << name;
  }
}
