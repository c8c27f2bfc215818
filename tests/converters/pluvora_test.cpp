// Pluvora_sm and Pluvora_ns run as the built programs on small precipitation-frequency
// tables; their .inp, .err and .dff files are compared byte for byte with the expected ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ConverterTestSupport.h"

using namespace convtest;

namespace {

enum class Program { Sm, Ns };

std::string Executable(Program p) { return p == Program::Sm ? PLUVORA_SM_EXE : PLUVORA_NS_EXE; }
const char* NameOf(Program p) { return p == Program::Sm ? "sm" : "ns"; }

std::string Table(const std::string& name) {
  return std::string(CONVERTER_FIXTURES_DIR) + "/pluvora/" + name;
}
std::string Expected(const std::string& name) { return ReadFile(Table(name)); }

// The smoothing report's heading names the table's path in a field of 1024 columns.
std::string PathLine(const std::string& path) {
  std::string line = path;
  line.resize(1024, ' ');
  return line + "\r\n";
}
// A report with the path of its heading replaced.
std::string WithPath(std::string report, const std::string& from, const std::string& to) {
  const std::size_t at = report.find(PathLine(from));
  if (at != std::string::npos) report.replace(at, PathLine(from).size(), PathLine(to));
  return report;
}

// Runs a converter in a fresh folder on `table` saved as `name`, passing `name` as its
// argument (relative to the folder, so the report's heading does not depend on the folder).
struct Conversion {
  TempDir dir;
  RunResult run;
  std::string inp, err, dff;
  bool inp_written = false, dff_written = false;

  Conversion(Program program, const std::string& table, const std::string& name = "table.csv") {
    WriteFile(dir / name, table);
    run = RunProgram(Executable(program), dir.path(), {name});
    Collect(name.substr(0, name.rfind('.')));
  }
  // Without writing a table or passing an argument.
  explicit Conversion(Program program) {
    run = RunProgram(Executable(program), dir.path(), {});
    Collect("NOAA_text");
  }

