#include "toolkit/Globsubs.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/BrokenRules.h"
#include "toolkit/Numbers.h"
#include "toolkit/Sections.h"

using namespace syl;

TEST(AddField, WritesLeftJustifiedFieldsWithPointsForReals) {
  struct Case {
    std::string value;
    int width;
    bool isReal;
    std::string expected;
  } cases[] = {
      {"12", 10, true, "12.       "},
      {"1234567890", 10, true, "1234567890"},
      {" 5", 10, false, " 5        "},                // leading blank kept
      {" 5", 10, true, "5.        "},
      {"", 10, true, "          "},
      {"2.5", 10, true, "2.5       "},
      {"-5", 10, true, "-5.       "},
      {"A", 1, false, "A"},
  };
  for (const auto& c : cases) {
    std::string line = "head";
    AddField(line, c.value, c.width, c.isReal);
    EXPECT_EQ("head" + c.expected, line) << "value [" << c.value << "]";
  }
}

// A real field's point goes only where the number reader takes the text back with it as the same
// number; an exponent form, a note or a number followed by text is written as it was read.
TEST(AddField, ThePointGoesOnlyWhereTheNumberReadsTheSameWithIt) {
  const struct {
    const char* value;
    int width;
    const char* field;  // the field's text, trimmed of its padding
  } cases[] = {
      // whole numbers, signed or not, blanks around them
      {"12", 10, "12."},
      {"0", 10, "0."},
      {"-5", 10, "-5."},
      {"+7", 10, "+7."},
      {"  30  ", 10, "30."},
      // a point already there
      {"2.5", 10, "2.5"},
      {"5.", 10, "5."},
      {".5", 10, ".5"},
      {"-1.25E2", 10, "-1.25E2"},
      // exponent forms, either letter and case, with and without a sign
      {"3E1", 10, "3E1"},
      {"8E2", 10, "8E2"},
      {"2D1", 10, "2D1"},
      {"1e-05", 10, "1e-05"},
      {"2d+4", 10, "2d+4"},
      {"-4E-3", 10, "-4E-3"},
      {"+6D05", 10, "+6D05"},
      // notes in a number's columns, numbers followed by text, text that only starts like one
      {"see note", 10, "see note"},
      {"JB 2021", 10, "JB 2021"},
      {"2019study", 10, "2019study"},
      {"12abc", 10, "12abc"},
      {"1 2", 10, "1 2"},
      {"1E", 10, "1E"},
      {"E5", 10, "E5"},
      {"-", 10, "-"},
      {"+-3", 10, "+-3"},
      // width limits: a point only with a column left for it
      {"123456789", 10, "123456789."},
      {"1234567890", 10, "1234567890"},
      {"5", 1, "5"},
      {"5", 2, "5."},
  };
  for (const auto& c : cases) {
    std::string line;
    AddField(line, c.value, c.width, true);
    EXPECT_EQ(c.field, Trim(line)) << "value [" << c.value << "] in " << c.width;
    EXPECT_EQ(static_cast<size_t>(c.width), line.size()) << c.value;
    // What reads as a number is still that number as written.
    if (const std::optional<double> read = ParseNumber(c.value)) EXPECT_EQ(read, ParseNumber(line)) << c.value;
  }
}

