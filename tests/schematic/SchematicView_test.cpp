/*
 * Checks the arithmetic that turns a view window or a laid-out network into what is drawn: picture
 * scale, framing, zooming, icon size, links, diversions and legend. The view tests pass plain
 * numbers to functions that return a new window or scale. The drawing tests need a model, either
 * built by hand with WithIcons and AddSplit or loaded from a file and laid out with
 * BuildSchematic, because link lines follow the upstream chains that the build makes. Positions
 * are in plot units with y growing downward, and an icon's position is its top left corner.
 */
#include <gtest/gtest.h>

#include "schematic/Schematic.h"
#include "schematic/SchematicTestFiles.h"
#include "schematic/SchematicView.h"
#include "support/TempFolder.h"

using namespace syl;
using namespace syltest;

namespace {

// Icons 40 x 25 units: 0.9 and 0.05 of the height are 22.5 and 1.25, so the link offsets show
// their rounding (22, 1).
constexpr IconSize kIcon{40, 25};

// A model whose rows stand at the given icon positions, all taking part.
SchematicModel WithIcons(const std::vector<PlotPoint>& at) {
  // Slot 0 of each table is a spare, so the first position given becomes row 1. The rows count as
  // reaches and have no links among them, which is enough for functions that look only at icon
  // positions.
  SchematicModel m;
  const int n = static_cast<int>(at.size());
  m.Elements.resize(static_cast<size_t>(n) + 1);
  m.Icons.resize(static_cast<size_t>(n) + 1);
  m.Labels.resize(static_cast<size_t>(n) + 1);
  m.ElementCount = m.ReachElementCount = m.IconCount = n;
  for (int i = 1; i <= n; ++i) {
    m.Icons[static_cast<size_t>(i)].x = at[static_cast<size_t>(i - 1)].x;
    m.Icons[static_cast<size_t>(i)].y = at[static_cast<size_t>(i - 1)].y;
  }
  return m;
}

void AddSplit(SchematicModel& m, int source, int target) {
  SplitFlowLink f;
  f.SourceIndex = source;
  f.TargetIndex = target;
  m.SplitFlows.push_back(f);
  // The count leaves out the spare slot 0, so the model must already hold that slot before the
  // first link is added.
  m.SplitFlowCount = static_cast<int>(m.SplitFlows.size()) - 1;
}

// The tolerance suits the slanted arrow, whose expected corners are written to seven decimals.
void ExpectNear(PlotPoint want, PlotPoint got, const char* what) {
  EXPECT_NEAR(want.x, got.x, 1e-4) << what;
  EXPECT_NEAR(want.y, got.y, 1e-4) << what;
}

}  // namespace

