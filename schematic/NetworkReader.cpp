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

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The columns' value with blanks cut from both ends, as a view into the line.
std::string_view ValueAt(std::string_view line, Columns c) {
  const size_t start = static_cast<size_t>(c.first - 1);
  if (start >= line.size()) return {};
  std::string_view v = line.substr(start, static_cast<size_t>(c.width()));
  while (!v.empty() && Blank(v.front())) v.remove_prefix(1);
  while (!v.empty() && Blank(v.back())) v.remove_suffix(1);
  return v;
}

// Whether the columns hold exactly `word`, compared upper-cased.
bool ColumnsAreUpper(std::string_view line, Columns c, std::string_view word) {
  const size_t start = static_cast<size_t>(c.first - 1);
  if (start >= line.size()) return word.empty();
  std::string_view v = line.substr(start, static_cast<size_t>(c.width()));
  if (v.size() != word.size()) return false;
  for (size_t k = 0; k < v.size(); ++k)
    if (static_cast<char>(std::toupper(static_cast<unsigned char>(v[k]))) != word[k]) return false;
  return true;
}

// A name from one ten-column field, held in place so the records read stay small.
constexpr size_t kNameBytes = 11;
struct ShortName {
  char text[kNameBytes];
  unsigned char size;
  ShortName() : text{}, size(0) {}
  explicit ShortName(std::string_view v) : text{}, size(static_cast<unsigned char>(v.size())) {
    if (!v.empty()) std::memcpy(text, v.data(), v.size());  // an empty view may hold no pointer
  }
  std::string_view view() const { return {text, size}; }
};
static_assert(kIdentifierCols.width() <= kNameBytes && ReachCols::Receiving.width() <= kNameBytes &&
              SubAreaCols::Receiving.width() <= kNameBytes && SplitFlowCols::Reach.width() <= kNameBytes);

struct RawRecord {
  ShortName name;
  ShortName receiving;
  char type;
};

// A split flow read from the reach section; `reach` counts the reaches above it (0: none yet).
struct RawSplit {
  int reach;
  ShortName target;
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
    if (!ValueAt(line, kHeaderCols).empty()) {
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
    std::string_view name = ValueAt(line, kIdentifierCols);
    if (within == Within::SubAreas) {
      if (!name.empty())
        out.subAreas.push_back({ShortName(name), ShortName(ValueAt(line, SubAreaCols::Receiving)), kSubAreaElement});
      continue;
    }
    if (!name.empty()) {
      char type = ValueAt(line, ReachCols::Structure).empty() ? kChannelReach : kStructureReach;
      out.reaches.push_back({ShortName(name), ShortName(ValueAt(line, ReachCols::Receiving)), type});
    } else if (ColumnsAreUpper(line, kKeywordCols, kSplitFlowKeyword)) {
      out.splits.push_back({static_cast<int>(out.reaches.size()), ShortName(ValueAt(line, SplitFlowCols::Reach))});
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
// its length make a 12-byte key that hashes and compares as three whole numbers.
struct NameKey {
  std::uint32_t part[3] = {};
  bool operator==(const NameKey&) const = default;
};

NameKey KeyOf(std::string_view name) {
  unsigned char bytes[12] = {};
  const size_t n = std::min<size_t>(name.size(), kNameBytes);
  for (size_t k = 0; k < n; ++k) bytes[k] = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[k])));
  bytes[11] = static_cast<unsigned char>(name.size());
  NameKey key;
  std::memcpy(key.part, bytes, sizeof bytes);
  return key;
}

// The rows bearing each name: the first of all rows (split-flow targets) and the first of the
// rows that can receive flow (the outlet and the reaches), with whether another such row follows.
// Twenty bytes, so the table over tens of thousands of names stays in the cache.
struct NameRows {
  NameKey key;
  int firstRow = 0;  // 0: the slot is free
  int receiver = 0;  // the first receiving row, negated once another follows

