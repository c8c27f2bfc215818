// The 24-hour rainfall distributions of the two precipitation converters, computed in
// process from one return period's depths. Expected ordinates were worked out separately in
// single precision from the documented formulas.

#include "converters/precipitation/Distribution.h"

#include <cmath>
#include <string>
#include <vector>

#include "PrecipitationFixture.h"
#include "converters/precipitation/Pluvora.h"

using conv::housekeeping;
using namespace conv::pluvora;

namespace {

class Distribution : public PrecipitationLibrary {
 protected:
  float Q(int i) const { return housekeeping.dist_24_hour[i]; }
  float R(int k) const { return housekeeping.raw_dist[k]; }
};

// A typical site's 1-year depths, 5 minutes to 24 hours.
const std::vector<float> kTypical = {0.409f, 0.640f, 0.794f, 1.075f, 1.382f,
                                     1.690f, 1.843f, 2.125f, 2.342f, 2.560f};

void Set(int period, const std::vector<float>& depths) {
  for (int d = 1; d <= 10; ++d) housekeeping.duration_precip[period][d] = depths[d - 1];
}

// What both variants share: the breakpoints, the mirrored second half and the 6-minute
// peak just after 12 hours.
TEST_F(Distribution, BothVariantsNestTheDepthsAboutNoon) {
  const std::vector<std::vector<float>> rows = {
      kTypical,
      {0.10f, 0.16f, 0.20f, 0.28f, 0.37f, 0.60f, 0.80f, 1.30f, 1.90f, 2.80f},
      {1.20f, 1.80f, 2.20f, 2.90f, 3.50f, 3.90f, 4.10f, 4.40f, 4.70f, 5.00f}};
  for (auto compute : {Compute_RF_table_sm, Compute_RF_table_ns}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(::testing::Message() << "5-minute depth " << row[0]);
      Set(3, row);
      compute(3);
      const auto& ratio = housekeeping.ratio;
      EXPECT_EQ(ratio[5], row[4] / row[9]);
      EXPECT_EQ(R(5), 0.5f - ratio[5] / 2.0f);
      EXPECT_EQ(R(10), 0.5f);
      EXPECT_EQ(R(14), 1.0f - R(6));
      EXPECT_EQ(Q(1), 0.0f);
      EXPECT_EQ(Q(116), R(5));  // 11.5 hours: the 60-minute depth centred on noon
      EXPECT_EQ(Q(119), R(6) + 0.4f * (R(7) - R(6)));
      EXPECT_EQ(Q(241), 1.0f);
      for (int i = 122; i <= 240; ++i) ASSERT_EQ(Q(i), 1.0f - Q(242 - i)) << i;
      const float six_minutes = ratio[1] + 0.2f * (ratio[2] - ratio[1]);
      EXPECT_EQ(housekeeping.max_6_min_ratio, six_minutes);
      EXPECT_NEAR(Q(122) - Q(121), six_minutes, 1e-6);
      EXPECT_EQ(ErrorText(), "");
    }
  }
}

TEST_F(Distribution, RampsThatFitAtOnceTakeOneTrial) {
  // The shortfall at 11.5 hours is not negative with the first multiplier (0.97).
  Set(1, {0.10f, 0.16f, 0.20f, 0.28f, 0.37f, 0.60f, 0.80f, 1.30f, 1.90f, 2.80f});
  Compute_RF_table_sm(1);
  EXPECT_EQ(Q(2), 0.00234681438f);
  EXPECT_EQ(Q(50), 0.128244787f);
  EXPECT_EQ(Q(61), 0.161390096f);
  EXPECT_EQ(Q(115), 0.426826805f);
  EXPECT_EQ(Q(117), 0.440035701f);  // R(5) + 0.38 (R(6) - R(5))
  EXPECT_EQ(Q(118), 0.44646427f);   // R(5) + 0.78 (R(6) - R(5))
  EXPECT_EQ(Q(121), 0.491428584f);
  EXPECT_EQ(ErrorText(), "");
}

