/*
 * Cuts fixed-column fields out of table records, turns them into checked values, and writes
 * numbers back into fixed-width text. Read_Record fills a record, and Columns returns views into
 * it, which hold only until that record is read into again. A field is left-adjusted and trimmed
 * by work_text, a number is classified by scan_number, and it is then converted and compared with
 * its limits. Faults in text and real fields are reported through the message routines, which cite
 * housekeeping.rec_no, while Convert_Integer only sets a flag. A faulty field still yields a
 * value: the default, or the one out of range.
 */
#include "converters/common/fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "converters/common/housekeeping.h"
#include "converters/common/messages.h"
#include "converters/common/units.h"

namespace conv {

// ---- small text helpers --------------------------------------------------------------

std::string_view Columns(std::string_view record, std::size_t first, std::size_t last) {
  // `first` must be at least 1, since 0 would wrap around in first - 1. A start beyond the text
  // gives an empty view before substr can throw. Columns 3 to 5 become substr(2, 3), and substr
  // clips an end beyond the text.
  if (first > record.size()) return {};
  return record.substr(first - 1, last - first + 1);
}

namespace {
// A run of blanks that texts are compared with a block at a time.
constexpr auto kBlanks = [] {
  std::array<char, 256> blanks{};
  blanks.fill(' ');
  return blanks;
}();
}  // namespace

bool Is_Blank(std::string_view text) {
  // Asked of every field of every row, and of whole records: compared a block at a time.
  while (!text.empty()) {
    // Capped by what is left of the text, so memcmp stays inside both buffers; a 155-character
    // record needs one comparison.
    const std::size_t n = std::min(text.size(), kBlanks.size());
    if (std::memcmp(text.data(), kBlanks.data(), n) != 0) return false;
    text.remove_prefix(n);
  }
  // An empty text skips the loop and counts as blank.
  return true;
}

// Only the blank character is trimmed. A tab stays, and the character tests then refuse it.
std::string_view Trim_Right(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view Left_Adjust(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string Fit(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, std::min(text.size(), width)));
  out.resize(width, ' ');
  return out;
}

std::string Right_Justify(std::string_view text, std::size_t width) {
  // "12345" in 3 columns gives "345". The number writers below test the width first and show
  // asterisks instead, so no number loses its leading digits.
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string Fixed_Field(double value, int width, int decimals) {
  if (width <= 0) return "";
  if (!std::isfinite(value) || decimals < 0) return std::string(width, '*');
  char buf[400];
  // One byte is held back from to_chars so that the point added for zero decimals has room.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::fixed,
                                 decimals);
  if (ec != std::errc()) return std::string(width, '*');
  if (decimals == 0) *end++ = '.';  // the point is always written
  char* begin = buf;
  if (end - begin > width) {
    // Drop the 0 before the point of a value below 1.
    if (begin[0] == '0' && begin[1] == '.') {
      // 0.25 in 3 columns: "0.25" is one too long, so the text starts at the point and gives
      // ".25".
      ++begin;
    } else if (begin[0] == '-' && begin[1] == '0' && begin[2] == '.') {
      // The sign is copied over the 0 and the start moves up one, so "-0.25" becomes "-.25"
      // without shifting the digits.
      begin[1] = '-';
      ++begin;
    }
  }
  std::string_view text(begin, static_cast<std::size_t>(end - begin));
  if (static_cast<int>(text.size()) > width) return std::string(width, '*');
  return Right_Justify(text, width);
}

// ---- records ---------------------------------------------------------------------------

void Read_Record(int unit, std::string& record) {
  // eof still holds the outcome of the previous read. A negative value means the end was already
  // met, so this call reports it and leaves the record and rec_no alone.
  if (housekeeping.eof < 0) {
    Err_No_Pass(1);
    return;
  }
  housekeeping.eof = 0;
  // Read in place: the record's room serves every record of the table.
  if (Read_Line(unit, record, kRecordLength)) {
    record.resize(kRecordLength, ' ');
    // Counted only after a successful read, so messages cite the last record really read, even
    // once the end is met.
    ++housekeeping.rec_no;
  } else {
    housekeeping.eof = -1;
  }
}

// ---- fields ----------------------------------------------------------------------------

namespace {

// What the numeric tests find in a left-adjusted field.
struct Scan {
  bool non_numeric = false;
  bool imbedded_blank = false;
  bool imbedded_sign = false;
  int points = 0;
  int digits = 0;
};

// The text must come from work_text: with the outer blanks gone, a blank found here is imbedded,
// and only a sign at index 0 is a leading one. "1-2.5" sets imbedded_sign at k = 1; "-." has no
// digit and is marked non-numeric.
Scan scan_number(std::string_view text) {
  Scan s;
  for (std::size_t k = 0; k < text.size(); ++k) {
    char c = text[k];
    if (c == ' ') s.imbedded_blank = true;
    else if (c == '-' || c == '+') s.imbedded_sign = s.imbedded_sign || k > 0;
    else if (c == '.') ++s.points;
    else if (c >= '0' && c <= '9') ++s.digits;
    else s.non_numeric = true;
  }
  // A sign or a point without any digit is no number.
  if (s.digits == 0) s.non_numeric = true;
  return s;
}

// The number at the start of a limit text such as "0.0" or "99.0"; 0 when there is none.
double limit(std::string_view text) {
  // strtod needs a terminated string, which a view does not promise, hence the copy.
  std::string t(Left_Adjust(text));
  return std::strtod(t.c_str(), nullptr);
}

// A limit of a real field, read in the field's own precision.
float real_limit(std::string_view text) {
  // Limit and field must round alike. A field "0.1" becomes slightly more than 0.1 as a float, so
  // a maximum of "0.1" held as a double would refuse it.
  std::string t(Left_Adjust(text));
  return std::strtof(t.c_str(), nullptr);
}

// The number in the first 20 characters of a field that passed the character tests.
float read_real(std::string_view work) {
  std::string_view t = Trim_Right(work.substr(0, std::min<std::size_t>(work.size(), 20)));
  // from_chars takes a leading minus but no plus; without this "+12.5" would stay at the initial
  // 0.
  if (t.starts_with('+')) t.remove_prefix(1);
  float value = 0.0f;
  // Fixed form is enough, because the E of a text like "1.0E3" has already been refused as
  // non-numeric.
  std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::fixed);
  return value;
}

// A field left-adjusted, cut to `width` characters and without trailing blanks: the
// text that the tests examine and the messages cite.
std::string_view work_text(std::string_view field, std::size_t width) {
  // The cut follows the left adjustment, so leading blanks do not use up the width. The right trim
  // comes last because the cut itself can leave blanks at the end.
  std::string_view t = Left_Adjust(field);
  return Trim_Right(t.substr(0, std::min(t.size(), width)));
}

}  // namespace

