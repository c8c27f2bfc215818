#include "plots/PlotInteraction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plots/clsPrintDialog.h"

using namespace syl;

namespace {

// A chart of X 0..10 over 5000 twips from the left margin and Y 0..400 over 4000 twips up from
// the bottom edge at 4000; the plot area ends at 6000 on the right.
PlotAxes Axes() {
  PlotAxes a;
  a.XMin = 0;
  a.XMax = 10;
  a.YMin = 0;
  a.YMax = 400;
  a.XScale = 0.002;
  a.YScale = 0.1;
  a.PlotLeft = 750;
  a.PlotBottom = 4000;
  return a;
}
constexpr int kPlotRight = 6000;

}  // namespace

TEST(PlotMouse, ClampingHoldsThePositionInsideThePlotArea) {
  struct Case {
    float x, y, wantX, wantY;
  } cases[] = {
      {1000, 2000, 1000, 2000}, {100, 2000, 750, 2000},  {7000, 2000, 6000, 2000}, {1000, -300, 1000, 0},
      {1000, 4500, 1000, 4000}, {-50, -50, 750, 0},      {9000, 9000, 6000, 4000}, {750, 4000, 750, 4000},
  };
  for (const Case& c : cases) {
    float x = c.x, y = c.y;
    ClampToPlotArea(x, y, Axes(), kPlotRight);
    EXPECT_EQ(c.wantX, x) << c.x << ", " << c.y;
    EXPECT_EQ(c.wantY, y) << c.x << ", " << c.y;
  }
}

TEST(PlotMouse, AZoomBoxGivesTheSameEndsDraggedInAnyDirectionCutToTheEndsShown) {
  // The box 1750..3250 by 1000..3000 twips is X 2..5 and Y 100..300, from whichever corner.
  const AxisEnds box{2, 5, 100, 300};
  struct Case {
    float sx, sy, x, y;
    AxisEnds want;
  } cases[] = {
      {1750, 1000, 3250, 3000, box},
      {3250, 3000, 1750, 1000, box},
      {1750, 3000, 3250, 1000, box},
      {3250, 1000, 1750, 3000, box},
      // Dragged beyond the area: clamped to its edges, the ends stay within those shown.
      {100, -500, 9000, 9000, {0, 10, 0, 400}},
      {1750, -500, 9000, 3000, {2, 10, 100, 400}},
      // No extent: equal ends, which the drawing widens.
      {2250, 2000, 2250, 2000, {3, 3, 200, 200}},
  };
  for (const Case& c : cases) {
    float sx = c.sx, sy = c.sy, x = c.x, y = c.y;
    ClampToPlotArea(sx, sy, Axes(), kPlotRight);
    ClampToPlotArea(x, y, Axes(), kPlotRight);
    AxisEnds got = ZoomBoxEnds(Axes(), sx, sy, x, y);
    EXPECT_NEAR(c.want.XMin, got.XMin, 1e-5) << c.sx << "," << c.sy << " to " << c.x << "," << c.y;
    EXPECT_NEAR(c.want.XMax, got.XMax, 1e-5) << c.sx << "," << c.sy << " to " << c.x << "," << c.y;
    EXPECT_NEAR(c.want.YMin, got.YMin, 1e-4) << c.sx << "," << c.sy << " to " << c.x << "," << c.y;
    EXPECT_NEAR(c.want.YMax, got.YMax, 1e-4) << c.sx << "," << c.sy << " to " << c.x << "," << c.y;
  }

  // Each new end passes through single precision.
  PlotAxes thirds = Axes();
  thirds.XScale = 1.0 / 3;
  AxisEnds got = ZoomBoxEnds(thirds, 750, 4000, 751, 0);
  EXPECT_EQ(static_cast<double>(1.0f / 3), got.XMax);
  EXPECT_NE(1.0 / 3, got.XMax);
}

TEST(PlotMouse, ZoomOutHasNothingToDoOnlyAtTheDataExtentsInSinglePrecision) {
  EXPECT_TRUE(AtDataExtents({0.1, 7.3, 0, 120}, 0.1f, 7.3f, 0, 120));
  EXPECT_FALSE(AtDataExtents({0, 8, 0, 120}, 0.1f, 7.3f, 0, 120));
  EXPECT_FALSE(AtDataExtents({0.1, 7.3, 0, 140}, 0.1f, 7.3f, 0, 120));
  EXPECT_FALSE(AtDataExtents({0.1, 7.3, -1, 120}, 0.1f, 7.3f, 0, 120));
}

