/*
 * Sets up the session that a benchmark works in and registers benchmarks over its section file.
 * Registering only stores callbacks; RunWithWindows runs them later, and each asks for its
 * workspace before its timed loop, so generating the file is not timed. The reported throughput
 * rests on the size Measure() took, so the file must be complete before that call.
 */
#include "BenchSupport.h"

#include <QApplication>
#include <cstdlib>
#include <utility>

#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

namespace syl::bench {

SessionFolder::SessionFolder(const std::string& name) : ScratchFolder(name) {
  // The session is global, so it is replaced first to drop what an earlier one held; the folders
  // must be set before the user folders can be made under them.
  session() = Session{};
  session().setFolders(folder + "profile", folder + "bin");
  session().createUserFolders();
}

// The base class must come first: it sets up the session whose TempFile entry is read here.
SectionWorkspace::SectionWorkspace(int section, const std::string& name)
    : SessionFolder(name), file(session().TempFile[section]), copy(folder + "copy.tmp") {}

void SectionWorkspace::Measure() {
  bytes = FileLength(file);
  lines = CountLines(file);
}

bool RegisterBaselines(std::function<SectionWorkspace&()> workspace) {
  benchmark::RegisterBenchmark("LineCountBaseline", [workspace](benchmark::State& state) {
    SectionWorkspace& w = workspace();
    for (auto _ : state) benchmark::DoNotOptimize(CountLines(w.file));
    state.SetBytesProcessed(state.iterations() * w.bytes);
    state.counters["lines"] = static_cast<double>(w.lines);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ByteCopyBaseline", [workspace](benchmark::State& state) {
    SectionWorkspace& w = workspace();
    for (auto _ : state)
      if (!CopyFile(w.file, w.copy)) state.SkipWithError("copy failed");
    state.SetBytesProcessed(state.iterations() * w.bytes);
  })->Unit(benchmark::kMillisecond);
  // The result is always true; it lets a namespace-scope constant make the call during start-up.
  return true;
}

bool RegisterReadAndWrite(std::function<SectionWorkspace&()> workspace,
                          std::function<bool(const std::string& from, const std::string& to)> readWrite) {
  benchmark::RegisterBenchmark("ReadAndWriteSection", [workspace, readWrite](benchmark::State& state) {
    SectionWorkspace& w = workspace();
    // A name of its own keeps the section itself unchanged, so every iteration reads the same
    // input.
    const std::string out = w.folder + "out.tmp";
    for (auto _ : state) benchmark::DoNotOptimize(readWrite(w.file, out));
    state.SetBytesProcessed(state.iterations() * w.bytes);
  })->Unit(benchmark::kMillisecond);
  return true;
}

bool RegisterReadAndWrite(std::function<SectionWorkspace&()> workspace,
                          void (*read)(const std::string& path, RecordStore& store),
                          bool (*write)(const std::string& path, const RecordStore& store)) {
  return RegisterReadAndWrite(std::move(workspace), [read, write](const std::string& from, const std::string& to) {
    // A new store for each call keeps records from piling up over the iterations.
    RecordStore s;
    read(from, s);
    return write(to, s);
  });
}

int RunWithWindows(int argc, char** argv) {
  // Must precede the QApplication, which picks its platform when constructed. It also takes its
  // own options out of argc and argv, so the benchmark library does not report them as
  // unrecognized.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace syl::bench
