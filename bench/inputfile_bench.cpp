// Opening and saving a large input file beside the physical floor of the same work: a plain
// byte copy of the file into a new file (what open and save must at least do) and a line count
// of its bytes (what any reader must at least do). Wall time is measured and the process's CPU
// time is reported beside it; the table at the end gives open and save as multiples of the copy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controller/InputFile.h"
#include "controller/LocalLandUse.h"
#include "toolkit/Session.h"
#include "controller/StandardLandUse.h"
#include "support/BenchSupport.h"
#include "toolkit/FileOps.h"

namespace {

using namespace syl;

// A scratch folder that also serves as the user profile, so nothing the editor keeps per user
// (the local land-use file above all) is read or written outside it.
struct ScratchHome : bench::ScratchFolder {
  ScratchHome() : ScratchFolder("sylvanor-bench") {
    for (const char* name : {"HOME", "USERPROFILE", "XDG_CONFIG_HOME"}) setenv(name, folder.c_str(), 1);
  }
};

ScratchHome& Home() {
  static ScratchHome home;
  return home;
}

// A watershed input file of about `lines` lines laid out as engineers' files are: sub-areas
// with their land areas, reaches, cross sections and rating tables, hydrographs, rainfall
// tables, and a LOCAL LAND USE section whose land uses the sub-areas name.
struct Workspace {
  explicit Workspace(int lines) {
    folder = Home().folder + std::to_string(lines) + "/";
    session.setFolders(folder + "profile", folder + "bin");
    session.createUserFolders();
    input = folder + "basin.inp";
    output = folder + "saved.inp";
    copy = folder + "copy.inp";
    Generate(lines);
    bytes = FileLength(input);
    this->lines = bench::CountNewlines(input);
  }

  void Generate(int lines) {
    char r[128];
    const int localUses = std::max(20, lines / 200);
    auto localName = [](int i) { return "Local use " + std::to_string(i); };
    // Shares of the body: sub-areas 45 %, reaches 5 %, cross sections 15 %, rating tables 10 %,
    // input hydrographs 15 %, rainfall tables 10 %; the local land uses take the rest.
    const int body = lines - localUses - 40;
    LineWriter out(input);
    out.line("Sylvanor: Version 3.30                  0         0         0.01      0         Utah,Cache");
    out.line("Generated watershed for timing");
    out.line("");

    out.line("Sub-Area:");
    for (int i = 0, n = 0; n < body * 45 / 100; ++i) {
      std::snprintf(r, sizeof r, "          A%-9d%-10s%-10s%-10.3f%-10.1f%-10.2f", i, i % 9 ? "R" : "Outlet",
                    "Gage1", 0.05 + (i % 37) * 0.013, 60.0 + i % 35, 0.2 + (i % 13) * 0.1);
      out.line(r);
      ++n;
      for (int k = 0; k < 3; ++k, ++n) {
        // Mostly standard land uses; every third land area one of the local ones.
        std::string use = k == 2 ? localName((i * 7 + k) % localUses)
                                 : std::string(k ? "Open Space (Good)" : "Woods (Good)");
        std::snprintf(r, sizeof r, "                    LAND AREA %-35s%-10.3f%c", use.c_str(),
                      0.01 + (i % 11) * 0.007, "BCD"[(i + k) % 3]);
        out.line(r);
      }
    }
    out.line("");
    out.line("");

    out.line("Stream Reach:");
    for (int i = 0; i < body * 5 / 100; ++i) {
      std::snprintf(r, sizeof r, "          R%-9d%-10s%-10s%-10s%-10.1f%-10s%-10s", i, "R", "XS1", "", 800.0 + i % 900,
                    "", "YY Y N");
      out.line(r);
    }
    out.line("");
    out.line("");

    out.line("Stream Cross Section:");
    for (int i = 0, n = 0; n < body * 15 / 100; ++i) {
      std::snprintf(r, sizeof r, "          XS%-8d%-10.3f%-10.3f%-10.3f", i, 0.035, 0.05, 0.001 + (i % 9) * 0.0004);
      out.line(r);
      ++n;
      for (int k = 0; k < 20; ++k, ++n) {
        std::snprintf(r, sizeof r, "                    %-10.2f%-10.2f%-10.3f%-10.2f%-10.2f", 100.0 + k * 0.5,
                      k * 12.5 + i % 7, k * 3.1, 0.5 + k * 0.2, 10.0 + k);
        out.line(r);
      }
    }
    out.line("");
    out.line("");

    out.line("Structure Rating:");
    for (int i = 0, n = 0; n < body * 10 / 100; ++i) {
      std::snprintf(r, sizeof r, "          S%-9d%-10.2f", i, 980.0 + i % 40);
      out.line(r);
      ++n;
      for (int k = 0; k < 25; ++k, ++n) {
        std::snprintf(r, sizeof r, "                    %-10.2f%-10.2f%-10.3f", 980.0 + k * 0.5, k * k * 1.7, k * 0.9);
        out.line(r);
      }
    }
    out.line("");
    out.line("");

    out.line("Input Hydrograph:");
    for (int i = 0, n = 0; n < body * 15 / 100; ++i) {
      std::snprintf(r, sizeof r, "          H%-9d%-10s%-10.2f", i, "A1", 0.1);
      out.line(r);
      ++n;
      for (int k = 0; k < 50; ++k, ++n) {
        std::snprintf(r, sizeof r, "                    %-10.2f%-10.2f%-10.2f%-10.2f%-10.2f", k * 1.5, k * 2.5, k * 3.5,
                      k * 4.5, k * 5.5);
        out.line(r);
      }
    }
    out.line("");
    out.line("");

    out.line("Rainfall Distribution:");
    for (int i = 0, n = 0; n < body * 10 / 100; ++i) {
      std::snprintf(r, sizeof r, "          D%-9d%-10.2f", i, 0.1);
      out.line(r);
      ++n;
      for (int k = 0; k < 48; ++k, ++n) {
        std::snprintf(r, sizeof r, "                    %-10.4f%-10.4f%-10.4f%-10.4f%-10.4f", k / 240.0, (k + 1) / 240.0,
                      (k + 2) / 240.0, (k + 3) / 240.0, (k + 4) / 240.0);
        out.line(r);
      }
    }
    out.line("");
    out.line("");

    out.line("Local Land Use:");
    for (int i = 0; i < localUses; ++i) {
      std::snprintf(r, sizeof r, "          %-40s%-5d%-5d%-5d%-5d", localName(i).c_str(), 30 + i % 40, 55 + i % 30,
                    70 + i % 20, 77 + i % 15);
      out.line(r);
    }
    out.line("");
    out.line("");

    out.line("Global Output:");
    out.line("          1         1         1         0         0");
    out.line("");
    out.close();
  }

