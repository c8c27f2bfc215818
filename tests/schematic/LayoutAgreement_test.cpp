// The reader and the layout against a direct, plainly quadratic and recursive rendering of the
// documented passes, over generated networks: random trees, loops, self-drains, unknown,
// duplicate and mixed-case names, a reach named like the outlet, split flows, repeated sections,
// both section orders, and the Sub-Areas and Labels switches flipped between builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

#include "schematic/Schematic.h"
#include "schematic/SchematicTestFiles.h"
#include "support/TempFolder.h"
#include "toolkit/Numbers.h"

using namespace syl;
using namespace syltest;

namespace {

// ---- the documented passes, transcribed as they are written ------------------------------------

struct Doc {
  // One row of the network table. Slot 0 of el stays a spare, so 0 in ds, first or next means no
  // such row. The type is '1' for a plain reach, '2' for a reach with text in columns 41-50, '3'
  // for the outlet and '4' for a sub-area.
  struct Elem {
    std::string name, recv;
    char type = '1';
    int ds = 0, first = 0, next = 0, width = 1, level = 0, column = 0;
    bool placed = false, visited = false;
  };
  // Source and target are row numbers in el; a target of 0 means that no row bears the wanted
  // name, or that the name was blank.
  struct Split {
    int source = 0, target = 0;
    std::string sourceName, targetName;
  };
  struct Ctl {
    double x = 0, y = 0;
    bool visible = false;
  };
  std::vector<Elem> el{1};
  std::vector<Split> sp{1};
  // The value of iconCount grows to the largest network loaded so far and does not shrink, while
  // root keeps its last value until a build finds a row named OUTLET.
  int count = 0, reaches = 0, subs = 0, splits = 0, iconCount = 1, root = 1;
  std::vector<Ctl> icon{2}, label{2};
  bool subOn = true, labelsOn = true, failed = false;
  IconSize size;

  static std::string Up(const std::string& s) { return ToUpper(s); }
  // Columns are counted from one and both ends belong to the field, so 11 to 20 is substr(10, 10).
  // A line that ends inside the field gives the shorter piece, and one that ends before it gives
  // an empty string.
  static std::string Cols(const std::string& line, int first, int last) {
    return first - 1 < static_cast<int>(line.size()) ? line.substr(static_cast<size_t>(first - 1),
                                                                   static_cast<size_t>(last - first + 1))
                                                     : "";
  }
  static std::string Val(const std::string& line, int first, int last) { return Trim(Cols(line, first, last)); }
  // Records leave columns 1-10 blank, so any text there starts a new section and ends the one
  // before it, even when the header is of a kind that load does not use.
  static bool IsHeader(const std::string& line) { return !Val(line, 1, 10).empty(); }

