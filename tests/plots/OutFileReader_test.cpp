#include "plots/OutFileReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {

// A printed-page line built from (column, text) pieces.
std::string Cols(std::initializer_list<std::pair<int, std::string>> pieces) {
  std::string s;
  for (const auto& [col, text] : pieces) {
    if (s.size() < static_cast<size_t>(col - 1)) s.resize(col - 1, ' ');
    s.replace(col - 1, std::min(text.size(), s.size() - (col - 1)), text);
    if (s.size() < col - 1 + text.size()) s.append(text.substr(s.size() - (col - 1)));
  }
  return s;
}

std::string Join(const std::vector<std::string>& lines, bool lastEnd = true) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += lines[i] + (i + 1 < lines.size() || lastEnd ? "\r\n" : "");
  return out;
}

// The pieces of a hydrograph section.
const std::vector<std::string> kTop = {"Sylvanor   Watershed Hydrology      Page   1", "  Study", "  Units", ""};
std::string Storm(const std::string& name, const std::string& alternate = "") {
  return Cols({{31, alternate}, {43, "STORM"}, {50, name}});
}
std::string Location(const std::string& name, const std::string& key) {
  return Cols({{1, name}, {21, key}, {33, "HYDROGRAPH"}});
}
std::vector<std::string> Heading(const std::string& increment) {
  return {Cols({{36, "Line"}}), Cols({{27, "Flow Values "}, {59, increment}}), "  (hrs)", "  -----"};
}
std::string Flows(double time, std::vector<std::string> flows) {
  char t[32];
  std::snprintf(t, sizeof t, "%10.2f", time);
  std::string s = t;
  for (auto& f : flows) s += std::string(10 - std::min<size_t>(10, f.size()), ' ') + f;
  return s;
}
const std::vector<std::string> kPeakMarker = {Cols({{45, "------------ Peak Flow ------------"}}), "  peak",
                                              "  time", "", ""};

PlotSelectionRow Row(std::string storm, std::string location, std::string key = "", std::string alternate = "") {
  PlotSelectionRow r;
  r.Alternate = std::move(alternate);
  r.Storm = std::move(storm);
  r.Location = std::move(location);
  r.LocationKey = std::move(key);
  return r;
}

struct Result {
  bool found = false;
  std::vector<PlotSelectionRow> rows;
  PlotTable x, y;
  std::vector<float> X(int series) const { return Points(x, series); }
  std::vector<float> Y(int series) const { return Points(y, series); }
  std::vector<float> Points(const PlotTable& t, int series) const {
    std::vector<float> out;
    const int n = std::atoi(rows[series - 1].PointCount.c_str());
    for (int i = 1; i <= n; ++i) out.push_back(t.At(series, i));
    return out;
  }
};

Result Read(const std::string& input, int type, std::vector<PlotSelectionRow> rows, const std::string& units = "cfs") {
  Result r;
  r.rows = std::move(rows);
  r.x.Shape(static_cast<int>(r.rows.size()), 1);
  r.y.Shape(static_cast<int>(r.rows.size()), 1);
  r.found = ReadOutFile(input, type, units, r.rows, r.x, r.y);
  return r;
}

// The input file whose printed-page file is the fixture.
std::string FixtureInput() { return syltest::Fixture("output/basin.inp"); }

void ExpectNear(const std::vector<float>& want, const std::vector<float>& got, const std::string& what) {
  ASSERT_EQ(want.size(), got.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(want[i], got[i], 1e-3) << what << " point " << i + 1;
}

}  // namespace

