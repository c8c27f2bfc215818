/*
 * Turns the texts of the lag boxes into a time of concentration and a slope label, and decides
 * which box takes entries next. ComputeLag drives the calculation: it picks the curve number and
 * the slope, has the curve number adjusted from the ARC table and passes both to LagTime. A value
 * that cannot be computed travels as NaN and ends as an empty result text. Nothing is kept between
 * calls; the caller owns the ARC table and must fill it with LoadArcTable first.
 */
#include "sections/watershed/LagTc.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "sections/watershed/SubArea.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

// ARC I and ARC III for ARC II 30, 31, ... 100.
constexpr int kArc1[kArcRows] = {15, 16, 16, 17, 18, 18, 19, 20, 21, 21, 22, 23, 24, 25, 25, 26, 27, 28,
                                 29, 30, 31, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
                                 46, 47, 48, 50, 51, 52, 53, 54, 55, 57, 58, 59, 60, 62, 63, 64, 66, 67,
                                 68, 70, 72, 73, 75, 76, 78, 80, 81, 83, 85, 87, 89, 91, 94, 97, 100};
constexpr int kArc3[kArcRows] = {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67,
                                 68, 69, 70, 70, 71, 72, 73, 74, 75, 75, 76, 77, 78, 78, 79, 80, 81, 82,
                                 82, 83, 84, 84, 85, 86, 86, 87, 88, 88, 89, 89, 90, 91, 91, 92, 92, 93,
                                 93, 94, 94, 95, 95, 96, 96, 97, 97, 98, 98, 98, 99, 99, 99, 100, 100};

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The caption labels of the first entries, whose numbers the help entries keep.
constexpr std::pair<int, int> kLagLabels[] = {
    {LagBox::Length, 12}, {LagBox::Slope, 13}, {LagBox::ContourLength, 14}, {LagBox::ContourInterval, 15}};

}  // namespace

const char* const kSlopeLabelAtOption = "Watershed Slope (%)                         ";
const char* const kSlopeLabelComputed = "Watershed Slope (%)                              ";
const char* const kSlopeLabelValue = "Watershed Slope (%) :              ";
const char* const kSlopeLabelNoArea = "Watershed Slope (%) :         Unable to compute";

void LoadArcTable(ArcTable& table) {
  for (int r = 0; r < kArcRows; ++r) table[static_cast<size_t>(r)] = ArcRow{30.0 + r, double(kArc1[r]), double(kArc3[r])};
}

double AdjustCurveNumber(const ArcTable& table, double cn, std::string_view reduction, std::string_view arc) {
  if (!Trim(reduction).empty()) return cn - LeadingNumberUnspaced(reduction);
  // The negated range also returns a NaN curve number, before the cast to int below. What passes
  // gives a row index from 0 to 70.
  if (Trim(arc).empty() || !(cn >= 30 && cn <= 100)) return cn;
  const double g = LeadingNumberUnspaced(arc);
  if (g < 1 || g > 3) return cn;
  const int i = static_cast<int>(std::floor(cn)) - 30;
  const ArcRow& row = table[static_cast<size_t>(i)];
  // The fraction above the row's whole number: 75.5 takes row 45 with f = 0.5, so its dry number
  // is 57.5, between 57 and 58.
  const double f = cn - row.arc2;
  // The dry or wet curve number at cn, between row i and the next; row 70 has none after it.
  auto at = [&](double ArcRow::*column) {
    if (i >= kArcRows - 1) return row.*column;
    return row.*column + (table[static_cast<size_t>(i + 1)].*column - row.*column) * f;
  };
  // Both branches give cn itself at ARC 2, so the result has no jump there. For cn 75.5, ARC 1.5
  // gives 66.5, halfway up from 57.5, and ARC 2.5 gives 82, halfway to the wet 88.5.
  if (g <= 2) {
    const double v = at(&ArcRow::arc1);
    return v + (cn - v) * (g - 1);
  }
  const double w = at(&ArcRow::arc3);
  return cn + (w - cn) * (g - 2);
}

const FieldLimits& LagLimits(int box) { return LimitsOf(kLagTcLine, box); }

bool LagBoxEnabled(int box, bool contourOption) {
  if (box == LagBox::Slope) return !contourOption;
  if (box == LagBox::ContourLength || box == LagBox::ContourInterval) return contourOption;
  return true;
}

int NextLagBox(int box, bool contourOption) {
  constexpr size_t n = std::size(kLagTcLine);
  size_t at = 0;
  while (at < n && kLagTcLine[at].box != box) ++at;
  if (at == n) at = n - 1;  // not an entry: the first one that takes entries
  // Counting up to n makes the starting box the last candidate, after a full turn of the line.
  for (size_t step = 1; step <= n; ++step) {
    const int next = kLagTcLine[(at + step) % n].box;
    if (LagBoxEnabled(next, contourOption)) return next;
  }
  return box;
}

int LagLabelOf(int box) {
  for (const auto& [field, label] : kLagLabels)
    if (field == box) return label;
  return box;
}

double LagTime(double length, double slopePercent, double adjustedCN, bool englishUnits) {
  if (!(length > 0 && slopePercent > 0 && adjustedCN > 0)) return kNoValue;
  // Curve number 80 gives 3.5, and with 1000 ft and 4 % about 0.265 hours. From about 111 upwards
  // the term is not positive.
  const double storage = 1000.0 / adjustedCN - 9.0;
  if (!(storage > 0)) return kNoValue;
  const double k = englishUnits ? 1140.0 : 440.7639;
  const double tc = std::pow(length, 0.8) * std::pow(storage, 0.7) / (k * std::sqrt(slopePercent));
  return std::isfinite(tc) ? tc : kNoValue;
}

double ContourSlope(double interval, double contourLength, double area, bool englishUnits) {
  const double perUnit = englishUnits ? 5280.0 * 5280.0 : 1000.0 * 1000.0;
  // The area must not be 0; ComputeLag tests it first. An interval of 5 m, 20000 m of contours and
  // 2 square kilometres give 5 %.
  return 100.0 * interval * contourLength / (area * perUnit);
}

LagResult ComputeLag(const ArcTable& table, const LagInputs& in) {
  LagResult r;
  const bool haveSlope = !Trim(in.slope).empty();
  const bool haveContours = !Trim(in.contourLength).empty() && !Trim(in.contourInterval).empty();
  // Returning here leaves labelSet false, so the slope label stays as it is while the Tc text is
  // empty.
  if (Trim(in.length).empty() || !(haveSlope || haveContours)) return r;

  const double length = LeadingNumber(in.length);
  double cn = LeadingNumber(in.curveNumber);
  double area = LeadingNumber(in.area);
  if (cn == 0) {
    cn = in.weightedCN;
    area = in.landUseArea;
  }

  double slope = 0;
  r.labelSet = true;
  if (!in.contourOption) {
    slope = LeadingNumber(in.slope);
    r.label = kSlopeLabelComputed;
  } else if (area > 0) {
    slope = ContourSlope(LeadingNumber(in.contourInterval), LeadingNumber(in.contourLength), area, in.englishUnits);
    r.label = std::string(kSlopeLabelValue) + ResultBoxText(slope, 5);
  } else {
    // The slope stays 0, which LagTime answers with NaN, so the Tc text comes out empty beside
    // this label.
    r.label = kSlopeLabelNoArea;
  }

  const double tc = LagTime(length, slope, AdjustCurveNumber(table, cn, in.reduction, in.arc), in.englishUnits);
  r.tc = ResultBoxText(tc, 3);
  return r;
}

}  // namespace syl
