#include "sections/damdesign/ClimaticIndex.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;
using Names = std::vector<std::string>;

namespace {

StationLookup Opened(const std::string& fixture) {
  std::vector<StationRecord> records;
  EXPECT_TRUE(ReadStationFile(Fixture(fixture), records));
  StationLookup l(std::move(records));
  l.Open();
  return l;
}

}  // namespace

TEST(StationFile, FieldsAreTakenBetweenTabsAsTheyStand) {
  const struct {
    const char* line;
    Names fields;  // the four TrimToTab results
  } cases[] = {
      {"A\tB\tC\t1.23", {"A", "B", "C", "1.23"}},
      {"A \t B\tC\t0.5\tmore\tcolumns", {"A ", " B", "C", "0.5"}},
      {"A\tB", {"A", "B", "", ""}},
      {"\t\t\t", {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    Names got;
    for (int i = 0; i < 4; ++i) got.push_back(TrimToTab(line));
    EXPECT_EQ(c.fields, got) << c.line;
  }

  std::vector<StationRecord> records;
  ASSERT_TRUE(ReadStationFile(Fixture("psh/stations.txt"), records));
  ASSERT_EQ(11u, records.size());  // header, blank and blank-only lines dropped
  EXPECT_EQ("1.23", records[1].climaticIndex);
  EXPECT_EQ("", records[5].climaticIndex);  // a line with two TABs
  EXPECT_EQ("Alpha ", records[6].state);

  TempFolder dir;
  EXPECT_FALSE(ReadStationFile(dir / "missing.txt", records));
  EXPECT_TRUE(records.empty());
  WriteFileBytes(dir / "empty.txt", "");
  EXPECT_TRUE(ReadStationFile(dir / "empty.txt", records));
  EXPECT_TRUE(records.empty());
}

TEST(StationLookup, ListsHoldRunsAndTheIndexBelongsToTheTextsShown) {
  StationLookup l = Opened("psh/stations.txt");
  // A trailing blank makes a state of its own; a state in two runs is listed twice.
  EXPECT_EQ((Names{"Alpha", "Alpha ", "Beta", "Alpha", "Gamma"}), l.states());
  EXPECT_EQ((Names{"North", "South", "North"}), l.counties());
  EXPECT_EQ((Names{"Amber", "Birch", "Birch", "Gorse"}), l.stations());  // duplicates stay
  EXPECT_EQ("Alpha", l.stateText());
  EXPECT_EQ("North", l.countyText());
  EXPECT_EQ("Amber", l.stationText());
  EXPECT_EQ("0.85", l.output());
  EXPECT_TRUE(l.okEnabled());

  l.stationChanged("Birch");
  EXPECT_EQ("1.23", l.output());  // the first of the two

  // A record with an empty index gives way to a later one with an index.
  l.countyChanged("South");
  EXPECT_EQ((Names{"Cedar", "Cedar", "Dune"}), l.stations());
  EXPECT_EQ("Cedar", l.stationText());
  EXPECT_EQ("0.40", l.output());
  l.stationChanged("Dune");
  EXPECT_EQ(kNotFound, l.output());
  EXPECT_FALSE(l.okEnabled());

  // A new state leads to its first county and that county's first station.
  l.stateChanged("Alpha ");
  EXPECT_EQ((Names{"East"}), l.counties());
  EXPECT_EQ("Elm", l.stationText());
  EXPECT_EQ("0.5", l.output());

  // The last station added is empty: none is selected.
  l.stateChanged("Beta");
  EXPECT_EQ((Names{"Fir", ""}), l.stations());
  EXPECT_EQ("", l.stationText());
  EXPECT_EQ(kNotFound, l.output());

  // A typed county that no record has empties the station list.
  l.stateChanged("Alpha");
  l.countyChanged("Nowhere");
  EXPECT_TRUE(l.stations().empty());
  EXPECT_EQ(kNotFound, l.output());
  // A typed state that no record has empties both lists below it.
  l.stateChanged("Zeta");
  EXPECT_TRUE(l.counties().empty());
  EXPECT_TRUE(l.stations().empty());
  EXPECT_EQ(kNotFound, l.output());

  // An index longer than the field is shown but cannot be handed over.
  l.stateChanged("Gamma");
  EXPECT_EQ("12345678901", l.output());
  EXPECT_FALSE(l.okEnabled());
}

TEST(StationLookup, AHeaderOnlyFileOpensWithEmptyLists) {
  StationLookup l = Opened("psh/header_only.txt");
  EXPECT_TRUE(l.states().empty());
  EXPECT_TRUE(l.counties().empty());
  EXPECT_TRUE(l.stations().empty());
  EXPECT_EQ(kNotFound, l.output());
  EXPECT_FALSE(l.okEnabled());
}
