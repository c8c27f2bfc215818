// Opening and saving an input file against the physical floor of the same work: a plain byte copy
// of the file into a new file in 64 KB blocks (open and save each read and write every byte of it
// once), in the same run. The file is laid out as engineers' files are: every section kind, sized
// by one scale, about 200,000 lines at scale 1 and 2,000,000 at scale 10. "Rounds" times the
// copy, an open and a save one after another; the table at the end gives open and save as
// multiples of the copy's CPU time. For a spread run with --benchmark_repetitions=5, e.g.
//   inputfile_bench --benchmark_filter=Rounds --benchmark_repetitions=5
// ByteCopy, Open and Save time each alone, with the user and system parts of the CPU time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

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
#include "controller/StandardLandUse.h"
#include "support/BenchFiles.h"
#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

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

// Writes one input-file line from a printf format.
template <typename... Args>
void Put(LineWriter& out, const char* format, Args... args) {
  char line[160];
  std::snprintf(line, sizeof line, format, args...);
  out.line(line);
}

// A section's end as a saved file has it: the section's own empty line and the separator.
void EndSection(LineWriter& out) {
  out.line("");
  out.line("");
}

// The input file at `scale`, as the editor saves it: opening it and saving it again gives the same
// bytes. Per scale: 10,000 sub-areas, each with velocity-method segments and four land areas of
// which two name one of 1,000 local land uses (every one of them named); 10,000 reaches; 1,000
// cross sections and 600 structures of 20 rating rows; 2,000 storms; 200 rain tables of 241
// points; 1,350 input hydrographs of 225 flows; the LOCAL LAND USE section of the local uses.
void WriteInputFile(const std::string& path, int scale) {
  const int subAreas = 10000 * scale, reaches = 10000 * scale, crossSections = 1000 * scale,
            structures = 600 * scale, storms = 2000 * scale, rainTables = 200 * scale,
            hydrographs = 1350 * scale, localUses = 1000 * scale;
  LineWriter out(path);
  Put(out, "%-40s%-10s%-10s%-10s%-10s%s", "Sylvanor: Version 3.30", "0", "0", "0.01", "0", "Utah,Cache");
  out.line("Generated watershed for timing");
  out.line("Every section kind at the size of a large study");
  out.line("");

  Put(out, "%-40s", "SUB-AREA:");
  const char* standard[] = {"Woods (Good)", "Open Space (Good)", "Residential (25% imp)", "Pasture (Fair)",
                            "Row Crop (SR - Good)", "Brush (Fair)"};
  for (int i = 0; i < subAreas; ++i) {
    Put(out, "          A%-9dR%-9dG%-9d%-10.2f%-10s%-10sYN  Y", i, i % reaches, i % 40, 0.05 + (i % 37) * 0.013, "", "");
    Put(out, "                    SHEET     %-10d%-10.3f%-10.3f%-10s", 100 + i % 200, 0.01 + (i % 9) * 0.002,
        0.15 + (i % 5) * 0.05, "E");
    Put(out, "                    SHALLOW   %-10d%-10.3f          %-10s", 300 + i % 500, 0.005 + (i % 7) * 0.001,
        i % 2 ? "P" : "U");
    Put(out, "                    CHANNEL   %-10d%-10.4f%-10.3f%-10.1f%-10.1f", 800 + i % 900, 0.002 + (i % 5) * 0.0005,
        0.035, 12.0 + i % 8, 10.0 + i % 6);
    for (int k = 0; k < 4; ++k) {
      std::string use = k % 2 ? "Local use " + std::to_string((i * 2 + k / 2) % localUses) : standard[(i + k) % 6];
      Put(out, "                    LAND AREA %-35s%-5c%-10.3f", use.c_str(), "ABCD"[(i + k) % 4], 0.01 + (i % 11) * 0.007);
    }
  }
  EndSection(out);

  Put(out, "%-40s", "STREAM REACH:");
  for (int i = 0; i < reaches; ++i) {
    char receiving[16];
    std::snprintf(receiving, sizeof receiving, i + 1 < reaches ? "R%d" : "OUTLET", i + 1);
    Put(out, "          R%-9d%-10sXS%-8d%-10s%-10d%-10d%s", i, receiving, i % crossSections, "", 800 + i % 900,
        700 + i % 800, "NN NNN");
    if (i % 5 == 0) Put(out, "                    BASE FLOW %-10.1f", 0.5 + i % 4);
  }
  EndSection(out);

  Put(out, "%-40s", "STORM ANALYSIS:");
  for (int i = 0; i < storms; ++i)
    Put(out, "          S%-9dG%-9d%-10s%-10.2f%-10s%-10d%-10.1f", i, i % 40, "0.", 2.0 + (i % 30) * 0.1, "Type II",
        2 + i % 99, 24.0);
  EndSection(out);

  Put(out, "%-40s", "STREAM CROSS SECTION:");
  for (int i = 0; i < crossSections; ++i) {
    Put(out, "          XS%-8d%-10.1f          %-10.1f%-10.2f%-10.1f", i, 105.0 + i % 50, 98.0 + i % 50, 0.7, 12.0);
    for (int r = 0; r < 20; ++r)
      Put(out, "                    %-10.1f%-10.1f%-10.1f%-10.1f%-10.4f", 100.0 + r * 0.5, 10.0 * r * r,
          12.5 * r, 8.0 + r, 0.002);
  }
  EndSection(out);

  Put(out, "%-40s", "STRUCTURE RATING:");
  for (int i = 0; i < structures; ++i) {
    Put(out, "          ST%-8d%-10.1f", i, 980.0 + i % 40);
    for (int r = 0; r < 20; ++r)
      Put(out, "                    %-10.1f%-10.1f%-10.2f", 980.0 + r * 0.5, r * r * 1.7, r * 0.9);
  }
  EndSection(out);

  Put(out, "%-40s", "INPUT HYDROGRAPH:");
  for (int i = 0; i < hydrographs; ++i) {
    Put(out, "          H%-9dR%-9dS%-9d%-10s%-10s%-10s%-10s", i, i % reaches, i % storms, "0.", ".1", "2.5", "10.");
    for (int k = 0; k < 225; k += 5)
      Put(out, "                    %-10.1f%-10.1f%-10.1f%-10.1f%-10.1f", k * 1.5, k * 2.5 + 1, k * 3.5 + 2,
          k * 4.5 + 3, k * 5.5 + 4);
  }
  EndSection(out);

  Put(out, "%-50s", "RAINFALL DISTRIBUTION:");
  for (int i = 0; i < rainTables; ++i) {
    Put(out, "          T%-9d          %-10s", i, ".1");
    for (int k = 0; k < 241; k += 5) {
      std::string values;
      for (int v = k; v < std::min(k + 5, 241); ++v) {
        char value[16];
        std::snprintf(value, sizeof value, "%-10.4f", v / 240.0);
        values += value;
      }
      Put(out, "                    %s", values.c_str());
    }
  }
  EndSection(out);

  Put(out, "LOCAL LAND USE:");
  for (int i = 0; i < localUses; ++i) {
    std::string name = "Local use " + std::to_string(i);
    Put(out, "          %-40s%-5s%-5s%-5s%-5s", name.c_str(), (std::to_string(30 + i % 40) + ".").c_str(),
        (std::to_string(55 + i % 30) + ".").c_str(), (std::to_string(70 + i % 20) + ".").c_str(),
        (std::to_string(77 + i % 15) + ".").c_str());
  }
  EndSection(out);

  Put(out, "%-40s", "GLOBAL OUTPUT:");
  out.line("          1         1         1         0         0");
  EndSection(out);
  out.close();
}

