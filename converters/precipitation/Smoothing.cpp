#include "converters/precipitation/Smoothing.h"

#include <array>
#include <cmath>
#include <string>

#include "converters/common/fields.h"
#include "converters/common/housekeeping.h"
#include "converters/common/units.h"
#include "converters/precipitation/Pluvora.h"

// Single precision throughout: the searches step the 5-minute depth by 0.01 inch and
// compare errors of neighbouring trials, so the number of trials depends on it.

namespace conv::pluvora {

namespace {

using Row = std::array<float, kDurations + 1>;  // index 1..10

// Natural logarithms of the ratios of a duration to 5 or to 60 minutes.
constexpr float kLn2 = 0.6931472f;
constexpr float kLn3 = 1.0986123f;
constexpr float kLn6 = 1.7917595f;
constexpr float kLn12 = 2.4849067f;
constexpr float kLn24 = 3.1780539f;
constexpr float kLn36 = 3.583519f;
constexpr float kLn72 = 4.276666f;
constexpr float kLn144 = 4.9698133f;
constexpr float kLn288 = 5.6629605f;

constexpr float kStep = 0.01f;        // change of the trial 5-minute depth, inches
constexpr float kLeastDepth = 0.04f;  // a trial needs a 5-minute depth above this
constexpr int kTwoLineTrials = 51;
constexpr int kOneLineTrials = 21;

int report() { return housekeeping.information_unit_number; }

// Fields of the report: `lead`, then the values, each as `width` columns with `decimals`
// decimals, each after one blank when `spaced`.
std::string values(const Row& v, int first, int width, int decimals, bool spaced) {
  std::string s;
  for (int d = first; d <= kDurations; ++d) {
    if (spaced) s += ' ';
    s += Fixed_Field(v[d], width, decimals);
  }
  return s;
}

// The search for the 5-minute depth p, from `p`, at most `last` trials; `trial(p)` computes
// the smoothed depths of one trial and returns its error. Returns the final p.
//
// The first trial is followed by a step of -0.01 inch; during trials 2 to 5 the step turns
// whenever the error rose; from trial 6 on, the first rise of the error turns the step one
// last time, and the search ends after the next trial (which repeats the best depth).
template <class Trial>
float search(float p, int last, Trial trial) {
  float step = 0.0f;
  float previous = 0.0f;
  bool turned = false;
  for (int k = 1; k <= last; ++k) {
    if (!(p > kLeastDepth)) break;
    const float error = trial(p);
    if (k == 1) {
      step = -kStep;
      p = p + step;
    } else if (k <= 5) {
      if (error > previous) step = -step;
      p = p + step;
    } else {
      if (turned) break;
      if (error > previous) {
        step = -step;
        turned = true;
      }
      if (k == last) break;
      p = p + step;
    }
    previous = error;
  }
  return p;
}

}  // namespace

void Calculate_increm_intensity(int period) {
  const auto& P = housekeeping.duration_precip[period];
  auto& I = housekeeping.inc_int[period];
  I[1] = 12.0f * P[1];
  I[2] = 12.0f * (P[2] - P[1]);
  I[3] = 12.0f * (P[3] - P[2]);
  I[4] = 4.0f * (P[4] - P[3]);
  I[5] = 2.0f * (P[5] - P[4]);
  I[6] = P[6] - P[5];
  I[7] = P[7] - P[6];
  I[8] = (P[8] - P[7]) / 3.0f;
  I[9] = (P[9] - P[8]) / 6.0f;
  I[10] = (P[10] - P[9]) / 12.0f;

  Write_Line(report(), "Data Smoothing Information  " + Fit(frequency_name[period], 10));
  Write_Line(report(), "");
  Write_Line(report(),
             "Duration    5-min   10-min  15-min  30-min  60-min   2-hr    3-hr    6-hr   12-hr   "
             "24-hr");
  Write_Line(report(), "Precip   " + values(P, 1, 7, 2, true));
  Write_Line(report(), "Inc_Int  " + values(I, 1, 7, 3, true));
}

void Smooth_RF_data(int period) {
  Calculate_increm_intensity(period);
  const Row P = housekeeping.duration_precip[period];
  auto& I = housekeeping.inc_int[period];
  // The smoothed depths; where no search sets them they stay as read.
  Row S = P;

  auto two_lines = [&](float p) {
    float L0 = std::log(12.0f * p);
    float L60 = std::log(I[5]);
    S[1] = p;
    S[5] = P[5];
    S[10] = P[10];
    // 5 to 60 minutes, the 60-minute intensity scaled until the line meets the 60-minute
    // depth.
    for (int pass = 1; pass <= 12; ++pass) {
      const float b = (L60 - L0) / kLn12;
      I[1] = std::exp(L0);
      I[2] = std::exp(L0 + b * kLn2);
      I[3] = std::exp(L0 + b * kLn3);
      I[4] = std::exp(L0 + b * kLn6);
      S[2] = p + I[2] / 12.0f;
      S[3] = S[2] + I[3] / 12.0f;
      S[4] = S[3] + I[4] / 4.0f;
      const float s = S[4] + I[5] / 2.0f;
      if (std::fabs(P[5] - s) < 0.005f) break;
      I[5] = I[5] * P[5] / s;
      L60 = std::log(I[5]);
    }
    // 60 minutes to 24 hours, the 24-hour intensity scaled until the line meets the
    // 24-hour depth.
    L60 = std::log(I[5]);
    float L24 = std::log(I[10]);
    for (int pass = 1; pass <= 20; ++pass) {
      const float b = (L24 - L60) / kLn24;
      I[6] = std::exp(L60 + b * kLn2);
      I[7] = std::exp(L60 + b * kLn3);
      I[8] = std::exp(L60 + b * kLn6);
      I[9] = std::exp(L60 + b * kLn12);
      S[6] = P[5] + I[6];
      S[7] = S[6] + I[7];
      S[8] = S[7] + 3.0f * I[8];
      S[9] = S[8] + 6.0f * I[9];
      const float s = S[9] + 12.0f * I[10];
      if (std::fabs(P[10] - s) < 0.01f) break;
      I[10] = I[10] * P[10] / s;
      L24 = std::log(I[10]);
    }
    float error = 0.0f;
    for (int d = 1; d <= 4; ++d) error = error + (S[d] - P[d]) * (S[d] - P[d]);
    return error;
  };

  auto one_line = [&](float p) {
    const float L0 = std::log(12.0f * p);
    float L24 = std::log(I[10]);
    S[1] = p;
    S[10] = P[10];
    static constexpr std::array<float, 10> ln_ratio = {0.0f,  0.0f,  kLn2,  kLn3,  kLn6,
                                                       kLn12, kLn24, kLn36, kLn72, kLn144};
    for (int pass = 1; pass <= 12; ++pass) {
      const float b = (L24 - L0) / kLn288;
      I[1] = std::exp(L0);
      for (int d = 2; d <= 9; ++d) I[d] = std::exp(L0 + b * ln_ratio[d]);
      S[2] = p + I[2] / 12.0f;
      S[3] = S[2] + I[3] / 12.0f;
      S[4] = S[3] + I[4] / 4.0f;
      S[5] = S[4] + I[5] / 2.0f;
      S[6] = S[5] + I[6];
      S[7] = S[6] + I[7];
      S[8] = S[7] + 3.0f * I[8];
      S[9] = S[8] + 6.0f * I[9];
      const float s = S[9] + 12.0f * I[10];
      if (std::fabs(P[10] - s) < 0.005f) break;
      I[10] = I[10] * P[10] / s;
      L24 = std::log(I[10]);
    }
    float error = 0.0f;
    for (int d = 1; d <= 9; ++d) error = error + (S[d] - P[d]) * (S[d] - P[d]);
    return error;
  };

  float p = search(P[1], kTwoLineTrials, two_lines);
  // Two lines only where the second falls clearly below the first at 60 minutes.
  if (I[6] >= 0.98f * I[5]) p = search(P[1], kOneLineTrials, one_line);

  S[1] = p;
  I[1] = 12.0f * S[1];
  Row difference{};
  for (int d = 1; d <= kDurations; ++d) difference[d] = S[d] - P[d];

  Write_Line(report(), "Sm_Precip" + values(S, 1, 7, 2, true));
  Write_Line(report(), "Sm_Inc_Int" + Fixed_Field(I[1], 7, 3) + values(I, 2, 7, 3, true));
  Write_Line(report(),
             "Precip_dif" + Fixed_Field(difference[1], 7, 3) + values(difference, 2, 8, 3, false));
  Write_Line(report(), "");
  housekeeping.duration_precip[period] = S;
}

void Write_Smoothing_Heading() {
  std::string path = housekeeping.input_file_name;
  if (path.size() < 1024) path.resize(1024, ' ');
  Write_Line(
      report(),
      "This file contains a summary of original and smoothed NOAA 14 precipitation data for");
  Write_Line(report(), path);
  Write_Line(report(), "");
  Write_Line(report(), "Explanatory notes are included at the end of this file.");
  Write_Line(report(), "");
}

void Write_Smoothing_Notes() {
  static const char* const kNotes[] = {
      "",
      "Explanatory notes:",
      " 1. The first line is the original NOAA 14 data for the given return period.",
      " 2. The second line is the incremental intensity (inches/hour) for the return period.",
      "    The incremental intensity is defined as the difference in precipitation divided by ",
      "    the difference in duration.",
      "    The relationship of incremental intensity versus duration is the information being",
      "    smoothed. The incremental intensity (ii) for the 5 minute duration is the",
      "    precipitation divided by 1/12 hr. The ii for the 10 minute duration is the difference",
      "    between the 10 minute and 5 minute precipitation divided by 1/12 hr.  The ii for the ",
      "    12 hour duration is the 12-hour precipitation minus the 6-hour precipitation",
      "    divided by 6 hours.",
      " 3. The third line is the smoothed precipitation data for the given return period.",
      " 4. The fourth line is the incremental intensity of the smoothed data for the given ",
      "    return period. Sylvanor tries to fit the data with two line segments.",
      "    One from 5-minutes to 60-minutes and the other from 60-minutes to 24-hours.",
      "    If this cannot be fitted, then one line segment is fitted from 5-minutes to 24-hours.",
      " 5. The fifth line is the difference between the original data and smoothed data.",
      "    If there are two line segments then the precipitation values for 60-minutes  ",
      "    and 24-hours are not changed (difference is 0.0). If there is one line",
      "    segment, the 24-hour value is not changed.",
  };
  for (const char* line : kNotes) Write_Line(report(), line);
}

}  // namespace conv::pluvora