  // Rebuilds the tables from the lines of one file and returns a message only for a refused
  // duplicate name. Controls, root and failed are carried over from earlier loads, as the
  // comparison with a long-lived model needs.
  std::optional<SchematicMessage> load(const std::vector<std::string>& lines) {
    subOn = labelsOn = true;
    count = reaches = subs = splits = 0;
    el.assign(1, Elem{});
    sp.assign(1, Split{});
    // The last header of each kind opens its section, which runs to the next header line.
    int reachHeader = -1, subHeader = -1;
    for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
      if (!IsHeader(lines[k])) continue;
      if (Up(Cols(lines[k], 1, 12)) == "STREAM REACH" && lines[k].size() >= 12) reachHeader = k;
      if (Up(Cols(lines[k], 1, 8)) == "SUB-AREA" && lines[k].size() >= 8) subHeader = k;
    }
    std::vector<Elem> rs, ss;
    if (reachHeader >= 0) {
      for (int k = reachHeader + 1; k < static_cast<int>(lines.size()) && !IsHeader(lines[k]); ++k) {
        const std::string& l = lines[k];
        // A name in columns 11-20 makes the record a reach. The split flow test comes second, so a
        // named record is a reach whatever stands in its other fields.
        if (!Val(l, 11, 20).empty()) {
          Elem e;
          e.name = Val(l, 11, 20);
          e.recv = Val(l, 21, 30);
          e.type = Val(l, 41, 50).empty() ? '1' : '2';
          rs.push_back(e);
        } else if (Up(Cols(l, 21, 30)) == "SPLIT FLOW") {
          Split s;
          // The outlet is put in front of the reaches later, so the reach read last will be row
          // rs.size() + 1: after two reaches the source is row 3, and before the first reach it is
          // row 1, the outlet.
          s.source = static_cast<int>(rs.size()) + 1;
          s.sourceName = rs.empty() ? "" : rs.back().name;
          s.targetName = Val(l, 31, 40);
          sp.push_back(s);
        }
      }
    }
    if (subHeader >= 0) {
      for (int k = subHeader + 1; k < static_cast<int>(lines.size()) && !IsHeader(lines[k]); ++k) {
        if (Val(lines[k], 11, 20).empty()) continue;
        Elem e;
        e.name = Val(lines[k], 11, 20);
        e.recv = Val(lines[k], 21, 30);
        e.type = '4';
        ss.push_back(e);
      }
    }
    // A reach section may hold split flows but no reaches; they are dropped here so that no link
    // is left without rows to refer to.
    if (rs.empty() && ss.empty()) {
      sp.assign(1, Split{});
      return std::nullopt;
    }
    // Row order is outlet, reaches, sub-areas. The build depends on it, because it leaves out the
    // sub-areas just by lowering count to reaches.
    Elem outlet;
    outlet.name = "OUTLET";
    outlet.type = '3';
    el.push_back(outlet);
    el.insert(el.end(), rs.begin(), rs.end());
    el.insert(el.end(), ss.begin(), ss.end());
    reaches = static_cast<int>(rs.size()) + 1;
    subs = static_cast<int>(ss.size());
    count = reaches + subs;
    splits = static_cast<int>(sp.size()) - 1;
    // A smaller network keeps the surplus controls from a larger one, and the positions of those
    // beyond count stay as they were.
    if (count > iconCount) {
      iconCount = count;
      icon.resize(static_cast<size_t>(count) + 1);
      label.resize(static_cast<size_t>(count) + 1);
    }
    for (int i = 1; i <= count; ++i) {
      // The starting column spreads the rows over 900 units from y = 50: with 7 rows, row 2 stands
      // at 50 + 900 / 7, about 178.57.
      icon[i].x = 500;
      icon[i].y = 50 + 900.0 * (i - 1) / count;
      label[i].x = 500 + (i == 1 ? 1.2 * size.width : size.width);
      label[i].y = icon[i].y;
    }
    // Sub-areas cannot receive, but a row may match itself, which makes a self-drain. The outlet's
    // blank receiving name matches nothing, because records without a name were not stored, so its
    // ds stays 0. The first row in table order with two matches ends the load.
    for (int e = 1; e <= count; ++e) {
      int matches = 0;
      for (int i = 1; i <= count; ++i) {
        if (Up(el[i].name) == Up(el[e].recv) && el[i].type != '4') {
          el[e].ds = i;
          ++matches;
        }
      }
      if (matches >= 2) {
        // The name is copied before el is cleared, since the message is built after the row that
        // holds it is gone.
        std::string name = el[e].recv;
        // A refused network leaves nothing to build.
        count = reaches = subs = splits = 0;
        el.assign(1, Elem{});
        sp.assign(1, Split{});
        return SchematicMessage{"Element " + name + " occurs more than once in the list.", "Plot Error",
                                SchematicMessageIcon::Critical};
      }
    }
    // Unlike receiving names, a split target may be a sub-area, and a repeated name is no error:
    // the first row that bears it wins.
    for (int k = 1; k <= splits; ++k) {
      if (sp[k].targetName.empty()) continue;
      for (int i = 1; i <= count; ++i) {
        if (Up(el[i].name) == Up(sp[k].targetName)) {
          sp[k].target = i;
          break;
        }
      }
    }
    return std::nullopt;
  }

  bool in(int e) const { return e >= 1 && e <= count; }

  // Gives each upstream row a level one above that of the row it drains into. A row has a single
  // ds, so the walk could repeat only if the root itself lay on a loop; the depth check turns such
  // a case into a test failure instead of endless recursion.
  void markLevels(int e, int depth) {
    if (!in(e)) return;
    ASSERT_LE(depth, count) << "the level walk came back to an element";
    for (int u = el[e].first; u != 0; u = el[u].next) {
      el[u].level = el[e].level + 1;
      markLevels(u, depth + 1);
    }
  }

