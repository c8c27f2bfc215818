#include "sections/watershed/LocalSoil.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/Golden.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;

namespace {

// The soil window's table from the items read: names trimmed, groups from the group text.
std::vector<LocalSoilEntry> AsEntries(const std::vector<LocalSoilItem>& items) {
  std::vector<LocalSoilEntry> entries;
  for (const auto& i : items) entries.push_back({Trim(i.Name), SoilGroupsOf(i.Groups)});
  return entries;
}

}  // namespace

TEST(LocalSoilFile, ReadsWritesAndReadsBackTheSameSoils) {
  // Quoted and bare items, a blank name passed over as the end record is, a soil whose group
  // item the end of the file cut off.
  const std::vector<LocalSoilItem> read = ReadLocalSoilFile(Fixture("localdata/soils.txt"));
  EXPECT_EQ((std::vector<LocalSoilItem>{
                {"Alder Loam", "b,d"}, {"Bay Silt", "A/D"}, {"Cedar Clay", "C"}, {"Dune Sand", ""}}),
            read);

  TempFolder dir;
  const std::string path = dir / "Local_Soil_HSG.txt";
  ASSERT_TRUE(WriteLocalSoilFile(path, AsEntries(read)));
  // The soil without a group is dropped; the end record closes the file.
  EXPECT_GOLDEN("localdata/soils.expected.txt", ReadFileBytes(path));
  EXPECT_EQ((std::vector<LocalSoilItem>{{"Alder Loam", "B/D"}, {"Bay Silt", "A/D"}, {"Cedar Clay", "C"}}),
            ReadLocalSoilFile(path));

  EXPECT_TRUE(ReadLocalSoilFile(dir / "missing.txt").empty());
}

TEST(LocalSoilFile, GroupTextsAndTheirGroups) {
  struct Case {
    const char* text;
    const char* groups;  // the letters that apply, as the writer joins them
  };
  const Case cases[] = {{"b,d", "B/D"}, {"A/D", "A/D"}, {"d a", "A/D"}, {"abcd", "A/B/C/D"},
                        {"HSG: c", "C"},  {"E/F", ""},    {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(c.groups, SoilGroupText(SoilGroupsOf(c.text))) << c.text;
}

TEST(LocalSoilFile, WriterDropsBlankNamesAndSoilsWithoutGroupsAndKeepsNamesAsHeld) {
  TempFolder dir;
  const std::string path = dir / "soils.txt";
  std::vector<LocalSoilEntry> entries = {{" Fen Muck ", {"A", "", "", "D"}},
                                         {"   ", {"A", "", "", ""}},
                                         {"Gravel", {"", "", "", ""}},
                                         {"fen muck", {"", "B", "", ""}}};
  ASSERT_TRUE(WriteLocalSoilFile(path, entries));
  EXPECT_EQ("\" Fen Muck \",\"A/D\"\r\n\"fen muck\",\"B\"\r\n\"\"\r\n", ReadFileBytes(path));

  ASSERT_TRUE(WriteLocalSoilFile(path, {}));
  EXPECT_EQ("\"\"\r\n", ReadFileBytes(path));
  EXPECT_TRUE(ReadLocalSoilFile(path).empty());
}

TEST(LocalSoilFile, AFailedWriteKeepsTheOldFileAndReportsIt) {
  TempFolder dir;
  const std::string path = dir / "Local_Soil_HSG.txt";
  WriteFileBytes(path, "\"Old\",\"A\"\r\n\"\"\r\n");
  // The new file cannot be made beside the old one.
  std::filesystem::create_directory(path + "~new");
  WriteFileBytes(path + "~new/keep", "x");
  EXPECT_FALSE(WriteLocalSoilFile(path, {{"New", {"", "B", "", ""}}}));
  EXPECT_EQ("\"Old\",\"A\"\r\n\"\"\r\n", ReadFileBytes(path));
}

TEST(LocalSoilDisplay, SortsWithoutRegardToCaseAndFindsByPrefix) {
  std::vector<LocalSoilItem> rows = {{"beach", "A"}, {"Alder", "B"}, {" Clay", "C"}, {"ALDER", "D"}, {"bay", "C"}};
  SortSoilRows(rows);
  std::vector<std::string> names;
  for (const auto& r : rows) names.push_back(r.Name);
  // Equal names keep their order; a leading blank sorts first.
  EXPECT_EQ((std::vector<std::string>{" Clay", "Alder", "ALDER", "bay", "beach"}), names);

  struct Case {
    const char* find;
    int row;
  };
  const Case cases[] = {{"a", 1}, {"B", 3}, {"BE", 4}, {"bay", 3}, {"c", -1}, {" c", 0}, {"bays", -1}, {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(c.row, FindSoilRow(rows, c.find)) << c.find;
}