TEST_F(Distribution, RampsThatOvershootAtEveryMultiplierAreReportedOnce) {
  // A 60-minute depth far above the 30-minute one: even the 59th multiplier (0.39)
  // overshoots. One message for the return period, in years; the table is still finished
  // from the last trial, and with its first ordinate below 0 the writer drops its ordinates.
  Set(4, {0.05f, 0.10f, 0.15f, 0.20f, 2.00f, 2.10f, 2.20f, 2.30f, 2.40f, 2.50f});
  Compute_RF_table_sm(4);
  EXPECT_EQ(ErrorText(),
            " Slope Multiplier for 10 year storm is less than 0.4.  Rainfall data too \r\n"
            "         irregular to develop a rainfall distribution.\r\n"
            "\r\n");
  EXPECT_EQ(Q(2), -0.000339248567f);
  EXPECT_EQ(Q(50), -0.00419119466f);
  EXPECT_EQ(Q(115), 0.0711399466f);
  EXPECT_EQ(Q(116), R(5));

  Write_Sylvanor_rain_table(Variant::Smoothed, 4);
  EXPECT_EQ(InputText(), "          10_yr_sm            0.1" + std::string(47, ' ') + "\r\n");
}

struct WarningCase {
  const char* what;
  float two_hour, twelve_hour;
  const char* warning;  // the message, unwrapped
  // Ordinates at 0.1, 6, 11, 11.4 and 11.6 hours.
  float q2, q61, q111, q115, q117;
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.what; }

class NonSmoothedLimits : public Distribution, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(NonSmoothedLimits, ChangeTheCurveAndWarn) {
  const WarningCase& c = GetParam();
  std::vector<float> row = kTypical;
  row[5] = c.two_hour;
  row[8] = c.twelve_hour;
  Set(1, row);
  Compute_RF_table_ns(1);
  const std::vector<std::string> messages = convtest::Messages(ErrorText());
  if (c.warning) {
    EXPECT_EQ(messages, std::vector<std::string>{c.warning});
  } else {
    EXPECT_TRUE(messages.empty());
  }
  EXPECT_EQ(Q(2), c.q2);
  EXPECT_EQ(Q(61), c.q61);
  EXPECT_EQ(Q(91), R(2));  // every first curve passes through (9, R(2))
  EXPECT_EQ(Q(111), c.q111);
  EXPECT_EQ(Q(115), c.q115);
  EXPECT_EQ(Q(117), c.q117);
}

INSTANTIATE_TEST_SUITE_P(
    Pluvora_ns, NonSmoothedLimits,
    ::testing::Values(
        WarningCase{"within", 1.690f, 2.342f, nullptr, 0.000248696742f, 0.0425781012f, 0.169921875f,
                    0.215623856f, 0.248568967f},
        // 12 hours above U: the first curve starts with zero slope, Q = R(2) (t / 9)^2.
        WarningCase{"W1", 1.690f, 2.432f,
                    " ***** Warning  12-hr rainfall for   1-year exceeds  2.367 inches. Value "
                    "changed to  2.367 inches to develop rainfall distribution. *****",
                    1.0489005e-05f, 0.0377604142f, 0.169921875f, 0.215623856f, 0.248568967f},
        // 12 hours below L: the first curve ends with zero slope at 9 hours.
        WarningCase{"W2", 1.690f, 2.150f,
                    " ***** Warning  12-hr rainfall for   1-year is less than  2.173 inches. "
                    "Value changed to  2.173 inches to develop rainfall distribution. *****",
                    0.00187753187f, 0.0755208358f, 0.169921875f, 0.215623856f, 0.248568967f},
        // 2 hours below the middle of 60 minutes and 3 hours: the third curve is moved (and
        // is so flat before 11.5 hours that the 11.6-hour fraction is capped at 0.399).
        WarningCase{"W3", 1.450f, 2.342f,
                    " ***** Warning  2-hr rainfall for   1-year is less than  1.507 inches. "
                    "Value changed to  1.507 inches to develop rainfall distribution. *****",
                    0.000248696742f, 0.0425781012f, 0.205615044f, 0.228474617f, 0.254002541f},
        WarningCase{"W4", 1.750f, 2.342f,
                    " ***** Warning  2-hr rainfall for   1-year is more than  1.718 inches. "
                    "Value changed to  1.718 inches to develop rainfall distribution. *****",
                    0.000248696742f, 0.0425781012f, 0.164502144f, 0.213672638f, 0.2475546f}),
    [](const ::testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.what); });

}  // namespace