  // Sums the chain, then goes on downstream until there is none or it was passed in this walk.
  void sumWidths(int e, std::vector<bool>& passed) {
    if (!in(e)) return;
    passed[e] = true;
    int sum = 0;
    for (int u = el[e].first; u != 0 && !el[u].visited; u = el[u].next) {
      el[u].visited = true;
      sum += el[u].width;
    }
    // A row with nothing upstream sums to 0 and counts as one column. With two such rows draining
    // into it, a reach gets width 2.
    el[e].width = sum < 1 ? 1 : sum;
    int d = el[e].ds;
    // The passed flags end the walk on a loop. A reach that drains into itself finds its own flag
    // set and is summed once in this walk.
    if (d > 0 && !passed[d]) sumWidths(d, passed);
  }

  // Spreads the upstream rows side by side, centred over row e, and goes up each branch before
  // moving on to the next sibling. Levels and widths must be final before it runs.
  void placeChildren(int e) {
    if (!in(e)) return;
    int w = el[e].width, c = el[e].column;
    if (e == root) {
      icon[e].x = 500;
      icon[e].y = 800;
      label[e].x = 500 + 1.2 * size.width;
      label[e].y = 800;
      el[e].placed = true;
      el[e].column = 50;
    }
    int offset = 0;
    for (int u = el[e].first; u != 0 && !el[u].visited; u = el[u].next) {
      // A width of w spans 10 * w columns around c, and offset counts the widths already used. For
      // c = 50 and w = 2, two children of width 1 get 50 - 10 + 0 + 5 = 45 and 50 - 10 + 10 + 5 =
      // 55, so x is 450 and 550.
      el[u].column = c - 5 * w + 10 * offset + 5 * el[u].width;
      icon[u].x = 10 * el[u].column;
      icon[u].y = 800 - 200 * el[u].level;
      label[u].x = icon[u].x + size.width;
      label[u].y = icon[u].y;
      el[u].placed = el[u].visited = true;
      placeChildren(u);
      offset += el[u].width;
    }
  }

  // Runs the passes in their fixed order: links, levels, widths, placing, then parking of whatever
  // the root does not reach. The result is false as long as failed is set, so later builds in the
  // same activation also report failure, but without a second message.
  std::pair<bool, std::optional<SchematicMessage>> build() {
    // Every control is hidden first, because those beyond count may still be visible from an
    // earlier build or a larger network.
    for (int i = 0; i <= iconCount; ++i) icon[i].visible = label[i].visible = false;
    count = subOn ? reaches + subs : reaches;
    for (int i = 1; i <= count; ++i) {
      el[i].width = 1;
      el[i].column = 50;
      icon[i].visible = true;
      if (labelsOn) label[i].visible = true;
      // The last row named OUTLET becomes the root, so a reach or a shown sub-area of that name
      // takes over from row 1.
      if (Up(el[i].name) == "OUTLET") root = i;
    }
    if (count == 0) return {false, std::nullopt};
    // The upstream chains are made anew from ds, since flipping the sub-area switch changes which
    // rows take part. If rows 3, 4 and 6 drain into row 2, then first of 2 is 3, next of 3 is 4
    // and next of 4 is 6.
    for (int i = 1; i <= count; ++i) el[i].first = el[i].next = 0;
    for (int p = 1; p <= count; ++p) {
      int before = 0;
      for (int c = 1; c <= count; ++c) {
        if (el[c].ds != p) continue;
        if (before == 0)
          el[p].first = c;
        else
          el[before].next = c;
        before = c;
      }
    }
    markLevels(root, 0);
    // A walk is started from each row, so a change in a width reaches the rows downstream of it.
    // The visited flags are cleared each time, as sumWidths sets them on the chains it adds up.
    for (int i = 1; i <= count; ++i) {
      for (int k = 1; k <= count; ++k) el[k].visited = false;
      std::vector<bool> passed(static_cast<size_t>(count) + 1, false);
      sumWidths(i, passed);
    }
    for (int k = 1; k <= count; ++k) el[k].visited = false;
    placeChildren(root);

    // The extent begins with row 1 and then takes in the placed rows. Placed is not cleared
    // between builds, so a row placed earlier in the same load still counts here.
    double minX = icon[1].x, maxX = icon[1].x, minY = icon[1].y, maxY = icon[1].y;
    for (int i = 1; i <= count; ++i) {
      if (!el[i].placed) continue;
      minX = std::min(minX, icon[i].x);
      maxX = std::max(maxX, icon[i].x);
      minY = std::min(minY, icon[i].y);
      maxY = std::max(maxY, icon[i].y);
    }
    double W = std::nearbyint(maxX - minX), H = std::nearbyint(maxY - minY);
    // Unplaced rows stand to the right of the extent, ten to a column, from its middle down in
    // steps of a ninth of its height. With H = 900 and minY = 0 they start at 450 and go down by
    // 100; the eleventh begins the next column.
    int r = 0, d = 1;
    std::optional<SchematicMessage> msg;
    for (int i = 1; i <= count; ++i) {
      if (el[i].placed) continue;
      icon[i].x = maxX + 0.1 * W * d;
      icon[i].y = minY + H / 2 + r * H / 9;
      ++r;
      if (r > 9) {
        r = 0;
        ++d;
      }
      if (!failed) {
        failed = true;
        msg = SchematicMessage{"Unable to generate valid schematic.", "Sylvanor: Error Message",
                               SchematicMessageIcon::Exclamation};
      }
    }
    return {!failed, msg};
  }
};