TEST(PlotMouse, TheReadOutNamesTheLastSeriesWithAPointInReachAndItsFirstSuchPoint) {
  SeriesModel m;
  m.NumSeries = 3;
  m.PlotCount = {0, 4, 1, 2};
  auto put = [&](int s, int j, float x, float y) {
    m.PlotX.Cell(s, j) = x;
    m.PlotY.Cell(s, j) = y;
  };
  put(1, 1, 1.5f, 120);
  put(1, 2, 4, 200);
  put(1, 3, 4.01f, 201);  // within reach of point 2: the first one wins
  put(1, 4, 8, 300);
  put(2, 1, 8.005f, 300.5f);  // at series 1's point 4: series 2 wins
  put(2, 2, 6, 50);           // beyond series 2's count: never read out
  put(3, 1, 2, std::nanf(""));  // a missing value
  put(3, 2, 2, 300);
  const PlotAxes a = Axes();
  auto at = [&](double x, double y, float dx = 0, float dy = 0) {
    return PointReadOut(m, a, a.ToScreenX(x) + dx, a.ToScreenY(y) + dy);
  };
  EXPECT_EQ("1.5, 120", at(1.5, 120));
  EXPECT_EQ("1.5, 120", at(1.5, 120, 24.9f, -24.9f));
  EXPECT_EQ("", at(1.5, 120, 25, 0));
  EXPECT_EQ("", at(1.5, 120, 0, -25));
  EXPECT_EQ("4, 200", at(4.01, 201));
  EXPECT_EQ("8.005, 300.5", at(8, 300));
  EXPECT_EQ("", at(6, 50));
  EXPECT_EQ("2, 300", at(2, 300));
  EXPECT_EQ("", at(9, 10));

  // A series past the count table shares series 1's X values and point count.
  SeriesModel rating;
  rating.NumSeries = 2;
  rating.PlotCount = {0, 2};
  rating.PlotX.Cell(1, 1) = 100;
  rating.PlotX.Cell(1, 2) = 102;
  rating.PlotY.Cell(1, 1) = 0;
  rating.PlotY.Cell(1, 2) = 150;
  rating.PlotY.Cell(2, 2) = 20;
  PlotAxes ra = a;
  ra.XMin = 100;
  EXPECT_EQ("102, 20", PointReadOut(rating, ra, ra.ToScreenX(102), ra.ToScreenY(20)));
}

TEST(CopyBitmap, SizesFollowTheGraphAreaAndTheSchematicWindow) {
  struct Case {
    bool schematic;
    double w, h;
    BitmapSize want;
  } cases[] = {
      {false, 9450, 5985, {627, 395}},
      {false, 9464, 6004, {627, 396}},  // 9419 / 15 and 5954 / 15, fractions dropped
      {true, 10380, 6210, {675, 333}},
      {true, 255, 1215, {17, 81}},  // 17 and 81 pixels are kept as they are
      {true, 270, 1230, {1, 1}},
  };
  for (const Case& c : cases) {
    BitmapSize got = c.schematic ? SchematicBitmapSize(c.w, c.h, 15, 15) : GraphBitmapSize(c.w, c.h, 15, 15);
    EXPECT_EQ(c.want, got) << c.w << " x " << c.h;
  }
}

TEST(PrintDialogPages, PageNumbersStayOrderedAndNeverNegative) {
  enum Prop { Min, From, To, Max };
  struct Step {
    Prop prop;
    int value;
  };
  struct Case {
    std::vector<Step> steps;
    int min, from, to, max;
  } cases[] = {
      {{{Min, 1}}, 1, 1, 1, 1},
      {{{Max, 3}, {From, 5}}, 0, 5, 5, 5},
      {{{Min, 3}, {To, 2}}, 2, 2, 2, 3},
      {{{Min, 2}, {From, -4}}, 0, 0, 2, 2},
      {{{Max, 9}, {To, 4}, {From, 2}, {Min, 1}}, 1, 2, 4, 9},
      {{{Min, 5}, {Max, 3}}, 3, 3, 3, 3},
  };
  for (const Case& c : cases) {
    clsPrintDialog d;
    std::string trace;
    for (const Step& s : c.steps) {
      const auto v = static_cast<std::int16_t>(s.value);
      trace += std::to_string(s.prop) + "=" + std::to_string(s.value) + " ";
      switch (s.prop) {
        case Min: d.SetMin(v); break;
        case From: d.SetFromPage(v); break;
        case To: d.SetToPage(v); break;
        case Max: d.SetMax(v); break;
      }
    }
    EXPECT_EQ(c.min, d.Min()) << trace;
    EXPECT_EQ(c.from, d.FromPage()) << trace;
    EXPECT_EQ(c.to, d.ToPage()) << trace;
    EXPECT_EQ(c.max, d.max()) << trace;
  }
}

TEST(PrintDialogPages, PrinterNameOffsetsFollowTheNamesBeforeThem) {
  DevNamesOffsets o("winspool", "Office Laser", "LPT1:");
  EXPECT_EQ(8, o.driver);
  EXPECT_EQ(17, o.device);
  EXPECT_EQ(30, o.output);
}
