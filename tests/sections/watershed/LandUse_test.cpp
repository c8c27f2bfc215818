#include "sections/watershed/LandUse.h"

#include <gtest/gtest.h>

#include "controller/StandardLandUse.h"
#include "toolkit/KeyCodes.h"

using namespace syl;

namespace {

// Two local land uses before the standard ones: rows 1 and 2 of the grid.
std::vector<LocalLandUseEntry> Locals() {
  return {{"Orchard", {"65", "72", "71", ""}},
          {"Gravel Pit", {"", "", "", ""}}};
}

LandUseGrid Grid() {
  LandUseGrid g;
  g.Load(Locals());
  return g;
}

int RowOf(const LandUseGrid& g, const char* name) { return g.FindRow(name); }

// A sub-area table: SA1 with rows 1-2, SA2 with rows 3-4, SA3 without rows.
SubAreaTable Table() {
  SubAreaTable t;
  t.Append("SA1");
  t.AppendLandUseRow(1, {"Meadow", "B", "1."});
  t.AppendLandUseRow(1, {"Woods (Good)", "C", "2."});
  t.Append("SA2");
  t.AppendLandUseRow(2, {"Impervious", "A", "3."});
  t.AppendLandUseRow(2, {"Orchard", "D", "4."});
  t.Append("SA3");
  return t;
}

std::string Rows(const LandUseWork& w) {
  std::string s;
  for (int r = 1; r <= w.RowCount(); ++r) s += w.Row(r).name + "/" + w.Row(r).soilGroup + "/" + w.Row(r).area + ";";
  return s;
}

std::string Blocks(const LandUseWork& w) {
  std::string s;
  for (int i = 1; i <= w.Count(); ++i)
    s += std::to_string(w.Area(i).first) + "-" + std::to_string(w.Area(i).last) + " ";
  return s;
}

}  // namespace

TEST(LandUseSummary, AccumulatedAreaAndWeightedCurveNumber) {
  struct Cell {
    const char* landUse;
    int col;
    const char* area;
  };
  struct Case {
    std::vector<Cell> cells;
    const char* area;
    const char* weighted;
  } cases[] = {
      {{{"Open Space (Poor)", 1, "1"}, {"Impervious", 1, "3"}}, "4", "90.5"},
      // 281 / 4 = 70.25: the half goes to the even digit; 287 / 4 = 71.75 goes up
      {{{"Orchard", 1, "1"}, {"Orchard", 3, "3"}}, "4", "70.2"},
      {{{"Orchard", 5, "1"}, {"Orchard", 3, "3"}}, "4", "71.8"},
      {{{"Impervious", 1, "0.1"}, {"Impervious", 3, "0.2"}}, "0.3", "98"},
      // a local cell without curve number counts in the area at curve number 0
      {{{"Impervious", 1, "1"}, {"Orchard", 7, "1"}}, "2", "49"},
      {{{"Gravel Pit", 1, "2.5"}}, "2.5", ""},
      {{{"Meadow", 3, "0.123456"}, {"Meadow", 5, "0.000001"}}, "0.12346", "58"},
      {{}, "0", ""},
  };
  for (const Case& c : cases) {
    LandUseGrid g = Grid();
    for (const Cell& cell : c.cells) g.SetArea(RowOf(g, cell.landUse), cell.col, cell.area);
    LandUseSummary s = g.Summary();
    EXPECT_EQ(c.area, s.areaText) << c.weighted;
    EXPECT_EQ(c.weighted, s.weightedCnText) << c.area;
  }
  EXPECT_EQ(70.2, RoundDecimals(70.25, 1));
  EXPECT_EQ(0.3, RoundDecimals(0.1 + 0.2, 5));
}

TEST(LandUseGridRules, GridOrderAndCellKinds) {
  LandUseGrid g = Grid();
  ASSERT_EQ(2 + kStandardLandUseRows, g.Rows());
  EXPECT_EQ("Orchard", g.Text(1, 0));
  EXPECT_EQ("Open Space (Poor)", g.Text(3, 0));
  EXPECT_EQ("68", g.Text(3, 2));
  const int range = RowOf(g, "Range (Herbaceous - Poor)");
  LandUseGrid longName;
  longName.Load({{std::string(36, 'x'), {"80", "", "", ""}}});
  using K = LandUseCellKind;
  struct Case {
    const LandUseGrid* grid;
    int row, col;
    K kind;
  } cases[] = {
      {&g, 1, 0, K::LocalText}, {&g, 1, 2, K::LocalText}, {&g, 1, 7, K::Area},  // blank curve number: enterable
      {&g, 3, 0, K::Fixed},     {&g, 3, 2, K::Fixed},     {&g, 3, 1, K::Area},
      {&g, range, 1, K::Fixed}, {&g, range, 3, K::Area},  {&g, 0, 1, K::Fixed},
      {&longName, 1, 1, K::Fixed}, {&longName, 1, 0, K::LocalText},
  };
  for (const Case& c : cases) EXPECT_EQ(c.kind, c.grid->Kind(c.row, c.col)) << c.row << "," << c.col;
  // Every one of the twelve Range rows without a group A curve number refuses group A.
  int refused = 0;
  for (int r = 1; r <= g.Rows(); ++r) refused += g.Kind(r, 1) == K::Fixed;
  EXPECT_EQ(12, refused);
}

