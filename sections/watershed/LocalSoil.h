// The user's local soil file, "Local_Soil_HSG.txt" in the per-user folder: one soil a line,
// its name and the hydrologic soil groups (HSG) that apply to it, then the end record.
//
//     "Alder Loam","B/D"
//     ""
//
// Items are read as the local land-use file's are (DataItemReader); the soil window writes
// every soil whose trimmed name is not blank and that has a group, in its table's order.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace syl {

// A soil as the file holds it: the name and the group text, both as read.
struct LocalSoilItem {
  std::string Name;
  std::string Groups;
  bool operator==(const LocalSoilItem&) const = default;
};

// A soil of the soil window's table: the name as typed or read, and per group A, B, C, D its
// letter when the group applies, empty when it does not.
struct LocalSoilEntry {
  std::string Name;
  std::array<std::string, 4> Groups;
  bool operator==(const LocalSoilEntry&) const = default;
};

// Reads the soils to the end of the file: a name item, then, unless the trimmed name is blank
// (the end record, whose next item is read as a name again), the group item. A name cut short
// by the end of the file keeps an empty group text. A missing or unreadable file gives none.
std::vector<LocalSoilItem> ReadLocalSoilFile(const std::string& path);

// The groups a group text names: each of the letters A, B, C, D that stands anywhere in it,
// in either case ("b,d" gives B and D); other characters are passed over.
std::array<std::string, 4> SoilGroupsOf(std::string_view groupText);
// The group text written for a soil: the groups that apply joined by "/" ("A/D"); empty when
// none applies.
std::string SoilGroupText(const std::array<std::string, 4>& groups);

// Rewrites the file whole through a new file put in its place: each soil whose trimmed name
// is not blank and whose group text is not empty as one line of two quoted items, then the
// end record. False when it could not be written; the old file is then left as it was.
bool WriteLocalSoilFile(const std::string& path, const std::vector<LocalSoilEntry>& entries);

// Orders soils on their names as read, without regard to letter case; equal names keep
// their order.
void SortSoilRows(std::vector<LocalSoilItem>& rows);
// The first soil whose name begins with `find` (letter case ignored); -1 when none does or
// `find` is empty.
int FindSoilRow(const std::vector<LocalSoilItem>& rows, std::string_view find);

}  // namespace syl
