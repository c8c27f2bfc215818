// The storm analysis window on a "~Storm.tmp" of 20,000 storm lines (every tenth naming the
// standard table "II", the others tables of their own): opening the window (the grid filled in
// one pass, the identifier lists built) and opening then Accept (the section written back and
// the standard table appended to the rainfall distributions once), against a plain line count
// and a byte copy of the same file. The section reader and writer alone are measured too.
// Two settings in the environment change the file: STORM_BENCH_STORMS its number of storms, and
// STORM_BENCH_NOTE_EVERY=N a note past the fields on every Nth storm line (the window keeps those
// lines as read). For the peak memory of one Accept on a large section, e.g.
//   STORM_BENCH_STORMS=190000 /usr/bin/time -v storm_bench --benchmark_filter=WindowOpenAccept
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

// A whole number from the environment, `otherwise` when it is not set.
int Setting(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : otherwise;
}

const int kStorms = Setting("STORM_BENCH_STORMS", 20000);
const int kNoteEvery = Setting("STORM_BENCH_NOTE_EVERY", 0);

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
    if (kNoteEvery > 0) {
      // The note stands past the fields (column 81 on), so the line still reads as its storm.
      LineReader in(file);
      std::vector<std::string> lines;
      std::string line;
      for (int n = 0; in.next(line); ++n) {
        if (n > 0 && (n - 1) % kNoteEvery == 0) line += " see note " + std::to_string(n);
        lines.push_back(line);
      }
      if (!WriteLines(file, lines)) std::abort();
    }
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
