/*
 * Checks the rules for the user's own land uses: which curve numbers a row accepts, how a name is
 * looked up, how the edited table is joined with a file that changed meanwhile, and how the table
 * is written and read back. A blank name has two meanings to keep apart: in the table it marks a
 * deleted entry, in the file it ends the list for readers other than the window.
 */
#include "sections/watershed/LocalEntries.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;
using syltest::TempFolder;

// A value must lie in 30 to 100 and not fall below the one before it: 80 after 80 passes, 70 after
// 71.5 does not. Blank is accepted only while the previous value is blank too, and without an
// entry even a good value is refused.
TEST(LocalLandUseTable, CurveNumberChecks) {
  struct Case {
    int index;
    const char* text;
    const char* previous;
    bool haveEntry;
    int colour;
  };
  const Case cases[] = {
      {2, "30", "", true, Colour::Cyan},    {2, "100", "", true, Colour::Cyan},   {2, "29.9", "", true, Colour::Red},
      {2, "150", "", true, Colour::Red},    {2, "", "", true, Colour::Cyan},      {2, "abc", "", true, Colour::Red},
      {3, "40", "50", true, Colour::Red},   {3, "", "50", true, Colour::Red},     {3, "", "", true, Colour::Cyan},
      {3, "61", "", true, Colour::Cyan},    {5, "80", "80", true, Colour::Cyan},  {4, "70", "71.5", true, Colour::Red},
      {2, "61", "", false, Colour::Red},    {3, "", "", false, Colour::Red},
  };
  for (const Case& c : cases) {
    FieldCheck r = CheckLocalCurveNumber(c.index, c.text, c.previous, c.haveEntry);
    EXPECT_EQ(c.colour, r.colour) << c.index << " '" << c.text << "' after '" << c.previous << "'";
    EXPECT_EQ(c.colour != Colour::Red, r.accepted);
  }
}

// Positions count from 1, so 0 can mean not found. "Pasture" matches the first and third names
// once trimmed, and the third is returned.
TEST(LocalLandUseTable, LookupTakesTheLastEntryOfTheTrimmedNameLetterCaseCounting) {
  std::vector<LocalLandUseEntry> t = {{" Pasture", {}}, {"pasture", {}}, {"Pasture  ", {}}, {"", {}}};
  EXPECT_EQ(3, FindLocalEntry(t, "Pasture"));
  EXPECT_EQ(2, FindLocalEntry(t, " pasture "));
  EXPECT_EQ(0, FindLocalEntry(t, "PASTURE"));
  EXPECT_EQ(0, FindLocalEntry(t, "  "));  // never the deleted entry, whose name is blank
}

TEST(LocalLandUseTable, AcceptKeepsLandUsesMergedIntoTheFileMeanwhile) {
  // Read at load: Orchard, Vines. The window deleted Vines and added Hops; meanwhile an opened
  // input file merged Hemp and HOPS into the file.
  std::vector<LocalLandUseEntry> table = {{"Orchard", {"40", "", "", ""}}, {"", {}}, {"Hops", {"55", "", "", ""}}};
  // The names read at load are held in upper case, as the comparison in the merge ignores letter
  // case.
  const std::unordered_set<std::string> atLoad = {"ORCHARD", "VINES"};
  const std::vector<LocalLandUseEntry> now = {{"Orchard", {"40", "", "", ""}},
                                              {"Vines", {"50", "", "", ""}},
                                              {"Hemp", {"61.", "70.", "", ""}},
                                              {"HOPS", {"99", "", "", ""}}};
  // Only Hemp is appended. Vines was there at load, so its absence from the table is a deletion
  // that must stand; HOPS is the window's Hops in other letters, so the window's 55 is kept over
  // 99.
  AppendMergedLandUses(table, atLoad, now);
  ASSERT_EQ(4u, table.size());
  EXPECT_EQ((LocalLandUseEntry{"Hemp", {"61.", "70.", "", ""}}), table[3]);
}

TEST(LocalLandUseTable, TheWindowsFileReadsBackPastBlankNames) {
  TempFolder dir;
  const std::string path = dir / "Local_Land_Use_Data.txt";
  const std::vector<LocalLandUseEntry> entries = {{" Hay Meadow ", {"", "61", "150", "x"}},
                                                  {"Fallow", {"20", "25", "", ""}},
                                                  {"Orchard", {"43", "65", "76", "82"}}};
  // Fallow is left out because 20 and 25 are both under 30. Hay Meadow stays for its 61, and its
  // 150 and x are written as they are, as are the blanks round its name.
  ASSERT_TRUE(WriteLocalLandUseFile(path, entries));
  EXPECT_EQ(
      "\" Hay Meadow \",\"\",\"61\",\"150\",\"x\"\r\n\"Orchard\",\"43\",\"65\",\"76\",\"82\"\r\n\"\"\r\n",
      ReadFileBytes(path));
  EXPECT_EQ((std::vector<LocalLandUseEntry>{entries[0], entries[2]}),
            ReadLocalLandUseFile(path, LocalLandUseReading::WholeFile));

  // The window reads on past a blank name; the end record stops the other readers.
  WriteFileBytes(path, "\"A1\",\"40\",\"\",\"\",\"\"\r\n\"  \",\"\",\"\",\"\",\"\"\r\n\"B2\",50,60,70,80\r\n\"\"\r\n");
  EXPECT_EQ(2u, ReadLocalLandUseFile(path, LocalLandUseReading::WholeFile).size());
  // The default reading already stops at the name of two blanks, though four more items follow it,
  // and so never reaches B2.
  EXPECT_EQ(1u, ReadLocalLandUseFile(path).size());
}
