/*
 * Checks where BuildSchematic puts the icons and labels of a stream network. Each test has
 * LoadNetwork read an input file into a SchematicModel, runs BuildSchematic on that model and
 * compares its Icons, Labels and Element rows with expected positions. The load has to come first,
 * but the build can be repeated on the same model after a switch or flag is changed, and several
 * tests rely on that. In the tree the outlet is row 1 at (500, 800), a level upstream is 200 units
 * higher up and a leaf takes 100 units of width.
 */
#include <gtest/gtest.h>

#include <map>

#include "schematic/Schematic.h"
#include "schematic/SchematicTestFiles.h"
#include "support/TempFolder.h"

using namespace syl;
using namespace syltest;

namespace {

constexpr IconSize kIcon{40, 30};

struct At {
  double x;
  double y;
};

// Icon positions by element name; every other icon hidden.
void ExpectIcons(const SchematicModel& m, const std::map<std::string, At>& want) {
  // Counting starts at 0, so a visible icon in the slot that holds no element fails too. The exact
  // count also catches extra icons that the loop over names skips, including those past
  // ElementCount.
  int shown = 0;
  for (int i = 0; i <= m.IconCount; ++i) shown += m.Icons[i].visible;
  EXPECT_EQ(static_cast<int>(want.size()), shown);
  for (int i = 1; i <= m.ElementCount; ++i) {
    const std::string& name = m.Element(i).ElementName;
    auto w = want.find(name);
    if (w == want.end()) continue;
    EXPECT_TRUE(m.Icons[i].visible) << name;
    EXPECT_DOUBLE_EQ(w->second.x, m.Icons[i].x) << name;
    EXPECT_DOUBLE_EQ(w->second.y, m.Icons[i].y) << name;
  }
}

// Expected both from the first failed build and from the one made after BuildFailed is cleared.
const SchematicMessage kInvalid{"Unable to generate valid schematic.", "Sylvanor: Error Message",
                                SchematicMessageIcon::Exclamation};

}  // namespace

TEST(TreeLayout, GrowsUpwardFromTheOutletCentringEachElementOverItsLeaves) {
  struct Case {
    const char* what;
    std::vector<std::string> reaches;
    std::map<std::string, At> icons;
  };
  // In the third case the leaves L1, L2 and L3 take x 400, 500 and 600. R stands midway over its
  // own two at 450, the outlet in the middle of all three at 500. L3 drains straight to the
  // outlet, so it stays one level up at y 600 while L1 and L2 are at 400.
  const std::vector<Case> cases = {
      {"one reach", {Reach("R", "OUTLET")}, {{"OUTLET", {500, 800}}, {"R", {500, 600}}}},
      {"two reaches into the outlet, in file order",
       {Reach("A", "OUTLET"), Reach("B", "OUTLET")},
       {{"OUTLET", {500, 800}}, {"A", {450, 600}}, {"B", {550, 600}}}},
      {"a reach with two leaves beside a leaf of the outlet",
       {Reach("R", "OUTLET"), Reach("L1", "R"), Reach("L2", "R"), Reach("L3", "OUTLET")},
       {{"OUTLET", {500, 800}}, {"R", {450, 600}}, {"L3", {600, 600}}, {"L1", {400, 400}}, {"L2", {500, 400}}}},
      {"children ordered as the table, not as their names",
       {Reach("Top", "Mid"), Reach("Mid", "OUTLET"), Reach("Z", "Mid"), Reach("A", "Mid")},
       {{"OUTLET", {500, 800}}, {"Mid", {500, 600}}, {"Top", {400, 400}}, {"Z", {500, 400}}, {"A", {600, 400}}}},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines{"STREAM REACH:"};
    lines.insert(lines.end(), c.reaches.begin(), c.reaches.end());
    // Each case overwrites the same file but gets a fresh model, so no positions carry over from
    // the case before.
    WriteInput(dir / "basin.inp", lines);
    SchematicModel m;
    ASSERT_EQ(LoadOutcome::Loaded, LoadNetwork(m, dir / "basin.inp", kIcon).outcome);
    BuildResult r = BuildSchematic(m, kIcon);
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.message);
    EXPECT_EQ(1, m.RootElement);
    ExpectIcons(m, c.icons);
    for (int i = 1; i <= m.ElementCount; ++i) {
      EXPECT_TRUE(m.Element(i).Placed);
      // The outlet's label stands 8 units further from its icon than the others: 500 + 48 = 548,
      // against 450 + 40 = 490 for A in the second case.
      EXPECT_DOUBLE_EQ(m.Icons[i].x + (i == 1 ? 48 : 40), m.Labels[i].x);
      EXPECT_DOUBLE_EQ(m.Icons[i].y, m.Labels[i].y);
      EXPECT_EQ(m.Element(i).ElementName + " ", m.Icons[i].toolTip);
      // ElementType holds a digit character, so taking '0' from it gives the picture's index.
      EXPECT_EQ(m.Element(i).ElementType - '0', m.Icons[i].picture);
    }
  }
}