TEST(ReadOutFile, HydrographOfEachStormAndLocation) {
  struct Case {
    PlotSelectionRow row;
    const char* start;
    const char* step;
    const char* count;
    float first, last;
  } cases[] = {
      // Across a page header; the step recomputed from the printed times.
      {Row("100YR", "SA1", "GAGE1"), "      0.00", "0.5", "17", 1, 17},
      // Storm and alternate compared trimmed and without case; location and key without case.
      {Row(" 100yr ", "sa1", "Gage1", "  "), "      0.00", "0.5", "17", 1, 17},
      // A note inside the flows; the reach's two ends told apart by the key.
      {Row("100YR", "R1", "Upstream"), "      1.00", "0.5", "9", 20, 28},
      {Row("100YR", "R1", "Downstream"), "      1.00", "0.5", "10", 30, 39},
      {Row("100YR", "Outlet"), "      0.00", "1", "8", 50, 57},
      // One line of flows keeps the increment of its heading.
      {Row("10YR", "SA1", "GAGE1"), "      0.00", "0.25", "3", 100, 102},
      {Row("100YR", "SA1", "GAGE1", "alt2"), "      0.00", "0.5", "2", 200, 201},
      {Row("PSH", "OUTLET"), "      0.00", "2", "4", 300, 303},
      // Not in the file: the selection's location is not trimmed, another gage, another storm.
      {Row("100YR", " SA1", "GAGE1"), "", "", "", 0, 0},
      {Row("100YR", "SA1", "GAGE2"), "", "", "", 0, 0},
      {Row("25YR", "SA1", "GAGE1"), "", "", "", 0, 0},
  };
  for (const Case& c : cases) {
    const std::string what = c.row.Storm + "/" + c.row.Location + "/" + c.row.LocationKey;
    Result r = Read(FixtureInput(), kPlotOutputHydrographs, {c.row});
    EXPECT_EQ(*c.count != 0, r.found) << what;
    EXPECT_EQ(c.start, r.rows[0].StartTime) << what;
    EXPECT_EQ(c.step, r.rows[0].TimeStep) << what;
    EXPECT_EQ(c.count, r.rows[0].PointCount) << what;
    if (*c.count) {
      EXPECT_EQ(c.first, r.y.At(1, 1)) << what;
      EXPECT_EQ(c.last, r.y.At(1, std::atoi(c.count))) << what;
      EXPECT_EQ(0.0f, r.x.At(1, 1)) << what;  // the plot's set-up makes the time axis
    }
  }
}

TEST(ReadOutFile, SeveralSeriesAtOnce) {
  Result r = Read(FixtureInput(), kPlotOutputHydrographs,
                  {Row("100YR", "SA1", "GAGE1"), Row("25YR", "SA1", "GAGE1"), Row("10YR", "Outlet"),
                   Row("100YR", "SA1", "GAGE1"), Row("100YR", "R1", "Downstream")});
  EXPECT_TRUE(r.found);
  std::vector<std::string> counts;
  for (auto& row : r.rows) counts.push_back(row.PointCount);
  // A row repeating an earlier one gets nothing: the first takes the flows.
  EXPECT_EQ((std::vector<std::string>{"17", "", "2", "", "10"}), counts);
  ExpectNear({110, 111}, r.Y(3), "outlet 10YR");
  EXPECT_GE(r.y.PointBound(), 17);
  EXPECT_EQ(r.x.PointBound(), r.y.PointBound());
}

