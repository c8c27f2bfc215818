#include "toolkit/Globsubs.h"

#include <cmath>
#include <limits>
#include <utility>

#include "toolkit/Numbers.h"
#include "toolkit/ProgramCheck.h"
#include "toolkit/Sections.h"

namespace syl {

// Trims the text and adds the point a real-number field carries: only to a text shorter than the
// width, without a point, that reads as a number and reads as the same number with the point
// ("12" gives "12."). A number in exponent form ("3E1", "2D-4"), a note, or a number followed by
// text ("see note", "2019study") stays as it stands: with a point it would no longer read as the
// number it is, or would be made to look like a malformed one.
void AddDecimalPoint(std::string& text, int width) {
  text = Trim(text);
  if (text.empty() || text.find('.') != std::string::npos || static_cast<int>(text.size()) >= width) return;
  const std::optional<double> number = ParseNumber(text);
  if (number && ParseNumber(text + '.') == number) text += '.';
}

void PadRight(int width, std::string& text) {
  if (static_cast<int>(text.size()) < width) text.append(width - text.size(), ' ');
}

std::string FieldText(std::string_view value, int width, bool isReal) {
  std::string text(value);
  if (isReal) AddDecimalPoint(text, width);
  return text;
}

namespace {

thread_local int writingSection = 0;

// A section as a message names it: its list text in capitals, without the colon ("STREAM
// REACH"); empty for a number that is no section's.
std::string SectionName(int section) {
  const SectionRow* row = FindSection(section);
  if (!row) return {};
  std::string name = ToUpper(ListTextOf(*row));
  if (!name.empty() && name.back() == ':') name.pop_back();
  return name;
}

std::string TooWideMessage(const std::string& value, int width, int section) {
  std::string message = "The value \"" + value + "\" is wider than its " + std::to_string(width) + " columns";
  if (const std::string name = SectionName(section); !name.empty()) message += " of the " + name + " section";
  return message + ".";
}

}  // namespace

FieldTooWide::FieldTooWide(std::string value, int width, int section)
    : value_(std::move(value)), width_(width), section_(section), message_(TooWideMessage(value_, width, section)) {}

WritingSection::WritingSection(int section) : outer_(writingSection) { writingSection = section; }

WritingSection::~WritingSection() { writingSection = outer_; }

void AddField(std::string& line, std::string_view value, int width, bool isReal) {
  std::string text = FieldText(value, width, isReal);
  if (text.size() > static_cast<size_t>(width)) {
    if (StopOnBrokenRule()) ProgramCheckFailed("a field's text is never wider than its columns", __FILE__, __LINE__);
    throw FieldTooWide(std::string(value), width, writingSection);
  }
  text.resize(static_cast<size_t>(width), ' ');
  line += text;
}

std::optional<std::string> FitNumberField(std::string_view value, int width, bool isReal) {
  if (FieldText(value, width, isReal).size() <= static_cast<size_t>(width)) return std::string(value);
  const std::optional<double> x = ParseNumber(value);
  if (!x || !(std::fabs(*x) <= std::numeric_limits<float>::max())) return std::nullopt;
  const auto fits = [&](const std::string& text) {
    return FieldText(text, width, isReal).size() <= static_cast<size_t>(width);
  };
  const auto same = [&](const std::string& text) {
    return static_cast<float>(ParseNumber(text).value_or(0)) == static_cast<float>(*x);
  };
  // In each form the text of the most digits that fits: fewer digits only round further off.
  // The plain decimal form first, then the general one (with an exponent for very small or
  // large magnitudes).
  for (int decimals = width; decimals >= 0; --decimals) {
    if (std::string text = FormatRounded(*x, decimals); fits(text)) {
      if (same(text)) return text;
      break;
    }
  }
  for (int digits = width; digits >= 1; --digits) {
    if (std::string text = FormatGeneral(*x, digits); fits(text)) {
      if (same(text)) return text;
      break;
    }
  }
  return std::nullopt;
}

void AddField(std::string& line, double value, int width, bool isReal) {
  AddField(line, FormatGeneral(value), width, isReal);
}

void CheckTextLength(int minLen, int maxLen, std::string_view text, bool& ok, std::string& result) {
  ok = true;
  result = Trim(text);
  if (static_cast<int>(result.size()) < minLen) ok = false;
  if (static_cast<int>(result.size()) > maxLen) result = std::string(text.substr(0, maxLen));
}

namespace {

// Steps shared by the numeric checks: blank handling and the numeric test.
// Returns the number when the check is to go on comparing it.
std::optional<double> CommonSteps(bool allowBlank, std::string_view text, bool& ok) {
  ok = true;
  if (Trim(text).empty()) {
    ok = allowBlank;
    return std::nullopt;
  }
  auto v = ParseNumber(text);
  if (!v) {
    ok = false;
    return std::nullopt;
  }
  return v;
}

// Entries are single-precision numbers: one outside that range is refused. Within it the
// value is compared in double precision, so that a value typed exactly at a bound passes.
std::optional<double> WithinSingleRange(double v) {
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
  return v;
}

template <typename Refuse>
void RealCheck(bool allowBlank, std::string_view text, bool& ok, Refuse refuse) {
  auto v = CommonSteps(allowBlank, text, ok);
  if (!v) return;
  auto x = WithinSingleRange(*v);
  if (!x || refuse(*x)) ok = false;
}

}  // namespace

void CheckInteger(bool allowBlank, int min, int max, std::string_view text, bool& ok, int& value) {
  auto v = CommonSteps(allowBlank, text, ok);
  if (!v) return;
  if (!std::isfinite(*v) || *v < -32768.5 || *v > 32767.5) {
    // Outside the whole-number range: refused, value left untouched.
    ok = false;
    return;
  }
  double r = RoundHalfEven(*v);
  if (r < -32768 || r > 32767) {
    ok = false;
    return;
  }
  value = static_cast<int>(r);
  if (r != *v || value > max || value < min) ok = false;
}

void CheckMinimum(bool allowBlank, double min, std::string_view text, bool& ok) {
  RealCheck(allowBlank, text, ok, [&](double x) { return x < min; });
}

void CheckAboveMinimum(bool allowBlank, double min, std::string_view text, bool& ok) {
  RealCheck(allowBlank, text, ok, [&](double x) { return x <= min; });
}

void CheckNumeric(bool allowBlank, std::string_view text, bool& ok) {
  RealCheck(allowBlank, text, ok, [](double) { return false; });
}

void CheckRange(bool allowBlank, double min, double max, std::string_view text, bool& ok) {
  RealCheck(allowBlank, text, ok, [&](double x) { return x < min || x > max; });
}

int FieldColour(std::string_view text, bool hardOk, bool usualOk, int blankColour) {
  if (!hardOk) return Colour::Red;
  if (Trim(text).empty()) return blankColour;
  return usualOk ? Colour::Cyan : Colour::Yellow;
}

void AddUniqueItem(std::vector<std::string>& list, std::string_view item) {
  std::string key = ToUpper(Trim(item));
  for (const auto& e : list)
    if (ToUpper(Trim(e)) == key) return;
  if (!key.empty()) list.push_back(Trim(item));
}

UniqueNames::UniqueNames(std::vector<std::string>& list) : list_(list) {
  keys_.reserve(list.size() * 2);
  for (const auto& e : list) keys_.insert(ToUpper(Trim(e)));
}

bool UniqueNames::add(std::string_view item) {
  std::string name = Trim(item);
  if (name.empty() || !keys_.insert(ToUpper(name)).second) return false;
  list_.push_back(std::move(name));
  return true;
}

bool UniqueNames::removeKey(std::string_view key) {
  const std::string wanted = ToUpper(Trim(key));
  for (auto it = list_.begin(); it != list_.end(); ++it) {
    if (ToUpper(Trim(*it)) == wanted) {
      list_.erase(it);
      keys_.erase(wanted);
      return true;
    }
  }
  return false;
}

bool RemoveListItem(std::vector<std::string>& list, std::string_view text) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == text) {
      list.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace syl
