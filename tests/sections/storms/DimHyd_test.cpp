#include "sections/storms/DimHyd.h"

#include <gtest/gtest.h>

#include "sections/storms/SeriesLines.h"
#include "support/Golden.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;

namespace {

std::string ValueLine(std::initializer_list<const char*> values) {
  std::string s(20, ' ');
  for (std::string v : values) s += v.append(10 - v.size(), ' ');
  return s;
}

const std::string kStandardCurve =
    Fixture("../../data/shared/Ostrel/Shared Engineering Data/Sylvanor/DimensionlessUnitHydrographs/standard.duh");

}  // namespace

TEST(UnitHydrographFile, ASectionIsReadAndWrittenBack) {
  UnitHydrographCurve c;
  ASSERT_TRUE(ReadUnitHydrograph(Fixture("hydro/curve.tmp"), c));
  // The blank middle field and the blank line are passed over; text in columns 1-20 does not
  // keep a line's ratios out; nothing after column 70 is read.
  EXPECT_TRUE(c.named);
  EXPECT_EQ("Mine", c.name);
  EXPECT_EQ((std::vector<std::string>{"0", ".5", "1", ".5", ".3", ".1"}), SeriesValues(c.store, 1));
  EXPECT_EQ(6, c.ValueCount());
  EXPECT_EQ(1, c.store.RecCurrent);

  TempFolder dir;
  ASSERT_TRUE(WriteUnitHydrograph(dir / "out.tmp", c.name, SeriesValues(c.store, 1)));
  EXPECT_GOLDEN("hydro/curve.expected.tmp", ReadFileBytes(dir / "out.tmp"));
  UnitHydrographCurve again;
  ASSERT_TRUE(ReadUnitHydrograph(dir / "out.tmp", again));
  ASSERT_TRUE(WriteUnitHydrograph(dir / "again.tmp", again.name, SeriesValues(again.store, 1)));
  EXPECT_EQ(ReadFileBytes(dir / "out.tmp"), ReadFileBytes(dir / "again.tmp"));
}

TEST(UnitHydrographFile, TheShippedStandardCurveGoesThroughTheSameReader) {
  UnitHydrographCurve c;
  ASSERT_TRUE(ReadUnitHydrograph(kStandardCurve, c));
  EXPECT_EQ("Standard", c.name);
  EXPECT_EQ(51, c.ValueCount());
  // Its last ratio is 0: written back, it is the same file.
  TempFolder dir;
  ASSERT_TRUE(WriteUnitHydrograph(dir / "out.duh", c.name, SeriesValues(c.store, 1)));
  EXPECT_EQ(ReadFileBytes(kStandardCurve), ReadFileBytes(dir / "out.duh"));
}

TEST(UnitHydrographFile, TheClosingZeroAndTheHeader) {
  struct Case {
    std::vector<std::string> ratios;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{"0", ".5", "1", ".5"}, {ValueLine({"0.", ".5", "1.", ".5", "0."})}},
      {{"0", ".5", "1", ".5", ".1"}, {ValueLine({"0.", ".5", "1.", ".5", ".1"}), ValueLine({"0."})}},
      {{"0", ".5", "1", ".5", "0"}, {ValueLine({"0.", ".5", "1.", ".5", "0."})}},
      {{"0", "1", "0.0"}, {ValueLine({"0.", "1.", "0.0"})}},
      {{"0", "1.2"}, {ValueLine({"0.", "1.2", "0."})}},  // out of range, written as typed
  };
  TempFolder dir;
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteUnitHydrograph(dir / "out.tmp", "N", c.ratios));
    std::string expected = UnitHydrographHeader("N") + "\r\n";
    for (const std::string& l : c.lines) expected += l + "\r\n";
    EXPECT_EQ(expected, ReadFileBytes(dir / "out.tmp")) << c.ratios.back();
  }
  EXPECT_EQ("DIMENSIONLESS UNIT HYDROGRAPH:          N" + std::string(39, ' '), UnitHydrographHeader("N"));
  // A long name is not cut, neither written nor read.
  const std::string name(50, 'L');
  EXPECT_EQ("DIMENSIONLESS UNIT HYDROGRAPH:          " + name, UnitHydrographHeader(name));
  ASSERT_TRUE(WriteUnitHydrograph(dir / "long.tmp", name, {"0", "1"}));
  UnitHydrographCurve c;
  ASSERT_TRUE(ReadUnitHydrograph(dir / "long.tmp", c));
  EXPECT_EQ(name, c.name);
  EXPECT_EQ((std::vector<std::string>{"0.", "1.", "0."}), SeriesValues(c.store, 1));
}

