#include "converters/precipitation/Distribution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "converters/common/fields.h"
#include "converters/common/housekeeping.h"
#include "converters/common/messages.h"
#include "converters/precipitation/Pluvora.h"

// Everything here is single precision: the constants are float literals, so no expression
// is widened to double.

namespace conv::pluvora {

namespace {

// Ordinates: Q(i) is the cumulative fraction at (i - 1) * 0.1 hours; Q(116) is at 11.5
// hours, Q(121) at 12 hours.
constexpr int kAt11_5 = 116;
constexpr int kLast = 241;

// The ratios, the 19 breakpoints and Q(1).
void first_steps(int period) {
  const auto& P = housekeeping.duration_precip[period];
  auto& ratio = housekeeping.ratio;
  auto& R = housekeeping.raw_dist;
  auto& Q = housekeeping.dist_24_hour;
  for (int d = 1; d <= kDurations; ++d) ratio[d] = P[d] / P[kDurations];
  // R(k), k = 1..9: the fraction at the start of duration 10 - k centred on 12 hours;
  // R(11..19): the fraction at its end.
  for (int k = 1; k <= 9; ++k) R[k] = 0.5f - ratio[10 - k] / 2.0f;
  R[10] = 0.5f;
  for (int k = 11; k <= 19; ++k) R[k] = 1.0f - R[20 - k];
  Q.fill(0.0f);
  Q[1] = 0.0f;
}

// 11.8 and 11.9 hours, the mirrored second half, and the 6-minute peak just after 12 hours.
void last_steps() {
  const auto& ratio = housekeeping.ratio;
  const auto& R = housekeeping.raw_dist;
  auto& Q = housekeeping.dist_24_hour;
  Q[119] = R[6] + 0.4f * (R[7] - R[6]);
  Q[120] = R[7] + 0.6f * (R[8] - R[7]);
  for (int i = 122; i <= 240; ++i) Q[i] = 1.0f - Q[242 - i];
  Q[kLast] = 1.0f;
  housekeeping.max_6_min_ratio = ratio[1] + 0.2f * (ratio[2] - ratio[1]);
  Q[121] = Q[122] - housekeeping.max_6_min_ratio;
}

// B / A as the comparisons see it, without dividing by zero: 0/0 is not a number (it
// passes no test), a nonzero value over 0 is infinite.
float quotient(float b, float a) {
  if (a != 0.0f) return b / a;
  if (b == 0.0f || std::isnan(b)) return std::numeric_limits<float>::quiet_NaN();
  return std::copysign(std::numeric_limits<float>::infinity(), b) *
         (std::signbit(a) ? -1.0f : 1.0f);
}

// A quadratic A t^2 + B t + C at ordinate i (t = (i - 1) / 10 hours).
float curve(int i, float a, float b, float c = 0.0f) {
  const float t = static_cast<float>(i - 1) / 10.0f;
  return t * t * a + static_cast<float>(i - 1) * b / 10.0f + c;
}

// The 12-hour and 2-hour warnings: " ***** Warning  <what> for <year, 3 columns>-year
// <relation> <value> inches. Value changed to <value> inches to develop rainfall
// distribution. *****", the value in 6 columns with 3 decimals.
void warn(const char* what, int period, const char* relation, float value) {
  char year[16];
  std::snprintf(year, sizeof year, "%3d", storm_year[period]);
  const std::string v = Fixed_Field(value, 6, 3);
  housekeeping.message = std::string(" ***** Warning  ") + what + " rainfall for " + year +
                         "-year " + relation + " " + v + " inches. Value changed to " + v +
                         " inches to develop rainfall distribution. *****";
  write_warning();
}

// The parabola through (10.5, r3), (11, r4), (11.5, r5).
struct Parabola {
  float a, b, c;
};
Parabola third_curve(float r3, float r4, float r5) {
  Parabola k;
  k.a = 2.0f * (r3 + r5 - 2.0f * r4);
  k.b = (r5 - r3) - 22.0f * k.a;
  k.c = (r4 - 121.0f * k.a) - 11.0f * k.b;
  return k;
}

}  // namespace

void Compute_RF_table_sm(int period) {
  first_steps(period);
  const auto& R = housekeeping.raw_dist;
  auto& Q = housekeeping.dist_24_hour;

  // Mean intensities between the breakpoints (fraction of the 24-hour depth per hour),
  // and the intensities at 6, 9, 10.5, 11 and 11.5 hours.
  const float s1 = R[1] / 6.0f;
  const float s2 = (R[2] - R[1]) / 3.0f;
  const float s3 = (R[3] - R[2]) / 1.5f;
  const float s4 = (R[4] - R[3]) / 0.5f;
  const float s5 = (R[5] - R[4]) / 0.5f;
  const float s6 = (R[6] - R[5]) / 0.25f;
  const float m1 = (s1 + s2) / 2.0f;
  const float m2 = (s2 + s3) / 2.0f;
  const float m3 = (s3 + s4) / 2.0f;
  const float m4 = (s4 + s5) / 2.0f;
  const float m5 = (s5 + s6) / 2.0f;

  // Ramps of intensity scaled by the slope multiplier c, lowered until their cumulative
  // depth at 11.5 hours is no more than the target R(5).
  std::array<float, kAt11_5 + 1> C{};
  float shortfall = 0.0f;
  float c = 0.97f;
  for (int trial = 1; trial <= 59; ++trial) {
    float q1 = c * (m1 - (m2 - m1) / 2.0f);
    if (q1 < 0.0f) q1 = 0.0f;
    C[1] = 0.0f;
    float q = q1;
    auto ramp = [&](int first, int last, float increment) {
      for (int i = first; i <= last; ++i) {
        q = q + increment;
        C[i] = C[i - 1] + 0.1f * q;
      }
    };
    ramp(2, 61, (c * m1 - q1) / 60.0f);
    ramp(62, 91, c * (m2 - m1) / 30.0f);
    ramp(92, 106, c * (m3 - m2) / 15.0f);
    ramp(107, 111, c * (m4 - m3) / 5.0f);
    ramp(112, 116, c * (m5 - m4) / 5.0f);
    shortfall = R[5] - C[kAt11_5];
    if (shortfall >= 0.0f) break;
    if (c < 0.4f) {
      Err_Pass_A1I1(5, " ", storm_year[period]);
      break;
    }
    c = c - 0.01f;
  }

  // The shortfall (or the excess) spread in proportion to the ordinate number.
  for (int i = 2; i <= 115; ++i) Q[i] = C[i] + static_cast<float>(i) * shortfall / 115.0f;
  Q[116] = R[5];
  Q[117] = R[5] + 0.38f * (R[6] - R[5]);
  Q[118] = R[5] + 0.78f * (R[6] - R[5]);
  last_steps();
}

void Compute_RF_table_ns(int period) {
  first_steps(period);
  const auto& P = housekeeping.duration_precip[period];
  const float p60min = P[5], p2h = P[6], p3h = P[7], p6h = P[8], p12h = P[9], p24h = P[10];
  const auto& R = housekeeping.raw_dist;
  auto& Q = housekeeping.dist_24_hour;

  // 0 to 9 hours: A t^2 + B t through (6, R(1)) and (9, R(2)), unless the 12-hour depth
  // lies outside its limits.
  float a = (0.6666667f * R[2] - R[1]) / 18.0f;
  float b = (R[1] - 36.0f * a) / 6.0f;
  const float upper = (p24h / 1.5f) * (0.6666667f * p6h / p24h + 0.8333333f);
  if (p12h > upper) {
    a = R[2] / 81.0f;  // zero slope at the origin
    b = 0.0f;
    warn("12-hr", period, "exceeds", upper);
  }
  const float lower = 4.0f * p24h * (0.22222222f * p6h / p24h + 0.027777778f);
  if (p12h < lower) {
    b = R[2] / 4.5f;  // zero slope at 9 hours
    a = (R[2] - 9.0f * b) / 81.0f;
    warn("12-hr", period, "is less than", lower);
  }
  for (int i = 2; i <= 91; ++i) Q[i] = curve(i, a, b);

  // 9 to 10.5 hours: through (9, R(2)) and (10.5, R(3)).
  const float a2 = (0.85714287f * R[3] - R[2]) / 13.5f;
  const float b2 = (R[2] - 81.0f * a2) / 9.0f;
  for (int i = 92; i <= 105; ++i) Q[i] = curve(i, a2, b2);
  Q[106] = R[3];

  // 10.5 to 11.5 hours: through R(3), R(4), R(5); a 2-hour depth off the middle of the
  // 60-minute and 3-hour depths moves the middle point when the curve would turn too far.
  Parabola k = third_curve(R[3], R[4], R[5]);
  const float middle = (p60min + p3h) / 2.0f;
  if (p2h < middle && quotient(k.b, k.a) >= -23.0f) {
    const float changed = 2.0f * p24h * (0.5f - (R[3] + 3.0f * R[5]) / 4.0f) + 0.01f;
    const float r4 = 0.5f - 0.5f * changed / p24h;
    k = third_curve(R[3], r4, R[5]);
    warn("2-hr", period, "is less than", changed);
  }
  if (p2h > middle && quotient(k.b, k.a) <= -21.0f) {
    const float changed = 2.0f * p24h * (0.5f - (3.0f * R[3] + R[5]) / 4.0f) - 0.01f;
    const float r4 = 0.5f - 0.5f * changed / p24h;
    k = third_curve(R[3], r4, R[5]);
    warn("2-hr", period, "is more than", changed);
  }
  for (int i = 107; i <= 115; ++i) Q[i] = curve(i, k.a, k.b, k.c);

  // 11.5 to 11.7 hours: fractions of the 30-minute step that follow the last intensity.
  Q[116] = R[5];
  const float s = (Q[116] - Q[115]) / 0.1f;
  const float f1 = std::min(0.4337f - 0.867f * s, 0.399f);
  const float f2 = std::min(0.8182f - 0.4917f * s, 0.799f);
  Q[117] = R[5] + f1 * (R[6] - R[5]);
  Q[118] = R[5] + f2 * (R[6] - R[5]);
  last_steps();
}

}  // namespace conv::pluvora
