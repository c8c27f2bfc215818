/*
 * Checks how a PlotRequest becomes a PlotSetup, which holds the titles, the legend, the series
 * model and the data extents. RecordPlotRequest builds a request from a stored record and the
 * session, PlotRefusal returns a message when it cannot be plotted, and SetupPlot does the
 * conversion. Types 1 to 5 take their values as texts from Entries; types 6 and 7 take numbers
 * from the PlotX and PlotY tables, with one Selection row for each series. Series and points count
 * from 1, so element 0 of PlotCount is a filler.
 */
#include "plots/PlotSetup.h"

#include <gtest/gtest.h>

#include "toolkit/Session.h"
#include "plots/PlotDrawing.h"
#include "toolkit/RecordStore.h"

using namespace syl;

namespace {

// Builds a request of entered values. The spaces around the identifier are deliberate: titles must
// show it trimmed, as in "Structure - ID-1". The file name has a folder and a space, of which the
// label keeps only the space.
PlotRequest Input(int type, std::vector<std::vector<std::string>> entries, std::string increment = "1",
                  std::string start = "") {
  PlotRequest r;
  r.PlotType = type;
  r.InputFileName = "/data/basins/upper creek.inp";
  r.FlowUnit = "cfs";
  r.VolumeUnit = "ac ft";
  r.SmallAreaUnit = "sq ft";
  r.LengthUnit = "ft";
  r.Identifier = " ID-1  ";
  r.StartTime = std::move(start);
  r.TimeIncrement = std::move(increment);
  r.Entries = std::move(entries);
  return r;
}

// Wraps each text as a row of one column, the shape a time series has in Entries.
std::vector<std::vector<std::string>> Values(std::vector<std::string> values) {
  std::vector<std::vector<std::string>> out;
  for (auto& v : values) out.push_back({v});
  return out;
}

// Reads points 1 to count, skipping index 0.
std::vector<float> Row(const PlotTable& t, int series, int count) {
  std::vector<float> out;
  for (int j = 1; j <= count; ++j) out.push_back(t.At(series, j));
  return out;
}

}  // namespace

// A blank first entry means no values even if later ones are filled, because a blank ends the
// series. The request with both a blank value and the increment "x" pins the order of the two
// checks. Only types 2 and 3 are refused for their increment; types 1 and 5 pass with "not read".
// Type 6 passes without entries, as its data lies elsewhere.
TEST(PlotRefusal, NoValuesComesFirstThenATimeIncrementThatIsNotANumber) {
  struct Case {
    PlotRequest request;
    const char* message;  // nullptr: plotted
  } cases[] = {
      {Input(1, {}), kNoValuesMessage},
      {Input(1, Values({"  ", "1"})), kNoValuesMessage},
      {Input(2, Values({""}), "x"), kNoValuesMessage},
      {Input(2, Values({"5"}), ""), kBadIncrementMessage},
      {Input(2, Values({"5"}), "0.5 hr"), kBadIncrementMessage},
      {Input(3, Values({"0.1"}), "abc"), kBadIncrementMessage},
      {Input(4, {{"", "10", "2"}, {"101", "20", "3"}}), kNoValuesMessage},
      {Input(2, Values({"5"}), " 0.5 "), nullptr},
      {Input(1, Values({"0", "1"}), "not read"), nullptr},
      {Input(5, {{"100"}}, "not read"), nullptr},
      {Input(6, {}), nullptr},
  };
  for (const Case& c : cases) {
    auto refusal = PlotRefusal(c.request);
    if (c.message) {
      // Has to stop the test when there is no message, since the next line dereferences it.
      ASSERT_TRUE(refusal.has_value()) << c.message;
      EXPECT_EQ(c.message, *refusal);
    } else {
      // The dereference runs only if the check fails, and then a message is there to print.
      EXPECT_FALSE(refusal.has_value()) << *refusal;
    }
  }
}

