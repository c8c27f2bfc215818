// What the window and input-file benchmarks share beside BenchFiles.h: a scratch folder holding a
// session and the section file a benchmark generates, the physical baselines registered on it,
// the harness that times a window loaded on that file, and a main that runs the benchmarks under
// an offscreen application.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "BenchFiles.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/FileOps.h"
#include "toolkit/RecordStore.h"

namespace syl::bench {

// A scratch folder whose profile and program folders the session uses (a fresh session, its user
// folders made), so nothing is read or written outside it.
class SessionFolder : public ScratchFolder {
 public:
  explicit SessionFolder(const std::string& name = "sylvanor-bench");
};

// A session folder and the session's temporary file of one section, which the benchmark fills;
// Measure() takes its size and line count once it is written. `copy` is where the byte-copy
// baseline writes.
class SectionWorkspace : public SessionFolder {
 public:
  explicit SectionWorkspace(int section, const std::string& name = "sylvanor-bench");
  void Measure();

  std::string file, copy;
  std::int64_t bytes = 0;
  std::int64_t lines = 0;
};

// The workspace of type W that a benchmark file's benchmarks share, made on first use:
//   bench::RegisterBaselines(bench::Shared<Workspace>)
template <typename W>
W& Shared() {
  static W w;
  return w;
}

// Registers the two physical baselines of a section workspace: "LineCountBaseline" (the lines of
// the section counted) and "ByteCopyBaseline" (its bytes copied), in milliseconds. Call it at
// namespace scope before the file's own BENCHMARK lines so that the baselines run first:
//   const bool kBaselines = bench::RegisterBaselines(Shared);
bool RegisterBaselines(std::function<SectionWorkspace&()> workspace);

// Registers "ReadAndWriteSection": the section read and written whole to a file beside it by
// `readWrite(from, to)`, the section's codec alone (no window), in milliseconds.
bool RegisterReadAndWrite(std::function<SectionWorkspace&()> workspace,
                          std::function<bool(const std::string& from, const std::string& to)> readWrite);
// The same for a section read into a record store and written from it.
bool RegisterReadAndWrite(std::function<SectionWorkspace&()> workspace,
                          void (*read)(const std::string& path, RecordStore& store),
                          bool (*write)(const std::string& path, const RecordStore& store));

// When the window's load falls inside the timed round.
enum class Load { Timed, Untimed };

// Each iteration loads a fresh window of type Form on the workspace's section and runs
// `round(form)` on it; the load is timed unless `load` says Untimed, closing the window never is.
// Reports the section's bytes per iteration.
template <typename Form, typename Round>
void TimeWindow(benchmark::State& state, const SectionWorkspace& w, Load load, Round round) {
  for (auto _ : state) {
    if (load == Load::Untimed) state.PauseTiming();
    std::unique_ptr<Form> form(LoadedWindow<Form>());
    if (load == Load::Untimed) state.ResumeTiming();
    round(*form);
    state.PauseTiming();
    form.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

// Registers "OpenWindow": the load of a window of type Form on the workspace's section (reading
// it and filling the identifier lists), closing the window untimed.
template <typename Form>
bool RegisterOpenWindow(std::function<SectionWorkspace&()> workspace) {
  benchmark::RegisterBenchmark("OpenWindow", [workspace](benchmark::State& state) {
    TimeWindow<Form>(state, workspace(), Load::Timed, [](Form& form) { benchmark::DoNotOptimize(&form); });
  })->Unit(benchmark::kMillisecond);
  return true;
}

// Registers "AcceptWrite": Accept on a freshly loaded window (the load untimed), storing the
// screen and writing the whole section. The workspace's section must already be in the written
// layout, so that it comes back the same size.
template <typename Form>
bool RegisterAcceptWrite(std::function<SectionWorkspace&()> workspace) {
  benchmark::RegisterBenchmark("AcceptWrite", [workspace](benchmark::State& state) {
    SectionWorkspace& w = workspace();
    TimeWindow<Form>(state, w, Load::Untimed, [&](Form& form) {
      form.cmdFinished_Click();
      if (FileLength(w.file) != w.bytes) state.SkipWithError("the section was not written back whole");
    });
  })->Unit(benchmark::kMillisecond);
  return true;
}

// Registers "WindowOpenShowAccept" for a window of records shown in a series grid (Form): the
// window loaded on the workspace's section (timed), the record `name` chosen in its identifier
// box, which must show its `values` values, and Accept, which must write the section back whole.
template <typename Form>
bool RegisterOpenShowAccept(std::function<SectionWorkspace&()> workspace, std::string name, int values) {
  benchmark::RegisterBenchmark("WindowOpenShowAccept", [workspace, name, values](benchmark::State& state) {
    SectionWorkspace& w = workspace();
    TimeWindow<Form>(state, w, Load::Timed, [&](Form& form) {
      form.cmbInp[1]->setAccepted(name);
      form.cmbInp_LostFocus(1);
      if (form.ValueCount != values) std::abort();
      form.cmdFinished_Click();
    });
    if (FileLength(w.file) != w.bytes) std::abort();  // Accept wrote the same section back
  })->Unit(benchmark::kMillisecond);
  return true;
}

// Runs the registered benchmarks under an application on the offscreen platform (unless the
// environment names another), as the windows need one.
int RunWithWindows(int argc, char** argv);

}  // namespace syl::bench