TEST(UnitHydrographFile, FilesWithoutACurve) {
  TempFolder dir;
  // No ratios: an empty file.
  WriteFileBytes(dir / "out.tmp", "old\r\n");
  ASSERT_TRUE(WriteUnitHydrograph(dir / "out.tmp", "N", {}));
  EXPECT_EQ("", ReadFileBytes(dir / "out.tmp"));
  MakeFolder(dir / "folder.tmp");
  EXPECT_FALSE(WriteUnitHydrograph(dir / "folder.tmp", "N", {"0", "1"}));

  struct Case {
    const char* what;
    std::string bytes;
    bool named;
    std::string name;
  };
  const Case cases[] = {
      {"empty", "", false, ""},
      {"a header of 40 characters", "DIMENSIONLESS UNIT HYDROGRAPH:          \r\n", false, ""},
      {"a header of 41 characters", "DIMENSIONLESS UNIT HYDROGRAPH:          A\n", true, "A"},
      {"a header and blank lines", "DIMENSIONLESS UNIT HYDROGRAPH:            B  \r\n\r\n   \r\n", true, "B"},
  };
  for (const Case& c : cases) {
    WriteFileBytes(dir / "in.tmp", c.bytes);
    UnitHydrographCurve curve;
    ASSERT_TRUE(ReadUnitHydrograph(dir / "in.tmp", curve)) << c.what;
    EXPECT_EQ(c.named, curve.named) << c.what;
    EXPECT_EQ(c.name, curve.name) << c.what;
    EXPECT_EQ(0, curve.ValueCount()) << c.what;
  }
  UnitHydrographCurve missing;
  EXPECT_FALSE(ReadUnitHydrograph(dir / "missing.duh", missing));
  EXPECT_FALSE(ReadUnitHydrograph(dir / "folder.tmp", missing));  // exists, cannot be read
  EXPECT_EQ(0, missing.ValueCount());
  EXPECT_EQ(1, missing.store.RecCount());
}

// A curve of a name and no ratios is one the writer leaves out: its lines stay as read while it
// still has none, and give way to the curve once ratios are typed, the name written in its header.
TEST(UnitHydrographFile, ANameWithoutRatiosIsKeptAsReadUntilRatiosAreTyped) {
  const std::string title = "DIMENSIONLESS UNIT HYDROGRAPH:          ";
  struct Case {
    const char* what;
    std::string bytes;
    std::string untouched;  // what a write of the curve as read leaves in the file
  };
  const Case cases[] = {
      {"a name", title + "Mine\r\n", title + "Mine\r\n"},
      {"a name ending the file", title + "Mine", title + "Mine\r\n"},
      {"a name, a CR and more bytes", title + "Mine\r" + std::string(5, ' ') + '\0' + " 9\r\n",
       title + "Mine\r" + std::string(5, ' ') + '\0' + " 9\r\n"},
      {"a name and blank lines", title + "B\r\n\r\n   \r\n", title + "B\r\n"},
      {"a blank name", title + "    \r\n", ""},
      {"the title alone", "DIMENSIONLESS UNIT HYDROGRAPH:\r\n", ""},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    WriteFileBytes(dir / "in.tmp", c.bytes);
    UnitHydrographCurve curve;
    ASSERT_TRUE(ReadUnitHydrograph(dir / "in.tmp", curve)) << c.what;
    ASSERT_EQ(0, curve.ValueCount()) << c.what;
    ASSERT_TRUE(WriteUnitHydrograph(dir / "out.tmp", curve.name, {}, curve.kept.get())) << c.what;
    EXPECT_EQ(c.untouched, ReadFileBytes(dir / "out.tmp")) << c.what;
    EXPECT_EQ("", UnitHydrographTextLeftOut(curve.kept.get(), curve.name, {})) << c.what;

    // Ratios typed: the curve is written with its name, which needs no question.
    const std::vector<std::string> ratios{"0", "1"};
    ASSERT_TRUE(WriteUnitHydrograph(dir / "out.tmp", curve.name, ratios, curve.kept.get())) << c.what;
    EXPECT_EQ(UnitHydrographHeader(curve.name) + "\r\n" + ValueLine({"0.", "1.", "0."}) + "\r\n",
              ReadFileBytes(dir / "out.tmp"))
        << c.what;
    EXPECT_EQ("", UnitHydrographTextLeftOut(curve.kept.get(), curve.name, ratios)) << c.what;
  }
}
