#include "sections/network/CrossSection.h"

#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;

namespace {

// Reads a section, writes it, compares with the golden file, and checks that the file written
// reads back to the same bytes.
void ExpectRoundTrip(const std::string& input, const std::string& golden, RecordStore& s) {
  ReadCrossSectionSection(Fixture(input), s);
  TempFolder dir;
  ASSERT_TRUE(WriteCrossSectionSection(dir / "out.tmp", s));
  EXPECT_GOLDEN(golden, ReadFileBytes(dir / "out.tmp")) << input;
  RecordStore again;
  ReadCrossSectionSection(dir / "out.tmp", again);
  ASSERT_TRUE(WriteCrossSectionSection(dir / "again.tmp", again));
  EXPECT_EQ(ReadFileBytes(dir / "out.tmp"), ReadFileBytes(dir / "again.tmp")) << input;
}

}  // namespace

TEST(CrossSectionSection, ReadsRecordsAndRowsAndWritesTheFixedLayout) {
  RecordStore s;
  ExpectRoundTrip("xsect/edge.tmp", "xsect/edge.expected.tmp", s);
  // The rating line before the first record belongs to none; reading goes on past the blank
  // line inside the section; a line with text in columns 1-10 only is passed over.
  ASSERT_EQ(3, s.RecCount());
  EXPECT_EQ("XS1", s.Field(CrossSectionField::Identifier, 1));
  EXPECT_EQ("98.", s.Field(CrossSectionField::LowGround, 1));  // columns 31-40 are never read
  EXPECT_EQ("0.7", s.Field(CrossSectionField::Carried1, 1));
  EXPECT_EQ("12", s.Field(CrossSectionField::Carried2, 1));
  EXPECT_EQ(1, s.RecFirstRow(1));
  EXPECT_EQ(2, s.RecLastRow(1));
  EXPECT_EQ("2E-4", s.EntryAt(CrossSectionColumn::Slope, 1));
  EXPECT_EQ(0, s.RecFirstRow(2));  // a cross section without rows
  EXPECT_EQ("300", s.Field(CrossSectionField::Bankfull, 3));
  EXPECT_EQ(3, s.RecFirstRow(3));
  EXPECT_EQ("50", s.EntryAt(CrossSectionColumn::Discharge, 3));
  EXPECT_EQ("", s.EntryAt(CrossSectionColumn::EndArea, 3));  // the line ends before the column
}

TEST(CrossSectionSection, AConvertersSectionIsWrittenBackLeftJustified) {
  RecordStore s;
  ExpectRoundTrip("xsect/converter.tmp", "xsect/converter.expected.tmp", s);
  ASSERT_EQ(1, s.RecCount());
  EXPECT_EQ("", s.Field(CrossSectionField::LowGround, 1));
  EXPECT_EQ("0.0021", s.EntryAt(CrossSectionColumn::Slope, 3));
}

TEST(CrossSectionSection, WritesOnlyNamedRecordsAndNonBlankRows) {
  TempFolder dir;
  std::string path = dir / "~Xsect.tmp";
  RecordStore s;
  s.Reset(kCrossSectionFields, kCrossSectionColumns);
  int deleted = s.AddRecord();  // a record without an identifier counts as deleted
  s.StoreRows(deleted, {{"1", "2", "3", "4", "5"}});
  ASSERT_TRUE(WriteFileBytes(path, "old contents\r\n"));
  ASSERT_TRUE(WriteCrossSectionSection(path, s));
  EXPECT_EQ(0, FileLength(path));  // nothing to write: empty, without a header

  int k = s.AddRecord();
  s.SetField(CrossSectionField::Identifier, k, "A");
  s.StoreRows(k, {{"", " ", "", "", ""}, {"7", "", "", "", ""}});
  ASSERT_TRUE(WriteCrossSectionSection(path, s));
  const std::string B10(10, ' ');
  EXPECT_EQ(std::string("STREAM CROSS SECTION:") + std::string(19, ' ') + "\r\n" + B10 + "A         " +
                std::string(50, ' ') + "\r\n" + B10 + B10 + "7.        " + std::string(40, ' ') + "\r\n\r\n",
            ReadFileBytes(path));

  // A file that cannot be written is reported, and the old one is kept.
  EXPECT_FALSE(WriteCrossSectionSection(dir / "no/such/folder/~Xsect.tmp", s));
  RecordStore none;
  ReadCrossSectionSection(dir / "missing.tmp", none);
  EXPECT_EQ(0, none.RecCount());
}

