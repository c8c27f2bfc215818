/*
 * Checks the time of concentration by the lag method from its tables up to the window's texts. The
 * lower tests take the ARC table, the curve number adjustment, the entry limits, the box order and
 * the two formulas one at a time. The ComputeLag test then runs whole sets of box texts through
 * these steps and compares the rounded time and the slope label. Tests that adjust a curve number
 * need a filled ArcTable first, which each gets fresh from Loaded, so no state passes between
 * them.
 */
#include "sections/watershed/LagTc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"

using namespace syl;

namespace {

ArcTable Loaded() {
  ArcTable t;
  LoadArcTable(t);
  return t;
}

}  // namespace

TEST(ArcTable, HoldsThePublishedRows) {
  // Row, ARC II, ARC I, ARC III, as published.
  const char* published =
      "0 30 15 50,1 31 16 51,2 32 16 52,3 33 17 53,4 34 18 54,5 35 18 55,6 36 19 56,7 37 20 57,8 38 21 58,"
      "9 39 21 59,10 40 22 60,11 41 23 61,12 42 24 62,13 43 25 63,14 44 25 64,15 45 26 65,16 46 27 66,"
      "17 47 28 67,18 48 29 68,19 49 30 69,20 50 31 70,21 51 31 70,22 52 32 71,23 53 33 72,24 54 34 73,"
      "25 55 35 74,26 56 36 75,27 57 37 75,28 58 38 76,29 59 39 77,30 60 40 78,31 61 41 78,32 62 42 79,"
      "33 63 43 80,34 64 44 81,35 65 45 82,36 66 46 82,37 67 47 83,38 68 48 84,39 69 50 84,40 70 51 85,"
      "41 71 52 86,42 72 53 86,43 73 54 87,44 74 55 88,45 75 57 88,46 76 58 89,47 77 59 89,48 78 60 90,"
      "49 79 62 91,50 80 63 91,51 81 64 92,52 82 66 92,53 83 67 93,54 84 68 93,55 85 70 94,56 86 72 94,"
      "57 87 73 95,58 88 75 95,59 89 76 96,60 90 78 96,61 91 80 97,62 92 81 97,63 93 83 98,64 94 85 98,"
      "65 95 87 98,66 96 89 99,67 97 91 99,68 98 94 99,69 99 97 100,70 100 100 100,";
  const ArcTable t = Loaded();
  std::istringstream in(published);
  std::string row;
  int rows = 0;
  // The comma that ends the text gives no extra row, since getline fails when nothing is left to
  // read.
  while (std::getline(in, row, ',')) {
    std::istringstream fields(row);
    int r;
    double arc2, arc1, arc3;
    fields >> r >> arc2 >> arc1 >> arc3;
    // Must stop the test, not just report: r indexes the table in the next lines, and a misread
    // row number could lie outside it.
    ASSERT_EQ(rows, r);
    EXPECT_EQ(arc2, t[r].arc2) << "row " << r;
    EXPECT_EQ(arc1, t[r].arc1) << "row " << r;
    EXPECT_EQ(arc3, t[r].arc3) << "row " << r;
    ++rows;
  }
  // Without this count a text cut short would still pass, as the loop compares only the rows it
  // finds.
  EXPECT_EQ(kArcRows, rows);
}

