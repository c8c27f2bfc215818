/*
 * Fixes the rules for turning text into numbers and back with tables of literal cases. The strict
 * check must accept the whole text apart from outer blanks, while the lenient readers take a
 * numeric prefix and give 0 when there is none. Writing either rounds to a given number of
 * decimals or picks a general form with an exponent where needed.
 */
#include "toolkit/Numbers.h"

#include <gtest/gtest.h>

using namespace syl;

TEST(Numbers, NumericTest) {
  for (const char* yes : {"0", " 12 ", "-3.5", "+.5", "5.", "1E-05", "1.5e+3", "2D2"})
    EXPECT_TRUE(IsNumeric(yes)) << yes;
  for (const char* no : {"", "  ", ".", "-", "1e", "1.2.3", "12a", "a12", "1 2", "e5", "0x10"})
    EXPECT_FALSE(IsNumeric(no)) << no;
}

TEST(Numbers, LeadingNumberReadsThePrefix) {
  // Inner blanks are skipped here, so "1 2 3" reads as 123, and an exponent letter without digits
  // is ignored.
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"12abc", 12}, {"  -3.5 ft", -3.5}, {"abc", 0}, {"", 0},
               {"1 2 3", 123}, {"2.5E2x", 250},    {"7e", 7}, {".5.5", 0.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value, LeadingNumber(c.text)) << c.text;
}

TEST(Numbers, UnspacedLeadingNumberStopsAtAnInnerBlank) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"  2.5", 2.5}, {"1 5", 1}, {"3abc", 3}, {"- 2", 0}, {"x1", 0}, {"", 0}, {"1e1 0", 10}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value, LeadingNumberUnspaced(c.text)) << c.text;
}

TEST(Numbers, RoundedShortestDecimalText) {
  // 1.0625 and 1.1875 are exact in binary, so they are true ties at three decimals and go to the
  // even digit.
  struct Case {
    double x;
    int decimals;
    const char* text;
  } cases[] = {{1.5, 3, "1.5"},           {2.0004, 3, "2"},       {0.4567, 3, "0.457"},
               {1.0625, 3, "1.062"},      {1.1875, 3, "1.188"},   {0.00001, 5, "0.00001"},
               {0.000004, 5, "0"},        {1234567.123456, 5, "1234567.12346"},
               {-0.0001, 3, "0"},         {-2.5, 0, "-2"}};
  for (const auto& c : cases) EXPECT_EQ(c.text, FormatRounded(c.x, c.decimals)) << c.x;
}

TEST(Numbers, RoundsHalvesToEven) {
  EXPECT_EQ(2, RoundHalfEven(2.5));
  EXPECT_EQ(4, RoundHalfEven(3.5));
  EXPECT_EQ(-2, RoundHalfEven(-2.5));
  EXPECT_EQ(3, RoundHalfEven(2.51));
}

TEST(Numbers, GeneralTextForm) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {{0, "0"},          {12, "12"},          {-5, "-5"},       {0.5, "0.5"},
               {2.25, "2.25"},    {0.00001, "1E-05"},  {0.0001, "0.0001"}, {1e15, "1E+15"},
               {123456789012345.0, "123456789012345"}, {1.5e-7, "1.5E-07"}, {0.1 + 0.2, "0.3"}};
  for (const auto& c : cases) EXPECT_EQ(c.text, FormatGeneral(c.x)) << c.x;
  // The float widens to about 0.10000000149, and seven significant digits hide that error.
  EXPECT_EQ("0.1", FormatGeneral(static_cast<float>(0.1), 7));
}
