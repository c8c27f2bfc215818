// Reading the watershed network from a saved input file: the reaches with their split flows and
// the sub-areas, the outlet ahead of them, and the link from each element to the one receiving
// its flow.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "schematic/Schematic.h"
#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"

namespace syl {

namespace {

constexpr Columns kHeaderCols{1, 10};
constexpr std::string_view kReachHeader = "STREAM REACH";
constexpr std::string_view kSubAreaHeader = "SUB-AREA";

bool StartsWithUpper(std::string_view line, std::string_view head) {
  return line.size() >= head.size() && ToUpper(line.substr(0, head.size())) == head;
}

struct RawRecord {
  std::string name;
  std::string receiving;
  char type;
};

// A split flow read from the reach section; `reach` counts the reaches above it (0: none yet).
struct RawSplit {
  int reach;
  std::string target;
};

// What the two sections hold. A later section of a kind replaces an earlier one, as the editor
// keeps the last occurrence of a section.
struct NetworkSections {
  std::vector<RawRecord> reaches;
  std::vector<RawSplit> splits;
  std::vector<RawRecord> subAreas;
};

enum class Within { Other, Reaches, SubAreas };

// Reads the file in one pass. False when it cannot be opened or a read fails.
bool ReadSections(const std::string& path, NetworkSections& out) {
  LineReader in(path);
  if (!in.isOpen()) return false;
  Within within = Within::Other;
  std::string line;
  while (in.next(line)) {
    if (!ColumnValue(line, kHeaderCols).empty()) {
      // Only a header line ends a section; it may open the other one at once.
      if (StartsWithUpper(line, kReachHeader)) {
        within = Within::Reaches;
        out.reaches.clear();
        out.splits.clear();
      } else if (StartsWithUpper(line, kSubAreaHeader)) {
        within = Within::SubAreas;
        out.subAreas.clear();
      } else {
        within = Within::Other;
      }
      continue;
    }
    if (within == Within::Other) continue;
    std::string name = ColumnValue(line, kIdentifierCols);
    if (within == Within::SubAreas) {
      if (!name.empty())
        out.subAreas.push_back({std::move(name), ColumnValue(line, SubAreaCols::Receiving), kSubAreaElement});
      continue;
    }
    if (!name.empty()) {
      char type = ColumnValue(line, ReachCols::Structure).empty() ? kChannelReach : kStructureReach;
      out.reaches.push_back({std::move(name), ColumnValue(line, ReachCols::Receiving), type});
    } else if (ToUpper(ColumnText(line, kKeywordCols)) == kSplitFlowKeyword) {
      out.splits.push_back({static_cast<int>(out.reaches.size()), ColumnValue(line, SplitFlowCols::Reach)});
    }
    // Base flow, reach loss and blank lines are passed over.
  }
  return !in.failed();
}

void ClearNetwork(SchematicModel& m) {
  m.Elements.assign(1, SchematicElement{});
  m.SplitFlows.assign(1, SplitFlowLink{});
  m.ElementCount = m.ReachElementCount = m.SubAreaElementCount = m.SplitFlowCount = 0;
}

// Names compare upper-cased. A name is at most one ten-column field, so its upper-cased bytes and
// its length make a 16-byte key that hashes and compares as two whole numbers.
struct NameKey {
  std::uint64_t lo = 0;
  std::uint64_t hi = 0;
  bool operator==(const NameKey&) const = default;
};

NameKey KeyOf(std::string_view name) {
  unsigned char bytes[16] = {};
  const size_t n = std::min<size_t>(name.size(), 15);
  for (size_t k = 0; k < n; ++k) bytes[k] = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[k])));
  bytes[15] = static_cast<unsigned char>(name.size());
  NameKey key;
  std::memcpy(&key.lo, bytes, 8);
  std::memcpy(&key.hi, bytes + 8, 8);
  return key;
}

// The rows bearing each name: the first of all rows (split-flow targets) and the first of the
// rows that can receive flow (the outlet and the reaches), with whether another such row follows.
struct NameRows {
  NameKey key;
  int firstRow = 0;
  int firstReceiver = 0;
  bool repeatedReceiver = false;
};

// An open-addressed table over the names of the element table, sized once for all rows.
class NameTable {
 public:
  explicit NameTable(size_t rows) {
    size_t capacity = 16;
    while (capacity < rows * 2) capacity *= 2;
    slots_.assign(capacity, -1);
    entries_.reserve(rows);
  }
  NameRows& add(const NameKey& key) {
    size_t at = slot(key);
    if (slots_[at] < 0) {
      slots_[at] = static_cast<int>(entries_.size());
      entries_.push_back(NameRows{key});
    }
    return entries_[static_cast<size_t>(slots_[at])];
  }
  const NameRows* find(const NameKey& key) const {
    int e = slots_[slot(key)];
    return e < 0 ? nullptr : &entries_[static_cast<size_t>(e)];
  }

 private:
  size_t slot(const NameKey& key) const {
    const size_t mask = slots_.size() - 1;
    std::uint64_t h = key.lo * 0x9E3779B97F4A7C15ull + key.hi;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    size_t at = static_cast<size_t>(h);
    for (;; at = at + 1) {
      int e = slots_[at & mask];
      if (e < 0 || entries_[static_cast<size_t>(e)].key == key) return at & mask;
    }
  }
  std::vector<int> slots_;
  std::vector<NameRows> entries_;
};

}  // namespace