TEST(SetupPlot, TimeSeriesOfTheEntryWindows) {
  // A unit hydrograph spreads 0 to 1 over all of its entries; a blank entry ends the series.
  PlotSetup u = SetupPlot(Input(1, Values({"0", "0.6", "1", "", "0.2"})));
  EXPECT_EQ("Dimensionless Unit Hydrograph", u.Title);
  EXPECT_EQ("D I M E N S I O N L E S S   T I M E", u.XTitle);
  EXPECT_EQ("DISCHARGE", u.YTitle);
  EXPECT_EQ("upper creek.inp", u.FileLabel);
  EXPECT_FALSE(u.LegendVisible);
  EXPECT_EQ(1, u.model.NumSeries);
  // The blank fourth entry ends the series at 3 points but still counts for the spacing: five
  // entries give a step of 1 / (5 - 1) = 0.25, so the last point is at 0.5 and not at 1.
  EXPECT_EQ((std::vector<int>{0, 3}), u.model.PlotCount);
  EXPECT_EQ((std::vector<float>{0, 0.25f, 0.5f}), Row(u.model.PlotX, 1, 3));
  EXPECT_EQ((std::vector<float>{0, 0.6f, 1}), Row(u.model.PlotY, 1, 3));
  EXPECT_EQ(0.0f, u.DataXMin);
  EXPECT_EQ(0.5f, u.DataXMax);
  EXPECT_EQ(0.0f, u.DataYMin);
  EXPECT_EQ(1.0f, u.DataYMax);

  // An input hydrograph from its start time; values read as leading numbers.
  PlotSetup h = SetupPlot(Input(2, Values({"10", "40 cfs", "25"}), "0.5", "2"));
  EXPECT_EQ("Input Hydrograph - ID-1", h.Title);
  EXPECT_EQ("T I M E (hr)", h.XTitle);
  // The carriage return separates the quantity from its unit; StackedTitle later turns it into a
  // gap.
  EXPECT_EQ("DISCHARGE\rcfs", h.YTitle);
  EXPECT_EQ((std::vector<float>{2, 2.5f, 3}), Row(h.model.PlotX, 1, 3));
  EXPECT_EQ((std::vector<float>{10, 40, 25}), Row(h.model.PlotY, 1, 3));
  EXPECT_EQ(2.0f, h.DataXMin);
  EXPECT_EQ(3.0f, h.DataXMax);
  // A blank start time reads as 0.
  EXPECT_EQ(0.0f, SetupPlot(Input(2, Values({"10", "40"}), "1", "  ")).DataXMin);

  // A rain table from time 0; a single value gives equal extents.
  PlotSetup rain = SetupPlot(Input(3, Values({"0.5"}), "0.1"));
  EXPECT_EQ("Rainfall Distribution - ID-1", rain.Title);
  EXPECT_EQ("ACCUMULATED RAINFALL", rain.YTitle);
  // Equal extents are passed on as they are; widening them is left to ScaleAxis.
  EXPECT_EQ(rain.DataXMin, rain.DataXMax);
  EXPECT_EQ(0.5f, rain.DataYMin);
  EXPECT_EQ(0.5f, rain.DataYMax);
}

TEST(SetupPlot, RatingsShareTheElevationsAndStopAtTheFirstBlankElevation) {
  // Rows left blank at the end of a shortened table are not points at elevation 0.
  PlotSetup s = SetupPlot(Input(4, {{"100", "0", "0"}, {"101", "12", ""}, {"102.5", "40", "9"}, {"", "", ""}, {" "}}));
  EXPECT_EQ("Structure - ID-1", s.Title);
  EXPECT_EQ("E L E V A T I O N (ft)", s.XTitle);
  EXPECT_EQ("FLOW - STORAGE", s.YTitle);
  EXPECT_EQ((std::vector<std::string>{"F L O W (cfs)", "S T O R A G E (ac ft)"}), s.Legend);
  EXPECT_TRUE(s.LegendVisible);
  EXPECT_EQ(2, s.model.NumSeries);
  // One count serves both series. The last row holds a single cell, so short rows must be accepted
  // too.
  EXPECT_EQ((std::vector<int>{0, 3}), s.model.PlotCount);
  EXPECT_EQ(1, s.model.XSeriesOf(2));
  EXPECT_EQ((std::vector<float>{100, 101, 102.5f}), Row(s.model.PlotX, 1, 3));
  EXPECT_EQ((std::vector<float>{0, 12, 40}), Row(s.model.PlotY, 1, 3));
  // A storage column that stops early has no points after its blank.
  EXPECT_EQ(0.0f, s.model.PlotY.At(2, 1));
  // The blank in row 2 ends the storage series, so the 9 in row 3 is missing as well. The flow
  // series keeps its 3 points, because only a blank elevation shortens the shared count.
  EXPECT_TRUE(s.model.IsMissing(2, 2));
  EXPECT_TRUE(s.model.IsMissing(2, 3));
  EXPECT_EQ(100.0f, s.DataXMin);
  EXPECT_EQ(102.5f, s.DataXMax);
  EXPECT_EQ(0.0f, s.DataYMin);
  EXPECT_EQ(40.0f, s.DataYMax);

  // Columns are elevation, flow, end area, top width and a fifth that is not plotted. If it were,
  // its 0.01 would replace 5 as the lowest Y value below. The highest, 120, comes from the end
  // area, so the extents span all three series.
  PlotSetup x = SetupPlot(Input(5, {{"50", "5", "80", "30", "0.01"}, {"51", "15", "120", "35", "0.01"}}));
  EXPECT_EQ("Cross Section - ID-1", x.Title);
  EXPECT_EQ("FLOW - END AREA - TOP WIDTH", x.YTitle);
  EXPECT_EQ((std::vector<std::string>{"F L O W (cfs)", "E N D   A R E A (sq ft)", "T O P   W I D T H (ft)"}),
            x.Legend);
  EXPECT_EQ(3, x.model.NumSeries);
  EXPECT_EQ((std::vector<float>{30, 35}), Row(x.model.PlotY, 3, 2));
  EXPECT_EQ(5.0f, x.DataYMin);
  EXPECT_EQ(120.0f, x.DataYMax);
}