std::string Check_String(std::string_view field, bool blank_allowed,
                         std::string_view default_text, std::string_view name,
                         std::size_t width) {
  // Set up first so that each early return hands back the default already fitted to `width`.
  std::string result = Fit(default_text, width);
  if (Is_Blank(field)) {
    if (!blank_allowed) Err_Pass_A1(4, name);
    return result;
  }
  const std::string_view work = work_text(field, 99);
  for (char ch : work) {
    unsigned char c = static_cast<unsigned char>(ch);
    // A field holding just a tab is not blank to Is_Blank and is refused here.
    if (c < 32 || c > 126) {
      Err_Pass_A2(9, work, name);
      return result;
    }
  }
  return Fit(work, width);
}

// The range keeps views of the two texts, not copies, so the texts must outlive it.
Real_Range::Real_Range(std::string_view minimum_text, std::string_view maximum_text)
    : minimum(minimum_text),
      maximum(maximum_text),
      low(real_limit(minimum_text)),
      high(real_limit(maximum_text)) {}

namespace {

// The character tests, the conversion and the acceptable-range test of a real field.
// False when the field was blank or refused (`result` then holds the default) or outside
// the range (reported; `result` holds the value).
bool convert_in_range(std::string_view field, bool blank_allowed, float multiplier,
                      std::string_view name, const Real_Range& range, float& result,
                      std::string_view& work) {
  // `result` comes in holding the default and is left untouched for a blank or refused field.
  if (Is_Blank(field)) {
    if (!blank_allowed) Err_Pass_A1(3, name);
    return false;
  }
  work = work_text(field, 99);
  const Scan s = scan_number(work);
  // The tests are independent, so one field can give several messages: "1.2.3-" is reported for
  // its two points and again for its imbedded sign.
  if (s.non_numeric) Err_Pass_A2(3, work, name);
  if (s.points == 0) Err_Pass_A2(4, work, name);
  if (s.points > 1) Err_Pass_A2(5, work, name);
  if (s.imbedded_blank) Err_Pass_A2(1, work, name);
  if (s.imbedded_sign) Err_Pass_A2(2, work, name);
  if (s.non_numeric || s.points != 1 || s.imbedded_blank || s.imbedded_sign) return false;

  // Saved before `result` is overwritten, because a value equal to the default is exempt from the
  // range test. With default 0.0 and range 1.0 - 99.0, a field "0.0" is accepted.
  const float default_value = result;
  result = read_real(work) * multiplier;
  if ((result < range.low || result > range.high) && result != default_value) {
    // With a multiplier the number tested differs from the text in the table, so that message
    // cites both.
    if (multiplier == 1.0f) Err_Pass_A4(2, work, range.minimum, range.maximum, name);
    else Err_Pass_A4R1(1, work, range.minimum, range.maximum, name, result);
    // The value stays in `result`, but false makes the caller skip the usual-range check, so a
    // field is not reported twice.
    return false;
  }
  return true;
}

}  // namespace

