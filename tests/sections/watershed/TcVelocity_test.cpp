#include "sections/watershed/TcVelocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "sections/damdesign/Psh.h"
#include "support/TempFolder.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::Fixture;
namespace F = SubAreaField;

namespace {

// A form showing the given boxes, every segment computed as the window's load does.
TcForm Shown(const std::map<int, std::string>& boxes, bool english = true, const std::string& rain = "3.5") {
  SubArea sa;
  for (const auto& [k, v] : boxes) sa.field.Set(static_cast<size_t>(k), v);
  TcForm f(english);
  f.Load(sa);
  f.SetText(TcBox::Rainfall, rain);
  f.ShowTcData("", {});
  return f;
}

}  // namespace

// The worked cases in feet and inches, and metric cases worked by hand from the conversion
// (L / 0.3048 ft, P2 x 0.03937 in, velocities x 0.3048 m/sec, Tt from the shown velocity).
TEST(TcFormulas, SegmentsOnWorkedCases) {
  struct Case {
    const char* what;
    bool english;
    std::map<int, std::string> boxes;
    std::string rain;
    int velocityBox, timeBox;
    const char* velocity;
    const char* time;
  } cases[] = {
      {"sheet, dense grass", true, {{12, "100"}, {13, "0.01"}, {15, "F"}}, "3.5", 0, 26, "", "0.3"},
      {"sheet, typed n", true, {{12, "100"}, {13, "0.01"}, {14, ".24"}}, "3.5", 0, 26, "", "0.3"},
      {"shallow unpaved", true, {{16, "1000"}, {17, "0.01"}, {18, "U"}}, "", 25, 27, "1.613", "0.172"},
      {"shallow paved, second", true, {{32, "1000"}, {33, "0.01"}, {34, "P"}}, "", 42, 43, "2.033", "0.137"},
      {"channel", true, {{19, "2000"}, {20, "0.005"}, {21, "0.035"}, {22, "10"}, {23, "8"}}, "", 24, 28, "3.493",
       "0.159"},
      {"second channel", true, {{35, "2000"}, {36, "0.005"}, {37, "0.035"}, {38, "10"}, {39, "8"}}, "", 40, 41,
       "3.493", "0.159"},
      {"channel, given velocity", true, {{19, "3600"}, {24, "2"}}, "", 24, 28, "2", "0.5"},
      {"metric sheet, range grass", false, {{12, "20"}, {13, "0.02"}, {15, "E"}}, "50", 0, 26, "", "0.149"},
      {"metric sheet, 100 ft in m", false, {{12, "30.48"}, {13, "0.01"}, {15, "F"}}, "88.9", 0, 26, "", "0.3"},
      {"metric shallow unpaved", false, {{16, "300"}, {17, "0.01"}, {18, "U"}}, "", 25, 27, "0.492", "0.169"},
      {"metric shallow paved", false, {{16, "300"}, {17, "0.01"}, {18, "Paved"}}, "", 25, 27, "0.62", "0.134"},
      {"metric channel", false, {{19, "1500"}, {20, "0.002"}, {21, "0.04"}, {22, "2"}, {23, "1.5"}}, "", 24, 28,
       "1.358", "0.307"},
      {"metric given velocity", false, {{35, "720"}, {40, "0.2"}}, "", 40, 41, "0.2", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TcForm f = Shown(c.boxes, c.english, c.rain);
    if (c.velocityBox) {
      EXPECT_EQ(c.velocity, f.text(c.velocityBox));
    }
    EXPECT_EQ(c.time, f.text(c.timeBox));
    EXPECT_EQ(c.time, f.text(F::VelocityTc));
  }
}

TEST(TcFormulas, TotalIsTheSumOfTheShownTimesUnrounded) {
  TcForm f = Shown({{12, "100"}, {13, "0.01"}, {15, "F Grass (Dense)"},
                    {16, "1000"}, {17, "0.01"}, {18, "Unpaved"},
                    {19, "2000"}, {20, "0.005"}, {21, "0.035"}, {22, "10"}, {23, "8"}});
  EXPECT_EQ("0.631", f.text(F::VelocityTc));
  EXPECT_EQ("", TotalText(1.0 / 3));  // 0.333333333333333 would not fit the box
  EXPECT_EQ("12.3456", TotalText(12.3456));
  // Nothing computed: no total.
  EXPECT_EQ("", Shown({{12, "100"}}).text(F::VelocityTc));
}

TEST(TcFormulas, RoundingToThreeDecimalsHalvesToEven) {
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {0.0625, "0.062"}, {0.1875, "0.188"}, {1.0625, "1.062"}, {2.5e-4, "0"},   {0.3, "0.3"},
      {0.30007, "0.3"},  {1.61345, "1.613"}, {12, "12"},       {-1e-9, "0"},    {1234.5678, "1234.568"},
      {std::numeric_limits<double>::infinity(), ""},           {std::nan(""), ""},
      {123456.7891, "123456.789"}, {1234567.891, ""},          {1e15, ""},      // ten characters at most
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, ResultText(c.x)) << c.x;
}

