// The one vocabulary of entry checks. Each entry box of a window has a FieldLimits row in its
// window's limits table (a core file beside the section codec); CheckField gives the box's
// verdict and colour from the row, the text and the unit system:
//
//     constexpr FieldLimits kLengthLimits{.kind = CheckKind::Range,
//                                         .hard = {{1, 100000}, {0.3048, 30480}},
//                                         .usual = {{10, 50000}, {3.048, 15240}}};
//     FieldCheck r = CheckField(kLengthLimits, text, englishUnits);
//     box->setColour(r.colour);
//
// The hard check refuses (red); an accepted value outside the usual range is yellow, inside it
// cyan; an accepted blank takes the row's blankColour. Rules between boxes (one box must be
// blank when another holds text, ...) stay with the window's check function, applied on top.
// Bounds are compared in double precision, so a value typed exactly at a bound passes.
#pragma once
#include <string_view>

#include "toolkit/Globsubs.h"

namespace syl {

// The hard check of a box.
enum class CheckKind {
  None,          // anything is accepted (identifiers, codes)
  Numeric,       // a number
  Minimum,       // a number >= min
  AboveMinimum,  // a number > min
  Range,         // a number in min..max
  Integer,       // a whole number in min..max
  TextLength,    // a text of at least min characters, trimmed (CheckTextLength cuts it to max)
};

struct Bounds {
  double min = 0;
  double max = 0;
};

// Bounds in both unit systems. Same() for bounds that do not depend on units.
struct UnitBounds {
  Bounds english;
  Bounds metric;
  constexpr const Bounds& in(bool englishUnits) const { return englishUnits ? english : metric; }
};
constexpr UnitBounds Same(double min, double max = 0) { return {{min, max}, {min, max}}; }

// A bound converted from the other unit system (inches / 0.03937, degrees F to C), taken at the
// two decimals its help text shows: a value typed as the help shows the bound is accepted, and
// one a hundredth beyond it is not.
constexpr double ConvertedBound(double x) {
  const double hundredths = x * 100;
  return static_cast<double>(static_cast<long long>(hundredths < 0 ? hundredths - 0.5 : hundredths + 0.5)) / 100;
}

// Millimetres to inches.
constexpr double kInchesPerMm = 0.03937;
// Millimetres from a depth bound given in inches: the quotient inches / 0.03937, as shown.
constexpr double MillimetreBound(double inches) { return ConvertedBound(inches / kInchesPerMm); }
// Depth bounds given in inches, with their metric quotients.
constexpr UnitBounds DepthBounds(double min, double max) {
  return {{min, max}, {MillimetreBound(min), MillimetreBound(max)}};
}

// One row of a limits table.
struct FieldLimits {
  CheckKind kind = CheckKind::None;
  UnitBounds hard{};            // the bounds of the hard check (max unused by Minimum / AboveMinimum)
  bool hasUsual = false;        // a usual range colours an accepted value outside it yellow
  UnitBounds usual{};           // the usual range, inclusive
  bool blankAccepted = true;    // a blank (empty or spaces only) passes the hard check
  int blankColour = Colour::Cyan;  // the colour of an accepted blank
};

// Convenience rows for the common cases.
constexpr FieldLimits RangeLimits(UnitBounds hard) { return {.kind = CheckKind::Range, .hard = hard}; }
constexpr FieldLimits RangeLimits(UnitBounds hard, UnitBounds usual) {
  return {.kind = CheckKind::Range, .hard = hard, .hasUsual = true, .usual = usual};
}

struct FieldCheck {
  bool accepted;
  int colour;  // Colour::Red, Yellow, Cyan or the row's blankColour
};

// Checks the text of a box against its row; metric bounds when englishUnits is false.
FieldCheck CheckField(const FieldLimits& limits, std::string_view text, bool englishUnits = true);

// The verdict refused: red.
constexpr FieldCheck Refused() { return {false, Colour::Red}; }

}  // namespace syl