// Lines the first fixture does not show: the time step of a hydrograph that follows one ended by
// a storm header, a flow that cannot be read, the file's last line, increments, storm headers.
TEST(ReadOutFile, HydrographLinesAndSteps) {
  syltest::TempFolder dir;
  const std::string input = dir / "case.inp";
  auto write = [&](std::vector<std::string> body, bool lastEnd = true) {
    std::vector<std::string> lines = kTop;
    lines.insert(lines.end(), body.begin(), body.end());
    WriteFileBytes(dir / "case.out", Join(lines, lastEnd));
  };
  auto section = [](std::vector<std::string> head, std::vector<std::string> flows) {
    head.insert(head.end(), flows.begin(), flows.end());
    return head;
  };
  auto cat = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };

  // A hydrograph of three lines ended by the next storm's header: the next one still measures
  // its step from its own times (three hours over seven flows).
  write(cat({{Storm("A"), Location("X", "")},
             section(Heading("0.10 hrs"), {Flows(0, {"1", "1", "1", "1", "1", "1", "1"}),
                                          Flows(0.7, {"1", "1", "1", "1", "1", "1", "1"}), Flows(1.4, {"1"})}),
             {Storm("B"), Location("Y", "")},
             section(Heading("0.10 hrs"), {Flows(2, {"1", "2", "3", "4", "5", "6", "7"}), Flows(5, {"8"})}),
             {""}}));
  Result r = Read(input, kPlotOutputHydrographs, {Row("A", "X"), Row("B", "Y")});
  EXPECT_EQ("0.1", r.rows[0].TimeStep);
  EXPECT_EQ("15", r.rows[0].PointCount);
  EXPECT_EQ("0.4285714", r.rows[1].TimeStep);
  EXPECT_EQ("8", r.rows[1].PointCount);

  // A flow that cannot be read keeps its place; the flows after a blank field are not read;
  // the last line of the file counts, also without its line end.
  write(cat({{Storm("A"), Location("X", "")},
             section(Heading("1.0 h"), {Flows(0, {"5", "*****", "7", "", "99"}), Flows(3, {"8", "9"})})}),
        false);
  r = Read(input, kPlotOutputHydrographs, {Row("A", "X")});
  ASSERT_TRUE(r.found);
  ASSERT_EQ("5", r.rows[0].PointCount);
  EXPECT_EQ(5.0f, r.y.At(1, 1));
  EXPECT_TRUE(std::isnan(r.y.At(1, 2)));
  EXPECT_EQ((std::vector<float>{7, 8, 9}), (std::vector<float>{r.y.At(1, 3), r.y.At(1, 4), r.y.At(1, 5)}));
  EXPECT_EQ("1", r.rows[0].TimeStep);

  // The increment is read up to the last "h" of its columns; "STORM" only in capitals.
  struct Inc {
    std::string increment, step;
  } incs[] = {{"0.1hrs", "0.1"}, {"1.5 hours", "1.5"}, {"   15", "15"}, {"hrs", ""}};
  for (const Inc& c : incs) {
    write(cat({{Storm("A"), Location("X", "")}, section(Heading(c.increment), {Flows(0, {"1", "2"})}), {""}}));
    r = Read(input, kPlotOutputHydrographs, {Row("A", "X")});
    EXPECT_EQ(c.step == "" ? "0" : c.step, r.rows[0].TimeStep) << c.increment;
    EXPECT_EQ(c.step == "" ? "" : "2", r.rows[0].PointCount) << c.increment;
  }
  write(cat({{Cols({{42, "storm"}, {50, "A"}}), Location("X", "")}, section(Heading("1 h"), {Flows(0, {"1"})}), {""}}));
  EXPECT_FALSE(Read(input, kPlotOutputHydrographs, {Row("A", "X")}).found);
  write(cat({{Cols({{44, "STORM"}, {50, "A"}}), Location("X", "")}, section(Heading("1 h"), {Flows(0, {"1"})}), {""}}));
  EXPECT_TRUE(Read(input, kPlotOutputHydrographs, {Row("A", "X")}).found);
}