// Results that are not finite numbers leave their boxes empty, the travel time after them too,
// and the total counts them as blank.
TEST(TcFormulas, ResultsThatAreNotNumbersLeaveTheirBoxesEmpty) {
  TcForm f = Shown({{12, "100"}, {13, "0"}, {15, "F"},                                  // slope 0: infinite time
                    {16, "1000"}, {17, "-0.01"}, {18, "U"},                             // root of a negative
                    {19, "2000"}, {20, "0.005"}, {21, "0"}, {22, "10"}, {23, "8"},     // n 0
                    {35, "500"}, {36, "0.005"}, {37, "0.035"}, {38, "10"}, {39, "0"}});  // perimeter 0
  for (int box : {26, 25, 27, 24, 28, 40, 41, 29}) EXPECT_EQ("", f.text(box)) << box;

  TcForm g = Shown({{19, "2000"}, {20, "0.005"}, {21, "0"}, {22, "10"}, {23, "8"}, {32, "1000"}, {33, "0.01"},
                    {34, "P"}});
  EXPECT_EQ("0.137", g.text(F::VelocityTc));

  // Nor do results whose text would not fit the ten columns of a box: a travel time, a total.
  TcForm h = Shown({{19, "9999999999"}, {24, "0.0001"}});
  EXPECT_EQ("", h.text(28));
  EXPECT_EQ("", h.text(F::VelocityTc));
  TcForm k = Shown({{19, "9999999999"}, {24, "0.0005"}, {35, "9999999999"}, {40, "0.0005"}});
  EXPECT_EQ("5555555555", k.text(28));
  EXPECT_EQ("5555555555", k.text(41));
  EXPECT_EQ("", k.text(F::VelocityTc));
}

// Hard range refuses (red), usual range colours yellow; values typed at a bound lie inside it.
TEST(TcRanges, BothUnitSystemsWithBoundsInside) {
  const int R = Colour::Red, Y = Colour::Yellow, C = Colour::Cyan;
  const struct {
    int field;
    const char* text;
    bool english;
    int colour;
  } cases[] = {
      {12, "100", true, C},       {12, "5", true, Y},          {12, "0.5", true, R},      {12, "101", true, R},
      {12, "30.48", false, C},    {12, "0.3048", false, Y},    {12, "31", false, R},      {12, "abc", true, R},
      {13, "0.005", true, C},     {13, "0.15", true, C},       {17, "0.5", true, Y},      {33, "0.0009", false, R},
      {14, "0.01", true, C},      {14, "0.8", true, C},        {14, "1.0", true, Y},      {14, "1.01", true, R},
      {16, "10000", true, Y},     {32, "1524", false, C},      {32, "3048.1", false, R},
      {19, "1", true, Y},         {19, "2", false, R},         {35, "15240", false, C},   {35, "30480", false, Y},
      {20, "0.0001", true, Y},    {36, "0.149", true, C},      {20, "0.15", false, R},
      {21, "0.01", true, C},      {37, "0.26", true, Y},
      {22, "100000", true, C},    {22, "92903.412", false, C}, {38, "0.09", false, R},
      {23, "1000000", true, Y},   {39, "304800", false, Y},    {39, "304801", false, R},
      {24, "0.15", true, Y},      {24, "20", true, Y},         {40, "10", true, C},
      {24, "0.04572", false, Y},  {40, "6.096", false, Y},     {40, "3.048", false, C},   {40, "0.04", false, R},
      {15, "J", true, C},         {15, "K", true, R},          {18, "u", true, C},        {34, "X", false, R},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.colour, CheckTcField(c.field, c.text, c.english).colour)
        << c.field << " " << c.text << (c.english ? " English" : " metric");
}

