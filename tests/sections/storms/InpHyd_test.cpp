#include "sections/storms/InpHyd.h"

#include <gtest/gtest.h>

#include "sections/storms/SeriesLines.h"
#include "SeriesFieldChecks.h"
#include "support/Golden.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;

namespace {

std::string Pad(std::string s, size_t n) {
  s.resize(std::max(n, s.size()), ' ');
  return s;
}
std::string ValueLine(std::initializer_list<const char*> values) {
  std::string s(20, ' ');
  for (const char* v : values) s += Pad(v, 10);
  return s;
}

// A store of one hydrograph "H" with a time increment and these flows.
RecordStore OneHydrograph(const std::vector<std::string>& flows) {
  RecordStore s;
  s.Reset(kHydFields, 1);
  const int k = s.AddRecord();
  s.SetField(HydField::Identifier, k, "H");
  s.SetField(HydField::TimeIncrement, k, "1");
  if (!flows.empty()) s.StoreSeries(k, flows);
  return s;
}

}  // namespace

TEST(InpHydSection, ReadsEveryHydrographAndWritesThoseWithTwoFlows) {
  RecordStore s;
  ReadInpHydSection(Fixture("hydro/edge.tmp"), s);
  // Flows before the first hydrograph belong to none (they are written back before it); the
  // blank lines do not end the section.
  ASSERT_EQ(7, s.RecCount());
  const std::vector<std::vector<std::string>> fields = {
      {"H1", "R1", "S1", "0.", ".5", "2.5", "10."}, {"H2", "R2", "", "1.", "0.25", "1.", "0."},
      {"H3", "R1", "S1", "", ".5", "3.", ""},       {"H4", "R1", "S1", "", "1.", "1.", ""},
      {"Short", "", "", "", "", "", ""},            {"Lone", "R1", "", "", "1.", "1.", ""},
      {"Empty", "R1", "", "", "", "", ""}};
  const std::vector<std::vector<std::string>> flows = {{"0.", "150.", "300.", "120."},
                                                       {"0", "150", "300", "120", "40"},
                                                       {"0.", "5.", "0"},
                                                       {"0.", "5.", "7.", "9.", "4.", "0.0"},
                                                       {"0.", "1."},
                                                       {"7."},
                                                       {}};
  for (int k = 1; k <= 7; ++k) {
    // The record line's fields in the table's order; a field after these reads blank.
    for (size_t i = 0; i < kInpHydRecordFields.size(); ++i) {
      const int f = kInpHydRecordFields[i].field;
      EXPECT_EQ(i < fields[k - 1].size() ? fields[k - 1][i] : "", s.Field(f, k)) << k << " " << f;
    }
    EXPECT_EQ(flows[k - 1], SeriesValues(s, k)) << k;
  }
  EXPECT_EQ(21, s.TableRowCount());

  // The closing zero in a partial last line and alone on a line; none after 0 or 0.0; the short
  // record line written 80 columns wide; the hydrographs of one flow or none, read so and
  // unchanged, written as read.
  TempFolder dir;
  ASSERT_TRUE(WriteInpHydSection(dir / "out.tmp", s));
  EXPECT_GOLDEN("hydro/edge.expected.tmp", ReadFileBytes(dir / "out.tmp"));

  // Read back, the closing zeros are flows like the others: no second zero is added.
  RecordStore again;
  ReadInpHydSection(dir / "out.tmp", again);
  EXPECT_EQ((std::vector<std::string>{"0.", "150.", "300.", "120.", "0."}), SeriesValues(again, 1));
  ASSERT_TRUE(WriteInpHydSection(dir / "again.tmp", again));
  EXPECT_EQ(ReadFileBytes(dir / "out.tmp"), ReadFileBytes(dir / "again.tmp"));
}

TEST(InpHydSection, TheClosingZeroFollowsALastFlowAboveZero) {
  struct Case {
    std::vector<std::string> flows;
    std::vector<std::string> lines;  // the value lines written
  };
  const Case cases[] = {
      {{"0", "150", "300", "120"}, {ValueLine({"0.", "150.", "300.", "120.", "0."})}},
      {{"0", "150", "300", "120", "40"}, {ValueLine({"0.", "150.", "300.", "120.", "40."}), ValueLine({"0."})}},
      {{"0", "5", "0"}, {ValueLine({"0.", "5.", "0."})}},
      {{"0", "5", "0."}, {ValueLine({"0.", "5.", "0."})}},
      {{"0", "5", "0.0"}, {ValueLine({"0.", "5.", "0.0"})}},
      {{"0", "5", "x"}, {ValueLine({"0.", "5.", "x"})}},             // no leading number reads as 0
      {{"0", "2.5e"}, {ValueLine({"0.", "2.5e", "0."})}},             // the leading number is above 0
      {{"0", "5", " "}, {ValueLine({"0.", "5.", "0."})}},             // the open cell is not a flow
      {{"0", " ", "7", "1"}, {ValueLine({"0.", "7.", "1.", "0."})}},  // blank flows are never written
  };
  TempFolder dir;
  for (const Case& c : cases) {
    RecordStore s = OneHydrograph(c.flows);
    ASSERT_TRUE(WriteInpHydSection(dir / "out.tmp", s));
    std::string expected = Pad(kInpHydHeader, 40) + "\r\n" + InputHydrographRecordLine(s, 1) + "\r\n";
    for (const std::string& l : c.lines) expected += l + "\r\n";
    expected += "\r\n";
    EXPECT_EQ(expected, ReadFileBytes(dir / "out.tmp")) << c.flows.back();
  }
}

