/*
 * These tests pin the text form of the verification flags: how VerificationLines lays them out in
 * fixed columns, how WriteVerification stores those lines and how ReadVerification gets the flags
 * back. Flag i stands in column 21 + 2(i - 1) of the DATA PREP line up to flag 30, and in column
 * 21 + 2(i - 31) of the PROCESSING line from flag 31 on. A line whose flags are all off is left
 * out. The last test hands the record kept by a read to VerificationTextLeftOut and then to
 * WriteVerification.
 */
#include "controller/Verification.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {
// The padding is part of the column count: the header is 40 characters long and both line starts
// are 20, which puts the first flag in column 21.
const std::string kHeaderLine = std::string("VERIFICATION:") + std::string(27, ' ');
const std::string kDataPrep = std::string(10, ' ') + "DATA PREP ";
const std::string kProcessing = std::string(10, ' ') + "PROCESSING";

// Flag numbers start at 1 and index the array directly with no range check, so pass only 1 to
// kVerificationFlagCount.
VerificationFlags With(std::initializer_list<int> set) {
  VerificationFlags v;
  for (int i : set) v.flag[i] = true;
  return v;
}
}  // namespace

TEST(Verification, LinesStandAtTheirFixedLengths) {
  // Hydrograph generation alone: no data preparation line, "Y" in column 31.
  EXPECT_EQ((std::vector<std::string>{kHeaderLine, kProcessing + std::string(10, ' ') + "Y " + std::string(10, ' '), ""}),
            VerificationLines(With({36})));

  // Flag 30 lands in column 21 + 2 * 29 = 79 and ends its line at 80; flag 41 lands in column 21 +
  // 2 * 10 = 41 and ends its line at 42.
  auto lines = VerificationLines(With({2, 30, 41}));
  ASSERT_EQ(4u, lines.size());
  EXPECT_EQ(40u, lines[0].size());
  EXPECT_EQ(kDataPrep + "  Y " + std::string(54, ' ') + "Y ", lines[1]);
  EXPECT_EQ(80u, lines[1].size());
  EXPECT_EQ(kProcessing + std::string(20, ' ') + "Y ", lines[2]);
  EXPECT_EQ(42u, lines[2].size());
  EXPECT_EQ("", lines[3]);

  EXPECT_TRUE(VerificationLines(VerificationFlags{}).empty());
}

TEST(Verification, WritesTheFileOrLeavesItEmpty) {
  syltest::TempFolder dir;
  std::string path = dir / "~Verif.tmp";
  ASSERT_TRUE(WriteVerification(path, With({4, 12})));
  // Flag 4 falls in column 27 and flag 12 in column 43, with blanks up to column 80. The empty
  // last element of the lines becomes the second line end.
  EXPECT_EQ(kHeaderLine + "\r\n" + kDataPrep + std::string(6, ' ') + "Y " + std::string(14, ' ') + "Y " +
                std::string(36, ' ') + "\r\n\r\n",
            ReadFileBytes(path));

  // The same path is used again so that old content has to go: without flags the file stays, but
  // with length 0.
  ASSERT_TRUE(WriteVerification(path, VerificationFlags{}));
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(0, FileLength(path));

  EXPECT_FALSE(WriteVerification(dir / "missing/~Verif.tmp", With({4})));
}

TEST(Verification, ReadsHandwrittenFlagsAndKeepsHiddenOnes) {
  VerificationFlags v = ReadVerification(syltest::Fixture("options/verification_handwritten.tmp"));
  for (int i = 1; i <= kVerificationFlagCount; ++i) {
    bool expected = i == 1 || i == 2 || i == 4 || i == 29 || i == 31 || i == 41;
    EXPECT_EQ(expected, v.flag[i]) << "flag " << i;
  }

  // Written back, the hidden flags 1 and 41 stay, every Y in the first column of its field.
  syltest::TempFolder dir;
  std::string path = dir / "~Verif.tmp";
  ASSERT_TRUE(WriteVerification(path, v));
  EXPECT_EQ(kHeaderLine + "\r\n" + kDataPrep + "Y Y   Y " + std::string(48, ' ') + "Y   " + "\r\n" + kProcessing +
                "Y " + std::string(18, ' ') + "Y \r\n\r\n",
            ReadFileBytes(path));
  VerificationFlags again = ReadVerification(path);
  EXPECT_EQ(v.flag, again.flag);
}

