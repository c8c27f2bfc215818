#include "sections/network/CrossSection.h"

#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;
namespace XF = CrossSectionField;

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
  // The rating line before the first record belongs to none (it is written back before it);
  // reading goes on past the blank line inside the section; a line with text in columns 1-10
  // only is passed over.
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
  // Rating values whose boxes are not numbered on from the first's, as the grid's columns show
  // them.
  static constexpr FieldSpec unnumbered[] = {{1, 1, FieldKind::Identifier, {}, {11, 20}},
                                             {3, 3, FieldKind::Real, kRatingLine, RatingColumns(1)},
                                             {2, 2, FieldKind::Real, kRatingLine, RatingColumns(2)}};
  static_assert(!RatingFieldsInOrder(shifted) && !RatingFieldsInOrder(mixed) && !RatingFieldsInOrder(unnumbered));
  // A record field past column 80, which the model program does not read, or in columns 1-10,
  // which would read as a header.
  static constexpr FieldSpec past80[] = {{1, 1, FieldKind::Identifier, {}, {11, 20}},
                                         {2, 2, FieldKind::Real, {}, {75, 84}},
                                         {3, 3, FieldKind::Real, kRatingLine, RatingColumns(1)}};
  static constexpr FieldSpec inHeader[] = {{1, 1, FieldKind::Identifier, {}, {11, 20}},
                                           {2, 2, FieldKind::Real, {}, {1, 10}},
                                           {3, 3, FieldKind::Real, kRatingLine, RatingColumns(1)}};
  static_assert(!RatingFieldsInOrder(past80) && !RatingFieldsInOrder(inHeader));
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

TEST(RatingSection, ARecordFieldNumberedAfterTheValuesStandsInItsOwnColumns) {
  // A field added to the record line takes the number after the rating values', and its row
  // stands with the record line's: the values keep their numbers and table columns.
  static constexpr FieldSpec table[] = {
      {1, 1, FieldKind::Identifier, {}, {11, 20}},           {2, 2, FieldKind::Real, {}, {21, 30}},
      {5, 5, FieldKind::Real, {}, {31, 40}},                 {3, 3, FieldKind::Real, kRatingLine, RatingColumns(1)},
      {4, 4, FieldKind::Real, kRatingLine, RatingColumns(2)},
  };
  static_assert(RatingFieldsInOrder(table));
  const RatingLayout layout{"STRUCTURE RATING:", table, RatingColumns(1)};
  TempFolder dir;
  const std::string path = dir / "s.tmp";
  const std::string B10(10, ' ');
  ASSERT_TRUE(WriteFileBytes(path, "STRUCTURE RATING:\r\n" + B10 + "S1        5         1234567890\r\n" + B10 +
                                       B10 + "6         9\r\n"));
  RecordStore s;
  ReadRatingSection(path, layout, s);
  ASSERT_EQ(5, s.Fields());
  EXPECT_EQ("1234567890", s.Field(5, 1));
  EXPECT_EQ("", s.Field(3, 1));
  EXPECT_EQ("9", s.EntryAt(2, 1));
  EXPECT_EQ(B10 + "S1        5.        1234567890", RatingRecordLine(layout, s, 1));
  EXPECT_EQ(B10 + B10 + "6.        9.        ", RatingRowLine(layout, s, 1));
}

TEST(CrossSectionChecks, BoxesByRowAndTheirColours) {
  struct Case {
    int box;
    int gridRow;
    std::string text;
    int colour;  // -1: not checked
  } cases[] = {
      {XF::Identifier, 0, "XS1", Colour::Cyan}, {XF::Identifier, 0, "", -1},
      {XF::Bankfull, 1, "", -1},                {XF::Bankfull, 1, "abc", Colour::Red},
      {XF::LowGround, 1, "-5.5", Colour::Cyan}, {XF::Elevation, 1, "100", Colour::Cyan},
      {XF::Elevation, 1, "", -1},               {XF::Discharge, 1, "", Colour::Cyan},
      {XF::Discharge, 0, "", Colour::Cyan},     {XF::EndArea, 2, "", Colour::Red},
      {XF::TopWidth, 2, "-0.1", Colour::Red},   {XF::TopWidth, 2, "0", Colour::Cyan},
      {XF::Carried1, 1, "x", -1},               // no box shows it
      // The slope on the first row: hard 0.00001..0.5, usual 0.0005..0.15, bounds included.
      {XF::Slope, 1, "0.00001", Colour::Yellow}, {XF::Slope, 1, "0.000009", Colour::Red},
      {XF::Slope, 1, "0.0005", Colour::Cyan},    {XF::Slope, 1, "0.15", Colour::Cyan},
      {XF::Slope, 1, "0.5", Colour::Yellow},     {XF::Slope, 1, "0.6", Colour::Red},
      {XF::Slope, 1, "", Colour::White},         {XF::Slope, 1, "x", Colour::Red},
      {XF::Slope, 2, "", Colour::Cyan},          {XF::Slope, 3, "x", Colour::Cyan},
  };
  for (const auto& c : cases) {
    auto r = CheckCrossSectionBox(c.box, c.text, {true, c.gridRow});
    EXPECT_EQ(c.colour, r ? r->colour : -1) << "box " << c.box << " row " << c.gridRow << " [" << c.text << "]";
  }
  // Without a cross section only the identifier is accepted.
  EXPECT_EQ(Colour::Red, CheckCrossSectionBox(XF::Bankfull, "100", {false, 1})->colour);
  EXPECT_EQ(Colour::Red, CheckCrossSectionBox(XF::Slope, "", {false, 1})->colour);
  EXPECT_EQ(Colour::Cyan, CheckCrossSectionBox(XF::Identifier, "XS", {false, 1})->colour);
}

