// The storm analysis window on a "~Storm.tmp" of 20,000 storm lines (every tenth naming the
// standard table "II", the others tables of their own): opening the window (the grid filled in
// one pass, the identifier lists built) and opening then Accept (the section written back and
// the standard table appended to the rainfall distributions once), against a plain line count
// and a byte copy of the same file. The section reader and writer alone are measured too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sections/storms/Storm.h"
#include "sections/storms/frmStorm.h"
#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

namespace {

using namespace syl;

constexpr int kStorms = 20000;

struct Workspace {
  Workspace() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "sylvanor-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    folder = tmpl + "/";
    session() = Session{};
    session().setFolders(folder + "profile", folder + "bin");
    session().createUserFolders();
    session().SharedDataDir = folder + "shared/";
    MakeFolder(folder + "shared/Sylvanor/RainfallDistributions");
    WriteFileBytes(folder + "shared/Sylvanor/rftype.txt", "Type II,TypeII.tbl\r\n");
    WriteFileBytes(folder + "shared/Sylvanor/RainfallDistributions/TypeII.tbl",
                   "          Type II             .5\r\n                    0.        .5        1.\r\n");
    file = session().TempFile[kStorm];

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
    bytes = FileLength(file);
    LineReader in(file);
    std::string line;
    while (in.next(line)) ++lines;
  }
  ~Workspace() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string folder, file;
  std::int64_t bytes = 0;
  std::int64_t lines = 0;
};

Workspace& Shared() {
  static Workspace w;
  return w;
}

void LineCountBaseline(benchmark::State& state) {
  Workspace& w = Shared();
  for (auto _ : state) {
    std::int64_t n = 0;
    LineReader in(w.file);
    std::string line;
    while (in.next(line)) ++n;
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
  state.counters["lines"] = static_cast<double>(w.lines);
}

void ByteCopyBaseline(benchmark::State& state) {
  Workspace& w = Shared();
  const std::string copy = w.folder + "copy.tmp";
  for (auto _ : state) benchmark::DoNotOptimize(CopyFile(w.file, copy));
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

void ReadAndWriteSection(benchmark::State& state) {
  Workspace& w = Shared();
  const std::string out = w.folder + "out.tmp";
  for (auto _ : state) benchmark::DoNotOptimize(WriteStormSection(out, ReadStormSection(w.file)));
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

void WindowOpen(benchmark::State& state) {
  Workspace& w = Shared();
  for (auto _ : state) {
    std::unique_ptr<frmStorm> form(LoadedWindow<frmStorm>());
    if (form->Grid().GridRowCount != kStorms) std::abort();
    form->cmdCancel_Click();
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

void WindowOpenAccept(benchmark::State& state) {
  Workspace& w = Shared();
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

BENCHMARK(LineCountBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ByteCopyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndWriteSection)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowOpenAccept)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
