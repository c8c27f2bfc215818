// The main of the test programs without windows: a home of their own, then the tests.
#include <gtest/gtest.h>

#include "support/TestHome.h"

int main(int argc, char** argv) {
  syltest::TestHome home;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
