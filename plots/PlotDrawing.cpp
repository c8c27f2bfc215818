/*
 * Turns plot data into lists of figures and texts, and computes where the parts of the plot window
 * go. DrawChart first rounds both axis ranges with ScaleAxis, since placing a point needs the
 * finished scales, then walks the series, adding markers through DrawPt and line pieces cut to the
 * frame by ClipSegment. Nothing is painted here: the result is a DrawnChart with the plot area,
 * the legend markers and the axes. The layout is separate: ResizeLayout works from the window
 * size, and FitLegend then narrows the plot when the legend text would not fit.
 */
#include "plots/PlotDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "toolkit/Numbers.h"

namespace syl {

// Entry 0 colours the frame and the grid, entry i the lines of series i, so the eleven entries
// allow ten series.
const std::array<Rgb, 11> kSeriesColours{{{0, 0, 0},
                                          {255, 0, 0},
                                          {0, 255, 0},
                                          {0, 0, 255},
                                          {170, 85, 0},
                                          {85, 170, 0},
                                          {0, 170, 85},
                                          {0, 85, 170},
                                          {170, 0, 85},
                                          {85, 0, 170},
                                          {85, 85, 85}}};

namespace {

// Places the ends a..b on whole steps around low..high; returns the number of intervals.
int PlaceEnds(double low, double high, double step, double& a, double& b) {
  // Rounding to the nearest step can land inside the range, so an end that does is pushed out by
  // one step. For 3..47 with step 5, 0.6 rounds to 1 and gives 5, which moves to 0; 9.4 gives 45,
  // which moves to 50: 10 intervals.
  a = RoundHalfEven(low / step) * step;
  if (low < a) a -= step;
  b = RoundHalfEven(high / step) * step;
  if (high > b) b += step;
  return static_cast<int>(RoundHalfEven((b - a) / step));
}

}  // namespace

int ScaleAxis(double& low, double& high) {
  // Ends that are not numbers (a value too large for the tables) fall back to a unit axis.
  if (!std::isfinite(low) || !std::isfinite(high) || !std::isfinite(high - low)) {
    low = 0;
    high = 1;
  }
  if (low == high) {
    // The new high is taken from the lowered low: a lone value of 5 gives 4.9..5.9.
    low = low - 0.1;
    high = low + 1;
  }
  // At magnitudes where adding 1 is lost, widen by a millionth instead.
  if (!(high > low)) high = low + std::fabs(low) * 1e-6;
  double range = high - low;
  double p = std::pow(10.0, std::floor(std::log(std::fabs(range)) / std::log(10.0)));
  double r = range / p;
  // r is the range in units of its power of ten, and f picks a step that splits the range into
  // about 6 to 12 parts. For 3..47, p is 10, r is 4.4 and f is 0.5, so the step is 5.
  double f = r > 6 ? 1 : r > 3 ? 0.5 : r > 2.4 ? 0.25 : r > 1.2 ? 0.2 : 0.1;
  double step = p * f;
  double a = 0, b = 0;
  int intervals = PlaceEnds(low, high, step, a, b);
  // Pushing the ends out can add intervals: 4..63 with step 5 becomes 0..65, which is 13. With
  // step 10 it becomes 0..70, which is 7.
  if (intervals > 12) intervals = PlaceEnds(low, high, step * 2, a, b);
  low = a;
  high = b;
  return intervals;
}

std::string TickLabel(double value) {
  int decimals = value < 1 ? 5 : 2;
  double scale = std::pow(10.0, decimals);
  // Rounding here also hides the drift of the tick values, which DrawChart adds up in single
  // precision.
  double rounded = RoundHalfEven(value * scale) / scale;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(rounded));
  std::string text(buf);
  while (!text.empty() && text.back() == '0') text.pop_back();
  // The zeros were stripped only as far as the point, so "100.00" becomes "100." and then "100",
  // keeping its own zeros.
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text.empty()) text = "0";
  // The sign comes from the rounded value, so a tiny negative that rounds to zero shows no minus.
  // Other labels get a blank in its place.
  return (rounded < 0 ? "-" : " ") + text;
}

