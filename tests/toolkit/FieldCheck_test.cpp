/*
 * Runs CheckField over a table of limits and typed texts, comparing both the verdict and the
 * colour. In the table a refused text is always red. An accepted one is cyan, except for yellow
 * outside the usual range and white for kNumber's blank.
 */
#include "toolkit/FieldCheck.h"

#include <gtest/gtest.h>

#include <string>

using namespace syl;

namespace {

// The first pair holds the hard limits and the second the usual ones, each with English units
// before metric. In English units 0.99 is refused, 1 is accepted but yellow, and 10 is cyan. The
// metric figures are the English ones times 0.3048, so 10 becomes 3.048.
constexpr FieldLimits kLength =
    RangeLimits({{1.0, 100000.0}, {0.3048, 30480.0}}, {{10.0, 50000.0}, {3.048, 15240.0}});
constexpr FieldLimits kFlow{.kind = CheckKind::Minimum, .hard = Same(0.0)};
// The limit itself is refused here: 0 fails and 0.001 passes, while kFlow accepts 0.
constexpr FieldLimits kPositive{.kind = CheckKind::AboveMinimum, .hard = Same(0.0), .blankAccepted = false};
constexpr FieldLimits kNumber{.kind = CheckKind::Numeric, .blankColour = Colour::White};
// Both ends are allowed, so 3 passes and 4 fails; 1.5 lies within the limits but is refused as not
// whole.
constexpr FieldLimits kDigits{.kind = CheckKind::Integer, .hard = Same(0, 3)};
// Three spaces are refused although their length lies between 1 and 80, and 90 characters pass
// although they exceed it.
constexpr FieldLimits kName{.kind = CheckKind::TextLength, .hard = Same(1, 80), .blankAccepted = false};
// The defaults accept whatever is typed, a blank included, in cyan; kRequired differs only in
// refusing the blank.
constexpr FieldLimits kAnything{};
constexpr FieldLimits kRequired{.blankAccepted = false};

}  // namespace

TEST(CheckField, EachKindRefusesAndColoursByItsLimits) {
  struct Case {
    const FieldLimits* limits;
    // Chooses which unit system's limits apply: "0.3048" is accepted only because its row is
    // metric, as the English minimum is 1.
    bool english;
    std::string text;
    bool accepted;
    int colour;
  };
  const Case cases[] = {
      // Range with a usual range, bounds inclusive in double precision, by unit system.
      {&kLength, true, "1", true, Colour::Yellow},         {&kLength, true, "0.99", false, Colour::Red},
      {&kLength, true, "10", true, Colour::Cyan},          {&kLength, true, "50000", true, Colour::Cyan},
      {&kLength, true, "100000", true, Colour::Yellow},    {&kLength, true, "100001", false, Colour::Red},
      {&kLength, false, "0.3048", true, Colour::Yellow},   {&kLength, false, "0.3", false, Colour::Red},
      {&kLength, false, "3.048", true, Colour::Cyan},      {&kLength, false, "30481", false, Colour::Red},
      {&kLength, true, "abc", false, Colour::Red},         {&kLength, true, "  ", true, Colour::Cyan},
      {&kLength, true, "1e40", false, Colour::Red},  // beyond a single-precision entry
      // Minimum and above-minimum.
      {&kFlow, true, "0", true, Colour::Cyan},             {&kFlow, true, "-0.1", false, Colour::Red},
      {&kPositive, true, "0", false, Colour::Red},         {&kPositive, true, "0.001", true, Colour::Cyan},
      {&kPositive, true, "", false, Colour::Red},
      // Numeric, with a white accepted blank.
      {&kNumber, true, "-5e3", true, Colour::Cyan},        {&kNumber, true, "5x", false, Colour::Red},
      {&kNumber, true, "", true, Colour::White},
      // Whole numbers.
      {&kDigits, true, "3", true, Colour::Cyan},           {&kDigits, true, "4", false, Colour::Red},
      {&kDigits, true, "1.5", false, Colour::Red},         {&kDigits, true, "-1", false, Colour::Red},
      // Text length: a blank is refused here, a long text is accepted (the window cuts it).
      {&kName, true, " Basin ", true, Colour::Cyan},       {&kName, true, "   ", false, Colour::Red},
      {&kName, true, std::string(90, 'x'), true, Colour::Cyan},
      // No check.
      {&kAnything, true, "R1", true, Colour::Cyan},        {&kAnything, true, "", true, Colour::Cyan},
      {&kRequired, true, "", false, Colour::Red},
  };
  for (const Case& c : cases) {
    FieldCheck r = CheckField(*c.limits, c.text, c.english);
    EXPECT_EQ(c.accepted, r.accepted) << "\"" << c.text << "\" english " << c.english;
    EXPECT_EQ(c.colour, r.colour) << "\"" << c.text << "\" english " << c.english;
  }
}