// ---- generated networks ---------------------------------------------------------------------

struct Gen {
  // The numbers come straight from mt19937 through a remainder, not through a library
  // distribution, so a seed that fails gives the same network again.
  explicit Gen(std::uint32_t seed) : rng(seed) {}
  std::mt19937 rng;
  // Gives 0 to n - 1. A zero n would divide by zero, which is why callers test for empty name
  // lists first.
  int below(int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }
  std::string anyCase(std::string s) {
    for (char& c : s)
      if (chance(30)) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }

  std::vector<std::string> network() {
    const bool tidy = chance(50);  // a tree: unique names, each reach into an earlier one or the outlet
    const int nReach = below(tidy ? 14 : 10);
    const int nSub = below(6);
    std::vector<std::string> reachNames, subNames;
    for (int k = 0; k < nReach; ++k) {
      std::string name = "R" + std::to_string(k);
      if (!tidy && k > 0 && chance(10)) name = anyCase(reachNames[static_cast<size_t>(below(k))]);
      if (!tidy && chance(4)) name = anyCase("OUTLET");
      reachNames.push_back(name);
    }
    for (int k = 0; k < nSub; ++k)
      subNames.push_back(!reachNames.empty() && chance(15) ? reachNames[static_cast<size_t>(below(nReach))]
                                                          : chance(3) ? "Outlet" : "S" + std::to_string(k));
    // In a tidy network reach k drains into one of reaches 0 to k - 1 or the outlet, so no loop
    // can form; a sub-area may use any reach.
    auto receiving = [&](int self, bool isSub) -> std::string {
      if (tidy) {
        int upTo = isSub ? nReach : self;
        return upTo == 0 || chance(25) ? anyCase("OUTLET") : anyCase(reachNames[static_cast<size_t>(below(upTo))]);
      }
      // Out of 100 draws, 20 give the outlet, 50 any reach, which may close a loop, and 6 an
      // unknown name. The next 6 make a reach drain into itself, 8 name a sub-area and the last 10
      // stay blank. A sub-area's draw of 76 to 81 falls through to the sub-area names.
      int pick = below(100);
      if (pick < 20 || nReach == 0) return anyCase("OUTLET");
      if (pick < 70) return anyCase(reachNames[static_cast<size_t>(below(nReach))]);
      if (pick < 76) return "Nowhere";
      if (pick < 82 && !isSub) return anyCase(reachNames[static_cast<size_t>(self)]);
      if (pick < 90 && nSub > 0) return subNames[static_cast<size_t>(below(nSub))];
      return "";
    };
    auto splitTarget = [&]() -> std::string {
      int pick = below(5);
      if (pick == 0 && nReach > 0) return anyCase(reachNames[static_cast<size_t>(below(nReach))]);
      if (pick == 1 && nSub > 0) return anyCase(subNames[static_cast<size_t>(below(nSub))]);
      if (pick == 2) return "Nowhere";
      if (pick == 3) return "outlet";
      return "";
    };
    // Four draws in twelve add a line with no name in columns 11-20, which must neither become a
    // row nor end the section.
    auto filler = [&](std::vector<std::string>& out) {
      int pick = below(12);
      if (pick == 0) out.push_back("");
      if (pick == 1) out.push_back(RecordLine({"", "BASE FLOW", "2.5"}));
      if (pick == 2) out.push_back(RecordLine({"", "REACH LOSS", "0.5", "2"}));
      if (pick == 3) out.push_back("  ");
    };

    std::vector<std::string> reachSection{chance(50) ? "STREAM REACH:" : "stream reach"};
    if (chance(15)) reachSection.push_back(SplitFlow(splitTarget()));
    for (int k = 0; k < nReach; ++k) {
      reachSection.push_back(Reach(reachNames[static_cast<size_t>(k)], receiving(k, false), chance(30) ? "DAM" : ""));
      filler(reachSection);
      if (chance(20)) reachSection.push_back(SplitFlow(splitTarget()));
    }
    std::vector<std::string> subSection{"SUB-AREA:"};
    for (int k = 0; k < nSub; ++k) {
      subSection.push_back(SubArea(subNames[static_cast<size_t>(k)], receiving(k, true)));
      filler(subSection);
    }
    std::vector<std::string> lines;
    if (chance(10)) lines = {"STREAM REACH:", Reach("Gone", "OUTLET")};  // replaced by the later one
    if (chance(10)) lines.insert(lines.end(), {"SUB-AREA:", SubArea("GoneS", "OUTLET")});
    bool subsFirst = chance(50);
    auto add = [&](const std::vector<std::string>& s) {
      // A section with nothing but its header is left out half the time. An earlier section of
      // that kind, if there is one, then remains the last and supplies the rows.
      if (s.size() > 1 || chance(50)) lines.insert(lines.end(), s.begin(), s.end());
      // An unrelated header ends the section before it, so sections are tested both with and
      // without another kind in between.
      if (chance(50)) lines.push_back("STORM ANALYSIS:");
    };
    add(subsFirst ? subSection : reachSection);
    add(subsFirst ? reachSection : subSection);
    return lines;
  }
};

