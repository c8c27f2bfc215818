#include "sections/watershed/SubArea.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "toolkit/Session.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;
namespace F = SubAreaField;

namespace {

std::string Pad(const std::string& s, size_t w) { return s + std::string(w > s.size() ? w - s.size() : 0, ' '); }

}  // namespace

TEST(SubAreaSection, ReadsEveryLineKindIntoItsFields) {
  SubAreaTable t;
  t.Read(Fixture("subarea/every_kind.tmp"));
  ASSERT_EQ(3, t.Count());
  struct Case {
    int subArea, field;
    const char* value;
  } cases[] = {
      {1, F::Identifier, "SA1"}, {1, F::Tc, "0.8"}, {1, F::PeakCode, "Y"}, {1, F::HydrographCode, "N"},
      {1, F::PeakSummaryCode, ""}, {1, F::HydrographFileCode, "Y"},
      // lower-case keywords; the values trimmed
      {1, F::SheetLength, "100"}, {1, F::SheetSlope, "0.02"}, {1, F::SheetSurface, "E"},
      // each sub-area's first lines fill its first slots; columns 51-60 of a shallow line are not read
      {1, F::Shallow1Length, "500"}, {1, F::Shallow1Surface, "P"}, {1, F::Shallow2Length, "300"},
      {1, F::Channel1WettedPerimeter, "10"}, {1, F::Channel1Velocity, ""},
      // a third channel line replaces the second
      {1, F::Channel2Length, "800"}, {1, F::Channel2Velocity, "3"}, {1, F::Channel2Slope, ""},
      {1, F::CnAdjustArc, "2"}, {1, F::CnReduction, ""},
      {1, F::LagSlope, "5"}, {1, F::ContourLength, "900"}, {1, F::ContourInterval, "10"},
      // after the blank line; a record line ending at column 61, with LF alone
      {2, F::CurveNumber, "1234567890"}, {2, F::Tc, "4"}, {2, F::PeakCode, ""},
      {2, F::Shallow1Length, "200"}, {2, F::Shallow2Surface, "Unpaved"},
      // blank columns 51-80: the short form
      {2, F::Channel1Length, "400"}, {2, F::Channel1Velocity, ""},
      {2, F::Channel2N, "0.05"}, {2, F::Channel2Velocity, ""},
      {3, F::Tc, "2"}, {3, F::PeakCode, "N"}, {3, F::HydrographFileCode, ""}, {3, F::LagLength, "700"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.value, t.Field(c.field, c.subArea)) << "sub-area " << c.subArea << " field " << c.field;

  // "WEIGHT CN" and "land area" lines are land-use rows, zero areas included.
  ASSERT_EQ(3, t.LandUseRowCount());
  EXPECT_EQ(1, t.At(1).firstLandUse);
  EXPECT_EQ(3, t.At(1).lastLandUse);
  EXPECT_EQ("Woods (Good)", t.Row(1).name);
  EXPECT_EQ("B", t.Row(1).soilGroup);
  EXPECT_EQ("0.", t.Row(2).area);
  EXPECT_EQ(0, t.At(2).firstLandUse);
  EXPECT_NE(t.At(1).handle, t.At(2).handle);
}

TEST(SubAreaSection, WritesTheFixedLayoutAndReadsItBack) {
  TempFolder dir;
  SubAreaTable t;
  t.Read(Fixture("subarea/every_kind.tmp"));
  ASSERT_TRUE(t.Write(dir / "~SubArea.tmp"));
  EXPECT_EQ(ReadFileBytes(Fixture("subarea/written.tmp")), ReadFileBytes(dir / "~SubArea.tmp"));
  // The time of concentration is blanked in the table too where segments exist.
  EXPECT_EQ("", t.Field(F::Tc, 1));
  EXPECT_EQ("", t.Field(F::Tc, 2));
  EXPECT_EQ("2", t.Field(F::Tc, 3));

  SubAreaTable again;
  again.Read(dir / "~SubArea.tmp");
  ASSERT_TRUE(again.Write(dir / "again.tmp"));
  EXPECT_EQ(ReadFileBytes(dir / "~SubArea.tmp"), ReadFileBytes(dir / "again.tmp"));
}

TEST(SubAreaSection, EachSegmentFormIsChosenByWhatIsPresent) {
  const std::string kw = std::string(20, ' ');
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> fields;
    std::string lines;  // after the record line
  } cases[] = {
      {"channel length and slope: the length alone",
       {{F::Channel1Length, "600"}, {F::Channel1Slope, "0.01"}},
       kw + "CHANNEL   600.      \r\n"},
      {"all four hydraulic values win over a velocity",
       {{F::Channel1Length, "1"}, {F::Channel1Slope, "2"}, {F::Channel1N, "3"}, {F::Channel1EndArea, "4"},
        {F::Channel1WettedPerimeter, "5"}, {F::Channel1Velocity, "6"}},
       kw + "CHANNEL   1.        2.        3.        4.        5.        \r\n"},
      {"a velocity wins over some hydraulic values",
       {{F::Channel1Length, "1"}, {F::Channel1N, "3"}, {F::Channel1Velocity, "6"}},
       kw + "CHANNEL   1.        6.        \r\n"},
      {"a second channel needs a first",
       {{F::Channel2Length, "7"}},
       ""},
      {"a second shallow needs a first",
       {{F::Shallow2Slope, "0.1"}},
       ""},
      {"lag length alone writes no line",
       {{F::LagLength, "500"}},
       ""},
      {"a contour interval alone writes the contour form",
       {{F::ContourInterval, "12.5"}},
       kw + "LAG TC                        " + "          12.5      \r\n"},
      {"a slope ends the lag line at column 50",
       {{F::LagLength, "1"}, {F::LagSlope, "2"}, {F::ContourLength, "3"}},
       kw + "LAG TC    1.        2.        \r\n"},
      {"a number of ten characters gets no point",
       {{F::CnAdjustArc, "1.23456789"}, {F::CnReduction, "12345678901"}},
       kw + "CN ADJUST 1.2345678912345678901\r\n"},
  };
  for (const Case& c : cases) {
    SubAreaTable t;
    int i = t.Append("A");
    t.Field(F::Tc, i) = "1";  // kept, since the cases hold no velocity-method data ...
    for (auto& [f, v] : c.fields) t.Field(f, i) = v;
    TempFolder dir;
    ASSERT_TRUE(t.Write(dir / "s.tmp"));
    std::string bytes = ReadFileBytes(dir / "s.tmp");
    std::string record = Pad("          A", 60);
    // ... unless they hold segment data
    std::string tc = t.Field(F::Tc, i).empty() ? Pad("", 10) : Pad("1.", 10);
    EXPECT_EQ(Pad("SUB-AREA:", 40) + "\r\n" + record + tc + "     \r\n" + c.lines + "\r\n", bytes) << c.what;
  }
}