// The file is read in blocks: lines that cross a block's end, a line longer than a block and
// line ends with and without CR all keep every flow in its place.
TEST(ReadOutFile, LinesAcrossReadBlocks) {
  syltest::TempFolder dir;
  struct Case {
    const char* end;
    bool longLine;
  } cases[] = {{"\r\n", false}, {"\n", false}, {"\r\n", true}};
  for (const auto& [end, longLine] : cases) {
    std::vector<std::string> lines = kTop;
    if (longLine) lines.push_back(std::string(150000, 'x'));
    for (const std::string& l : {Storm("A"), Location("X", "")}) lines.push_back(l);
    for (const std::string& l : Heading("1 h")) lines.push_back(l);
    constexpr int kLines = 3000;
    for (int i = 0; i < kLines; ++i) {
      std::vector<std::string> flows;
      for (int k = 0; k < 7; ++k) flows.push_back(std::to_string(7 * i + k));
      lines.push_back(Flows(7 * i, flows));
    }
    std::string bytes;
    for (const std::string& l : lines) bytes += l + end;
    bytes.resize(bytes.size() - std::strlen(end));  // the last line without its end
    WriteFileBytes(dir / "case.out", bytes);
    Result r = Read(dir / "case.inp", kPlotOutputHydrographs, {Row("A", "X")});
    ASSERT_EQ(std::to_string(7 * kLines), r.rows[0].PointCount) << std::strlen(end) << " " << longLine;
    bool inPlace = true;
    for (int p = 1; p <= 7 * kLines; ++p) inPlace = inPlace && r.y.At(1, p) == static_cast<float>(p - 1);
    EXPECT_TRUE(inPlace);
    EXPECT_EQ("1", r.rows[0].TimeStep);
  }
}

TEST(ReadOutFile, FilesThatHoldNoData) {
  syltest::TempFolder dir;
  const std::vector<std::string> data = {Storm("A"), Location("X", ""), Heading("1 h")[0], Heading("1 h")[1],
                                         "", "", Flows(0, {"1"})};
  struct Case {
    const char* what;
    std::vector<std::string> lines;  // none: no file
    bool found;
  } cases[] = {
      {"no file", {}, false},
      {"empty file", {""}, false},
      {"four lines", {"1", "2", "3", Flows(0, {"1"})}, false},
      {"data", [&] { auto l = kTop; l.insert(l.end(), data.begin(), data.end()); return l; }(), true},
  };
  for (const Case& c : cases) {
    // A path without "." names the printed-page file by the path and ".out".
    const std::string input = dir / (std::string("basin ") + std::to_string(&c - cases));
    if (!c.lines.empty()) WriteFileBytes(input + ".out", c.lines == std::vector<std::string>{""} ? "" : Join(c.lines));
    EXPECT_EQ(c.found, Read(input, kPlotOutputHydrographs, {Row("A", "X")}).found) << c.what;
  }
}

TEST(ReadOutFile, PeakFlowAgainstDrainageArea) {
  struct Case {
    const char* storm;
    const char* units;
    std::vector<const char*> kinds;
    std::vector<std::vector<float>> x, y;
  } cases[] = {
      // The first reach's upstream row passes from the sub-areas to the reaches; a DOWNSTREAM
      // row without an area keeps the area before it.
      {"100YR", "cfs", {"Subarea", "Reach", "Outlet"},
       {{1.5, 2}, {3.5, 3.5, 4, 5}, {6}}, {{120, 160}, {250, 240, 300, 320}, {400}}},
      {"100yr", "csm", {"SUBAREA", "Reach", "outlet"},
       {{1.5, 2}, {3.5, 3.5, 4, 5}, {6}}, {{80, 80}, {250 / 3.5f, 240 / 3.5f, 75, 64}, {400 / 6.f}}},
      // Reaches alone: the first point lands on the first reach's upstream row.
      {"10YR", "cfs", {"Reach"}, {{3.5, 3.5, 4, 5}}, {{90, 85, 100, 110}}},
      {"PSH", "cms", {"Outlet"}, {{6}}, {{30}}},
      // The storm of the second table block, across a page header and a note; an area of 0
      // gives 0 per area.
      {"500YR", "m^3/sec/sq km", {"Subarea", "Reach", "Outlet"},
       {{1.5, 2}, {3.5, 3.6}, {0}}, {{200, 190}, {200, 690 / 3.6f}, {0}}},
      {"25YR", "cfs", {"Subarea", "Reach", "Outlet"}, {{}, {}, {}}, {{}, {}, {}}},
  };
  for (const Case& c : cases) {
    std::vector<PlotSelectionRow> rows;
    for (const char* k : c.kinds) rows.push_back(Row(c.storm, k));
    Result r = Read(FixtureInput(), kPlotPeakFlow, rows, c.units);
    const std::string what = std::string(c.storm) + " " + c.units;
    EXPECT_EQ(!c.x[0].empty(), r.found) << what;
    for (size_t s = 1; s <= rows.size(); ++s) {
      ExpectNear(c.x[s - 1], r.X(static_cast<int>(s)), what + " X");
      ExpectNear(c.y[s - 1], r.Y(static_cast<int>(s)), what + " Y");
      EXPECT_TRUE(r.rows[s - 1].StartTime.empty());
    }
  }
}