// A reduction is taken off in curve number points, not per cent: 80 less 5 is 75. Without one, the
// ARC interpolates twice. Curve number 75.5 lies halfway between rows 45 and 46, so ARC 1 gives
// 57.5 from 57 and 58; ARC 1.5 at 80 lies halfway between 63 and 80, giving 71.5. Input outside
// the table or the ARC range returns the curve number unchanged.
TEST(AdjustCurveNumber, ReductionOrConditionAsTheBoxesHoldThem) {
  const ArcTable t = Loaded();
  struct Case {
    double cn;
    const char* reduction;
    const char* arc;
    double adjusted;
  } cases[] = {
      {80, "", "1", 63},        {80, "", "3", 91},          {80, "", "1.5", 71.5},  {80, "", "2.5", 85.5},
      {80, "", "2", 80},        {80, " ", "2", 80},         // a blank reduction leaves the ARC its say
      {75.5, "", "1", 57.5},    {75.5, "", "3", 88.5},      // between rows
      {100, "", "1", 100},      {100, "", "3", 100},        {30, "", "1", 15},      {30, "", "3", 50},
      {29.9, "", "1", 29.9},    {101, "", "3", 101},        // outside the table
      {80, "", "0.5", 80},      {80, "", "3.5", 80},        {80, "", "abc", 80},    // outside 1..3
      {80, "", " 1 5", 63},     // the ARC is read up to its inner blank: 1, not 15
      {80, "5", "1", 75},       {80, "5", "", 75},          {80, "abc", "1", 80},   // a reduction wins
      {80, "0", "1", 80},       {80, " 0 ", "3", 80},       // even when it reads as 0
      {80, "20", "", 60},       // not bounded
      {80, "", "", 80},         {80, " ", "  ", 80},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(c.adjusted, AdjustCurveNumber(t, c.cn, c.reduction, c.arc))
        << c.cn << " reduction \"" << c.reduction << "\" arc \"" << c.arc << "\"";
}

// Both ends of a range are accepted. The slope has one range, 0.1 to 64, for both unit systems.
// The metric contour limits are exact conversions (100 ft is 30.48 m), but the length limits are
// rounded: 200 ft is 60.96 m, yet the metric minimum lies above 60.9 and 61 passes.
TEST(LagChecks, HardLimitsInBothUnitSystems) {
  struct Case {
    int box;
    const char* text;
    bool english;
    bool accepted;
  } cases[] = {
      {LagBox::Length, "150", true, false},           {LagBox::Length, "200", true, true},
      {LagBox::Length, "26000", true, true},          {LagBox::Length, "26001", true, false},
      {LagBox::Length, "60.9", false, false},         {LagBox::Length, "61", false, true},
      {LagBox::Length, "7930", false, true},          {LagBox::Length, "abc", true, false},
      {LagBox::Slope, "0.1", true, true},             {LagBox::Slope, "0.09", false, false},
      {LagBox::Slope, "64", false, true},             {LagBox::Slope, "64.1", true, false},
      {LagBox::ContourLength, "99", true, false},     {LagBox::ContourLength, "1000000", true, true},
      {LagBox::ContourLength, "30.48", false, true},  {LagBox::ContourLength, "304801", false, false},
      {LagBox::ContourInterval, "0.5", true, true},   {LagBox::ContourInterval, "100.1", true, false},
      {LagBox::ContourInterval, "0.1524", false, true}, {LagBox::ContourInterval, "30.48", false, true},
      {LagBox::ContourInterval, "30.49", false, false},
  };
  for (const Case& c : cases) {
    FieldCheck r = CheckField(LagLimits(c.box), c.text, c.english);
    EXPECT_EQ(c.accepted, r.accepted) << c.box << " " << c.text << (c.english ? " ft" : " m");
    // The colour must follow the verdict, so a refused text, "abc" included, turns its box red.
    EXPECT_EQ(c.accepted ? Colour::Cyan : Colour::Red, r.colour) << c.box << " " << c.text;
  }
}

// The second argument is the contour option. It decides which boxes belong to the round: length
// and slope without it, length and the two contour boxes with it, so the slope box is passed over.
TEST(LagChecks, EnterAndTabGoRoundTheOptionsBoxes) {
  EXPECT_EQ(LagBox::Slope, NextLagBox(LagBox::Length, false));
  EXPECT_EQ(LagBox::Length, NextLagBox(LagBox::Slope, false));
  EXPECT_EQ(LagBox::ContourLength, NextLagBox(LagBox::Length, true));
  EXPECT_EQ(LagBox::ContourInterval, NextLagBox(LagBox::ContourLength, true));
  EXPECT_EQ(LagBox::Length, NextLagBox(LagBox::ContourInterval, true));
}

// Curve number 80 makes the bracket 12.5 - 9 = 3.5. It shrinks to 0 at 1000/9, about 111.1, and is
// negative above that, which is why these curve numbers give no time.
TEST(LagTime, SameWatershedInFeetAndMetres) {
  // L^0.8 (1000/CN - 9)^0.7 / (K Y^0.5): 1000^0.8 x 3.5^0.7 / (1140 x 2^0.5) = 0.37448 h.
  EXPECT_NEAR(0.374479, LagTime(1000, 2, 80, true), 1e-6);
  // The metric result is not an exact conversion: it differs from the one in feet by about 0.00008
  // h here.
  EXPECT_NEAR(0.374402, LagTime(304.8, 2, 80, false), 1e-6);
  // Compared as text with three decimals, because the two systems agree only after rounding.
  for (double feet : {1000.0, 2000.0, 5000.0})
    EXPECT_EQ(FormatRounded(LagTime(feet, 2, 80, true), 3), FormatRounded(LagTime(feet * 0.3048, 2, 80, false), 3))
        << feet;
  // No value: a length, slope or curve number not above 0, or a curve number of 1000/9 or more.
  for (auto [l, y, cn] : {std::tuple{0.0, 2.0, 80.0}, {1000.0, 0.0, 80.0}, {1000.0, 2.0, 0.0},
                          {1000.0, 2.0, 1000.0 / 9}, {1000.0, 2.0, 120.0}, {1000.0, -2.0, 80.0}})
    EXPECT_TRUE(std::isnan(LagTime(l, y, cn, true))) << l << " " << y << " " << cn;
}

TEST(LagTime, ContourSlopeFromTheDrainageArea) {
  // 100 x 10 ft x 20000 ft over one square mile.
  EXPECT_NEAR(0.7174013, ContourSlope(10, 20000, 1, true), 1e-7);
  // The slope is proportional to the contour length, and doubling is exact in floating point.
  EXPECT_DOUBLE_EQ(2 * ContourSlope(10, 20000, 1, true), ContourSlope(10, 40000, 1, true));
  // 100 x 2 m x 5000 m over one square kilometre.
  EXPECT_DOUBLE_EQ(1.0, ContourSlope(2, 5000, 1, false));
}

// Shows how the inputs interact. With a blank curve number box, the land use values replace both
// the curve number and the area: the slope 0.7174 comes from area 1, not from the 7 entered. ARC 1
// turns 80 into 63, which raises the time from 0.374 to 0.601. A reduction of -40 gives curve
// number 120 and so an empty time, while the label is still set.
TEST(ComputeLag, TheBoxesGiveTheSlopeLabelAndTheTc) {
  const ArcTable t = Loaded();
  struct Case {
    const char* name;
    // Boxes a case leaves out keep the defaults of LagInputs: blank texts, no contour option and
    // English units.
    LagInputs in;
    const char* tc;
    const char* label;  // nullptr: unchanged
  } cases[] = {
      {"entered slope", {.length = "1000", .slope = "2", .area = "1", .curveNumber = "80"}, "0.374",
       kSlopeLabelComputed},
      {"metric", {.length = "304.8", .slope = "2", .area = "1", .curveNumber = "80", .englishUnits = false}, "0.374",
       kSlopeLabelComputed},
      {"ARC 1 lengthens it",
       {.length = "1000", .slope = "2", .area = "1", .curveNumber = "80", .arc = "1"}, "0.601", kSlopeLabelComputed},
      {"contours",
       {.length = "1500", .contourLength = "20000", .contourInterval = "10", .contourOption = true, .area = "1",
        .curveNumber = "75"},
       "1.004", "Watershed Slope (%) :              0.7174"},
      {"metric contours",
       {.length = "500", .contourLength = "5000", .contourInterval = "2", .contourOption = true, .area = "1",
        .curveNumber = "75", .englishUnits = false},
       "0.914", "Watershed Slope (%) :              1"},
      {"a slope below 0.0001 is not in exponent form",
       {.length = "1500", .contourLength = "6", .contourInterval = "0.5", .contourOption = true, .area = "1",
        .curveNumber = "75"},
       "259.309", "Watershed Slope (%) :              0.00001"},
      {"contours without an area",
       {.length = "1500", .contourLength = "20000", .contourInterval = "10", .contourOption = true,
        .curveNumber = "75"},
       "", kSlopeLabelNoArea},
      {"published curve number and area in place of a blank box 5",
       {.length = "1500", .contourLength = "20000", .contourInterval = "10", .contourOption = true, .area = "7",
        .curveNumber = " ", .weightedCN = 75, .landUseArea = 1},
       "1.004", "Watershed Slope (%) :              0.7174"},
      {"refused values count all the same", {.length = "150", .slope = "80", .area = "1", .curveNumber = "80"},
       "0.013", kSlopeLabelComputed},
      {"a negative reduction past 1000/9",
       {.length = "1000", .slope = "2", .area = "1", .curveNumber = "80", .reduction = "-40"}, "",
       kSlopeLabelComputed},
      {"no length", {.slope = "2", .area = "1", .curveNumber = "80"}, "", nullptr},
      {"one contour box only",
       {.length = "1500", .contourLength = "20000", .contourOption = true, .area = "1", .curveNumber = "75"}, "",
       nullptr},
  };
  for (const Case& c : cases) {
    LagResult r = ComputeLag(t, c.in);
    EXPECT_EQ(c.tc, r.tc) << c.name;
    // Separates a label left alone from one that was set: when a needed box is missing, the caller
    // has to keep the label it already shows.
    EXPECT_EQ(c.label != nullptr, r.labelSet) << c.name;
    if (c.label) {
      EXPECT_EQ(c.label, r.label) << c.name;
    }
  }
  // The labels are padded to fixed widths, which are hard to count in a literal, so the number of
  // blanks is spelled out here.
  EXPECT_EQ(std::string("Watershed Slope (%)") + std::string(25, ' '), kSlopeLabelAtOption);
  EXPECT_EQ(std::string("Watershed Slope (%)") + std::string(30, ' '), kSlopeLabelComputed);
  EXPECT_EQ(std::string("Watershed Slope (%) :") + std::string(9, ' ') + "Unable to compute", kSlopeLabelNoArea);
}
