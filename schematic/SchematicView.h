// The schematic picture's view and drawing geometry, in picture units (x to the right, y down).
//
// The view window is the part of the picture plane the user asked to see; the picture shows it
// with a tenth's margin on each side through its user scale. Icons keep their size on the
// screen, so their width and height in picture units follow the scale; every shape here takes
// the icon size in the current units.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "schematic/Schematic.h"

namespace syl {

struct ViewWindow {
  double ViewLeft = 0, ViewTop = 0, ViewRight = 1000, ViewBottom = 1000;
  bool operator==(const ViewWindow&) const = default;
};

// The picture's user scale: the units at its left and top edges and its extent in units.
struct PictureScale {
  double ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 1000, ScaleHeight = 1000;
  bool operator==(const PictureScale&) const = default;
};

struct PlotPoint {
  double x = 0, y = 0;
  bool operator==(const PlotPoint&) const = default;
};

// The scale that shows `view`: its width and height (the bottom edge rounded first) held to 100
// .. 10000 units, with a margin of a tenth on each side around its middle. Keeps `current` when
// the new edges would not be at least one unit apart.
PictureScale RedrawScale(const ViewWindow& view, const PictureScale& current);

// The view window over every icon 1 .. min(ElementCount, IconCount), starting from icon 1's box,
// widened around its middle to at least 60 units across and 50 down.
ViewWindow FrameView(const SchematicModel& m, IconSize icon);

// Zoom kinds of the mouse modes.
constexpr int kZoomNone = 0;
constexpr int kZoomIn = 1;
constexpr int kZoomOut = 2;

// The view after a zoom box from `start` to `end` is released. Zoom In: a box under 20 units
// either way is a click and gives 0.6 of the view around the box's middle; a larger box becomes
// the view. Zoom Out: 1.2 of the view around the box's middle. Any other kind leaves the view.
ViewWindow ZoomView(const ViewWindow& view, int zoomKind, PlotPoint start, PlotPoint end);
// The view moved so that its middle is `at`.
ViewWindow PanView(const ViewWindow& view, PlotPoint at);
// The view moved by anchor - at, so that the picture follows the mouse.
ViewWindow DragView(const ViewWindow& view, PlotPoint anchor, PlotPoint at);

// The size in the scale's units of `pixels` pixels on a picture of widthPx x heightPx pixels.
IconSize UnitsOfPixels(const PictureScale& scale, int widthPx, int heightPx, double pixels);

// Puts each label of rows 1 .. min(ElementCount, IconCount) beside its icon: at the icon's
// left + its width (the outlet's at 1.2 widths), at the icon's top.
void PlaceLabelsBesideIcons(SchematicModel& m, IconSize icon);

// A straight line of the drawing.
struct DrawnLine {
  PlotPoint from, to;
  bool operator==(const DrawnLine&) const = default;
};

// The flow links from `from` and everything reached from it through the upstream chains: from
// the bottom middle of each icon (0.9 of its height) to just above the top middle of the icon it
// drains into (0.05 of the height), offsets rounded halves to even. Walks without recursion,
// each row at most once.
std::vector<DrawnLine> LinkLines(const SchematicModel& m, int from, IconSize icon);

// One split flow: a dotted shaft and a solid open head whose path starts at the shaft's end and
// returns to it (an arrowhead at the target icon, or a triangle pointing left at the end of a
// 50-unit stub when the target is not in the network or not shown).
struct DiversionShape {
  DrawnLine shaft;
  std::vector<PlotPoint> head;
};
// The shapes of every split flow in table order; a diversion whose tail and tip fall on one
// point gives no shape.
std::vector<DiversionShape> DiversionShapes(const SchematicModel& m, IconSize icon);

// One legend row in the picture's 0-100 scale.
struct LegendEntry {
  int picture = 0;  // image list picture
  double iconX = 0, iconY = 0;
  double labelX = 0, labelY = 0, labelWidth = 0;
  std::string caption;
};
// The five rows; captions long from a picture width of 8000 twips, short below it.
std::array<LegendEntry, 5> LegendEntries(double pictureWidthTwips);

}  // namespace syl
