/*
 * Converts between text and numbers, with the blank trimming and case handling this needs. The
 * readers let ScanNumber find the end of the number and collect its characters without blanks,
 * then give that string to strtod; they differ in whether blanks may stand inside the number and
 * whether text may follow it. For a result box, ResultBoxText rounds the value, FormatRounded
 * writes it and FitResultBox blanks what is too wide. The code looks for '.' as the decimal point,
 * so the C locale in force must use it too.
 */
#include "toolkit/Numbers.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace syl {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Scans a number at text[pos]; returns the end position or npos when none starts there.
// When skipInnerBlanks is set, blanks between the characters of the number are passed over.
size_t ScanNumber(std::string_view text, size_t pos, bool skipInnerBlanks, std::string* digits) {
  // Returns p unchanged when the flag is off, so one scanning loop serves both ways of reading.
  auto skip = [&](size_t p) {
    if (skipInnerBlanks)
      while (p < text.size() && IsBlank(text[p])) ++p;
    return p;
  };
  size_t p = pos;
  std::string out;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
    out += text[p];
    p = skip(p + 1);
  }
  int mantissaDigits = 0;
  bool point = false;
  // One past the last character that belongs to the number. It is kept apart from p, which may
  // already have passed blanks: in "15 kg" with blanks skipped, p stops at 3 but lastGood is 2.
  size_t lastGood = std::string_view::npos;
  while (p < text.size()) {
    char c = text[p];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      out += c;
      ++mantissaDigits;
      lastGood = p + 1;
    } else if (c == '.' && !point) {
      point = true;
      out += c;
      // A point ends a number only after a digit, as in "5."; in ".5" the end comes from the 5,
      // and a lone "." gives npos below.
      if (mantissaDigits > 0) lastGood = p + 1;
    } else {
      break;
    }
    p = skip(p + 1);
  }
  if (mantissaDigits == 0) return std::string_view::npos;
  // Optional exponent.
  if (p < text.size() && (text[p] == 'e' || text[p] == 'E' || text[p] == 'd' || text[p] == 'D')) {
    // The exponent is read on the side, in q and exp, and joined to the number only when it has a
    // digit. "12E" therefore yields "12" with end 2, which LeadingNumber takes as 12 and
    // ParseNumber refuses because the text is 3 long.
    size_t q = skip(p + 1);
    // Written as "e" whatever letter was read, since strtod does not know "D" as an exponent mark.
    std::string exp = "e";
    if (q < text.size() && (text[q] == '+' || text[q] == '-')) {
      exp += text[q];
      q = skip(q + 1);
    }
    int expDigits = 0;
    size_t expEnd = q;
    while (q < text.size() && std::isdigit(static_cast<unsigned char>(text[q]))) {
      exp += text[q];
      ++expDigits;
      expEnd = q + 1;
      q = skip(q + 1);
    }
    if (expDigits > 0) {
      out += exp;
      lastGood = expEnd;
    }
  }
  if (digits) *digits = out;
  return lastGood;
}

}  // namespace

std::string Trim(std::string_view text) { return std::string(TrimmedView(text)); }

std::string_view TrimmedView(std::string_view text) {
  // Fields are padded with spaces: they are looked at eight at a time, from both ends.
  constexpr std::uint64_t kEightSpaces = 0x2020202020202020;
  // XOR turns each space into a zero byte, so the first non-zero byte from either end is where the
  // text begins or ends. A tab is non-zero here and stops the word loops; the byte loops after
  // them deal with it. memcpy is used because the position need not be aligned.
  auto others = [&](size_t at) {  // the bytes of the eight from `at` that are no space
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    return word ^ kEightSpaces;
  };
  size_t b = 0, e = text.size();
  // The bit counts match text positions only where the last byte of the text is the highest byte
  // of the word; on other machines the byte loops do all the work.
  if constexpr (std::endian::native == std::endian::little) {
    while (e - b >= 8) {
      const std::uint64_t last = others(e - 8);
      if (last != 0) {
        // Whole zero bytes at the top are trailing spaces. For "ab" and six spaces, 48 zero bits
        // and one more from 'b' (0x62 ^ 0x20 = 0x42) make 49, and 49 / 8 = 6 bytes are cut.
        e -= static_cast<size_t>(std::countl_zero(last)) / 8;
        break;
      }
      e -= 8;
    }
    while (e - b >= 8) {
      const std::uint64_t first = others(b);
      if (first != 0) {
        b += static_cast<size_t>(std::countr_zero(first)) / 8;
        break;
      }
      b += 8;
    }
  }
  while (e > b && IsBlank(text[e - 1])) --e;  // tabs, and what the words did not cover
  while (b < e && IsBlank(text[b])) ++b;
  return text.substr(b, e - b);
}

std::string TrimLeft(std::string_view text) {
  size_t b = 0;
  while (b < text.size() && IsBlank(text[b])) ++b;
  return std::string(text.substr(b));
}

