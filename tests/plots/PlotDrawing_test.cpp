/*
 * Checks the steps that turn plot data into a picture: choosing rounded axis ends, writing tick
 * labels, cutting segments at the frame, drawing markers, assembling a whole chart and laying out
 * the window around it. DrawPt and DrawChart record their figures and texts in Sketch objects, and
 * the tests read back kind, colour, position and order from there. Positions are in twips, with y
 * growing downwards. The layout tests call ResizeLayout first and hand its result to FitLegend,
 * while the last test covers the helpers that fill time columns and sort pairs.
 */
#include "plots/PlotDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/Numbers.h"

using namespace syl;

// ScaleAxis changes both ends in place and returns the number of intervals, so the step is (high -
// low) / n. For 0..130 the ends become 0..140 with 7 intervals, a step of 20; a step of 10 would
// need 13. Ends already on a step stay put, as -3..7 does. Equal ends come back one unit apart,
// starting 0.1 below the value: 5..5 gives 4.9..5.9.
TEST(ScaleAxis, RoundsToTidyStepsAndDoublesAStepThatGivesTooManyTicks) {
  struct Case {
    double low, high, wantLow, wantHigh;
    int intervals;
  } cases[] = {
      {0, 7.3, 0, 8, 8},        {0, 130, 0, 140, 7},     {12.5, 47.2, 10, 50, 8}, {0, 2.5, 0, 2.5, 10},
      {0.3, 6.2, 0, 7, 7},      {5, 5, 4.9, 5.9, 10},    {0, 1, 0, 1, 10},        {-3, 7, -3, 7, 10},
      {-12, -2, -12, -2, 10},   {0, 0, -0.1, 0.9, 10},
      // The step factor's limits are strict: r = 6, 3, 2.4 and 1.2 take the finer step.
      {0, 6, 0, 6, 12},         {0, 3, 0, 3, 12},        {0, 2.4, 0, 2.4, 12},    {0, 1.2, 0, 1.2, 12},
  };
  for (const Case& c : cases) {
    // Copies, because ScaleAxis overwrites its arguments and the messages below still need the
    // ends as given.
    double low = c.low, high = c.high;
    int n = ScaleAxis(low, high);
    EXPECT_NEAR(c.wantLow, low, 1e-9) << c.low << ".." << c.high;
    EXPECT_NEAR(c.wantHigh, high, 1e-9) << c.low << ".." << c.high;
    EXPECT_EQ(c.intervals, n) << c.low << ".." << c.high;
  }
}

TEST(ScaleAxis, EndsThatAreNotNumbersOrTooLargeToWidenStillGiveARange) {
  // One end that is not a number discards both: the valid high of 3 is replaced as well.
  double low = NAN, high = 3;
  EXPECT_EQ(10, ScaleAxis(low, high));
  EXPECT_EQ(0, low);
  EXPECT_EQ(1, high);
  // Neighbouring doubles near 1e30 lie about 1.4e14 apart, so adding a small amount to one of two
  // equal ends would change nothing. The checks ask only for a range with some width and 1 to 24
  // intervals, not for particular ends.
  low = high = 1e30;
  int n = ScaleAxis(low, high);
  EXPECT_LT(low, high);
  EXPECT_GT(n, 0);
  EXPECT_LE(n, 24);
}

TEST(TickLabel, KeepsFiveDecimalsBelowOneAndTwoAboveWithASignPlace) {
  // A value that is not negative starts with a space where the minus sign would stand, and
  // trailing zeros are dropped. 0.123456 is below one and keeps five decimals, 0.12346. 2.125
  // keeps two and, being an exact tie in binary, goes to the even digit, 2.12.
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {2.5, " 2.5"},  {-3, "-3"},         {0.25, " 0.25"},        {0, " 0"},       {1, " 1"},
      {140, " 140"},  {0.123456, " 0.12346"}, {2.125, " 2.12"},   {-0.5, "-0.5"},  {1234567, " 1234567"},
      {0.1f * 3, " 0.3"},  // single-precision tick values print as their rounded decimals
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, TickLabel(c.value)) << c.value;
}