 private:
  void Collect(const std::string& stem) {
    inp_written = FileExists(dir / (stem + ".inp"));
    dff_written = FileExists(dir / (stem + ".dff"));
    inp = ReadFile(dir / (stem + ".inp"));
    err = ReadFile(dir / (stem + ".err"));
    dff = ReadFile(dir / (stem + ".dff"));
  }
};

// A handled path: status 0 and nothing on the console.
void ExpectHandled(const RunResult& r) {
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");  // sanitizer reports would land here
}

// ---- golden files ----------------------------------------------------------------------

struct GoldenCase {
  const char* table;
  Program program;
  const char* inp;  // expected files; a null .err is empty, a null .dff is not written
  const char* err;
  const char* dff;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.table << " " << NameOf(c.program); }

class PluvoraGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PluvoraGolden, WritesTheExpectedFiles) {
  const GoldenCase& c = GetParam();
  Conversion run(c.program, ReadFile(Table(c.table)));
  ExpectHandled(run.run);
  EXPECT_EQ(run.inp, Expected(c.inp));
  EXPECT_EQ(run.err, c.err ? Expected(c.err) : "");
  EXPECT_EQ(run.dff_written, c.dff != nullptr);
  if (c.dff) {
    EXPECT_EQ(run.dff, Expected(c.dff));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pluvora, PluvoraGolden,
    ::testing::Values(
        GoldenCase{"clean.csv", Program::Sm, "clean_sm.inp", nullptr, "clean_sm.dff"},
        GoldenCase{"clean.csv", Program::Ns, "clean_ns.inp", nullptr, nullptr},
        // 12-hour depths above their upper limit: nine warnings, every table written.
        GoldenCase{"w1.csv", Program::Ns, "w1_ns.inp", "w1_ns.err", nullptr},
        // Stops after the ordering messages: the input file ends with its section header,
        // the report with its heading.
        GoldenCase{"not_rising.csv", Program::Sm, "header_sm.inp", "not_rising.err", "heading.dff"},
        GoldenCase{"not_rising.csv", Program::Ns, "header_ns.inp", "not_rising.err", nullptr},
        GoldenCase{"altered.csv", Program::Sm, "header_sm.inp", "altered.err", "heading.dff"},
        GoldenCase{"altered.csv", Program::Ns, "header_ns.inp", "altered.err", nullptr},
        // Blank, malformed and out-of-range depths: each reported, then the ordering fails.
        GoldenCase{"bad_values.csv", Program::Sm, "header_sm.inp", "bad_values.err", "heading.dff"},
        GoldenCase{"bad_values.csv", Program::Ns, "header_ns.inp", "bad_values.err", nullptr}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) {
      std::string name = info.param.table;
      return name.substr(0, name.find('.')) + "_" + NameOf(info.param.program);
    });

// ---- file names ------------------------------------------------------------------------

TEST(Pluvora, WithoutAnArgumentTheDefaultNamesAreUsed) {
  for (Program program : {Program::Sm, Program::Ns}) {
    SCOPED_TRACE(NameOf(program));
    const bool sm = program == Program::Sm;

    // No NOAA_text.csv: reported, the report has its heading, no input file is created.
    Conversion missing(program);
    ExpectHandled(missing.run);
    EXPECT_EQ(missing.err, Expected("missing.err"));
    EXPECT_FALSE(missing.inp_written);
    EXPECT_EQ(missing.dff_written, sm);
    if (sm) {
      EXPECT_EQ(missing.dff, Expected("missing.dff"));
    }

    Conversion clean(program, ReadFile(Table("clean.csv")), "NOAA_text.csv");
    ExpectHandled(clean.run);
    EXPECT_EQ(clean.inp, Expected(sm ? "clean_sm.inp" : "clean_ns.inp"));
    EXPECT_EQ(clean.err, "");
    EXPECT_EQ(clean.dff_written, sm);
    if (sm) {
      EXPECT_EQ(clean.dff, WithPath(Expected("clean_sm.dff"), "table.csv", "NOAA_text.csv"));
    }
  }
}

TEST(Pluvora, AMissingTableIsNamedAsGiven) {
  for (Program program : {Program::Sm, Program::Ns}) {
    SCOPED_TRACE(NameOf(program));
    TempDir dir;
    // A dot in a folder name does not make the file's base.
    const std::string folder = dir / "v1.2";
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/gone";
    // Given relative to the program's folder, so the message's length does not hang on where
    // the temporary folder is.
    const std::string given = "v1.2/gone";
    const RunResult r = RunProgram(Executable(program), dir.path(), {given});
    ExpectHandled(r);
    EXPECT_EQ(ReadFile(path + ".err"),
              " Cannot find NOAA text file input data file (" + given + ")\r\n\r\n");
    EXPECT_FALSE(FileExists(path + ".inp"));
    if (program == Program::Sm) {
      EXPECT_EQ(ReadFile(path + ".dff"), WithPath(Expected("heading.dff"), "table.csv", given));
    }
  }
}

TEST(Pluvora, OutputFileThatCannotBeCreatedGivesNonZeroStatus) {
  struct Case {
    Program program;
    const char* table;    // name of the table
    const char* blocked;  // a folder in the way of an output file, or null
  };
  for (const Case& c :
       {Case{Program::Sm, "table.csv", "table.dff"}, Case{Program::Ns, "table.csv", "table.inp"},
        Case{Program::Ns, "table.inp", nullptr}}) {
    SCOPED_TRACE(std::string(NameOf(c.program)) + " " + c.table);
    TempDir dir;
    const std::string table = ReadFile(Table("clean.csv"));
    WriteFile(dir / c.table, table);
    if (c.blocked) std::filesystem::create_directory(dir / c.blocked);
    const RunResult r = RunProgram(Executable(c.program), dir.path(), {dir / c.table});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(dir / (c.blocked ? c.blocked : c.table)), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(dir / c.table), table);  // a table named like its input file survives
  }
}

// ---- reading the table -----------------------------------------------------------------

TEST(Pluvora, TruncatedTablesAreReportedAndConvertNothing) {
  // The clean table cut after a number of records: the end of the file is reported once,
  // the input file keeps the lines written before it, and no rain table or storm follows.
  struct Case {
    std::size_t records;        // records kept
    std::size_t inp_lines;      // leading lines of the clean input file expected
    bool no_longitude = false;  // then line 3, with the longitude blank
  };
  std::string location_line = "Lat (dd): 40.1234 Lon (dd):            SAMPLE TOWN 2 NE";
  location_line.resize(80, ' ');
  const std::string table = ReadFile(Table("clean.csv"));
  for (Program program : {Program::Sm, Program::Ns}) {
    const bool sm = program == Program::Sm;
    const std::string clean_inp = Expected(sm ? "clean_sm.inp" : "clean_ns.inp");
    for (const Case& k :
         {Case{0, 1}, Case{4, 1}, Case{5, 2}, Case{8, 2, true}, Case{9, 3}, Case{10, 3},
          Case{11, 5}, Case{13, 5}, Case{14, 5}, Case{15, 5}, Case{23, 5}}) {
      SCOPED_TRACE(std::string(NameOf(program)) + ", records kept: " + std::to_string(k.records));
      Conversion c(program, FirstLines(table, k.records));
      ExpectHandled(c.run);
      EXPECT_EQ(c.inp, FirstLines(clean_inp, k.inp_lines) +
                           (k.no_longitude ? location_line + "\r\n" : std::string()));
      EXPECT_EQ(c.err, " Unexpected end of file encountered after record " +
                           std::to_string(k.records) + " of NOAA 14 Data\r\n\r\n");
      if (sm) {
        EXPECT_EQ(c.dff, Expected("heading.dff"));
      }
    }
  }
}

