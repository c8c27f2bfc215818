/*
 * Composes the converters' numbered error messages and writes them, wrapped, to the error file. An
 * Err_ routine picks a text by number, completes it with its arguments and often the current
 * record and group, and passes it to issue, which stores it in housekeeping.message and calls
 * write_error. For a warning the caller fills that shared text itself and calls write_warning.
 * Both paths end in write_message, which counts messages, stops at a cap and empties the text. A
 * number without a text in the active catalogue writes nothing and is not counted.
 */
#include "converters/common/messages.h"

#include <string>

#include "converters/common/fields.h"
#include "converters/common/housekeeping.h"
#include "converters/common/units.h"

namespace conv {

namespace {

bool river() { return housekeeping.catalogue == Catalogue::River; }

// True once the cap notice was written: further messages are not even composed, so that
// a table of a million bad rows converts as fast as a clean one.
bool past_cap() { return housekeeping.messages_written > kMaxMessages; }

std::string rec() { return std::to_string(housekeeping.rec_no); }
std::string group() { return std::string(Trim_Right(housekeeping.group)); }
std::string of_record() { return " on record " + rec() + " of " + group(); }

// `trimmed` drops the filling on the right, `adjusted` on both sides, and `whole` keeps the
// argument as passed.
std::string trimmed(std::string_view s) { return std::string(Trim_Right(s)); }
std::string adjusted(std::string_view s) { return std::string(Trim_Right(Left_Adjust(s))); }
std::string whole(std::string_view s) { return std::string(s); }

// Replaces whatever housekeeping.message held; it is empty again when write_error returns.
void issue(std::string text) {
  housekeeping.message = std::move(text);
  write_error();
}

void write_message(bool warning) {
  if (housekeeping.messages_written >= kMaxMessages) {
    // The first message over the limit is replaced by the notice, and the count moves to
    // kMaxMessages + 1, the state past_cap tests for. If past_cap used >=, the Err_ routines would
    // return before the notice could be written.
    if (housekeeping.messages_written == kMaxMessages) {
      Write_Line(housekeeping.error_unit_number, std::string(" ") + kMessagesLeftOut);
      Write_Line(housekeeping.error_unit_number, "");
      ++housekeeping.messages_written;
    }
    // Needed for warnings, which Convert_Real composes without asking past_cap.
    housekeeping.message.clear();
    return;
  }
  ++housekeeping.messages_written;
  const std::string m(Trim_Right(housekeeping.message));
  const std::size_t L = m.size();
  // `lead` followed by characters `from` to `to` (counted from 1; blanks beyond the text).
  auto line = [&](const char* lead, std::size_t from, std::size_t to) {
    std::string s(lead);
    for (std::size_t p = from; p <= to; ++p) s += p <= L ? m[p - 1] : ' ';
    return s;
  };
  auto blank_at = [&](std::size_t p) { return p > L || m[p - 1] == ' '; };
  const int unit = housekeeping.error_unit_number;

  // An error of up to 80 characters takes one line. A warning goes through the wrapping branch
  // whatever its length: one of 50 characters is filled to 80 and followed by a continuation line
  // that holds only its lead.
  if (!warning && L <= 80) {
    Write_Line(unit, line(" ", 1, L));
  } else {
    std::size_t k = 0;
    // Looks back from position 80 for a blank to break at. Without one k stays 0, the first line
    // holds only its lead, and the text begins on the continuation line.
    for (std::size_t p = 80; p >= 1; --p)
      if (blank_at(p)) {
        k = p;
        break;
      }
    Write_Line(unit, line(" ", 1, k));
    for (;;) {
      // A continuation takes up to 71 characters. If 200 characters were first broken at 78, i is
      // 79 and k is 149; with the nearest blank at 145 the next line starts at 146, and its end,
      // 216, is cut to 200, which ends the loop.
      const std::size_t i = k + 1;
      k = i + 70;
      if (k > L) k = L;
      if (k < L) {
        // A word that fills the whole line offers no blank and is cut at k. The break found is at
        // i or later, so the loop moves on.
        for (std::size_t p = k; p >= i; --p)
          if (m[p - 1] == ' ') {
            k = p;
            break;
          }
      }
      Write_Line(unit, line("         ", i, k));
      if (k == L) break;
    }
  }
  Write_Line(unit, "");
  housekeeping.message.clear();
}

}  // namespace

void write_error() { write_message(false); }
void write_warning() { write_message(true); }

void Err_No_Pass(int number) {
  if (past_cap()) return;
  switch (number) {
    case 1:
      issue("Unexpected end of file encountered after record " + rec() + " of " + group());
      break;
    case 2:
      // Held by every converter's catalogue; only the river-table converter issues it.
      issue(
          "Number of profiles is less than 2.  Rerun HEC-RAS with more than 1 profile or "
          "select more than one for the HEC-RAS output table.  Sylvanor XSECTN table has a "
          "minimum limit of 2.");
      break;
    case 3:
      // Under the river catalogue this number writes nothing and does not count towards the cap.
      if (!river())
        issue(
            "NOAA 14 data file has been altered.  Please import a NOAA 14 data file with the "
            "original format.");
      break;
    default:
      break;
  }
}

void Err_Pass_A1(int number, std::string_view a) {
  if (past_cap()) return;
  switch (number) {
    case 3:
      issue("Blank numeric field (" + whole(a) + ")" + of_record());
      break;
    case 4:
      issue("Blank text field (" + whole(a) + ")" + of_record());
      break;
    case 5:
      if (river())
        issue("Blank data fields for River Station " + whole(a) +
              " indicate this River Station is not a channel/valley cross section. Only "
              "channel/valley cross sections may be included in the HEC-RAS output table.");
      break;
    default:
      break;
  }
}

void Err_Pass_A1I1(int number, std::string_view a, std::int64_t i) {
  if (past_cap()) return;
  const std::string tail =
      " for River Station " + trimmed(a) + " on profile number " + std::to_string(i);
  switch (number) {
    case 1:
      issue("Elevation of successive profiles not increasing" + tail);
      break;
    case 2:
      issue("Discharge of successive profiles not increasing" + tail);
      break;
    case 3:
      issue("Area of successive profiles not increasing" + tail);
      break;
    case 4:
      issue((river() ? "Energy Grade Slope" : "Friction Slope") +
            std::string(" less than 0.00001 ") + tail);
      break;
    case 5:
      // One number with two meanings: for the river catalogue `i` is a profile number, otherwise
      // it is a return period in years and the River Station tail is not used.
      if (river())
        issue("Top width of successive profiles may not decrease" + tail);
      else
        issue("Slope Multiplier for " + std::to_string(i) +
              " year storm is less than 0.4.  Rainfall data too irregular to develop a "
              "rainfall distribution. ");
      break;
    default:
      break;
  }
}

void Err_Pass_A2(int number, std::string_view a, std::string_view b) {
  if (past_cap()) return;
  const std::string field = trimmed(a);
  const std::string name = whole(b);
  switch (number) {
    case 1:
      issue("Imbedded blank(s) in (" + field + ") for " + name + of_record());
      break;
    case 2:
      issue("Imbedded sign(s) (+ or -) in (" + field + ") for " + name + of_record());
      break;
    case 3:
      issue("Non-numeric character(s) in (" + field + ") for " + name + of_record());
      break;
    case 4:
      issue("No decimal point in (" + field + ") for " + name + of_record());
      break;
    case 5:
      issue("Multiple decimal points in (" + field + ") for " + name + of_record());
      break;
    case 6:
      issue("Decimal point in integer field (" + field + ") for " + name + of_record());
      break;
    // Here `a` is a word describing the field, while in cases 1 to 6 it is the text found in the
    // field.
    case 7:
      issue("Blank " + whole(a) + " field (" + name + ")" + of_record());
      break;
    case 8:
      issue("Cannot find " + whole(a) + " input data file (" + trimmed(b) + ")");
      break;
    case 9:
      issue("Unacceptable character(s) in (" + field + ") for " + name + " field" + of_record());
      break;
    default:
      break;
  }
}

void Err_Pass_A4(int number, std::string_view a, std::string_view b, std::string_view c,
                 std::string_view d) {
  if (past_cap()) return;
  switch (number) {
    case 1:
      issue("Identifier (" + adjusted(a) + ") for " + whole(b) + " used with " + whole(c) +
            " (" + adjusted(d) + ") not found");
      break;
    case 2:
      issue("Value (" + trimmed(a) + ") outside acceptable range (" + whole(b) + " - " +
            whole(c) + ") for " + whole(d) + of_record());
      break;
    case 3:
      if (!river())
        issue("Return period (" + trimmed(a) + ") precipitation (" + trimmed(b) +
              ") must be greater than (" + trimmed(c) + ")");
      break;
    // Cites `b` and `c` in the opposite order to case 3: `c` is the value at fault and `b` the one
    // it must exceed.
    case 4:
      if (!river())
        issue("Duration (" + trimmed(a) + ") precipitation (" + trimmed(c) +
              ") must be greater than (" + trimmed(b) + ")");
      break;
    default:
      break;
  }
}

void Err_Pass_A4R1(int number, std::string_view a, std::string_view b, std::string_view c,
                   std::string_view d, float r) {
  if (past_cap()) return;
  if (number != 1) return;
  // Real_to_Alpha fills 20 columns, so the blanks are stripped. A field "2.0" with multiplier 12
  // reads "Value (24.00000) converted from 2.0".
  issue("Value (" + adjusted(Real_to_Alpha(r, 5, 20)) + ") converted from " + trimmed(a) +
        " outside acceptable range (" + whole(b) + " - " + whole(c) + ") for " + whole(d) +
        of_record());
}

}  // namespace conv
