#include "toolkit/RecordFields.h"

#include <gtest/gtest.h>

#include <string>

using namespace syl;

namespace {

// A record line of three fields, the narrow last one in columns 77-80.
constexpr FieldSpec kLine[] = {
    {1, 1, FieldKind::Identifier, {}, {11, 20}},
    {2, 2, FieldKind::Real, {}, {51, 60}},
    {3, 3, FieldKind::Real, {}, {77, 80}},
};

}  // namespace

// A field stands in its columns: a short number gains its point, a number as wide as its columns
// fills them without one, and the fields may be put in any order. A text wider than its columns
// is never written, cut or whole: the tests stop on it.
TEST(RecordFields, AFieldNeverLeavesItsColumns) {
  const struct {
    const char* name;
    const char* text;
    std::string line;  // the line after field 2 gets "7" and then field 3 `text`
  } cases[] = {
      {"fits with its point", "3.25", std::string(50, ' ') + "7.        " + std::string(16, ' ') + "3.25"},
      {"a whole number gains its point", "325", std::string(50, ' ') + "7.        " + std::string(16, ' ') + "325."},
      {"as wide as its columns", "3257", std::string(50, ' ') + "7.        " + std::string(16, ' ') + "3257"},
      {"blank", "", std::string(50, ' ') + "7.        " + std::string(20, ' ')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string line;
    PutField(line, kLine[1], "7");
    PutField(line, kLine[2], c.text);
    EXPECT_EQ(c.line, line);
    // Put in the other order, the line is the same once the first field joins it.
    std::string reversed;
    PutField(reversed, kLine[2], c.text);
    PutField(reversed, kLine[1], "7");
    EXPECT_EQ(c.line, reversed);
  }
  std::string name;
  PutField(name, kLine[0], "NAME-OF-10");
  EXPECT_EQ(std::string(10, ' ') + "NAME-OF-10", name);
  std::string line;
  EXPECT_DEATH(PutField(line, kLine[2], "3.257"), "wider than its columns");
  EXPECT_DEATH(PutField(line, kLine[0], "NAME-OF-ELEVEN"), "wider than its columns");
  EXPECT_EQ(4, TypedLength(kLine[2]));
  EXPECT_EQ(10, TypedLength(kLine[0]));
}

// The entry order is the rows' order, whatever the boxes' numbers; a box lowered by a refused
// entry (not among the rows) goes on to the first box above it, and BoxBefore gives the box that
// BoxAfter leads back to.
TEST(RecordFields, EnterFollowsTheRowsOrder) {
  constexpr FieldSpec rows[] = {
      {1, 1, FieldKind::Identifier, {}, {11, 20}}, {2, 5, FieldKind::Real, {}, {21, 30}},
      {4, 21, FieldKind::Real, {}, {41, 50}},      {3, 6, FieldKind::Real, {}, {31, 40}},
  };
  const struct {
    int box, after, before;
  } cases[] = {{1, 5, 6}, {5, 21, 1}, {21, 6, 5}, {6, 1, 21}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.after, BoxAfter(rows, c.box)) << c.box;
    EXPECT_EQ(c.before, BoxBefore(rows, c.box)) << c.box;
    EXPECT_EQ(c.box, BoxAfter(rows, BoxBefore(rows, c.box))) << c.box;
  }
  EXPECT_EQ(5, BoxAfter(rows, 4));   // lowered from 5
  EXPECT_EQ(21, BoxAfter(rows, 20)); // lowered from 21
  EXPECT_EQ(1, BoxAfter(rows, 30));
  static_assert(FieldsInOrder(rows, FieldNumbering::OnceEach));
  static_assert(!FieldsInOrder(rows));
}

