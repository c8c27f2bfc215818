/*
 * Writes or opens small input files, loads them with LoadNetwork and checks the tables it leaves
 * in a SchematicModel. Rows are numbered from one, with the outlet first, then the reaches, then
 * the sub-areas, whatever the order of sections in the file; a downstream index of 0 means that
 * the row drains into nothing known. The tests go from whole tables to split flows, repeated
 * sections, failed loads and duplicate names. Several load into a model that already holds a
 * network or has its switches off, to show what a load resets and what it keeps.
 */
#include <gtest/gtest.h>

#include "schematic/Schematic.h"
#include "schematic/SchematicTestFiles.h"
#include "support/TempFolder.h"

using namespace syl;
using namespace syltest;

namespace {

// The width of 40 sets the starting label positions: 500 + 40 = 540, and 500 + 1.2 * 40 = 548 for
// the outlet.
constexpr IconSize kIcon{40, 30};

// The expected content of one table row; downstream is a row number counted from one, or 0 for
// none.
struct Row {
  std::string name;
  char type;
  std::string receiving;
  int downstream;
};

// The count is asserted first, because the loop runs to ElementCount and would read past the end
// of rows if the model held more.
void ExpectRows(const SchematicModel& m, const std::vector<Row>& rows) {
  ASSERT_EQ(static_cast<int>(rows.size()), m.ElementCount);
  for (int i = 1; i <= m.ElementCount; ++i) {
    const Row& r = rows[static_cast<size_t>(i - 1)];
    const SchematicElement& e = m.Element(i);
    EXPECT_EQ(r.name, e.ElementName) << "row " << i;
    EXPECT_EQ(r.type, e.ElementType) << "row " << i;
    EXPECT_EQ(r.receiving, e.ReceivingName) << "row " << i;
    EXPECT_EQ(r.downstream, e.DownstreamIndex) << "row " << i;
  }
}

}  // namespace

TEST(NetworkReader, BothSectionOrdersGiveTheSameTables) {
  // Sub-areas before reaches with the reach section last and no final line end (CR LF), and the
  // reach section followed directly by the sub-area section (LF). Base flow, reach loss and blank
  // lines inside the sections are passed over; receiving names compare in any case.
  const std::vector<Row> rows = {{"OUTLET", '3', "", 0}, {"R", '1', "OUTLET", 1}, {"L1", '1', "r", 2},
                                 {"L2", '1', "R", 2},    {"L3", '2', "outlet", 1}, {"S1", '4', "R", 2},
                                 {"S2", '4', "l3", 5}};
  // One expected table serves both files, so the row numbers in it must not depend on which
  // section comes first.
  for (const char* file : {"schematic/tree_subareas_first.inp", "schematic/tree_reaches_first.inp"}) {
    SCOPED_TRACE(file);
    SchematicModel m;
    // The switches start off so that the check after the load proves that loading turns them on.
    m.ShowSubAreas = m.ShowLegend = m.ShowLabels = false;
    LoadResult r = LoadNetwork(m, Fixture(file), kIcon);
    EXPECT_EQ(LoadOutcome::Loaded, r.outcome);
    EXPECT_FALSE(r.message);
    EXPECT_TRUE(m.ShowSubAreas && m.ShowLegend && m.ShowLabels);
    ExpectRows(m, rows);
    EXPECT_EQ(5, m.ReachElementCount);
    EXPECT_EQ(2, m.SubAreaElementCount);
    EXPECT_EQ(0, m.SplitFlowCount);
    // The icons are stacked in a starting column; the outlet's label stands further off.
    ASSERT_EQ(7, m.IconCount);
    for (int i = 1; i <= 7; ++i) {
      EXPECT_DOUBLE_EQ(500, m.Icons[i].x);
      // Seven rows share 900 units from y = 50, so row 2 stands near 178.57 and row 7 near 821.43,
      // short of 950.
      EXPECT_DOUBLE_EQ(50 + 900.0 * (i - 1) / 7, m.Icons[i].y);
      EXPECT_DOUBLE_EQ(i == 1 ? 548 : 540, m.Labels[i].x);
      EXPECT_DOUBLE_EQ(m.Icons[i].y, m.Labels[i].y);
    }
  }
}

TEST(NetworkReader, SplitFlowsFindTheirSourceAndTarget) {
  SchematicModel m;
  ASSERT_EQ(LoadOutcome::Loaded, LoadNetwork(m, Fixture("schematic/splitflows.inp"), kIcon).outcome);
  // Sa is row 4 because sub-areas follow the reaches. The split flow targets below use these same
  // row numbers.
  ExpectRows(m, {{"OUTLET", '3', "", 0}, {"R1", '1', "OUTLET", 1}, {"R2", '2', "OUTLET", 1}, {"Sa", '4', "R2", 3}});
  struct Link {
    int source;
    std::string sourceName;
    int target;
    std::string targetName;
  };
  const std::vector<Link> links = {
      {1, "", 3, "R2"},          // ahead of the first reach: the outlet is the source
      {2, "R1", 3, "r2"},        // names compare in any case
      {2, "R1", 4, "SA"},        // a sub-area receives a split flow
      {3, "R2", 0, "Nowhere"},   // no element bears the name; the keyword in small letters counts
      {3, "R2", 0, ""},          // blank split reach
  };
  // Links are numbered from one in SplitFlows, while the expected list starts at zero, hence the k
  // - 1 below.
  ASSERT_EQ(static_cast<int>(links.size()), m.SplitFlowCount);
  for (int k = 1; k <= m.SplitFlowCount; ++k) {
    const SplitFlowLink& f = m.SplitFlows[k];
    const Link& want = links[static_cast<size_t>(k - 1)];
    EXPECT_EQ(want.source, f.SourceIndex) << k;
    EXPECT_EQ(want.sourceName, f.SourceName) << k;
    EXPECT_EQ(want.target, f.TargetIndex) << k;
    EXPECT_EQ(want.targetName, f.TargetName) << k;
  }
}

