// Smoothing of one return period's depths (Pluvora_sm), in process: the smoothed depths
// that replace the row and the report block. Expected values were worked out separately in
// single precision from the documented searches.

#include <string>
#include <vector>

#include "PrecipitationFixture.h"
#include "converters/precipitation/Smoothing.h"

using conv::housekeeping;
using namespace conv::pluvora;

namespace {

class Smoothing : public PrecipitationLibrary {
 protected:
  // Smooths the 10-year row (index 4) and returns the report block.
  std::vector<std::string> Smooth(const std::vector<float>& depths) {
    for (int d = 1; d <= 10; ++d) housekeeping.duration_precip[4][d] = depths[d - 1];
    Smooth_RF_data(4);
    return convtest::SplitLines(ReportText());
  }
  float Smoothed(int d) const { return housekeeping.duration_precip[4][d]; }
};

const std::string kHead = "Data Smoothing Information  10-Year   ";
const std::string kDurations =
    "Duration    5-min   10-min  15-min  30-min  60-min   2-hr    3-hr    6-hr   12-hr   24-hr";

TEST_F(Smoothing, DataOnTwoStraightLinesStayAlmostAsTheyAre) {
  // Depths built from two log-log lines of incremental intensity (slopes -0.6 and -0.9),
  // rounded to 3 decimals.
  const std::vector<float> depths = {0.45f,  0.747f, 0.98f,  1.44f,  2.048f,
                                     2.7f,   3.152f, 3.879f, 4.659f, 5.494f};
  EXPECT_EQ(Smooth(depths),
            (std::vector<std::string>{
                kHead, "", kDurations,
                "Precip       0.45    0.75    0.98    1.44    2.05"
                "    2.70    3.15    3.88    4.66    5.49",
                "Inc_Int     5.400   3.564   2.796   1.840   1.216"
                "   0.652   0.452   0.242   0.130   0.070",
                "Sm_Precip    0.45    0.75    0.98    1.44    2.05"
                "    2.70    3.15    3.88    4.66    5.49",
                "Sm_Inc_Int  5.400   3.565   2.796   1.846   1.219"
                "   0.652   0.452   0.242   0.129   0.069",
                "Precip_dif  0.000   0.000   0.000   0.002   0.000"
                "   0.000   0.000  -0.001  -0.004   0.000",
                ""}));
  // The row is replaced; the 60-minute and 24-hour depths stay exactly.
  EXPECT_EQ(Smoothed(1), 0.45f);
  EXPECT_EQ(Smoothed(5), 2.048f);
  EXPECT_EQ(Smoothed(10), 5.494f);
  EXPECT_NE(Smoothed(4), 1.44f);
  EXPECT_EQ(ErrorText(), "");  // smoothing reports nothing
}

TEST_F(Smoothing, OneLineWhenTheSecondLineDoesNotFallBelowTheFirst) {
  // Intensities after 60 minutes as high as the 60-minute one: the two-line fit is given
  // up, and only the 24-hour depth is kept.
  const std::vector<std::string> block =
      Smooth({0.2f, 0.32f, 0.4f, 0.55f, 0.7f, 1.4f, 2.1f, 4.0f, 6.0f, 8.5f});
  ASSERT_EQ(block.size(), 9u);
  EXPECT_EQ(block[5],
            "Sm_Precip    0.18    0.32    0.44    0.71    1.13"
            "    1.77    2.32    3.58    5.52    8.50");
  EXPECT_EQ(block[6],
            "Sm_Inc_Int  2.160   1.657   1.419   1.089   0.836"
            "   0.641   0.549   0.421   0.323   0.248");
  EXPECT_EQ(block[7],
            "Precip_dif -0.020  -0.002   0.036   0.159   0.426"
            "   0.367   0.217  -0.420  -0.481   0.000");
  EXPECT_EQ(Smoothed(10), 8.5f);
  EXPECT_NE(Smoothed(5), 0.7f);
}

TEST_F(Smoothing, TheSearchStepsTheFiveMinuteDepth) {
  struct Case {
    const char* what;
    std::vector<float> depths;
    float five_minutes;  // the smoothed 5-minute depth
  };
  const std::vector<Case> cases = {
      // The two-line error falls at every trial: 51 trials, 50 steps of -0.01 from 1.5.
      {"two lines, error never rises",
       {1.5f, 1.51f, 1.52f, 1.53f, 4.0f, 4.5f, 4.8f, 5.2f, 5.6f, 6.0f}, 1.00000048f},
      // The one-line error falls at every trial: 21 trials, 20 steps from 0.3.
      {"one line, error never rises",
       {0.3f, 0.45f, 0.55f, 0.72f, 0.85f, 1.3f, 1.75f, 3.1f, 5.5f, 10.0f}, 0.100000001f},
      // The error rises at the second trial (0.39): the third repeats 0.40, the search
      // climbs to 0.45, where the error rises again, and ends after repeating 0.44.
      {"error rises at the second trial",
       {0.4f, 0.62f, 0.78f, 1.05f, 1.12f, 1.6f, 1.85f, 2.2f, 2.55f, 2.9f}, 0.439999968f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Smooth(c.depths);
    EXPECT_EQ(Smoothed(1), c.five_minutes);
    EXPECT_EQ(Smoothed(10), c.depths[9]);
  }
}

TEST_F(Smoothing, NoSearchForAFiveMinuteDepthOfPoint04OrLess) {
  // No trial may start: the depths stay as read, with differences of 0.000.
  const std::vector<float> depths = {0.04f, 0.07f, 0.09f, 0.12f, 0.15f,
                                     0.18f, 0.20f, 0.25f, 0.30f, 0.35f};
  const std::vector<std::string> block = Smooth(depths);
  ASSERT_EQ(block.size(), 9u);
  EXPECT_EQ(block[5],
            "Sm_Precip    0.04    0.07    0.09    0.12    0.15"
            "    0.18    0.20    0.25    0.30    0.35");
  EXPECT_EQ(block[6],
            "Sm_Inc_Int  0.480   0.360   0.240   0.120   0.060"
            "   0.030   0.020   0.017   0.008   0.004");
  EXPECT_EQ(block[7],
            "Precip_dif  0.000   0.000   0.000   0.000   0.000"
            "   0.000   0.000   0.000   0.000   0.000");
  for (int d = 1; d <= 10; ++d) EXPECT_EQ(Smoothed(d), depths[d - 1]) << d;
}

}  // namespace