TEST(LandUseGridRules, CellEntryAndMoves) {
  LandUseGrid g = Grid();
  const int range = RowOf(g, "Range (Herbaceous - Poor)");
  const int last = g.Rows();
  struct Case {
    int row, col, fromRow, fromCol;
    bool refused;
    int toRow, toCol;
  } cases[] = {
      {3, 3, 3, 1, false, 3, 3},
      {0, 3, 3, 1, true, 3, 1},          // heading row
      {3, 2, 3, 1, true, 3, 1},          // a standard curve number
      {range, 1, 4, 1, true, 4, 1},      // no curve number for group A
      {1, 0, 2, 5, false, 1, 1},         // a local name leads to column 1
      {1, 4, 2, 5, false, 1, 3},         // a local curve number: the area on its left
      {1, 4, 1, 3, false, 1, 5},         // ... on its right when coming from that area
      {1, 8, 1, 7, false, 1, 7},         // held within the area columns
  };
  for (const Case& c : cases) {
    LandUseCellMove m = EnterLandUseCell(g, c.row, c.col, c.fromRow, c.fromCol);
    EXPECT_EQ(c.refused, m.refused) << c.row << "," << c.col;
    EXPECT_EQ(c.toRow, m.row) << c.row << "," << c.col;
    EXPECT_EQ(c.toCol, m.col) << c.row << "," << c.col;
  }
  struct Move {
    int row, col, toRow, toCol;
  } moves[] = {{3, 1, 3, 3}, {3, 7, 4, 1}, {last, 7, last, 7}};
  for (const Move& m : moves) {
    int row = m.row, col = m.col;
    NextLandUseCell(g, row, col);
    EXPECT_EQ(m.toRow, row);
    EXPECT_EQ(m.toCol, col);
  }
  for (int key : {kKeyTab, kKeyEnter, kKeyApostrophe}) EXPECT_TRUE(IsLandUseMoveKey(key));
  EXPECT_FALSE(IsLandUseMoveKey('a'));
}

