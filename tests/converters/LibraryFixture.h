// A converter library set up as a program run would have it: fresh state, the river
// catalogue with its data-set name, and an error file whose contents the test reads back.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConverterTestSupport.h"
#include "converters/common/housekeeping.h"
#include "converters/common/units.h"

class ConverterLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    conv::Reset_Housekeeping();
    conv::housekeeping.group = "HEC-RAS Data";
    conv::housekeeping.catalogue = conv::Catalogue::River;
    conv::housekeeping.rec_no = 5;
    OpenErrorFile();
  }
  void TearDown() override { conv::Reset_Housekeeping(); }

  // The bytes written to the error file since the last call.
  std::string ErrorText() {
    conv::Close_Unit(conv::housekeeping.error_unit_number);
    std::string text = convtest::ReadFile(ErrorPath());
    OpenErrorFile();
    return text;
  }
  // The messages written since the last call, unwrapped.
  std::vector<std::string> Written() { return convtest::Messages(ErrorText()); }

  std::string ErrorPath() const { return dir_ / "messages.err"; }
  convtest::TempDir dir_;

 private:
  void OpenErrorFile() {
    conv::Create_Output_Unit(conv::housekeeping.error_unit_number, ErrorPath());
  }
};
