#include "sections/watershed/SubArea.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "toolkit/Session.h"
#include "support/BrokenRules.h"
#include "support/Golden.h"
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
  // SA1 and SA2 hold a time of concentration beside segments: SA1 is written as read, with it;
  // SA2 from its fields, as a sub-area changed since it was read. So is SA3, whose watershed
  // length alone writes no LAG TC line.
  for (int i : {2, 3}) {
    ASSERT_NE(nullptr, t.At(i).kept) << i;
    t.At(i).kept = nullptr;
  }
  ASSERT_TRUE(t.Write(dir / "~SubArea.tmp"));
  EXPECT_GOLDEN("subarea/written.expected.tmp", ReadFileBytes(dir / "~SubArea.tmp"));
  // The table written from stays as it was: a time of concentration beside segments is only left
  // out of the file.
  EXPECT_EQ("0.8", t.Field(F::Tc, 1));
  EXPECT_EQ("4", t.Field(F::Tc, 2));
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
      {"a second channel is written without a first",
       {{F::Channel2Length, "7"}, {F::Channel2Velocity, "2"}},
       kw + "CHANNEL   7.        2.        \r\n"},
      {"a second shallow is written without a first",
       {{F::Shallow2Slope, "0.1"}, {F::Shallow2Surface, "U"}},
       kw + "SHALLOW             0.1                 U         \r\n"},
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
       {{F::CnAdjustArc, "1.23456789"}, {F::CnReduction, "1234567890"}},
       kw + "CN ADJUST 1.234567891234567890\r\n"},
  };
  for (const Case& c : cases) {
    SubAreaTable t;
    int i = t.Append("A");
    t.SetField(F::Tc, i, "1");  // kept, since the cases hold no velocity-method data ...
    for (auto& [f, v] : c.fields) t.SetField(f, i, v);
    TempFolder dir;
    ASSERT_TRUE(t.Write(dir / "s.tmp"));
    std::string bytes = ReadFileBytes(dir / "s.tmp");
    std::string record = Pad("          A", 60);
    // ... unless they hold segment data
    std::string tc = HasSegments(t.At(i)) ? Pad("", 10) : Pad("1.", 10);
    EXPECT_EQ(Pad("SUB-AREA:", 40) + "\r\n" + record + tc + "     \r\n" + c.lines + "\r\n", bytes) << c.what;
  }
}

// Every field of the record line and of every sub-record line, typed alone into a sub-area,
// comes back from the written file, and a detail window's Accept (its merge) carries each of its
// own: a field added to a line's table is written and read with the line. Only a field that its
// line's form leaves out when alone is typed with the one that keeps it, and a field of a second
// line of one keyword comes back in the first line's place.
TEST(SubAreaSection, EveryFieldOfEveryLineComesBackTypedAlone) {
  const std::map<int, int> keptBy = {{F::LagLength, F::LagSlope},
                                     {F::LagSlope, F::LagLength},
                                     {F::Channel1Slope, F::Channel1N},
                                     {F::Channel2Slope, F::Channel2N}};
  struct Row {
    FieldSpec row;
    int readInto;
    std::optional<SubAreaDetail> owner;
  };
  std::vector<Row> rows;
  for (const FieldSpec& f : kSubAreaRecordFields) rows.push_back({f, f.field, std::nullopt});
  for (const SubAreaLine& l : kSubAreaLines) {
    const SubAreaLine& first =
        *std::find_if(std::begin(kSubAreaLines), std::end(kSubAreaLines), [&l](const SubAreaLine& m) { return m.keyword == l.keyword; });
    for (auto [form, firstForm] : {std::pair{l.fields, first.fields}, std::pair{l.shortForm, first.shortForm}})
      for (size_t j = 0; j < form.size(); ++j) rows.push_back({form[j], firstForm[j].field, l.owner});
  }
  for (const Row& r : rows) {
    SCOPED_TRACE("field " + std::to_string(r.row.field));
    const std::string value = r.row.kind == FieldKind::Real ? "1.5" : r.row.kind == FieldKind::Code ? "Y" : "R1";
    SubAreaTable held;
    const int i = held.Append("A");
    held.SetField(r.row.field, i, value);
    if (keptBy.count(r.row.field)) held.SetField(keptBy.at(r.row.field), i, "2.5");
    TempFolder dir;
    const std::string path = dir / "~SubArea.tmp";
    ASSERT_TRUE(held.Write(path));
    SubAreaTable back;
    back.Read(path);
    ASSERT_EQ(1, back.Count());
    EXPECT_EQ(value, back.Field(r.readInto, 1));
    if (!r.owner) continue;
    // Into a file that holds the sub-area without it.
    SubAreaTable file;
    file.Append("A");
    ASSERT_TRUE(file.Write(path));
    ASSERT_TRUE(MergeSubAreaDetails(path, held, {i}, *r.owner));
    back.Read(path);
    EXPECT_EQ(value, back.Field(r.readInto, 1)) << "merged";
  }
}