float Convert_Real(std::string_view field, bool blank_allowed, float default_value,
                   float multiplier, std::string_view name, const Real_Range& range) {
  float result = default_value;
  std::string_view work;
  convert_in_range(field, blank_allowed, multiplier, name, range, result, work);
  return result;
}

float Convert_Real(std::string_view field, bool blank_allowed, float default_value,
                   float multiplier, std::string_view name, std::string_view minimum,
                   std::string_view maximum, std::string_view usual_minimum,
                   std::string_view usual_maximum, bool check_usual) {
  float result = default_value;
  std::string_view work;
  if (!convert_in_range(field, blank_allowed, multiplier, name, Real_Range(minimum, maximum),
                        result, work))
    return result;

  if (check_usual) {
    const float ulo = real_limit(usual_minimum);
    const float uhi = real_limit(usual_maximum);
    if ((result < ulo || result > uhi) && result != default_value) {
      const std::string range = " outside usual range (" + std::string(usual_minimum) + " - " +
                                std::string(usual_maximum) + ") for '" + std::string(name) +
                                "' on record " + std::to_string(housekeeping.rec_no) + " of " +
                                std::string(Trim_Right(housekeeping.group));
      const std::string text(work);
      // With multiplier 12 a field "2.0" is shown as "24.000" converted from 2.0. Fixed_Field
      // fills 20 columns, so the blanks are stripped again.
      if (multiplier == 1.0f)
        housekeeping.message = "Value (" + text + ")" + range;
      else
        housekeeping.message = "Value (" +
                               std::string(Trim_Right(Left_Adjust(Fixed_Field(result, 20, 3)))) +
                               ") converted from " + text + range;
      // The message must be complete by now, since this call writes it and empties it.
      write_warning();
    }
  }
  return result;
}

Integer_Result Convert_Integer(std::string_view field, bool blank_allowed,
                               std::int32_t default_value, std::string_view minimum,
                               std::string_view maximum, std::string_view usual_minimum,
                               std::string_view usual_maximum, bool check_usual) {
  // A field with bad characters leaves i4 at the default but i2 and i1 at their lowest values. A
  // blank field differs: its default is copied into the narrow forms too.
  Integer_Result r{default_value, std::numeric_limits<std::int16_t>::min(),
                   std::numeric_limits<std::int8_t>::min(), false};
  auto copy_narrow = [&r](std::int64_t v) {
    if (v >= -32768 && v <= 32767) r.i2 = static_cast<std::int16_t>(v);
    if (v >= -128 && v <= 127) r.i1 = static_cast<std::int8_t>(v);
  };
  if (Is_Blank(field)) {
    r.error = !blank_allowed;
    copy_narrow(default_value);
    return r;
  }
  const std::string_view work = work_text(field, 80);
  const Scan s = scan_number(work);
  if (s.non_numeric || s.points > 0 || s.imbedded_blank || s.imbedded_sign) {
    r.error = true;
    return r;
  }

  // The whole number in the first 20 characters; one that does not fit in 4 bytes is
  // refused like any other bad field.
  std::string_view text = Trim_Right(work.substr(0, std::min<std::size_t>(work.size(), 20)));
  bool negative = false;
  std::size_t k = 0;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    k = 1;
  }
  std::int64_t v = 0;
  for (; k < text.size(); ++k) {
    v = v * 10 + (text[k] - '0');
    // Stopping here keeps v far from the 8-byte limit. 2147483648 itself passes because, negated,
    // it is the smallest 4-byte value; without a minus sign the test below refuses it.
    if (v > 2147483648LL) break;
  }
  if (negative) v = -v;
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
    r.error = true;
    return r;
  }
  r.i4 = static_cast<std::int32_t>(v);
  copy_narrow(v);

  // An out-of-range value sets the flag but stays in r, so the caller must look at `error` before
  // using it.
  if (v < limit(minimum) || v > limit(maximum)) {
    r.error = true;
    return r;
  }
  if (check_usual && (v < limit(usual_minimum) || v > limit(usual_maximum))) r.error = true;
  return r;
}

