// Turning a plot request into the series model, the data extents and the texts around the chart.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "plots/PlotModel.h"
#include "plots/PlotRequest.h"

namespace syl {

inline constexpr const char* kPlotErrorTitle = "Plot Error";
inline constexpr const char* kNoValuesMessage = "No values to plot - plot not drawn.";
inline constexpr const char* kBadIncrementMessage = "Time increment missing or not a number - plot not drawn.";

// The message that keeps a request from being plotted, or nothing: no values when series 1 has
// no first point (checked first), a time increment that is not a number for types 2 and 3.
std::optional<std::string> PlotRefusal(const PlotRequest& request);

struct PlotSetup {
  SeriesModel model;
  std::string Title;   // above the chart
  std::string XTitle;  // below it
  std::string YTitle;  // the Y-axis title as one line; StackedTitle makes it vertical
  std::string FileLabel;
  std::vector<std::string> Legend;  // texts of legend 1..NumSeries (index 0 is legend 1)
  bool LegendVisible = false;       // types 4 to 7
  float DataXMin = 0, DataXMax = 0, DataYMin = 0, DataYMax = 0;
};

// Builds the chart's model and texts from the request alone; the same request always gives the
// same set-up.
PlotSetup SetupPlot(const PlotRequest& request);

}  // namespace syl