TEST(RatingSection, TheRowTestComesFromTheLayout) {
  // A structure-like layout: identifier and one real field, three columns, a row needs an elevation.
  static constexpr FieldSpec table[] = {
      {1, 1, FieldKind::Identifier, {}, {11, 20}},  {2, 2, FieldKind::Real, {}, {21, 30}},
      {3, 3, FieldKind::Real, kRatingLine, RatingColumns(1)}, {4, 4, FieldKind::Real, kRatingLine, RatingColumns(2)},
      {5, 5, FieldKind::Real, kRatingLine, RatingColumns(3)},
  };
  static_assert(RatingFieldsInOrder(table));
  // Tables the layout cannot take: a rating value out of its table column's columns, a record
  // field after a rating value.
  static constexpr FieldSpec shifted[] = {{1, 1, FieldKind::Identifier, {}, {11, 20}},
                                          {2, 2, FieldKind::Real, kRatingLine, RatingColumns(2)}};
  static constexpr FieldSpec mixed[] = {{1, 1, FieldKind::Identifier, {}, {11, 20}},
                                        {2, 2, FieldKind::Real, kRatingLine, RatingColumns(1)},
                                        {3, 3, FieldKind::Real, {}, {31, 40}}};
  static_assert(!RatingFieldsInOrder(shifted) && !RatingFieldsInOrder(mixed));
  const RatingLayout layout{"STRUCTURE RATING:", table, RatingColumns(1)};
  TempFolder dir;
  std::string path = dir / "s.tmp";
  const std::string B10(10, ' ');
  ASSERT_TRUE(WriteFileBytes(path, "STRUCTURE RATING:\r\n" + B10 + "S1        5\r\n" + B10 + B10 + B10 +
                                       "9\r\n" + B10 + B10 + "6         9\r\n"));
  RecordStore s;
  ReadRatingSection(path, layout, s);
  ASSERT_EQ(1, s.RecCount());
  EXPECT_EQ(1, s.TableRowCount());  // the line without an elevation is no row
  EXPECT_EQ(B10 + "S1        5.        ", RatingRecordLine(layout, s, 1));
  EXPECT_EQ(B10 + B10 + "6.        9.                  ", RatingRowLine(layout, s, 1));
}

TEST(CrossSectionChecks, BoxesByRowAndTheirColours) {
  struct Case {
    int box;
    int gridRow;
    std::string text;
    int colour;  // -1: not checked
  } cases[] = {
      {1, 0, "XS1", Colour::Cyan},    {1, 0, "", -1},
      {2, 1, "", -1},                 {2, 1, "abc", Colour::Red},
      {3, 1, "-5.5", Colour::Cyan},   {6, 1, "100", Colour::Cyan},
      {6, 1, "", -1},                 {7, 1, "", Colour::Cyan},
      {7, 0, "", Colour::Cyan},       {8, 2, "", Colour::Red},
      {9, 2, "-0.1", Colour::Red},    {9, 2, "0", Colour::Cyan},
      // The slope on the first row: hard 0.00001..0.5, usual 0.0005..0.15, bounds included.
      {10, 1, "0.00001", Colour::Yellow}, {10, 1, "0.000009", Colour::Red},
      {10, 1, "0.0005", Colour::Cyan},    {10, 1, "0.15", Colour::Cyan},
      {10, 1, "0.5", Colour::Yellow},     {10, 1, "0.6", Colour::Red},
      {10, 1, "", Colour::White},         {10, 1, "x", Colour::Red},
      {10, 2, "", Colour::Cyan},          {10, 3, "x", Colour::Cyan},
  };
  for (const auto& c : cases) {
    auto r = CheckCrossSectionBox(c.box, c.text, {true, c.gridRow});
    EXPECT_EQ(c.colour, r ? r->colour : -1) << "box " << c.box << " row " << c.gridRow << " [" << c.text << "]";
  }
  // Without a cross section only the identifier is accepted.
  EXPECT_EQ(Colour::Red, CheckCrossSectionBox(2, "100", {false, 1})->colour);
  EXPECT_EQ(Colour::Red, CheckCrossSectionBox(10, "", {false, 1})->colour);
  EXPECT_EQ(Colour::Cyan, CheckCrossSectionBox(1, "XS", {false, 1})->colour);
}

TEST(CrossSectionChecks, RatingValuesRiseStrictly) {
  const std::string next = "30";
  EXPECT_TRUE(RatingValueInOrder("20", "10", &next));
  EXPECT_FALSE(RatingValueInOrder("10", "10.0", &next));  // equal to the previous row
  EXPECT_FALSE(RatingValueInOrder("30", "10", &next));    // equal to the next row
  EXPECT_TRUE(RatingValueInOrder("31", "10", nullptr));
}
