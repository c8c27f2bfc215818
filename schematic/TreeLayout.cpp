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

// The fields the passes read and write, copied out of the element table into a table of their
// own. The walks below visit the rows in tree order, which jumps about the table; the element
// rows carry the names as well and are several times larger, so walking them directly would miss
// the cache at nearly every step once a network outgrows it. The working rows are copied in and
// out in table order, which streams.
struct WorkRow {
  int downstream;
  int firstUpstream;
  int nextSibling;
  int width;
  int level;
  int column;
  bool placed;
  bool visited;
};

struct Work {
  std::vector<WorkRow> rows;  // 1-based like the element table
  int count = 0;
  bool inRange(int row) const { return row >= 1 && row <= count; }
  WorkRow& operator[](int row) { return rows[static_cast<size_t>(row)]; }
};

// Chains the elements draining into each element in table order (the chains start empty).
void LinkChildren(Work& w) {
  std::vector<int> last(static_cast<size_t>(w.count) + 1, 0);
  for (int c = 1; c <= w.count; ++c) {
    int p = w[c].downstream;
    if (!w.inRange(p)) continue;
    int& tail = last[static_cast<size_t>(p)];
    if (tail == 0)
      w[p].firstUpstream = c;
    else
      w[tail].nextSibling = c;
    tail = c;
  }
}

// Gives every element upstream of `root` its level, depth first in chain order. The walk never
// comes back to the root: only an element named like the outlet can be the root, and nothing
// drains into such an element without its name being reported as a duplicate.
void MarkLevels(Work& w, int root) {
  if (!w.inRange(root)) return;
  std::vector<int> stack{root};
  while (!stack.empty()) {
    int e = stack.back();
    stack.pop_back();
    // Push the chain reversed so the first upstream element is walked first.
    size_t mark = stack.size();
    for (int u = w[e].firstUpstream; u != 0 && u != root; u = w[u].nextSibling) {
      w[u].level = w[e].level + 1;
      stack.push_back(u);
    }
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(mark), stack.end());
  }
}

// Sets every element's width to the number of leaves of its upstream tree (a leaf counting 1),
// summing from the leaves toward the outlet. Elements with a loop upstream keep width 1; they
// never drain to the outlet, so the tree never uses their width.
void ComputeWidths(Work& w) {
  const size_t n = static_cast<size_t>(w.count) + 1;
  std::vector<int> pending(n, 0);  // upstream elements not yet summed
  std::vector<int> sum(n, 0);
  for (int c = 1; c <= w.count; ++c) {
    int p = w[c].downstream;
    if (w.inRange(p)) ++pending[static_cast<size_t>(p)];
  }
  std::vector<int> ready;
  for (int i = 1; i <= w.count; ++i)
    if (pending[static_cast<size_t>(i)] == 0) ready.push_back(i);
  while (!ready.empty()) {
    int e = ready.back();
    ready.pop_back();
    int width = std::max(sum[static_cast<size_t>(e)], 1);
    w[e].width = width;
    int d = w[e].downstream;
    if (!w.inRange(d)) continue;
    sum[static_cast<size_t>(d)] += width;
    if (--pending[static_cast<size_t>(d)] == 0) ready.push_back(d);
  }
}

// Gives the root and, depth first in chain order, everything upstream of it a column: each
// upstream element is centred over its share of its downstream element's span. The elements
// placed in this walk are the root and those marked visited.
void PlaceChildren(Work& w, int root) {
  if (!w.inRange(root)) return;
  w[root].placed = true;
  w[root].column = kRootColumn;

  // One frame per element being walked: the next upstream element to place and the offset,
  // in leaves, taken by those placed before it.
  struct Frame {
    int element;
    int next;
    int offset;
  };
  std::vector<Frame> stack{{root, w[root].firstUpstream, 0}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    int u = f.next;
    if (u == 0 || w[u].visited) {
      stack.pop_back();
      continue;
    }
    const WorkRow& e = w[f.element];
    WorkRow& up = w[u];
    up.column = e.column - 5 * e.width + kLeafColumns * f.offset + 5 * up.width;
    up.placed = up.visited = true;
    f.offset += up.width;
    f.next = up.nextSibling;
    stack.push_back({u, up.firstUpstream, 0});  // invalidates f
  }
}

// The extent of the icons of the placed elements, over which the others are parked.
struct Extent {
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  void start(const SchematicIcon& icon) {
    minX = maxX = icon.x;
    minY = maxY = icon.y;
  }
  void add(const SchematicIcon& icon) {
    minX = std::min(minX, icon.x);
    maxX = std::max(maxX, icon.x);
    minY = std::min(minY, icon.y);
    maxY = std::max(maxY, icon.y);
  }
};

