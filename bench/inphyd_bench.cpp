// The input hydrograph window on a "~InpHyd.tmp" of 200,000 lines (4,000 hydrographs of 245
// flows, each a record line and 49 value lines): opening the window (the section and its three
// identifier lists), choosing the last hydrograph (filling the grid) and Accept writing the
// section back, against a plain line count and a byte copy of the same file. The section reader
// and writer alone are measured too.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "sections/storms/InpHyd.h"
#include "sections/storms/frmInpHyd.h"
#include "support/BenchSupport.h"
#include "toolkit/FileOps.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Session.h"

namespace {

using namespace syl;

constexpr int kHydrographs = 4000;
constexpr int kFlows = 245;  // 49 value lines; the last flow is 0, so no closing zero is added

struct Workspace : bench::SectionWorkspace {
  Workspace() : SectionWorkspace(kInpHyd) {

    RecordStore s;
    s.Reset(kHydFields, 1);
    char text[32];
    for (int h = 0; h < kHydrographs; ++h) {
      const int k = s.AddRecord();
      s.Field(HydField::Identifier, k) = "H" + std::to_string(h);
      s.Field(HydField::Reach, k) = "R" + std::to_string(h % 50);
      s.Field(HydField::Storm, k) = "S" + std::to_string(h % 7);
      s.Field(HydField::TimeIncrement, k) = "0.1";
      s.Field(HydField::DrainageArea, k) = "1.5";
      for (int i = 0; i < kFlows; ++i) {
        std::snprintf(text, sizeof text, "%.2f", i + 1 < kFlows ? 1000.0 * i / kFlows : 0.0);
        s.AppendEntry(k, {text});
      }
    }
    if (!WriteInpHydSection(file, s)) std::abort();
    Measure();
  }
};

Workspace& Shared() {
  static Workspace w;
  return w;
}

[[maybe_unused]] const bool kBaselines = bench::RegisterBaselines(Shared);

void ReadAndWriteSection(benchmark::State& state) {
  Workspace& w = Shared();
  const std::string out = w.folder + "out.tmp";
  for (auto _ : state) {
    RecordStore s;
    ReadInpHydSection(w.file, s);
    benchmark::DoNotOptimize(WriteInpHydSection(out, s));
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

void WindowOpenShowAccept(benchmark::State& state) {
  Workspace& w = Shared();
  const std::string last = "H" + std::to_string(kHydrographs - 1);
  bench::TimeWindow<frmInpHyd>(state, w, bench::Load::Timed, [&](frmInpHyd& form) {
    form.cmbInp[1]->setEditText(QString::fromStdString(last));
    form.cmbInp_LostFocus(1);
    if (form.ValueCount != kFlows) std::abort();
    form.cmdFinished_Click();
  });
  if (FileLength(w.file) != w.bytes) std::abort();  // Accept wrote the same section back
}

}  // namespace

BENCHMARK(ReadAndWriteSection)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowOpenShowAccept)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return syl::bench::RunWithWindows(argc, argv); }
