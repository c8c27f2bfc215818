#include "controller/Imports.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

using namespace syl;
using syltest::Fixture;
using syltest::TempFolder;

TEST(Imports, OnlyWarningsReadsTheErrorFile) {
  struct Case {
    const char* file;
    bool onlyWarnings;
  } cases[] = {
      {"warnings.err", true},               // warnings with continuation lines
      {"error_among_warnings.err", false},  // one error among warnings
      {"short_line.err", true},             // a non-warning line shorter than 13 characters
      {"thirteen.err", false},              // ... and one of exactly 13
      {"empty.err", true},
      {"missing.err", true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.onlyWarnings, OnlyWarnings(Fixture(std::string("runner/") + c.file))) << c.file;
}

TEST(Imports, TrailingRainHeaderBecomesAnEmptyLine) {
  TempFolder dir;
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {
      {"Sylvanor: Version 3.30\r\nSTORM ANALYSIS:\r\n\r\nRAINFALL DISTRIBUTION:\r\n",
       "Sylvanor: Version 3.30\r\nSTORM ANALYSIS:\r\n\r\n\r\n"},
      {"A\nRAINFALL DISTRIBUTION:   ", "A\r\n\r\n"},  // no line end, blanks after the header
      {"", "\r\n"},
      // Anything else as the last line: the file stays byte for byte.
      {"RAINFALL DISTRIBUTION:\nTABLE\n", "RAINFALL DISTRIBUTION:\nTABLE\n"},
      {"rainfall distribution:\r\n", "rainfall distribution:\r\n"},
  };
  for (const auto& c : cases) {
    std::string f = dir / "noaa.inp";
    WriteFileBytes(f, c.before);
    EXPECT_TRUE(DropTrailingRainHeader(f)) << c.before;
    EXPECT_EQ(c.after, ReadFileBytes(f)) << c.before;
    EXPECT_FALSE(FileExists(f + "~"));
  }
  EXPECT_FALSE(DropTrailingRainHeader(dir / "missing.inp"));
  EXPECT_FALSE(FileExists(dir / "missing.inp"));
}
