// The ranges the help list shows are the ranges the windows' checks hold the entries to, in both
// unit systems: the numbers of an entry's range text are the bounds of the limits rows its
// window checks the entry with. Every help entry whose range holds a number is either listed
// here with its rows or is no numeric check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "controller/GlobalOutput.h"
#include "controller/Identifier.h"
#include "sections/damdesign/Psh.h"
#include "sections/damdesign/Sdh.h"
#include "sections/network/CrossSection.h"
#include "sections/network/Reach.h"
#include "sections/network/Structure.h"
#include "sections/storms/DimHyd.h"
#include "sections/storms/InpHyd.h"
#include "sections/storms/RainDist.h"
#include "sections/storms/Storm.h"
#include "sections/watershed/LagTc.h"
#include "sections/watershed/LocalEntries.h"
#include "sections/watershed/SubArea.h"
#include "sections/watershed/SubAreaRules.h"
#include "sections/watershed/TcVelocity.h"
#include "toolkit/FieldCheck.h"
#include "toolkit/HelpList.h"
#include "toolkit/SeriesGrid.h"

using namespace syl;

namespace {

const std::string kHelpList = std::string(SYLVANOR_SOURCE_DIR) + "/data/program/SylvanorHelp.lst";

// Each number once, in the order it first comes.
std::vector<double> Distinct(const std::vector<double>& all) {
  std::vector<double> out;
  for (double v : all)
    if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
  return out;
}

// The numbers a range text shows. Labels with figures ("1-Day", "24-Hr") are no bounds, nor are
// figures within a unit ("m3/s", "m^3/sec"); a minus sign right before a figure, at the start or
// after a blank, makes it negative ("-12.78 - 26.67").
std::vector<double> ShownNumbers(const std::string& range) {
  const std::string text = std::regex_replace(range, std::regex(R"(\b\d+-(Day|Hr)\b)"), "");
  std::vector<double> numbers;
  const char* s = text.c_str();
  for (size_t i = 0; i < text.size();) {
    const bool figure = std::isdigit(static_cast<unsigned char>(s[i])) ||
                        (s[i] == '.' && std::isdigit(static_cast<unsigned char>(s[i + 1])));
    if (!figure) {
      ++i;
      continue;
    }
    if (i > 0 && (std::isalpha(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '^')) {
      while (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '.') ++i;  // a unit's figures
      continue;
    }
    const bool negative = i > 0 && s[i - 1] == '-' && (i == 1 || s[i - 2] == ' ');
    char* end = nullptr;
    const double v = std::strtod(s + i, &end);
    numbers.push_back(negative ? -v : v);
    i = static_cast<size_t>(end - s);
  }
  return Distinct(numbers);
}

// The bounds of limits rows in one unit system, in row order: the hard minimum, the hard maximum
// of a range, then the usual range.
std::vector<double> BoundValues(const std::vector<FieldLimits>& rows, bool english) {
  std::vector<double> out;
  for (const FieldLimits& l : rows) {
    const bool hasMax = l.kind == CheckKind::Range || l.kind == CheckKind::Integer;
    EXPECT_TRUE(hasMax || l.kind == CheckKind::Minimum || l.kind == CheckKind::AboveMinimum);
    out.push_back(l.hard.in(english).min);
    if (hasMax) out.push_back(l.hard.in(english).max);
    if (l.hasUsual) {
      out.push_back(l.usual.in(english).min);
      out.push_back(l.usual.in(english).max);
    }
  }
  return Distinct(out);
}

// Whether a limits row holds a number to a bound its help range shows.
bool HasBounds(const FieldLimits& l) {
  return l.kind == CheckKind::Minimum || l.kind == CheckKind::AboveMinimum || l.kind == CheckKind::Range ||
         l.kind == CheckKind::Integer;
}

// The limits rows each help entry's window checks it with, by help key.
std::map<std::string, std::vector<FieldLimits>> CheckedEntries() {
  namespace A = SubAreaField;
  std::map<std::string, std::vector<FieldLimits>> t = {
      {"GO 1", {GlobalLimits(1)}},
      {"GO 2", {GlobalLimits(2)}},
      {"GO 3", {GlobalLimits(3)}},
      {"ID 3", {MinimumHydrographValueLimits()}},
      {"DH 1", {SeriesValueLimits(kUnitHydrographRatioMax)}},
      {"PSH 8", {PshLimits(PshField::Precipitation1Day), PshLimits(PshField::Precipitation10Day)}},
      {"PSH 12", {PshLimits(PshField::ArealCorrection1Day), PshLimits(PshField::ArealCorrection10Day)}},
      {"FBH 5", {SdhLimits(SdhField::P100Rain6Hr), SdhLimits(SdhField::P100Rain12Hr), SdhLimits(SdhField::P100Rain24Hr)}},
      {"FBH 6", {SdhLimits(SdhField::PmpRain6Hr), SdhLimits(SdhField::PmpRain12Hr), SdhLimits(SdhField::PmpRain24Hr)}},
      {"FBH 7", {SdhLimits(SdhField::StabilityRainfall)}},
      {"FBH 8", {SdhLimits(SdhField::StabilityArealCorrection)}},
      {"FBH 9", {SdhLimits(SdhField::FreeboardRainfall)}},
      {"FBH 10", {SdhLimits(SdhField::FreeboardArealCorrection)}},
      {"FBH 11", {SdhLimits(SdhField::Rain2yr24hr)}},
  };
  // Entries whose label index is the box index.
  auto boxes = [&](const std::string& code, std::initializer_list<int> indexes, auto limits) {
    for (int i : indexes) t[code + " " + std::to_string(i)] = {limits(i)};
  };
  boxes("SA", {3, 4, 7}, StormLimits);
  // The series windows' entries are their numbers and their grid's values, each under its
  // field's number.
  for (const FieldSpec& f : kInpHydFieldTable)
    if (f.limits) t["IH " + std::to_string(f.field)] = {*f.limits};
  for (const FieldSpec& f : kRainTableFieldTable)
    if (f.limits) t["RD " + std::to_string(f.field)] = {*f.limits};
  // The reach's entries are its checked number boxes, each under its field's number.
  for (const FieldSpec& f : kReachEntryBoxes)
    if (f.limits) t["RC " + std::to_string(f.field)] = {*f.limits};
  // The rating windows' entries are their boxes with bounds, each under its field's number, the
  // cross section's as its first rating row holds them.
  for (const FieldSpec& f : kCrossSectionBoxes)
    if (HasBounds(CrossSectionLimits(f.field, 1))) t["XS " + std::to_string(f.field)] = {CrossSectionLimits(f.field, 1)};
  for (const FieldSpec& f : kStructureBoxes)
    if (HasBounds(StructureLimits(f.field))) t["SR " + std::to_string(f.field)] = {StructureLimits(f.field)};
  // The sub-area's entries are its checked boxes too, each under its field's number.
  for (const FieldSpec& f : kSubAreaFieldTable)
    if (f.shown && f.limits) t["AR " + std::to_string(f.field)] = {*f.limits};
  // The velocity-method window's entries are its columns' fields, each column under its
  // heading's number.
  for (const TcColumn& c : kTcColumns)
    for (int k : c.fields)
      if (k != 0 && TcLimits(k).kind != CheckKind::None) t["AR " + std::to_string(ColumnLabel(c))].push_back(TcLimits(k));
  // The lag window's entries are the LAG TC line's boxes, each under its caption label's number.
  for (const FieldSpec& f : kLagTcLine)
    if (f.limits) t["ARTL " + std::to_string(LagLabelOf(f.box))] = {LagLimits(f.box)};
  boxes("LL", {2, 3, 4, 5}, [](int) { return LocalCurveNumberLimits(); });
  // The principal spillway's labels 2-7 show fields 1-6, label 8 fields 7 and 8, labels 9-11
  // fields 9-11.
  boxes("PSH", {2, 3, 4, 5, 6, 7}, [](int i) { return PshLimits(i - 1); });
  boxes("PSH", {9, 10, 11}, PshLimits);
  return t;
}

// Entries with figures in their range that no number check stands behind: the unit codes, and
// the antecedent runoff condition, chosen by option buttons. Text lengths ("1 - 10 characters")
// are told by their range.
const std::set<std::string> kNotNumberChecks = {"ID 1", "ID 2", "SA 6"};

bool IsTextLength(const HelpEntry& e) { return e.englishRange.find("characters") != std::string::npos; }

}  // namespace

TEST(HelpRanges, FiguresOfUnitsAndLabelsAreNoBounds) {
  const std::pair<const char*, std::vector<double>> cases[] = {
      {"0 - 5 m3/s", {0, 5}},
      {"-12.78 - 26.67 m^3/sec/sq km", {-12.78, 26.67}},
      {"0.5 cu m/sec or more", {0.5}},
      {"1-Day 2 in", {2}},
  };
  for (const auto& [range, numbers] : cases) EXPECT_EQ(numbers, ShownNumbers(range)) << range;
}

TEST(HelpRanges, EveryRangeShownIsTheRangeChecked) {
  const std::map<std::string, std::vector<FieldLimits>> checked = CheckedEntries();
  std::set<std::string> seen;
  int entries = 0;
  ForEachHelpEntry(kHelpList, [&](const HelpEntry& e) {
    ++entries;
    auto it = checked.find(e.key);
    if (it == checked.end()) {
      const bool figures = !ShownNumbers(e.englishRange).empty() || !ShownNumbers(e.metricRange).empty();
      EXPECT_TRUE(!figures || IsTextLength(e) || kNotNumberChecks.count(e.key))
          << e.key << ": a range with numbers that no limits row here stands behind: " << e.englishRange;
      return;
    }
    seen.insert(e.key);
    for (bool english : {true, false}) {
      const std::string& shown = ShownRange(e, english);
      const std::vector<double> numbers = ShownNumbers(shown);
      const std::vector<double> bounds = BoundValues(it->second, english);
      EXPECT_EQ(bounds.size(), numbers.size()) << e.key << (english ? " English" : " metric") << ": " << shown;
      for (size_t i = 0; i < std::min(bounds.size(), numbers.size()); ++i)
        EXPECT_NEAR(bounds[i], numbers[i], 1e-9 * std::fabs(bounds[i]))
            << e.key << (english ? " English" : " metric") << ": " << shown;
    }
  });
  EXPECT_GT(entries, 100);
  for (const auto& [key, rows] : checked) EXPECT_TRUE(seen.count(key)) << key << " is not in the help list";
}
