// Reading and writing a "~SubArea.tmp" of 200,000 lines (5,000 sub-areas, each with segment,
// land-use and curve-number adjustment lines) and opening the sub-area window on it, against a
// plain byte copy and a line count of the same file. All grow in proportion to the lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "toolkit/Session.h"
#include "sections/watershed/SubArea.h"
#include "sections/watershed/frmSubArea.h"
#include "support/BenchSupport.h"
#include "toolkit/FileOps.h"

namespace {

using namespace syl;

constexpr int kSubAreas = 5000;
constexpr int kLandUsesEach = 33;  // with the record and 6 other lines: 40 lines a sub-area

struct Workspace : bench::SectionWorkspace {
  Workspace() : SectionWorkspace(kSubArea) {
    char line[96];
    LineWriter out(file);
    out.line("SUB-AREA:                               ");
    for (int i = 0; i < kSubAreas; ++i) {
      std::snprintf(line, sizeof line, "          SA%-8dR%-9dG%-9d%-10.3f%-10s%-10sYN  Y", i, i % 3000, i % 97,
                    0.25 + i % 5, "", "");
      out.line(line);
      out.line("                    SHEET     100.      0.02      0.24      E         ");
      out.line("                    SHALLOW   500.      0.01                P         ");
      out.line("                    SHALLOW   300.      0.005               U         ");
      out.line("                    CHANNEL   1000.     0.004     0.035     12.       10.       ");
      out.line("                    CHANNEL   800.      3.        ");
      for (int k = 0; k < kLandUsesEach; ++k) {
        std::snprintf(line, sizeof line, "                    LAND AREA %-35s%-5s%-10.2f", k % 2 ? "Woods (Good)" : "Meadow",
                      k % 3 ? "B" : "C", 0.01 + k * 0.01);
        out.line(line);
      }
      out.line("                    CN ADJUST 2.                  ");
    }
    out.line("");
    out.close();
    Measure();
  }
};

Workspace& Shared() {
  static Workspace w;
  return w;
}

[[maybe_unused]] const bool kBaselines = bench::RegisterBaselines(Shared);

void Read(benchmark::State& state) {
  Workspace& w = Shared();
  for (auto _ : state) ReadSubAreaTemp();
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

void Write(benchmark::State& state) {
  Workspace& w = Shared();
  SubAreaTable t;
  t.Read(w.file);
  for (auto _ : state) {
    if (!t.Write(w.copy)) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

}  // namespace

BENCHMARK(Read)->Unit(benchmark::kMillisecond);
BENCHMARK(Write)->Unit(benchmark::kMillisecond);
// The window's load: the table read, the identifier, reach and rain-gage lists built and sorted.
[[maybe_unused]] const bool kOpenWindow = bench::RegisterOpenWindow<frmSubArea>(Shared);

int main(int argc, char** argv) { return syl::bench::RunWithWindows(argc, argv); }