// The table checks catch a field numbered twice or left out, and rows of one line that overlap,
// in whatever order they stand.
TEST(RecordFields, TableChecksCatchNumberingAndOverlaps) {
  constexpr FieldSpec twice[] = {{1, 1, FieldKind::Real, {}, {11, 20}}, {1, 2, FieldKind::Real, {}, {21, 30}}};
  constexpr FieldSpec gap[] = {{1, 1, FieldKind::Real, {}, {11, 20}}, {3, 3, FieldKind::Real, {}, {21, 30}}};
  constexpr FieldSpec overlap[] = {{2, 2, FieldKind::Real, {}, {25, 34}}, {1, 1, FieldKind::Real, {}, {11, 25}}};
  constexpr FieldSpec otherLine[] = {{2, 2, FieldKind::Real, "BASE FLOW", {25, 34}},
                                     {1, 1, FieldKind::Real, {}, {11, 25}}};
  static_assert(!FieldsInOrder(twice, FieldNumbering::OnceEach));
  static_assert(!FieldsInOrder(gap, FieldNumbering::OnceEach));
  static_assert(!FieldsInOrder(overlap, FieldNumbering::OnceEach));
  static_assert(FieldsInOrder(otherLine, FieldNumbering::OnceEach));
  constexpr FieldSpec codes[] = {{1, 1, FieldKind::Identifier, {}, {11, 20}}, {2, 1, FieldKind::Code, {}, {71, 71}},
                                 {3, 4, FieldKind::Real, {}, {21, 30}}};
  static_assert(!BoxesAreFields(codes));
  static_assert(BoxesAreFields(std::span<const FieldSpec>(codes, 2)));
  // Two code fields of one code group would store each other's code.
  constexpr FieldSpec groups[] = {{1, 1, FieldKind::Identifier, {}, {11, 20}}, {2, 1, FieldKind::Code, {}, {71, 71}},
                                  {3, 2, FieldKind::Code, {}, {72, 72}},       {4, 1, FieldKind::Code, {}, {73, 73}}};
  static_assert(!BoxesAreFields(groups));
  static_assert(BoxesAreFields(std::span<const FieldSpec>(groups, 3)));
  SUCCEED();
}

// A record line's fields stand in columns 11-80, a sub-record line's after its keyword, in
// columns 31-80: the open takes text in columns 1-10 for a header, and the model program reads
// nothing past column 80.
TEST(RecordFields, FieldsStandWithinTheirLines) {
  constexpr FieldSpec within[] = {{1, 1, FieldKind::Identifier, {}, {11, 20}},
                                  {2, 2, FieldKind::Real, {}, {71, 80}},
                                  {3, 3, FieldKind::Real, "BASE FLOW", {31, 40}},
                                  {4, 4, FieldKind::Real, "BASE FLOW", {71, 80}}};
  constexpr FieldSpec past80[] = {{1, 1, FieldKind::Real, {}, {77, 86}}};
  constexpr FieldSpec inHeader[] = {{1, 1, FieldKind::Real, {}, {1, 10}}};
  constexpr FieldSpec subPast80[] = {{1, 1, FieldKind::Real, "BASE FLOW", {81, 90}}};
  constexpr FieldSpec onKeyword[] = {{1, 1, FieldKind::Real, "BASE FLOW", {21, 30}}};
  static_assert(FieldsWithinTheirLines(within));
  static_assert(!FieldsWithinTheirLines(past80) && !FieldsWithinTheirLines(inHeader));
  static_assert(!FieldsWithinTheirLines(subPast80) && !FieldsWithinTheirLines(onKeyword));
  SUCCEED();
}

// A field's unit label shows its fixed unit in either unit system, else its unit label of the
// session's system; a field with neither has no unit label.
TEST(RecordFields, AUnitFollowsItsRow) {
  UnitLabelSet english, metric;
  english.LengthUnit = "ft";
  metric.LengthUnit = "m";
  const FieldSpec length{1, 1, FieldKind::Real, {}, {11, 20}, nullptr, &UnitLabelSet::LengthUnit};
  const FieldSpec hours{2, 2, FieldKind::Real, {}, {21, 30}, nullptr, nullptr, true, "hr"};
  const FieldSpec share{3, 3, FieldKind::Real, {}, {31, 40}};
  EXPECT_TRUE(HasUnit(length));
  EXPECT_TRUE(HasUnit(hours));
  EXPECT_FALSE(HasUnit(share));
  EXPECT_EQ("ft", UnitText(length, english));
  EXPECT_EQ("m", UnitText(length, metric));
  EXPECT_EQ("hr", UnitText(hours, english));
  EXPECT_EQ("hr", UnitText(hours, metric));
  EXPECT_EQ("", UnitText(share, english));
}
