// The storm analysis window on a "~Storm.tmp" of 20,000 storm lines (every tenth naming the
// standard table "II", the others tables of their own): opening the window (the grid filled in
// one pass, the identifier lists built) and opening then Accept (the section written back and
// the standard table appended to the rainfall distributions once), against a plain line count
// and a byte copy of the same file. The section reader and writer alone are measured too.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "sections/storms/Storm.h"
#include "sections/storms/frmStorm.h"
#include "support/BenchSupport.h"
#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

namespace {

using namespace syl;

constexpr int kStorms = 20000;

struct Workspace : bench::SectionWorkspace {
  Workspace() : SectionWorkspace(kStorm) {
    session().SharedDataDir = folder + "shared/";
    MakeFolder(folder + "shared/Sylvanor/RainfallDistributions");
    WriteFileBytes(folder + "shared/Sylvanor/rftype.txt", "Type II,TypeII.tbl\r\n");
    WriteFileBytes(folder + "shared/Sylvanor/RainfallDistributions/TypeII.tbl",
                   "          Type II             .5\r\n                    0.        .5        1.\r\n");

    std::vector<StormRecord> storms(kStorms);
    for (int i = 0; i < kStorms; ++i) {
      StormRecord& s = storms[static_cast<size_t>(i)];
      s.field(StormField::Storm) = "S" + std::to_string(i / 20);
      s.field(StormField::RainGage) = "G" + std::to_string(i % 20);
      s.field(StormField::StartTime) = "0";
      s.field(StormField::Rainfall) = "5.5";
      s.field(StormField::RainTable) = i % 10 == 0 ? "II" : "T" + std::to_string(i);
      s.field(StormField::Antecedent) = "2";
      s.field(StormField::Rain2yr) = "3.1";
    }
    if (!WriteStormSection(file, storms)) std::abort();
    Measure();
  }
};

[[maybe_unused]] const bool kRegistered =
    bench::RegisterBaselines(bench::Shared<Workspace>) &&
    bench::RegisterReadAndWrite(bench::Shared<Workspace>, [](const std::string& from, const std::string& to) {
      return WriteStormSection(to, ReadStormSection(from));
    });

void WindowOpen(benchmark::State& state) {
  bench::TimeWindow<frmStorm>(state, bench::Shared<Workspace>(), bench::Load::Timed, [](frmStorm& form) {
    if (form.Grid().GridRowCount != kStorms) std::abort();
    form.cmdCancel_Click();
  });
}

void WindowOpenAccept(benchmark::State& state) {
  Workspace& w = bench::Shared<Workspace>();
  for (auto _ : state) {
    WriteFileBytes(session().TempFile[kRainDist], "");
    std::unique_ptr<frmStorm> form(LoadedWindow<frmStorm>());
    form->cmdFinished_Click();
  }
  if (FileLength(w.file) != w.bytes) std::abort();  // Accept wrote the same section back
  if (FileLength(session().TempFile[kRainDist]) <= 0) std::abort();
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

}  // namespace

BENCHMARK(WindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowOpenAccept)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return syl::bench::RunWithWindows(argc, argv); }
