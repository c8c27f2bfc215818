#include "sections/damdesign/Psh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "support/Golden.h"
#include "support/SectionText.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::CrLfBytes;
using syltest::ExactText;
using syltest::Fixture;
using syltest::TempFolder;
namespace F = syl::PshField;

namespace {

PshForm Loaded(const std::string& fixture, bool english = true, const std::string& area = "sq mi") {
  PshForm f(english, area);
  f.Load(ReadSectionLines(Fixture(fixture)));
  return f;
}

}  // namespace

TEST(PshValues, ComputedValuesOnTheExamples) {
  // Climatic index 100 P / T^2, metric turned into inches and degrees F first.
  EXPECT_EQ("1.2", ClimaticIndexText("30", "50", false).value_or("-"));
  EXPECT_EQ("1.2", ClimaticIndexText("762", "10", true).value_or("-"));
  EXPECT_EQ("0.57", ClimaticIndexText("508", "15", true).value_or("-"));
  EXPECT_FALSE(ClimaticIndexText("30", "0", false));       // division by zero
  EXPECT_FALSE(ClimaticIndexText("30", "5O", false));       // the whole text must be a number
  EXPECT_FALSE(ClimaticIndexText("", "50", false));
  EXPECT_EQ("", ClimaticIndexText("1E12", "1", false).value_or("-"));  // longer than its field: empty

  // Quick return flow on each branch, at the branch ends.
  const struct {
    double ci, qrf;
  } flows[] = {{1.2, 3.02}, {1.5, 6.37}, {2, 8.98}, {3, 12.65}, {4, 15.59}, {6, 20.12}, {10, 27}};
  for (const auto& c : flows) EXPECT_DOUBLE_EQ(c.qrf, ComputeQuickReturnFlow(c.ci)) << c.ci;

  // Two-decimal text: halves to even, no trailing zeros, nothing that would not fit.
  const struct {
    double x;
    const char* text;
  } texts[] = {{8.98, "8.98"}, {1.2, "1.2"}, {27, "27"}, {0.125, "0.12"}, {0.375, "0.38"},
               {-0.001, "0"},  {1e9, "1000000000"}, {1e10, nullptr}, {NAN, nullptr}};
  for (const auto& c : texts) {
    std::optional<std::string> t = TwoDecimalText(c.x);
    if (c.text)
      EXPECT_EQ(c.text, t.value_or("-")) << c.x;
    else
      EXPECT_FALSE(t) << c.x;
  }
}

TEST(PshValues, ChannelLossFactorInBothUnitSystems) {
  const struct {
    const char *ci, *da, *unit, *factor, *area;
  } cases[] = {
      {"0.5", "12.5", "sq mi", "0.68", "12.5"},
      {"0.5", "32.39", "sq km", "0.68", "32.39"},  // 12.4993 sq mi
      {"1", "500", "sq mi", "1", "500"},           // x = 0
      {"1", "0", "sq mi", "1", "0"},
      {"0.25", "100", "sq mi", "0.25", "100"},
      {"4", "100", "sq mi", "4", "100"},  // an index above 1 gives a factor above 1
      {"0.5", "12.346", "sq mi", "0.68", "12.35"},  // the area is rounded first
      {" 0.5 ", " 12.5", "sq mi", "0.68", "12.5"},
  };
  for (const auto& c : cases) {
    std::optional<ChannelLoss> r = ComputeChannelLoss(c.ci, c.da, c.unit);
    ASSERT_TRUE(r) << c.ci << " " << c.da;
    EXPECT_EQ(c.factor, r->factor) << c.ci << " " << c.da;
    EXPECT_EQ(c.area, r->drainageArea);
  }
  const struct {
    const char *ci, *da;
  } failures[] = {{"0.5", ""},    {"0.5", "  "},  {"0.5", "12a"}, {"x", "12"},  {"0", "12"},
                  {"-1", "12"},   {"0.5", "0"},   {"0.5", "-3"},  {"", "12"},    {"0.5", "12345678901"}};
  for (const auto& c : failures) EXPECT_FALSE(ComputeChannelLoss(c.ci, c.da, "sq mi")) << c.ci << " " << c.da;
}