  ~Workspace() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  std::string folder, input, output, copy;
  Session session;
  std::int64_t bytes = 0;
  std::int64_t lines = 0;
};

// One workspace for each size, made once.
Workspace& Shared(int lines) {
  static std::map<int, std::unique_ptr<Workspace>> workspaces;
  auto& w = workspaces[lines];
  if (!w) w = std::make_unique<Workspace>(lines);
  return *w;
}

void Report(benchmark::State& state, const Workspace& w) {
  state.SetBytesProcessed(state.iterations() * w.bytes);
  state.counters["lines"] = static_cast<double>(w.lines);
}

// The physical floor of open and save: the file's bytes copied in 64 KB blocks into a new file.
void ByteCopy(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (!bench::CopyBlocks(w.input, w.copy)) state.SkipWithError("copy failed");
  Report(state, w);
}

// The floor of any reader: the lines of the file counted as `wc -l` does.
void LineCount(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(bench::CountNewlines(w.input));
  Report(state, w);
}

void Open(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.session.InputFileName = w.input;
    OpenInputFile(w.session, [](const std::string&, const std::string&) {});
  }
  Report(state, w);
}

void Save(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  w.session.InputFileName = w.input;
  OpenInputFile(w.session, [](const std::string&, const std::string&) {});
  w.session.InputFileName = w.output;
  for (auto _ : state) {
    ::unlink(w.output.c_str());
    if (!SaveInputFile(w.session)) state.SkipWithError("save failed");
  }
  // The rebuilt LOCAL LAND USE section writes its curve numbers as numbers: nearly the same bytes.
  if (FileLength(w.output) < w.bytes * 99 / 100) state.SkipWithError("the saved file is shorter than the opened one");
  Report(state, w);
}

constexpr int kSmall = 200000;
constexpr int kLarge = 2000000;

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK(ByteCopy)->Apply(Sizes);
BENCHMARK(LineCount)->Apply(Sizes);
BENCHMARK(Open)->Apply(Sizes);
BENCHMARK(Save)->Apply(Sizes);

// Prints the runs as the console does and keeps each run's CPU time per round for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // One figure a benchmark: the run itself, or the median of its repetitions.
    for (const Run& run : runs)
      if (!run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
        cpu_[run.run_name.str()] = run.GetAdjustedCPUTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto cpu = [&](const std::string& name, int lines) {
      auto it = cpu_.find(name + "/" + std::to_string(lines) + "/process_time/real_time");
      return it == cpu_.end() ? 0.0 : it->second;
    };
    std::printf("\nCPU time as a multiple of the byte copy of the same file (target: at most 2):\n");
    for (int lines : {kSmall, kLarge}) {
      double base = cpu("ByteCopy", lines);
      if (base <= 0) continue;
      std::printf("  %8d lines:  open %.2fx   save %.2fx   line count %.2fx\n", lines, cpu("Open", lines) / base,
                  cpu("Save", lines) / base, cpu("LineCount", lines) / base);
    }
    std::printf("CPU time per line, %d lines against %d (1.0 = linear):\n", kLarge, kSmall);
    for (const char* name : {"ByteCopy", "Open", "Save"}) {
      double small = cpu(name, kSmall), large = cpu(name, kLarge);
      if (small > 0 && large > 0)
        std::printf("  %-9s %.2f\n", name, (large / kLarge) / (small / kSmall));
    }
  }

 private:
  std::map<std::string, double> cpu_;
};

}  // namespace

int main(int argc, char** argv) {
  Home();  // the scratch profile is in place before anything reads the environment
  LoadStandardLandUse();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