TEST(ClipSegment, CutsASegmentAtTheFrameFromAnyDirection) {
  // Left, top, right and bottom edges. The slanted case follows y = x - 750, so it enters at (750,
  // 0) and leaves at (4750, 4000). The corner case follows y = 500 - x: its ends lie beyond
  // different edges, yet at x = 750 it is already at y = -250, so nothing is drawn. A segment
  // lying on an edge counts as inside.
  const PlotRect rect{750, 0, 6000, 4000};
  struct Case {
    const char* what;
    PointF a, b;
    bool drawn;
    PointF wantA, wantB;
  } cases[] = {
      {"inside", {1000, 1000}, {2000, 2000}, true, {1000, 1000}, {2000, 2000}},
      {"across the left edge", {500, 1000}, {1500, 2000}, true, {750, 1250}, {1500, 2000}},
      {"flat across the right edge", {5000, 1000}, {7000, 1000}, true, {5000, 1000}, {6000, 1000}},
      {"upright across the top", {1000, -1000}, {1000, 1000}, true, {1000, 0}, {1000, 1000}},
      {"upright across the bottom", {2000, 3000}, {2000, 5000}, true, {2000, 3000}, {2000, 4000}},
      {"both ends outside, flat", {0, 2000}, {7000, 2000}, true, {750, 2000}, {6000, 2000}},
      {"both ends outside, slanted", {0, -750}, {5000, 4250}, true, {750, 0}, {4750, 4000}},
      {"on the edge", {750, 0}, {750, 4000}, true, {750, 0}, {750, 4000}},
      {"above", {0, -500}, {1000, -100}, false, {}, {}},
      {"past a corner", {0, 500}, {1000, -500}, false, {}, {}},
  };
  for (const Case& c : cases) {
    PointF a = c.a, b = c.b;
    ASSERT_EQ(c.drawn, ClipSegment(a, b, rect)) << c.what;
    // For a rejected segment only the return value is checked; what a and b then hold is left
    // open.
    if (!c.drawn) continue;
    EXPECT_NEAR(c.wantA.x, a.x, 0.01) << c.what;
    EXPECT_NEAR(c.wantA.y, a.y, 0.01) << c.what;
    EXPECT_NEAR(c.wantB.x, b.x, 0.01) << c.what;
    EXPECT_NEAR(c.wantB.y, b.y, 0.01) << c.what;
  }
}

TEST(DrawPt, DrawsEachSeriesFigureInBlackAroundThePoint) {
  using K = Figure::Kind;
  // Series 8, 9 and 10 repeat the figures of 1, 2 and 3, and 11 draws nothing.
  struct Case {
    int series;
    std::vector<K> kinds;
  } cases[] = {
      {1, {K::Circle}}, {8, {K::Circle}},        {2, {K::Line, K::Line}},  {9, {K::Line, K::Line}},
      {3, {K::Polyline}}, {10, {K::Polyline}},   {4, {K::Polyline}},       {5, {K::Rect}},
      {6, {K::Line, K::Line, K::Line, K::Line}}, {7, {K::Line, K::Line}}, {11, {}},
  };
  for (const Case& c : cases) {
    Sketch s;
    DrawPt(s, 1000, 2000, c.series, 1.2);
    // Has to stop the test on a mismatch, because the loop indexes the figures by the expected
    // count.
    ASSERT_EQ(c.kinds.size(), s.figures.size()) << c.series;
    for (size_t i = 0; i < c.kinds.size(); ++i) {
      EXPECT_EQ(c.kinds[i], s.figures[i].kind) << c.series;
      EXPECT_EQ(kForeground, s.figures[i].colour);
      EXPECT_EQ(3, s.figures[i].width);
    }
  }
  // s = size x 40: 48 twips in the plot area, 60 in the legend.
  Sketch circle;
  DrawPt(circle, 100, 120, 1, 1.5);
  EXPECT_EQ(60, circle.figures[0].radius);
  EXPECT_TRUE(circle.figures[0].filled);
  Sketch triangle;
  // With s = 48 the corners lie 48 twips either side of the point. The single corner at y = 2048
  // is the lowest on screen, so the triangle points down; the first corner is repeated to close
  // the outline.
  DrawPt(triangle, 1000, 2000, 4, 1.2);
  EXPECT_EQ((std::vector<PointF>{{1048, 1952}, {952, 1952}, {1000, 2048}, {1048, 1952}}), triangle.figures[0].points);
}

