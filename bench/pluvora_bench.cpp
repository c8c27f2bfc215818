// Converting one precipitation-frequency table with Pluvora_sm (smoothing searches and
// ramp trials for nine return periods) and Pluvora_ns. A table has a fixed size, so this
// measures the cost of one whole conversion, files included; the physical baseline beside
// it counts the lines of the same table as `wc -l` does (64 KB blocks).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <string>

#include "support/BenchFiles.h"
#include "converters/precipitation/Pluvora.h"

namespace {

// Writes a clean table: 24-hour depths times a ratio per duration.
void WriteTable(const std::string& path) {
  static const char* const labels[] = {"5-min", "10-min", "15-min", "30-min", "60-min",
                                       "2-hr",  "3-hr",   "6-hr",   "12-hr",  "24-hr"};
  const double ratio[] = {0.16, 0.25, 0.31, 0.42, 0.54, 0.66, 0.72, 0.83, 0.915, 1.0};
  const double day[] = {2.56, 3.05, 3.78, 4.41, 5.33, 6.10, 6.93, 7.82, 9.08, 10.11};
  std::ofstream out(path, std::ios::binary);
  out << "Point precipitation frequency estimates (inches)\r\n"
      << "Generated table\r\nData type: Precipitation depth\r\n"
      << "Time series type: Partial duration\r\nProject area: Bench Basin\r\n"
      << "Location name (ESRI Maps): Bench Town\r\nStation Name: BENCH\r\n"
      << "Latitude: 40.0000 Degree\r\nLongitude: -88.0000 Degree\r\n"
      << "Elevation (USGS): 700 ft\r\n\r\n\r\nPRECIPITATION FREQUENCY ESTIMATES\r\n"
      << "by duration for ARI (years):, 1,2,5,10,25,50,100,200,500,1000\r\n";
  for (int d = 0; d < 10; ++d) {
    out << labels[d] << ":, ";
    for (int p = 0; p < 10; ++p) {
      char value[32];
      std::snprintf(value, sizeof value, p < 9 ? "%.3f," : "%.3f", day[p] * ratio[d]);
      out << value;
    }
    out << "\r\n";
  }
}

void BM_LineCountBaseline(benchmark::State& state) {
  syl::bench::ScratchFolder dir("pluvora-baseline");
  const std::string table = dir.folder + "table.csv";
  WriteTable(table);
  for (auto _ : state) benchmark::DoNotOptimize(syl::bench::CountNewlines(table));
}

void BM_PluvoraConvert(benchmark::State& state) {
  const auto variant =
      state.range(0) == 0 ? conv::pluvora::Variant::Smoothed : conv::pluvora::Variant::NonSmoothed;
  syl::bench::ScratchFolder bench("pluvora-bench-" + std::to_string(state.range(0)));
  const std::filesystem::path dir = bench.folder;
  const std::string table = (dir / "table.csv").string();
  WriteTable(table);
  const char* argv[] = {"Pluvora", table.c_str()};

  bool messages = false;
  for (auto _ : state) {
    if (conv::pluvora::Pluvora_main(variant, 2, argv) != 0)
      state.SkipWithError("conversion failed");
    // Each round writes new files, as a user's conversion does.
    state.PauseTiming();
    messages = messages || std::filesystem::file_size(dir / "table.err") != 0;
    for (const char* out : {"table.err", "table.inp", "table.dff"})
      std::filesystem::remove(dir / out);
    state.ResumeTiming();
  }
  if (messages) state.SkipWithError("the generated table gave messages");
  state.SetLabel(state.range(0) == 0 ? "Pluvora_sm" : "Pluvora_ns");
}

BENCHMARK(BM_LineCountBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PluvoraConvert)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