TEST(SchematicView, RedrawShowsTheViewWithATenthsMarginHeldTo100To10000Units) {
  struct Case {
    const char* what;
    ViewWindow view;
    PictureScale scale;
  };
  // The larger side is held to 100 to 10000, and 0.6 of it is laid off both ways from the middle.
  // For the second case that is 60 around 475 and 625, giving 415 and 565. In the last case 120
  // around 100.125 gives a top of -19.875 and a bottom of 220.125, which rounds to 220, so the
  // height is 239.875.
  const std::vector<Case> cases = {
      {"the starting view", {0, 0, 1000, 1000}, {-100, -100, 1200, 1200}},
      {"under 100 units shows 120", {450, 600, 500, 650}, {415, 565, 120, 120}},
      {"over 10000 units shows 12000", {0, 0, 20000, 30000}, {4000, 9000, 12000, 12000}},
      {"the bottom edge rounded halves to even first", {0, 0, 300, 300.5}, {-30, -30, 360, 360}},
      {"the new bottom edge rounded", {0, 0.25, 200, 200.5}, {-20, -19.875, 240, 239.875}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PictureScale got = RedrawScale(c.view, PictureScale{});
    EXPECT_DOUBLE_EQ(c.scale.ScaleLeft, got.ScaleLeft);
    EXPECT_DOUBLE_EQ(c.scale.ScaleTop, got.ScaleTop);
    EXPECT_DOUBLE_EQ(c.scale.ScaleWidth, got.ScaleWidth);
    EXPECT_DOUBLE_EQ(c.scale.ScaleHeight, got.ScaleHeight);
  }
}

TEST(SchematicView, FrameTakesInEveryShownIconAndIsAtLeast60By50) {
  SchematicModel tree = WithIcons({{500, 800}, {450, 600}, {550, 600}});
  // Right and bottom include the icon itself: 550 + 40 = 590 and 800 + 25 = 825.
  EXPECT_EQ((ViewWindow{450, 600, 590, 825}), FrameView(tree, kIcon));

  SchematicModel one = WithIcons({{500, 800}});
  // A single icon covers 40 x 25, so the frame is widened to 60 x 50 around its middle at (520,
  // 812.5).
  EXPECT_EQ((ViewWindow{490, 787.5, 550, 837.5}), FrameView(one, kIcon));

  // Rows beyond ElementCount (sub-areas switched off) do not count.
  SchematicModel hidden = WithIcons({{500, 800}, {500, 600}, {5000, -3000}});
  // Only the width needs widening here; the rows span 600 to 825, which is already more than 50
  // high.
  hidden.ElementCount = 2;
  EXPECT_EQ((ViewWindow{490, 600, 550, 825}), FrameView(hidden, kIcon));
}

TEST(SchematicView, ZoomPanAndDragMoveTheViewWindow) {
  const ViewWindow view{0, 0, 1000, 500};
  struct Case {
    const char* what;
    int kind;
    PlotPoint start, end;
    ViewWindow want;
  };
  // A box under 20 in either direction counts as a click, and its middle is the new centre: (105,
  // 200) in the first case, with 0.6 * 1000 = 600 by 300 around it. The box dragged from lower
  // right to upper left has its corners put in order. Zooming out gives 1200 x 600 around (200,
  // 100).
  const std::vector<Case> cases = {
      {"zoom in, a click: 0.6 around it", kZoomIn, {100, 100}, {110, 300}, {-195, 50, 405, 350}},
      {"zoom in, a box under 20 high is a click", kZoomIn, {100, 100}, {400, 119}, {-50, -40.5, 550, 259.5}},
      {"zoom in, a box becomes the view", kZoomIn, {300, 400}, {100, 200}, {100, 200, 300, 400}},
      {"zoom in, a box of exactly 20", kZoomIn, {0, 0}, {20, 20}, {0, 0, 20, 20}},
      {"zoom out: 1.2 around the box's middle", kZoomOut, {100, 50}, {300, 150}, {-400, -200, 800, 400}},
      {"no zoom mode", kZoomNone, {100, 50}, {300, 150}, view},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.want, ZoomView(view, c.kind, c.start, c.end));
  }
  // Panning centres the view on the point, while dragging shifts it by start minus end, here -30
  // and +10, so the drawing follows the pointer. Both keep the size of 1000 x 500.
  EXPECT_EQ((ViewWindow{-400, -150, 600, 350}), PanView(view, {100, 100}));
  EXPECT_EQ((ViewWindow{-30, 10, 970, 510}), DragView(view, {100, 100}, {130, 90}));
}

TEST(SchematicView, IconSizeInUnitsFollowsTheScale) {
  // The scales are 1200 / 600 = 2 units a pixel across and 600 / 400 = 1.5 down, so 16 pixels are
  // 32 by 24 units.
  const IconSize s = UnitsOfPixels({-100, -100, 1200, 600}, 600, 400, 16);
  EXPECT_DOUBLE_EQ(32, s.width);
  EXPECT_DOUBLE_EQ(24, s.height);
}

TEST(SchematicDrawing, LinksRunFromBelowEachIconToAboveTheOneItDrainsInto) {
  TempFolder dir;
  WriteInput(dir / "basin.inp",
             {"STREAM REACH:", Reach("R", "OUTLET"), Reach("L1", "R"), Reach("L2", "R"), Reach("GONE", "NOWHERE")});
  SchematicModel m;
  ASSERT_EQ(LoadOutcome::Loaded, LoadNetwork(m, dir / "basin.inp", kIcon).outcome);
  BuildSchematic(m, kIcon);  // GONE is parked; the links walk the tree only
  // A link leaves its icon at half the width and 22 below the top, and ends 1 above the icon it
  // drains into: for R, 500 + 20 = 520, 600 + 22 = 622 and 800 - 1 = 799. Lines nearer the outlet
  // come first.
  const std::vector<DrawnLine> want = {
      {{520, 622}, {520, 799}},  // R (500, 600) to the outlet (500, 800)
      {{470, 422}, {520, 599}},  // L1 (450, 400) to R
      {{570, 422}, {520, 599}},  // L2 (550, 400) to R
  };
  EXPECT_EQ(want, LinkLines(m, m.RootElement, kIcon));
  // A start row of 0 or one past the last row must give no lines rather than read outside the
  // table.
  EXPECT_TRUE(LinkLines(m, 0, kIcon).empty());
  EXPECT_TRUE(LinkLines(m, m.ElementCount + 1, kIcon).empty());
}

TEST(SchematicDrawing, LinksOfALongChainNeedNoDeepRecursion) {
  TempFolder dir;
  std::vector<std::string> lines{"STREAM REACH:", Reach("R1", "OUTLET")};
  const int n = 10000;
  // Each reach drains into the one before it, so the tree is a single branch 10000 levels high.
  for (int k = 2; k <= n; ++k) lines.push_back(Reach("R" + std::to_string(k), "R" + std::to_string(k - 1)));
  WriteInput(dir / "chain.inp", lines);
  SchematicModel m;
  ASSERT_EQ(LoadOutcome::Loaded, LoadNetwork(m, dir / "chain.inp", kIcon).outcome);
  ASSERT_TRUE(BuildSchematic(m, kIcon).ok());
  const std::vector<DrawnLine> got = LinkLines(m, m.RootElement, kIcon);
  ASSERT_EQ(static_cast<size_t>(n), got.size());
  // The last line belongs to the top reach, at y = 800 - 200 * n, and runs down to the reach one
  // level below it.
  EXPECT_EQ((DrawnLine{{520, 800 - 200.0 * n + 22}, {520, 800 - 200.0 * (n - 1) - 1}}), got.back());
}

