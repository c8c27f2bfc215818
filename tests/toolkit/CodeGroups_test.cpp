/*
 * Checks which option a stored code chooses, and that each option's own code leads back to it.
 */
#include "toolkit/CodeGroups.h"

#include <gtest/gtest.h>

#include <string>

using namespace syl;

TEST(CodeGroups, AStoredCodeChoosesItsOptionByItsFirstLetterInAnyCase) {
  struct Case {
    const char* code;
    // -1 means no option fits. Only the first character counts, so " Y" is a blank, 2.
    int option;
  } cases[] = {{"Y", 0}, {"y", 0}, {"n", 1}, {"No", 1}, {"", 2}, {" ", 2}, {" Y", 2}, {"x", -1}, {"1", -1}};
  for (const Case& c : cases) EXPECT_EQ(c.option, CodeOption(c.code)) << "[" << c.code << "]";
  // Each option stands for the code that chooses it again.
  for (int k = 0; k < kCodeOptions; ++k) EXPECT_EQ(k, CodeOption(std::string(1, OptionCode(k))));
  EXPECT_EQ(' ', OptionCode(kBlankOption));
}