// A value wider than its columns is written neither cut (another number) nor whole (the fields
// after it moved), on the record line, the CN ADJUST line or a detail line: the tests stop on
// it; the editor stops the write, "~SubArea.tmp" and the session's mark left as they were, with
// the message that names the section and the value.
TEST(SubAreaSection, AValueWiderThanItsColumnsIsNeverWritten) {
  for (int f : {F::CurveNumber, F::CnReduction, F::SheetLength}) {
    SCOPED_TRACE(f);
    SubAreaTable t;
    t.SetField(f, t.Append("A"), "12345678901");
    TempFolder dir;
    EXPECT_DEATH(t.Write(dir / "s.tmp"), "wider than its columns");
  }

  syltest::BrokenRulesHandled handled;
  TempFolder dir;
  Session& s = session();
  const std::string saved = s.TempFile[kSubArea];
  s.TempFile[kSubArea] = dir / "~SubArea.tmp";
  WriteFileBytes(s.TempFile[kSubArea], "old\r\n");
  s.DataChanged = false;
  for (int f : {F::CurveNumber, F::CnReduction, F::SheetLength}) {
    SCOPED_TRACE(f);
    SubAreaData().Clear();
    SubAreaData().SetField(f, SubAreaData().Append("A"), "12345678901");
    try {
      WriteSubAreaTemp();
      ADD_FAILURE() << "written";
    } catch (const FieldTooWide& stopped) {
      EXPECT_EQ("The value \"12345678901\" is wider than its 10 columns of the SUB-AREA section.",
                std::string(stopped.what()));
    }
    EXPECT_EQ("old\r\n", ReadFileBytes(s.TempFile[kSubArea]));
    EXPECT_FALSE(FileExists(s.TempFile[kSubArea] + "~new"));
    EXPECT_FALSE(s.DataChanged);
  }
  s.TempFile[kSubArea] = saved;
  SubAreaData().Clear();
}

// Segments typed on the second rows alone are written, blank the time of concentration, and
// read back into the first slots.
TEST(SubAreaSection, LoneSecondSegmentsComeBackInTheFirstSlots) {
  SubAreaTable t;
  const int i = t.Append("A");
  const std::pair<int, const char*> typed[] = {{F::Tc, "0.5"},          {F::Shallow2Length, "500"},
                                               {F::Shallow2Slope, "0.02"}, {F::Shallow2Surface, "P"},
                                               {F::Channel2Length, "2000"}, {F::Channel2Slope, "0.005"},
                                               {F::Channel2N, "0.035"},    {F::Channel2EndArea, "10"},
                                               {F::Channel2WettedPerimeter, "8"}};
  for (auto [f, v] : typed) t.SetField(f, i, v);
  TempFolder dir;
  ASSERT_TRUE(t.Write(dir / "s.tmp"));
  SubAreaTable back;
  back.Read(dir / "s.tmp");
  ASSERT_EQ(1, back.Count());
  const std::pair<int, const char*> read[] = {
      {F::Tc, ""},           {F::Shallow1Length, "500."}, {F::Shallow1Slope, "0.02"}, {F::Shallow1Surface, "P"},
      {F::Channel1Length, "2000."}, {F::Channel1Slope, "0.005"}, {F::Channel1N, "0.035"},
      {F::Channel1EndArea, "10."}, {F::Channel1WettedPerimeter, "8."}, {F::Shallow2Length, ""}, {F::Channel2Length, ""}};
  for (auto [f, v] : read) EXPECT_EQ(v, back.Field(f, 1)) << "field " << f;
}

