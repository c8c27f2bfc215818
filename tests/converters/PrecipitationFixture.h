// The precipitation converters' library set up as a run would have it: fresh state, the
// precipitation catalogue with its data-set name, and an error file, a smoothing report and
// an input file whose contents the test reads back.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "ConverterTestSupport.h"
#include "converters/common/housekeeping.h"
#include "converters/common/units.h"

class PrecipitationLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    conv::Reset_Housekeeping();
    conv::housekeeping.group = "NOAA 14 Data";
    conv::housekeeping.catalogue = conv::Catalogue::Precipitation;
    Open(conv::housekeeping.error_unit_number, "run.err");
    Open(conv::housekeeping.information_unit_number, "run.dff");
    Open(conv::housekeeping.output_unit_number, "run.inp");
  }
  void TearDown() override { conv::Reset_Housekeeping(); }

  // The bytes written to a file since the last call.
  std::string ErrorText() { return Take(conv::housekeeping.error_unit_number, "run.err"); }
  std::string ReportText() { return Take(conv::housekeeping.information_unit_number, "run.dff"); }
  std::string InputText() { return Take(conv::housekeeping.output_unit_number, "run.inp"); }

  // Sets the ten depths (5 minutes to 24 hours) of a return period.
  void SetDepths(int period, std::initializer_list<float> depths) {
    int d = 1;
    for (float v : depths) conv::housekeeping.duration_precip[period][d++] = v;
  }

  convtest::TempDir dir_;

 private:
  void Open(int unit, const std::string& name) { conv::Create_Output_Unit(unit, dir_ / name); }
  std::string Take(int unit, const std::string& name) {
    conv::Close_Unit(unit);
    std::string text = convtest::ReadFile(dir_ / name);
    Open(unit, name);
    return text;
  }
};