// The depths of a table's 24-hour row (record 24), as written in it.
std::vector<float> TwentyFourHourRow(const std::string& table) {
  const std::string row = SplitLines(table).at(23);
  std::vector<float> depths;
  for (std::size_t at = row.find(", ") + 2; depths.size() < 9; at = row.find(',', at) + 1)
    depths.push_back(std::strtof(row.c_str() + at, nullptr));
  return depths;
}

TEST(Pluvora, TablesFromThePublicServerReadWithoutMessages) {
  // The clean table is in the form the data server delivers: fourteen header records,
  // "by duration for ARI (years):, 1,2,5,..." before the rows, rows such as
  // "5-min:, 0.409,0.485,...", the longer durations after the 24-hour row, and two lines
  // after an empty one at the end. The same with LF line ends and without those last lines.
  const std::string crlf = ReadFile(Table("clean.csv"));
  std::string lf;
  for (const std::string& line : SplitLines(crlf)) lf += line + "\n";
  const std::vector<std::pair<const char*, std::string>> forms = {
      {"CR LF", crlf}, {"LF", lf}, {"24 records", FirstLines(crlf, 24)}};
  const std::vector<float> depths = TwentyFourHourRow(crlf);
  for (Program program : {Program::Sm, Program::Ns}) {
    for (const auto& [what, table] : forms) {
      SCOPED_TRACE(std::string(NameOf(program)) + ", " + what);
      Conversion c(program, table);
      ExpectHandled(c.run);
      EXPECT_EQ(c.err, "");
      EXPECT_EQ(c.inp, Expected(program == Program::Sm ? "clean_sm.inp" : "clean_ns.inp"));
      // The storms' depths are the table's 24-hour depths.
      std::vector<std::string> lines = SplitLines(c.inp);
      ASSERT_GE(lines.size(), 11u);
      const std::vector<std::string> storms(lines.end() - 10, lines.end() - 1);
      for (int p = 0; p < 9; ++p) {
        EXPECT_EQ(std::strtof(storms[p].substr(40, 6).c_str(), nullptr), depths[p]) << storms[p];
      }
      EXPECT_EQ(std::strtof(storms[0].substr(70, 6).c_str(), nullptr), depths[1]);
    }
  }
}

TEST(Pluvora, LongLinesAreCutAtColumn155) {
  std::string table;
  for (std::string line : SplitLines(ReadFile(Table("clean.csv")))) {
    line.resize(155, ' ');
    table += line + std::string(10000, 'Z') + "\r\n";
  }
  for (Program program : {Program::Sm, Program::Ns}) {
    SCOPED_TRACE(NameOf(program));
    Conversion c(program, table);
    ExpectHandled(c.run);
    EXPECT_EQ(c.err, "");
    EXPECT_EQ(c.inp, Expected(program == Program::Sm ? "clean_sm.inp" : "clean_ns.inp"));
  }
}

// The clean table with one record replaced (counted from 1).
std::string WithRecord(int number, const std::string& text) {
  std::string table;
  int k = 0;
  for (const std::string& line : SplitLines(ReadFile(Table("clean.csv"))))
    table += (++k == number ? text : line) + "\r\n";
  return table;
}

TEST(Pluvora, TheThousandYearColumnIsNotRead) {
  const std::string five_minutes = "5-min:, 0.409,0.485,0.587,0.674,0.803,0.905,1.013,1.126,1.287";
  for (const std::string& row :
       {five_minutes + ",text, and more", five_minutes + ",", five_minutes + "   "}) {
    SCOPED_TRACE(row);
    Conversion c(Program::Ns, WithRecord(15, row));
    ExpectHandled(c.run);
    EXPECT_EQ(c.err, "");
    EXPECT_EQ(c.inp, Expected("clean_ns.inp"));
  }
}