// Moves the end (a1, b1) along the segment towards (a2, b2) until its first coordinate is `bound`.
// ClipSegment passes x, y or y, x, so one routine serves all four edges. From (0, 0) to (10, 20)
// with bound 5 the ratio is 0.5 and the end becomes (5, 10).
void intersect(float& a1, float& b1, float a2, float b2, float bound) {
  float ratio = a1 == a2 ? 0.0f : (bound - a1) / (a2 - a1);
  a1 = bound;
  b1 = b1 + (b2 - b1) * ratio;
}

bool ClipSegment(PointF& a, PointF& b, const PlotRect& rect) {
  // Against each edge in turn: both ends beyond it leaves nothing; one end beyond it moves
  // onto it along the segment. What is left after the four edges lies inside.
  auto clipX = [&](float bound, bool beyondIsLess) {
    auto beyond = [&](float v) { return beyondIsLess ? v < bound : v > bound; };
    if (beyond(a.x) && beyond(b.x)) return false;
    if (beyond(a.x)) intersect(a.x, a.y, b.x, b.y, bound);
    else if (beyond(b.x)) intersect(b.x, b.y, a.x, a.y, bound);
    return true;
  };
  auto clipY = [&](float bound, bool beyondIsLess) {
    auto beyond = [&](float v) { return beyondIsLess ? v < bound : v > bound; };
    if (beyond(a.y) && beyond(b.y)) return false;
    if (beyond(a.y)) intersect(a.y, a.x, b.y, b.x, bound);
    else if (beyond(b.y)) intersect(b.y, b.x, a.y, a.x, bound);
    return true;
  };
  // Each edge works on the ends as the edges before it left them. When the result is false, a and
  // b may already have been moved, so callers that need the original ends must pass copies.
  return clipX(rect.left, true) && clipX(rect.right, false) && clipY(rect.top, true) && clipY(rect.bottom, false);
}

namespace {

Figure Line(PointF a, PointF b, Rgb colour, int width, bool dotted = false) {
  Figure f;
  f.kind = Figure::Kind::Line;
  f.points = {a, b};
  f.colour = colour;
  f.width = width;
  f.dotted = dotted;
  return f;
}

Figure Polyline(std::vector<PointF> points, Rgb colour, int width) {
  Figure f;
  f.kind = Figure::Kind::Polyline;
  f.points = std::move(points);
  f.colour = colour;
  f.width = width;
  return f;
}

}  // namespace

void DrawPt(Sketch& target, float x, float y, int series, double size) {
  // s is the reach from the centre to each side: size 1.2 gives 48, size 1.5 gives 60.
  const float s = static_cast<float>(RoundHalfEven(size * 40));
  const int w = 3;
  auto& out = target.figures;
  auto diagonals = [&] {
    out.push_back(Line({x - s, y - s}, {x + s, y + s}, kForeground, w));
    out.push_back(Line({x - s, y + s}, {x + s, y - s}, kForeground, w));
  };
  auto upright = [&] {
    out.push_back(Line({x - s, y}, {x + s, y}, kForeground, w));
    out.push_back(Line({x, y - s}, {x, y + s}, kForeground, w));
  };
  // Series 8, 9 and 10 reuse the shapes of 1, 2 and 3; a number outside 1 to 10 draws nothing.
  // Markers take the foreground colour, so shape alone tells them apart.
  switch (series) {
    case 1:
    case 8: {
      Figure f;
      f.kind = Figure::Kind::Circle;
      f.points = {{x, y}};
      f.radius = s;
      f.colour = kForeground;
      f.width = w;
      f.filled = true;
      out.push_back(f);
      break;
    }
    case 2:
    case 9:
      diagonals();
      break;
    case 3:
    case 10:
      out.push_back(Polyline({{x - s, y}, {x, y + s}, {x + s, y}, {x, y - s}, {x - s, y}}, kForeground, w));
      break;
    case 4:
      out.push_back(Polyline({{x + s, y - s}, {x - s, y - s}, {x, y + s}, {x + s, y - s}}, kForeground, w));
      break;
    case 5: {
      Figure f;
      f.kind = Figure::Kind::Rect;
      f.points = {{x - s, y - s}, {x + s, y + s}};
      f.colour = kForeground;
      f.width = w;
      f.filled = true;
      out.push_back(f);
      break;
    }
    case 6:
      diagonals();
      upright();
      break;
    case 7:
      upright();
      break;
    default:
      break;
  }
}