// True when the two files hold the same bytes, compared a block at a time.
bool SameBytes(const std::string& a, const std::string& b) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> fa(std::fopen(a.c_str(), "rb"), std::fclose),
      fb(std::fopen(b.c_str(), "rb"), std::fclose);
  if (!fa || !fb) return false;
  std::vector<char> ba(1 << 16), bb(1 << 16);
  for (;;) {
    size_t na = std::fread(ba.data(), 1, ba.size(), fa.get()), nb = std::fread(bb.data(), 1, bb.size(), fb.get());
    if (na != nb || !std::equal(ba.begin(), ba.begin() + na, bb.begin())) return false;
    if (na == 0) return true;
  }
}

// One workspace for each scale: the input file, the session it opens into, and where the copy and
// the save write.
struct Workspace {
  explicit Workspace(int scale) {
    folder = Home().folder + "scale" + std::to_string(scale) + "/";
    session.setFolders(folder + "profile", folder + "bin");
    session.createUserFolders();
    input = folder + "basin.inp";
    output = folder + "saved.inp";
    copy = folder + "copy.inp";
    WriteInputFile(input, scale);
    bytes = FileLength(input);
    lines = bench::CountNewlines(input);
    // The first open adds the file's local land uses to the user's file, as on a user's machine.
    open();
  }
  ~Workspace() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  void open() {
    session.InputFileName = input;
    OpenInputFile(session, [](const std::string&, const std::string&) {});
  }

