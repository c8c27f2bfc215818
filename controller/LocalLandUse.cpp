#include "controller/LocalLandUse.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "controller/InputFile.h"
#include "toolkit/Session.h"
#include "controller/StandardLandUse.h"
#include "toolkit/DataItems.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/KeptLines.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"

namespace syl {

namespace {

// The land-use name a SUB-AREA "LAND AREA" line gives, and the columns of a section record.
constexpr Columns kSubAreaLandUseCols{31, 65};
constexpr Columns kLandUseNameCols{11, 50};
constexpr Columns CurveNumberCols(int group) { return {51 + 5 * group, 55 + 5 * group}; }

// A name as the local land-use file gives it back once written in double quotes: a double quote
// inside it would end it there.
std::string AsQuotedItem(const std::string& text) { return Trim(text.substr(0, text.find('"'))); }
// A curve number as the file gives it back once written bare: a comma or a double quote in it
// would end it, or shift every item after it.
std::string AsBareItem(const std::string& text) { return Trim(text.substr(0, text.find_first_of(",\""))); }

// Whether a line of the section is a land use's: it names one in the name's columns, from their
// first column as the section's writer puts it, or beside a curve number. Any other line (a note
// standing further right, text past the curve numbers alone) is no entry: before the first entry
// it is kept as the section's lead, after it named before it goes.
bool IsEntryLine(std::string_view line) {
  if (TrimmedView(ColumnView(line, kLandUseNameCols)).empty()) return false;
  if (!TrimmedView(ColumnView(line, {kLandUseNameCols.first, kLandUseNameCols.first})).empty()) return true;
  for (int g = 0; g < 4; ++g)
    if (!TrimmedView(ColumnView(line, CurveNumberCols(g))).empty()) return true;
  return false;
}

// A LOCAL LAND USE line of the land use `name` (trimmed, no wider than 40 columns) and its curve
// numbers; none when a curve number cannot stand in its 5 columns as the same number (`group`
// then says which).
template <typename CurveNumber>
std::optional<std::string> LocalLandUseLine(std::string_view name, CurveNumber cn, int* group) {
  std::string record(kLandUseNameCols.first - 1, ' ');
  AddField(record, name, kLandUseNameCols.width(), false);
  for (int g = 0; g < 4; ++g) {
    const std::optional<std::string> fitted = FitNumberField(TrimmedView(cn(g)), CurveNumberCols(g).width(), true);
    if (!fitted) {
      if (group) *group = g;
      return std::nullopt;
    }
    AddField(record, *fitted, CurveNumberCols(g).width(), true);
  }
  return record;
}

}  // namespace

void ForEachLocalLandUse(const std::string& path, LocalLandUseReading reading,
                         const std::function<void(LocalLandUseEntry&)>& take) {
  DataItemReader items(path);
  LocalLandUseEntry e;
  while (items.next(e.Name)) {
    const bool blank = Trim(e.Name).empty();
    if (blank && reading == LocalLandUseReading::ToEndRecord) break;  // the end record
    for (auto& cn : e.CN) {
      if (!items.next(cn)) break;
    }
    if (!blank) take(e);
    e = LocalLandUseEntry{};
  }
}

std::vector<LocalLandUseEntry> ReadLocalLandUseFile(const std::string& path, LocalLandUseReading reading) {
  std::vector<LocalLandUseEntry> entries;
  ForEachLocalLandUse(path, reading, [&](LocalLandUseEntry& e) { entries.push_back(std::move(e)); });
  return entries;
}

bool WriteLocalLandUseEntries(const std::string& path, const std::vector<LocalLandUseEntry>& entries) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  for (const auto& e : entries)
    out.line(QuotedItem(e.Name) + "," + e.CN[0] + "," + e.CN[1] + "," + e.CN[2] + "," + e.CN[3]);
  return out.commit();
}

bool IsKeptLocalLandUse(const LocalLandUseEntry& entry) {
  if (Trim(entry.Name).empty()) return false;
  for (const auto& cn : entry.CN)
    if (LeadingNumber(cn) >= 30) return true;
  return false;
}

bool WriteLocalLandUseFile(const std::string& path, const std::vector<LocalLandUseEntry>& entries) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  for (const auto& e : entries) {
    if (!IsKeptLocalLandUse(e)) continue;
    out.line(QuotedItem(e.Name) + "," + QuotedItem(e.CN[0]) + "," + QuotedItem(e.CN[1]) + "," + QuotedItem(e.CN[2]) + "," +
             QuotedItem(e.CN[3]));
  }
  out.line("\"\"");
  return out.commit();
}

