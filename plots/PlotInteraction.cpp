/*
 * Converts between screen twips and data units using the scales of the drawn chart, and works out
 * bitmap sizes. Clamped mouse positions become axis ends, while the read-out goes the other way
 * and projects data points onto the screen to compare them there. Nothing is kept between calls,
 * so the axes passed in must be those of the chart on show.
 */
#include "plots/PlotInteraction.h"

#include "toolkit/Numbers.h"

namespace syl {

void ClampToPlotArea(float& x, float& y, const PlotAxes& axes, int plotRight) {
  x = MaxOf(x, static_cast<float>(axes.PlotLeft));
  x = MinOf(x, static_cast<float>(plotRight));
  y = MaxOf(y, 0.0f);
  y = MinOf(y, static_cast<float>(axes.PlotBottom));
}

AxisEnds ZoomBoxEnds(const PlotAxes& shown, float startX, float startY, float x, float y) {
  float x1 = startX, x2 = x;
  SortPair(1, x1, x2);
  float y1 = startY, y2 = y;  // y1 the lower edge on the screen (the larger value)
  // Falling order, because the larger screen Y is the lower data value: y1 yields YMin and y2
  // yields YMax.
  SortPair(2, y1, y2);
  const double left = shown.PlotLeft;
  const double bottom = shown.PlotBottom;
  AxisEnds e{shown.XMin, shown.XMax, shown.YMin, shown.YMax};
  auto single = [](double v) { return static_cast<float>(v); };
  // The maxima come first because their offsets read the old e.XMin and e.YMin. With ends 0 to 10,
  // left 750 and 0.01 units a twip, a box from 950 to 1250 gives XMax 5, then XMin 2; setting XMin
  // first would make XMax 7.
  e.XMax = MinOf(single(e.XMax), single((x2 - left) * shown.XScale + e.XMin));
  e.YMax = MinOf(single(e.YMax), single((bottom - y2) * shown.YScale + e.YMin));
  e.XMin = MaxOf(single(e.XMin), single((x1 - left) * shown.XScale + e.XMin));
  e.YMin = MaxOf(single(e.YMin), single((bottom - y1) * shown.YScale + e.YMin));
  return e;
}

bool AtDataExtents(const AxisEnds& shown, float dataXMin, float dataXMax, float dataYMin, float dataYMax) {
  return static_cast<float>(shown.XMin) == dataXMin && static_cast<float>(shown.XMax) == dataXMax &&
         static_cast<float>(shown.YMin) == dataYMin && static_cast<float>(shown.YMax) == dataYMax;
}

std::string PointReadOut(const SeriesModel& model, const PlotAxes& axes, float x, float y) {
  std::string text;
  for (int s = 1; s <= model.NumSeries && s <= 10; ++s) {
    const int xs = model.XSeriesOf(s);
    const int count = model.CountOf(s);
    for (int j = 1; j <= count; ++j) {
      if (model.IsMissing(s, j)) continue;
      const float px = axes.ToScreenX(model.PlotX.At(xs, j));
      const float py = axes.ToScreenY(model.PlotY.At(s, j));
      if (px - 25 < x && x < px + 25 && py - 25 < y && y < py + 25) {
        text = FormatGeneral(model.PlotX.At(xs, j), 7) + ", " + FormatGeneral(model.PlotY.At(s, j), 7);
        // Leaves only the loop over this series' points, so a later series within reach still
        // replaces the text.
        break;
      }
    }
  }
  return text;
}

namespace {

// Whole-number division of two values each first rounded to a whole number, the fraction dropped.
int WholeDivide(double a, double b) {
  const long long d = static_cast<long long>(RoundHalfEven(b));
  // A twips-per-pixel value that rounds to 0 gives size 0 instead of a division by zero.
  if (d == 0) return 0;
  return static_cast<int>(static_cast<long long>(RoundHalfEven(a)) / d);
}

}  // namespace

BitmapSize GraphBitmapSize(double widthTwips, double heightTwips, double twipsPerPixelX, double twipsPerPixelY) {
  return {WholeDivide(widthTwips - 45, twipsPerPixelX), WholeDivide(heightTwips - 50, twipsPerPixelY)};
}

BitmapSize SchematicBitmapSize(double widthTwips, double heightTwips, double twipsPerPixelX, double twipsPerPixelY) {
  BitmapSize s{WholeDivide(widthTwips, twipsPerPixelX), WholeDivide(heightTwips, twipsPerPixelY)};
  if (s.width > 17) s.width -= 17;
  if (s.height > 81) s.height -= 81;
  return s;
}

}  // namespace syl