  std::string folder, input, output, copy;
  Session session;
  std::int64_t bytes = 0;
  std::int64_t lines = 0;
};

Workspace& Shared(int scale) {
  static std::map<int, std::unique_ptr<Workspace>> workspaces;
  auto& w = workspaces[scale];
  if (!w) w = std::make_unique<Workspace>(scale);
  return *w;
}

// The process's user and system CPU time so far, in ms, and its peak resident memory, in MB:
// memory is flat when open and save hold a bounded part of the file, whatever its size.
struct Usage {
  double user = 0, system = 0, peakMB = 0;
  static Usage Now() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms(u.ru_utime), ms(u.ru_stime), u.ru_maxrss / 1024.0};
  }
};

// The process's CPU time so far, in ms, to the nanosecond.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Reports the rounds' bytes and lines, and beside the CPU time its user and system parts per round
// (how much of it is the kernel's reading and writing, which the byte copy measures).
void Report(benchmark::State& state, const Workspace& w, const Usage& before) {
  const Usage after = Usage::Now();
  const double rounds = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.SetBytesProcessed(state.iterations() * w.bytes);
  state.counters["lines"] = static_cast<double>(w.lines);
  state.counters["userMs"] = (after.user - before.user) / rounds;
  state.counters["sysMs"] = (after.system - before.system) / rounds;
  state.counters["peakMB"] = after.peakMB;
}

// The physical floor of open and save: the file's bytes copied in 64 KB blocks into a new file.
bool Copy(Workspace& w) { return bench::CopyBlocks(w.input, w.copy); }

bool Save(Workspace& w) {
  // A new file, as the copy writes one: replacing a file also has the file system start writing
  // it back at the rename, which no copy pays.
  w.session.InputFileName = w.output;
  ::unlink(w.output.c_str());
  return SaveInputFile(w.session);
}

void ByteCopy(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  const Usage before = Usage::Now();
  for (auto _ : state)
    if (!Copy(w)) state.SkipWithError("copy failed");
  Report(state, w, before);
}

void Open(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  const Usage before = Usage::Now();
  for (auto _ : state) w.open();
  if (!w.session.isNamed()) state.SkipWithError("the file did not open");
  Report(state, w, before);
}

void Save(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  w.open();
  const Usage before = Usage::Now();
  for (auto _ : state)
    if (!Save(w)) state.SkipWithError("save failed");
  Report(state, w, before);
  if (!SameBytes(w.output, w.input)) state.SkipWithError("the saved file differs from the opened one");
}

