/*
 * Judges whether a plot request can be drawn and turns it into series, data extents and the texts
 * around the chart. PlotRefusal is a separate test that SetupPlot does not call. SetupPlot settles
 * the number of series and the texts by plot type, then the Y values and point counts, then the Y
 * extents, and the X values last. That order matters: the X columns are sized by the counts, and
 * the X range skips points found missing. Series and points count from 1, entries and legends from
 * 0.
 */
#include "plots/PlotSetup.h"

#include <algorithm>
#include <cmath>

#include "toolkit/PathOps.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

bool IsInputPlot(int type) { return type >= kPlotUnitHydrograph && type <= kPlotCrossSection; }
bool IsRating(int type) { return type == kPlotStructureRating || type == kPlotCrossSection; }

std::string Cell(const std::vector<std::string>& row, size_t column) {
  return column < row.size() ? row[column] : std::string();
}

// The rows of a rating that are plotted: those before the first row without an elevation.
size_t RatingRows(const PlotRequest& r) {
  // Elevations 100, 101, blank, 103 give 2: the row after the gap is dropped too.
  size_t n = 0;
  while (n < r.Entries.size() && !IsBlankText(Cell(r.Entries[n], 0))) ++n;
  return n;
}

// A point count as the reader wrote it: a whole number, 0 when empty.
int WholeCount(const std::string& text) {
  if (IsBlankText(text)) return 0;
  // Rounding comes before the test, so 0.4 counts as 0 and 2.5 as 2. Negative values give 0, and
  // the upper bound keeps the cast within int.
  double v = RoundHalfEven(LeadingNumber(text));
  return v > 0 && v < 1e9 ? static_cast<int>(v) : 0;
}

// Widens low..high with one value; a value that is not a number is passed over.
void WidenWith(float v, float& low, float& high, bool& any) {
  if (!std::isfinite(v)) return;
  // The first finite value sets both ends, so the zeros a range starts with do not stay in it: 5
  // then 3 gives 3 to 5. The flag lives with the caller, which lets one range run over several
  // series.
  if (!any) {
    low = high = v;
    any = true;
  } else {
    low = MinOf(low, v);
    high = MaxOf(high, v);
  }
}

// Widens low..high with the X (or Y) values of a series' points that are not missing.
void Widen(const SeriesModel& m, int series, bool x, float& low, float& high, bool& any) {
  for (int j = 1; j <= m.CountOf(series); ++j) {
    if (m.IsMissing(series, j)) continue;
    WidenWith(x ? m.PlotX.At(m.XSeriesOf(series), j) : m.PlotY.At(series, j), low, high, any);
  }
}

std::string LocationLegend(const PlotSelectionRow& row) {
  std::string text = Trim(row.Location);
  if (!IsBlankText(row.LocationKey)) text += " - " + Trim(row.LocationKey);
  return text;
}

}  // namespace

std::optional<std::string> PlotRefusal(const PlotRequest& r) {
  if (!IsInputPlot(r.PlotType)) return std::nullopt;
  // Only the first cell decides, because SetupPlot stops reading the entries at a blank there, for
  // ratings and for the other input types alike.
  if (r.Entries.empty() || IsBlankText(Cell(r.Entries[0], 0))) return std::string(kNoValuesMessage);
  if ((r.PlotType == kPlotInputHydrograph || r.PlotType == kPlotRainfallDistribution) &&
      !ParseNumber(r.TimeIncrement))
    return std::string(kBadIncrementMessage);
  return std::nullopt;
}

