// View arithmetic and drawing geometry of the watershed schematic.
#include "schematic/SchematicView.h"

#include <algorithm>
#include <cmath>

#include "toolkit/Numbers.h"

namespace syl {

namespace {

constexpr double kMinShown = 100;
constexpr double kMaxShown = 10000;
constexpr double kMargin = 0.6;  // half of 1.2: the view plus a tenth on each side
constexpr double kFrameMinWidth = 60;
constexpr double kFrameMinHeight = 50;
// A zoom-in drag narrower or lower than this, in picture units, is taken as a click.
constexpr double kClickBox = 20;

constexpr double kLinkStart = 0.9;  // a link leaves an icon at 0.9 of its height
constexpr double kLinkEnd = 0.05;   // and ends 0.05 of the height above the next icon
// Diversions run at 0.6 of the icon's width, beside the ordinary links, which run at half of it.
constexpr double kDiversionAt = 0.6;
constexpr double kHeadLength = 0.4;
constexpr double kHeadHalfWidth = 0.25;
constexpr double kStubLength = 50;

// The icon table grows with the largest network loaded and does not shrink, so ElementCount keeps
// leftover icons of an earlier network out, while IconCount keeps the index inside the table.
int Shown(const SchematicModel& m) { return std::min(m.ElementCount, m.IconCount); }

}  // namespace

// Sizes are clamped before the margin is added, so a drawn side spans about 120 to 12000 units
// around the view's centre. A view of 0 to 200 across and 0 to 100 down gives left -20, top -10,
// width 240 and height 120. Only the vertical measures are rounded to whole units.
PictureScale RedrawScale(const ViewWindow& view, const PictureScale& current) {
  const double bottom = RoundHalfEven(view.ViewBottom);
  const double w = std::clamp(view.ViewRight - view.ViewLeft, kMinShown, kMaxShown);
  const double h = std::clamp(RoundHalfEven(bottom - view.ViewTop), kMinShown, kMaxShown);
  const double cx = (view.ViewLeft + view.ViewRight) / 2;
  const double cy = (view.ViewTop + bottom) / 2;
  const double left = cx - kMargin * w;
  const double top = cy - kMargin * h;
  const double right = left + 2 * kMargin * w;
  const double newBottom = RoundHalfEven(top + 2 * kMargin * h);
  // Written as a negated test so that a NaN left or right edge, which makes the comparison false,
  // also keeps the current scale.
  if (!(left < right - 1 && top < newBottom - 1)) return current;
  return {left, top, right - left, newBottom - top};
}

// Starts from icon 1, which the model holds even before a load, so an empty network still gives a
// usable frame. Visibility is not consulted: hidden icons widen the frame too.
ViewWindow FrameView(const SchematicModel& m, IconSize icon) {
  const SchematicIcon& first = m.Icons[1];
  double left = first.x, right = first.x + icon.width, top = first.y, bottom = first.y + icon.height;
  for (int i = 1; i <= Shown(m); ++i) {
    const SchematicIcon& ic = m.Icons[static_cast<size_t>(i)];
    left = std::min(left, ic.x);
    right = std::max(right, ic.x + icon.width);
    top = std::min(top, ic.y);
    bottom = std::max(bottom, ic.y + icon.height);
  }
  // Widens about the middle, so a lone icon stays centred: edges 500 and 510 become 475 and 535.
  if (right - left < kFrameMinWidth) {
    const double mid = (left + right) / 2;
    left = mid - kFrameMinWidth / 2;
    right = mid + kFrameMinWidth / 2;
  }
  if (bottom - top < kFrameMinHeight) {
    const double mid = (top + bottom) / 2;
    top = mid - kFrameMinHeight / 2;
    bottom = mid + kFrameMinHeight / 2;
  }
  return {left, top, right, bottom};
}

// The two points may come in either order. On a view 1000 wide, a zoom-in click shows 600 units
// around the point and a zoom-out shows 1200, so one does not exactly undo the other. Zooming out
// uses only the middle of the box, and an unknown kind returns the view unchanged.
ViewWindow ZoomView(const ViewWindow& view, int zoomKind, PlotPoint start, PlotPoint end) {
  const double x1 = std::min(start.x, end.x), x2 = std::max(start.x, end.x);
  const double y1 = std::min(start.y, end.y), y2 = std::max(start.y, end.y);
  const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
  const double w = view.ViewRight - view.ViewLeft, h = view.ViewBottom - view.ViewTop;
  if (zoomKind == kZoomIn) {
    if (x2 - x1 < kClickBox || y2 - y1 < kClickBox) return {xm - 0.3 * w, ym - 0.3 * h, xm + 0.3 * w, ym + 0.3 * h};
    return {x1, y1, x2, y2};
  }
  if (zoomKind == kZoomOut) return {xm - 0.6 * w, ym - 0.6 * h, xm + 0.6 * w, ym + 0.6 * h};
  return view;
}

ViewWindow PanView(const ViewWindow& view, PlotPoint at) {
  const double w = view.ViewRight - view.ViewLeft, h = view.ViewBottom - view.ViewTop;
  return {at.x - w / 2, at.y - h / 2, at.x + w / 2, at.y + h / 2};
}

// Moves the view against the pointer so the picture follows it: dragging from x 100 to 130 shifts
// both side edges by -30. Both points must be measured in the same scale, or the shift mixes
// units.
ViewWindow DragView(const ViewWindow& view, PlotPoint anchor, PlotPoint at) {
  const double dx = anchor.x - at.x, dy = anchor.y - at.y;
  return {view.ViewLeft + dx, view.ViewTop + dy, view.ViewRight + dx, view.ViewBottom + dy};
}

// Each axis has its own ratio, as the two scales may differ: 32 pixels on a picture 600 pixels and
// 1200 units wide make 64 units. A zero pixel size counts as 1 to avoid dividing by zero.
IconSize UnitsOfPixels(const PictureScale& scale, int widthPx, int heightPx, double pixels) {
  return {pixels * scale.ScaleWidth / std::max(widthPx, 1), pixels * scale.ScaleHeight / std::max(heightPx, 1)};
}

void PlaceLabelsBesideIcons(SchematicModel& m, IconSize icon) {
  for (int i = 1; i <= Shown(m); ++i) {
    const SchematicIcon& ic = m.Icons[static_cast<size_t>(i)];
    SchematicLabel& lb = m.Labels[static_cast<size_t>(i)];
    // The outlet's label stands a fifth of an icon further out, the same offset LoadNetwork gives
    // it. The offset depends on the icon width in current units, so labels need placing again when
    // that width changes.
    lb.x = ic.x + (i == 1 ? 1.2 : 1.0) * icon.width;
    lb.y = ic.y;
  }
}

// Walks the FirstUpstream and NextSibling chains from the given row, adding a line from each
// element reached to its downstream one. The starting row's later siblings are included, not just
// its own upstream tree. LoadNetwork leaves both chains at 0, so until they are filled at most the
// row's own line comes back.
std::vector<DrawnLine> LinkLines(const SchematicModel& m, int from, IconSize icon) {
  std::vector<DrawnLine> lines;
  if (from < 1 || from > m.ElementCount) return lines;
  const double below = RoundHalfEven(kLinkStart * icon.height);
  const double above = RoundHalfEven(kLinkEnd * icon.height);
  const auto inRange = [&](int row) { return row >= 1 && row <= m.ElementCount; };
  std::vector<bool> seen(static_cast<size_t>(m.ElementCount) + 1, false);
  // An explicit stack keeps a long river chain from exhausting the call stack.
  std::vector<int> stack{from};
  while (!stack.empty()) {
    const int e = stack.back();
    stack.pop_back();
    // Marking on removal ends the walk even if the chains loop, and draws a row reached twice only
    // once.
    if (seen[static_cast<size_t>(e)]) continue;
    seen[static_cast<size_t>(e)] = true;
    const SchematicElement& el = m.Element(e);
    if (inRange(el.DownstreamIndex)) {
      const SchematicIcon& up = m.Icons[static_cast<size_t>(e)];
      const SchematicIcon& down = m.Icons[static_cast<size_t>(el.DownstreamIndex)];
      lines.push_back({{up.x + icon.width / 2, up.y + below}, {down.x + icon.width / 2, down.y - above}});
    }
    // The upstream chain first, then the siblings: the order a recursive walk would take.
    if (inRange(el.NextSibling)) stack.push_back(el.NextSibling);
    if (inRange(el.FirstUpstream)) stack.push_back(el.FirstUpstream);
  }
  return lines;
}

// A valid target gets an arrow and an unresolved one a stub, while a source outside the table
// gives no shape. The result can therefore be shorter than SplitFlows, and its positions do not
// match those rows.
std::vector<DiversionShape> DiversionShapes(const SchematicModel& m, IconSize icon) {
  std::vector<DiversionShape> shapes;
  const double w = icon.width, h = icon.height;
  for (int k = 1; k <= m.SplitFlowCount; ++k) {
    const SplitFlowLink& f = m.SplitFlows[static_cast<size_t>(k)];
    if (f.SourceIndex < 1 || f.SourceIndex > m.ElementCount) continue;
    const SchematicIcon& s = m.Icons[static_cast<size_t>(f.SourceIndex)];
    if (f.TargetIndex < 1 || f.TargetIndex > m.ElementCount) {
      // The split reach is not in the network, or not shown: a stub to the left with a triangle.
      const double e = RoundHalfEven(s.x + w / 2 - kStubLength);
      const PlotPoint end{e, s.y + RoundHalfEven(kLinkStart * h)};
      // The triangle points left, its base reaching a quarter of the icon height above and below
      // the 0.9 line; its first corner is repeated to close the outline.
      shapes.push_back({{{s.x + w / 2, s.y + kLinkStart * h}, end},
                        {end,
                         {e, s.y + 1.15 * h},
                         {e - kHeadLength * w, s.y + kLinkStart * h},
                         {e, s.y + 0.65 * h},
                         {e, s.y + kLinkStart * h}}});
      continue;
    }
    const SchematicIcon& t = m.Icons[static_cast<size_t>(f.TargetIndex)];
    const PlotPoint p1{s.x + kDiversionAt * w, s.y + RoundHalfEven(kLinkStart * h)};
    const PlotPoint p2{t.x + kDiversionAt * w, t.y - RoundHalfEven(kLinkEnd * h)};
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0)) continue;  // tail and tip on one point: no direction to draw
    const double u = dx / len, v = dy / len;
    // Steps back from the tip along the unit direction to the head's base, then sideways both ways
    // for the corners. Heading straight down with 20 by 20 icons, the base lies 8 above the tip
    // and the corners 5 to either side.
    const PlotPoint p3{p2.x - kHeadLength * w * u, p2.y - kHeadLength * h * v};
    const PlotPoint p4{p3.x + kHeadHalfWidth * w * v, p3.y - kHeadHalfWidth * h * u};
    const PlotPoint p5{p3.x - kHeadHalfWidth * w * v, p3.y + kHeadHalfWidth * h * u};
    // The shaft stops at the base, so it does not run through the head.
    shapes.push_back({{p1, p3}, {p3, p4, p2, p5, p3}});
  }
  return shapes;
}

std::array<LegendEntry, 5> LegendEntries(double pictureWidthTwips) {
  static const char* const kLong[5] = {"  = Channel Reach", "  = Structure Reach", "  = Outlet", "  = Sub-Area",
                                       "  = Diversion"};
  static const char* const kShort[5] = {"  = Ch.Rch", "  = St.Rch", "  = Outlet", "  = Sub-Area", "  = Div."};
  // Twips are 1440 to the inch, so the long captions need a picture about 5.6 inches wide.
  const bool wide = pictureWidthTwips >= 8000;
  std::array<LegendEntry, 5> rows;
  for (int k = 1; k <= 5; ++k) {
    LegendEntry& r = rows[static_cast<size_t>(k - 1)];
    // Pictures 1 to 4 match the element type numbers; 5 is the diversion, which is no element
    // type.
    r.picture = k;
    r.iconX = 81;
    r.labelX = 83;
    r.iconY = r.labelY = 5.0 * k;
    r.labelWidth = 17;
    r.caption = wide ? kLong[k - 1] : kShort[k - 1];
  }
  return rows;
}

}  // namespace syl