// The copy, an open and a save one after another in every round, each timed on its own: the
// machine's load of the moment weighs on all three alike, so their ratios hold still where the
// separate benchmarks' times drift. The order turns from round to round, so that none of them
// always finds the caches as another one left them.
void Rounds(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  double ms[3] = {0, 0, 0};  // copy, open, save
  auto run = [&](int what) {
    const double start = CpuMs();
    bool ok = true;
    if (what == 0)
      ok = Copy(w);
    else if (what == 1)
      w.open();
    else
      ok = Save(w);
    ms[what] += CpuMs() - start;
    if (!ok) state.SkipWithError("copy or save failed");
  };
  int first = 0;
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) run((first + i) % 3);
    first = (first + 1) % 3;
  }
  const double rounds = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["copyMs"] = ms[0] / rounds;
  state.counters["openMs"] = ms[1] / rounds;
  state.counters["saveMs"] = ms[2] / rounds;
  state.counters["open/copy"] = ms[1] / ms[0];
  state.counters["save/copy"] = ms[2] / ms[0];
  state.counters["peakMB"] = Usage::Now().peakMB;
}

constexpr int kScales[] = {1, 10};

void Scales(benchmark::internal::Benchmark* b) {
  for (int scale : kScales) b->Arg(scale);
  b->ArgName("scale")->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK(Rounds)->Apply(Scales);
BENCHMARK(ByteCopy)->Apply(Scales);
BENCHMARK(Open)->Apply(Scales);
BENCHMARK(Save)->Apply(Scales);

// Prints the runs as the console does, then the ratios of the interleaved rounds (median and
// spread over the repetitions) and how each operation's CPU time per line grows with the file.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      for (const auto& [name, counter] : run.counters) figures_[run.run_name.str() + " " + name].push_back(counter.value);
      figures_[run.run_name.str() + " cpu"].push_back(run.GetAdjustedCPUTime());
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nCPU time as a multiple of a byte copy of the same file, rounds of copy, open and save"
                " (median, min-max over the repetitions):\n");
    for (int scale : kScales) {
      std::printf("  %9lld lines:", static_cast<long long>(Shared(scale).lines));
      for (const char* ratio : {"open/copy", "save/copy"}) {
        std::vector<double> v = figure(scale, ratio);
        if (v.empty()) continue;
        std::sort(v.begin(), v.end());
        std::printf("   %s %.2fx (%.2f-%.2f)", ratio, v[v.size() / 2], v.front(), v.back());
      }
      std::printf("   peak %.0f MB\n", Median(figure(scale, "peakMB")));
      // The benchmarks that time each alone, for comparison (medians): a copy run over and over
      // finds its file and its freed pages in the caches as no open or save does.
      const double copy = Median(alone("ByteCopy", scale));
      if (copy > 0)
        std::printf("  %9s   alone: open/copy %.2fx   save/copy %.2fx\n", "", Median(alone("Open", scale)) / copy,
                    Median(alone("Save", scale)) / copy);
    }
    std::printf("CPU time per line at scale %d against scale %d (median; 1.00 = linear):", kScales[1], kScales[0]);
    for (const char* ms : {"copyMs", "openMs", "saveMs"}) {
      const double small = Median(figure(kScales[0], ms)), large = Median(figure(kScales[1], ms));
      if (small > 0 && large > 0) std::printf("   %s %.2f", ms, large / small / kScales[1] * kScales[0]);
    }
    std::printf("\n");
  }

 private:
  std::vector<double> figure(int scale, const std::string& counter) {
    return figures_["Rounds/scale:" + std::to_string(scale) + "/process_time/real_time " + counter];
  }
  std::vector<double> alone(const std::string& benchmark, int scale) {
    return figures_[benchmark + "/scale:" + std::to_string(scale) + "/process_time/real_time cpu"];
  }
  static double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
  std::map<std::string, std::vector<double>> figures_;
};

}  // namespace

int main(int argc, char** argv) {
  Home();  // the scratch profile is in place before anything reads the environment
  LoadStandardLandUse();
  for (int scale : kScales) Shared(scale);  // written before any timing, so their write-back settles
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
