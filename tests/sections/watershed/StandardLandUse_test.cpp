#include "controller/StandardLandUse.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {

std::string Row(int row) {
  std::string out;
  for (int field = 1; field <= 5; ++field) out += (field > 1 ? "|" : "") + StandardLandUse[field][row];
  return out;
}

TEST(StandardLandUse, TableAsStored) {
  LoadStandardLandUse();
  EXPECT_EQ("Open Space (Poor)|68|79|86|89", Row(1));
  EXPECT_EQ("Impervious|98|98|98|98", Row(4));
  EXPECT_EQ("Roads (Paved)|98|98|98|98", Row(5));
  EXPECT_EQ("Urban Desert (Artificial)|96|96|96|96", Row(10));
  EXPECT_EQ("Small Grain (C & T + CR - Good)|58|69|77|80", Row(46));
  EXPECT_EQ("Range (Herbaceous - Poor)||80|87|93", Row(67));
  EXPECT_EQ("Range (Sagebrush - Good)||35|47|55", Row(78));
  EXPECT_EQ("Range (Desert Shrub - Good)|49|68|79|84", Row(81));

  std::set<std::string> names;
  int lowest = 1000, highest = 0;
  std::set<int> lowestRows;
  for (int row = 1; row <= kStandardLandUseRows; ++row) {
    const std::string& name = StandardLandUse[1][row];
    EXPECT_FALSE(name.empty()) << row;
    EXPECT_LE(name.size(), 31u) << row;
    names.insert(name);
    // Only the twelve range rows from herbaceous to sagebrush lack a curve number, for group A.
    bool noA = row >= 67 && row <= 78;
    EXPECT_EQ(noA, StandardLandUse[2][row].empty()) << row;
    for (int field = noA ? 3 : 2; field <= 5; ++field) {
      const std::string& cn = StandardLandUse[field][row];
      ASSERT_FALSE(cn.empty()) << row;
      EXPECT_EQ(std::string::npos, cn.find_first_not_of("0123456789")) << row << " " << cn;
      int value = std::stoi(cn);
      if (value < lowest) lowestRows.clear();
      if (value <= lowest) {
        lowest = value;
        lowestRows.insert(row);
      }
      highest = std::max(highest, value);
    }
  }
  EXPECT_EQ(81u, names.size());
  EXPECT_EQ(30, lowest);
  EXPECT_EQ((std::set<int>{56, 59, 65, 72}), lowestRows);
  EXPECT_EQ(98, highest);

  // Rows that share their curve numbers stay rows of their own.
  for (auto [a, b] : {std::pair{1, 53}, {2, 54}, {3, 55}, {4, 5}, {9, 79}, {19, 20}}) {
    for (int field = 2; field <= 5; ++field) EXPECT_EQ(StandardLandUse[field][a], StandardLandUse[field][b]);
    EXPECT_NE(StandardLandUse[1][a], StandardLandUse[1][b]);
  }

  // Loading again gives the same table.
  StandardLandUse[1][1] = "changed";
  LoadStandardLandUse();
  EXPECT_EQ("Open Space (Poor)|68|79|86|89", Row(1));
}

// Every row and column against the table written out by hand from the land-use reference:
// one line a row, "name|A|B|C|D", an empty field where the soil group has no curve number.
TEST(StandardLandUse, EveryRowAndColumnAsPublished) {
  LoadStandardLandUse();
  LineReader in(syltest::Fixture("standard/StandardLandUse.txt"));
  ASSERT_TRUE(in.isOpen());
  std::string line;
  int row = 0;
  while (in.next(line)) {
    ++row;
    ASSERT_LE(row, kStandardLandUseRows) << line;
    EXPECT_EQ(line, Row(row)) << "row " << row;
  }
  EXPECT_EQ(kStandardLandUseRows, row);
}

}  // namespace
