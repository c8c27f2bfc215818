/*
 * Checks lookup, iteration and debug assertions on a sparse array.
 */
#include "toolkit/ControlArray.h"

#include <gtest/gtest.h>

using syl::ControlArray;

TEST(ControlArray, MembersByIndexAndAMissingIndexStopsDebugBuilds) {
  int five = 5, seven = 7;
  ControlArray<int> a;
  a.add(7, &seven);
  a.add(5, &five);
  EXPECT_EQ(&five, a[5]);
  EXPECT_EQ(&seven, a.at(7));
  EXPECT_EQ(nullptr, a.find(6));  // asking on purpose
  EXPECT_TRUE(a.contains(5));
  int order[2], n = 0;
  // 7 was added before 5, yet iteration must go by rising index.
  for (const auto& [i, member] : a) order[n++] = i;
  EXPECT_EQ(5, order[0]);
  EXPECT_EQ(7, order[1]);
  // With NDEBUG defined the statement merely runs.
  EXPECT_DEBUG_DEATH(a[6], "no control at this index");
  EXPECT_DEBUG_DEATH(a.add(5, &seven), "given once");
}