TEST(InpHydSection, RecordLineAndTheHydrographsLeftOut) {
  RecordStore s = OneHydrograph({"0", "1"});
  s.SetField(HydField::Reach, 1, "R1");
  s.SetField(HydField::StartTime, 1, "2");
  s.SetField(HydField::DrainageArea, 1, "0.0001");  // refused, written as typed
  s.SetField(HydField::BaseFlow, 1, "1234567890");  // ten characters get no point
  EXPECT_EQ(std::string(10, ' ') + "H         R1                  2.        1.        0.0001    1234567890",
            InputHydrographRecordLine(s, 1));
  // Eleven characters are written neither cut nor whole: the tests stop on them.
  s.SetField(HydField::BaseFlow, 1, "12345678901");
  EXPECT_DEATH(InputHydrographRecordLine(s, 1), "wider than its columns");
  s.SetField(HydField::BaseFlow, 1, "1234567890");

  TempFolder dir;
  WriteFileBytes(dir / "out.tmp", "old content\r\n");
  struct Case {
    const char* what;
    RecordStore store;
  };
  RecordStore deleted = OneHydrograph({"0", "1", "2"});
  deleted.DeleteRecordRange(1);
  RecordStore blankName = OneHydrograph({"0", "1"});
  blankName.SetField(HydField::Identifier, 1, "  ");
  RecordStore none;
  none.Reset(kHydFields, 1);
  Case cases[] = {{"no hydrograph", none},
                  {"one flow", OneHydrograph({"0"})},
                  {"one flow and blanks", OneHydrograph({"0", " ", " "})},
                  {"no flows", OneHydrograph({})},
                  {"deleted", deleted},
                  {"a blank identifier", blankName}};
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteInpHydSection(dir / "out.tmp", c.store)) << c.what;
    EXPECT_EQ("", ReadFileBytes(dir / "out.tmp")) << c.what;
  }
  // A file that cannot be replaced reports it and keeps its content.
  MakeFolder(dir / "folder.tmp");
  EXPECT_FALSE(WriteInpHydSection(dir / "folder.tmp", OneHydrograph({"0", "1"})));
  RecordStore missing;
  ReadInpHydSection(dir / "missing.tmp", missing);
  EXPECT_EQ(0, missing.RecCount());
}

TEST(InpHydSection, EntryChecks) {
  struct Case {
    int index;
    const char* text;
    bool selected;
    bool accepted;
  };
  const Case cases[] = {
      {HydField::Reach, "R1", true, true},           {HydField::Reach, " ", true, false},
      {HydField::Reach, "R1", false, false},         {HydField::Storm, " ", true, true},
      {HydField::Storm, " ", false, true},           {HydField::Storm, "S1", false, false},
      {HydField::StartTime, " ", true, true},        {HydField::StartTime, "0", true, true},
      {HydField::StartTime, "-1", true, false},      {HydField::StartTime, "x", true, false},
      {HydField::StartTime, " ", false, false},      {HydField::TimeIncrement, "0.01", true, true},
      {HydField::TimeIncrement, "0.0099", true, false}, {HydField::TimeIncrement, "0", true, false},
      {HydField::TimeIncrement, " ", true, false},   {HydField::TimeIncrement, "a", true, false},
      {HydField::TimeIncrement, "1", false, false},  {HydField::DrainageArea, "0.00015", true, true},
      {HydField::DrainageArea, "0.0001", true, false}, {HydField::DrainageArea, " ", true, false},
      {HydField::DrainageArea, "1", false, false},   {HydField::DrainageArea, " ", false, false},
      {HydField::BaseFlow, "-1", true, false},       {HydField::BaseFlow, "0", true, true},
      {HydField::BaseFlow, " ", false, false},
  };
  for (const Case& c : cases) {
    FieldCheck r = CheckHydrographField(c.index, c.text, c.selected);
    EXPECT_EQ(c.accepted, r.accepted) << c.index << " '" << c.text << "' " << c.selected;
    EXPECT_EQ(c.accepted ? Colour::Cyan : Colour::Red, r.colour) << c.index << " '" << c.text << "'";
  }
  // Every number of the record line is held to its row's limits, and refused without a
  // hydrograph chosen.
  syltest::ExpectNumbersHeldToTheirLimits(kInpHydRecordFields, [](int f, const char* text) {
    EXPECT_FALSE(CheckHydrographField(f, text, false).accepted) << f << " '" << text << "'";
    return CheckHydrographField(f, text, true);
  });
}