// The lines are read back from the written file, so the reference also has to get past the opening
// lines that WriteInput puts in front.
std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  LineReader in(path);
  std::string l;
  while (in.next(l)) lines.push_back(l);
  return lines;
}

// ASSERT_EQ returns from the function it stands in, so a helper using this must return void, and
// its caller goes on afterwards. A string named where must be in scope.
#define AGREE(a, b) ASSERT_EQ(a, b) << where

void ExpectSameTables(const SchematicModel& m, const Doc& d, const std::string& where) {
  AGREE(d.count, m.ElementCount);
  AGREE(d.reaches, m.ReachElementCount);
  AGREE(d.subs, m.SubAreaElementCount);
  AGREE(d.splits, m.SplitFlowCount);
  AGREE(d.iconCount, m.IconCount);
  const int rows = d.reaches + d.subs;
  for (int i = 1; i <= rows; ++i) {
    const SchematicElement& e = m.Element(i);
    AGREE(d.el[i].name, e.ElementName);
    AGREE(d.el[i].type, e.ElementType);
    AGREE(d.el[i].recv, e.ReceivingName);
    AGREE(d.el[i].ds, e.DownstreamIndex);
  }
  for (int k = 1; k <= d.splits; ++k) {
    AGREE(d.sp[k].source, m.SplitFlows[k].SourceIndex);
    AGREE(d.sp[k].sourceName, m.SplitFlows[k].SourceName);
    AGREE(d.sp[k].target, m.SplitFlows[k].TargetIndex);
    AGREE(d.sp[k].targetName, m.SplitFlows[k].TargetName);
  }
}