DrawnChart DrawChart(const SeriesModel& model, double xMin, double xMax, double yMin, double yMax,
                     const PlotFrame& frame, const DrawOptions& options) {
  DrawnChart chart;
  PlotAxes& ax = chart.axes;
  Sketch& area = chart.area;
  ax.PlotLeft = frame.LeftMargin;
  ax.PlotBottom = frame.PictureBottom - frame.BottomMargin;
  const float plotLeft = static_cast<float>(ax.PlotLeft);
  const float plotBottom = static_cast<float>(ax.PlotBottom);
  const float plotRight = static_cast<float>(frame.PlotRight);
  const Rgb axisColour = kSeriesColours[0];

  // Frame.
  Figure box;
  box.kind = Figure::Kind::Rect;
  box.points = {{plotLeft, 0}, {plotRight, plotBottom}};
  box.colour = axisColour;
  box.width = 4;
  area.figures.push_back(box);

  // X axis: 95 % of the frame width from its left edge.
  ax.XMin = xMin;
  ax.XMax = xMax;
  int n = ScaleAxis(ax.XMin, ax.XMax);
  ax.XIntervals = n;
  // The last tick stops short of the right edge. With a left margin of 1000 and a right edge of
  // 11000, the span is 9500, so 10 intervals put ticks 950 apart and the last at 10500.
  const double xSpan = (frame.PlotRight - frame.LeftMargin) * 0.95;
  ax.XScale = (ax.XMax - ax.XMin) / xSpan;
  {
    float h = plotLeft;
    float value = static_cast<float>(ax.XMin);
    const float dh = static_cast<float>(xSpan / n);
    const float dv = static_cast<float>((ax.XMax - ax.XMin) / n);
    for (int k = 0; k <= n; ++k) {
      area.figures.push_back(Line({h, plotBottom - 30}, {h, plotBottom + 30}, axisColour, 4));
      // The first tick lies on the frame itself and needs no grid line.
      if (options.PlotGrid && k > 0) area.figures.push_back(Line({h, 0}, {h, plotBottom}, axisColour, 1, true));
      area.texts.push_back({h - 100, plotBottom + 100, TickLabel(value)});
      h += dh;
      value += dv;
    }
  }

  // Y axis: 95 % of the frame height from its bottom edge.
  ax.YMin = yMin;
  ax.YMax = yMax;
  n = ScaleAxis(ax.YMin, ax.YMax);
  ax.YIntervals = n;
  const double ySpan = (frame.PictureBottom - frame.BottomMargin) * 0.95;
  ax.YScale = (ax.YMax - ax.YMin) / ySpan;
  {
    // Screen y grows downwards, so the ticks start at the bottom and v falls as the value rises.
    float v = plotBottom;
    float value = static_cast<float>(ax.YMin);
    const float dh = static_cast<float>(ySpan / n);
    const float dv = static_cast<float>((ax.YMax - ax.YMin) / n);
    for (int k = 0; k <= n; ++k) {
      area.figures.push_back(Line({plotLeft - 30, v}, {plotLeft + 30, v}, kForeground, 4));
      if (options.PlotGrid && k > 0) area.figures.push_back(Line({plotLeft, v}, {plotRight, v}, axisColour, 1, true));
      area.texts.push_back({0, v - 50, TickLabel(value)});
      v -= dh;
      value += dv;
    }
  }

  // Series: markers first, then the line that ends at each point, clipped to the frame.
  const PlotRect rect{static_cast<float>(frame.LeftMargin), 0, plotRight, plotBottom};
  for (int i = 1; i <= model.NumSeries && i <= 10; ++i) {
    const int xs = model.XSeriesOf(i);
    const int count = model.CountOf(i);
    bool havePrevious = false;
    PointF previous;
    for (int j = 1; j <= count; ++j) {
      PointF p{ax.ToScreenX(model.PlotX.At(xs, j)), ax.ToScreenY(model.PlotY.At(i, j))};
      if (model.IsMissing(i, j) || !std::isfinite(p.x) || !std::isfinite(p.y)) {
        // A missing or non-finite point breaks the line: the next good point starts a new piece
        // instead of bridging the gap.
        havePrevious = false;
        continue;
      }
      if (options.PlotPoints && rect.Contains(p.x, p.y)) DrawPt(area, p.x, p.y, i, 1.2);
      if (options.PlotLines && havePrevious) {
        // Clipping changes its arguments, so it gets copies; `previous` must keep the true point,
        // even one outside the frame, for the next piece to have the right slope.
        PointF a = previous, b = p;
        if (ClipSegment(a, b, rect)) area.figures.push_back(Line(a, b, kSeriesColours[i], 4));
      }
      previous = p;
      havePrevious = true;
    }
    if (count > 0 && model.PlotType > 3) {
      chart.legendLine[i] = options.PlotLines;
      if (options.PlotPoints) {
        PointF m = LegendMarkerPlace(i);
        DrawPt(chart.legend, m.x, m.y, i, 1.5);
      }
    }
  }
  return chart;
}

