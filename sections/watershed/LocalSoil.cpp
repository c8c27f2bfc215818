/*
 * Reads, writes, sorts and searches a list of soils with their groups. Reading keeps the group
 * text as found; SoilGroupsOf spreads it over four slots and SoilGroupText joins them again for
 * writing, so "d,b" comes back as "B/D". Sorting and searching work on the rows as read.
 */
#include "sections/watershed/LocalSoil.h"

#include <algorithm>
#include <cctype>

#include "toolkit/DataItems.h"
#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"

namespace syl {

std::vector<LocalSoilItem> ReadLocalSoilFile(const std::string& path) {
  std::vector<LocalSoilItem> soils;
  DataItemReader items(path);
  LocalSoilItem soil;
  while (items.next(soil.Name)) {
    if (Trim(soil.Name).empty()) continue;  // the end record: the next item is a name again
    if (!items.next(soil.Groups)) soil.Groups.clear();
    soils.push_back(std::move(soil));
    // The move leaves the item's strings unspecified, so a fresh one is set up for the next read.
    soil = LocalSoilItem{};
  }
  return soils;
}

std::array<std::string, 4> SoilGroupsOf(std::string_view groupText) {
  std::array<std::string, 4> groups;
  for (char c : groupText) {
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Each letter has its own slot, so order and repeats do not matter: "d/b/B" fills slots 3 and
    // 1.
    if (up >= 'A' && up <= 'D') groups[static_cast<size_t>(up - 'A')] = std::string(1, up);
  }
  return groups;
}

std::string SoilGroupText(const std::array<std::string, 4>& groups) {
  std::string text;
  for (const std::string& g : groups) {
    const std::string letter = Trim(g);
    if (letter.empty()) continue;
    if (!text.empty()) text += '/';
    text += letter;
  }
  return text;
}

bool WriteLocalSoilFile(const std::string& path, const std::vector<LocalSoilEntry>& entries) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  for (const LocalSoilEntry& e : entries) {
    const std::string groups = SoilGroupText(e.Groups);
    if (groups.empty() || Trim(e.Name).empty()) continue;
    out.line(QuotedItem(e.Name) + "," + QuotedItem(groups));
  }
  out.line("\"\"");
  return out.commit();
}

void SortSoilRows(std::vector<LocalSoilItem>& rows) {
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(rows.size());
  // Each name is upper-cased once, not at every comparison; the index leads back to its row after
  // the sort.
  for (size_t i = 0; i < rows.size(); ++i) keys.emplace_back(ToUpper(rows[i].Name), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<LocalSoilItem> sorted;
  sorted.reserve(rows.size());
  for (const auto& k : keys) sorted.push_back(std::move(rows[k.second]));
  rows = std::move(sorted);
}

int FindSoilRow(const std::vector<LocalSoilItem>& rows, std::string_view find) {
  // An empty prefix would match the first row, so it is turned away here.
  if (find.empty()) return -1;
  const std::string key = ToUpper(find);
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string& name = rows[i].Name;
    // Just the leading characters are compared, so "al" finds "Alder Loam"; a name shorter than
    // the search text cannot match.
    if (name.size() >= key.size() && ToUpper(std::string_view(name).substr(0, key.size())) == key)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace syl