namespace {

// Names are short: their length and their first and last eight bytes tell them apart well
// enough, and cost a LAND AREA line a few instructions.
std::uint32_t NameHash(std::string_view name) {
  std::uint64_t head = 0, tail = 0;
  const size_t n = name.size();
  if (n > 0) std::memcpy(&head, name.data(), std::min<size_t>(n, 8));
  if (n > 8) std::memcpy(&tail, name.data() + n - 8, 8);
  std::uint64_t h = head * 0x9E3779B97F4A7C15 ^ tail ^ n;
  h ^= h >> 30;  // every bit of the bytes reaches every bit of the hash
  h *= 0xBF58476D1CE4E5B9;
  h ^= h >> 27;
  h *= 0x94D049BB133111EB;
  return static_cast<std::uint32_t>(h ^ h >> 31);
}

}  // namespace

LocalLandUseSectionBuilder::LocalLandUseSectionBuilder(const Session& s) : s_(s) {
  // The items are parts of the file: its length is room enough for all of them.
  items_.reserve(static_cast<size_t>(std::max<std::int64_t>(FileLength(s.LocalLandUseFile), 0)));
  ForEachLocalLandUse(s.LocalLandUseFile, LocalLandUseReading::ToEndRecord, [&](LocalLandUseEntry& e) {
    std::array<std::uint32_t, 6> at;
    at[0] = static_cast<std::uint32_t>(items_.size());
    for (int k = 0; k < 5; ++k) {
      items_ += k == 0 ? e.Name : e.CN[k - 1];
      at[k + 1] = static_cast<std::uint32_t>(items_.size());
    }
    bounds_.push_back(at);
  });
  const size_t count = bounds_.size();
  names_.reserve(count);
  for (size_t i = 0; i < count; ++i) names_.push_back(TrimmedView(item(i, 0)));
  marked_.assign(count, false);
  slots_.assign(std::bit_ceil(2 * count + 1), 0);
  const size_t mask = slots_.size() - 1;
  // The section as it stands: the text of its header after the title and its lines before the
  // first entry, which no land use owns, and its entries' lines that hold text outside their fields.
  LineReader section(s.TempFile[kCurveNum]);
  std::string line;
  bool entries = false;  // an entry's line was read
  for (bool header = true; section.next(line); header = false) {
    if (header) {
      lead_.ReadHeader(line);
      continue;
    }
    if (IsBlankLine(line)) continue;
    const bool entry = IsEntryLine(line);
    if (!entry && !entries) {
      lead_.AddBefore(line);
      continue;
    }
    entries = true;
    std::string name = entry ? std::string(TrimmedView(ColumnView(line, kLandUseNameCols))) : std::string();
    std::string outside = name.empty() ? TextOutside(line, {}) : TextOutside(line, {{kLandUseNameCols.first, CurveNumberCols(3).last}});
    if (outside.empty()) continue;
    std::optional<std::string> built;
    if (!name.empty() && name.size() <= static_cast<size_t>(kLandUseNameCols.width()))
      built = LocalLandUseLine(name, [&line](int g) { return ColumnView(line, CurveNumberCols(g)); }, nullptr);
    kept_.push_back({std::move(name), line, built.value_or(""), std::move(outside)});
  }
  for (size_t i = 0; i < count; ++i) {
    if (find(names_[i]) != count) continue;  // an earlier entry of the name is the one marked
    const std::uint32_t hash = NameHash(names_[i]);
    size_t slot = hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = std::uint64_t{hash} << 32 | (i + 1);
  }
}


std::string_view LocalLandUseSectionBuilder::item(size_t entry, int k) const {
  return std::string_view(items_).substr(bounds_[entry][k], bounds_[entry][k + 1] - bounds_[entry][k]);
}

size_t LocalLandUseSectionBuilder::find(std::string_view name) const {
  const std::uint32_t hash = NameHash(name);
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const std::uint64_t entry = slots_[slot];
    if (entry >> 32 == hash && names_[(entry & 0xFFFFFFFF) - 1] == name) return (entry & 0xFFFFFFFF) - 1;
  }
  return names_.size();
}

void LocalLandUseSectionBuilder::see(std::string_view line) {
  if (line.size() < 29 || line.compare(20, 9, "LAND AREA") != 0) return;
  const size_t found = find(TrimmedView(ColumnView(line, kSubAreaLandUseCols)));
  if (found == names_.size()) return;
  marked_[found] = true;
  any_ = true;
}

std::optional<std::string> LocalLandUseSectionBuilder::lineOf(size_t i, std::string* refusal) const {
  int g = 0;
  // The name as it was matched: trimmed, and so no wider than the LAND AREA columns it was
  // found in, which its 40 columns hold.
  std::optional<std::string> line = LocalLandUseLine(names_[i], [&](int k) { return item(i, k + 1); }, &g);
  if (!line && refusal)
    *refusal = "The curve number " + std::string(TrimmedView(item(i, g + 1))) + " of local land use \"" +
               std::string(names_[i]) + "\" (soil group " + static_cast<char>('A' + g) + ") in file " +
               s_.LocalLandUseFile + " cannot be written in its 5 columns of the LOCAL LAND USE section." +
               " Nothing was saved.";
  return line;
}