  int firstReceiver() const { return receiver < 0 ? -receiver : receiver; }
  bool repeatedReceiver() const { return receiver < 0; }
  void addReceiver(int row) {
    if (receiver == 0)
      receiver = row;
    else if (receiver > 0)
      receiver = -receiver;
  }
};

// An open-addressed table over the names of the element table, sized once for all rows. The
// rows of a name are held in its slot, so a look-up touches one place in memory.
class NameTable {
 public:
  explicit NameTable(size_t rows) {
    size_t capacity = 16;
    while (capacity < rows + rows / 2) capacity *= 2;
    slots_.assign(capacity, NameRows{});
  }
  // Where the search for a name starts.
  size_t home(const NameKey& key) const {
    std::uint64_t h = (key.part[0] | std::uint64_t{key.part[1]} << 32) * 0x9E3779B97F4A7C15ull + key.part[2];
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<size_t>(h) & (slots_.size() - 1);
  }
  void prefetch(size_t home) const { __builtin_prefetch(&slots_[home]); }
  // The rows of the name borne by `row`, entered with `row` as its first row if new.
  NameRows& add(const NameKey& key, size_t home, int row) {
    NameRows& at = slots_[slot(key, home)];
    if (at.firstRow == 0) {
      at.key = key;
      at.firstRow = row;
    }
    return at;
  }
  const NameRows* find(const NameKey& key, size_t home) const {
    const NameRows& at = slots_[slot(key, home)];
    return at.firstRow == 0 ? nullptr : &at;
  }
  const NameRows* find(const NameKey& key) const { return find(key, home(key)); }

 private:
  size_t slot(const NameKey& key, size_t at) const {
    const size_t mask = slots_.size() - 1;
    for (;; at = (at + 1) & mask) {
      const NameRows& r = slots_[at];
      if (r.firstRow == 0 || r.key == key) return at;
    }
  }
  std::vector<NameRows> slots_;
};

// Walks rows first..last with the key of each row's name (from `keyOf`) and the slot where its
// search starts. The slots of the rows a little ahead are fetched early: the names of a network
// land all over the table, and waiting on each in turn would cost a trip to memory per row.
template <class KeyOf_, class Visit>
void WalkNames(const NameTable& table, int first, int last, KeyOf_ keyOf, Visit visit) {
  constexpr int kAhead = 16;
  struct Probe {
    NameKey key;
    size_t home;
  };
  Probe ahead[kAhead];
  auto fetch = [&](int row) {
    Probe& p = ahead[row % kAhead];
    p.key = keyOf(row);
    p.home = table.home(p.key);
    table.prefetch(p.home);
  };
  for (int row = first; row <= last && row < first + kAhead; ++row) fetch(row);
  for (int row = first; row <= last; ++row) {
    const Probe p = ahead[row % kAhead];
    if (row + kAhead <= last) fetch(row + kAhead);
    visit(row, p.key, p.home);
  }
}

}  // namespace

bool operator==(const SchematicMessage& a, const SchematicMessage& b) {
  return a.text == b.text && a.title == b.title && a.icon == b.icon;
}

std::string DuplicateNameText(const std::string& receivingName) {
  return "Element " + receivingName + " occurs more than once in the list.";
}