int PlotLayout::PlotRight() const { return static_cast<int>(RoundHalfEven(pic1W - 10)); }
int PlotLayout::PictureBottom() const { return static_cast<int>(RoundHalfEven(pic1H - 10)); }

namespace {

// Places the title over the plot area and the legend beside its right edge, from its width.
void PlaceByPlotWidth(PlotLayout& l) {
  auto r = [](double v) { return RoundHalfEven(v); };
  double title = r(l.pic1W / 2 + l.pic1Left - 1420);
  // On a narrow plot the result can be zero or less; the title then keeps the place it had.
  if (title > 0) l.label1Left = title;
  // The legend's parts sit at fixed distances from this edge, so they move together when pic1W
  // changes. Both pic1W and pic1Left must be set before the call.
  double a = l.pic1W + l.pic1Left - 12;
  l.pic2Left = r(a + 320);
  l.pic3Left = r(a + 50);
  l.leglineX1 = r(a + 60);
  l.leglineX2 = r(a + 480);
  l.legendLeft = r(a + 680);
}

}  // namespace

bool ResizeLayout(PlotLayout& l, double width, double height) {
  // The limit keeps the plot sizes below positive: a width just over 3400 still leaves pic1W about
  // 200. A refused size leaves the layout untouched.
  if (!(width > 3400 && height > 3400)) return false;
  auto r = [](double v) { return RoundHalfEven(v); };
  l.graphW = r(width - 120);
  l.graphH = r(height - 1085);
  l.pic1H = r(height - 2022);
  l.pic1W = r(width - 3200);
  l.label2Left = r(l.graphW - 1600);
  l.label2Top = r(l.graphH - 440);
  l.label3Top = r(l.graphH / 2 - 420);
  l.label4Left = r(l.graphW / 2 - 720);
  l.label4Top = r(l.graphH - 440);
  PlaceByPlotWidth(l);
  return true;
}

// Narrows the plot by the width the legend text lacks, which draws the legend to the left. The
// plot is never widened again, so after a shorter text this must start from an unfitted layout.
PlotLayout FitLegend(const PlotLayout& laidOut, double widestText, double twipsPerPixel) {
  // Pixel columns: the text fills [left, left + text); the surface's last column stays clear.
  const double left = std::round(laidOut.legendLeft / twipsPerPixel);
  const double surface = std::round(laidOut.graphW / twipsPerPixel);
  const double text = std::ceil(widestText / twipsPerPixel);
  // With twipsPerPixel 15, legendLeft 7668, graphW 9080 and a text of 1500, this is 511 + 100 + 1
  // - 605 = 7 pixels, so pic1W loses 105.
  const double shortfall = left + text + 1 - surface;
  if (!(shortfall > 0)) return laidOut;
  PlotLayout l = laidOut;
  // The plot keeps at least half its width, even if a very long text then still does not fit.
  l.pic1W = std::max(laidOut.pic1W - shortfall * twipsPerPixel, std::ceil(laidOut.pic1W / 2));
  PlaceByPlotWidth(l);
  return l;
}

// Puts a carriage return between the characters, none at either end: "ABC" becomes A, B and C on
// three lines, and an empty title stays empty.
std::string StackedTitle(const std::string& title) {
  std::string out;
  for (size_t i = 0; i < title.size(); ++i) {
    if (i > 0) out += '\r';
    out += title[i];
  }
  return out;
}

}  // namespace syl