TEST(Pluvora, LocationLine) {
  // Line 3: latitude, longitude and the location from record 6 or record 7.
  struct Case {
    const char* record6;
    const char* record7;
    const char* location;  // line 3 from column 40
  };
  const std::string coordinates = "Lat (dd): 40.1234 Lon (dd): -88.2345   ";
  for (const Case& c : {
           // Record 7 with a colon in column 13: its columns 15-50 replace record 6's text.
           Case{"Location name (ESRI Maps): Sample Town, Sample County, USA",
                "Station Name: SAMPLE TOWN 2 NE", "SAMPLE TOWN 2 NE"},
           // "None" in record 6 and a hyphen and a double quote in record 7: no location.
           Case{"Location name:  None", "Station Name: -\"", ""},
           // Record 7 not taken: record 6's columns 17-52 stay, the first double quote
           // becomes a blank.
           Case{"Location name:  \"Sample\" Town, Sample County, a long name of many words",
                "Station Name: -\" SAMPLE", " Sample\" Town, Sample County, a long "},
           // Record 7 without the colon in column 13: its columns 16-51 are taken, unless
           // they start with an underscore and a double quote.
           Case{"Location name:  Sample Town", "Station Name  : Big \"Muddy\" Creek",
                " Big  Muddy\" Creek"},
           Case{"Location name:  Sample Town", "Station Name  :_\"", "Sample Town"},
       }) {
    SCOPED_TRACE(c.record7);
    std::string table;
    int k = 0;
    for (const std::string& line : SplitLines(ReadFile(Table("clean.csv")))) {
      ++k;
      table += (k == 6 ? c.record6 : k == 7 ? c.record7 : line) + "\r\n";
    }
    Conversion run(Program::Ns, table);
    ExpectHandled(run.run);
    std::string expected = coordinates + c.location;
    expected.resize(80, ' ');
    EXPECT_EQ(SplitLines(run.inp).at(2), expected);
  }
}

// ---- the rain tables -------------------------------------------------------------------

// The rain tables of an input file: the ordinates written for each table.
std::vector<std::vector<std::string>> RainTables(const std::string& inp) {
  std::vector<std::vector<std::string>> tables;
  bool inside = false;
  for (const std::string& line : SplitLines(inp)) {
    if (line == "RAINFALL DISTRIBUTION:") {
      inside = true;
    } else if (inside && line.find_first_not_of(' ') == std::string::npos) {
      break;
    } else if (inside && line.substr(0, 20) != std::string(20, ' ')) {
      tables.emplace_back();
    } else if (inside) {
      for (std::size_t col = 20; col < 70 && col < line.size(); col += 10) {
        std::string field = line.substr(col, 10);
        field.erase(field.find_last_not_of(' ') + 1);
        field.erase(0, field.find_first_not_of(' '));
        if (!field.empty()) tables.back().push_back(field);
      }
    }
  }
  return tables;
}

// A table in the clean table's form whose depths are the 24-hour depths times a ratio
// for each duration.
std::string Shaped(const std::vector<double>& ratios) {
  static const char* const labels[] = {"5-min", "10-min", "15-min", "30-min", "60-min",
                                       "2-hr",  "3-hr",   "6-hr",   "12-hr",  "24-hr"};
  const double day[] = {2.56, 3.05, 3.78, 4.41, 5.33, 6.10, 6.93, 7.82, 9.08};
  std::string table = FirstLines(ReadFile(Table("clean.csv")), 14);
  for (int d = 0; d < 10; ++d) {
    table += std::string(labels[d]) + ":, ";
    for (int p = 0; p < 9; ++p) {
      char value[32];
      std::snprintf(value, sizeof value, "%.3f,", day[p] * ratios[d]);
      table += value;
    }
    table += "0.000\r\n";
  }
  return table;
}

