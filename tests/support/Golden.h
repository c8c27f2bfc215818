// Golden files: the bytes a writer is expected to give, kept under tests/fixtures.
//
//     EXPECT_GOLDEN("reach/accepted.expected.tmp", ReadFileBytes(temp(kReach))) << "after Accept";
//
// compares the bytes with the fixture's, as EXPECT_EQ does; a fixture that does not exist fails
// it, whatever the writer gave (empty output too). With SYLVANOR_REFRESH_GOLDEN=1 (that value
// only) it instead rewrites each pure expected output ("*.expected.*") that differs from what
// the writer gave, or creates it (and its folder) when it does not exist, and passes, so that a
// change of layout or a new fixture is reviewed as the fixtures' diff:
//
//     SYLVANOR_REFRESH_GOLDEN=1 ctest -R Reach && git diff tests/fixtures
//
// (a created one shows in git status).
// Any other fixture is taken for one that a test reads as input (a round trip reads, writes
// and compares the same file): it is compared in both modes and never rewritten; Fixture()
// refuses an expected output as a test's input (support/TempFolder.h). A fixture is
// replaced whole (a new file renamed over it). A refresh keeps no record outside its test
// program, so ctest runs side by side never meet: two checks of one expected output with
// different bytes in one test program fail the refresh, naming it, and leave it as the first
// left it; under ctest, where each test is a program of its own, the run without the switch
// that follows the refresh fails the test whose bytes the fixture does not hold, naming it.
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace syltest {

// Whether the golden fixtures are being refreshed: SYLVANOR_REFRESH_GOLDEN is "1".
bool RefreshingGolden();

// The bytes of an expected output, for a test that builds its own expectation from one; a
// missing one fails the test.
std::string ExpectedBytes(const std::string& fixture);

// One comparison: the fixture's bytes and the writer's, or, while refreshing, an expected
// output rewritten with the writer's bytes where they differ.
struct Golden {
  // `file` and `line` are the test's, for the failures it reports itself.
  static Golden Check(const std::string& fixture, std::string actual, const char* file, int line);
  bool refreshed = false;  // nothing left to compare: refreshed, or missing and reported
  std::string fixture;
  std::string expected;
  std::string actual;
  const char* note = "";
};

}  // namespace syltest

#define EXPECT_GOLDEN(golden_fixture, golden_bytes)                                                  \
  GTEST_AMBIGUOUS_ELSE_BLOCKER_                                                                       \
  if (const ::syltest::Golden golden_ =                                                               \
          ::syltest::Golden::Check((golden_fixture), (golden_bytes), __FILE__, __LINE__);             \
      golden_.refreshed)                                                                              \
    ;                                                                                                 \
  else                                                                                                \
    EXPECT_EQ(golden_.expected, golden_.actual) << "golden file " << golden_.fixture << golden_.note << ": "