TEST(CrossSectionChecks, AFieldIsHeldToTheLimitsOfTheUnitSystem) {
  // A box of a field added to the record line, with metric limits that are not its English ones,
  // on the first grid row and on a later one.
  static constexpr FieldLimits kLimits = RangeLimits({{1, 10000}, {0.3, 3048}});
  static constexpr FieldSpec added[] = {{11, 11, FieldKind::Real, {}, {31, 40}, &kLimits, &UnitLabelSet::LengthUnit}};
  for (int gridRow : {1, 2}) {
    EXPECT_EQ(Colour::Cyan, CheckCrossSectionBox(11, "5000", {true, gridRow, true}, added)->colour) << gridRow;
    EXPECT_EQ(Colour::Red, CheckCrossSectionBox(11, "5000", {true, gridRow, false}, added)->colour) << gridRow;
    EXPECT_EQ(Colour::Cyan, CheckCrossSectionBox(11, "0.3", {true, gridRow, false}, added)->colour) << gridRow;
  }
}

TEST(CrossSectionChecks, RatingValuesRiseStrictly) {
  const std::string previous = "10", equal = "10.0", next = "30";
  EXPECT_TRUE(RatingValueRises("20", &previous, &next));
  EXPECT_FALSE(RatingValueRises("10", &equal, &next));     // equal to the previous row
  EXPECT_FALSE(RatingValueRises("30", &previous, &next));  // equal to the next row
  EXPECT_TRUE(RatingValueRises("31", &previous, nullptr));
}

// Rows without an elevation, which the window's grid cannot show: each is named by its record
// and its values, those of a record that is not written (a blank identifier) are not, and the
// question speaks of one row or of several.
TEST(CrossSectionSection, RowsWithoutAnElevationAreNamedByRecordAndValues) {
  RecordStore s;
  ReadCrossSectionSection(Fixture("xsect/keyless.tmp"), s);
  constexpr FieldCaption kHeadings[] = {{XF::Elevation, "Elev"}, {XF::Discharge, "Q"}, {XF::Slope, "S"}};
  const RatingLayout& layout = CrossSectionLayout();
  std::vector<UnshownRatingRow> rows = KeylessRatingRows(layout, s, 1, kHeadings);
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(1, rows[0].record);
  EXPECT_EQ("Q 10.; 20.; 30.; S 0.002", rows[0].values);  // a value without a heading stands alone
  const std::vector<UnshownRatingRow> second = KeylessRatingRows(layout, s, 2, kHeadings);
  rows.insert(rows.end(), second.begin(), second.end());
  EXPECT_EQ("Rating rows with a blank Elev are not shown in the grid and will not be written: "
            "XS1 (Q 10.; 20.; 30.; S 0.002), XS2 (Q 5.).\rAccept without them?",
            KeylessRowsQuestion(layout, s, rows, kHeadings));
  s.SetField(XF::Identifier, 1, " ");
  EXPECT_EQ("A rating row with a blank Elev is not shown in the grid and will not be written: XS2 (Q 5.).\r"
            "Accept without it?",
            KeylessRowsQuestion(layout, s, rows, kHeadings));
  s.SetField(XF::Identifier, 2, "");
  EXPECT_EQ("", KeylessRowsQuestion(layout, s, rows, kHeadings));
  EXPECT_TRUE(KeylessRatingRows(layout, s, 3, kHeadings).empty());  // no such record
}