TEST(SubAreaSection, LandUseRowsOfZeroAreaAndUnownedRowsAreNotWritten) {
  SubAreaTable t;
  int a = t.Append("A");
  int b = t.Append("B");
  int c = t.Append("C");
  t.AppendLandUseRow(a, {"Fallow", "A", "1"});
  t.AppendLandUseRow(b, {"Impervious", "D", "2.5"});
  t.AppendLandUseRow(c, {"Woods (Fair)", "B", "0"});
  t.AppendLandUseRow(c, {"Brush (Good)", "C", ""});
  t.AppendLandUseRow(c, {"Meadow", "B", "3"});
  SubAreaHandle hc = t.At(c).handle;
  t.Delete(b);
  EXPECT_EQ(2, t.Count());
  EXPECT_EQ(2, t.FindByHandle(hc));
  EXPECT_EQ(0, t.FindByHandle(t.At(1).handle + 1));  // the deleted one's
  TempFolder dir;
  ASSERT_TRUE(t.Write(dir / "s.tmp"));
  std::string bytes = ReadFileBytes(dir / "s.tmp");
  EXPECT_NE(std::string::npos, bytes.find("Fallow"));
  EXPECT_EQ(std::string::npos, bytes.find("Impervious"));
  EXPECT_EQ(std::string::npos, bytes.find("Woods"));
  EXPECT_EQ(std::string::npos, bytes.find("Brush"));
  EXPECT_NE(std::string::npos, bytes.find(Pad("Meadow", 35) + "B    3.        \r\n"));
}

TEST(SubAreaSection, IdentifiersAreFoundExactlyAndHandlesAreNeverReused) {
  SubAreaTable t;
  t.Append("SA1");
  t.Append("sa1");
  t.Append("SA1");
  EXPECT_EQ(3, t.FindByIdentifier(" SA1 "));  // the last of equal ones
  EXPECT_EQ(2, t.FindByIdentifier("sa1"));
  EXPECT_EQ(0, t.FindByIdentifier("Sa1"));
  SubAreaHandle last = t.At(3).handle;
  t.Clear();
  EXPECT_GT(t.At(t.Append("X")).handle, last);
}

TEST(SubAreaSection, EmptyTablesAndFailedWrites) {
  TempFolder dir;
  std::string path = dir / "~SubArea.tmp";
  WriteFileBytes(path, "old\r\n");
  SubAreaTable t;
  t.Read(dir / "missing.tmp");
  EXPECT_EQ(0, t.Count());
  ASSERT_TRUE(t.Write(path));
  EXPECT_EQ(0, FileLength(path));  // no header, no empty line

  // A file that cannot be written keeps the old one, and the session is not marked: here the
  // new file's place beside it is taken by a folder, which even the superuser cannot write over.
  std::string blocked = dir / "blocked/";
  ASSERT_TRUE(MakeFolder(blocked));
  WriteFileBytes(blocked + "~SubArea.tmp", "old\r\n");
  ASSERT_TRUE(MakeFolder(blocked + "~SubArea.tmp~new/x"));
  Session& s = session();
  std::string saved = s.TempFile[kSubArea];
  s.TempFile[kSubArea] = blocked + "~SubArea.tmp";
  s.DataChanged = false;
  SubAreaData().Clear();
  SubAreaData().Append("A");
  EXPECT_FALSE(WriteSubAreaTemp());
  EXPECT_FALSE(s.DataChanged);
  EXPECT_EQ("old\r\n", ReadFileBytes(blocked + "~SubArea.tmp"));
  std::filesystem::remove_all(blocked + "~SubArea.tmp~new");
  ASSERT_TRUE(WriteSubAreaTemp());
  EXPECT_TRUE(s.DataChanged);
  s.TempFile[kSubArea] = saved;
  s.DataChanged = false;
  SubAreaData().Clear();
}
