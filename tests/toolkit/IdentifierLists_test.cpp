#include "toolkit/IdentifierLists.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "toolkit/Session.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;

namespace {

// A session whose temporary files are the fixture files of tests/fixtures/lists.
class IdentifierLists : public ::testing::Test {
 protected:
  void SetUp() override {
    session() = Session{};
    for (size_t i = 1; i < kTempFileNames.size(); ++i)
      session().TempFile[i] = Fixture(std::string("lists/") + kTempFileNames[i]);
  }
  void TearDown() override { session() = Session{}; }
  // Puts a section's temporary file in the test's own folder with these bytes.
  void Write(int section, const std::string& bytes) {
    session().TempFile[section] = dir / kTempFileNames[section];
    WriteFileBytes(session().TempFile[section], bytes);
  }
  void Missing(int section) { session().TempFile[section] = dir / "missing.tmp"; }

  TempFolder dir;
};

const RainGage* FindGage(const std::string& name) {
  for (const RainGage& g : RainGageTable())
    if (g.GageName == name) return &g;
  return nullptr;
}

}  // namespace

TEST_F(IdentifierLists, ReachesComeFromHydrographsReachesAndSubAreas) {
  NameList all;
  loadReachList(all, false);
  // Main lines only; split-flow reaches (any letter case of the keyword); the first
  // spelling met stays; the blank line inside the section is passed over.
  EXPECT_EQ((NameList{"R1", "REACH9", "R2", "R7", "outlet", "r8", "R3"}), all);

  NameList reaches;
  loadReachList(reaches, true);
  EXPECT_EQ((NameList{"R1", "REACH9", "R2", "R7", "r8", "R3"}), reaches);

  // The builders add to what the list already holds.
  NameList held{"r1", "OUTLET"};
  loadReachList(held, true);
  EXPECT_EQ((NameList{"r1", "REACH9", "R2", "R7", "r8", "R3"}), held);
}

TEST_F(IdentifierLists, CrossSectionsStructuresSubAreasAndHydrographs) {
  NameList xs, st, sa, ih;
  loadCrossSectionList(xs);
  loadStructureList(st);
  loadSubAreaList(sa);
  loadInputHydrographList(ih);
  EXPECT_EQ((NameList{"XS1", "XSA", "XS7", "xs8"}), xs);
  EXPECT_EQ((NameList{"ST9", "ST1", "ST2"}), st);
  EXPECT_EQ((NameList{"SA1", "SA2"}), sa);
  EXPECT_EQ((NameList{"IH1", "IH2"}), ih);
}

TEST_F(IdentifierLists, StormsIncludeTheDamDesignHydrographs) {
  NameList storms;
  loadStormList(storms);
  EXPECT_EQ((NameList{"STORM1", "S1", "S2", "S3", "PSH", "SDH", "FBH"}), storms);

  Write(kPSH, "PRINCIPAL SPILLWAY DATA:\r\n");  // a header alone holds no data
  Missing(kSDH);
  storms.clear();
  loadStormList(storms);
  EXPECT_EQ((NameList{"STORM1", "S1", "S2", "S3"}), storms);
}

