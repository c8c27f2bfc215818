// The tree layout of the watershed schematic. The outlet stands at (500, 800); each element
// stands one level (200 units) above the element it drains into, centred over its own share of
// that element's span, one leaf taking 10 columns (100 units). Elements that do not drain to the
// outlet are parked in columns of ten to the right of the tree.
//
// Every pass is linear in the number of elements and walks with an explicit stack, so a chain of
// tens of thousands of reaches lays out without deep recursion.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <vector>

#include "schematic/Schematic.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

constexpr int kRootColumn = 50;
constexpr double kRootX = 500;
constexpr double kBaseY = 800;
constexpr double kLevelHeight = 200;
constexpr int kLeafColumns = 10;
constexpr int kParkingRows = 10;

bool NamedOutlet(const std::string& name) {
  static constexpr char kOutlet[] = "OUTLET";
  if (name.size() != sizeof kOutlet - 1) return false;
  for (size_t k = 0; k < name.size(); ++k)
    if (std::toupper(static_cast<unsigned char>(name[k])) != kOutlet[k]) return false;
  return true;
}

bool InRange(const SchematicModel& m, int row) { return row >= 1 && row <= m.ElementCount; }

// Chains the elements draining into each element in table order.
void LinkChildren(SchematicModel& m) {
  std::vector<int> last(static_cast<size_t>(m.ElementCount) + 1, 0);
  for (int i = 1; i <= m.ElementCount; ++i) m.Element(i).FirstUpstream = m.Element(i).NextSibling = 0;
  for (int c = 1; c <= m.ElementCount; ++c) {
    int p = m.Element(c).DownstreamIndex;
    if (!InRange(m, p)) continue;
    int& tail = last[static_cast<size_t>(p)];
    if (tail == 0)
      m.Element(p).FirstUpstream = c;
    else
      m.Element(tail).NextSibling = c;
    tail = c;
  }
}

void ClearVisited(SchematicModel& m) {
  for (int i = 1; i <= m.ElementCount; ++i) m.Element(i).Visited = false;
}

// Gives every element upstream of `root` its level, depth first in chain order. The walk never
// comes back to the root: only an element named like the outlet can be the root, and nothing
// drains into such an element without its name being reported as a duplicate.
void MarkLevels(SchematicModel& m, int root) {
  if (!InRange(m, root)) return;
  std::vector<int> stack{root};
  while (!stack.empty()) {
    int e = stack.back();
    stack.pop_back();
    // Push the chain reversed so the first upstream element is walked first.
    size_t mark = stack.size();
    for (int u = m.Element(e).FirstUpstream; u != 0 && u != root; u = m.Element(u).NextSibling) {
      m.Element(u).Level = m.Element(e).Level + 1;
      stack.push_back(u);
    }
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(mark), stack.end());
  }
}

// Sets every element's width to the number of leaves of its upstream tree (a leaf counting 1),
// summing from the leaves toward the outlet. Elements with a loop upstream keep width 1; they
// never drain to the outlet, so the tree never uses their width.
void ComputeWidths(SchematicModel& m) {
  const size_t n = static_cast<size_t>(m.ElementCount) + 1;
  std::vector<int> pending(n, 0);  // upstream elements not yet summed
  std::vector<int> sum(n, 0);
  for (int c = 1; c <= m.ElementCount; ++c) {
    int p = m.Element(c).DownstreamIndex;
    if (InRange(m, p)) ++pending[static_cast<size_t>(p)];
  }
  std::vector<int> ready;
  for (int i = 1; i <= m.ElementCount; ++i)
    if (pending[static_cast<size_t>(i)] == 0) ready.push_back(i);
  while (!ready.empty()) {
    int e = ready.back();
    ready.pop_back();
    int width = std::max(sum[static_cast<size_t>(e)], 1);
    m.Element(e).SubtreeWidth = width;
    int d = m.Element(e).DownstreamIndex;
    if (!InRange(m, d)) continue;
    sum[static_cast<size_t>(d)] += width;
    if (--pending[static_cast<size_t>(d)] == 0) ready.push_back(d);
  }
}

void PlaceIcon(SchematicModel& m, int row, double x, double y, double labelX) {
  SchematicIcon& icon = m.Icons[static_cast<size_t>(row)];
  icon.x = x;
  icon.y = y;
  SchematicLabel& label = m.Labels[static_cast<size_t>(row)];
  label.x = labelX;
  label.y = y;
}