// What a check empties and keeps, and the colours it leaves.
TEST(TcCheck, RefusalAndAcceptanceEmptyTheirSegmentOnly) {
  TcForm f = Shown({{12, "100"}, {13, "0.01"}, {15, "F"},
                    {16, "1000"}, {17, "0.01"}, {18, "U"},
                    {19, "2000"}, {20, "0.005"}, {21, "0.035"}, {22, "10"}, {23, "8"}});
  // A refused channel n: the total and that channel's results go; other segments keep theirs.
  f.SetText(21, "0");
  EXPECT_FALSE(f.CheckTcEntry(21));
  EXPECT_EQ(Colour::Red, f.colour(21));
  EXPECT_EQ("", f.text(29));
  EXPECT_EQ("", f.text(24));
  EXPECT_EQ("", f.text(28));
  EXPECT_EQ("0.3", f.text(26));
  EXPECT_EQ("0.172", f.text(27));
  // The next accepted entry anywhere brings the total back.
  f.SetText(21, "0.035");
  EXPECT_TRUE(f.CheckTcEntry(21));
  EXPECT_EQ(Colour::Cyan, f.colour(21));
  EXPECT_EQ("0.631", f.text(29));

  // A given velocity replaces the long form; Tab in an empty velocity box keeps it.
  f.SetText(24, "");
  EXPECT_TRUE(f.CheckTcEntry(24));
  EXPECT_EQ("0.035", f.text(21));
  EXPECT_EQ("", f.text(28));
  f.SetText(24, "2");
  EXPECT_TRUE(f.CheckTcEntry(24));
  for (int k = 20; k <= 23; ++k) EXPECT_EQ("", f.text(k));
  EXPECT_EQ("0.278", f.text(28));

  // A surface empties the typed n; a typed n empties the surface and resets its list.
  f.SetText(14, "0.4");
  EXPECT_TRUE(f.CheckTcEntry(14));
  EXPECT_EQ("", f.text(15));
  EXPECT_EQ(0, f.listEntry(15));
  f.ChooseListEntry(15, 6);
  f.LeaveList(15);
  EXPECT_EQ("F", f.text(15));
  EXPECT_EQ("", f.text(14));
  EXPECT_EQ(Colour::Cyan, f.colour(15));
  EXPECT_EQ("0.3", f.text(26));
  // The blank entry: white, no sheet time.
  f.ChooseListEntry(15, 0);
  f.LeaveList(15);
  EXPECT_EQ(Colour::White, f.colour(15));
  EXPECT_EQ("", f.text(26));
}

TEST(TcCheck, MissingValuesAndTheRainfall) {
  // A length or slope of "." counts as missing; so does a rainfall not above 0.
  EXPECT_EQ("", Shown({{12, "."}, {13, "0.01"}, {15, "F"}}).text(26));
  EXPECT_EQ("", Shown({{12, "100"}, {13, " . "}, {15, "F"}}).text(26));
  for (const char* rain : {"0", "", "abc"}) {
    TcForm f = Shown({{12, "100"}, {13, "0.01"}, {15, "F"}}, true, rain);
    EXPECT_EQ("", f.text(26)) << rain;
    EXPECT_FALSE(f.RainfallShown()) << rain;
  }
  // The first channel without length: a velocity and a time of 0; the second: neither.
  TcForm f = Shown({{20, "0.005"}, {21, "0.035"}, {22, "10"}, {23, "8"}, {36, "0.005"}, {37, "0.035"}, {38, "10"},
                    {39, "8"}});
  EXPECT_EQ("3.493", f.text(24));
  EXPECT_EQ("0", f.text(28));
  EXPECT_EQ("", f.text(40));
  EXPECT_EQ("", f.text(41));
  f.SetText(35, "2000");
  f.CheckTcEntry(35);
  EXPECT_EQ("0.159", f.text(41));
  // A shown velocity of 0 gives no time.
  EXPECT_EQ("", Shown({{16, "10"}, {17, "0.0000000001"}, {18, "U"}}).text(27));
}

