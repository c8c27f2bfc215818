// Converting generated river tables with Sectora: 20 profiles per station, up to 10,000
// stations. The cost should grow linearly with the number of stations. Beside it, the
// physical baseline: counting the lines of the same table as `wc -l` does (64 KB blocks).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/BenchFiles.h"
#include "converters/crosssection/Sectora.h"

namespace {

// The header's profile count and the row loop both use this value, so the announced number and the
// rows per station stay equal.
constexpr int kProfiles = 20;

// The width of 11 is a minimum: Field(500.0, 2) gives five spaces and "500.00", while a longer
// text would push the later columns right.
std::string Field(double value, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%11.*f", decimals, value);
  return buf;
}

// Writes a clean table of `stations` stations, each with kProfiles rising profiles.
void WriteTable(const std::string& path, int stations) {
  // Binary mode keeps each "\r\n" as written on every platform.
  std::ofstream out(path, std::ios::binary);
  out << "HEC-RAS  Plan: Generated   River: Bench Creek   Reach: Main\r\n"
      << "Profile Output Table - Standard Table 1\r\n\r\n\r\n\r\n\r\n\r\n"
      << " Number of Profiles:   " << kProfiles << "\r\n\r\n"
      << " Reach             River Sta   Profile     Min Ch El  LOB Elev   ROB Elev\r\n"
      << "\r\n\r\n";
  for (int s = 0; s < stations; ++s) {
    char station[16];
    // Numbers fall from 100000 to 90001 at 10,000 stations, so no two stations share one.
    std::snprintf(station, sizeof station, "%8d", 100000 - s);
    const double bed = 500.0 + s * 0.01;
    for (int p = 1; p <= kProfiles; ++p) {
      std::string row = " Main             " + std::string(station) + "  PF " + std::to_string(p);
      // Padding to 50 starts the values at the same offset for one-digit and two-digit profile
      // numbers.
      row.resize(50, ' ');
      // The fourth value climbs to bed + 10 at profile 20, still below the bank elevations at bed
      // + 12.5 and bed + 13.
      row += Field(bed, 2) + Field(bed + 12.5, 2) + Field(bed + 13.0, 2) +
             Field(bed + 0.5 * p, 2) + Field(100.0 * p, 2) + Field(40.0 * p, 2) +
             Field(30.0 + p, 2) + Field(0.002, 6);
      // Eight columns of 11 end at 138. Padded to 155, a row takes 157 bytes with its line end, so
      // every station adds the same 3,142 bytes, blank line included.
      row.resize(155, ' ');
      out << row << "\r\n";
    }
    out << "\r\n";
  }
}

void BM_LineCountBaseline(benchmark::State& state) {
  const int stations = static_cast<int>(state.range(0));
  syl::bench::ScratchFolder dir("sectora-baseline-" + std::to_string(stations));
  const std::string table = dir.folder + "table.txt";
  WriteTable(table, stations);
  for (auto _ : state) benchmark::DoNotOptimize(syl::bench::CountNewlines(table));
  // The station count is the N of the linear fit requested at registration.
  state.SetComplexityN(stations);
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(table)));
}

void BM_SectoraConvert(benchmark::State& state) {
  const int stations = static_cast<int>(state.range(0));
  syl::bench::ScratchFolder bench("sectora-bench-" + std::to_string(stations));
  const std::filesystem::path dir = bench.folder;
  const std::string table = (dir / "table.txt").string();
  WriteTable(table, stations);
  // The array borrows the text of `table`, which must stay alive and unchanged through the loop.
  const char* argv[] = {"Sectora", table.c_str()};

  bool messages = false;
  for (auto _ : state) {
    if (conv::sectora::Sectora_main(2, argv) != 0) state.SkipWithError("conversion failed");
    // Each round writes new files, as a user's conversion does.
    state.PauseTiming();
    // Once set, the flag stays set. The conversion must leave a table.err even when it is empty,
    // as file_size throws on a missing file.
    messages = messages || std::filesystem::file_size(dir / "table.err") != 0;
    std::filesystem::remove(dir / "table.err");
    std::filesystem::remove(dir / "table.inp");
    state.ResumeTiming();
  }
  if (messages) state.SkipWithError("the generated table gave messages");
  state.SetComplexityN(stations);
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(table)));
}

BENCHMARK(BM_LineCountBaseline)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_SectoraConvert)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
