#include "sections/watershed/LagTc.h"

#include <cmath>
#include <limits>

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

// The limits of boxes 44 to 47; the same slope limits in both unit systems.
constexpr FieldLimits kLengthLimits = RangeLimits({{200, 26000}, {61, 7930}});
constexpr FieldLimits kSlopeLimits = RangeLimits(Same(0.1, 64));
constexpr FieldLimits kContourLengthLimits = RangeLimits({{100, 1000000}, {30.48, 304800}});
constexpr FieldLimits kContourIntervalLimits = RangeLimits({{0.5, 100}, {0.1524, 30.48}});
constexpr FieldLimits kNoLimits{};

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
  if (Trim(arc).empty() || !(cn >= 30 && cn <= 100)) return cn;
  const double g = LeadingNumberUnspaced(arc);
  if (g < 1 || g > 3) return cn;
  const int i = static_cast<int>(std::floor(cn)) - 30;
  const ArcRow& row = table[static_cast<size_t>(i)];
  const double f = cn - row.arc2;
  // The dry or wet curve number at cn, between row i and the next; row 70 has none after it.
  auto at = [&](double ArcRow::*column) {
    if (i >= kArcRows - 1) return row.*column;
    return row.*column + (table[static_cast<size_t>(i + 1)].*column - row.*column) * f;
  };
  if (g <= 2) {
    const double v = at(&ArcRow::arc1);
    return v + (cn - v) * (g - 1);
  }
  const double w = at(&ArcRow::arc3);
  return cn + (w - cn) * (g - 2);
}

const FieldLimits& LagLimits(int box) {
  switch (box) {
    case LagBox::Length: return kLengthLimits;
    case LagBox::Slope: return kSlopeLimits;
    case LagBox::ContourLength: return kContourLengthLimits;
    case LagBox::ContourInterval: return kContourIntervalLimits;
    default: return kNoLimits;
  }
}

int NextLagBox(int box, bool contourOption) {
  int next = box + 1;
  if (next == LagBox::Slope && contourOption) next = LagBox::ContourLength;
  else if (next == LagBox::ContourLength && box == LagBox::Slope && !contourOption) next = LagBox::Length;
  else if (next >= LagBox::Tc) next = LagBox::Length;
  return next;
}

double LagTime(double length, double slopePercent, double adjustedCN, bool englishUnits) {
  if (!(length > 0 && slopePercent > 0 && adjustedCN > 0)) return kNoValue;
  const double storage = 1000.0 / adjustedCN - 9.0;
  if (!(storage > 0)) return kNoValue;
  const double k = englishUnits ? 1140.0 : 440.7639;
  const double tc = std::pow(length, 0.8) * std::pow(storage, 0.7) / (k * std::sqrt(slopePercent));
  return std::isfinite(tc) ? tc : kNoValue;
}

double ContourSlope(double interval, double contourLength, double area, bool englishUnits) {
  const double perUnit = englishUnits ? 5280.0 * 5280.0 : 1000.0 * 1000.0;
  return 100.0 * interval * contourLength / (area * perUnit);
}

LagResult ComputeLag(const ArcTable& table, const LagInputs& in) {
  LagResult r;
  const bool haveSlope = !Trim(in.slope).empty();
  const bool haveContours = !Trim(in.contourLength).empty() && !Trim(in.contourInterval).empty();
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
    r.label = kSlopeLabelNoArea;
  }

  const double tc = LagTime(length, slope, AdjustCurveNumber(table, cn, in.reduction, in.arc), in.englishUnits);
  r.tc = ResultBoxText(tc, 3);
  return r;
}

}  // namespace syl
