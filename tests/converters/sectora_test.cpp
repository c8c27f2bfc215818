// Sectora run as the built program on small tables; its .inp and .err files are compared
// byte for byte with the expected ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ConverterTestSupport.h"

using namespace convtest;

namespace {

const std::string kSectora = SECTORA_EXE;

// Runs Sectora on a copy of `table` named `name` in a fresh folder.
struct Conversion {
  TempDir dir;
  RunResult run;
  std::string inp, err;
  bool inp_written = false;

  Conversion(const std::string& table, const std::string& name = "table.txt") {
    WriteFile(dir / name, table);
    run = RunProgram(kSectora, dir.path(), {dir / name});
    const std::string base = dir / name.substr(0, name.rfind('.'));
    inp_written = FileExists(base + ".inp");
    inp = ReadFile(base + ".inp");
    err = ReadFile(base + ".err");
  }
};

// A handled path: status 0 and nothing on the console.
void ExpectHandled(const RunResult& r) {
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");  // sanitizer reports would land here
}

struct GoldenCase {
  const char* table;     // input fixture
  const char* expected;  // stem of the expected .inp and .err
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.table; }

class SectoraGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SectoraGolden, WritesTheExpectedFiles) {
  Conversion c(ReadFile(Fixture(GetParam().table)));
  ExpectHandled(c.run);
  EXPECT_EQ(c.inp, ReadFile(Fixture(std::string(GetParam().expected) + ".inp")));
  EXPECT_EQ(c.err, ReadFile(Fixture(std::string(GetParam().expected) + ".err")));
}

INSTANTIATE_TEST_SUITE_P(
    Sectora, SectoraGolden,
    ::testing::Values(
        GoldenCase{"clean.txt", "clean"},                // two stations, three profiles, CR LF
        GoldenCase{"clean_river.txt", "clean"},          // leading River column, LF lines
        GoldenCase{"clean_no_separator.txt", "clean"},   // complete last block, no separator
        GoldenCase{"one_profile.txt", "one_profile"},
        GoldenCase{"blank_overbank.txt", "blank_overbank"},
        GoldenCase{"discharge.txt", "discharge"},        // every profile test, in order
        GoldenCase{"slope_range.txt", "slope_range"},    // slope 0.0000099 / 0.00001, 10000000.
        GoldenCase{"ends_in_block.txt", "ends_in_block"}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) {
      std::string name = info.param.table;
      return name.substr(0, name.find('.'));
    });

TEST(Sectora, MissingTableIsReportedAndNoInputFileWritten) {
  // Without an argument it reads HECRAS.out in the current folder.
  TempDir dir;
  RunResult r = RunProgram(kSectora, dir.path(), {});
  ExpectHandled(r);
  EXPECT_EQ(ReadFile(dir / "HECRAS.err"), ReadFile(Fixture("missing.err")));
  EXPECT_FALSE(FileExists(dir / "HECRAS.inp"));

  // A named table: the message cites the path as given.
  r = RunProgram(kSectora, dir.path(), {dir / "gone.out"});
  ExpectHandled(r);
  EXPECT_EQ(Messages(ReadFile(dir / "gone.err")),
            std::vector<std::string>{"Cannot find Rating_Table input data file (" +
                                     (dir / "gone.out") + ")"});
  EXPECT_FALSE(FileExists(dir / "gone.inp"));
}

// The clean table with the profile count field (record 8, columns 22-25) replaced.
std::string WithCount(const std::string& count) {
  std::string table = ReadFile(Fixture("clean.txt"));
  std::size_t pos = 0;
  for (int k = 1; k < 8; ++k) pos = table.find("\r\n", pos) + 2;
  table.replace(pos + 21, 4, count);
  return table;
}

TEST(Sectora, ProfileCountBelowTwoStopsAfterTheHeader) {
  for (const char* count : {"   1", "   0", "    ", "2.0 ", "  2.", "  -3", "+ 2 ", "  x2"}) {
    SCOPED_TRACE(std::string("count [") + count + "]");
    Conversion c(WithCount(count));
    ExpectHandled(c.run);
    EXPECT_EQ(c.inp, ReadFile(Fixture("one_profile.inp")));
    EXPECT_EQ(c.err, ReadFile(Fixture("one_profile.err")));
  }
}

