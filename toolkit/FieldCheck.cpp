/*
 * Judges the text of one box against its limits row in two steps: the hard check decides
 * acceptance, and the usual range, tried only on accepted text that is not blank, affects nothing
 * but the colour.
 */
#include "toolkit/FieldCheck.h"

#include <string>

#include "toolkit/Numbers.h"

namespace syl {

namespace {

bool HardCheck(const FieldLimits& l, std::string_view text, bool english) {
  const Bounds& b = l.hard.in(english);
  const bool blank = l.blankAccepted;
  bool ok = true;
  switch (l.kind) {
    case CheckKind::None:
      ok = blank || !Trim(text).empty();
      break;
    case CheckKind::Numeric:
      CheckNumeric(blank, text, ok);
      break;
    case CheckKind::Minimum:
      CheckMinimum(blank, b.min, text, ok);
      break;
    case CheckKind::AboveMinimum:
      CheckAboveMinimum(blank, b.min, text, ok);
      break;
    case CheckKind::Range:
      CheckRange(blank, b.min, b.max, text, ok);
      break;
    case CheckKind::Integer: {
      int value = 0;
      // The casts drop a fraction toward zero, so a minimum of 2.5 checks as 2.
      CheckInteger(blank, static_cast<int>(b.min), static_cast<int>(b.max), text, ok, value);
      break;
    }
    case CheckKind::TextLength: {
      std::string result;
      if (Trim(text).empty()) {
        ok = blank;
      } else {
        CheckTextLength(static_cast<int>(b.min), static_cast<int>(b.max), text, ok, result);
      }
      break;
    }
  }
  return ok;
}

}  // namespace

FieldCheck CheckField(const FieldLimits& l, std::string_view text, bool englishUnits) {
  const bool hard = HardCheck(l, text, englishUnits);
  bool usual = true;
  if (hard && l.hasUsual && !Trim(text).empty()) {
    const Bounds& u = l.usual.in(englishUnits);
    // Blank text was ruled out above, hence the false. With a hard range of 1 to 100 and a usual
    // one of 10 to 50, 5 is accepted but not usual.
    CheckRange(false, u.min, u.max, text, usual);
  }
  return {hard, FieldColour(text, hard, usual, l.blankColour)};
}

}  // namespace syl
