#include "controller/RainfallData.h"

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/Session.h"
#include "controller/StandardLists.h"
#include "support/Golden.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;
using syltest::Fixture;

namespace {

constexpr int kKansas = 15, kNewYork = 31, kAlabama = 0;

struct CountySession {
  syltest::TempFolder dir;
  RainfallTable table;
  CountySession() {
    session() = Session{};
    session().setFolders(dir.path() + "profile", dir.path() + "bin");
    session().createUserFolders();
    session().SharedDataDir = Fixture("standard/");
    EXPECT_TRUE(ReadRainfallData(RainfallDataFile(), table));
  }
  ~CountySession() { session() = Session{}; }
  std::string temp(int section) const { return session().TempFile[section]; }
};

}  // namespace

TEST(RainfallData, StateTable) {
  EXPECT_STREQ("Kansas", kStateNames[kKansas]);
  EXPECT_STREQ("New York", kStateNames[kNewYork]);
  EXPECT_STREQ("Washington D.C.", kStateNames[47]);
  EXPECT_STREQ("Virgin Islands", kStateNames[53]);
  EXPECT_EQ(47, StateIndexOfCode("DC"));
  EXPECT_EQ(-1, StateIndexOfCode("dc"));
}

TEST(RainfallData, SplitCsvLine) {
  using V = std::vector<std::string>;
  struct Case {
    const char* line;
    V fields;
  } cases[] = {
      {"1,KS,DOUGLAS,II", {"1", "KS", "DOUGLAS", "II"}},
      {"", {""}},
      {"a,,b,", {"a", "", "b", ""}},
      {"2,KS,\"SMITH, EAST\",II", {"2", "KS", "\"SMITH, EAST\"", "II"}},
      // Two quoted fields on one line are both kept whole.
      {"3,\"A, B\",\"C, D\",4", {"3", "\"A, B\"", "\"C, D\"", "4"}},
      // A quote without a partner is an ordinary character: nothing after it is lost.
      {"4,AL,\"BROKEN,III,5", {"4", "AL", "\"BROKEN", "III", "5"}},
      // Semicolons separate fields too, except inside quotes.
      {"5;AL;\"X; Y\",6", {"5", "AL", "\"X; Y\"", "6"}},
      // On a line without a quoted field only commas separate.
      {"6,AL,ST. X; Y,III", {"6", "AL", "ST. X; Y", "III"}},
      {"7,AL,\"ST. X; Y,III", {"7", "AL", "\"ST. X; Y", "III"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.fields, SplitCsvLine(c.line)) << c.line;
}

TEST(RainfallData, ReadsStatesAsGroupsOfRows) {
  CountySession s;
  const RainfallTable& t = s.table;
  // Heading lines are skipped wherever they stand; the short line ends the reading.
  ASSERT_EQ(6u, t.stations.size());
  ASSERT_EQ(5u, t.groups.size());
  EXPECT_EQ("Kansas", t.groups[0].name);
  EXPECT_EQ(0, t.groups[0].first);
  EXPECT_EQ(2, t.groups[0].count);
  EXPECT_EQ("ZZ", t.groups[3].code);
  EXPECT_EQ("", t.groups[3].name);
  EXPECT_EQ(5, t.groups[4].first);

  const RainfallStation& smith = t.stations[1];
  EXPECT_EQ("SMITH, EAST", smith.county);
  EXPECT_EQ("Custom", smith.rainType);
  EXPECT_EQ("", smith.depth[0]);
  EXPECT_EQ("3.20", smith.depth[1]);
  EXPECT_EQ("8.2012345678", smith.depth[6]);

  // A state in two runs offers the counties of its first run only.
  EXPECT_EQ((std::vector<std::string>{"DOUGLAS", "SMITH, EAST"}), t.countiesOf("Kansas"));
  EXPECT_EQ((std::vector<std::string>{"AUTAUGA"}), t.countiesOf("Alabama"));
  EXPECT_TRUE(t.countiesOf("kansas").empty());
  EXPECT_TRUE(t.countiesOf("").empty());
  EXPECT_TRUE(t.countiesOf("Texas").empty());

  RainfallTable none;
  EXPECT_FALSE(ReadRainfallData(s.dir / "missing.csv", none));
  EXPECT_TRUE(none.stations.empty());
}

TEST(RainfallData, CountyStormsWithTheCountysRainTable) {
  CountySession s;
  WriteFileBytes(s.temp(kStorm), "STORM ANALYSIS:\r\n          old\r\n");
  WriteFileBytes(s.temp(kRainDist), "RAINFALL DISTRIBUTION:\r\n          old\r\n");
  ASSERT_TRUE(WriteCountyStorms(s.table, kKansas, 0));
  EXPECT_GOLDEN("identifier/douglas_storm.expected.tmp", ReadFileBytes(s.temp(kStorm)));
  EXPECT_GOLDEN("identifier/douglas_raindist.expected.tmp", ReadFileBytes(s.temp(kRainDist)));
  EXPECT_EQ(4, RainTypeCount);
}

TEST(RainfallData, CountyStormsWithoutAStandardTable) {
  CountySession s;
  // A type that rftype.txt does not list: storms without a rain table, the section's header alone.
  ASSERT_TRUE(WriteCountyStorms(s.table, kKansas, 1));
  EXPECT_GOLDEN("identifier/smith_storm.expected.tmp", ReadFileBytes(s.temp(kStorm)));
  EXPECT_EQ("RAINFALL DISTRIBUTION:\r\n", ReadFileBytes(s.temp(kRainDist)));

  // A listed table whose file is missing is named by its distribution.
  ASSERT_TRUE(WriteCountyStorms(s.table, kAlabama, 0));
  std::string storms = ReadFileBytes(s.temp(kStorm));
  EXPECT_NE(std::string::npos, storms.find("          1-yr                          3.70      Type III  2         4.35      \r\n"));
  EXPECT_EQ("RAINFALL DISTRIBUTION:\r\n", ReadFileBytes(s.temp(kRainDist)));
}

// A depth wider than its 10 columns is written as the same number in fewer characters (the
// 100-year depth of SMITH, EAST is rounded: see smith_storm), or named, and nothing written.
TEST(RainfallData, ADepthThatCannotBeWrittenAsTheSameNumberIsNamedAndNothingWritten) {
  CountySession s;
  EXPECT_EQ("", CountyStormsRefusal(s.table, kKansas, 1));
  const std::string csv = s.dir / "Rainfall_Data.csv";
  WriteFileBytes(csv, "1,KS,ALLEN,II,3.20,4.10,4.90,6.10,7.10,8.20,2.50\r\n2,KS,BOURBON,II,3.20,4.10,4.90,6.10,7.10,"
                      "123456789012,2.50\r\n");
  RainfallTable table;
  ASSERT_TRUE(ReadRainfallData(csv, table));
  EXPECT_EQ("", CountyStormsRefusal(table, kKansas, 0));
  EXPECT_EQ("The 100-year 24-hour depth 123456789012 of BOURBON, Kansas in file " + csv +
                " cannot be written in its 10 columns of the STORM ANALYSIS section. Nothing was written.",
            CountyStormsRefusal(table, kKansas, 1));
  WriteFileBytes(s.temp(kStorm), "STORM ANALYSIS:\r\n");
  EXPECT_FALSE(WriteCountyStorms(table, kKansas, 1));
  EXPECT_EQ("STORM ANALYSIS:\r\n", ReadFileBytes(s.temp(kStorm)));
  EXPECT_FALSE(FileExists(s.temp(kRainDist)));
  EXPECT_EQ("", CountyStormsRefusal(table, kKansas, 2));  // no such county
}

TEST(RainfallData, NoCountyWritesNothing) {
  CountySession s;
  WriteFileBytes(s.temp(kStorm), "STORM ANALYSIS:\r\n");
  for (auto [state, county] : std::vector<std::pair<int, int>>{{kKansas, 2}, {kKansas, -1}, {42, 0}, {54, 0}, {-1, 0}})
    EXPECT_FALSE(WriteCountyStorms(s.table, state, county)) << state << " " << county;
  EXPECT_EQ("STORM ANALYSIS:\r\n", ReadFileBytes(s.temp(kStorm)));
  EXPECT_FALSE(FileExists(s.temp(kRainDist)));
}
