// The arithmetic behind the plot window's mouse and copy commands: keeping the mouse inside
// the plot area, turning a zoom box into new axis ends, deciding whether Zoom Out has anything
// to undo, reading out the data point under the mouse, and the pixel sizes of the bitmaps
// that the copy commands make. All positions are twips of the plot area, Y growing downward.
#pragma once
#include <string>

#include "plots/PlotDrawing.h"
#include "plots/PlotModel.h"

namespace syl {

// The four axis ends of a chart (data units).
struct AxisEnds {
  double XMin = 0, XMax = 1, YMin = 0, YMax = 1;
  bool operator==(const AxisEnds&) const = default;
};

// Holds x to LeftMargin..PlotRight and y to 0..PlotBottom, through single precision. `axes`
// gives PlotLeft (the left margin) and PlotBottom of the drawn chart.
void ClampToPlotArea(float& x, float& y, const PlotAxes& axes, int plotRight);

// The axis ends after a zoom box from the press (startX, startY) to the release (x, y), both
// clamped: the box in data units of the chart as drawn, cut to the ends shown before. The new
// ends are computed in the order XMax, YMax, XMin, YMin, each through single precision; the
// drawing then rounds them outward.
AxisEnds ZoomBoxEnds(const PlotAxes& shown, float startX, float startY, float x, float y);

// True when Zoom Out has nothing to do: the ends shown, in single precision, are the data
// extents.
bool AtDataExtents(const AxisEnds& shown, float dataXMin, float dataXMax, float dataYMin, float dataYMax);

// The read-out at a mouse position: the point of the last series that has one strictly within
// 25 twips in both directions (within a series its first such point), as X, ", ", Y in the
// 7-significant-digit general form; empty when no point is within reach. Points marked missing
// are passed over, as the drawing does.
std::string PointReadOut(const SeriesModel& model, const PlotAxes& axes, float x, float y);

struct BitmapSize {
  int width = 0, height = 0;
  bool operator==(const BitmapSize&) const = default;
};

// The bitmap of a graph area of width x height twips: (width - 45) and (height - 50), each
// rounded to whole twips, divided by the twips per pixel (rounded), fractions dropped.
BitmapSize GraphBitmapSize(double widthTwips, double heightTwips, double twipsPerPixelX, double twipsPerPixelY);

// The bitmap of the schematic from its window's outer size in twips: the size in whole pixels,
// less 17 in width when above 17 and less 81 in height when above 81 (the window's frame,
// title and menu).
BitmapSize SchematicBitmapSize(double widthTwips, double heightTwips, double twipsPerPixelX, double twipsPerPixelY);

}  // namespace syl