// A value wider than its columns is never written, cut or whole. Where a broken rule stops the
// program (the tests, the fuzz targets) it stops on it; elsewhere the step throws, naming the
// value, its width and the section being written, and leaves the line as it was.
TEST(AddField, AWiderValueNeverLeavesItsColumns) {
  std::string line = "head";
  EXPECT_DEATH(AddField(line, "123456789012", 10, false), "wider than its columns");
  EXPECT_DEATH(AddField(line, "80.5", 3, true), "wider than its columns");

  syltest::BrokenRulesHandled handled;
  const struct {
    int section;  // named by WritingSection; 0: none
    const char* message;
  } cases[] = {
      {kReach, "The value \"1234567890NEXT\" is wider than its 10 columns of the STREAM REACH section."},
      {kIdentifier, "The value \"1234567890NEXT\" is wider than its 10 columns of the SYLVANOR IDENTIFIER section."},
      {0, "The value \"1234567890NEXT\" is wider than its 10 columns."},
  };
  for (const auto& c : cases) {
    const WritingSection outer(kStorm);  // the innermost counts
    const WritingSection section(c.section);
    try {
      AddField(line, "1234567890NEXT", 10, false);
      ADD_FAILURE() << "not stopped";
    } catch (const FieldTooWide& stopped) {
      EXPECT_EQ(c.message, std::string(stopped.what()));
      EXPECT_EQ("1234567890NEXT", stopped.value());
      EXPECT_EQ(c.section, stopped.section());
    }
    EXPECT_EQ("head", line);
  }
  // Once a section's writer is done, its name goes with it.
  try {
    AddField(line, "80.5", 3, true);
    ADD_FAILURE() << "not stopped";
  } catch (const FieldTooWide& stopped) {
    EXPECT_EQ(0, stopped.section());
    EXPECT_EQ(3, stopped.width());
  }
  EXPECT_EQ("head", line);
}

// A number from a user's file reaches its field as the same number or not at all: as it stands
// when it fits, shorter when the shorter text is the same number (rounded only where the digits
// lost are below the single precision the model reads), refused otherwise.
TEST(FitNumberField, WritesTheSameNumberOrNone) {
  const struct {
    const char* value;
    int width;
    bool isReal;
    std::optional<std::string> fitted;
  } cases[] = {
      // as it stands
      {"80", 5, true, "80"},
      {"77.55", 5, true, "77.55"},
      {"1234567890", 10, false, "1234567890"},
      {"", 5, true, ""},
      {"abc", 5, true, "abc"},  // no number, but it fits: not this step's to judge
      // shorter, the same decimal number
      {"77.500", 5, true, "77.5"},
      {"80.000", 5, true, "80"},
      {"+077.50", 5, true, "77.5"},
      {" 3.45123456", 10, false, "3.45123456"},
      // rounded below single precision
      {"3.4512345678", 10, false, "3.45123457"},
      {"12345.0000001", 10, false, "12345"},
      {"0.000000012345", 10, false, "1.2345E-08"},
      // refused
      {"77.555", 5, true, std::nullopt},
      {"1234567", 5, true, std::nullopt},
      {"9999.5", 5, true, std::nullopt},  // 10000 is another number
      {"123456789012", 10, false, std::nullopt},
      {"3.4512345678", 8, false, std::nullopt},  // 3.451235 is another single-precision number
      {"1E+40", 4, false, std::nullopt},
      {"abcdef", 5, true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " in " + std::to_string(c.width));
    EXPECT_EQ(c.fitted, FitNumberField(c.value, c.width, c.isReal));
    if (c.fitted) {
      std::string line;
      AddField(line, *c.fitted, c.width, c.isReal);
      EXPECT_EQ(static_cast<size_t>(c.width), line.size());
    }
  }
}

TEST(AddField, NumbersUseTheirGeneralForm) {
  std::string line;
  AddField(line, 0.5, 10, true);
  AddField(line, 100.0, 10, true);
  AddField(line, 0.00001, 10, false);
  EXPECT_EQ("0.5       100.      1E-05     ", line);
}

TEST(CheckTextLength, RefusesOnlyShortTextsAndCutsLongOnes) {
  bool ok = false;
  std::string result = "x";
  CheckTextLength(1, 80, "   ", ok, result);
  EXPECT_FALSE(ok);
  EXPECT_EQ("", result);

  std::string long90(90, 'a');
  long90[0] = ' ';
  CheckTextLength(1, 80, long90, ok, result);
  EXPECT_TRUE(ok);
  EXPECT_EQ(long90.substr(0, 80), result);  // cut from the text as passed, leading blank included

  CheckTextLength(1, 80, "  basin  ", ok, result);
  EXPECT_TRUE(ok);
  EXPECT_EQ("basin", result);
}

