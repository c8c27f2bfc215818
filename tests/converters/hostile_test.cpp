// The three converters on input that no table export would give: special files instead of
// a table, control bytes in the fields, and a table padded with a megabyte of blank lines.
// Each ends at once with status 0 and a bounded, readable error file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ConverterTestSupport.h"

using namespace convtest;

namespace {

struct Converter {
  const char* name;
  std::string exe;
  const char* file_kind;  // as the missing-table message names it
  std::string clean;      // a table that converts without messages
};

std::vector<Converter> Converters() {
  const std::string pluvora = ReadFile(std::string(CONVERTER_FIXTURES_DIR) + "/pluvora/clean.csv");
  return {{"Sectora", SECTORA_EXE, "Rating_Table", ReadFile(Fixture("clean.txt"))},
          {"Pluvora_sm", PLUVORA_SM_EXE, "NOAA text file", pluvora},
          {"Pluvora_ns", PLUVORA_NS_EXE, "NOAA text file", pluvora}};
}

void ExpectHandled(const RunResult& r) {
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

TEST(ConverterInput, ASpecialFileIsRefusedAtOnce) {
  TempDir dir;
  const std::string fifo = dir / "pipe.out";  // no writer: opening it would wait for ever
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const Converter& c : Converters()) {
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir.path()}) {
      SCOPED_TRACE(std::string(c.name) + " on " + path);
      TempDir out;
      const auto start = std::chrono::steady_clock::now();
      // Run from a folder of its own with a relative name for the outputs, so that the
      // outputs of /dev/zero land in the test's folder: a link to the special file.
      const std::string link = out / "table.dat";
      std::filesystem::create_symlink(path, link);
      const RunResult r = RunProgram(c.exe, out.path(), {link});
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
      ExpectHandled(r);
      EXPECT_EQ(Messages(ReadFile(out / "table.err")),
                std::vector<std::string>{std::string("Cannot find ") + c.file_kind +
                                         " input data file (" + link + ")"});
      EXPECT_FALSE(FileExists(out / "table.inp"));
    }
  }
}

// `table` with the bytes of `spoil` written over its record `record` from column `column`.
std::string Overwrite(std::string table, int record, std::size_t column, const std::string& spoil) {
  std::size_t pos = 0;
  for (int k = 1; k < record; ++k) pos = table.find('\n', pos) + 1;
  table.replace(pos + column - 1, spoil.size(), spoil);
  return table;
}

TEST(ConverterInput, ControlBytesNeverReachAnOutputFile) {
  const std::string nul_text("N\0L\x01\r\t", 6);
  struct Case {
    std::string table;
    Converter converter;
    std::string shown;  // a message that must show the bytes as "?"
  };
  const std::vector<Converter> all = Converters();
  std::vector<Case> cases;
  // Sectora: title records, station and a numeric field of the first profile row.
  std::string river = Overwrite(all[0].clean, 1, 5, nul_text);
  river = Overwrite(river, 2, 1, nul_text);
  river = Overwrite(river, 13, 20, std::string("12\0", 3));
  river = Overwrite(river, 13, 52, std::string("1\0.5", 4));
  cases.push_back({river, all[0], "Unacceptable character(s) in (12?"});
  // Pluvora: the project area, the location and a depth.
  for (int k : {1, 2}) {
    std::string precipitation = Overwrite(all[k].clean, 5, 16, nul_text);
    precipitation = Overwrite(precipitation, 6, 20, nul_text);
    precipitation = Overwrite(precipitation, 15, 9, std::string("0\0", 2));
    cases.push_back({precipitation, all[k], "Non-numeric character(s) in (0?"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.converter.name);
    TempDir dir;
    WriteFile(dir / "table.txt", c.table);
    ExpectHandled(RunProgram(c.converter.exe, dir.path(), {dir / "table.txt"}));
    for (const char* out : {"table.inp", "table.err", "table.dff"}) {
      const std::string bytes = ReadFile(dir / out);
      for (char ch : bytes) {
        const bool control = static_cast<unsigned char>(ch) < 32 || ch == 127;
        ASSERT_FALSE(control && ch != '\r' && ch != '\n') << out;
      }
      // Every CR starts a line end.
      for (std::size_t p = bytes.find('\r'); p != std::string::npos; p = bytes.find('\r', p + 1))
        ASSERT_EQ(bytes[p + 1], '\n') << out;
    }
    EXPECT_NE(ReadFile(dir / "table.err").find(c.shown), std::string::npos);
    EXPECT_TRUE(FileExists(dir / "table.inp"));
  }
}

TEST(ConverterInput, AMegabyteOfBlankRowsGivesBoundedOutput) {
  // The clean river table with a megabyte of blank lines after its last block.
  const Converter sectora = Converters()[0];
  TempDir dir;
  std::string table = sectora.clean;
  for (int k = 0; k < 512 * 1024; ++k) table += "\r\n";
  WriteFile(dir / "table.txt", table);
  ExpectHandled(RunProgram(sectora.exe, dir.path(), {dir / "table.txt"}));

  const std::string err = ReadFile(dir / "table.err");
  EXPECT_LT(err.size(), 100u * 1024);
  const std::vector<std::string> messages = Messages(err);
  ASSERT_EQ(messages.size(), 201u);
  EXPECT_EQ(messages[0], "Blank text field (River Station) on record 21 of HEC-RAS Data");
  EXPECT_EQ(messages[200], "Further messages were left out: only the first 200 are written");
  // The stations of the table and nothing more: no cross section with a blank name.
  EXPECT_EQ(ReadFile(dir / "table.inp"), ReadFile(Fixture("clean.inp")));
}

}  // namespace
