#include "sections/storms/RainDist.h"

#include <gtest/gtest.h>

#include "sections/storms/SeriesLines.h"
#include "SeriesFieldChecks.h"
#include "support/Golden.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;

TEST(RainDistSection, ReadsEveryTableAndWritesThoseWithTwoValues) {
  RecordStore s;
  ReadRainDistSection(Fixture("raindist/edge.tmp"), s);
  // The value line before the first table belongs to none (it is written back before it); the
  // blank line does not end the section; a record line's text after column 40 and a value line's
  // after column 70 are not read.
  ASSERT_EQ(5, s.RecCount());
  const char* names[] = {"Mine", "Lone", "Empty", "Mine", "Last"};
  const char* increments[] = {".1", "0.5", "1.", "0.2", "1.5"};
  const std::vector<std::vector<std::string>> values = {
      {"0", ".25", ".5", ".75", "1"}, {"0."}, {}, {"0.", "0.3", "0.6", "0.8", "1.0"}, {"0.", ".5", "1."}};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(names[k - 1], s.Field(RainField::Identifier, k));
    EXPECT_EQ(increments[k - 1], s.Field(RainField::TimeIncrement, k));
    EXPECT_EQ(values[k - 1], SeriesValues(s, k)) << k;
  }
  EXPECT_EQ(14, s.TableRowCount());

  // Tables with fewer than two values, read so and unchanged, are written as read; both tables
  // named "Mine" are written.
  TempFolder dir;
  ASSERT_TRUE(WriteRainDistSection(dir / "out.tmp", s));
  EXPECT_GOLDEN("raindist/edge.expected.tmp", ReadFileBytes(dir / "out.tmp"));

  RecordStore again;
  ReadRainDistSection(dir / "out.tmp", again);
  ASSERT_TRUE(WriteRainDistSection(dir / "again.tmp", again));
  EXPECT_EQ(ReadFileBytes(dir / "out.tmp"), ReadFileBytes(dir / "again.tmp"));
}

TEST(RainDistSection, NothingToWriteGivesAnEmptyFile) {
  TempFolder dir;
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"a bare header", "RAINFALL DISTRIBUTION:\r\n"},
      {"the padded header and a blank line", "RAINFALL DISTRIBUTION:" + std::string(28, ' ') + "\r\n\r\n"},
      {"tables of one value, none and one written between blanks, each changed since read",
       "RAINFALL DISTRIBUTION:\r\n          A                   .1\r\n                    0.\r\n"
       "          B                   .1\r\n          C                   .1\r\n                    0.\r\n"},
  };
  for (const Case& c : cases) {
    WriteFileBytes(dir / "in.tmp", c.bytes);
    RecordStore s;
    ReadRainDistSection(dir / "in.tmp", s);
    for (int k = 1; k <= s.RecCount(); ++k) s.SetField(RainField::TimeIncrement, k, ".2");
    WriteFileBytes(dir / "out.tmp", "old content\r\n");
    ASSERT_TRUE(WriteRainDistSection(dir / "out.tmp", s)) << c.what;
    EXPECT_EQ("", ReadFileBytes(dir / "out.tmp")) << c.what;
  }
  RecordStore none;
  ReadRainDistSection(dir / "missing.tmp", none);
  EXPECT_EQ(0, none.RecCount());
}

TEST(RainDistSection, RecordLineAndTheTablesThatAreWritten) {
  RecordStore s;
  s.Reset(kRainFields, 1);
  int k = s.AddRecord();
  s.SetField(RainField::Identifier, k, "T1");
  s.SetField(RainField::TimeIncrement, k, "1");
  EXPECT_EQ(std::string(10, ' ') + "T1" + std::string(18, ' ') + "1.        ", RainTableRecordLine(s, k));
  s.SetField(RainField::TimeIncrement, k, "");
  EXPECT_EQ(std::string(40, ' ').replace(10, 2, "T1"), RainTableRecordLine(s, k));
  // A name of eleven characters is written neither cut nor whole: the tests stop on it.
  s.SetField(RainField::Identifier, k, "T1234567890");
  EXPECT_DEATH(RainTableRecordLine(s, k), "wider than its columns");
  s.SetField(RainField::Identifier, k, "T1");

  s.StoreSeries(k, {"0", "1"});
  EXPECT_TRUE(RainTableWritten(s, k));
  s.StoreSeries(k, {"0", " ", "  "});  // one value that is not blank
  EXPECT_FALSE(RainTableWritten(s, k));
  int blankName = s.AddRecord();
  s.SetField(RainField::Identifier, blankName, "   ");
  s.StoreSeries(blankName, {"0", "1"});
  EXPECT_FALSE(RainTableWritten(s, blankName));  // would read back as a value line
}

TEST(RainDistSection, AFailedWriteLeavesTheFileAndSaysSo) {
  TempFolder dir;
  RecordStore s;
  ReadRainDistSection(Fixture("raindist/edge.tmp"), s);
  EXPECT_FALSE(WriteRainDistSection(dir / "no such folder/out.tmp", s));
}

TEST(RainDistSection, TimeIncrementColours) {
  struct Case {
    const char* text;
    bool tableChosen;
    int colour;
  };
  const Case cases[] = {
      {"0.001", true, Colour::Cyan}, {"1", true, Colour::Cyan},     {"2", true, Colour::Cyan},
      {"2.0001", true, Colour::Yellow}, {"3", true, Colour::Yellow}, {"25", true, Colour::Yellow},
      {"0", true, Colour::Red},      {"25.5", true, Colour::Red},   {"abc", true, Colour::Red},
      {"  ", true, Colour::Red},     {"0.1", false, Colour::Red},   {"", false, Colour::Cyan},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.colour, CheckRainTableField(RainField::TimeIncrement, c.text, c.tableChosen).colour)
        << c.text << " " << c.tableChosen;
  // Every number of the record line is held to its row's limits.
  syltest::ExpectNumbersHeldToTheirLimits(
      kRainTableRecordFields, [](int f, const char* text) { return CheckRainTableField(f, text, true); });
}

// The tables every section names: the storms' in row order, then the stability and freeboard
// tables by the names their combos show (a table written under another name by its shown name).
TEST(RainDistSection, NamedRainTablesAreTheStormsAndTheStabilitySections) {
  TempFolder dir;
  session() = Session{};
  session().setFolders(dir.path() + "profile", dir.path() + "bin");
  ASSERT_TRUE(session().createUserFolders());
  EXPECT_TRUE(NamedRainTables().empty());  // no section files
  CopyFile(Fixture("storm/three.tmp"), session().TempFile[kStorm]);
  CopyFile(Fixture("sdh/sig.tmp"), session().TempFile[kSDH]);  // North_Pac, Historical
  EXPECT_EQ((std::vector<std::string>{"Type II", "II", "Mine", "Type N PAC", "Historical Storm"}), NamedRainTables());
  // A stability section with one table, the other blank.
  WriteFileBytes(session().TempFile[kSDH],
                 "Stability Freeboard Data:\r\n\r\n          Other               NOAA_A\r\n");
  DeleteFile(session().TempFile[kStorm]);
  EXPECT_EQ((std::vector<std::string>{"NOAA_A"}), NamedRainTables());
  session() = Session{};
}