const std::string& LocalLandUseSectionBuilder::toWrite(size_t i, const std::string& built) const {
  for (const KeptLine& k : kept_)
    if (k.name == names_[i]) return k.built == built ? k.read : built;
  return built;
}

std::string LocalLandUseSectionBuilder::leftOutQuestion() const {
  LeftOutText left;
  std::vector<bool> written(kept_.size(), false);
  for (size_t i = 0; i < names_.size(); ++i) {
    if (!marked_[i]) continue;
    const std::optional<std::string> built = lineOf(i, nullptr);
    if (!built) continue;
    for (size_t k = 0; k < kept_.size(); ++k)
      if (kept_[k].name == names_[i]) {
        written[k] = kept_[k].built == *built;
        break;
      }
  }
  for (size_t k = 0; k < kept_.size(); ++k)
    if (!written[k]) left.add(kept_[k].name, kept_[k].outside);
  LeftOutQuestion question;
  question.TextOutsideFields("local land use", "local land uses", left);
  // The one-blank form has no header to keep the section's lead under.
  lead_.LeftOut(any_, "local land uses", question);
  return question.Ask("Save");
}

bool LocalLandUseSectionBuilder::write(std::string* refusal) const {
  const WritingSection section(kCurveNum);
  // The lines are made before the file is touched, so that a refused value leaves it as it was.
  std::vector<std::string> lines;
  if (any_) {
    lines.push_back(lead_.HeaderLine(SectionHeader(kCurveNum)));
    lines.insert(lines.end(), lead_.Before().begin(), lead_.Before().end());
  }
  for (size_t i = 0; i < names_.size(); ++i) {
    if (!marked_[i]) continue;
    const std::optional<std::string> built = lineOf(i, refusal);
    if (!built) return false;
    lines.push_back(toWrite(i, *built));
  }
  ReplacingWriter out(s_.TempFile[kCurveNum]);
  if (!out.isOpen()) return false;
  if (!any_) out.line(" ");
  for (const std::string& line : lines) out.line(line);
  out.line("");
  return out.commit();
}

bool BuildLocalLandUseSection(const Session& s, std::string* refusal) {
  LocalLandUseSectionBuilder builder(s);
  LineReader sub(s.TempFile[kSubArea]);
  std::string line;
  while (sub.next(line)) builder.see(line);
  return builder.write(refusal);
}

void MergeLocalLandUse(const Session& s) {
  const std::string& section = s.TempFile[kCurveNum];
  if (!FileExists(section)) return;
  // The names known, trimmed and upper-cased: the local file's and the standard ones, sorted.
  // Only the names are held while the section is compared: the file's entries are read whole
  // only when the section adds one (mostly at a file's first open), so that an open takes no
  // more memory for them than one name each.
  std::vector<std::string> known;
  ForEachLocalLandUse(s.LocalLandUseFile, LocalLandUseReading::ToEndRecord,
                      [&](LocalLandUseEntry& e) { known.push_back(ToUpper(TrimmedView(e.Name))); });
  for (int row = 1; row <= kStandardLandUseRows; ++row) known.push_back(ToUpper(TrimmedView(StandardLandUse[1][row])));
  std::sort(known.begin(), known.end());
  std::unordered_set<std::string> addedNames;
  std::vector<LocalLandUseEntry> added;

  LineReader in(section);
  std::string line;
  bool first = true;
  while (in.next(line)) {
    if (first) {  // the section header
      first = false;
      continue;
    }
    if (IsBlankLine(line)) continue;
    // Taken as the local file will give them back, so that a name is compared in the form in
    // which it is written and a land use added once is known at the next open.
    LocalLandUseEntry e;
    e.Name = AsQuotedItem(ColumnValue(line, kLandUseNameCols));
    if (e.Name.empty()) continue;
    std::string name = ToUpper(e.Name);
    if (std::binary_search(known.begin(), known.end(), name) || !addedNames.insert(std::move(name)).second) continue;
    for (int g = 0; g < 4; ++g) e.CN[g] = AsBareItem(ColumnValue(line, CurveNumberCols(g)));
    added.push_back(std::move(e));
  }
  if (added.empty()) return;
  std::vector<LocalLandUseEntry> entries = ReadLocalLandUseFile(s.LocalLandUseFile);
  entries.insert(entries.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  WriteLocalLandUseEntries(s.LocalLandUseFile, entries);
}

}  // namespace syl