bool operator==(const SchematicMessage& a, const SchematicMessage& b) {
  return a.text == b.text && a.title == b.title && a.icon == b.icon;
}

std::string DuplicateNameText(const std::string& receivingName) {
  return "Element " + receivingName + " occurs more than once in the list.";
}

LoadResult LoadNetwork(SchematicModel& m, const std::string& path, IconSize icon) {
  m.ShowSubAreas = m.ShowLegend = m.ShowLabels = true;
  ClearNetwork(m);

  NetworkSections sections;
  if (!ReadSections(path, sections)) {
    return {LoadOutcome::FileError, SchematicMessage{kLoadFileError, "", SchematicMessageIcon::None}};
  }
  if (sections.reaches.empty() && sections.subAreas.empty()) return {LoadOutcome::NoElements, std::nullopt};

  // Row 1 the outlet, then the reaches, then the sub-areas, each in file order.
  const int reaches = static_cast<int>(sections.reaches.size());
  const int subAreas = static_cast<int>(sections.subAreas.size());
  m.ReachElementCount = reaches + 1;
  m.SubAreaElementCount = subAreas;
  m.ElementCount = m.ReachElementCount + m.SubAreaElementCount;
  m.Elements.resize(static_cast<size_t>(m.ElementCount) + 1);
  auto put = [&](int row, RawRecord& r) {
    SchematicElement& e = m.Element(row);
    e.ElementName = std::move(r.name);
    e.ReceivingName = std::move(r.receiving);
    e.ElementType = r.type;
  };
  RawRecord outlet{"OUTLET", "", kOutletElement};
  put(1, outlet);
  for (int k = 0; k < reaches; ++k) put(k + 2, sections.reaches[static_cast<size_t>(k)]);
  for (int k = 0; k < subAreas; ++k) put(m.ReachElementCount + 1 + k, sections.subAreas[static_cast<size_t>(k)]);

  m.SplitFlowCount = static_cast<int>(sections.splits.size());
  m.SplitFlows.resize(static_cast<size_t>(m.SplitFlowCount) + 1);
  for (int k = 1; k <= m.SplitFlowCount; ++k) {
    RawSplit& s = sections.splits[static_cast<size_t>(k - 1)];
    SplitFlowLink& f = m.SplitFlows[static_cast<size_t>(k)];
    f.SourceIndex = s.reach + 1;  // the outlet when no reach stands above the line
    if (s.reach > 0) f.SourceName = m.Element(f.SourceIndex).ElementName;
    f.TargetName = std::move(s.target);
  }

  // Icons and labels for every row, stacked in a starting column until the layout moves them.
  if (m.ElementCount > m.IconCount) {
    m.IconCount = m.ElementCount;
    m.Icons.resize(static_cast<size_t>(m.IconCount) + 1);
    m.Labels.resize(static_cast<size_t>(m.IconCount) + 1);
  }
  for (int i = 1; i <= m.ElementCount; ++i) {
    SchematicIcon& ic = m.Icons[static_cast<size_t>(i)];
    SchematicLabel& lb = m.Labels[static_cast<size_t>(i)];
    ic.x = 500;
    ic.y = 50 + 900.0 * (i - 1) / m.ElementCount;
    lb.x = 500 + (i == 1 ? 1.2 : 1.0) * icon.width;
    lb.y = ic.y;
  }

  NameTable names(static_cast<size_t>(m.ElementCount));
  for (int i = 1; i <= m.ElementCount; ++i) {
    NameRows& rows = names.add(KeyOf(m.Element(i).ElementName));
    if (rows.firstRow == 0) rows.firstRow = i;
    if (m.Element(i).ElementType == kSubAreaElement) continue;  // sub-areas never receive flow
    if (rows.firstReceiver == 0)
      rows.firstReceiver = i;
    else
      rows.repeatedReceiver = true;
  }

  for (int e = 1; e <= m.ElementCount; ++e) {
    SchematicElement& el = m.Element(e);
    if (el.ReceivingName.empty()) continue;  // no element bears an empty name
    const NameRows* rows = names.find(KeyOf(el.ReceivingName));
    if (rows == nullptr || rows->firstReceiver == 0) continue;
    if (rows->repeatedReceiver) {
      SchematicMessage msg{DuplicateNameText(el.ReceivingName), kDuplicateTitle, SchematicMessageIcon::Critical};
      ClearNetwork(m);
      return {LoadOutcome::DuplicateName, std::move(msg)};
    }
    el.DownstreamIndex = rows->firstReceiver;
  }

  for (int k = 1; k <= m.SplitFlowCount; ++k) {
    SplitFlowLink& f = m.SplitFlows[static_cast<size_t>(k)];
    if (f.TargetName.empty()) continue;
    if (const NameRows* rows = names.find(KeyOf(f.TargetName))) f.TargetIndex = rows->firstRow;
  }
  return {LoadOutcome::Loaded, std::nullopt};
}

}  // namespace syl
