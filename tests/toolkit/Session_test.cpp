/*
 * Points a session at a temporary folder, writes bytes into its section files and checks the
 * paths, the section list and the cleanup that follow. Each test case builds its own
 * SessionFolder, so no files carry over. Whether a section has data depends on its file's length,
 * so one byte such as "x" is enough to mark it.
 */
#include "toolkit/Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {

struct SessionFolder {
  syltest::TempFolder dir;
  Session s;
  SessionFolder() {
    s.setFolders(dir.path() + "profile", dir.path() + "bin");
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(s.createUserFolders());
  }
  void fill(int section, const std::string& bytes) { WriteFileBytes(s.TempFile[section], bytes); }
};

}  // namespace

TEST(Session, FoldersAndTables) {
  SessionFolder f;
  EXPECT_EQ(f.dir.path() + "profile/Application Data/Ostrel/temp/", f.s.TempDir);
  EXPECT_EQ(f.dir.path() + "profile/Application Data/Ostrel/", f.s.LastDir);
  EXPECT_EQ(f.s.TempDir + "~Sylvanorid.tmp", f.s.TempFile[kIdentifier]);
  EXPECT_EQ(f.s.TempDir + "~filename.tmp", f.s.TempFile[kFileName]);
  EXPECT_EQ("", f.s.TempFile[0]);
  EXPECT_EQ("Sylvanor: Version 3.30", f.s.SectionTitle[kIdentifier]);
  EXPECT_EQ(f.dir.path() + "bin/SylvanorHelp.lst", f.s.HelpListFile);
}

TEST(Session, SectionListMarksDataAndCreatesMissingFiles) {
  SessionFolder f;
  f.fill(kReach, "STREAM REACH\r\n");
  // An empty file counts as no data: the Global Output row below has no X, just like the rows
  // whose files were never written.
  f.fill(kGlobal, "");
  f.fill(kIdentifier, "Sylvanor: Version 3.30\r\n");
  // The list as the user sees it, row by row.
  const std::vector<std::string> expected = {
      "     Dimensionless Unit Hydrograph:", "     Global Output:",    "     Input Hydrograph:",
      "     Rainfall Distribution:",         "     Stream Cross Section:", "X   Stream Reach:",
      "     Storm Analysis:",                "     Structure Rating:", "     Sub-Area:",
      "X   Sylvanor Identifier:",            "     Verification:",     "     Principal Spillway Data:",
      "     Stability Freeboard Data:"};
  const SectionListRows rows = BuildSectionList(f.s);
  EXPECT_EQ(expected, std::vector<std::string>(rows.begin(), rows.end()));
  // Building the list adds no data, so only the two sections filled with text have a length above
  // zero.
  for (Section section : kListSections)
    EXPECT_EQ(section == kReach || section == kIdentifier, FileLength(f.s.TempFile[section]) > 0) << section;
  // Sections outside the list get no file from building it.
  EXPECT_FALSE(FileExists(f.s.TempFile[kCurveNum]));
  EXPECT_FALSE(FileExists(f.s.TempFile[kFileName]));
  // A section the list does not show has no row to open.
  EXPECT_TRUE(SectionRowOpens(rows, kReach));
  EXPECT_FALSE(SectionRowOpens(rows, kCurveNum));
  EXPECT_FALSE(SectionRowOpens(rows, kFileName));
}

// Data on one side replaces the other side's rows with 20 spaces, and such a row does not open.
// Rows are found through ListRowOf, as list order is not section order.
TEST(Session, StormAnalysisAndDamDesignExcludeEachOther) {
  const std::string blank20(20, ' ');
  {
    SessionFolder f;
    f.fill(kStorm, "STORM ANALYSIS\r\n");
    auto rows = BuildSectionList(f.s);
    EXPECT_EQ("X   Storm Analysis:", rows[ListRowOf(kStorm)]);
    EXPECT_EQ(blank20, rows[ListRowOf(kPSH)]);
    EXPECT_EQ(blank20, rows[ListRowOf(kSDH)]);
    EXPECT_TRUE(SectionRowOpens(rows, kStorm));
    EXPECT_FALSE(SectionRowOpens(rows, kPSH));
    EXPECT_FALSE(SectionRowOpens(rows, kSDH));
  }
  {
    // One dam section with data blanks the storm row, while the other dam row stays visible
    // without an X.
    SessionFolder f;
    f.fill(kSDH, "x\r\n");
    auto rows = BuildSectionList(f.s);
    EXPECT_EQ(blank20, rows[ListRowOf(kStorm)]);
    EXPECT_EQ("     Principal Spillway Data:", rows[ListRowOf(kPSH)]);
    EXPECT_EQ("X   Stability Freeboard Data:", rows[ListRowOf(kSDH)]);
    EXPECT_FALSE(SectionRowOpens(rows, kStorm));
  }
  {
    // With data on both sides each blanks the other, so all three rows vanish although two files
    // hold data.
    SessionFolder f;
    f.fill(kStorm, "x");
    f.fill(kPSH, "x");
    auto rows = BuildSectionList(f.s);
    EXPECT_EQ(blank20, rows[ListRowOf(kStorm)]);
    EXPECT_EQ(blank20, rows[ListRowOf(kPSH)]);
    EXPECT_EQ(blank20, rows[ListRowOf(kSDH)]);
  }
}

TEST(Session, DeleteTempFilesRemovesOnlyTmpFiles) {
  SessionFolder f;
  f.fill(kReach, "x");
  f.fill(kFileName, "/x.inp\r\n");
  // Lies in the same folder, showing that the deletion does not empty the folder.
  WriteFileBytes(f.s.TempDir + "keep.txt", "k");
  f.s.deleteTempFiles();
  EXPECT_FALSE(FileExists(f.s.TempFile[kReach]));
  EXPECT_FALSE(FileExists(f.s.TempFile[kFileName]));
  EXPECT_TRUE(FileExists(f.s.TempDir + "keep.txt"));
}
