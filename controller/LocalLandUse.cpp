#include "controller/LocalLandUse.h"

#include <unordered_map>
#include <unordered_set>

#include "controller/InputFile.h"
#include "toolkit/Session.h"
#include "sections/watershed/StandardLandUse.h"
#include "toolkit/DataItems.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"

namespace syl {

namespace {

// The land-use name a SUB-AREA "LAND AREA" line gives, and the columns of a section record.
constexpr Columns kSubAreaLandUseCols{31, 65};
constexpr Columns kLandUseNameCols{11, 50};
constexpr Columns CurveNumberCols(int group) { return {51 + 5 * group, 55 + 5 * group}; }

}  // namespace

std::vector<LocalLandUseEntry> ReadLocalLandUseFile(const std::string& path, LocalLandUseReading reading) {
  std::vector<LocalLandUseEntry> entries;
  DataItemReader items(path);
  LocalLandUseEntry e;
  while (items.next(e.Name)) {
    const bool blank = Trim(e.Name).empty();
    if (blank && reading == LocalLandUseReading::ToEndRecord) break;  // the end record
    for (auto& cn : e.CN) {
      if (!items.next(cn)) break;
    }
    if (!blank) entries.push_back(e);
    e = LocalLandUseEntry{};
  }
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

bool BuildLocalLandUseSection(const Session& s) {
  std::vector<LocalLandUseEntry> entries = ReadLocalLandUseFile(s.LocalLandUseFile);
  // Trimmed name -> the first entry of that name, so each LAND AREA line is one look-up and a
  // long sub-area section with a long local file stays linear.
  std::unordered_map<std::string, size_t> index;
  index.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) index.emplace(Trim(entries[i].Name), i);
  std::vector<bool> marked(entries.size(), false);
  bool any = false;

  LineReader sub(s.TempFile[kSubArea]);
  std::string line;
  while (sub.next(line)) {
    if (line.size() < 29 || line.compare(20, 9, "LAND AREA") != 0) continue;
    auto found = index.find(ColumnValue(line, kSubAreaLandUseCols));
    if (found == index.end()) continue;
    marked[found->second] = true;
    any = true;
  }

  ReplacingWriter out(s.TempFile[kCurveNum]);
  if (!out.isOpen()) return false;
  if (!any) {
    out.line(" ");
    out.line("");
    return out.commit();
  }
  out.line("LOCAL LAND USE:");
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!marked[i]) continue;
    std::string record(10, ' ');
    AddField(record, entries[i].Name, 40, false);
    for (const auto& cn : entries[i].CN) AddField(record, cn, 5, true);
    out.line(record);
  }
  out.line("");
  return out.commit();
}

void MergeLocalLandUse(const Session& s) {
  const std::string& section = s.TempFile[kCurveNum];
  if (!FileExists(section)) return;
  std::vector<LocalLandUseEntry> entries = ReadLocalLandUseFile(s.LocalLandUseFile);
  std::unordered_set<std::string> known;  // trimmed, upper-cased names: local and standard ones
  for (const auto& e : entries) known.insert(ToUpper(Trim(e.Name)));
  for (int row = 1; row <= kStandardLandUseRows; ++row) known.insert(ToUpper(Trim(StandardLandUse[1][row])));

  bool added = false;
  LineReader in(section);
  std::string line;
  bool first = true;
  while (in.next(line)) {
    if (first) {  // the section header
      first = false;
      continue;
    }
    if (IsBlankLine(line)) continue;
    LocalLandUseEntry e;
    e.Name = ColumnValue(line, kLandUseNameCols);
    if (e.Name.empty()) continue;
    for (int g = 0; g < 4; ++g) e.CN[g] = ColumnValue(line, CurveNumberCols(g));
    if (!known.insert(ToUpper(e.Name)).second) continue;
    entries.push_back(std::move(e));
    added = true;
  }
  if (added) WriteLocalLandUseEntries(s.LocalLandUseFile, entries);
}

}  // namespace syl