TEST(ReadOutFile, PeakFlowTableEdges) {
  syltest::TempFolder dir;
  const std::string input = dir / "case.inp";
  auto row = [](const char* name, const char* area, const char* alternate, const char* peak) {
    return Cols({{1, name}, {11, area}, {21, alternate}, {31, peak}});
  };
  const std::vector<std::string> table = {Cols({{35, "----------- Peak Flow by Storm -----------"}}),
                                          Cols({{32, "A"}}), "  heading", "  -----",
                                          row("S1", "2.0", "", "10"), row("S2", "4.0", "ALT", "99"),
                                          row("S3", "5.0", "", "30"), row("OUTLET", "9.0", "", "50")};
  auto write = [&](std::vector<std::string> before, std::vector<std::string> body, bool lastEnd = true) {
    std::vector<std::string> lines = kTop;
    lines.insert(lines.end(), before.begin(), before.end());
    lines.insert(lines.end(), body.begin(), body.end());
    WriteFileBytes(dir / "case.out", Join(lines, lastEnd));
  };
  // A row of another alternate is counted with its area; its peak is not taken. The outlet row
  // as the file's last line still gives the outlet's point.
  write({}, table, false);
  Result r = Read(input, kPlotPeakFlow, {Row("A", "Subarea"), Row("A", "Outlet")});
  ASSERT_TRUE(r.found);
  ExpectNear({2, 4, 5}, r.X(1), "X");
  ExpectNear({10, 0, 30}, r.Y(1), "Y");
  ExpectNear({50}, r.Y(2), "outlet");
  // A table that begins with a reach's DOWNSTREAM row: the sub-areas get no point (never a
  // negative count) and the reach's points start at that row.
  write({}, {table[0], table[1], table[2], table[3], row("DOWNSTREAM", "3.0", "", "40"), row("R2", "4.0", "", "50"),
             row("OUTLET", "9.0", "", "60")});
  r = Read(input, kPlotPeakFlow, {Row("A", "Subarea"), Row("A", "Reach"), Row("A", "Outlet")});
  EXPECT_EQ("0", r.rows[0].PointCount);
  ExpectNear({3, 4}, r.X(2), "reach X");
  ExpectNear({40, 50}, r.Y(2), "reach Y");
  // The only sub-area row turns out to be a reach's upstream end and no outlet row follows:
  // neither series asked for holds a point, so nothing is found.
  write({}, {table[0], table[1], table[2], table[3], row("R1", "3.0", "", "40"), row("DOWNSTREAM", "", "", "45")});
  r = Read(input, kPlotPeakFlow, {Row("A", "Subarea"), Row("A", "Outlet")});
  EXPECT_FALSE(r.found);
  EXPECT_EQ("0", r.rows[0].PointCount);
  EXPECT_EQ("", r.rows[1].PointCount);
  // A flow-duration heading before the table ends the reading with nothing.
  write({Cols({{43, "Flow Duration @ selected Peak Flow %"}})}, table);
  EXPECT_FALSE(Read(input, kPlotPeakFlow, {Row("A", "Subarea")}).found);
  // The hydrograph plot stops at the table.
  write({Storm("A"), Location("S1", "")}, table);
  EXPECT_FALSE(Read(input, kPlotOutputHydrographs, {Row("A", "S1")}).found);
}
