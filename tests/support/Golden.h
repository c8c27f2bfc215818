// Golden files: the bytes a writer is expected to give, kept under tests/fixtures.
//
//     EXPECT_GOLDEN("reach/accepted.tmp", ReadFileBytes(temp(kReach))) << "after Accept";
//
// compares the bytes with the fixture's, as EXPECT_EQ does. With SYLVANOR_REFRESH_GOLDEN set
// (to anything but empty or 0) it instead rewrites each fixture that differs from what the
// writer gave and passes, so that a change of layout is reviewed as the fixtures' diff:
//
//     SYLVANOR_REFRESH_GOLDEN=1 ctest -R Reach && git diff tests/fixtures
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace syltest {

// Whether the golden fixtures are being refreshed.
bool RefreshingGolden();

// One comparison: the fixture's bytes and the writer's, or, while refreshing, the fixture
// rewritten with the writer's bytes where they differ.
struct Golden {
  static Golden Check(const std::string& fixture, std::string actual);
  bool refreshed = false;
  std::string fixture;
  std::string expected;
  std::string actual;
};

}  // namespace syltest

#define EXPECT_GOLDEN(golden_fixture, golden_bytes)                                              \
  GTEST_AMBIGUOUS_ELSE_BLOCKER_                                                                   \
  if (const ::syltest::Golden golden_ = ::syltest::Golden::Check((golden_fixture), (golden_bytes)); \
      golden_.refreshed)                                                                          \
    ;                                                                                             \
  else                                                                                            \
    EXPECT_EQ(golden_.expected, golden_.actual) << "golden file " << golden_.fixture << ": "