// Places the root and, depth first in chain order, everything upstream of it: each upstream
// element is centred over its share of its downstream element's span.
void PlaceChildren(SchematicModel& m, int root, IconSize icon) {
  if (!InRange(m, root)) return;
  SchematicElement& r = m.Element(root);
  PlaceIcon(m, root, kRootX, kBaseY, kRootX + 1.2 * icon.width);
  r.Placed = true;
  r.Column = kRootColumn;

  // One frame per element being walked: the next upstream element to place and the offset,
  // in leaves, taken by those placed before it.
  struct Frame {
    int element;
    int next;
    int offset;
  };
  std::vector<Frame> stack{{root, r.FirstUpstream, 0}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    int u = f.next;
    if (u == 0 || m.Element(u).Visited) {
      stack.pop_back();
      continue;
    }
    const SchematicElement& e = m.Element(f.element);
    SchematicElement& up = m.Element(u);
    int w = up.SubtreeWidth;
    up.Column = e.Column - 5 * e.SubtreeWidth + kLeafColumns * f.offset + 5 * w;
    double x = static_cast<double>(kLeafColumns) * up.Column;
    PlaceIcon(m, u, x, kBaseY - kLevelHeight * up.Level, x + icon.width);
    up.Placed = up.Visited = true;
    f.offset += w;
    f.next = up.NextSibling;
    stack.push_back({u, up.FirstUpstream, 0});  // invalidates f
  }
}

// Parks the elements the tree did not reach and reports them once until BuildFailed is cleared.
std::optional<SchematicMessage> CheckUnplaced(SchematicModel& m) {
  double minX = m.Icons[1].x, maxX = minX, minY = m.Icons[1].y, maxY = minY;
  for (int i = 1; i <= m.ElementCount; ++i) {
    if (!m.Element(i).Placed) continue;
    const SchematicIcon& icon = m.Icons[static_cast<size_t>(i)];
    minX = std::min(minX, icon.x);
    maxX = std::max(maxX, icon.x);
    minY = std::min(minY, icon.y);
    maxY = std::max(maxY, icon.y);
  }
  const double w = RoundHalfEven(maxX - minX);
  const double h = RoundHalfEven(maxY - minY);
  std::optional<SchematicMessage> message;
  int r = 0, d = 1;
  for (int i = 1; i <= m.ElementCount; ++i) {
    if (m.Element(i).Placed) continue;
    SchematicIcon& icon = m.Icons[static_cast<size_t>(i)];
    icon.x = maxX + 0.1 * w * d;
    icon.y = minY + h / 2 + r * h / 9;
    if (++r >= kParkingRows) {
      r = 0;
      ++d;
    }
    if (!m.BuildFailed) {
      m.BuildFailed = true;
      message = SchematicMessage{kInvalidSchematic, kInvalidSchematicTitle, SchematicMessageIcon::Exclamation};
    }
  }
  return message;
}

}  // namespace

BuildResult BuildSchematic(SchematicModel& m, IconSize icon) {
  for (int i = 0; i <= m.IconCount; ++i) {
    m.Icons[static_cast<size_t>(i)].visible = false;
    m.Labels[static_cast<size_t>(i)].visible = false;
  }
  m.ElementCount = m.ReachElementCount + (m.ShowSubAreas ? m.SubAreaElementCount : 0);

  for (int i = 1; i <= m.ElementCount; ++i) {
    SchematicElement& e = m.Element(i);
    e.SubtreeWidth = 1;
    e.Column = kRootColumn;
    SchematicIcon& ic = m.Icons[static_cast<size_t>(i)];
    ic.picture = e.ElementType - '0';
    if (ic.toolTip.size() != e.ElementName.size() + 1 || ic.toolTip.compare(0, e.ElementName.size(), e.ElementName) != 0)
      ic.toolTip = e.ElementName + " ";
    ic.visible = true;
    if (m.ShowLabels) {
      SchematicLabel& lb = m.Labels[static_cast<size_t>(i)];
      if (lb.caption != e.ElementName) lb.caption = e.ElementName;
      lb.visible = true;
    }
    if (NamedOutlet(e.ElementName)) m.RootElement = i;
  }
  if (m.ElementCount == 0) return {BuildOutcome::NothingToDraw, std::nullopt};

  LinkChildren(m);
  MarkLevels(m, m.RootElement);
  ComputeWidths(m);
  ClearVisited(m);
  PlaceChildren(m, m.RootElement, icon);
  std::optional<SchematicMessage> message = CheckUnplaced(m);
  if (m.BuildFailed) return {BuildOutcome::NotConnected, std::move(message)};
  return {BuildOutcome::Laid, std::nullopt};
}

}  // namespace syl
