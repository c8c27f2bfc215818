// The limits of every window whose metric limits are converted from English ones: a value typed
// as the window's help shows a bound is accepted, and one a hundredth beyond it is not.
#include <gtest/gtest.h>

#include "sections/damdesign/Psh.h"
#include "sections/damdesign/Sdh.h"
#include "sections/network/Reach.h"
#include "sections/storms/Storm.h"
#include "sections/watershed/LagTc.h"
#include "sections/watershed/TcVelocity.h"
#include "toolkit/FieldCheck.h"

using namespace syl;

// Converted bounds seldom come out at two decimals, so the rows pin the edge itself. The English
// minimum 0.5 in gives 0.5 / 0.03937 = 12.70002 mm, yet a typed 12.7 must pass and 12.69 must
// fail. Likewise 9 deg. F is -12.7778 deg. C, and -12.78, slightly below it, must pass while
// -12.79 fails. A check against the unrounded quotient would refuse both of the numbers that
// should pass.
TEST(MetricBounds, ValuesTypedAsTheHelpShowsTheBoundsAreAccepted) {
  // Red is a refused entry, yellow one accepted outside the usual range, cyan one accepted with no
  // such warning.
  const int R = Colour::Red, Y = Colour::Yellow, C = Colour::Cyan;
  using Limits = const FieldLimits& (*)(int);
  // Rows are filled by position, so a new member or a changed order here means changing every row
  // below.
  const struct {
    const char* window;
    // A plain function pointer, so a limits function fits only if it takes an int and returns a
    // const reference; one returning FieldLimits by value would not compile here.
    Limits limits;
    // Passed straight to the row's own limits function, so the same number means different fields
    // in different windows: 1 and 6 occur for both PshLimits and SdhLimits.
    int field;
    // Picks the unit system the text is judged in: storm rainfall "100" is cyan as millimetres but
    // red as inches.
    bool english;
    // Kept as text because the check receives what the user types, digits and decimals included.
    const char* text;
    int colour;
  } cases[] = {
      // Depths in mm (inches / 0.03937) and temperatures in deg. C.
      {"principal spillway", PshLimits, 1, false, "50.8", Y},     {"principal spillway", PshLimits, 1, false, "50.79", R},
      {"principal spillway", PshLimits, 1, false, "5715.01", Y},  {"principal spillway", PshLimits, 1, false, "5715.02", R},
      {"principal spillway", PshLimits, 1, false, "101.6", C},    {"principal spillway", PshLimits, 1, false, "2286", C},
      {"principal spillway", PshLimits, 1, false, "2286.01", Y},
      {"principal spillway", PshLimits, 2, false, "-12.78", Y},   {"principal spillway", PshLimits, 2, false, "-12.79", R},
      {"principal spillway", PshLimits, 2, false, "26.67", Y},    {"principal spillway", PshLimits, 2, false, "26.68", R},
      {"principal spillway", PshLimits, 2, false, "0", C},        {"principal spillway", PshLimits, 2, false, "23.89", C},
      {"principal spillway", PshLimits, 2, false, "23.9", Y},
      {"principal spillway", PshLimits, 6, false, "12.7", Y},     {"principal spillway", PshLimits, 6, false, "12.69", R},
      {"principal spillway", PshLimits, 6, false, "304.8", Y},    {"principal spillway", PshLimits, 6, false, "304.81", R},
      {"principal spillway", PshLimits, 6, false, "25.4", C},     {"principal spillway", PshLimits, 6, false, "152.4", C},
      {"principal spillway", PshLimits, 9, false, "63.5", Y},     {"principal spillway", PshLimits, 9, false, "88.9", C},
      {"principal spillway", PshLimits, 9, false, "1727.2", Y},   {"principal spillway", PshLimits, 9, false, "1727.21", R},
      {"stability/freeboard", SdhLimits, 1, false, "19.05", Y},   {"stability/freeboard", SdhLimits, 1, false, "19.04", R},
      {"stability/freeboard", SdhLimits, 1, false, "381", Y},     {"stability/freeboard", SdhLimits, 1, false, "381.01", R},
      {"stability/freeboard", SdhLimits, 1, false, "38.1", C},    {"stability/freeboard", SdhLimits, 1, false, "254", C},
      {"stability/freeboard", SdhLimits, 6, false, "152.4", Y},   {"stability/freeboard", SdhLimits, 6, false, "1778", Y},
      {"stability/freeboard", SdhLimits, 6, false, "457.2", C},   {"stability/freeboard", SdhLimits, 6, false, "1219.2", C},
      {"stability/freeboard", SdhLimits, 11, false, "12.7", Y},   {"stability/freeboard", SdhLimits, 11, false, "304.8", Y},
      {"storm", StormLimits, StormField::Rainfall, false, "0.25", Y},   {"storm", StormLimits, StormField::Rainfall, false, "0.24", R},
      {"storm", StormLimits, StormField::Rainfall, false, "2.54", C},   {"storm", StormLimits, StormField::Rainfall, false, "100", C},
      {"storm", StormLimits, StormField::Rainfall, false, "1219.2", C}, {"storm", StormLimits, StormField::Rainfall, false, "1219.21", Y},
      {"storm", StormLimits, StormField::Rainfall, false, "1778", Y},   {"storm", StormLimits, StormField::Rainfall, false, "1778.01", R},
      {"storm", StormLimits, StormField::Rain2yr, false, "12.7", Y},    {"storm", StormLimits, StormField::Rain2yr, false, "12.69", R},
      {"storm", StormLimits, StormField::Rain2yr, false, "25.4", C},    {"storm", StormLimits, StormField::Rain2yr, false, "60", C},
      {"storm", StormLimits, StormField::Rain2yr, false, "152.41", Y},  {"storm", StormLimits, StormField::Rain2yr, false, "304.8", Y},
      {"storm", StormLimits, StormField::Rain2yr, false, "304.81", R},  {"storm", StormLimits, StormField::Rain2yr, false, "3", R},
      // The English limits they come from.
      {"principal spillway", PshLimits, 6, true, "0.5", Y},       {"principal spillway", PshLimits, 6, true, "0.49", R},
      {"principal spillway", PshLimits, 2, true, "9", Y},         {"stability/freeboard", SdhLimits, 1, true, "0.75", Y},
      {"storm", StormLimits, StormField::Rainfall, true, "100", R},     {"storm", StormLimits, StormField::Rain2yr, true, "12", Y},
      // Metric lengths and areas given as their own numbers.
      {"velocity", TcLimits, 12, false, "0.3048", Y},             {"velocity", TcLimits, 12, false, "0.3047", R},
      {"velocity", TcLimits, 22, false, "92903.412", C},          {"lag", LagLimits, LagBox::Length, false, "61", C},
      {"lag", LagLimits, LagBox::Length, false, "60.99", R},      {"lag", LagLimits, LagBox::ContourInterval, false, "0.1524", C},
      {"stream reach", ReachLimits, ReachField::ChannelLength, false, "0.3048", Y},
      {"stream reach", ReachLimits, ReachField::ChannelLength, false, "15240", C},
  };
  // The expectations below don't stop the loop, so one run reports every row that fails.
  for (const auto& c : cases) {
    const FieldCheck r = CheckField(c.limits(c.field), c.text, c.english);
    // Colour is what tells the usual bounds from the hard ones: 2286 and 2286.01 are both accepted
    // for principal spillway field 1, but only the first is cyan.
    EXPECT_EQ(c.colour, r.colour) << c.window << " field " << c.field << " \"" << c.text << "\"";
    // Acceptance follows from the expected colour, so yellow must still be accepted and red alone
    // refused.
    EXPECT_EQ(c.colour != R, r.accepted) << c.window << " field " << c.field << " \"" << c.text << "\"";
  }
}
