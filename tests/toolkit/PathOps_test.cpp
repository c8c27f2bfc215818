/*
 * Checks path splitting on plain strings, and blank-line removal on a real file in a temporary
 * folder.
 */
#include "toolkit/PathOps.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;

TEST(PathOps, FileBaseLooksOnlyInTheFileName) {
  // The result keeps its final dot, ready for an extension, and a name without a dot gains one.
  EXPECT_EQ("/data/basin.", FileBase("/data/basin.inp"));
  EXPECT_EQ("/data/a.b.", FileBase("/data/a.b.inp"));
  EXPECT_EQ("model.", FileBase("model"));
  // A dotted folder never lends its dot to a file without extension.
  EXPECT_EQ("/data/run.old/basin.", FileBase("/data/run.old/basin"));
  EXPECT_EQ("/data/run.old/.", FileBase("/data/run.old/"));
}

TEST(PathOps, FoldersAndDrives) {
  EXPECT_EQ("/home/eng/basins/", FolderOf("/home/eng/basins/creek.inp"));
  // Without a slash the whole text comes back, whereas ParentFolder gives an empty one.
  EXPECT_EQ("creek.inp", FolderOf("creek.inp"));
  EXPECT_EQ("/home/eng/basins", ParentFolder("/home/eng/basins/creek.inp"));
  EXPECT_EQ("", ParentFolder("/creek.inp"));
  EXPECT_EQ("", ParentFolder("creek.inp"));
  EXPECT_EQ("", DrivePart("/home/eng/creek.inp"));
  EXPECT_EQ("", DrivePart("/mnt/c:/creek.inp"));
  EXPECT_EQ("C:", DrivePart("C:/basins/creek.inp"));
}

TEST(PathOps, StripBlankLinesKeepsTextLinesWhole) {
  syltest::TempFolder dir;
  std::string f = dir / "table.txt";
  WriteFileBytes(f, "a\r\n\r\n   \r\n b  c \nlast");
  StripBlankLines(f);
  // Kept lines hold on to their inner and outer blanks, and each ends in CR LF, even the last,
  // which had no line end.
  EXPECT_EQ("a\r\n b  c \r\nlast\r\n", ReadFileBytes(f));
  EXPECT_FALSE(FileExists(f + "~"));
  StripBlankLines(dir / "missing.txt");  // nothing happens
  EXPECT_FALSE(FileExists(dir / "missing.txt"));
}