namespace {

// The trailing texts are the start time, the time step and the point count; left out, they are
// blank.
PlotSelectionRow Sel(std::string alternate, std::string storm, std::string location, std::string key,
                     std::string start = "", std::string step = "", std::string count = "") {
  return {alternate, storm, location, key, start, step, count};
}

// The second dot in the file name shows that only the last extension gives way to ".out". The
// tables start with one column a series, and tests write further points through Cell, which
// extends them.
PlotRequest Output(int type, std::vector<PlotSelectionRow> rows, int storms = 1) {
  PlotRequest r;
  r.PlotType = type;
  r.InputFileName = "/data/basins/upper.creek.inp";
  r.OutFlowUnit = "cfs";
  r.OutAreaUnit = "sq mi";
  r.PeakFlowUnits = "csm";
  r.NumStorms = storms;
  r.Selection = std::move(rows);
  // Takes the size from r.Selection because rows has already been moved from.
  r.PlotX.Shape(static_cast<int>(r.Selection.size()), 1);
  r.PlotY.Shape(static_cast<int>(r.Selection.size()), 1);
  return r;
}

}  // namespace

// With several storms the title names the shared location and the legend lists the storms; with
// one storm it is the other way round. A key of Upstream or Downstream makes the location a reach
// and appears in the title. Another key makes it a sub-area and is left out there, though the
// legend still shows it, as in "SA2 - GAGE1". Without a key the location stands alone.
TEST(SetupPlot, OutputHydrographTitlesNameTheStormOrTheLocation) {
  struct Case {
    std::vector<PlotSelectionRow> rows;
    int storms;
    const char* title;
    std::vector<std::string> legend;
  } cases[] = {
      {{Sel("", " 100yr ", "Outlet", ""), Sel("", "10yr", "Outlet", "")}, 2, "Hydrograph (@ Outlet)", {"100yr", "10yr"}},
      {{Sel("", "A", "R1 ", "Downstream"), Sel("", "B", "R1 ", "Downstream")}, 2, "Hydrograph (@ Reach - R1 - Downstream)", {"A", "B"}},
      {{Sel("", "A", "SA2", "GAGE1"), Sel("", "B", "SA2", "GAGE1")}, 2, "Hydrograph (@ Sub-Area - SA2)", {"A", "B"}},
      {{Sel("", "100yr", "SA2", "GAGE1"), Sel("", "100yr", "R1", "Upstream"), Sel("", "100yr", "Outlet", "")},
       1,
       "Hydrograph (Storm - 100yr)",
       {"SA2 - GAGE1", "R1 - Upstream", "Outlet"}},
  };
  for (const Case& c : cases) {
    PlotSetup s = SetupPlot(Output(6, c.rows, c.storms));
    EXPECT_EQ(c.title, s.Title);
    EXPECT_EQ(c.legend, s.Legend);
    EXPECT_EQ("T I M E (hr)", s.XTitle);
    EXPECT_EQ("DISCHARGE\rcfs", s.YTitle);
    EXPECT_EQ("upper.creek.out", s.FileLabel);
    EXPECT_TRUE(s.LegendVisible);
  }
}

TEST(SetupPlot, AnOutputSeriesWithNoDataIsEmptyBesideAFullOne) {
  // Blank start, step and count read as 0, so the first series has no points. The second gets the
  // times 1, 1.5 and 2.
  PlotRequest r = Output(6, {Sel("", "A", "Outlet", "", "", "", ""), Sel("", "B", "Outlet", "", "1.0", "0.5", "3")}, 2);
  r.PlotY.Cell(2, 1) = 5;
  r.PlotY.Cell(2, 2) = kMissingValue;  // a flow the reader could not read
  r.PlotY.Cell(2, 3) = 8;
  PlotSetup s = SetupPlot(r);
  EXPECT_EQ((std::vector<int>{0, 0, 3}), s.model.PlotCount);
  EXPECT_EQ((std::vector<float>{1, 1.5f, 2}), Row(s.model.PlotX, 2, 3));
  // The empty first series still takes part from time 0, as its time column is widened.
  EXPECT_EQ(0.0f, s.DataXMin);
  EXPECT_EQ(2.0f, s.DataXMax);
  // Neither the empty series nor the missing value takes part in the Y extents; otherwise the
  // lowest would not be 5.
  EXPECT_EQ(5.0f, s.DataYMin);
  EXPECT_EQ(8.0f, s.DataYMax);
}