TEST(SchematicDrawing, DiversionsAreDottedArrowsOrStubs) {
  // 1 outlet, 2 a reach above it, 3 a reach beside 2, 4 a reach above 2, 5 where 2's tail falls
  // on its tip, 6 a hidden row (beyond ElementCount).
  SchematicModel m = WithIcons({{500, 800}, {500, 600}, {600, 600}, {500, 400}, {500, 623}, {900, 900}});
  m.ElementCount = 5;
  // A diversion leaves its source 24 to the right and 22 below the icon's corner. From row 2 that
  // is (524, 622), exactly where an arrow into row 5 at y = 623 would end, so that link has no
  // length.
  AddSplit(m, 4, 2);  // downward
  AddSplit(m, 2, 3);  // sideways
  AddSplit(m, 2, 0);  // the split reach is not in the network: a stub
  AddSplit(m, 2, 5);  // zero length: nothing
  AddSplit(m, 2, 6);  // the target is hidden: a stub
  const std::vector<DiversionShape> got = DiversionShapes(m, kIcon);
  // Five links give four shapes, as the one without length is left out. The others keep their
  // order, so the last two are the stubs for targets 0 and 6.
  ASSERT_EQ(4u, got.size());

  const std::vector<DiversionShape> want = {
      // Downward from (524, 422) to (524, 599): the head 0.4 x 25 long and 0.25 x 40 half-wide.
      {{{524, 422}, {524, 589}}, {{524, 589}, {534, 589}, {524, 599}, {514, 589}, {524, 589}}},
      // Sideways from (524, 622) to (624, 599).
      {{{524, 622}, {608.4071170, 601.2414769}},
       {{608.4071170, 601.2414769}, {606.1656401, 595.1505070}, {624, 599}, {610.6485939, 607.3324468},
        {608.4071170, 601.2414769}}},
      // Stubs 50 units to the left of the source's middle, with a triangle pointing left.
      {{{520, 622.5}, {470, 622}}, {{470, 622}, {470, 628.75}, {454, 622.5}, {470, 616.25}, {470, 622.5}}},
      {{{520, 622.5}, {470, 622}}, {{470, 622}, {470, 628.75}, {454, 622.5}, {470, 616.25}, {470, 622.5}}},
  };
  for (size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE(k);
    ExpectNear(want[k].shaft.from, got[k].shaft.from, "tail");
    ExpectNear(want[k].shaft.to, got[k].shaft.to, "shaft end");
    // The sizes are asserted before the corners are compared, since the loop indexes both heads by
    // the expected size.
    ASSERT_EQ(want[k].head.size(), got[k].head.size());
    for (size_t j = 0; j < want[k].head.size(); ++j) ExpectNear(want[k].head[j], got[k].head[j], "head");
  }
}

TEST(SchematicDrawing, LegendCaptionsSwitchAtAPictureWidthOf8000Twips) {
  const std::vector<std::string> wide = {"  = Channel Reach", "  = Structure Reach", "  = Outlet", "  = Sub-Area",
                                         "  = Diversion"};
  const std::vector<std::string> narrow = {"  = Ch.Rch", "  = St.Rch", "  = Outlet", "  = Sub-Area", "  = Div."};
  // The two widths lie on either side of the limit: 8000 itself still gets the long captions, and
  // 7999 gets the short ones.
  for (double twips : {8000.0, 7999.0}) {
    SCOPED_TRACE(twips);
    const auto rows = LegendEntries(twips);
    // Pictures are numbered from one but rows from zero. Entry k stands at y = 5 * k, so the third
    // is at 15, and neither the places nor the label width change with the captions.
    for (int k = 1; k <= 5; ++k) {
      const LegendEntry& r = rows[static_cast<size_t>(k - 1)];
      EXPECT_EQ(k, r.picture);
      EXPECT_EQ((twips >= 8000 ? wide : narrow)[static_cast<size_t>(k - 1)], r.caption);
      EXPECT_DOUBLE_EQ(81, r.iconX);
      EXPECT_DOUBLE_EQ(83, r.labelX);
      EXPECT_DOUBLE_EQ(5.0 * k, r.iconY);
      EXPECT_DOUBLE_EQ(5.0 * k, r.labelY);
      EXPECT_DOUBLE_EQ(17, r.labelWidth);
    }
  }
}
