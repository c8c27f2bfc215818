// Building the Stream Reach window's identifier lists (reaches three times, cross sections twice,
// structures, each sorted once) from the section files of a generated input file, against a
// plain line count of the same files. Both grow in proportion to the number of lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "controller/InputFile.h"
#include "toolkit/Session.h"
#include "support/BenchSupport.h"
#include "toolkit/FileOps.h"
#include "toolkit/IdentifierLists.h"

namespace {

using namespace syl;

// The sections the Stream Reach window's lists read.
constexpr int kListSections[] = {kReach, kSubArea, kInpHyd, kXsect, kStruct};

// A folder with an input file of about `lines` lines over the sections the reach window's
// lists read, every record naming identifiers of its own, opened into the session's section
// files.
struct Workspace : bench::SessionFolder {
  explicit Workspace(int lines) {
    input = folder + "basin.inp";

    const int perSection = lines / 5 - 2;
    char record[96];
    LineWriter out(input);
    out.line("Sylvanor: Version 3.30                  0         0         0.01      0         ,");
    out.line("");
    out.line("SUB-AREA:");
    for (int i = 0; i < perSection; ++i) {
      std::snprintf(record, sizeof record, "          SA%-8dR%-9dG%-9d%-10.3f", i, i % 5000, i % 97, 0.25 + i % 5);
      out.line(record);
    }
    out.line("");
    out.line("STREAM REACH:");
    for (int i = 0; i < perSection; ++i) {
      if (i % 4 == 3)
        std::snprintf(record, sizeof record, "                    SPLIT FLOWSF%-8dXSF%-7d%-10.3f", i, i, 1.5);
      else
        std::snprintf(record, sizeof record, "          R%-9dR%-9dXS%-8dST%-8d%-10.1f%-10.1fYY  Y ", i, i + 1, i,
                      i % 3000, 1200.0 + i, 1100.0 + i);
      out.line(record);
    }
    out.line("");
    out.line("STREAM CROSS SECTION:");
    for (int i = 0; i < perSection; ++i) {
      std::snprintf(record, sizeof record, "          XC%-8d%-10.3f%-10.3f", i, i * 0.5, 12.5);
      out.line(record);
    }
    out.line("");
    out.line("STRUCTURE RATING:");
    for (int i = 0; i < perSection; ++i) {
      std::snprintf(record, sizeof record, "          SR%-8d%-10.3f%-10.3f", i, i * 0.5, 12.5);
      out.line(record);
    }
    out.line("");
    out.line("INPUT HYDROGRAPH:");
    for (int i = 0; i < perSection; ++i) {
      std::snprintf(record, sizeof record, "          IH%-8dRI%-8dS%-9d", i, i, i % 7);
      out.line(record);
    }
    out.line("");
    out.close();

    session().InputFileName = input;
    OpenInputFile(session(), [](const std::string&, const std::string&) {});
    for (int s : kListSections) bytes += FileLength(session().TempFile[s]);
    opened = session();
  }
  // Makes this workspace's section files the session's.
  void use() const { session() = opened; }

  std::string input;
  std::int64_t bytes = 0;
  Session opened;
};

Workspace& Shared(int lines) {
  static std::map<int, std::unique_ptr<Workspace>> workspaces;
  auto& w = workspaces[lines];
  if (!w) w = std::make_unique<Workspace>(lines);
  return *w;
}

// The physical baseline: counting the lines of the section files the lists read.
void LineCountBaseline(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  w.use();
  for (auto _ : state) {
    std::int64_t lines = 0;
    for (int s : kListSections) lines += bench::CountLines(session().TempFile[s]);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
}

// The lists the Stream Reach window builds when it opens, each sorted once.
void ReachWindowLists(benchmark::State& state) {
  Workspace& w = Shared(static_cast<int>(state.range(0)));
  w.use();
  size_t names = 0;
  for (auto _ : state) {
    NameList reach, receiving, splitReach, crossSection, splitCrossSection, structure;
    loadReachList(reach, true);
    loadReachList(receiving, false);
    loadReachList(splitReach, false);
    loadCrossSectionList(crossSection);
    loadCrossSectionList(splitCrossSection);
    loadStructureList(structure);
    for (NameList* l : {&reach, &receiving, &splitReach, &crossSection, &splitCrossSection, &structure})
      SortNames(*l);
    names = reach.size() + crossSection.size() + structure.size();
    benchmark::DoNotOptimize(names);
  }
  state.SetBytesProcessed(state.iterations() * w.bytes);
  state.counters["names"] = static_cast<double>(names);
}

}  // namespace

BENCHMARK(LineCountBaseline)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReachWindowLists)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
