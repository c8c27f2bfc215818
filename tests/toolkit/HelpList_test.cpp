/*
 * Checks how help entries are found in a list file by key and laid out as a title, a text and a
 * range in the chosen units. Each test writes the same small list to its own temporary folder and
 * compares the whole text returned.
 */
#include "toolkit/HelpList.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;

namespace {

// Bars separate key, title with text, English range and metric range. An entry may run over
// several lines, whose breaks are dropped without adding a blank, hence "overthree" below.
const char* kList =
    "XS|Stream Cross Section - Rating of a cross section.|||\r\n"
    "XS 1|Cross Section ID - Name of the|||\r\n"
    "XS 10|Tenth - not this one.|a|b|\r\n"
    "xs 1|Lower case - not this one.|||\r\n"
    "XS 2|Drainage Area - Area above the section, in square miles.|0.01 - 1000 sq mi|0.03 - 2590 sq km|\r\n"
    "XS 3|Length - Written over\r\n"
    "three lines, joined\r\n"
    " directly.|1 - 100 ft||\r\n"
    "XS 1|Second - Another entry with the same key.\r\n"
    "|5|6|\r\n"
    "XS 4|Cut - The end comes before the bar";

struct HelpFile {
  // Must stay declared before path, which is built from it; members are initialized in declaration
  // order.
  syltest::TempFolder dir;
  std::string path = dir / "SylvanorHelp.lst";
  HelpFile() { WriteFileBytes(path, kList); }
};

}  // namespace

TEST(HelpList, ShowsEveryEntryOfTheExactKey) {
  HelpFile f;
  // Both "XS 1" entries appear in file order, while "XS 10" and "xs 1" are passed over.
  EXPECT_EQ(
      "          Cross Section ID \nName of the\n\n"
      "          Second \nAnother entry with the same key.\n          Range - 5\n\n",
      HelpText(f.path, HelpTopicKey("XS", 1), true));
  EXPECT_EQ("          Stream Cross Section \nRating of a cross section.\n\n", HelpText(f.path, "XS", true));
}

TEST(HelpList, ChoosesTheRangeByUnits) {
  HelpFile f;
  EXPECT_EQ("          Drainage Area \nArea above the section, in square miles.\n          Range - 0.01 - 1000 sq mi\n\n",
            HelpText(f.path, "XS 2", true));
  EXPECT_EQ("          Drainage Area \nArea above the section, in square miles.\n          Range - 0.03 - 2590 sq km\n\n",
            HelpText(f.path, "XS 2", false));
  // An empty metric range falls back to the English one.
  EXPECT_EQ("          Length \nWritten overthree lines, joined directly.\n          Range - 1 - 100 ft\n\n",
            HelpText(f.path, "XS 3", false));
}

TEST(HelpList, StopsAtTheEndOfTheFileAndToleratesAMissingList) {
  HelpFile f;
  // Without a closing bar the text runs to the file's end and no range line follows.
  EXPECT_EQ("          Cut \nThe end comes before the bar\n\n", HelpText(f.path, "XS 4", true));
  EXPECT_EQ("", HelpText(f.path, "XS 9", true));
  EXPECT_EQ("", HelpText(f.dir / "missing.lst", "XS", true));
}