TEST(Pluvora, EveryRainTableRisesFromZeroToOneSymmetrically) {
  // Differently shaped sites: typical, short storms dominant, long rains dominant, even.
  const std::vector<std::vector<double>> shapes = {
      {0.16, 0.25, 0.31, 0.42, 0.54, 0.66, 0.72, 0.83, 0.915, 1.0},
      {0.25, 0.38, 0.46, 0.60, 0.72, 0.80, 0.84, 0.90, 0.95, 1.0},
      {0.05, 0.08, 0.10, 0.14, 0.18, 0.27, 0.34, 0.52, 0.75, 1.0},
      {0.09, 0.14, 0.18, 0.26, 0.35, 0.47, 0.55, 0.70, 0.85, 1.0}};
  for (Program program : {Program::Sm, Program::Ns}) {
    for (const auto& shape : shapes) {
      SCOPED_TRACE(::testing::Message() << NameOf(program) << ", 5-minute ratio " << shape[0]);
      Conversion c(program, Shaped(shape));
      ExpectHandled(c.run);
      EXPECT_EQ(c.err, "");
      const auto tables = RainTables(c.inp);
      ASSERT_EQ(tables.size(), 9u);
      for (const auto& table : tables) {
        ASSERT_EQ(table.size(), 241u);
        EXPECT_EQ(table.front(), "0.0");
        EXPECT_EQ(table.back(), "1.0");
        std::vector<double> q;
        for (const std::string& v : table) q.push_back(std::strtod(v.c_str(), nullptr));
        for (std::size_t i = 1; i < q.size(); ++i)
          ASSERT_GE(q[i], q[i - 1]) << "ordinate " << i + 1;
        // Ordinate i and ordinate 242 - i (counted from 1) add up to 1, except at noon:
        // as written with 5 decimals, within one unit of the last decimal.
        for (std::size_t i = 0; i < q.size(); ++i)
          if (i != 120) {
            ASSERT_NEAR(q[i] + q[240 - i], 1.0, 0.00001 + 1e-12) << "ordinate " << i + 1;
          }
      }
    }
  }
}

// ---- bad input ---------------------------------------------------------------------------

std::string Binary() {
  std::string s;
  unsigned x = 4321;
  for (int k = 0; k < 65536; ++k) {
    x = x * 1103515245u + 12345u;
    s += static_cast<char>((x >> 16) & 0xff);
  }
  return s;
}

// The clean table with every depth row rewritten by `row(label)`.
template <class Row>
std::string EveryRow(Row row) {
  std::string table;
  int k = 0;
  for (const std::string& line : SplitLines(ReadFile(Table("clean.csv")))) {
    ++k;
    table += (k >= 15 && k <= 24 ? row(line.substr(0, line.find(':'))) : line) + "\r\n";
  }
  return table;
}

TEST(PluvoraRobustness, BadInputEndsNormallyWithMessages) {
  struct Case {
    const char* what;
    std::string table;
  };
  const std::vector<Case> cases = {
      {"empty file", ""},
      {"binary file", Binary()},
      {"lines of 10,000 digits",
       [] {
         std::string s;
         for (int k = 0; k < 30; ++k) s += std::string(10000, '9') + "\n";
         return s;
       }()},
      {"100,000 characters without any line end", std::string(100000, 'Q')},
      {"text for every depth",
       EveryRow([](const std::string& label) { return label + ":, a,b.,c,-.,+,1.2.3,x y,.,9-"; })},
      {"fewer than nine depths",
       EveryRow([](const std::string& label) { return label + ":, 0.409,0.485"; })},
      {"rows of commas",
       EveryRow([](const std::string& label) { return label + ":, ,,,,,,,,,,"; })},
      // Rising depths below zero up to a 24-hour depth of 0: reported as out of range, and
      // the distributions divide by that 0.
      {"depths below zero", EveryRow([](const std::string& label) {
         static const std::vector<std::string> order = {"5-min",  "10-min", "15-min", "30-min",
                                                        "60-min", "2-hr",   "3-hr",   "6-hr",
                                                        "12-hr",  "24-hr"};
         const int d =
             static_cast<int>(std::find(order.begin(), order.end(), label) - order.begin());
         std::string row = label + ":, ";
         for (int p = 0; p < 9; ++p) {
           char value[32];
           std::snprintf(value, sizeof value, "%.3f,", d - 9 + 0.01 * p);
           row += value;
         }
         return row;
       })},
  };
  for (Program program : {Program::Sm, Program::Ns}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(NameOf(program)) + ", " + c.what);
      Conversion conversion(program, c.table);
      ExpectHandled(conversion.run);
      EXPECT_FALSE(Messages(conversion.err).empty());
      EXPECT_TRUE(conversion.inp_written);
      EXPECT_EQ(conversion.dff_written, program == Program::Sm);
    }
  }
}

TEST(PluvoraRobustness, FewerThanNineDepthsAreBlankFields) {
  // A row that ends early: the missing depths are blank fields of their record.
  Conversion c(Program::Ns, WithRecord(17, "15-min:, 0.794,0.934"));
  ExpectHandled(c.run);
  const std::vector<std::string> messages = Messages(c.err);
  ASSERT_GE(messages.size(), 7u);
  EXPECT_EQ(messages[0], "Blank numeric field (5-year Precip) on record 17 of NOAA 14 Data");
  EXPECT_EQ(messages[6], "Blank numeric field (500-year Precip) on record 17 of NOAA 14 Data");
  EXPECT_EQ(c.inp, Expected("header_ns.inp"));
}

}  // namespace