TEST(TreeLayout, SubAreasAndLabelsSwitchesBuildAgain) {
  SchematicModel m;
  ASSERT_EQ(LoadOutcome::Loaded, LoadNetwork(m, Fixture("schematic/tree_subareas_first.inp"), kIcon).outcome);
  // Sub-areas are leaves after their reach's upstream reaches.
  const std::map<std::string, At> withSubAreas = {{"OUTLET", {500, 800}}, {"R", {450, 600}}, {"L3", {650, 600}},
                                                  {"L1", {350, 400}},     {"L2", {450, 400}}, {"S1", {550, 400}},
                                                  {"S2", {650, 400}}};
  const std::map<std::string, At> reachesOnly = {
      {"OUTLET", {500, 800}}, {"R", {450, 600}}, {"L3", {600, 600}}, {"L1", {400, 400}}, {"L2", {500, 400}}};

  ASSERT_TRUE(BuildSchematic(m, kIcon).ok());
  ExpectIcons(m, withSubAreas);
  // Row 6 is S1, as the reaches fill rows 1 to 5. Level 2 gives y = 800 - 2 * 200 = 400, and
  // column 55, counted in tens of units, gives x = 550.
  EXPECT_EQ(2, m.Element(6).Level);
  EXPECT_EQ(55, m.Element(6).Column);
  // The width is a count of leaves: L1, L2 and S1 make 3 for R, and S2 over L3 makes 4 for the
  // outlet.
  EXPECT_EQ(3, m.Element(2).SubtreeWidth);
  EXPECT_EQ(4, m.Element(1).SubtreeWidth);

  m.ShowSubAreas = false;
  ASSERT_TRUE(BuildSchematic(m, kIcon).ok());
  // The build itself lowers ElementCount from 7 to 5. Rows 6 and 7 stay in the model beyond it, so
  // the last build below can bring the sub-areas back without another load.
  EXPECT_EQ(5, m.ElementCount);
  ExpectIcons(m, reachesOnly);  // no room kept for the hidden sub-areas
  EXPECT_FALSE(m.Labels[6].visible || m.Labels[7].visible);

  m.ShowLabels = false;
  ASSERT_TRUE(BuildSchematic(m, kIcon).ok());
  for (int i = 0; i <= m.IconCount; ++i) EXPECT_FALSE(m.Labels[i].visible);

  m.ShowSubAreas = m.ShowLabels = true;
  ASSERT_TRUE(BuildSchematic(m, kIcon).ok());
  ExpectIcons(m, withSubAreas);
  for (int i = 1; i <= 7; ++i) {
    EXPECT_TRUE(m.Labels[i].visible);
    EXPECT_EQ(m.Element(i).ElementName, m.Labels[i].caption);
  }
}

TEST(TreeLayout, ElementsNotDrainingToTheOutletAreParkedAndReportedOnce) {
  SchematicModel m;
  ASSERT_EQ(LoadOutcome::Loaded, LoadNetwork(m, Fixture("schematic/unplaced.inp"), kIcon).outcome);
  // Copied before the build, to prove later that parked elements keep the label places the load
  // gave them.
  std::vector<SchematicLabel> stacked = m.Labels;
  BuildResult r = BuildSchematic(m, kIcon);
  EXPECT_EQ(BuildOutcome::NotConnected, r.outcome);
  ASSERT_TRUE(r.message);
  EXPECT_EQ(kInvalid, *r.message);
  EXPECT_TRUE(m.BuildFailed);

  // The tree spans x 450-550 and y 400-800: parked icons stand from x 550 + 10 d, y 600 + 400 r / 9,
  // ten to a column: a loop, a self-drain, unknown and blank receiving names, a reach draining
  // into a sub-area, and a sub-area draining into a parked reach.
  std::map<std::string, At> want = {{"OUTLET", {500, 800}}, {"R1", {450, 600}}, {"R2", {550, 600}},
                                    {"S9", {450, 400}},     {"L", {550, 400}}};
  const char* parked[] = {"A", "B", "Self", "U1", "U2", "U3", "U4", "U5", "ToSub", "U6", "S10"};
  // k / 10 is a whole-number division and picks the column: k = 9 gives (560, 1000), and k = 10
  // starts the next column at (570, 600). The 400.0 keeps the fractions of the row spacing.
  for (int k = 0; k < 11; ++k) want[parked[k]] = {550.0 + 10 * (1 + k / 10), 600 + 400.0 * (k % 10) / 9};
  ExpectIcons(m, want);
  for (int i = 1; i <= m.ElementCount; ++i) {
    if (m.Element(i).Placed) continue;
    EXPECT_DOUBLE_EQ(stacked[i].x, m.Labels[i].x);  // parked labels are not moved
    EXPECT_DOUBLE_EQ(stacked[i].y, m.Labels[i].y);
  }

  // Later builds fail too but show no message until the window clears BuildFailed.
  m.ShowSubAreas = false;
  r = BuildSchematic(m, kIcon);
  EXPECT_EQ(BuildOutcome::NotConnected, r.outcome);
  EXPECT_FALSE(r.message);
  // Five placed and eleven parked elements make 16, so this is the last icon, a sub-area's.
  EXPECT_FALSE(m.Icons[16].visible);
  m.BuildFailed = false;
  r = BuildSchematic(m, kIcon);
  ASSERT_TRUE(r.message);
  EXPECT_EQ(kInvalid, *r.message);
}