TEST(PshLimits, EveryLimitAtAndJustBeyondBothEndsInBothUnitSystems) {
  struct Row {
    int field;
    double hardMin, hardMax, usualMin, usualMax;
  };
  // English and metric rows as the help shows them: a metric limit is the quotient of the inch
  // limit by 0.03937 (or the Celsius of the Fahrenheit limit) at two decimals.
  const Row english[] = {{1, 2, 230, 4, 90},      {2, 9, 80, 32, 75},        {3, 0.03, 15, 0.1, 10},
                         {4, 0, 20.1, 0, 12.73},  {5, 0.3, 1.0, 0.6, 1.0},   {6, 0.5, 12, 1, 6},
                         {7, 1, 26, 1.5, 15},     {8, 2, 68, 3, 24},         {9, 2.5, 68, 3.5, 24},
                         {10, 1, 20, 2, 10.5},    {11, 0.2, 0.6, 0.3, 0.5},  {12, 0.8, 1.0, 0.932, 1.0},
                         {13, 0.8, 1.0, 0.966, 1.0}};
  const Row metric[] = {{1, 50.8, 5715.01, 101.6, 2286},
                        {2, -12.78, 26.67, 0, 23.89},
                        {3, 0.03, 15, 0.1, 10},
                        {4, 0, 20.1, 0, 12.73},
                        {5, 0.3, 1.0, 0.6, 1.0},
                        {6, 12.7, 304.8, 25.4, 152.4},
                        {7, 25.4, 660.4, 38.1, 381},
                        {8, 50.8, 1727.2, 76.2, 609.6},
                        {9, 63.5, 1727.2, 88.9, 609.6},
                        {10, 25.4, 508, 50.8, 266.7},
                        {11, 0.2, 0.6, 0.3, 0.5},
                        {12, 0.8, 1.0, 0.932, 1.0},
                        {13, 0.8, 1.0, 0.966, 1.0}};
  auto beyond = [](double x, double dir) { return x + dir * (std::fabs(x) * 1e-9 + 1e-9); };
  for (bool englishUnits : {true, false}) {
    for (const Row& r : englishUnits ? std::span<const Row>(english) : std::span<const Row>(metric)) {
      SCOPED_TRACE(testing::Message() << "field " << r.field << (englishUnits ? " English" : " metric"));
      auto colour = [&](double x) { return CheckPshField(r.field, ExactText(x), englishUnits).colour; };
      EXPECT_NE(Colour::Red, colour(r.hardMin));
      EXPECT_NE(Colour::Red, colour(r.hardMax));
      EXPECT_EQ(Colour::Red, colour(beyond(r.hardMin, -1)));
      EXPECT_EQ(Colour::Red, colour(beyond(r.hardMax, +1)));
      EXPECT_EQ(Colour::Cyan, colour(r.usualMin));
      EXPECT_EQ(Colour::Cyan, colour(r.usualMax));
      if (r.usualMin > r.hardMin) {
        EXPECT_EQ(Colour::Yellow, colour(beyond(r.usualMin, -1)));
      }
      if (r.usualMax < r.hardMax) {
        EXPECT_EQ(Colour::Yellow, colour(beyond(r.usualMax, +1)));
      }
    }
  }
  // 228 in is only unusual; the same depth in millimetres is beyond the metric maximum.
  EXPECT_EQ(Colour::Yellow, CheckPshField(F::AnnualPrecipitation, "228", true).colour);
  EXPECT_EQ(Colour::Red, CheckPshField(F::AnnualPrecipitation, ExactText(228 / 0.03937), false).colour);
  EXPECT_EQ(Colour::White, CheckPshField(F::QuickReturnFlow, "  ", true).colour);
  EXPECT_EQ(Colour::Red, CheckPshField(F::QuickReturnFlow, "4 cfs", true).colour);
}