TEST(Sectora, TruncatedTables) {
  // The clean table cut after a number of records: what was read before stays; an end
  // inside the first 12 records or inside a block is reported.
  struct Case {
    std::size_t records;    // records kept
    std::size_t inp_lines;  // leading lines of clean.inp expected
    const char* after;      // record cited by the end-of-file message; null: no message
  };
  const std::string table = ReadFile(Fixture("clean.txt"));
  const std::string clean_inp = ReadFile(Fixture("clean.inp"));
  for (const Case& k : {Case{0, 1, "0"}, Case{1, 2, "1"}, Case{2, 5, "2"}, Case{7, 5, "7"},
                        Case{12, 5, "12"}, Case{14, 5, "14"}, Case{15, 10, nullptr},
                        Case{16, 10, nullptr}}) {
    SCOPED_TRACE("records kept: " + std::to_string(k.records));
    Conversion c(FirstLines(table, k.records));
    ExpectHandled(c.run);
    EXPECT_EQ(c.inp, FirstLines(clean_inp, k.inp_lines));
    EXPECT_EQ(c.err, k.after ? " Unexpected end of file encountered after record " +
                                   std::string(k.after) + " of HEC-RAS Data\r\n\r\n"
                             : std::string());
  }
}

TEST(Sectora, LongLinesAreCutAtColumn155) {
  std::string table;
  for (std::string line : SplitLines(ReadFile(Fixture("clean.txt")))) {
    line.resize(155, ' ');
    table += line + std::string(10000, 'Z') + "\r\n";
  }
  Conversion c(table);
  ExpectHandled(c.run);
  EXPECT_EQ(c.inp, ReadFile(Fixture("clean.inp")));
  EXPECT_EQ(c.err, "");
}

TEST(Sectora, OutputFileThatCannotBeCreatedGivesNonZeroStatus) {
  for (const char* blocked : {"table.inp", "table.err"}) {
    SCOPED_TRACE(blocked);
    TempDir dir;
    WriteFile(dir / "table.txt", ReadFile(Fixture("clean.txt")));
    std::filesystem::create_directory(dir / blocked);  // a folder cannot be opened as a file
    RunResult r = RunProgram(kSectora, dir.path(), {dir / "table.txt"});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(dir / blocked), std::string::npos) << r.err;
  }
}

TEST(Sectora, NeverWritesOverTheTableItReads) {
  // A table named like its own input file would be emptied before it is read.
  const std::string table = ReadFile(Fixture("clean.txt"));
  TempDir dir;
  WriteFile(dir / "river.inp", table);
  RunResult r = RunProgram(kSectora, dir.path(), {dir / "river.inp"});
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find(dir / "river.inp"), std::string::npos) << r.err;
  EXPECT_EQ(ReadFile(dir / "river.inp"), table);
}

// ---- bad input ---------------------------------------------------------------------

std::string Binary() {
  std::string s;
  unsigned x = 12345;
  for (int k = 0; k < 65536; ++k) {
    x = x * 1103515245u + 12345u;
    s += static_cast<char>((x >> 16) & 0xff);
  }
  return s;
}

// The clean table with every field of every profile row spoiled: letters in the numeric
// fields, a control character in the station.
std::string Spoiled() {
  std::string table;
  int record = 0;
  for (std::string line : SplitLines(ReadFile(Fixture("clean.txt")))) {
    if (++record >= 13 && line.size() >= 138) {
      line.replace(18, 8, "  12\x01" "4  ");
      for (std::size_t col = 51; col <= 128; col += 11) line.replace(col - 1, 11, "   abc.def ");
    }
    table += line + "\r\n";
  }
  return table;
}

TEST(SectoraRobustness, BadInputEndsNormallyWithMessages) {
  struct Case {
    const char* what;
    std::string table;
  };
  const std::vector<Case> cases = {
      {"empty file", ""},
      {"binary file", Binary()},
      {"lines of 10,000 digits", [] {
         std::string s;
         for (int k = 0; k < 30; ++k) s += std::string(10000, '9') + "\n";
         return s;
       }()},
      {"lines of 10,000 characters without any line end", std::string(100000, 'Q')},
      {"text in every field", Spoiled()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Conversion conversion(c.table);
    ExpectHandled(conversion.run);
    EXPECT_FALSE(Messages(conversion.err).empty());
    EXPECT_TRUE(conversion.inp_written);
  }
}

TEST(SectoraRobustness, TextInEveryFieldIsReportedFieldByField) {
  Conversion c(Spoiled());
  ExpectHandled(c.run);
  const std::vector<std::string> messages = Messages(c.err);
  auto has = [&](const std::string& text) {
    for (const std::string& m : messages)
      if (m == text) return true;
    return false;
  };
  EXPECT_TRUE(has("Unacceptable character(s) in (12?4) for River Station field on record 13 "
                  "of HEC-RAS Data"));
  for (const char* name : {"Minimum Channel Elevation", "Left Overbank Elevation",
                           "Right Overbank Elevation", "Water Surface Elevation", "Total Discharge",
                           "Total Area", "Total Top Width", "Energy Grade Slope"})
    EXPECT_TRUE(has(std::string("Non-numeric character(s) in (abc.def) for ") + name +
                    " on record 19 of HEC-RAS Data"))
        << name;
  // Every block is still written, with a blank station and zeros.
  EXPECT_NE(c.inp.find(std::string(10, ' ') + std::string(8, ' ') + "  " + "       0.0"),
            std::string::npos);
}

}  // namespace
