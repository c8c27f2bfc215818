// The structure rating window on a "~Struct.tmp" of 200,000 lines (20,000 structures of nine
// rating rows): opening the window (reading the section and filling its identifier list)
// and Accept (storing the screen and writing the section), beside a line count and a plain byte
// copy of the same file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "toolkit/Session.h"
#include "sections/network/frmStruct.h"
#include "toolkit/FileOps.h"

namespace {

using namespace syl;

constexpr int kStructures = 20000;
constexpr int kRows = 9;  // with its record line, ten lines a structure

struct Workspace {
  Workspace() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "sylvanor-struct-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    folder = tmpl + "/";
    session() = Session{};
    session().setFolders(folder + "profile", folder + "bin");
    session().createUserFolders();
    file = session().TempFile[kStruct];
    char line[96];
    LineWriter out(file);
    out.line("STRUCTURE RATING:                       ");
    for (int i = 0; i < kStructures; ++i) {
      std::snprintf(line, sizeof line, "          ST%-8d%-10.1f", i, 100.0 + i % 50);
      out.line(line);
      for (int r = 0; r < kRows; ++r) {
        std::snprintf(line, sizeof line, "                    %-10.1f%-10.1f%-10.2f", 90.0 + r, 10.0 * r, 12.5 * r);
        out.line(line);
      }
    }
    out.line("");
    out.close();
    copy = folder + "copy.tmp";
    bytes = FileLength(file);
  }
  ~Workspace() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string folder, file, copy;
  std::int64_t bytes = 0;
};

Workspace& Shared() {
  static Workspace w;
  return w;
}

void LineCountBaseline(benchmark::State& state) {
  Workspace& w = Shared();
  for (auto _ : state) {
    std::int64_t lines = 0;
    LineReader in(w.file);
    std::string line;
    while (in.next(line)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

void ByteCopyBaseline(benchmark::State& state) {
  Workspace& w = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(CopyFile(w.file, w.copy));
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

// Opening the window: its load reads the section and fills the identifier list.
void OpenWindow(benchmark::State& state) {
  Workspace& w = Shared();
  for (auto _ : state) {
    frmStruct* form = LoadedWindow<frmStruct>();
    benchmark::DoNotOptimize(form->Records().RecCount());
    state.PauseTiming();
    delete form;
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

// Accept: the window stores the screen and writes the whole section.
void AcceptWrite(benchmark::State& state) {
  Workspace& w = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    auto* form = LoadedWindow<frmStruct>();
    state.ResumeTiming();
    form->cmdFinished_Click();
    state.PauseTiming();
    // The generated lines are already in the written layout: the section comes back the same size.
    if (FileLength(w.file) != w.bytes) state.SkipWithError("the section was not written back whole");
    delete form;
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

}  // namespace

BENCHMARK(LineCountBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ByteCopyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(AcceptWrite)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