TEST_F(IdentifierLists, RainGagesAndTheirTwoYearRainfall) {
  NameList gages;
  loadRainGageList(gages);
  // "PSH" has its rainfall on line 4; the stability file has no line 4. The storm gages
  // replace the dam-design ones in the table; sub-record lines of SUB-AREA give nothing.
  EXPECT_EQ((NameList{"PSH", "G1", "G2", "G5"}), gages);
  EXPECT_EQ(nullptr, FindGage("PSH"));
  ASSERT_NE(nullptr, FindGage("G1"));
  EXPECT_FLOAT_EQ(3.0f, FindGage("G1")->Gage2yrRain);
  ASSERT_NE(nullptr, FindGage("G2"));
  EXPECT_FLOAT_EQ(0.0f, FindGage("G2")->Gage2yrRain);
  EXPECT_EQ("G1", RainGageTable()[0].GageName);
  EXPECT_EQ("G2", RainGageTable()[1].GageName);

  // Without storms the table holds the dam-design gages.
  Missing(kStorm);
  Write(kSDH, "STABILITY FREEBOARD DATA:\r\n2\r\n3\r\n" + std::string(70, ' ') + "4.75      \r\n");
  gages.clear();
  loadRainGageList(gages);
  EXPECT_EQ((NameList{"PSH", "SDH/FBH", "G1", "G5"}), gages);
  ASSERT_EQ(2, GageCount());
  EXPECT_EQ("PSH", RainGageTable()[0].GageName);
  EXPECT_FLOAT_EQ(3.2f, RainGageTable()[0].Gage2yrRain);
  EXPECT_EQ("SDH/FBH", RainGageTable()[1].GageName);
  EXPECT_FLOAT_EQ(4.75f, RainGageTable()[1].Gage2yrRain);
}

// A gage named by several storms takes the last rainfall that is a number; a blank or other
// text leaves the one it has, and a rainfall met again after another one counts again.
TEST_F(IdentifierLists, AGageKeepsTheLastRainfallThatIsANumber) {
  auto storm = [](const char* gage, const char* rain) {
    char line[96];
    std::snprintf(line, sizeof line, "%10s%-10s%-10s%40s%-10s\r\n", "", "S1", gage, "", rain);
    return std::string(line);
  };
  Write(kStorm, "STORM ANALYSIS:\r\n" + storm("G1", "2.5") + storm("G1", "3") + storm("G1", "abc") + storm("G1", "") +
                    storm("G2", "4") + storm("G1", "2.5") + storm("G2", "x"));
  Missing(kPSH);
  Missing(kSDH);
  Missing(kSubArea);
  NameList gages;
  loadRainGageList(gages);
  EXPECT_EQ((NameList{"G1", "G2"}), gages);
  ASSERT_EQ(2, GageCount());
  EXPECT_FLOAT_EQ(2.5f, FindGage("G1")->Gage2yrRain);
  EXPECT_FLOAT_EQ(4.0f, FindGage("G2")->Gage2yrRain);
}

TEST_F(IdentifierLists, CountyStormsGiveOneGageWithoutAName) {
  session().TempFile[kStorm] = Fixture("lists/county_storms.tmp");
  Missing(kPSH);
  Missing(kSDH);
  Missing(kSubArea);
  NameList gages;
  loadRainGageList(gages);
  EXPECT_TRUE(gages.empty());
  ASSERT_EQ(1, GageCount());
  EXPECT_EQ("", RainGageTable()[0].GageName);
  EXPECT_FLOAT_EQ(2.4f, RainGageTable()[0].Gage2yrRain);
}

TEST_F(IdentifierLists, HeaderOnlyAndMissingFilesContributeNothing) {
  for (int section : {kInpHyd, kReach, kXsect}) Write(section, "HEADER ONLY\r\n");
  Missing(kSubArea);
  Missing(kStruct);
  NameList reaches, xs, st;
  loadReachList(reaches, false);
  loadCrossSectionList(xs);
  loadStructureList(st);
  EXPECT_TRUE(reaches.empty());
  EXPECT_TRUE(xs.empty());
  EXPECT_TRUE(st.empty());
}

TEST_F(IdentifierLists, SubAreaGageIsMatchedExactly) {
  std::string gage = "unchanged";
  GetSubAreaGage("SA2", gage);
  EXPECT_EQ("G5", gage);
  gage = "unchanged";
  GetSubAreaGage("sa2", gage);
  EXPECT_EQ("unchanged", gage);
  GetSubAreaGage("G9", gage);  // a sub-record line is no sub-area
  EXPECT_EQ("unchanged", gage);
  Missing(kSubArea);
  GetSubAreaGage("SA2", gage);
  EXPECT_EQ("unchanged", gage);
}