std::string TrimRight(std::string_view text) {
  size_t e = text.size();
  while (e > 0 && IsBlank(text[e - 1])) --e;
  return std::string(text.substr(0, e));
}

std::string ToUpper(std::string_view text) {
  std::string s(text);
  // The cast is needed because toupper is undefined for the negative values a plain char may hold.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool IsNumeric(std::string_view text) { return ParseNumber(text).has_value(); }

std::optional<double> ParseNumber(std::string_view text) {
  std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  std::string digits;
  size_t end = ScanNumber(t, 0, false, &digits);
  // Any remainder makes the text non-numeric: "1 5" ends at 1 of 3. The npos of a failed scan
  // never equals the size either. There is no range check, so "1E999" is numeric and reads as
  // infinity.
  if (end != t.size()) return std::nullopt;
  return std::strtod(digits.c_str(), nullptr);
}

double LeadingNumber(std::string_view text) {
  size_t p = 0;
  while (p < text.size() && IsBlank(text[p])) ++p;
  std::string digits;
  size_t end = ScanNumber(text, p, true, &digits);
  if (end == std::string_view::npos) return 0.0;
  double v = std::strtod(digits.c_str(), nullptr);
  // A number too large for a double, such as "1E999", reads as 0 here, unlike in ParseNumber.
  return std::isfinite(v) ? v : 0.0;
}

double LeadingNumberUnspaced(std::string_view text) {
  size_t p = 0;
  while (p < text.size() && IsBlank(text[p])) ++p;
  std::string digits;
  size_t end = ScanNumber(text, p, false, &digits);
  if (end == std::string_view::npos) return 0.0;
  double v = std::strtod(digits.c_str(), nullptr);
  return std::isfinite(v) ? v : 0.0;
}

// nearbyint follows the current rounding mode; halves go to even under the default one, which must
// be in force.
double RoundHalfEven(double x) { return std::nearbyint(x); }

std::string FormatRounded(double x, int decimals) {
  if (!std::isfinite(x)) return FormatGeneral(x);
  // The fixed form rounds the exact binary value, an exact half to the even neighbour.
  char buf[400];
  // The largest double has 309 digits before the point, so the buffer leaves room for a sign, the
  // point and over eighty decimals.
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  std::string s(buf);
  // Zeros are cut only behind a decimal point; otherwise 100 with no decimals would shrink to 1.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A small negative value can round to nothing: -0.04 to one decimal prints "-0.0" and is cut to
  // "-0".
  if (s == "-0") s = "0";
  return s;
}

std::string FitResultBox(double x, std::string text) {
  if (!std::isfinite(x) || text.size() > kResultBoxLength) return std::string();
  return text;
}

std::string ResultBoxText(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounding is done on the scaled value: 0.125 to two places becomes 12.5, then 12, then 0.12.
  // The scaling can overflow for a huge x, which is why the result is tested again below.
  const double rounded = RoundHalfEven(x * scale) / scale;
  if (!std::isfinite(rounded)) return std::string();
  return FitResultBox(rounded, FormatRounded(rounded, decimals));
}

std::string FormatGeneral(double x, int digits) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  if (x == 0) return "0";
  char buf[64];
  // Lets printf do the rounding, so the exponent read back already allows for a carry. With 15
  // digits, 1234.5 gives sig "12345" and exponent 3, hence four digits before the point.
  std::snprintf(buf, sizeof buf, "%.*E", digits - 1, x);
  // buf: [-]d.dddE[+-]xx
  std::string s(buf);
  size_t epos = s.find('E');
  int exponent = std::atoi(s.c_str() + epos + 1);
  std::string mant = s.substr(0, epos);
  bool neg = mant[0] == '-';
  if (neg) mant.erase(0, 1);
  std::string sig;
  for (char c : mant)
    if (c != '.') sig += c;
  while (sig.size() > 1 && sig.back() == '0') sig.pop_back();
  std::string out;
  // Plain form covers exponents from -4 to digits - 1: 0.0001 stays as it is, 0.00001 becomes
  // "1E-05".
  if (exponent < -4 || exponent >= digits) {
    out = sig.substr(0, 1);
    if (sig.size() > 1) out += "." + sig.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += e;
  } else if (exponent < 0) {
    // The zeros fill the gap behind the point: 0.00012 has exponent -4, so three zeros precede
    // "12".
    out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + sig;
    out.erase(0, 0);
  } else {
    size_t intLen = static_cast<size_t>(exponent) + 1;
    // Zeros trimmed from sig are put back when they stand before the point: 1500 has sig "15" and
    // needs four digits.
    if (sig.size() <= intLen) {
      out = sig + std::string(intLen - sig.size(), '0');
    } else {
      out = sig.substr(0, intLen) + "." + sig.substr(intLen);
    }
  }
  return neg ? "-" + out : out;
}

}  // namespace syl
