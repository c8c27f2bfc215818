// The rainfall distribution window on a "~RainDist.tmp" of 200,000 lines (2,000 tables of 490
// points, then one table of 5,000 points): opening the window, showing the big table in the grid
// and Accept writing the section back, against a plain line count and a byte copy of the same
// file. The section reader and writer alone are measured too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "toolkit/Session.h"
#include "sections/storms/RainDist.h"
#include "sections/storms/SeriesLines.h"
#include "sections/storms/frmRainDist.h"
#include "toolkit/FileOps.h"
#include "toolkit/RecordStore.h"

namespace {

using namespace syl;

constexpr int kTables = 2000;
constexpr int kPointsPerTable = 490;  // 98 value lines
constexpr int kBigTablePoints = 5000;

struct Workspace {
  Workspace() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "sylvanor-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    folder = tmpl + "/";
    session() = Session{};
    session().setFolders(folder + "profile", folder + "bin");
    session().createUserFolders();
    file = session().TempFile[kRainDist];

    RecordStore s;
    s.Reset(kRainFields, 1);
    char text[32];
    auto table = [&](const std::string& name, int points) {
      int k = s.AddRecord();
      s.Field(RainField::Identifier, k) = name;
      s.Field(RainField::TimeIncrement, k) = "0.1";
      for (int i = 0; i < points; ++i) {
        std::snprintf(text, sizeof text, "%.6f", static_cast<double>(i) / points);
        s.AppendEntry(k, {text});
      }
    };
    for (int t = 0; t < kTables; ++t) table("T" + std::to_string(t), kPointsPerTable);
    table("BIG", kBigTablePoints);
    if (!WriteRainDistSection(file, s)) std::abort();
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
  for (auto _ : state) {
    RecordStore s;
    ReadRainDistSection(w.file, s);
    benchmark::DoNotOptimize(WriteRainDistSection(out, s));
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

// Opening the window (reading the section and its identifier list), choosing the table of
// 5,000 points (filling the grid) and Accept (writing the section in place).
void WindowOpenShowAccept(benchmark::State& state) {
  Workspace& w = Shared();
  for (auto _ : state) {
    std::unique_ptr<frmRainDist> form(LoadedWindow<frmRainDist>());
    form->cmbInp[1]->setAccepted("BIG");
    form->cmbInp_LostFocus(1);
    if (form->ValueCount != kBigTablePoints) std::abort();
    form->cmdFinished_Click();
  }
  if (FileLength(w.file) != w.bytes) std::abort();  // Accept wrote the same section back
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

}  // namespace

BENCHMARK(LineCountBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ByteCopyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndWriteSection)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowOpenShowAccept)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