namespace {

// Left margin 750, bottom margin 500, right edge 6240 and picture bottom 4373, which puts the X
// axis at 4373 - 500. The last two are what the layout test below gets for a window of 9450 by
// 6405.
const PlotFrame kFrame{750, 500, 6240, 4373};  // PlotBottom 3873

// Fills the tables from index 1, as the model counts both series and points from 1. Only series 1
// gets X values and a point count, so further series share both unless a test replaces PlotCount.
SeriesModel Series(int type, std::vector<std::vector<float>> ys, std::vector<float> xs) {
  SeriesModel m;
  m.PlotType = type;
  m.NumSeries = static_cast<int>(ys.size());
  m.PlotCount = {0, static_cast<int>(xs.size())};
  for (size_t j = 0; j < xs.size(); ++j) m.PlotX.Cell(1, static_cast<int>(j) + 1) = xs[j];
  for (size_t i = 0; i < ys.size(); ++i)
    for (size_t j = 0; j < ys[i].size(); ++j) m.PlotY.Cell(static_cast<int>(i) + 1, static_cast<int>(j) + 1) = ys[i][j];
  return m;
}

// Colour is needed beside the kind because some markers are made of lines too; those are in
// kForeground, while the lines joining points have the series colour.
int Count(const Sketch& s, Figure::Kind kind, Rgb colour) {
  int n = 0;
  for (const Figure& f : s.figures) n += f.kind == kind && f.colour == colour;
  return n;
}

}  // namespace

TEST(DrawChart, LabelsTicksAndScalesTheAxesFromTheRoundedEnds) {
  SeriesModel m = Series(1, {{0, 0.6f, 1}}, {0, 0.5f, 1});
  // The three flags turn on joining lines, point markers and grid lines, in that order.
  DrawnChart c = DrawChart(m, 0, 1, 0, 1, kFrame, {true, true, false});
  EXPECT_EQ(10, c.axes.XIntervals);
  EXPECT_EQ(10, c.axes.YIntervals);
  // Scales are data units per twip. The axis takes 95% of the room and leaves the rest free past
  // its end: 5490 x 0.95 = 5215.5 twips, so X = 1 falls at 5965.5.
  EXPECT_DOUBLE_EQ(1.0 / ((6240 - 750) * 0.95), c.axes.XScale);
  EXPECT_DOUBLE_EQ(1.0 / ((4373 - 500) * 0.95), c.axes.YScale);
  EXPECT_FLOAT_EQ(750, c.axes.ToScreenX(0));
  EXPECT_FLOAT_EQ(3873, c.axes.ToScreenY(0));
  EXPECT_NEAR(750 + 5490 * 0.95, c.axes.ToScreenX(1), 0.01);
  // X labels under the ticks, then Y labels at the left; values accumulated in single precision.
  ASSERT_EQ(22u, c.area.texts.size());
  // Ten intervals give 11 labels an axis, so texts 0 to 10 belong to X and 11 to 21 to Y. The
  // first X label is placed 100 twips left of and below its tick, the first Y label 50 above its
  // tick.
  EXPECT_EQ(" 0", c.area.texts[0].text);
  EXPECT_EQ(" 0.3", c.area.texts[3].text);
  EXPECT_EQ(" 1", c.area.texts[10].text);
  EXPECT_FLOAT_EQ(650, c.area.texts[0].x);
  EXPECT_FLOAT_EQ(3973, c.area.texts[0].y);
  EXPECT_FLOAT_EQ(0, c.area.texts[11].x);
  EXPECT_FLOAT_EQ(3823, c.area.texts[11].y);
  EXPECT_EQ(" 1", c.area.texts[21].text);
  // Grid lines only when asked for, and not on the axes themselves.
  auto dotted = [](const DrawnChart& d) {
    int n = 0;
    for (const Figure& f : d.area.figures) n += f.dotted && f.width == 1;
    return n;
  };
  EXPECT_EQ(0, dotted(c));
  // Each axis has 11 ticks, and the first lies on the other axis, which leaves 10 grid lines each
  // way.
  EXPECT_EQ(20, dotted(DrawChart(m, 0, 1, 0, 1, kFrame, {true, true, true})));
}

