// The input hydrograph window on a "~InpHyd.tmp" of 200,000 lines (4,000 hydrographs of 245
// flows, each a record line and 49 value lines): opening the window (the section and its three
// identifier lists), choosing the last hydrograph (filling the grid) and Accept writing the
// section back, against a plain line count and a byte copy of the same file. The section reader
// and writer alone are measured too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "sections/storms/InpHyd.h"
#include "sections/storms/frmInpHyd.h"
#include "toolkit/FileOps.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Session.h"

namespace {

using namespace syl;

constexpr int kHydrographs = 4000;
constexpr int kFlows = 245;  // 49 value lines; the last flow is 0, so no closing zero is added

struct Workspace {
  Workspace() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "sylvanor-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    folder = tmpl + "/";
    session() = Session{};
    session().setFolders(folder + "profile", folder + "bin");
    session().createUserFolders();
    file = session().TempFile[kInpHyd];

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
    ReadInpHydSection(w.file, s);
    benchmark::DoNotOptimize(WriteInpHydSection(out, s));
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

void WindowOpenShowAccept(benchmark::State& state) {
  Workspace& w = Shared();
  const std::string last = "H" + std::to_string(kHydrographs - 1);
  for (auto _ : state) {
    std::unique_ptr<frmInpHyd> form(LoadedWindow<frmInpHyd>());
    form->cmbInp[1]->setEditText(QString::fromStdString(last));
    form->cmbInp_LostFocus(1);
    if (form->ValueCount != kFlows) std::abort();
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