TEST(TcCheck, RainfallFromTheGagesThenTheDamDesignSections) {
  SubArea sa;
  sa.field.Set(F::RainGage, " g2 ");
  sa.field.Set(F::SheetLength, "100");
  sa.field.Set(F::SheetSlope, "0.01");
  sa.field.Set(F::SheetSurface, "F");
  const std::vector<RainGage> gages{{"G1", 2.1f}, {"G2", 3.3f}, {"g2", 9}, {"", 2.6f}};
  TcForm f;
  f.Load(sa);
  f.ShowTcData(sa.field.View(F::RainGage), gages);
  EXPECT_EQ("3.3", f.text(TcBox::Rainfall));  // first match, single precision shown to 7 digits
  f.ShowTcData("", gages);
  EXPECT_EQ("2.6", f.text(TcBox::Rainfall));  // a blank gage: the first blank-named entry
  f.ShowTcData("G9", gages);
  EXPECT_EQ("", f.text(TcBox::Rainfall));
  f.SetText(TcBox::Rainfall, "1.5");
  f.ShowTcData("G9", {});
  EXPECT_EQ("1.5", f.text(TcBox::Rainfall));  // no gages: kept

  // Activation: the stability/freeboard value replaces the principal spillway one; box 12 white.
  f.SetText(12, "500");
  f.TakeDamDesignRainfall(PrincipalSpillwayRainfall(Fixture("velocity/psh.tmp")),
                          StabilityRainfall(Fixture("velocity/sdh.tmp")));
  EXPECT_EQ("3.3", f.text(TcBox::Rainfall));
  EXPECT_EQ(Colour::White, f.colour(12));
  EXPECT_EQ("", f.text(26));  // 500 is refused: no sheet time, no total
  EXPECT_EQ("", f.text(29));
  f.SetText(12, "100");
  f.TakeDamDesignRainfall(PrincipalSpillwayRainfall(Fixture("velocity/psh.tmp")), std::nullopt);
  EXPECT_EQ("3.1", f.text(TcBox::Rainfall));
  EXPECT_EQ(Colour::White, f.colour(12));
  EXPECT_EQ("0.319", f.text(26));
  // Missing, blank or short files give nothing.
  EXPECT_FALSE(PrincipalSpillwayRainfall(Fixture("velocity/psh_norain.tmp")));
  EXPECT_FALSE(PrincipalSpillwayRainfall(Fixture("velocity/none.tmp")));
  EXPECT_FALSE(StabilityRainfall(Fixture("velocity/psh_norain.tmp")));  // line 4 ends at column 70
}

TEST(TcKeys, NextFieldFollowsTheRulesInTheirOrder) {
  TcForm blank = Shown({});
  TcForm longForms = Shown({{15, "F"}, {21, "0.035"}, {39, "8"}});
  TcForm typedN = Shown({{14, "0.2"}});
  const struct {
    const TcForm* form;
    int from, to;
  } cases[] = {
      {&blank, 12, 13},     {&blank, 13, 14},     {&longForms, 13, 15}, {&typedN, 14, 16},  {&blank, 14, 15},
      {&blank, 15, 16},     {&blank, 18, 32},     {&blank, 34, 19},     {&blank, 23, 24},   {&longForms, 23, 35},
      {&blank, 24, 35},     {&blank, 39, 40},     {&longForms, 39, 12}, {&blank, 40, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(c.to, c.form->NextField(c.from)) << c.from;
}

// The working copy: surfaces as list texts, cut back to a letter on Accept; Delete empties.
TEST(TcCheck, WorkingCopyDeleteAndStore) {
  SubArea sa;
  sa.field.Set(F::Identifier, "SA1");
  sa.field.Set(F::SheetSurface, "E");
  sa.field.Set(F::Shallow1Surface, "");
  sa.field.Set(F::Shallow2Surface, "x");
  sa.field.Set(F::Channel1Length, "700");
  sa.field.Set(F::LagLength, "900");
  TcForm f;
  f.Load(sa);
  f.ShowTcData("", {});
  EXPECT_EQ("E Grass (Range, short)", f.text(15));
  EXPECT_EQ(5, f.listEntry(15));
  EXPECT_EQ(" ", f.text(18));
  EXPECT_EQ(0, f.listEntry(18));
  EXPECT_EQ("x", f.text(34));
  EXPECT_EQ(-1, f.listEntry(34));

  SubArea out = sa;
  f.StoreInto(out);
  EXPECT_EQ("E", out.field.View(F::SheetSurface));
  EXPECT_EQ(" ", out.field.View(F::Shallow1Surface));
  EXPECT_EQ("x", out.field.View(F::Shallow2Surface));
  EXPECT_EQ("700", out.field.View(F::Channel1Length));
  EXPECT_EQ("900", out.field.View(F::LagLength));

  f.SetText(TcBox::Rainfall, "3");
  f.DeleteDetails();
  EXPECT_EQ("3", f.text(TcBox::Rainfall));
  EXPECT_EQ("SA1", f.text(TcBox::Identifier));
  EXPECT_EQ(0, f.listEntry(34));
  f.StoreInto(out);
  for (int k : {12, 15, 19, 29, 34, 40}) EXPECT_EQ("", out.field.View(static_cast<size_t>(k))) << k;
}
