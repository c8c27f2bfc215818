// The main of the test programs without windows: a home of their own, a broken rule stopping
// the program at once, then the tests.
#include <gtest/gtest.h>

#include "support/TestHome.h"
#include "toolkit/ProgramCheck.h"

int main(int argc, char** argv) {
  syltest::TestHome home;
  syl::SetStopOnBrokenRule(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