TEST(DrawChart, MarksPointsInsideTheFrameAndDrawsEachLineAfterTheMarkerItEndsAt) {
  // The first point lies exactly on the frame's corner; the last beyond the top.
  SeriesModel m = Series(3, {{0, 5, 20}}, {0, 5, 10});
  // The frame reaches past the axis end by the spare 5%, to about 10 / 0.95 = 10.53 on Y. The
  // value 20 is beyond even that, so its line has to be cut.
  DrawnChart c = DrawChart(m, 0, 10, 0, 10, kFrame, {true, true, false});
  EXPECT_EQ(2, Count(c.area, Figure::Kind::Circle, kForeground));
  // Leaves axes and ticks out of the order checked. The line between points 1 and 2 waits for the
  // second marker; the line to point 3 is drawn although that point gets no marker.
  std::vector<Figure::Kind> order;
  for (const Figure& f : c.area.figures)
    if (f.kind == Figure::Kind::Circle || f.colour == kSeriesColours[1]) order.push_back(f.kind);
  EXPECT_EQ((std::vector<Figure::Kind>{Figure::Kind::Circle, Figure::Kind::Circle, Figure::Kind::Line,
                                       Figure::Kind::Line}),
            order);
  // Relies on the last joining line being the last figure put in the area.
  const Figure& last = c.area.figures.back();
  EXPECT_EQ(4, last.width);
  EXPECT_FLOAT_EQ(0, last.points[1].y);  // cut at the top edge
  // No legend for the input series.
  EXPECT_EQ((std::array<bool, 11>{}), c.legendLine);
  EXPECT_TRUE(c.legend.figures.empty());

  DrawnChart bare = DrawChart(m, 0, 10, 0, 10, kFrame, {false, false, false});
  EXPECT_EQ(0, Count(bare.area, Figure::Kind::Circle, kForeground));
  EXPECT_EQ(0, Count(bare.area, Figure::Kind::Line, kSeriesColours[1]));
}

TEST(DrawChart, AMissingPointHasNoMarkerAndNoLineTouchingIt) {
  // Five points make four neighbouring pairs, and point 3 belongs to two of them.
  SeriesModel m = Series(6, {{1, 2, kMissingValue, 4, 5}}, {1, 2, 3, 4, 5});
  DrawnChart c = DrawChart(m, 1, 5, 1, 5, kFrame, {true, true, false});
  EXPECT_EQ(4, Count(c.area, Figure::Kind::Circle, kForeground));
  EXPECT_EQ(2, Count(c.area, Figure::Kind::Line, kSeriesColours[1]));  // 1-2 and 4-5
}

TEST(DrawChart, LegendLinesAndMarkersForRatingsAndOutputPlots) {
  // A rating: series 2 shares series 1's elevations and count.
  SeriesModel m = Series(4, {{0, 10, 40}, {0, 2, 5}}, {100, 101, 102});
  DrawnChart c = DrawChart(m, 100, 102, 0, 40, kFrame, {true, true, false});
  EXPECT_TRUE(c.legendLine[1]);
  EXPECT_TRUE(c.legendLine[2]);
  EXPECT_FALSE(c.legendLine[3]);
  EXPECT_EQ(2, Count(c.area, Figure::Kind::Line, kSeriesColours[2]));
  ASSERT_EQ(3u, c.legend.figures.size());  // a circle, then a cross of two lines
  EXPECT_EQ((PointF{100, 120}), c.legend.figures[0].points[0]);
  // The legend's markers are 300 twips apart, at y 120 and 420. The arm is 1.5 x 40 = 60 twips, so
  // the cross around x = 100 starts at 40.
  EXPECT_EQ((PointF{40, 420}), c.legend.figures[1].points[0]);

  DrawnChart pointsOnly = DrawChart(m, 100, 102, 0, 40, kFrame, {false, true, false});
  EXPECT_FALSE(pointsOnly.legendLine[1]);
  EXPECT_EQ(3u, pointsOnly.legend.figures.size());

  // An output series without points has no legend line.
  SeriesModel out = Series(6, {{1, 2}, {}}, {1, 2});
  // A count of 0 differs from no count: without its own entry, series 2 would share series 1's
  // count of 2, as the rating above does.
  out.PlotCount = {0, 2, 0};
  EXPECT_FALSE(DrawChart(out, 1, 2, 1, 2, kFrame, {true, true, false}).legendLine[2]);
}