TEST(PshSection, EachPairOfChoicesReadsAndWritesTheSameBytes) {
  const struct {
    const char* fixture;
    bool english;
    bool indexComputed, runoff;
  } cases[] = {
      {"psh/entered_precip.tmp", true, false, false},
      {"psh/entered_runoff.tmp", true, false, true},
      {"psh/computed_precip.tmp", false, true, false},
      {"psh/computed_runoff.tmp", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    PshForm f = Loaded(c.fixture, c.english);
    EXPECT_EQ(c.indexComputed, f.indexComputed());
    EXPECT_EQ(c.runoff, f.runoffBasis());
    TempFolder dir;
    const std::string out = dir / "out.tmp";
    ASSERT_TRUE(WriteFileBytes(out, CrLfBytes(f.SectionLines())));
    EXPECT_GOLDEN(c.fixture, ReadFileBytes(out));
  }

  // What the reading gives back on the way.
  PshForm e = Loaded("psh/entered_precip.tmp");
  EXPECT_EQ("Dam site on Upper Creek", e.text(F::Description));
  EXPECT_EQ(kCalculatedMark, e.calculatedMark());
  EXPECT_EQ("( DA = 12.5 sq mi )", e.drainageAreaLabel());
  EXPECT_FALSE(e.enabled(F::QuickReturnFlow));
  EXPECT_TRUE(e.enabled(F::ChannelLossFactor));
  EXPECT_EQ(Colour::Cyan, e.colour(F::ChannelLossFactor));
  EXPECT_FALSE(e.enabled(F::Runoff10Day));

  PshForm c = Loaded("psh/computed_runoff.tmp");
  EXPECT_EQ("1.2", c.text(F::ClimaticIndex));  // computed again, never read back
  EXPECT_EQ("1.2", c.computedIndex());
  EXPECT_EQ("3.02", c.text(F::QuickReturnFlow));
  EXPECT_EQ(kComputedQrfCaption, c.qrfCaption());
  EXPECT_EQ(kComputedIndexCaption, c.indexCaption());
  EXPECT_FALSE(c.enabled(F::ChannelLossFactor));

  // A line holding both kinds opens with the stored index and the runoff.
  PshForm b = Loaded("psh/both.tmp");
  EXPECT_FALSE(b.indexComputed());
  EXPECT_TRUE(b.runoffBasis());
  EXPECT_EQ("", b.text(F::AnnualPrecipitation));
  EXPECT_EQ("", b.text(F::Precipitation1Day));
  EXPECT_GOLDEN("psh/both.expected.tmp", CrLfBytes(b.SectionLines()));
}

TEST(PshSection, ShortAndMissingFilesKeepTheDefaults) {
  TempFolder dir;
  const struct {
    const char* bytes;
    const char* description;
    const char* index;
  } cases[] = {
      {"", "", ""},
      {"Principal Spillway Data:\r\n", "", ""},
      {"Principal Spillway Data:\r\n          Short\r\n", "Short", ""},
      {"Principal Spillway Data:\n\n                    \n", "", ""},  // a blank line 2 is the description
      {"Principal Spillway Data:\n\n                              0.5", "", "0.5"},
  };
  for (const auto& c : cases) {
    WriteFileBytes(dir / "s.tmp", c.bytes);
    PshForm f;
    f.Load(ReadSectionLines(dir / "s.tmp"));
    EXPECT_EQ(c.description, f.text(F::Description)) << c.bytes;
    EXPECT_EQ(c.index, f.text(F::ClimaticIndex)) << c.bytes;
    EXPECT_EQ("1.0", f.text(F::ArealCorrection1Day));
    EXPECT_EQ("1.0", f.text(F::ArealCorrection10Day));
  }
  PshForm missing;
  missing.Load(ReadSectionLines(dir / "none.tmp"));
  EXPECT_FALSE(missing.AnythingEntered());
}

TEST(PshForm, AcceptWritesNothingWhenOnlyDefaultsAreEntered) {
  const struct {
    int field;
    const char* text;
    bool entered;
  } cases[] = {{F::ClimaticIndex, "1.0", false}, {F::ClimaticIndex, " 1.0 ", false}, {F::ClimaticIndex, "1", true},
               {F::ClimaticIndex, "1.00", true}, {F::ArealCorrection1Day, "0.99", true},
               {F::Description, " ", false},     {F::Description, "x", true},      {F::Rain2yr24hr, "3", true}};
  for (const auto& c : cases) {
    PshForm f;
    f.Load({});
    f.SetText(c.field, c.text);
    EXPECT_EQ(c.entered, f.AnythingEntered()) << c.field << " " << c.text;
    EXPECT_EQ(c.entered ? 4u : 0u, f.SectionLines().size());
  }
}

// The open ends a section at its second blank line: Accept names what to fill rather than
// write a line 4 after two blank lines, and writes a section whose blank lines are its last.
TEST(PshForm, AcceptRefusesOnlyALineFourAfterTwoBlankLines) {
  const std::string refusal =
      "Fill in the Description or the Areal Correction Factors: with both blank, the 2-Yr 24-Hr Rainfall, "
      "Precipitation and Runoff values would be lost when the file is opened again.";
  const struct {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;  // after the defaults
    bool runoff;
    std::string refusal;
  } cases[] = {
      {"no description, factors emptied",
       {{F::ArealCorrection1Day, ""}, {F::ArealCorrection10Day, ""}, {F::Precipitation1Day, "6.2"},
        {F::Precipitation10Day, "12"}, {F::Rain2yr24hr, "3.5"}},
       false, refusal},
      {"the same with runoff",
       {{F::ArealCorrection1Day, ""}, {F::ArealCorrection10Day, " "}, {F::Runoff10Day, "4"}}, true,
       refusal},
      {"no description, no volumes", {{F::ClimaticIndex, "0.5"}}, false, ""},
      {"no description, no runoff", {{F::ClimaticIndex, "0.5"}}, true, ""},
      {"a description alone", {{F::Description, "Dam"}, {F::ArealCorrection1Day, ""}, {F::ArealCorrection10Day, " "}},
       false, ""},
      {"no description", {{F::Precipitation1Day, "6.2"}}, false, ""},
      {"factors emptied", {{F::Description, "Dam"}, {F::ArealCorrection1Day, ""}, {F::ArealCorrection10Day, ""},
                          {F::Rain2yr24hr, "3.5"}},
       false, ""},
      {"no volumes", {{F::Description, "Dam"}, {F::ClimaticIndex, "0.5"}}, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PshForm f;
    f.Load({});
    if (c.runoff) f.Choose(5);
    for (const auto& [field, text] : c.typed) f.SetText(field, text);
    EXPECT_EQ(c.refusal, f.AcceptRefusal());
  }
  PshForm nothing;
  nothing.Load({});
  EXPECT_EQ("", nothing.AcceptRefusal());
}

// The other section's line 4 takes the 2-year rainfall: Accept refuses one that would stand
// there after two blank lines, and takes a blank one anywhere.
TEST(PshForm, AcceptRefusesARainfallTheOtherSectionWouldLose) {
  TempFolder dir;
  const std::string sdh = dir / "sdh.tmp";
  const std::string refusal =
      "Fill in the Description or the Design Class of the Stability Freeboard Data section, or leave the 2-Yr 24-Hr "
      "Rainfall blank: that section takes it after two blank lines, where it would be lost when the file is opened "
      "again.";
  const std::string other = ReadFileBytes(Fixture("sdh/other.tmp"));  // no description, 2.1 alone on line 4
  const std::string allBlank =
      CrLfBytes({"Stability Freeboard Data:", std::string(70, ' '), std::string(80, ' '), std::string(80, ' ')});
  const struct {
    std::string bytes;
    const char* rainfall;
    std::string expected;
  } cases[] = {
      {other, "", ""},
      {other, "   ", ""},
      {other, "2.5", ""},
      {allBlank, "2.5", refusal},
      {allBlank, "", ""},
      {ReadFileBytes(Fixture("psh/sdh.tmp")), "", ""},                      // line 4 keeps its P-100 and PMP
      {ReadFileBytes(Fixture("psh/sdh_three.tmp")), "2.5", ""},             // no line 4 to rewrite
      {CrLfBytes({"Stability Freeboard Data:", "", "", "          x"}), "2.5", ""},  // lost already
  };
  for (const auto& c : cases) {
    WriteFileBytes(sdh, c.bytes);
    EXPECT_EQ(c.expected, RainfallRefusal(sdh, kSdhRainfallPlace, c.rainfall)) << c.bytes << c.rainfall;
    EXPECT_EQ(c.bytes, ReadFileBytes(sdh));
  }
  EXPECT_EQ("", RainfallRefusal(dir / "missing.tmp", kSdhRainfallPlace, "2.5"));
}

TEST(PshForm, TheIndexDecidesQuickReturnFlowAndChannelLossFactor) {
  PshForm f;
  f.Load({});
  f.SetText(F::ClimaticIndex, "2");
  EXPECT_EQ("8.98", f.text(F::QuickReturnFlow));
  EXPECT_FALSE(f.enabled(F::QuickReturnFlow));
  EXPECT_EQ(kComputedQrfCaption, f.qrfCaption());
  EXPECT_FALSE(f.enabled(F::ChannelLossFactor));
  EXPECT_EQ(Colour::Cyan, f.colour(F::QuickReturnFlow));
  EXPECT_FALSE(f.CanCalculate());

  f.SetText(F::ClimaticIndex, "6");  // 20.12: red, and still not stored
  EXPECT_EQ("20.12", f.text(F::QuickReturnFlow));
  EXPECT_EQ(Colour::Red, f.colour(F::QuickReturnFlow));
  EXPECT_EQ(std::string(30, ' ') + "6.        " + std::string(20, ' ') + "1.0       1.0       ", f.SectionLines()[2]);

  f.SetText(F::ClimaticIndex, "0.8");
  EXPECT_EQ("", f.text(F::QuickReturnFlow));
  EXPECT_FALSE(f.enabled(F::QuickReturnFlow));
  EXPECT_TRUE(f.enabled(F::ChannelLossFactor));
  EXPECT_EQ(kQrfCaption, f.qrfCaption());
  EXPECT_TRUE(f.CanCalculate());

  // A computed factor loses its drainage area once the index changes or the factor is typed.
  f.SetComputedChannelLoss({"0.68", "12.5"});
  EXPECT_EQ("( DA = 12.5 sq mi )", f.drainageAreaLabel());
  EXPECT_EQ(Colour::Cyan, f.colour(F::ChannelLossFactor));
  f.SetText(F::ClimaticIndex, "0.5");
  EXPECT_EQ("", f.text(F::ChannelLossFactor));
  EXPECT_EQ("", f.drainageAreaLabel());
  EXPECT_EQ("", f.calculatedMark());
  f.SetComputedChannelLoss({"0.68", "12.5"});
  f.SetText(F::ChannelLossFactor, "0.7");
  EXPECT_EQ("", f.drainageAreaLabel());
  EXPECT_EQ(std::string(70, ' '), f.SectionLines()[3]);  // no drainage area: 70 columns

  // A blank index leaves both open; leaving one filled empties the other.
  f.SetText(F::ClimaticIndex, "");
  EXPECT_TRUE(f.enabled(F::QuickReturnFlow));
  EXPECT_TRUE(f.enabled(F::ChannelLossFactor));
  f.SetText(F::QuickReturnFlow, "5");
  f.LostFocus(F::QuickReturnFlow);
  EXPECT_EQ("", f.text(F::ChannelLossFactor));
  f.SetText(F::ChannelLossFactor, "0.9");
  f.LostFocus(F::ChannelLossFactor);
  EXPECT_EQ("", f.text(F::QuickReturnFlow));
  EXPECT_EQ("0.9", f.text(F::ChannelLossFactor));
  // A leading number decides "above 1".
  f.SetText(F::ClimaticIndex, "2.5x");
  EXPECT_EQ("11.07", f.text(F::QuickReturnFlow));
  EXPECT_EQ(Colour::Red, f.colour(F::ClimaticIndex));
}

TEST(PshForm, PrecipitationAndTemperatureComputeTheIndex) {
  PshForm f;
  f.Load({});
  f.Choose(1);
  EXPECT_TRUE(f.enabled(F::AnnualPrecipitation));
  f.SetText(F::AnnualPrecipitation, "30");
  EXPECT_EQ("", f.text(F::ClimaticIndex));
  f.SetText(F::AnnualTemperature, "50");
  EXPECT_EQ("1.2", f.computedIndex());
  EXPECT_EQ("3.02", f.text(F::QuickReturnFlow));
  EXPECT_EQ(std::string(10, ' ') + "30.       50.       " + std::string(30, ' ') + "1.0       1.0       ",
            f.SectionLines()[2]);

  for (const char* t : {"0", "5O"}) {  // division by zero, not a number: the index stays
    f.SetText(F::AnnualTemperature, t);
    EXPECT_EQ("1.2", f.text(F::ClimaticIndex)) << t;
  }
  f.SetText(F::AnnualTemperature, "");
  f.DataEntered(F::AnnualTemperature);
  EXPECT_EQ("", f.text(F::ClimaticIndex));
  EXPECT_EQ("", f.computedIndex());
  EXPECT_EQ("", f.text(F::QuickReturnFlow));

  // Metric: the same climate in millimetres and degrees C.
  PshForm m(false, "sq km");
  m.Load({});
  m.Choose(1);
  m.SetText(F::AnnualPrecipitation, "762");
  m.SetText(F::AnnualTemperature, "10");
  EXPECT_EQ("1.2", m.text(F::ClimaticIndex));

  // Choosing the entered index empties the three fields.
  f.SetText(F::AnnualTemperature, "50");
  f.Choose(2);
  for (int i : {1, 2, 3, 4}) EXPECT_EQ("", f.text(i)) << i;
  EXPECT_FALSE(f.enabled(F::AnnualPrecipitation));
}

TEST(PshForm, EnterAndTabFollowTheChoices) {
  PshForm f;
  f.Load({});
  // Entered index, precipitation, blank index (both 4 and 5 open).
  const int entered[][2] = {{0, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 12}, {12, 13}, {13, 0}};
  for (const auto& c : entered) EXPECT_EQ(c[1], f.EnterOrTab(c[0])) << c[0];
  f.Choose(1);
  f.Choose(5);
  f.SetText(F::AnnualPrecipitation, "12.5");
  f.SetText(F::AnnualTemperature, "50");  // index 0.5 locks the quick return flow
  const int computed[][2] = {{0, 1}, {1, 2}, {2, 5}, {6, 10}, {10, 11}, {11, 12}};
  for (const auto& c : computed) EXPECT_EQ(c[1], f.EnterOrTab(c[0])) << c[0];
  f.SetText(F::AnnualPrecipitation, "75");  // index 3 locks both
  EXPECT_EQ(6, f.EnterOrTab(2));
}

TEST(PshForm, StabilityRainfallIsTakenOnlyWhenItChanged) {
  PshForm f;
  f.Load({});
  EXPECT_TRUE(f.TakeStabilityRainfall("3.5"));
  EXPECT_EQ("3.5", f.text(F::Rain2yr24hr));
  f.SetText(F::Rain2yr24hr, "4.1");
  EXPECT_FALSE(f.TakeStabilityRainfall("3.5"));  // the window came back to the front
  EXPECT_EQ("4.1", f.text(F::Rain2yr24hr));
  EXPECT_TRUE(f.TakeStabilityRainfall("3.7"));   // the other window changed it
  EXPECT_EQ("3.7", f.text(F::Rain2yr24hr));
}

TEST(StabilityRainfall, LineFourColumns71To80AreKeptInStep) {
  TempFolder dir;
  const std::string sdh = dir / "sdh.tmp";
  CopyFile(Fixture("psh/sdh.tmp"), sdh);
  EXPECT_EQ("3.5", StabilityRainfall(sdh).value_or("-"));
  ASSERT_EQ(KeptInStep::Rewritten, WriteRainfallAt(sdh, kSdhRainfallPlace, "4.1"));
  std::string expected = ReadFileBytes(Fixture("psh/sdh.tmp"));
  expected.replace(expected.rfind("3.5"), 3, "4.1");
  EXPECT_EQ(expected, ReadFileBytes(sdh));
  // Untrimmed, as its box of ten columns holds it; a wider one never reaches the file.
  ASSERT_EQ(KeptInStep::Rewritten, WriteRainfallAt(sdh, kSdhRainfallPlace, " 123456789"));
  EXPECT_EQ(" 123456789\r\n", ReadFileBytes(sdh).substr(ReadFileBytes(sdh).size() - 12));
  EXPECT_DEATH(WriteRainfallAt(sdh, kSdhRainfallPlace, " 12345678901"), "wider than its columns");

  // A line 4 that ends early is padded to column 70; lines after it stay.
  CopyFile(Fixture("psh/sdh_short4.tmp"), sdh);
  EXPECT_FALSE(StabilityRainfall(sdh));
  WriteFileBytes(sdh, ReadFileBytes(sdh) + "extra\r\n");
  ASSERT_EQ(KeptInStep::Rewritten, WriteRainfallAt(sdh, kSdhRainfallPlace, "2"));
  std::string shortLine = "          5.        6.        7.        ";
  EXPECT_NE(std::string::npos,
            ReadFileBytes(sdh).find(shortLine + std::string(30, ' ') + "2         \r\nextra\r\n"));

  // Fewer than four lines: nothing is rewritten.
  CopyFile(Fixture("psh/sdh_three.tmp"), sdh);
  EXPECT_EQ(KeptInStep::TooShort, WriteRainfallAt(sdh, kSdhRainfallPlace, "4.1"));
  EXPECT_EQ(ReadFileBytes(Fixture("psh/sdh_three.tmp")), ReadFileBytes(sdh));
  EXPECT_EQ(KeptInStep::TooShort, WriteRainfallAt(dir / "missing.tmp", kSdhRainfallPlace, "4.1"));

  // A file that cannot be replaced is a failure, and stays as it was.
  CopyFile(Fixture("psh/sdh.tmp"), sdh);
  MakeFolder(sdh + "~new");
  EXPECT_EQ(KeptInStep::Failed, WriteRainfallAt(sdh, kSdhRainfallPlace, "4.1"));
  EXPECT_EQ(ReadFileBytes(Fixture("psh/sdh.tmp")), ReadFileBytes(sdh));
}