TEST(CheckInteger, WholeNumbersWithinBounds) {
  struct Case {
    const char* text;
    bool allowBlank;
    bool ok;
    int value;  // expected value; -999 when it must stay untouched
  } cases[] = {
      {"2", true, true, 2},      {"2.0", true, true, 2},   {"2.5", true, false, 2},
      {"3.5", true, false, 4},   {"4", true, false, 4},    {"-1", true, false, -1},
      {"0", true, true, 0},      {"", true, true, -999},   {"  ", false, false, -999},
      {"x", true, false, -999},  {"1e30", true, false, -999}, {"40000", true, false, -999},
  };
  for (const auto& c : cases) {
    bool ok = !c.ok;
    int value = -999;
    CheckInteger(c.allowBlank, 0, 3, c.text, ok, value);
    EXPECT_EQ(c.ok, ok) << "[" << c.text << "]";
    EXPECT_EQ(c.value, value) << "[" << c.text << "]";
  }
}

TEST(RealChecks, BoundsAreInclusiveAndBlanksFollowTheFlag) {
  struct Case {
    const char* text;
    bool ok;
  } range[] = {{"0.001", true}, {"100", true},   {"100.5", false}, {"0", false},
               {" 50 ", true},  {"abc", false}, {"1e39", false},  {"-1e39", false},
               {"0.1", true},   {"5.", true},    {".5", true},     {"1.2.3", false}};
  for (const auto& c : range) {
    bool ok = !c.ok;
    CheckRange(false, 0.001, 100, c.text, ok);
    EXPECT_EQ(c.ok, ok) << "[" << c.text << "]";
  }
  // An upper bound that single precision cannot hold exactly still passes a value typed at it.
  bool ok = false;
  CheckRange(false, 0.01, 0.1, "0.1", ok);
  EXPECT_TRUE(ok);

  CheckMinimum(false, 0, "0", ok);
  EXPECT_TRUE(ok);
  CheckAboveMinimum(false, 0, "0", ok);
  EXPECT_FALSE(ok);
  CheckAboveMinimum(false, 0, "0.0001", ok);
  EXPECT_TRUE(ok);
  CheckNumeric(false, "-1.5E+3", ok);
  EXPECT_TRUE(ok);
  CheckNumeric(false, "12a", ok);
  EXPECT_FALSE(ok);

  for (bool allow : {true, false}) {
    bool r = !allow;
    CheckMinimum(allow, 0, "  ", r);
    EXPECT_EQ(allow, r);
    CheckAboveMinimum(allow, 0, "", r);
    EXPECT_EQ(allow, r);
    CheckNumeric(allow, "", r);
    EXPECT_EQ(allow, r);
    CheckRange(allow, 0, 1, " ", r);
    EXPECT_EQ(allow, r);
  }
}

TEST(FieldColour, FollowsTheHardAndUsualChecks) {
  EXPECT_EQ(Colour::White, FieldColour("  ", true, false));
  EXPECT_EQ(Colour::Red, FieldColour("  ", false, false));
  EXPECT_EQ(Colour::Red, FieldColour("9", false, true));
  EXPECT_EQ(Colour::Yellow, FieldColour("9", true, false));
  EXPECT_EQ(Colour::Cyan, FieldColour("9", true, true));
}

TEST(UniqueLists, AddAndRemove) {
  std::vector<std::string> list{"Reach1", "OUTLET"};
  AddUniqueItem(list, " reach1 ");
  AddUniqueItem(list, "   ");
  AddUniqueItem(list, " Reach2 ");
  EXPECT_EQ((std::vector<std::string>{"Reach1", "OUTLET", "Reach2"}), list);

  std::vector<std::string> twice{"A", "B", "A"};
  EXPECT_TRUE(RemoveListItem(twice, "A"));
  EXPECT_EQ((std::vector<std::string>{"B", "A"}), twice);
  EXPECT_FALSE(RemoveListItem(twice, "b"));
}
