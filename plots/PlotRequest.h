// What an opener hands the plot window: the plot type and its own copy of the data to plot.
// The plot works only from this copy, so plotting never changes the opener's records and a
// window edited later never changes a plot that is shown.
//
// Input plots (types 1-5), from an entry window's "Display Data":
//   PlotRequest r = RecordPlotRequest(type, store, record, session());
//   frmIO_Plots::Display(r, this);   // modal: returns when the plot is closed
// RecordPlotRequest takes the texts and entries exactly as the window's record store holds
// them (store the grid into the record first); NewPlotRequest plus your own fields does the same
// by hand.
//
// Output plots (types 6 and 7), from the graphics output window: fill Selection (one row per
// series), NumStorms, PeakFlowUnits and the tables PlotX and PlotY as the printed-page reader
// leaves them, then frmIO_Plots::Display(r) (modeless at the top-left corner).
#pragma once
#include <string>
#include <vector>

#include "plots/PlotModel.h"

namespace syl {

class RecordStore;
struct Session;

// Plot types.
enum PlotKind : int {
  kPlotUnitHydrograph = 1,
  kPlotInputHydrograph = 2,
  kPlotRainfallDistribution = 3,
  kPlotStructureRating = 4,
  kPlotCrossSection = 5,
  kPlotOutputHydrographs = 6,
  kPlotPeakFlow = 7,
};

// One row of the output plot selection, as texts.
struct PlotSelectionRow {
  std::string Alternate;    // 1
  std::string Storm;        // 2
  std::string Location;     // 3: sub-area, reach or "Outlet"; for peak flows "Subarea", "Reach", "Outlet"
  std::string LocationKey;  // 4: rain gage, "Upstream" / "Downstream", or empty
  std::string StartTime;    // 5: text of the series' first time, as the reader found it
  std::string TimeStep;     // 6: hours between flows
  std::string PointCount;   // 7: empty when the reader found nothing for the row
};

struct PlotRequest {
  int PlotType = 0;

  // The input file's path (the file-name label) and the unit texts of the titles.
  std::string InputFileName = "> Untitled <";
  std::string FlowUnit, VolumeUnit, SmallAreaUnit, LengthUnit;  // input units
  std::string OutFlowUnit, OutAreaUnit;                         // output units

  // Types 1-5: the record's identifier, start time (type 2) and time increment (types 2, 3),
  // and every entry of the record in order, blanks included: one value each for types 1-3, a
  // row of columns (elevation, then the rating's columns) for types 4 and 5.
  std::string Identifier;
  std::string StartTime;
  std::string TimeIncrement;
  std::vector<std::vector<std::string>> Entries;

  // Types 6 and 7.
  std::vector<PlotSelectionRow> Selection;  // row k of the selection is Selection[k - 1]
  int NumStorms = 1;
  int NumAlternates = 1;
  std::string PeakFlowUnits;
  PlotTable PlotX, PlotY;  // (series, point) from 1, as the printed-page reader filled them
};

// A request of the given type with the session's input file name and unit texts.
PlotRequest NewPlotRequest(int plotType, const Session& session);

// The request an entry window's "Display Data" hands over for record `record` of its store:
// type 1 its entries; type 2 field 1 (identifier), 4 (start) and 5 (increment) and its flows;
// type 3 field 1 (identifier) and 2 (increment) and its values; types 4 and 5 field 1
// (identifier) and its rows of 3 or 5 columns.
PlotRequest RecordPlotRequest(int plotType, const RecordStore& store, int record, const Session& session);

}  // namespace syl
