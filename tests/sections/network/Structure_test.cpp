#include "sections/network/Structure.h"

#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;
namespace SF = StructureField;

TEST(StructureSection, ReadsRecordsAndRowsAndWritesTheFixedLayout) {
  // The fixture is written by hand: LF-only and CR LF lines, a last line without its end, values
  // placed anywhere in their columns, a blank line inside the section.
  RecordStore s;
  ReadStructureSection(Fixture("struct/edge.tmp"), s);
  TempFolder dir;
  ASSERT_TRUE(WriteStructureSection(dir / "out.tmp", s));
  EXPECT_GOLDEN("struct/edge.expected.tmp", ReadFileBytes(dir / "out.tmp"));
  RecordStore again;
  ReadStructureSection(dir / "out.tmp", again);
  ASSERT_TRUE(WriteStructureSection(dir / "again.tmp", again));
  EXPECT_EQ(ReadFileBytes(dir / "out.tmp"), ReadFileBytes(dir / "again.tmp"));

  // The rating line before the first record belongs to none (it is written back before it); the
  // records after the blank line are read; a structure without rows keeps its place.
  ASSERT_EQ(3, s.RecCount());
  EXPECT_EQ("DAM1", s.Field(StructureField::Identifier, 1));
  EXPECT_EQ("100", s.Field(StructureField::StartElevation, 1));
  EXPECT_EQ(1, s.RecFirstRow(1));
  EXPECT_EQ(2, s.RecLastRow(1));
  EXPECT_EQ("12.25", s.EntryAt(StructureColumn::Discharge, 2));
  EXPECT_EQ("Pond 2", s.Field(StructureField::Identifier, 2));
  EXPECT_EQ(0, s.RecFirstRow(2));
  EXPECT_EQ("", s.Field(StructureField::StartElevation, 2));
  EXPECT_EQ(3, s.RecFirstRow(3));
  EXPECT_EQ(4, s.RecLastRow(3));
  EXPECT_EQ("", s.EntryAt(StructureColumn::Storage, 4));  // the line ends before the column
}

TEST(StructureSection, WritesFieldsAsTheyStandAndOnlyNamedRecords) {
  TempFolder dir;
  const std::string path = dir / "~Struct.tmp";
  RecordStore s;
  s.Reset(kStructureFields, kStructureColumns);
  const int deleted = s.AddRecord();  // a blank identifier counts as deleted
  s.StoreRows(deleted, {{"1", "2", "3"}});
  ASSERT_TRUE(WriteFileBytes(path, "old contents\r\n"));
  ASSERT_TRUE(WriteStructureSection(path, s));
  EXPECT_EQ(0, FileLength(path));  // nothing to write: empty, without a header

  const int k = s.AddRecord();
  s.SetField(StructureField::Identifier, k, " Dam A");  // written untrimmed
  s.SetField(StructureField::StartElevation, k, "abc");  // refused, still written as typed
  s.StoreRows(k, {{"", " ", ""}, {"1234", "1234567890", "7.5"}});  // a value filling its columns gains no point
  ASSERT_TRUE(WriteStructureSection(path, s));
  const std::string B10(10, ' ');
  EXPECT_EQ("STRUCTURE RATING:" + std::string(23, ' ') + "\r\n" + B10 + " Dam A    abc       \r\n" + B10 + B10 +
                "1234.     1234567890" + "7.5       \r\n\r\n",
            ReadFileBytes(path));
  EXPECT_EQ(30u, StructureRecordLine(s, k).size());
  EXPECT_EQ(50u, StructureRatingLine(s, 1).size());

  // A file that cannot be written is reported.
  EXPECT_FALSE(WriteStructureSection(dir / "no/such/folder/~Struct.tmp", s));
}

TEST(StructureChecks, BoxesAndRatingOrder) {
  struct Case {
    int box;
    const char* text;
    bool chosen;
    bool checked;
    bool accepted;
  } cases[] = {
      {SF::StartElevation, "", true, false, false},  {SF::Elevation, "  ", false, false, false},  // never checked
      {SF::Identifier, "DAM1", true, false, false},  {SF::StartElevation, "-12.5", true, true, true},
      {SF::StartElevation, "abc", true, true, false}, {SF::Elevation, "-1", true, true, true},
      {SF::Discharge, "0", true, true, true},         {SF::Discharge, "-0.01", true, true, false},
      {SF::Storage, "x", true, true, false},          {SF::Storage, "3", false, true, false},  // no structure chosen
  };
  for (const Case& c : cases) {
    const auto r = CheckStructureBox(c.box, c.text, {.chosen = c.chosen});
    ASSERT_EQ(c.checked, r.has_value()) << c.box << " '" << c.text << "'";
    if (!r) continue;
    EXPECT_EQ(c.accepted, r->accepted) << c.box << " '" << c.text << "'";
    EXPECT_EQ(c.accepted ? Colour::Cyan : Colour::Red, r->colour) << c.text;
  }

  const std::string ten = "10", twenty = "20", blank;
  EXPECT_TRUE(RatingValueRises("15", &ten, &twenty));
  EXPECT_FALSE(RatingValueRises("10", &ten, &twenty));  // equal to the previous row
  EXPECT_FALSE(RatingValueRises("20", &ten, &twenty));
  EXPECT_TRUE(RatingValueRises("5", nullptr, &ten));    // the first row against the next
  EXPECT_FALSE(RatingValueRises("5", nullptr, &blank));  // a blank next value reads as 0
  EXPECT_TRUE(RatingValueRises("5", &blank, nullptr));
}

TEST(StructureChecks, AFieldIsHeldToTheLimitsOfTheUnitSystem) {
  // A box of a field added to the record line, with metric limits that are not its English ones.
  static constexpr FieldLimits kLimits = RangeLimits({{1, 10000}, {0.3, 3048}});
  static constexpr FieldSpec added[] = {{6, 6, FieldKind::Real, {}, {31, 40}, &kLimits, &UnitLabelSet::LengthUnit}};
  struct Case {
    const char* text;
    bool english;
    bool accepted;
  } cases[] = {
      {"10000", true, true}, {"10000", false, false}, {"3048", false, true},
      {"0.5", true, false},  {"0.3", false, true},    {"0.29", false, false},
  };
  for (const Case& c : cases) {
    const auto r = CheckStructureBox(6, c.text, {.englishUnits = c.english, .chosen = true}, added);
    ASSERT_TRUE(r.has_value()) << c.text;
    EXPECT_EQ(c.accepted, r->accepted) << c.text << (c.english ? " English" : " metric");
  }
}