TEST(LandUseGridRules, TypingAnArea) {
  struct Case {
    const char* before;
    int key;
    const char* after;
  } cases[] = {
      {"", '1', "1"},       {"1", '.', "1."},      {"1.", '.', "1."},     {"1.5", 'a', "1.5"},
      {"1.5", '-', "1.5"},  {"1.5", kKeyBackspace, "1."}, {"", kKeyBackspace, ""},
      {"1234567890", '1', "1234567890"},  // an eleventh character is dropped
      {" 12 ", kKeyBackspace, "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.after, TypeAreaKey(c.before, c.key)) << c.before << " " << c.key;
}

TEST(LandUseBlocks, StoringAGrowingBlockMovesTheLaterBlocksDown) {
  SubAreaTable t = Table();
  LandUseWork w;
  w.Load(t);
  LandUseGrid g = Grid();
  w.Show(1, g);
  EXPECT_EQ("1.", g.Text(RowOf(g, "Meadow"), 3));
  EXPECT_EQ("3", g.Summary().areaText);
  g.SetArea(RowOf(g, "Impervious"), 5, "0.5");  // stands before Meadow in the grid
  w.Store(1, g);
  EXPECT_EQ("Impervious/C/0.5;Meadow/B/1.;Woods (Good)/C/2.;Impervious/A/3.;Orchard/D/4.;", Rows(w));
  EXPECT_EQ("1-3 4-5 0-0 ", Blocks(w));

  // A sub-area without rows gets its block at the end.
  g.ClearAreas();
  g.SetArea(1, 1, "7");
  w.Store(3, g);
  EXPECT_EQ("1-3 4-5 6-6 ", Blocks(w));
  EXPECT_EQ("Orchard/A/7", w.Row(6).name + "/" + w.Row(6).soilGroup + "/" + w.Row(6).area);

  // Deleting SA1's details moves the later rows up; its first row stays, owned by none.
  w.DeleteDetails(1);
  EXPECT_EQ("0-0 2-3 4-4 ", Blocks(w));
  EXPECT_EQ("Impervious/C/0.5;Impervious/A/3.;Orchard/D/4.;Orchard/A/7;", Rows(w));
  w.Show(2, g);
  EXPECT_EQ("3.", g.Text(RowOf(g, "Impervious"), 1));
  EXPECT_EQ("4.", g.Text(1, 7));

  // Published by handle: a sub-area deleted meanwhile is skipped, one added meanwhile untouched.
  t.Delete(3);
  t.Append("SA9");
  ASSERT_TRUE(w.Publish(t, 2, 72.5, 7));
  EXPECT_EQ(0, t.At(1).firstLandUse);
  EXPECT_EQ(2, t.At(2).firstLandUse);
  EXPECT_EQ(3, t.At(2).lastLandUse);
  EXPECT_EQ(72.5, t.At(2).weightedCN);
  EXPECT_EQ(7, t.At(2).landUseArea);
  EXPECT_EQ(0, t.At(3).firstLandUse);
  EXPECT_EQ(4, t.LandUseRowCount());
}

TEST(LandUseBlocks, RowsTheGridCannotShowAreKept) {
  SubAreaTable t;
  t.Append("SA1");
  // Out of grid order, a land use since removed, an unknown group, two rows on one cell, and
  // a group written in lower case or blank.
  for (LandUseRow r : std::vector<LandUseRow>{{"Woods (Good)", "C", "2."},
                                              {"Retired Use", "B", "5."},
                                              {"Meadow", "Z", "6."},
                                              {"Meadow", "b", "1."},
                                              {"Meadow", "B", "1.5"},
                                              {"Impervious", "", "3."}})
    t.AppendLandUseRow(1, r);
  LandUseWork w;
  w.Load(t);
  LandUseGrid g = Grid();
  w.Show(1, g);
  EXPECT_EQ("2.", g.Text(RowOf(g, "Woods (Good)"), 5));
  EXPECT_EQ("1.5", g.Text(RowOf(g, "Meadow"), 3));  // the later row of one cell
  EXPECT_EQ("3.", g.Text(RowOf(g, "Impervious"), 1));
  EXPECT_EQ("6.5", g.Summary().areaText);  // rows not shown are not counted
  w.Store(1, g);
  EXPECT_EQ("Impervious/A/3.;Meadow/B/1.5;Woods (Good)/C/2.;Retired Use/B/5.;Meadow/Z/6.;Impervious//3.;", Rows(w));
  EXPECT_EQ("1-5 ", Blocks(w));

  // Erasing every area leaves them alone in the block; deleting the details removes them.
  g.ClearAreas();
  w.Store(1, g);
  EXPECT_EQ("1-2 ", Blocks(w));
  EXPECT_EQ("Retired Use", w.Row(1).name);
  ASSERT_TRUE(w.Publish(t, 1, 0, 0));
  EXPECT_EQ(2, t.At(1).lastLandUse);
  w.DeleteDetails(1);
  EXPECT_EQ("0-0 ", Blocks(w));
}

TEST(LandUseBlocks, TypingThenErasingLeavesAnExactZeroAndNoBlock) {
  SubAreaTable t;
  t.Append("SA1");
  LandUseWork w;
  w.Load(t);
  LandUseGrid g = Grid();
  const int row = RowOf(g, "Meadow");
  std::string text;
  for (int key : {'0', '.', '1', '7'}) text = TypeAreaKey(text, key);
  g.SetArea(row, 5, text);
  g.SetArea(row, 7, "0.3");
  EXPECT_EQ("0.47", g.Summary().areaText);
  for (int k = 0; k < 4; ++k) text = TypeAreaKey(text, kKeyBackspace);
  g.SetArea(row, 5, text);
  g.SetArea(row, 7, "");
  LandUseSummary s = g.Summary();
  EXPECT_EQ(0.0, s.cnAreaSum);
  EXPECT_EQ("0", s.areaText);
  EXPECT_EQ("", s.weightedCnText);
  w.Store(1, g);
  EXPECT_EQ("0-0 ", Blocks(w));
  // Areas only on cells without a curve number give no rows either.
  g.SetArea(2, 1, "4");
  w.Store(1, g);
  EXPECT_EQ("0-0 ", Blocks(w));
  EXPECT_FALSE(w.Publish(t, 1, 0, 0));  // no working rows: nothing to publish
}