void PlaceIcon(SchematicIcon& icon, SchematicLabel& label, double x, double y, double labelX) {
  icon.x = x;
  icon.y = y;
  label.x = labelX;
  label.y = y;
}

// Copies the working rows back into the element table and readies the icon and label of each row
// taking part: shown (the label with the Labels switch), named, and, for the elements placed in
// this walk, moved: the root to (500, 800), the others to 10 units a column and 200 units a
// level above the outlet. Measures the extent of every placed element's icon, including those
// placed by an earlier build, and counts the elements left unplaced. One pass in table order, so
// the large rows and controls stream through the cache once.
int StorePlaces(SchematicModel& m, Work& w, int root, IconSize icon, Extent& extent) {
  int unplaced = 0;
  for (int i = 1; i <= w.count; ++i) {
    const WorkRow& r = w[i];
    SchematicElement& e = m.Element(i);
    e.FirstUpstream = r.firstUpstream;
    e.NextSibling = r.nextSibling;
    e.SubtreeWidth = r.width;
    e.Level = r.level;
    e.Column = r.column;
    e.Placed = r.placed;
    e.Visited = r.visited;
    SchematicIcon& ic = m.Icons[static_cast<size_t>(i)];
    SchematicLabel& lb = m.Labels[static_cast<size_t>(i)];
    ic.visible = true;
    lb.visible = m.ShowLabels;
    ic.picture = e.ElementType - '0';
    if (ic.toolTip.size() != e.ElementName.size() + 1 || ic.toolTip.compare(0, e.ElementName.size(), e.ElementName) != 0)
      ic.toolTip = e.ElementName + " ";
    if (m.ShowLabels && lb.caption != e.ElementName) lb.caption = e.ElementName;
    if (r.visited) {
      double x = static_cast<double>(kLeafColumns) * r.column;
      PlaceIcon(ic, lb, x, kBaseY - kLevelHeight * r.level, x + icon.width);
    } else if (i == root) {
      PlaceIcon(ic, lb, kRootX, kBaseY, kRootX + 1.2 * icon.width);
    }
    if (i == 1) extent.start(ic);  // row 1 is final once stored
    if (r.placed)
      extent.add(ic);
    else
      ++unplaced;
  }
  return unplaced;
}

// Hides the icons and labels of the rows not taking part: row 0 and those after `shown`.
void HideRest(SchematicModel& m, int shown) {
  for (int i = 0; i <= m.IconCount; i = i == 0 ? shown + 1 : i + 1) {
    m.Icons[static_cast<size_t>(i)].visible = false;
    m.Labels[static_cast<size_t>(i)].visible = false;
  }
}

// Parks the elements the tree did not reach and reports them once until BuildFailed is cleared.
std::optional<SchematicMessage> ParkUnplaced(SchematicModel& m, Work& w, const Extent& extent) {
  const double width = RoundHalfEven(extent.maxX - extent.minX);
  const double height = RoundHalfEven(extent.maxY - extent.minY);
  std::optional<SchematicMessage> message;
  int r = 0, d = 1;
  for (int i = 1; i <= w.count; ++i) {
    if (w[i].placed) continue;
    SchematicIcon& icon = m.Icons[static_cast<size_t>(i)];
    icon.x = extent.maxX + 0.1 * width * d;
    icon.y = extent.minY + height / 2 + r * height / 9;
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
  m.ElementCount = m.ReachElementCount + (m.ShowSubAreas ? m.SubAreaElementCount : 0);
  Work w;
  w.count = m.ElementCount;
  HideRest(m, w.count);
  if (w.count == 0) return {BuildOutcome::NothingToDraw, std::nullopt};

  // The rows' link, level and placed mark go to the working table; the last row named like the
  // outlet is the root.
  w.rows.resize(static_cast<size_t>(w.count) + 1);
  for (int i = 1; i <= w.count; ++i) {
    const SchematicElement& e = m.Element(i);
    if (NamedOutlet(e.ElementName)) m.RootElement = i;
    w[i] = WorkRow{e.DownstreamIndex, 0, 0, 1, e.Level, kRootColumn, e.Placed, false};
  }
  LinkChildren(w);
  MarkLevels(w, m.RootElement);
  ComputeWidths(w);
  PlaceChildren(w, m.RootElement);
  Extent extent;
  std::optional<SchematicMessage> message;
  if (StorePlaces(m, w, m.RootElement, icon, extent) > 0) message = ParkUnplaced(m, w, extent);
  if (m.BuildFailed) return {BuildOutcome::NotConnected, std::move(message)};
  return {BuildOutcome::Laid, std::nullopt};
}

}  // namespace syl