TEST(Verification, LaterLinesOfTheSameKindSetTheFlagsAgain) {
  syltest::TempFolder dir;
  std::string path = dir / "~Verif.tmp";
  // The first DATA PREP line gives flags 1 and 2, the second only flag 2. It replaces the set
  // instead of adding to it, so flag 1 ends up off.
  WriteFileBytes(path, kHeaderLine + "\n" + kDataPrep + "Y Y\n" + kDataPrep + "  Y\n");
  VerificationFlags v = ReadVerification(path);
  EXPECT_FALSE(v.flag[1]);
  EXPECT_TRUE(v.flag[2]);

  EXPECT_FALSE(ReadVerification(dir / "none.tmp").any());
  WriteFileBytes(path, kHeaderLine + "\r\n");
  EXPECT_FALSE(ReadVerification(path).any());
}

// Text outside the flags (a mark in columns 1-10, the flags of a DATA PREP line a later one
// replaces, a note past the last flag) is written as read while the flags are untouched, and
// named once before a change writes the flags without it, also when no flag is left and the
// file is written empty.
TEST(Verification, TextOutsideTheFlagsIsKeptOrNamedOnceBeforeItGoes) {
  // In the first record the later line wins, so only flag 3 is on and the earlier "Y Y" survives
  // merely as text. In the second, "Y" and 59 blanks fill columns 21-80, so the note starts after
  // flag 30's field.
  const std::vector<std::string> replaced = {kHeaderLine, "    \xb6     DATA PREP Y Y", kDataPrep + "    Y", ""};
  const std::vector<std::string> noted = {kHeaderLine, kDataPrep + "Y" + std::string(59, ' ') + "  as asked", ""};
  struct Case {
    const char* name;
    const std::vector<std::string>& lines;
    int flip;
    const char* text;
  } cases[] = {
      {"a replaced line, a flag added", replaced, 4, "\xb6 Y Y"},
      {"a replaced line, the last flag cleared", replaced, 3, "\xb6 Y Y"},
      {"a note, the last flag cleared", noted, 1, "as asked"},
  };
  syltest::TempFolder dir;
  const std::string path = dir / "~Verif.tmp";
  const std::string flagsOnly = dir / "flags.tmp";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes;
    for (const std::string& l : c.lines) bytes += l + "\r\n";
    WriteFileBytes(path, bytes);
    // Owns the record behind the raw pointers passed below, so it has to live until the last
    // write.
    std::shared_ptr<const KeptRecord> kept;
    VerificationFlags v = ReadVerification(path, &kept);
    EXPECT_EQ("", VerificationTextLeftOut(kept.get(), v));
    ASSERT_TRUE(WriteVerification(path, v, kept.get()));
    EXPECT_EQ(bytes, ReadFileBytes(path));

    v.flag[c.flip] = !v.flag[c.flip];
    EXPECT_EQ(std::string("The text outside the fields of the verification options (") + c.text +
                  ") will not be written.\rAccept without it?",
              VerificationTextLeftOut(kept.get(), v));
    ASSERT_TRUE(WriteVerification(path, v, kept.get()));
    // Written without the kept record, the same flags give the plain form; equal bytes show that
    // the outside text is gone.
    ASSERT_TRUE(WriteVerification(flagsOnly, v));
    EXPECT_EQ(ReadFileBytes(flagsOnly), ReadFileBytes(path));
  }
}
