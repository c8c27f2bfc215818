/*
 * Checks how storm records pass between the section's text and their seven cells, and how single
 * entries are judged. Reading keeps each text as it stands, even one out of range; writing lays it
 * out in fixed columns and adds decimal points to real fields only. The checks of entries and the
 * choice of a condition option work on text alone and need no file.
 */
#include "sections/storms/Storm.h"

#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;

TEST(StormSection, ReadsEveryStormPastBlankLinesAndWritesTheFixedLayout) {
  const std::vector<StormRecord> storms = ReadStormSection(Fixture("storm/edge.tmp"));
  // Blank lines inside the section and the empty last line give no storm row.
  ASSERT_EQ(4u, storms.size());
  EXPECT_EQ((std::array<std::string, 7>{"S1", "G2", "", "4.5", "Mine", "5", "2.5"}), storms[1].cells);
  // A line that ends early gives blank fields.
  EXPECT_EQ((std::array<std::string, 7>{"S2", "G1", "1.5", "6", "", "", ""}), storms[2].cells);
  EXPECT_EQ("gage x", storms[3].field(StormField::RainGage));
  // The condition is text: an out-of-range value is kept as read.
  EXPECT_EQ("2.5", storms[3].field(StormField::Antecedent));

  TempFolder dir;
  ASSERT_TRUE(WriteStormSection(dir / "out.tmp", storms));
  // Real fields gain their point; nothing follows the last storm line.
  EXPECT_GOLDEN("storm/edge.expected.tmp", ReadFileBytes(dir / "out.tmp"));
  // The points were added by the first writing, so reading that file and writing it again must
  // give the same bytes.
  ASSERT_TRUE(WriteStormSection(dir / "again.tmp", ReadStormSection(dir / "out.tmp")));
  EXPECT_EQ(ReadFileBytes(dir / "out.tmp"), ReadFileBytes(dir / "again.tmp"));
}

// A storm whose fields are blank or hold only spaces gives no line, and the heading is written
// only when some storm follows it.
TEST(StormSection, BlankStormsAreNeverWrittenAndNoStormLeavesTheFileEmpty) {
  TempFolder dir;
  StormRecord blank;
  blank.field(StormField::RainGage) = "   ";
  StormRecord s;
  s.field(StormField::Storm) = "S1";
  s.field(StormField::Rainfall) = "2";
  s.field(StormField::Antecedent) = "3";  // text: no point
  s.field(StormField::Rain2yr) = "1234567890";
  // The storm's name starts in column 11 and the rainfall in column 41: 10 + 2 + 28 = 40
  // characters stand before it. "1234567890" fills its ten columns, so there is no room for a
  // point.
  EXPECT_EQ(std::string(10, ' ') + "S1" + std::string(28, ' ') + "2.        " + std::string(10, ' ') +
                "3         1234567890",
            StormLine(s));
  // Blank storms are dropped wherever they stand, but the same storm given twice is written twice.
  ASSERT_TRUE(WriteStormSection(dir / "out.tmp", {blank, s, blank, s}));
  const std::string line = StormLine(s) + "\r\n";
  EXPECT_EQ("STORM ANALYSIS:" + std::string(25, ' ') + "\r\n" + line + line, ReadFileBytes(dir / "out.tmp"));

  // The file already holds two storms from above, so the empty result also shows that old content
  // is replaced.
  ASSERT_TRUE(WriteStormSection(dir / "out.tmp", {blank}));
  EXPECT_TRUE(FileExists(dir / "out.tmp"));
  EXPECT_EQ("", ReadFileBytes(dir / "out.tmp"));

  // A file that cannot be written reports it and the old one stays.
  EXPECT_FALSE(WriteStormSection(dir / "missing/out.tmp", {s}));
  EXPECT_TRUE(ReadStormSection(dir / "missing/out.tmp").empty());
}

TEST(StormSection, FieldChecks) {
  struct Case {
    int index;
    const char* text;
    bool accepted;
    int colour;
  };
  // Yellow marks a value that is accepted but unusual. Rainfall is refused at 0.009, yellow at
  // 0.01 and 0.05, cyan from 0.1 to 48 in these cases, yellow again at 50 and 70, and refused at
  // 80. A blank depends on the field: red for the storm's name and rain table, white for the gage
  // and start time, cyan for both rain amounts.
  const Case cases[] = {
      {StormField::Storm, "S1", true, Colour::Cyan},      {StormField::Storm, "  ", false, Colour::Red},
      {StormField::RainTable, "", false, Colour::Red},    {StormField::RainGage, "", true, Colour::White},
      {StormField::StartTime, "0", true, Colour::Cyan},   {StormField::StartTime, "-1", false, Colour::Red},
      {StormField::StartTime, "", true, Colour::White},   {StormField::StartTime, "x", false, Colour::Red},
      {StormField::Rainfall, "80", false, Colour::Red},   {StormField::Rainfall, "70", true, Colour::Yellow},
      {StormField::Rainfall, "50", true, Colour::Yellow}, {StormField::Rainfall, "0.05", true, Colour::Yellow},
      {StormField::Rainfall, "0.01", true, Colour::Yellow}, {StormField::Rainfall, "0.009", false, Colour::Red},
      {StormField::Rainfall, "0.1", true, Colour::Cyan},  {StormField::Rainfall, "48", true, Colour::Cyan},
      {StormField::Rainfall, "", true, Colour::Cyan},     {StormField::Rain2yr, "0.4", false, Colour::Red},
      {StormField::Rain2yr, "0.5", true, Colour::Yellow}, {StormField::Rain2yr, "8", true, Colour::Yellow},
      {StormField::Rain2yr, "3", true, Colour::Cyan},     {StormField::Rain2yr, "12.1", false, Colour::Red},
      {StormField::Rain2yr, "", true, Colour::Cyan},      {StormField::Antecedent, "9", true, Colour::Cyan},
  };
  for (const Case& c : cases) {
    FieldCheck r = CheckStormField(c.index, c.text, true);
    EXPECT_EQ(c.accepted, r.accepted) << c.index << " '" << c.text << "'";
    EXPECT_EQ(c.colour, r.colour) << c.index << " '" << c.text << "'";
  }
}

TEST(StormSection, AntecedentOptionOfTheConditionText) {
  struct Case {
    const char* text;
    int option;
    bool writeTwo;
  };
  // The results fit rounding to the nearest whole number with halves going to the even one: 1.5
  // and 2.5 give 2, while 3.5 gives 4, which is no option, hence 0. Blank, zero, negative or
  // non-numeric text gives option 2 with writeTwo set. 0.4 is above zero, so it is not replaced,
  // yet it rounds to no option.
  const Case cases[] = {{"1", 1, false}, {"3", 3, false},  {"2.5", 2, false}, {"1.5", 2, false}, {"3.4", 3, false},
                        {"", 2, true},   {"0", 2, true},   {"-1", 2, true},   {"x", 2, true},    {"3.5", 0, false},
                        {"0.4", 0, false}, {"7", 0, false}};
  for (const Case& c : cases) {
    AntecedentChoice a = AntecedentOption(c.text);
    EXPECT_EQ(c.option, a.option) << c.text;
    EXPECT_EQ(c.writeTwo, a.writeTwo) << c.text;
  }
}