TEST(PlotLayout, FollowsTheWindowSizeAboveTheSmallestSize) {
  PlotLayout l;
  // A side of 3400 is refused whichever it is, and the layout keeps its initial values, 6362 and
  // 5138. The 3500 by 3500 window further down is accepted.
  EXPECT_FALSE(ResizeLayout(l, 3400, 8000));
  EXPECT_FALSE(ResizeLayout(l, 8000, 3400));
  EXPECT_EQ(6362, l.PlotRight());
  EXPECT_EQ(5138, l.PictureBottom());
  ASSERT_TRUE(ResizeLayout(l, 9450, 6405));
  // For this window the sizes come out as 9450 - 120 = 9330, 6405 - 1085 = 5320, 9330 - 3080 =
  // 6250 and 5320 - 937 = 4383. The plot edges checked next lie 10 twips inside the last two.
  EXPECT_EQ(9330, l.graphW);
  EXPECT_EQ(5320, l.graphH);
  EXPECT_EQ(6250, l.pic1W);
  EXPECT_EQ(4383, l.pic1H);
  EXPECT_EQ(6240, l.PlotRight());
  EXPECT_EQ(4373, l.PictureBottom());
  EXPECT_EQ(2305, l.label1Left);
  EXPECT_EQ(7730, l.label2Left);
  EXPECT_EQ(4880, l.label2Top);
  EXPECT_EQ(2240, l.label3Top);
  EXPECT_EQ(3945, l.label4Left);
  EXPECT_EQ(7158, l.pic2Left);
  EXPECT_EQ(6888, l.pic3Left);
  EXPECT_EQ(6898, l.leglineX1);
  EXPECT_EQ(7318, l.leglineX2);
  EXPECT_EQ(7518, l.legendLeft);
  // The title keeps its place when centring it would push it off the left.
  PlotLayout narrow;
  ASSERT_TRUE(ResizeLayout(narrow, 3500, 3500));
  EXPECT_EQ(2040, narrow.label1Left);
}