TEST(NetworkReader, TheLastSectionOfAKindIsTheNetwork) {
  SchematicModel m;
  ASSERT_EQ(LoadOutcome::Loaded, LoadNetwork(m, Fixture("schematic/repeated_sections.inp"), kIcon).outcome);
  // The rows of the earlier sections must be gone entirely and not merged with the later ones, so
  // the count of three matters as much as the names.
  ExpectRows(m, {{"OUTLET", '3', "", 0}, {"New1", '1', "OUTLET", 1}, {"NewS", '4', "New1", 2}});
}

TEST(NetworkReader, FilesWithoutANetworkLeaveTheTablesEmpty) {
  struct Case {
    const char* what;
    std::string path;
    LoadOutcome outcome;
    bool message;
  };
  const std::vector<Case> cases = {
      {"no such file", "/nonexistent/folder/basin.inp", LoadOutcome::FileError, true},
      {"the untitled placeholder", "> Untitled <", LoadOutcome::FileError, true},
      {"sections without records", Fixture("schematic/no_records.inp"), LoadOutcome::NoElements, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SchematicModel m;
    // A good network is loaded first, so the zeros checked below show that a failed or empty load
    // clears old rows rather than leaving them.
    ASSERT_EQ(LoadOutcome::Loaded, LoadNetwork(m, Fixture("schematic/splitflows.inp"), kIcon).outcome);
    m.ShowLabels = false;
    LoadResult r = LoadNetwork(m, c.path, kIcon);
    EXPECT_EQ(c.outcome, r.outcome);
    // A file that cannot be read gives a message, while a readable file without records is no
    // error and gives none.
    if (c.message) {
      ASSERT_TRUE(r.message);
      EXPECT_EQ((SchematicMessage{"Load File Error", "", SchematicMessageIcon::None}), *r.message);
    } else {
      EXPECT_FALSE(r.message);
    }
    // The labels were switched off just before the load, so this shows that the switches are reset
    // even when no network results.
    EXPECT_TRUE(m.ShowLabels);
    EXPECT_EQ(0, m.ElementCount);
    EXPECT_EQ(0, m.ReachElementCount);
    EXPECT_EQ(0, m.SubAreaElementCount);
    EXPECT_EQ(0, m.SplitFlowCount);
    EXPECT_EQ(4, m.IconCount);  // controls are never removed
  }
}

TEST(NetworkReader, ReceivingNamesLinkOnceOrAreReportedAsDuplicates) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string duplicate;          // the receiving name reported; empty when the network loads
    std::vector<int> downstream;    // rows 1.. when it loads
  };
  // In the third case the rows are OUTLET, A, A, B, B, C, S. Row 6 drains into b and row 7 into a,
  // so b is reported although S comes first in the file. In the last case Z drains into x and gets
  // row 3, the reach, not row 6, the sub-area of that name; W names a sub-area and gets 0; Me is
  // row 5 and drains into itself.
  const std::vector<Case> cases = {
      {"two reaches bear the name an element drains into",
       {"STREAM REACH:", Reach("R1", "OUTLET"), Reach("R2", "r1"), Reach("R1", "OUTLET")}, "r1", {}},
      {"a reach named like the outlet",
       {"STREAM REACH:", Reach("outlet", "R2"), Reach("R2", "Outlet")}, "Outlet", {}},
      {"the first draining row in table order is reported",
       {"SUB-AREA:", SubArea("S", "a"), "STREAM REACH:", Reach("A", "OUTLET"), Reach("A", "OUTLET"),
        Reach("B", "OUTLET"), Reach("B", "OUTLET"), Reach("C", "b")},
       "b", {}},
      {"duplicates nobody drains into",
       {"STREAM REACH:", Reach("A", "OUTLET"), Reach("A", "OUTLET")}, "", {0, 1, 1}},
      {"a reach and a sub-area of one name; a reach draining into a sub-area; a reach draining into itself",
       {"SUB-AREA:", SubArea("X", "Y"), SubArea("Z", "x"), "STREAM REACH:", Reach("Y", "OUTLET"), Reach("X", "y"),
        Reach("W", "Z"), Reach("Me", "ME")},
       "", {0, 1, 2, 0, 5, 2, 3}},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteInput(dir / "basin.inp", c.lines);
    SchematicModel m;
    LoadResult r = LoadNetwork(m, dir / "basin.inp", kIcon);
    // The reported name is spelled as in the receiving field, such as r1 for reaches called R1, so
    // the expected text is built from that spelling.
    if (!c.duplicate.empty()) {
      EXPECT_EQ(LoadOutcome::DuplicateName, r.outcome);
      ASSERT_TRUE(r.message);
      EXPECT_EQ((SchematicMessage{"Element " + c.duplicate + " occurs more than once in the list.", "Plot Error",
                                  SchematicMessageIcon::Critical}),
                *r.message);
      EXPECT_EQ(0, m.ElementCount);  // the refused network leaves nothing to build
      // Building after a refused load must report failure, since there is no row to place.
      EXPECT_FALSE(BuildSchematic(m, kIcon).ok());
      continue;
    }
    EXPECT_FALSE(r.message);
    ASSERT_EQ(static_cast<int>(c.downstream.size()), m.ElementCount);
    for (int i = 1; i <= m.ElementCount; ++i)
      EXPECT_EQ(c.downstream[static_cast<size_t>(i - 1)], m.Element(i).DownstreamIndex) << "row " << i;
  }
}