TEST(TreeLayout, NothingToDrawHidesEveryIcon) {
  SchematicModel m;
  ASSERT_EQ(LoadOutcome::Loaded, LoadNetwork(m, Fixture("schematic/splitflows.inp"), kIcon).outcome);
  // A successful build first, so that the same model has visible icons which the empty builds must
  // hide.
  ASSERT_TRUE(BuildSchematic(m, kIcon).ok());
  for (const char* path : {"/nonexistent/basin.inp", "no_records.inp"}) {
    // The load's outcome is left unchecked here; what matters is what the build makes of the model
    // afterwards.
    LoadNetwork(m, path[0] == '/' ? path : Fixture(std::string("schematic/") + path), kIcon);
    BuildResult r = BuildSchematic(m, kIcon);
    EXPECT_EQ(BuildOutcome::NothingToDraw, r.outcome);
    EXPECT_FALSE(r.message);
    EXPECT_FALSE(m.BuildFailed);
    for (int i = 0; i <= m.IconCount; ++i) EXPECT_FALSE(m.Icons[i].visible || m.Labels[i].visible);
  }
}

TEST(TreeLayout, LongChainsAndWideFansLayOut) {
  // A chain of 10,000 reaches under the first of 2,000 reaches fanned out at the outlet: far beyond
  // what small whole numbers hold, and deep enough to exhaust the stack of a recursive walk.
  constexpr int kChain = 10000, kFan = 2000;
  std::vector<std::string> lines{"STREAM REACH:"};
  // The order of the lines fixes the rows used below: the outlet is 1, F0 is 2, the last of the
  // fan is 1 + kFan, and the chain follows.
  for (int k = 0; k < kFan; ++k) lines.push_back(Reach("F" + std::to_string(k), "OUTLET"));
  lines.push_back(Reach("C0", "F0"));
  for (int k = 1; k < kChain; ++k) lines.push_back(Reach("C" + std::to_string(k), "C" + std::to_string(k - 1)));
  TempFolder dir;
  WriteInput(dir / "basin.inp", lines);
  SchematicModel m;
  ASSERT_EQ(LoadOutcome::Loaded, LoadNetwork(m, dir / "basin.inp", kIcon).outcome);
  ASSERT_TRUE(BuildSchematic(m, kIcon).ok());
  // The whole chain ends in a single leaf, so it widens F0 no more than a bare reach would.
  EXPECT_EQ(kFan, m.Element(1).SubtreeWidth);
  // F0 sits at the fan's left end; the chain above it keeps its column.
  EXPECT_DOUBLE_EQ(500 - 5 * kFan * 10 + 50, m.Icons[2].x);
  // Row 1 + 2000 + 10000 = 12001 is the end of the chain. F0 is at level 1 and C0 at 2, so C9999
  // is at 10001 and y = 800 - 200 * 10001 = -1999400.
  const int top = 1 + kFan + kChain;
  EXPECT_EQ(kChain + 1, m.Element(top).Level);
  EXPECT_DOUBLE_EQ(m.Icons[2].x, m.Icons[top].x);
  EXPECT_DOUBLE_EQ(800 - 200.0 * (kChain + 1), m.Icons[top].y);
  // The fan lies evenly about the outlet: F0 at x = -99450 and the last reach at 100450, each
  // 99950 from 500.
  EXPECT_DOUBLE_EQ(500 + 5 * kFan * 10 - 50, m.Icons[1 + kFan].x);
}
