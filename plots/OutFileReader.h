// The printed-page file reader: turns the page file that the model leaves beside the input file
// into the series of the two output plots, the hydrographs of chosen storms at chosen locations
// (plot type 6) and the peak flow of one storm against drainage area (plot type 7).
//
// Only the lines and columns below carry meaning; everything else in the file is passed over:
//   page header        columns 1-8 "Sylvanor" and 37-40 "Page": it and three lines after it
//   note               trimmed text beginning "There is": it and two lines after it
//   storm header       columns 41-49 trimmed "STORM" (or 44-52 "STORM PSH", "STORM SDH",
//                      "STORM FBH"); alternate in 31-40, storm in 50-59
//   location header    location in 1-10, location key (rain gage, UPSTREAM ...) in 21-30
//   hydrograph heading "Line" alone; the next line holds "Flow Values " in 27-38 and the time
//                      increment (hours) in 59-68; the third line after it is the first flow line
//   flow line          time in 1-10, up to seven flows in 11-20 ... 71-80
//   location peak flow "------------ Peak Flow ------------" in 45-79 ends a location's flows
//   end markers        the two flow-duration headings and the peak-flow-by-storm table heading
//   peak-flow table    storm line with storms in 32-41 ... 72-81, three lines later the rows:
//                      location 1-10, area 11-20, alternate 21-30, peaks 31-40 ... 71-80
//
// The file is read once, front to back, in large blocks; the point tables grow geometrically,
// so the time taken is linear in the size of the file.
#pragma once
#include <string>
#include <vector>

#include "plots/PlotModel.h"
#include "plots/PlotRequest.h"

namespace syl {

// Reads the printed-page file of `inputFileName` (its FileBase followed by "out") for the
// selection rows' columns 1-4 and writes their columns 5-7 (StartTime, TimeStep, PointCount)
// and the points of the series, from 1: PlotY for type 6, PlotX and PlotY for type 7. The
// caller shapes plotX and plotY first (series 0..rows, points 0..1); they grow as points come.
// A flow that cannot be read keeps its place in the series and is stored as kMissingValue.
// Returns true when data was stored (`found`); false also for a missing or empty file.
bool ReadOutFile(const std::string& inputFileName, int plotType, const std::string& peakFlowUnits,
                 std::vector<PlotSelectionRow>& selection, PlotTable& plotX, PlotTable& plotY);

// The same on an output plot request: its input file name, plot type, units, selection, PlotX
// and PlotY.
bool ReadOutFile(PlotRequest& request);

}  // namespace syl
