// Reading the printed-page file for the output plots beside the floor of any reader: the lines
// of the same file counted by `wc -l`, run as a process on the same bytes. The file is generated
// once, about 100 MB: forty storms, each with the hydrographs of several hundred locations, page
// headers every 56 lines, and the peak-flow table at the end. Target: each read at least half the
// throughput of `wc -l` (at most twice its wall time). With --benchmark_repetitions the ratios are
// given per repetition, as their median and range.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "plots/OutFileReader.h"
#include "support/BenchSupport.h"
#include "toolkit/FileOps.h"

namespace {

using namespace syl;

constexpr int kStorms = 40;
constexpr int kLocations = 620;
constexpr int kFlows = 300;

struct PageFile : bench::ScratchFolder {
  PageFile() : ScratchFolder("sylvanor-outbench") {
    input = folder + "basin.inp";
    Generate(folder + "basin.out");
    bytes = FileLength(folder + "basin.out");
    lines = bench::CountNewlines(folder + "basin.out");
  }

  void Generate(const std::string& path) {
    LineWriter out(path);
    char r[160];
    int page = 0, onPage = 56;
    auto line = [&](const char* text) {
      if (++onPage > 56) {
        char header[64];
        std::snprintf(header, sizeof header, "Sylvanor   Watershed Hydrology      Page%5d", ++page);
        out.line(header);
        out.line("  Generated watershed for timing");
        out.line("  English units");
        out.line("");
        onPage = 1;
      }
      out.line(text);
    };
    line("  INPUT DATA ECHO");
    for (int s = 0; s < kStorms; ++s) {
      std::snprintf(r, sizeof r, "  RAINFALL%32sSTORM  S%-9d ANALYSIS", "", s);
      line(r);
      line("");
      for (int l = 0; l < kLocations; ++l) {
        std::snprintf(r, sizeof r, "A%-9dSUB-AREA  GAGE%-6d  HYDROGRAPH", l, l % 7);
        line(r);
        line("");
        line("                                   Line");
        line("  Time                    Flow Values       increment     0.10 hrs");
        line("  (hrs)       (cfs)");
        line("  ----------------------------------------------------------------------------");
        for (int i = 0; i < kFlows; i += 7) {
          int n = std::snprintf(r, sizeof r, "%10.2f", i * 0.1);
          for (int k = i; k < i + 7 && k < kFlows; ++k)
            n += std::snprintf(r + n, sizeof r - n, "%10.2f", 10.0 + (k * 37 + l) % 1000 * 0.5);
          line(r);
        }
        line("");
        line("                                            ------------ Peak Flow ------------");
        line("                                            Peak            500.00   cfs");
        line("                                            Time             12.00   hrs");
        line("");
        line("");
      }
    }
    for (int block = 0; block < kStorms / 5; ++block) {
      line("");
      line("                                  ----------- Peak Flow by Storm -----------");
      int n = std::snprintf(r, sizeof r, "%31s", "");
      for (int k = 0; k < 5; ++k) n += std::snprintf(r + n, sizeof r - n, "S%-9d", block * 5 + k);
      line(r);
      line("Location  Area      Alternate");
      line("--------------------------------------------------------------------------------");
      for (int l = 0; l < kLocations; ++l) {
        std::snprintf(r, sizeof r, "A%-9d%10.2f%10s%10.1f%10.1f%10.1f%10.1f%10.1f", l, 0.5 + l % 50 * 0.1, "",
                      100.0 + l, 110.0 + l, 120.0 + l, 130.0 + l, 140.0 + l);
        line(r);
      }
      line("OUTLET         40.00               900.0     950.0     990.0    1000.0    1100.0");
    }
    line("");
    line("                                          Flow Duration @ stage above base elev.");
    out.close();
  }

  std::string input;
  std::int64_t bytes = 0, lines = 0;
};

PageFile& File() {
  static PageFile file;
  return file;
}

void Report(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * File().bytes);
  state.counters["lines"] = static_cast<double>(File().lines);
}

void LineCount(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bench::CountNewlines(File().folder + "basin.out"));
  Report(state);
}

// `wc -l` on the file, started and waited for as a process; its output goes nowhere.
bool RunWc(const std::string& path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char wc[] = "wc", lines[] = "-l";
  std::string file = path;
  char* argv[] = {wc, lines, file.data(), nullptr};
  pid_t pid = 0;
  const bool started = posix_spawnp(&pid, "wc", &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void WcLineCount(benchmark::State& state) {
  for (auto _ : state)
    if (!RunWc(File().folder + "basin.out")) state.SkipWithError("wc -l did not run");
  Report(state);
}

// Ten hydrographs: one location in ten storms spread over the file.
void Hydrographs(benchmark::State& state) {
  for (auto _ : state) {
    PlotRequest r;
    r.PlotType = kPlotOutputHydrographs;
    r.InputFileName = File().input;
    for (int s = 0; s < 10; ++s) r.Selection.push_back({"", "S" + std::to_string(s * 4 + 3), "A311", "GAGE3", "", "", ""});
    r.PlotX.Shape(10, 1);
    r.PlotY.Shape(10, 1);
    if (!ReadOutFile(r) || r.Selection[9].PointCount != std::to_string(kFlows)) state.SkipWithError("no data");
  }
  Report(state);
}

// Peak flow of the last storm at the sub-areas and the outlet, per unit area.
void PeakFlow(benchmark::State& state) {
  for (auto _ : state) {
    PlotRequest r;
    r.PlotType = kPlotPeakFlow;
    r.InputFileName = File().input;
    r.PeakFlowUnits = "csm";
    r.Selection = {{"", "S39", "Subarea", "", "", "", ""}, {"", "S39", "Outlet", "", "", "", ""}};
    r.PlotX.Shape(2, 1);
    r.PlotY.Shape(2, 1);
    if (!ReadOutFile(r) || r.Selection[0].PointCount != std::to_string(kLocations)) state.SkipWithError("no data");
  }
  Report(state);
}

BENCHMARK(WcLineCount)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LineCount)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Hydrographs)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(PeakFlow)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Throughput as a fraction of that of `wc -l`: its wall time over the reader's. Each repetition
// of a reader is set against the same repetition of `wc -l`; the other aggregates are passed over.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Iteration) real_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
      // With only the aggregates reported, the median stands for the repetitions.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        median_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [name, time] : median_)
      if (real_[name].empty()) real_[name].push_back(time);
    const std::vector<double>& base = real_["WcLineCount"];
    if (base.empty()) return;
    std::printf("\n%lld bytes, %lld lines. Throughput as a fraction of `wc -l` (target: at least 0.5):\n",
                static_cast<long long>(File().bytes), static_cast<long long>(File().lines));
    for (const char* name : {"LineCount", "Hydrographs", "PeakFlow"}) {
      const std::vector<double>& times = real_[name];
      std::vector<double> ratios;
      for (size_t i = 0; i < times.size() && i < base.size(); ++i)
        if (times[i] > 0) ratios.push_back(base[i] / times[i]);
      if (ratios.empty()) continue;
      std::sort(ratios.begin(), ratios.end());
      const size_t n = ratios.size();
      const double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
      std::printf("  %-12s %.2fx  (%.2f to %.2f over %zu)\n", name, median, ratios.front(), ratios.back(), n);
    }
  }

 private:
  std::map<std::string, std::vector<double>> real_;
  std::map<std::string, double> median_;
};

}  // namespace

int main(int argc, char** argv) {
  File();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
