// Opening and saving a large input file against a plain line-by-line copy of the same file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "controller/InputFile.h"
#include "controller/LocalLandUse.h"
#include "toolkit/Session.h"
#include "sections/watershed/StandardLandUse.h"
#include "toolkit/FileOps.h"

namespace {

using namespace syl;

// A folder with an input file of `lines` lines of about 80 characters over every section.
struct Workspace {
  explicit Workspace(int lines) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "sylvanor-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    folder = tmpl + "/";
    session.setFolders(folder + "profile", folder + "bin");
    session.createUserFolders();
    LoadStandardLandUse();
    WriteLocalLandUseFile(session.LocalLandUseFile, {{"Lawn", {"39", "61", "74", "80"}},
                                                     {"Orchard", {"43", "65", "76", "82"}}});
    input = folder + "basin.inp";
    output = folder + "saved.inp";

    const char* headers[] = {"SUB-AREA:", "STREAM REACH:", "STORM ANALYSIS:", "STREAM CROSS SECTION:",
                             "STRUCTURE RATING:", "INPUT HYDROGRAPH:", "DIMENSIONLESS UNIT HYDROGRAPH:",
                             "RAINFALL DISTRIBUTION:", "LOCAL LAND USE:", "GLOBAL OUTPUT:", "VERIFICATION:",
                             "PRINCIPAL SPILLWAY DATA:", "STABILITY FREEBOARD DATA:"};
    const int perSection = (lines - 4) / 13 - 2;
    LineWriter out(input);
    out.line("Sylvanor: Version 3.30                  0         0         0.01      0         ,");
    out.line("Generated watershed for timing");
    out.line("");
    char record[96];
    for (const char* header : headers) {
      out.line(header);
      for (int i = 0; i < perSection; ++i) {
        if (i % 7 == 3) {
          std::snprintf(record, sizeof record, "                    LAND AREA %-35s%-10.2f%-10s", i % 2 ? "Lawn" : "Woods",
                        0.25 + i % 5, "B");
        } else {
          std::snprintf(record, sizeof record, "          ID%-8d%-10s%-10.3f%-10.3f%-10.3f%-10.3f%-10.3f", i,
                        "OUTLET", i * 0.125, i * 0.5, 1.0 + i % 9, 12.5, 0.05);
        }
        out.line(record);
      }
      out.line("");
    }
    out.close();
    bytes = FileLength(input);
  }
  ~Workspace() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  std::string folder, input, output;
  Session session;
  std::int64_t bytes = 0;
};

// One workspace for each size, made once.
Workspace& Shared(int lines) {
  static std::map<int, std::unique_ptr<Workspace>> workspaces;
  auto& w = workspaces[lines];
  if (!w) w = std::make_unique<Workspace>(lines);
  return *w;
}

void CopyBaseline(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    LineReader in(w.input);
    LineWriter out(w.output);
    std::string line;
    while (in.next(line)) out.line(line);
    out.close();
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

void Open(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.session.InputFileName = w.input;
    OpenInputFile(w.session, [](const std::string&, const std::string&) {});
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

void Save(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  w.session.InputFileName = w.input;
  OpenInputFile(w.session, [](const std::string&, const std::string&) {});
  w.session.InputFileName = w.output;
  for (auto _ : state) {
    if (!SaveInputFile(w.session)) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

}  // namespace

BENCHMARK(CopyBaseline)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(Open)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
