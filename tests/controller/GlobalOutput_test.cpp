#include "controller/GlobalOutput.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"

using namespace syl;

namespace {
const std::string kHeaderLine = std::string("GLOBAL OUTPUT:") + std::string(26, ' ');
}

TEST(GlobalOutput, RecordIsBuiltFieldByField) {
  GlobalOutput onlyReachFile;
  onlyReachFile.reach[kHydrographFileCode] = true;
  EXPECT_EQ(std::string(40, ' ') + "NN  N" + std::string(5, ' ') + "NN  Y ", GlobalOutputRecord(onlyReachFile));

  GlobalOutput values;
  values.precision = " 2 ";
  values.minimumFlow = "0.5";
  values.timeIncrement = " 1";
  values.subArea = {true, true, true, true};
  values.reach[kPeakOutputCode] = true;
  std::string r = GlobalOutputRecord(values);
  ASSERT_EQ(56u, r.size());
  EXPECT_EQ(std::string(10, ' ') + "2         0.5       1.        YYY Y     YN  N ", r);

  // A value wider than its field is never written, cut or pushing the rest to the right: its
  // boxes and the reader take no more than the columns, and the field step stops on one.
  GlobalOutput wide;
  wide.minimumFlow = "0.000123456789";
  EXPECT_DEATH(GlobalOutputRecord(wide), "wider than its columns");
}

TEST(GlobalOutput, WritesTheSectionOrEmptiesIt) {
  syltest::TempFolder dir;
  std::string path = dir / "~Global.tmp";

  GlobalOutput g;
  g.timeIncrement = "1";
  ASSERT_TRUE(WriteGlobalOutput(path, g));
  EXPECT_EQ(kHeaderLine + "\r\n" + std::string(30, ' ') + "1.        NN  N     NN  N \r\n", ReadFileBytes(path));

  // The hidden peak summary Yes alone keeps the section, and is written.
  GlobalOutput hidden;
  hidden.subArea[kPeakSummaryCode] = true;
  ASSERT_TRUE(WriteGlobalOutput(path, hidden));
  EXPECT_EQ(kHeaderLine + "\r\n" + std::string(40, ' ') + "NNY N     NN  N \r\n", ReadFileBytes(path));

  ASSERT_TRUE(WriteGlobalOutput(path, GlobalOutput{}));
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(0, FileLength(path));

  // A file that cannot be written is reported.
  EXPECT_FALSE(WriteGlobalOutput(dir / "missing/~Global.tmp", g));
}

TEST(GlobalOutput, ReadsWhatWasWrittenAndHandwrittenCodes) {
  GlobalOutput g = ReadGlobalOutput(syltest::Fixture("options/global_handwritten.tmp"));
  EXPECT_EQ("2", g.precision);
  EXPECT_EQ("0.5", g.minimumFlow);
  EXPECT_EQ("1.", g.timeIncrement);
  EXPECT_EQ((std::array<bool, 4>{true, false, true, false}), g.subArea);  // lower-case y, hidden Yes in 43
  EXPECT_EQ((std::array<bool, 4>{false, true, false, true}), g.reach);    // column 54 is not read

  // Written back: upper-case codes, the hidden Yes in 43 kept, the line after the record dropped.
  syltest::TempFolder dir;
  std::string path = dir / "~Global.tmp";
  ASSERT_TRUE(WriteGlobalOutput(path, g));
  EXPECT_EQ(kHeaderLine + "\r\n" + std::string(10, ' ') + "2         0.5       1.        YNY N     NY  Y \r\n",
            ReadFileBytes(path));
  GlobalOutput again = ReadGlobalOutput(path);
  EXPECT_EQ(GlobalOutputRecord(g), GlobalOutputRecord(again));

  // Defaults: a missing file, an empty one, a header alone, a short record.
  EXPECT_FALSE(ReadGlobalOutput(dir / "none.tmp").entered());
  WriteFileBytes(path, "");
  EXPECT_FALSE(ReadGlobalOutput(path).entered());
  WriteFileBytes(path, kHeaderLine + "\r\n");
  EXPECT_FALSE(ReadGlobalOutput(path).entered());
  WriteFileBytes(path, kHeaderLine + "\n          3");
  GlobalOutput shortRecord = ReadGlobalOutput(path);
  EXPECT_EQ("3", shortRecord.precision);
  EXPECT_EQ("", shortRecord.timeIncrement);
  // A blank line before the record is passed over, not taken for an empty record.
  WriteFileBytes(path, kHeaderLine + "\r\n   \r\n          3\r\n");
  EXPECT_EQ("3", ReadGlobalOutput(path).precision);
}

TEST(GlobalOutput, HiddenPeakSummaryCodesSurviveEverySave) {
  // Record read -> record written at the first save and every later one (columns 41-56).
  const std::string blank40(40, ' ');
  struct Case {
    std::string read, written;
  } cases[] = {
      {blank40 + "  Y", blank40 + "NNY N     NN  N "},                  // the sub-area code alone
      {blank40 + std::string(12, ' ') + "y", blank40 + "NN  N     NNY N "},  // the reach code, lower case
      {blank40 + "YNY N     NYyyN ", blank40 + "YNY N     NYY N "},      // among others; 54 unread
  };
  syltest::TempFolder dir;
  const std::string path = dir / "~Global.tmp";
  for (const Case& c : cases) {
    WriteFileBytes(path, kHeaderLine + "\r\n" + c.read + "\r\n");
    for (int save = 1; save <= 2; ++save) {
      ASSERT_TRUE(WriteGlobalOutput(path, ReadGlobalOutput(path)));
      EXPECT_EQ(kHeaderLine + "\r\n" + c.written + "\r\n", ReadFileBytes(path)) << c.read << " save " << save;
    }
  }
}

TEST(GlobalOutput, FieldChecksColourByTheirRanges) {
  struct Case {
    int index;
    const char* text;
    bool ok;
    int colour;
  } cases[] = {
      {1, "", true, Colour::Cyan},        {1, "0", true, Colour::Cyan},       {1, "3", true, Colour::Cyan},
      {1, "2.0", true, Colour::Cyan},     {1, "2.5", false, Colour::Red},     {1, "4", false, Colour::Red},
      {1, "-1", false, Colour::Red},      {1, "99999999", false, Colour::Red}, {1, "two", false, Colour::Red},
      {2, "", true, Colour::Cyan},        {2, "0.001", true, Colour::Cyan},   {2, "0.0009", false, Colour::Red},
      {2, "5", true, Colour::Cyan},       {2, "8", true, Colour::Yellow},     {2, "x", false, Colour::Red},
      {3, "   ", true, Colour::Cyan},     {3, "0.01", true, Colour::Cyan},    {3, "0.009", false, Colour::Red},
      {3, "2", true, Colour::Cyan},       {3, "3", true, Colour::Yellow},     {3, "1E+40", false, Colour::Red},
  };
  for (const auto& c : cases) {
    GlobalFieldCheck r = CheckGlobalField(c.index, c.text);
    EXPECT_EQ(c.ok, r.ok) << c.index << " \"" << c.text << "\"";
    EXPECT_EQ(c.colour, r.colour) << c.index << " \"" << c.text << "\"";
  }
}