// Coordinates are compared exactly, without a tolerance. Rows left out by the sub-area switch are
// compared too, because their placing and links must keep the values of earlier builds.
void ExpectSameLayout(const SchematicModel& m, const Doc& d, const std::string& where) {
  AGREE(d.root, m.RootElement);
  AGREE(d.failed, m.BuildFailed);
  for (int i = 0; i <= d.iconCount; ++i) {
    AGREE(d.icon[i].visible, m.Icons[i].visible);
    AGREE(d.label[i].visible, m.Labels[i].visible);
    AGREE(d.icon[i].x, m.Icons[i].x);
    AGREE(d.icon[i].y, m.Icons[i].y);
    AGREE(d.label[i].x, m.Labels[i].x);
    AGREE(d.label[i].y, m.Labels[i].y);
  }
  for (int i = 1; i <= d.reaches + d.subs; ++i) {
    AGREE(d.el[i].placed, m.Element(i).Placed);
    AGREE(d.el[i].level, m.Element(i).Level);
    AGREE(d.el[i].column, m.Element(i).Column);
    AGREE(d.el[i].first, m.Element(i).FirstUpstream);
    AGREE(d.el[i].next, m.Element(i).NextSibling);
    // Width is compared just for placed rows that take part. Off the tree it can depend on the
    // number of walks: a self-draining reach with another reach above it gets wider each time a
    // walk passes it.
    if (d.el[i].placed && i <= d.count) {
      AGREE(d.el[i].width, m.Element(i).SubtreeWidth);
    }
  }
}

}  // namespace

TEST(LayoutAgreement, GeneratedNetworksLayOutAsTheDocumentedPassesDo) {
  TempFolder dir;
  const std::string path = dir / "basin.inp";
  int laid = 0, parked = 0, duplicates = 0, empty = 0;
  for (std::uint32_t seed = 1; seed <= 600; ++seed) {
    Gen gen(seed);
    // One window's life: several networks loaded in turn into the same tables and controls.
    SchematicModel m;
    // Both sides live through five loads, so leftovers from one network, such as surplus controls,
    // are compared under the next.
    Doc d;
    for (int load = 0; load < 5; ++load) {
      const std::string where = "seed " + std::to_string(seed) + ", load " + std::to_string(load);
      const std::vector<std::string> lines = gen.network();
      WriteInput(path, lines);
      // Widths run from 20 to 49 and heights from 0 to 39, so an icon of no height is tried as
      // well.
      IconSize size{static_cast<double>(20 + gen.below(30)), static_cast<double>(gen.below(40))};
      d.size = size;
      // The flag is cleared once for each load and not between the four builds below, which lets a
      // failure without a message be checked too.
      m.BuildFailed = d.failed = false;  // as at each activation
      LoadResult loaded = LoadNetwork(m, path, size);
      std::optional<SchematicMessage> want = d.load(ReadLines(path));
      ASSERT_EQ(want.has_value(), loaded.message.has_value()) << where;
      if (want) {
        AGREE(*want, *loaded.message);
      }
      ExpectSameTables(m, d, where);
      if (loaded.outcome == LoadOutcome::DuplicateName) {
        ++duplicates;
        continue;  // the window closes
      }
      empty += loaded.outcome == LoadOutcome::NoElements;
      // Build, then flip the switches as a user does and build again; Placed and Level live on.
      for (int step = 0; step < 4; ++step) {
        if (step > 0) {
          bool flipSub = gen.chance(60);
          (flipSub ? m.ShowSubAreas : m.ShowLabels) = !(flipSub ? m.ShowSubAreas : m.ShowLabels);
          d.subOn = m.ShowSubAreas;
          d.labelsOn = m.ShowLabels;
        }
        BuildResult built = BuildSchematic(m, size);
        auto [ok, message] = d.build();
        const std::string at = where + ", build " + std::to_string(step);
        ASSERT_EQ(ok, built.ok()) << at;
        ASSERT_EQ(message.has_value(), built.message.has_value()) << at;
        if (message) {
          ASSERT_EQ(*message, *built.message) << at;
        }
        ExpectSameLayout(m, d, at);
        // Only the first build of a load is counted, and only if it has rows, so flipping switches
        // does not inflate the totals checked at the end.
        if (step == 0) (ok ? laid : parked) += d.count > 0;
      }
    }
  }
  // The generator reaches every outcome often.
  EXPECT_GT(laid, 800);
  EXPECT_GT(parked, 800);
  EXPECT_GT(duplicates, 100);
  EXPECT_GT(empty, 10);
}