LoadResult LoadNetwork(SchematicModel& m, const std::string& path, IconSize icon) {
  m.ShowSubAreas = m.ShowLegend = m.ShowLabels = true;

  NetworkSections sections;
  if (!ReadSections(path, sections)) {
    ClearNetwork(m);
    return {LoadOutcome::FileError, SchematicMessage{kLoadFileError, "", SchematicMessageIcon::None}};
  }
  if (sections.reaches.empty() && sections.subAreas.empty()) {
    ClearNetwork(m);
    return {LoadOutcome::NoElements, std::nullopt};
  }

  // Row 1 the outlet, then the reaches, then the sub-areas, each in file order.
  const int reaches = static_cast<int>(sections.reaches.size());
  const int subAreas = static_cast<int>(sections.subAreas.size());
  const int count = reaches + 1 + subAreas;
  const RawRecord outlet{ShortName("OUTLET"), ShortName(), kOutletElement};
  auto raw = [&](int row) -> const RawRecord& {
    if (row == 1) return outlet;
    if (row <= reaches + 1) return sections.reaches[static_cast<size_t>(row - 2)];
    return sections.subAreas[static_cast<size_t>(row - reaches - 2)];
  };

  NameTable names(static_cast<size_t>(count));
  WalkNames(
      names, 1, count, [&](int i) { return KeyOf(raw(i).name.view()); },
      [&](int i, const NameKey& key, size_t home) {
        NameRows& rows = names.add(key, home, i);
        if (raw(i).type != kSubAreaElement) rows.addReceiver(i);  // sub-areas never receive flow
      });

  // The row receiving each element's flow; the first element whose receiving name two rows
  // answer to refuses the load.
  std::vector<int> downstream(static_cast<size_t>(count) + 1, 0);
  int duplicateAt = 0;
  WalkNames(
      names, 1, count, [&](int i) { return KeyOf(raw(i).receiving.view()); },
      [&](int i, const NameKey& key, size_t home) {
        if (duplicateAt != 0 || raw(i).receiving.size == 0) return;  // no element bears an empty name
        const NameRows* rows = names.find(key, home);
        if (rows == nullptr || rows->firstReceiver() == 0) return;
        if (rows->repeatedReceiver())
          duplicateAt = i;
        else
          downstream[static_cast<size_t>(i)] = rows->firstReceiver();
      });

  // Icons and labels for every row, stacked in a starting column until the layout moves them.
  if (count > m.IconCount) {
    m.IconCount = count;
    m.Icons.resize(static_cast<size_t>(m.IconCount) + 1);
    m.Labels.resize(static_cast<size_t>(m.IconCount) + 1);
  }
  for (int i = 1; i <= count; ++i) {
    SchematicIcon& ic = m.Icons[static_cast<size_t>(i)];
    SchematicLabel& lb = m.Labels[static_cast<size_t>(i)];
    ic.x = 500;
    ic.y = 50 + 900.0 * (i - 1) / count;
    lb.x = 500 + (i == 1 ? 1.2 : 1.0) * icon.width;
    lb.y = ic.y;
  }
  if (duplicateAt != 0) {
    std::string name(raw(duplicateAt).receiving.view());
    ClearNetwork(m);
    return {LoadOutcome::DuplicateName,
            SchematicMessage{DuplicateNameText(name), kDuplicateTitle, SchematicMessageIcon::Critical}};
  }

  // The element rows, filled in place over the previous network's.
  m.Elements.resize(static_cast<size_t>(count) + 1);
  m.Elements[0] = SchematicElement{};
  for (int i = 1; i <= count; ++i) {
    const RawRecord& r = raw(i);
    SchematicElement fresh;
    fresh.ElementName.assign(r.name.view());
    fresh.ReceivingName.assign(r.receiving.view());
    fresh.ElementType = r.type;
    fresh.DownstreamIndex = downstream[static_cast<size_t>(i)];
    m.Element(i) = std::move(fresh);
  }
  m.ReachElementCount = reaches + 1;
  m.SubAreaElementCount = subAreas;
  m.ElementCount = count;

  m.SplitFlowCount = static_cast<int>(sections.splits.size());
  m.SplitFlows.assign(static_cast<size_t>(m.SplitFlowCount) + 1, SplitFlowLink{});
  for (int k = 1; k <= m.SplitFlowCount; ++k) {
    const RawSplit& s = sections.splits[static_cast<size_t>(k - 1)];
    SplitFlowLink& f = m.SplitFlows[static_cast<size_t>(k)];
    f.SourceIndex = s.reach + 1;  // the outlet when no reach stands above the line
    if (s.reach > 0) f.SourceName = m.Element(f.SourceIndex).ElementName;
    f.TargetName.assign(s.target.view());
    if (f.TargetName.empty()) continue;
    if (const NameRows* rows = names.find(KeyOf(f.TargetName))) f.TargetIndex = rows->firstRow;
  }
  return {LoadOutcome::Loaded, std::nullopt};
}

}  // namespace syl