TEST(SetupPlot, PeakFlowsAlwaysIncludeZeroOnBothAxes) {
  // The smallest values entered are 2 on X and 250 on Y, so the zeros expected below can come only
  // from the rule. The counts come from the rows' last text.
  PlotRequest r = Output(7, {Sel("", "100yr", "Subarea", "", "", "", "2"), Sel("", "100yr", "Outlet", "", "", "", "1")});
  r.PlotX.Cell(1, 1) = 2;
  r.PlotY.Cell(1, 1) = 300;
  r.PlotX.Cell(1, 2) = 3;
  r.PlotY.Cell(1, 2) = 250;
  r.PlotX.Cell(2, 1) = 9;
  r.PlotY.Cell(2, 1) = 280;
  PlotSetup s = SetupPlot(r);
  EXPECT_EQ("Peak Flow", s.Title);
  EXPECT_EQ("DRAINAGE AREA (sq mi)", s.XTitle);
  // The unit is PeakFlowUnits here, not the OutFlowUnit that the hydrographs show.
  EXPECT_EQ("DISCHARGE\rcsm", s.YTitle);
  EXPECT_EQ((std::vector<std::string>{"Subarea", "Outlet"}), s.Legend);
  EXPECT_EQ((std::vector<int>{0, 2, 1}), s.model.PlotCount);
  EXPECT_EQ(0.0f, s.DataXMin);
  EXPECT_EQ(9.0f, s.DataXMax);
  EXPECT_EQ(0.0f, s.DataYMin);
  EXPECT_EQ(300.0f, s.DataYMax);
}

TEST(SetupPlot, FileLabelAndVerticalTitle) {
  PlotRequest r = Input(1, Values({"1", "2"}));
  r.InputFileName = kUntitled;
  EXPECT_EQ("> Untitled <", SetupPlot(r).FileLabel);
  // DISCHARGE one letter a line, two empty lines, then the unit.
  EXPECT_EQ("D\rI\rS\rC\rH\rA\rR\rG\rE\r\r\rc\rf\rs", StackedTitle("DISCHARGE\rcfs"));
}

TEST(RecordPlotRequest, CopiesTheRecordsTextsAndEntriesAsStored) {
  Session session;
  session.InputFileName = "/data/a.inp";
  session.UnitLabels.FlowUnit = "cms";
  RecordStore store;
  // Five fields and one entry column for each record: field 1 is the identifier, 4 the start time
  // and 5 the increment.
  store.Reset(5, 1);
  for (int k = 1; k <= 2; ++k) {
    store.AddRecord();
    store.SetField(1, k, "HYD" + std::to_string(k));
    store.SetField(4, k, "1");
    store.SetField(5, k, "0.25");
    store.AppendEntry(k, {"10"});
    store.AppendEntry(k, {" "});
    store.AppendEntry(k, {"30"});
  }
  // The first 2 is the plot type and the other the record number. Two records are stored so that
  // HYD2 shows the right one was read. The blank entry is copied too, since ending the series
  // there is up to SetupPlot.
  PlotRequest r = RecordPlotRequest(2, store, 2, session);
  EXPECT_EQ(2, r.PlotType);
  EXPECT_EQ("/data/a.inp", r.InputFileName);
  EXPECT_EQ("cms", r.FlowUnit);
  EXPECT_EQ("HYD2", r.Identifier);
  EXPECT_EQ("1", r.StartTime);
  EXPECT_EQ("0.25", r.TimeIncrement);
  EXPECT_EQ(Values({"10", " ", "30"}), r.Entries);

  RecordStore rating;
  // This store has only three fields, so a rating's request has to do without fields 4 and 5.
  rating.Reset(3, 3);
  rating.AddRecord();
  rating.SetField(1, 1, "DAM");
  rating.AppendEntry(1, {"100", "0", "0"});
  PlotRequest s = RecordPlotRequest(4, rating, 1, session);
  EXPECT_EQ("DAM", s.Identifier);
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"100", "0", "0"}}), s.Entries);
}