TEST(PlotLayout, LegendTextsTooWideForTheirRoomTakeItFromThePlotArea) {
  PlotLayout laidOut;
  ASSERT_TRUE(ResizeLayout(laidOut, 12000, 8000));
  // At 15 twips a pixel the texts start at pixel 671 and the surface's last column is 791.
  ASSERT_EQ(10068, laidOut.legendLeft);
  ASSERT_EQ(11880, laidOut.graphW);
  // Texts that end before the last column keep the layout as it is.
  EXPECT_EQ(laidOut, FitLegend(laidOut, 0, 15));
  // 120 pixels starting at 671 fill columns 671 to 790 and stay clear of 791.
  EXPECT_EQ(laidOut, FitLegend(laidOut, 120 * 15, 15));

  // Room is given up in whole pixels. One twip over 120 pixels rounds up to 121, one too many, so
  // 15 twips go; 150 pixels are 30 too many, so 450 go. The last text still does not fit once the
  // 8800 twip plot area is halved, so the two checks that need a fit skip it.
  struct Case {
    double text;
    double narrowedBy;
  } cases[] = {
      {120 * 15 + 1, 15},  // part of a pixel on the last column
      {150 * 15, 450},     // two 23-character texts of the output hydrographs
      {20000, 4400},       // wider than any window: the plot area keeps half its width
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const PlotLayout l = FitLegend(laidOut, c.text, 15);
    EXPECT_EQ(laidOut.pic1W - c.narrowedBy, l.pic1W);
    EXPECT_EQ(laidOut.PlotRight() - c.narrowedBy, l.PlotRight());
    // The legend keeps its shape beside the plot area's right edge.
    for (auto [fitted, was] : {std::pair{l.pic2Left, laidOut.pic2Left}, {l.pic3Left, laidOut.pic3Left},
                               {l.leglineX1, laidOut.leglineX1}, {l.leglineX2, laidOut.leglineX2},
                               {l.legendLeft, laidOut.legendLeft}})
      EXPECT_EQ(was - c.narrowedBy, fitted);
    // The text's pixels end before the surface's last column.
    if (c.narrowedBy < laidOut.pic1W / 2)
      EXPECT_LT(std::lround(l.legendLeft / 15) + std::ceil(c.text / 15), std::lround(l.graphW / 15));
    // The title centres over the narrower plot area; everything else stays.
    EXPECT_EQ(RoundHalfEven(laidOut.label1Left - c.narrowedBy / 2), l.label1Left);
    // Puts the fields that may move back to their old values and compares whole layouts, so a
    // change to some other compared field fails here. A further field that FitLegend is meant to
    // move must be added to this list.
    PlotLayout rest = l;
    rest.pic1W = laidOut.pic1W;
    rest.label1Left = laidOut.label1Left;
    rest.pic2Left = laidOut.pic2Left;
    rest.pic3Left = laidOut.pic3Left;
    rest.leglineX1 = laidOut.leglineX1;
    rest.leglineX2 = laidOut.leglineX2;
    rest.legendLeft = laidOut.legendLeft;
    EXPECT_EQ(laidOut, rest);
    // Fitting the fitted layout again changes nothing more for texts that now fit.
    if (c.narrowedBy < laidOut.pic1W / 2) EXPECT_EQ(l, FitLegend(l, c.text, 15));
  }
}

TEST(PlotModel, TimeColumnsAndSortedPairs) {
  PlotTable x;
  // Shaped with one column only; the fill below writes three points, so the table has to grow.
  x.Shape(2, 1);
  float low = 5, high = 5;
  // Series 2 gets 3 points from time 2 in steps of 0.5. The extents are widened, not replaced: low
  // falls from 5 to 2, while high stays 5 because the last time is only 3.
  FillTimeColumn(x, 2, 3, 2, 0.5, low, high);
  EXPECT_EQ(2.5f, x.At(2, 2));
  EXPECT_EQ(3.0f, x.At(2, 3));
  EXPECT_EQ(2.0f, low);
  EXPECT_EQ(5.0f, high);
  // A count of 0 writes nothing but still widens with point 1 and point 0.
  x.Cell(1, 1) = 7;
  // Low is compared with point 1 and high with the point numbered by the count, here 0. Starting
  // from 3, the 7 in point 1 cannot lower low and does not raise high; starting from 8 it lowers
  // low to 7. The start time 9 shows up in neither.
  low = high = 3;
  FillTimeColumn(x, 1, 0, 9, 1, low, high);
  EXPECT_EQ(3.0f, low);
  EXPECT_EQ(3.0f, high);
  low = high = 8;
  FillTimeColumn(x, 1, 0, 9, 1, low, high);
  EXPECT_EQ(7.0f, low);
  EXPECT_EQ(8.0f, high);

  // Mode 1 puts the smaller value first, mode 2 the larger, and mode 0 leaves the pair as given.
  struct Case {
    int mode;
    float a;
    double b;
    float wantA;
    double wantB;
  } cases[] = {{1, 3, 2, 2, 3}, {1, 2, 3, 2, 3}, {2, 2, 3, 3, 2}, {2, 3, 2, 3, 2}, {1, 4, 4, 4, 4}, {0, 3, 2, 3, 2}};
  for (const Case& c : cases) {
    float a = c.a;
    double b = c.b;
    SortPair(c.mode, a, b);
    EXPECT_EQ(c.wantA, a) << c.mode << " " << c.a << " " << c.b;
    EXPECT_EQ(c.wantB, b) << c.mode << " " << c.a << " " << c.b;
  }
}