PlotSetup SetupPlot(const PlotRequest& r) {
  PlotSetup out;
  SeriesModel& m = out.model;
  const int type = r.PlotType;
  m.PlotType = type;
  m.NumStorms = r.NumStorms;
  m.NumAlternates = r.NumAlternates;

  // File name label and the Y-axis title.
  if (type == kPlotOutputHydrographs || type == kPlotPeakFlow)
    out.FileLabel = FileNameOf(FileBase(r.InputFileName) + "out");
  else
    out.FileLabel = FileNameOf(r.InputFileName);
  const std::string cr = "\r";
  const std::string id = Trim(r.Identifier);
  switch (type) {
    case kPlotUnitHydrograph:
      m.NumSeries = 1;
      out.Title = "Dimensionless Unit Hydrograph";
      out.XTitle = "D I M E N S I O N L E S S   T I M E";
      out.YTitle = "DISCHARGE";
      break;
    case kPlotInputHydrograph:
      m.NumSeries = 1;
      out.Title = "Input Hydrograph - " + id;
      out.XTitle = "T I M E (hr)";
      out.YTitle = "DISCHARGE" + cr + r.FlowUnit;
      break;
    case kPlotRainfallDistribution:
      m.NumSeries = 1;
      out.Title = "Rainfall Distribution - " + id;
      out.XTitle = "T I M E (hr)";
      out.YTitle = "ACCUMULATED RAINFALL";
      break;
    case kPlotStructureRating:
      m.NumSeries = 2;
      out.Title = "Structure - " + id;
      out.XTitle = "E L E V A T I O N (" + r.LengthUnit + ")";
      out.YTitle = "FLOW - STORAGE";
      out.Legend = {"F L O W (" + r.FlowUnit + ")", "S T O R A G E (" + r.VolumeUnit + ")"};
      break;
    case kPlotCrossSection:
      m.NumSeries = 3;
      out.Title = "Cross Section - " + id;
      out.XTitle = "E L E V A T I O N (" + r.LengthUnit + ")";
      out.YTitle = "FLOW - END AREA - TOP WIDTH";
      out.Legend = {"F L O W (" + r.FlowUnit + ")", "E N D   A R E A (" + r.SmallAreaUnit + ")",
                    "T O P   W I D T H (" + r.LengthUnit + ")"};
      break;
    case kPlotOutputHydrographs: {
      m.NumSeries = static_cast<int>(std::min<size_t>(r.Selection.size(), 10));
      out.XTitle = "T I M E (hr)";
      out.YTitle = "DISCHARGE" + cr + r.OutFlowUnit;
      out.Legend.assign(m.NumSeries, std::string());
      std::string title = "Hydrograph (";
      const PlotSelectionRow first = r.Selection.empty() ? PlotSelectionRow{} : r.Selection[0];
      // One storm goes into the title and the legends tell the locations apart; with several
      // storms it is the reverse, and row 1 supplies the shared location.
      if (r.NumStorms == 1) {
        title += "Storm - " + Trim(first.Storm) + " ";
      } else {
        for (int i = 1; i <= std::min(r.NumStorms, m.NumSeries); ++i) out.Legend[i - 1] = Trim(r.Selection[i - 1].Storm);
      }
      if (r.NumStorms > 1) {
        const std::string key = Trim(first.LocationKey);
        if (Trim(first.Location) == "Outlet")
          title += "@ Outlet";
        else if (key == "Upstream" || key == "Downstream")
          title += "@ Reach - " + Trim(first.Location) + " - " + key;
        else
          title += "@ Sub-Area - " + Trim(first.Location);
      } else {
        for (int i = 1; i <= m.NumSeries; ++i) out.Legend[i - 1] = LocationLegend(r.Selection[i - 1]);
      }
      // Trimming drops the blank left after the storm name: storm 2-Yr gives Hydrograph (Storm -
      // 2-Yr).
      out.Title = Trim(title) + ")";
      break;
    }
    case kPlotPeakFlow:
      m.NumSeries = static_cast<int>(std::min<size_t>(r.Selection.size(), 10));
      out.Title = "Peak Flow";
      out.XTitle = "DRAINAGE AREA (" + r.OutAreaUnit + ")";
      out.YTitle = "DISCHARGE" + cr + r.PeakFlowUnits;
      for (int i = 1; i <= m.NumSeries; ++i) out.Legend.push_back(r.Selection[i - 1].Location);
      break;
    default:
      break;
  }
  out.LegendVisible = type >= kPlotStructureRating && type <= kPlotPeakFlow;

  // Series.
  m.PlotCount.assign(m.NumSeries + 1, 0);
  if (IsInputPlot(type)) {
    const size_t entries = r.Entries.size();
    const size_t rows = IsRating(type) ? RatingRows(r) : entries;
    m.PlotY.Shape(m.NumSeries, static_cast<int>(rows));
    for (int k = 1; k <= m.NumSeries; ++k) {
      // Column 0 of a rating holds the elevation, so series k reads column k; the other input
      // types have their values in column 0.
      const size_t column = IsRating(type) ? static_cast<size_t>(k) : 0;
      int count = 0;
      bool ended = false;
      for (size_t e = 0; e < rows; ++e) {
        const std::string text = Cell(r.Entries[e], column);
        // The first blank ends the column for good. An input hydrograph of 1, 2, blank, 4 has 2
        // points, while a rating column like that keeps its 2 values and has points 3 and 4 marked
        // missing.
        ended = ended || IsBlankText(text);
        if (ended) {
          // A rating column that stops before the elevations do has no values there.
          if (IsRating(type)) m.PlotY.Cell(k, static_cast<int>(e) + 1) = kMissingValue;
          continue;
        }
        // Nothing is stored after a blank, so the count equals the row number and a rating value
        // stays beside its own elevation.
        m.PlotY.Cell(k, ++count) = static_cast<float>(LeadingNumber(text));
      }
      m.PlotCount[k] = count;
    }
    // Input plots keep a single count, in slot 1. For a rating it becomes the number of
    // elevations, so a short first column does not shorten the X values.
    m.PlotCount.resize(2);
    if (IsRating(type)) m.PlotCount[1] = static_cast<int>(rows);
  } else {
    m.PlotX = r.PlotX;
    m.PlotY = r.PlotY;
    for (int k = 1; k <= m.NumSeries; ++k)
      m.PlotCount[k] = std::min(WholeCount(r.Selection[k - 1].PointCount), m.PlotY.PointBound());
  }

  // Y extents over every point that is there.
  bool any = false;
  for (int k = 1; k <= m.NumSeries; ++k) Widen(m, k, false, out.DataYMin, out.DataYMax, any);
  if (type == kPlotPeakFlow) out.DataYMin = MinOf(out.DataYMin, 0);

  // X values and extents.
  if (type == kPlotUnitHydrograph || type == kPlotInputHydrograph || type == kPlotRainfallDistribution ||
      type == kPlotOutputHydrographs) {
    if (type != kPlotOutputHydrographs) m.PlotX.Shape(1, m.PlotCount[1]);
    for (int k = 1; k <= m.NumSeries; ++k) {
      // Five entries of a unit hydrograph give a step of 1/4 = 0.25, whether or not the later ones
      // hold values. A time step that is not a number becomes 0, and a series with a blank point
      // count keeps both start and step at 0.
      double start = 0, step = 0;
      if (type == kPlotUnitHydrograph) {
        // Spread over every entry of the record, from 0 to 1.
        step = r.Entries.size() > 1 ? 1.0 / static_cast<double>(r.Entries.size() - 1) : 0.0;
      } else if (type == kPlotInputHydrograph) {
        start = LeadingNumber(r.StartTime);
        step = ParseNumber(r.TimeIncrement).value_or(0);
      } else if (type == kPlotRainfallDistribution) {
        step = ParseNumber(r.TimeIncrement).value_or(0);
      } else if (!IsBlankText(r.Selection[k - 1].PointCount)) {
        start = LeadingNumber(r.Selection[k - 1].StartTime);
        step = ParseNumber(r.Selection[k - 1].TimeStep).value_or(0);
      }
      // Series 1 replaces the initial zeros with its own start, so a hydrograph starting at hour 5
      // does not get a range from 0.
      if (k == 1) out.DataXMin = out.DataXMax = static_cast<float>(start);
      const int count = m.CountOf(k);
      bool gaps = false;
      for (int j = 1; j <= count; ++j) gaps = gaps || m.IsMissing(k, j);
      if (!gaps) {
        FillTimeColumn(m.PlotX, k, count, start, step, out.DataXMin, out.DataXMax);
      } else {
        // With gaps the times are still filled in, but their range goes to throwaway variables;
        // the real one is then widened only by points that are present. The flag starts true
        // because the range already holds the start of series 1.
        float low = 0, high = 0;
        FillTimeColumn(m.PlotX, k, count, start, step, low, high);
        bool seen = true;
        Widen(m, k, true, out.DataXMin, out.DataXMax, seen);
      }
    }
  } else if (IsRating(type)) {
    m.PlotX.Shape(1, m.PlotCount[1]);
    for (int j = 1; j <= m.PlotCount[1]; ++j)
      m.PlotX.Cell(1, j) = static_cast<float>(LeadingNumber(Cell(r.Entries[j - 1], 0)));
    // Starting false makes the first elevation replace the zeros, so 100 to 110 is not ranged as 0
    // to 110.
    bool seen = false;
    for (int j = 1; j <= m.PlotCount[1]; ++j) WidenWith(m.PlotX.At(1, j), out.DataXMin, out.DataXMax, seen);
  } else if (type == kPlotPeakFlow) {
    bool seen = false;
    for (int k = 1; k <= m.NumSeries; ++k) Widen(m, k, true, out.DataXMin, out.DataXMax, seen);
    out.DataXMin = MinOf(out.DataXMin, 0);
  }
  return out;
}

}  // namespace syl