// A detail window's Accept: its own fields of its own sub-areas reach the file as it stands;
// what else the table holds (the sub-area window's edits, a deletion) does not, except the
// record of a sub-area the file lacks.
TEST(SubAreaSection, DetailsAreMergedIntoTheFileAsItStands) {
  TempFolder dir;
  const std::string path = dir / "~SubArea.tmp";
  SubAreaTable start;
  for (const char* id : {"SA1", "SA2", "SA3"}) {
    const int i = start.Append(id);
    start.SetField(F::DrainageArea, i, "1.5");
  }
  start.SetField(F::SheetLength, 2, "100");
  start.SetField(F::LagLength, 3, "700");
  start.SetField(F::LagSlope, 3, "2");
  start.AppendLandUseRow(3, {"Meadow", "B", "1"});
  ASSERT_TRUE(start.Write(path));
  const std::string before = ReadFileBytes(path);

  // What the windows hold: edits to every kind of field, SA1 deleted, SA4 new.
  SubAreaTable held;
  held.Read(path);
  for (int i = 1; i <= 3; ++i) held.SetField(F::DrainageArea, i, "9");
  held.SetField(F::SheetLength, 2, "80");
  held.SetField(F::Channel2Length, 2, "400");
  held.SetField(F::LagLength, 2, "300");
  held.SetField(F::LagSlope, 2, "4");
  held.SetField(F::SheetLength, 3, "60");
  held.SetField(F::LagLength, 3, "800");
  held.AppendLandUseRow(held.Append("SA4"), {"Woods (Good)", "C", "2"});
  held.SetField(F::DrainageArea, 4, "3");
  held.SetField(F::SheetLength, 4, "50");
  held.Rows()[0].area = "5";  // SA3's meadow
  held.Delete(1);             // held: SA2, SA3, SA4

  auto landUses = [](const SubAreaTable& t, int i) {
    std::string s;
    for (int r = t.At(i).firstLandUse; r > 0 && r <= t.At(i).lastLandUse; ++r)
      s += t.Row(r).name + "/" + t.Row(r).soilGroup + "/" + t.Row(r).area + ";";
    return s;
  };
  struct Expected {
    const char* id;
    int field;  // 0: the land uses
    const char* value;
  };
  struct Case {
    const char* what;
    SubAreaDetail which;
    std::vector<int> subAreas;
    std::vector<Expected> expected;
  } cases[] = {
      {"velocity of SA2", SubAreaDetail::Velocity, {1},
       {{"SA1", F::DrainageArea, "1.5"}, {"SA2", F::DrainageArea, "1.5"}, {"SA2", F::SheetLength, "80."},
        {"SA2", F::Channel1Length, "400."}, {"SA2", F::LagLength, ""}, {"SA3", F::SheetLength, ""}}},
      {"lag of SA2 and SA3", SubAreaDetail::Lag, {1, 2},
       {{"SA2", F::LagSlope, "4."}, {"SA2", F::SheetLength, "100."}, {"SA3", F::LagLength, "800."},
        {"SA3", F::DrainageArea, "1.5"}, {"SA3", 0, "Meadow/B/1.;"}}},
      {"land uses of SA3", SubAreaDetail::LandUse, {2},
       {{"SA3", 0, "Meadow/B/5.;"}, {"SA3", F::LagLength, "700."}, {"SA3", F::DrainageArea, "1.5"},
        {"SA1", F::DrainageArea, "1.5"}}},
      {"a new sub-area comes whole", SubAreaDetail::Velocity, {3},
       {{"SA4", F::DrainageArea, "3."}, {"SA4", F::SheetLength, "50."}, {"SA4", 0, "Woods (Good)/C/2.;"},
        {"SA2", F::SheetLength, "100."}, {"SA1", F::DrainageArea, "1.5"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileBytes(path, before);
    ASSERT_TRUE(MergeSubAreaDetails(path, held, c.subAreas, c.which));
    SubAreaTable file;
    file.Read(path);
    for (const Expected& e : c.expected) {
      const int k = file.FindByIdentifier(e.id);
      ASSERT_GT(k, 0) << e.id;
      EXPECT_EQ(e.value, e.field ? file.Field(e.field, k) : landUses(file, k)) << e.id << " field " << e.field;
    }
  }
  // Nothing of its own to write: the file is written as it stood.
  WriteFileBytes(path, before);
  ASSERT_TRUE(MergeSubAreaDetails(path, held, {}, SubAreaDetail::Velocity));
  EXPECT_EQ(before, ReadFileBytes(path));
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
