// Reading and writing a "~SubArea.tmp" of 200,000 lines (5,000 sub-areas, each with segment,
// land-use and curve-number adjustment lines) and opening the sub-area window on it, against a
// plain byte copy and a line count of the same file. All grow in proportion to the lines.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "toolkit/Session.h"
#include "sections/watershed/SubArea.h"
#include "sections/watershed/frmSubArea.h"
#include "toolkit/FileOps.h"

namespace {

using namespace syl;

constexpr int kSubAreas = 5000;
constexpr int kLandUsesEach = 33;  // with the record and 6 other lines: 40 lines a sub-area

struct Workspace {
  Workspace() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "sylvanor-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    folder = tmpl + "/";
    session() = Session{};
    session().setFolders(folder + "profile", folder + "bin");
    session().createUserFolders();
    section = session().TempFile[kSubArea];
    copy = folder + "copy.tmp";

    char line[96];
    LineWriter out(section);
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
    bytes = FileLength(section);
  }
  ~Workspace() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string folder, section, copy;
  std::int64_t bytes = 0;
};

Workspace& Shared() {
  static Workspace w;
  return w;
}

void CopyBaseline(benchmark::State& state) {
  Workspace& w = Shared();
  for (auto _ : state) {
    if (!CopyFile(w.section, w.copy)) state.SkipWithError("copy failed");
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

void LineCountBaseline(benchmark::State& state) {
  Workspace& w = Shared();
  for (auto _ : state) {
    LineReader in(w.section);
    std::string line;
    int n = 0;
    while (in.next(line)) ++n;
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

void Read(benchmark::State& state) {
  Workspace& w = Shared();
  for (auto _ : state) ReadSubAreaTemp();
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

void Write(benchmark::State& state) {
  Workspace& w = Shared();
  SubAreaTable t;
  t.Read(w.section);
  for (auto _ : state) {
    if (!t.Write(w.copy)) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

// The window's load: the table read, the identifier, reach and rain-gage lists built and sorted.
void OpenWindow(benchmark::State& state) {
  Workspace& w = Shared();
  for (auto _ : state) {
    std::unique_ptr<frmSubArea> form(LoadedWindow<frmSubArea>());
    benchmark::DoNotOptimize(form.get());
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

}  // namespace

BENCHMARK(CopyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(LineCountBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(Read)->Unit(benchmark::kMillisecond);
BENCHMARK(Write)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
