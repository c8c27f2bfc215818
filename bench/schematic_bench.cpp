// Reading the watershed network and laying out its schematic, against a plain line count of the
// same saved input file. Networks of 10,000, 20,000, 40,000 and 80,000 reaches and sub-areas.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "schematic/Schematic.h"
#include "support/BenchSupport.h"
#include "toolkit/FileOps.h"

namespace {

using namespace syl;

constexpr IconSize kIcon{40, 30};

// A saved input file of `elements` elements: three reaches for each sub-area, every reach draining
// into the outlet or an earlier reach (a long main stem with branches, some chains hundreds deep),
// with base flow and split flow lines among them.
struct Network : bench::ScratchFolder {
  explicit Network(int elements) : ScratchFolder("sylvanor-schematic") {
    path = folder + "basin.inp";
    const int reaches = elements * 3 / 4, subAreas = elements - reaches;
    std::mt19937 rng(20240611u);
    char line[96];
    LineWriter out(path);
    out.line("Sylvanor: Version 3.30                  0         0         0.01      0         ,");
    out.line("Generated watershed for timing");
    out.line("");
    out.line("SUB-AREA:");
    for (int k = 0; k < subAreas; ++k) {
      std::snprintf(line, sizeof line, "          S%-9dR%-9d%-10s%-10.2f%-10d", k, static_cast<int>(rng() % reaches),
                    "G1", 0.25, 75);
      out.line(line);
      out.line("                    SHEET     0.1       100       0.02");
    }
    out.line("");
    out.line("STREAM REACH:");
    for (int k = 0; k < reaches; ++k) {
      // Mostly the reach just before (long stems), sometimes any earlier reach (branches).
      int down = k == 0 ? -1 : (rng() % 4 != 0 ? k - 1 : static_cast<int>(rng() % k));
      char receiving[16];
      if (down < 0)
        std::snprintf(receiving, sizeof receiving, "OUTLET");
      else
        std::snprintf(receiving, sizeof receiving, "R%d", down);
      std::snprintf(line, sizeof line, "          R%-9d%-10sXS%-8d%-10s%-10s%-10s", k, receiving, k % 50,
                    k % 7 == 0 ? "DAM" : "", "1200.", "1300.");
      out.line(line);
      if (k % 5 == 0) out.line("                    BASE FLOW 2.5");
      if (k % 11 == 0) {
        std::snprintf(line, sizeof line, "                    SPLIT FLOW R%-9dXS1", static_cast<int>(rng() % reaches));
        out.line(line);
      }
    }
    out.close();
  }
  std::string path;
};

Network& Shared(int elements) {
  static std::map<int, std::unique_ptr<Network>> networks;
  auto& n = networks[elements];
  if (!n) n = std::make_unique<Network>(elements);
  return *n;
}

void LineCountBaseline(benchmark::State& state) {
  Network& n = Shared(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(bench::CountLines(n.path));
}

void Load(benchmark::State& state) {
  Network& n = Shared(static_cast<int>(state.range(0)));
  SchematicModel m;
  for (auto _ : state) {
    if (LoadNetwork(m, n.path, kIcon).outcome != LoadOutcome::Loaded) state.SkipWithError("not loaded");
  }
}

// The layout alone (BuildSchematic without drawing), on a freshly loaded network each time.
void Layout(benchmark::State& state) {
  Network& n = Shared(static_cast<int>(state.range(0)));
  SchematicModel m;
  for (auto _ : state) {
    state.PauseTiming();
    LoadNetwork(m, n.path, kIcon);
    state.ResumeTiming();
    if (!BuildSchematic(m, kIcon).ok()) state.SkipWithError("not laid out");
  }
}

}  // namespace

BENCHMARK(LineCountBaseline)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(Layout)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
