// Drawing a chart from the series model: the tidy axis ends, the frame with its ticks, grid and
// tick labels, the series as markers and clipped lines, and the legend lines and markers. The
// drawing is computed here as a list of figures in twips (origin at the top-left of the plot
// area, Y growing downward) that the plot window paints; line widths are in pixels.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "plots/PlotModel.h"

namespace syl {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// Entry 0 is the frame, X ticks and grid colour; entries 1-10 the series colours.
extern const std::array<Rgb, 11> kSeriesColours;
// Markers and the Y ticks are drawn in the plot area's foreground colour.
inline constexpr Rgb kForeground{0, 0, 0};

// Rounds an axis to tidy ticks: low and high move outward onto whole steps of 1, 2, 2.5 or 5
// times a power of ten; returns the number of tick intervals. Equal ends v become v - 0.1 and
// v + 0.9.
int ScaleAxis(double& low, double& high);

// A tick label: the value rounded to 5 decimals below 1 and to 2 decimals otherwise (halves to
// even), without trailing zeros, after a blank when not negative or a minus sign when negative.
std::string TickLabel(double value);

// Moves the end (a1, b1) of a segment along it onto the line a = bound.
void intersect(float& a1, float& b1, float a2, float b2, float bound);

struct PointF {
  float x = 0, y = 0;
  bool operator==(const PointF&) const = default;
};

// The plot rectangle, ends included.
struct PlotRect {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Contains(float x, float y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Clips the segment a-b to the rectangle, from any direction; false when no part of it lies
// inside. A segment inside is left as it is.
bool ClipSegment(PointF& a, PointF& b, const PlotRect& rect);

// One figure to paint: a line, a polyline, a rectangle outline or filling, or a circle.
struct Figure {
  enum class Kind { Line, Polyline, Rect, Circle };
  Kind kind = Kind::Line;
  std::vector<PointF> points;  // Line and Rect: two corners; Circle: the centre
  float radius = 0;            // Circle
  Rgb colour;
  int width = 1;  // pixels
  bool dotted = false;
  bool filled = false;
};

struct PlotText {
  float x = 0, y = 0;  // top-left corner
  std::string text;
};

struct Sketch {
  std::vector<Figure> figures;
  std::vector<PlotText> texts;
};

// The marker of a series centred at (x, y): s = size x 40 twips rounded; lines 3 wide, black.
// Series 1 and 8 a filled circle, 2 and 9 a diagonal cross, 3 and 10 a diamond, 4 a triangle
// pointing down, 5 a filled square, 6 an eight-armed star, 7 an upright cross; others nothing.
void DrawPt(Sketch& target, float x, float y, int series, double size);

// The plot area's measures (twips).
struct PlotFrame {
  double LeftMargin = 750;
  double BottomMargin = 500;
  int PlotRight = 0;      // plot area width less 10
  int PictureBottom = 0;  // plot area height less 10
};

// The axis state of a drawn chart: rounded ends, scales (data units a twip) and frame edges.
struct PlotAxes {
  double XMin = 0, XMax = 1, YMin = 0, YMax = 1;
  double XScale = 1, YScale = 1;
  double PlotLeft = 0, PlotBottom = 0;
  int XIntervals = 0, YIntervals = 0;

  float ToScreenX(double x) const { return static_cast<float>((x - XMin) / XScale + PlotLeft); }
  float ToScreenY(double y) const { return static_cast<float>(PlotBottom - (y - YMin) / YScale); }
};

struct DrawOptions {
  bool PlotLines = true;
  bool PlotPoints = true;
  bool PlotGrid = false;
};

struct DrawnChart {
  PlotAxes axes;
  Sketch area;    // the plot area
  Sketch legend;  // the legend marker strip
  // Legend line i (1-10): shown, in series colour i.
  std::array<bool, 11> legendLine{};
};

// One full drawing from the model and the unrounded axis ends.
DrawnChart DrawChart(const SeriesModel& model, double xMin, double xMax, double yMin, double yMax,
                     const PlotFrame& frame, const DrawOptions& options);

// Where the legend marker of series i sits in the legend strip.
inline PointF LegendMarkerPlace(int i) { return {100.0f, 360.0f * i - 240.0f}; }

// The places of the window's pieces (twips), at design and after a resize.
struct PlotLayout {
  double graphW = 9450, graphH = 5985;  // the drawing surface under the toolbar
  double pic1Left = 600, pic1Top = 480, pic1W = 6372, pic1H = 5148;
  double pic2Left = 7340, pic2Top = 600, pic2W = 220, pic2H = 4215;
  double pic3Left = 6840, pic3Top = 480, pic3W = 40, pic3H = 4215;
  double label1Left = 2040, label1Top = 0;
  double label2Left = 7680, label2Top = 5640;
  double label3Left = 0, label3Top = 3120;
  double label4Left = 3600, label4Top = 5640;
  double leglineX1 = 6960, leglineX2 = 7300;  // legend line i at y 360 + 360 i
  double legendLeft = 7570;                   // legend text i at top 240 + 360 i

  int PlotRight() const;
  int PictureBottom() const;
  bool operator==(const PlotLayout&) const = default;
};

// Lays the window out for its outer width and height; false, with nothing changed, unless the
// window is wider and taller than 3400 twips.
bool ResizeLayout(PlotLayout& layout, double width, double height);

// The layout with room for legend texts `widestText` twips wide, on a surface painted in whole
// pixels of `twipsPerPixel` twips: when the widest text would reach the last pixel column of the
// drawing surface, the plot area narrows by the shortfall in whole pixels and the legend strips,
// lines and texts move left with its right edge (the title recentres). The plot area keeps at
// least half its laid-out width. Texts that fit leave the layout as it is.
PlotLayout FitLegend(const PlotLayout& laidOut, double widestText, double twipsPerPixel);

// The vertical Y-axis title: one character a line, lines parted by carriage returns (a carriage
// return in the title thus makes empty lines of its own).
std::string StackedTitle(const std::string& title);

}  // namespace syl
