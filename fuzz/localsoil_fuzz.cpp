// The user's local soil file: any file reads without a crash, and the soils read, written as
// the soil window writes them and read again are the soils with a name and a group, the same
// names and the groups they name (for items the quoted form can hold: without a double quote).
#include "FuzzSupport.h"
#include "sections/watershed/LocalSoil.h"
#include "toolkit/Numbers.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  const std::string file = w / "Local_Soil_HSG.txt";
  Put(file, Bytes(data, size));
  std::vector<syl::LocalSoilItem> first = syl::ReadLocalSoilFile(file);
  std::vector<syl::LocalSoilEntry> entries;
  std::vector<syl::LocalSoilItem> expected;
  bool quoted = false;
  for (const syl::LocalSoilItem& item : first) {
    entries.push_back({item.Name, syl::SoilGroupsOf(item.Groups)});
    const std::string groups = syl::SoilGroupText(entries.back().Groups);
    if (!syl::Trim(item.Name).empty() && !groups.empty()) expected.push_back({item.Name, groups});
    quoted = quoted || item.Name.find('"') != std::string::npos;
  }
  syl::FindSoilRow(first, first.empty() ? "" : first.front().Name.substr(0, 2));
  syl::SortSoilRows(first);

  const std::string copy = w / "copy.txt";
  FUZZ_CHECK(syl::WriteLocalSoilFile(copy, entries));
  if (quoted) return 0;
  FUZZ_CHECK(syl::ReadLocalSoilFile(copy) == expected);
  return 0;
}
