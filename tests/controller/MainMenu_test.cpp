/*
 * Checks how the main menu follows the session's state and its files on disk. Each test gets its
 * own temporary folder and Session from the fixture, writes files at the paths the session names,
 * then calls the menu functions and compares their results. The cases cover the View items
 * offered, the recorded input file name, the session reset and the shared data folder.
 */
#include "controller/MainMenu.h"

#include <gtest/gtest.h>

#include <map>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folders must be set before createUserFolders can make them; a failed assertion here
    // keeps the test body from running.
    s.setFolders(dir / "profile", dir / "bin");
    ASSERT_TRUE(s.createUserFolders());
  }

  // The View items offered, in menu order, as '1' and '0'.
  std::string offered() const {
    const ViewOffer offer = OfferedViewItems(s);
    std::string out;
    // A digit's place is its place in kViewItems, while the flag is looked up by the item's own
    // index.
    for (int index : kViewItems) out += offer.enabled[index] ? '1' : '0';
    return out;
  }

  syltest::TempFolder dir;
  Session s;
};

TEST_F(MainMenuTest, ViewItemsFollowTheFilesPresent) {
  const std::string base = dir / "basin.";
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;  // companion extension (or "reach") -> bytes
    bool named, changed;
    const char* offered;
    bool decides, shown;
  } cases[] = {
      {"untitled, nothing", {}, false, false, "0000000", true, false},
      {"named input file only", {}, true, false, "0100000", true, true},
      {"reach header only", {{"reach", "Stream Reach:\r\n"}}, false, false, "0000000", true, false},
      {"every file with a second line (an empty one counts)",
       {{"reach", "Stream Reach:\r\n  R1\r\n"}, {"out", "a\r\n\r\n"}, {"err", "a\nb"}, {"dbg", "a\r\nb\r\n"},
        {"hyd", "a\r\nb\r\n"}, {"dff", "a\r\nb\r\n"}},
       true, false, "1111111", true, true},
      {"one-line companion files", {{"out", "a\r\n"}, {"err", "a"}}, true, false, "0100000", true, true},
      {"unsaved changes: the schematic only, menu left as it is",
       {{"reach", "Stream Reach:\r\n  R1\r\n"}, {"out", "a\r\nb\r\n"}}, true, true, "1000000", false, false},
  };
  for (const auto& c : cases) {
    // Cases share one folder, so leftovers must go first: the dbg, hyd and dff files of the fourth
    // case would otherwise still be there for the fifth, which expects "0100000".
    for (const char* ext : {"out", "err", "dbg", "hyd", "dff"}) DeleteFile(base + ext);
    WriteFileBytes(s.TempFile[kReach], "");
    for (const auto& [ext, bytes] : c.files) WriteFileBytes(ext == "reach" ? s.TempFile[kReach] : base + ext, bytes);
    // basin.inp itself is never written, so the second item depends on the name alone.
    s.InputFileName = c.named ? base + "inp" : kUntitled;
    s.DataChanged = c.changed;
    EXPECT_EQ(c.offered, offered()) << c.name;
    const ViewOffer offer = OfferedViewItems(s);
    EXPECT_EQ(c.decides, offer.decidesMenu) << c.name;
    EXPECT_EQ(c.shown, offer.showMenu) << c.name;
  }
}

TEST_F(MainMenuTest, ResetAndLastSessionFileName) {
  // Nothing recorded: ReOpen keeps the name it has.
  EXPECT_EQ(std::nullopt, LastSessionFileName(s));
  // An empty first line gives kUntitled, unlike a missing file, which gives nullopt.
  WriteFileBytes(s.TempFile[kFileName], "\r\n");
  EXPECT_EQ(std::string(kUntitled), LastSessionFileName(s));
  WriteFileBytes(s.TempFile[kFileName], "/data/basin one.inp\r\nignored\r\n");
  EXPECT_EQ(std::string("/data/basin one.inp"), LastSessionFileName(s));
  ClearLastSessionFileName(s);
  EXPECT_FALSE(FileExists(s.TempFile[kFileName]));
  EXPECT_EQ(std::nullopt, LastSessionFileName(s));

  s.InputFileName = "/data/basin.inp";
  WriteFileBytes(s.TempFile[kReach], "Stream Reach:\r\n");
  WriteFileBytes(s.TempFile[kFileName], "/data/basin.inp\r\n");
  // A file that isn't the session's own must outlive the reset, though it lies in the same folder.
  WriteFileBytes(s.TempDir + "notes.txt", "kept");
  ResetSession(s);
  EXPECT_EQ(kUntitled, s.InputFileName);
  EXPECT_FALSE(FileExists(s.TempFile[kReach]));
  EXPECT_FALSE(FileExists(s.TempFile[kFileName]));
  EXPECT_TRUE(FileExists(s.TempDir + "notes.txt"));
}

TEST_F(MainMenuTest, SharedDataDir) {
  EXPECT_FALSE(SetSharedDataDir(s, ""));
  EXPECT_EQ("", s.SharedDataDir);
  // With or without the final slash, the result has exactly one separator there.
  for (const char* common : {"/opt/share", "/opt/share/"}) {
    EXPECT_TRUE(SetSharedDataDir(s, common));
    EXPECT_EQ("/opt/share/Ostrel/Shared Engineering Data/", s.SharedDataDir);
  }
}

}  // namespace
