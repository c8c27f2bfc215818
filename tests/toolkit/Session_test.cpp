#include "toolkit/Session.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {

struct SessionFolder {
  syltest::TempFolder dir;
  Session s;
  SessionFolder() {
    s.setFolders(dir.path() + "profile", dir.path() + "bin");
    EXPECT_TRUE(s.createUserFolders());
  }
  void fill(int section, const std::string& bytes) { WriteFileBytes(s.TempFile[section], bytes); }
};

}  // namespace

TEST(Session, FoldersAndTables) {
  SessionFolder f;
  EXPECT_EQ(f.dir.path() + "profile/Application Data/Ostrel/temp/", f.s.TempDir);
  EXPECT_EQ(f.dir.path() + "profile/Application Data/Ostrel/", f.s.LastDir);
  EXPECT_EQ(f.s.TempDir + "~Sylvanorid.tmp", f.s.TempFile[10]);
  EXPECT_EQ(f.s.TempDir + "~filename.tmp", f.s.TempFile[15]);
  EXPECT_EQ("", f.s.TempFile[0]);
  EXPECT_EQ("", f.s.TempFile[16]);
  EXPECT_EQ("Sylvanor: Version 3.30", f.s.SectionTitle[10]);
  EXPECT_EQ(f.dir.path() + "bin/SylvanorHelp.lst", f.s.HelpListFile);
}

TEST(Session, SectionListMarksDataAndCreatesMissingFiles) {
  SessionFolder f;
  f.fill(kReach, "STREAM REACH\r\n");
  f.fill(kGlobal, "");
  f.fill(kIdentifier, "Sylvanor: Version 3.30\r\n");
  auto rows = BuildSectionList(f.s);
  EXPECT_EQ("X   Stream Reach:", rows[5]);
  EXPECT_EQ("     Global Output:", rows[1]);
  EXPECT_EQ("X   Sylvanor Identifier:", rows[9]);
  EXPECT_EQ("     Dimensionless Unit Hydrograph:", rows[0]);
  EXPECT_EQ("     Stability Freeboard Data:", rows[12]);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(i == kReach || i == kIdentifier ? 1 : 0, FileLength(f.s.TempFile[i]) > 0) << i;
  EXPECT_FALSE(FileExists(f.s.TempFile[kCurveNum]));
  EXPECT_FALSE(FileExists(f.s.TempFile[kFileName]));
}

TEST(Session, StormAnalysisAndDamDesignExcludeEachOther) {
  const std::string blank20(20, ' ');
  {
    SessionFolder f;
    f.fill(kStorm, "STORM ANALYSIS\r\n");
    auto rows = BuildSectionList(f.s);
    EXPECT_EQ("X   Storm Analysis:", rows[6]);
    EXPECT_EQ(blank20, rows[11]);
    EXPECT_EQ(blank20, rows[12]);
    EXPECT_TRUE(SectionRowOpens(rows, kStorm));
    EXPECT_FALSE(SectionRowOpens(rows, kPSH));
    EXPECT_FALSE(SectionRowOpens(rows, kSDH));
  }
  {
    SessionFolder f;
    f.fill(kSDH, "x\r\n");
    auto rows = BuildSectionList(f.s);
    EXPECT_EQ(blank20, rows[6]);
    EXPECT_EQ("     Principal Spillway Data:", rows[11]);
    EXPECT_EQ("X   Stability Freeboard Data:", rows[12]);
    EXPECT_FALSE(SectionRowOpens(rows, kStorm));
  }
  {
    SessionFolder f;
    f.fill(kStorm, "x");
    f.fill(kPSH, "x");
    auto rows = BuildSectionList(f.s);
    EXPECT_EQ(blank20, rows[6]);
    EXPECT_EQ(blank20, rows[11]);
    EXPECT_EQ(blank20, rows[12]);
  }
}

TEST(Session, DeleteTempFilesRemovesOnlyTmpFiles) {
  SessionFolder f;
  f.fill(kReach, "x");
  f.fill(kFileName, "/x.inp\r\n");
  WriteFileBytes(f.s.TempDir + "keep.txt", "k");
  f.s.deleteTempFiles();
  EXPECT_FALSE(FileExists(f.s.TempFile[kReach]));
  EXPECT_FALSE(FileExists(f.s.TempFile[kFileName]));
  EXPECT_TRUE(FileExists(f.s.TempDir + "keep.txt"));
}