std::string Real_to_Alpha(float value, int max_decimals, int width) {
  if (width <= 0) return "";
  const std::string stars(width, '*');
  if (!std::isfinite(value)) return stars;
  // Handled apart because zero has no finite logarithm for the step below.
  if (value == 0.0f) return Right_Justify(width == 1 ? "0" : width == 2 ? "0." : "0.0", width);

  const int s = value < 0.0f ? 1 : 0;
  const float magnitude = std::fabs(value);
  // The power of ten, rounded to nearest: 123.456 gives 2 and 500 gives 3.
  const int g = static_cast<int>(std::lround(std::log10(magnitude)));
  // Room left for decimals after the sign, g + 1 digits and the point. For 123.456 in 8 columns
  // with at most 3 decimals this is min(4, 3, 7) = 3, giving " 123.456".
  int d = std::min({width - s - g - 2, max_decimals, width - 1});

  // 12345 in 5 columns: g is 4 and d is 5 - 0 - 4 - 2 = -1, so "12345" is written without a point.
  if (d == -1 && width <= 9) {
    // Whole-number form: only the point does not fit.
    std::string text = std::to_string(std::llround(static_cast<double>(value)));
    return static_cast<int>(text.size()) > width ? stars : Right_Justify(text, width);
  }

  bool scientific = d < 0;
  if (!scientific) {
    float power = 1.0f;
    for (int k = 0; k < d; ++k) power *= 10.0f;
    // With 3 decimals the bound is 0.001, so 0.0001 goes to scientific form.
    scientific = magnitude < 1.0f / power;  // the value would show as zero
  }
  if (!scientific) return Fixed_Field(value, width, d);

  // Reserves a column for the 0 before the point when the value is below 1, negative values
  // included. From 1 upwards it is not reserved, and the 0 is dropped at the end.
  const int t = value < 1.0f ? 1 : 0;
  d = width - 5 - s - t;
  if (d > 6) d = 6;
  if (d <= 0) d = 1;
  // d significant digits as 0.ddd with an exponent one above that of d.ddd.
  char buf[64];
  // 0.0001 in 10 columns has d = 4: "1.000e-04" gives the digits 1000 and the exponent -4 + 1 =
  // -3, hence "0.1000E-03".
  std::snprintf(buf, sizeof buf, "%.*e", d - 1, static_cast<double>(magnitude));
  std::string_view e(buf);
  std::size_t epos = e.find('e');
  std::string digits;
  for (std::size_t k = 0; k < epos; ++k)
    if (e[k] != '.') digits += e[k];
  const int exponent = std::atoi(buf + epos + 1) + 1;
  if (exponent > 99 || exponent < -99) return stars;
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  std::string text = std::string(s ? "-" : "") + "0." + digits + tail;
  // 123456789 in 8 columns has d = 3 and gives "0.123E+09", nine characters. Erasing at index s,
  // just after any sign, leaves ".123E+09".
  if (static_cast<int>(text.size()) > width) text.erase(s, 1);  // drop the 0 before the point
  return static_cast<int>(text.size()) > width ? stars : Right_Justify(text, width);
}

void Get_Filenames(bool with_information_file) {
  const std::string& path = housekeeping.input_file_name;
  const std::size_t slash = path.rfind('/');
  const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  std::string base;
  // A point in a directory name does not start an extension. In "runs.v2/table" the last point
  // lies before name_start, so the error file becomes "runs.v2/table.err".
  if (dot == std::string::npos || dot < name_start || dot == 0)
    base = std::string(Trim_Right(path));
  else
    base = path.substr(0, dot);
  housekeeping.error_file_name = base + ".err";
  housekeeping.output_file_name = base + ".inp";
  if (with_information_file) housekeeping.information_file_name = base + ".dff";
}

}  // namespace conv
