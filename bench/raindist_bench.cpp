// The rainfall distribution window on a "~RainDist.tmp" of 200,000 lines (2,000 tables of 490
// points, then one table of 5,000 points): opening the window, showing the big table in the grid
// and Accept writing the section back, against a plain line count and a byte copy of the same
// file. The section reader and writer alone are measured too.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "toolkit/Session.h"
#include "sections/storms/RainDist.h"
#include "sections/storms/SeriesLines.h"
#include "sections/storms/frmRainDist.h"
#include "support/BenchSupport.h"
#include "toolkit/FileOps.h"
#include "toolkit/RecordStore.h"

namespace {

using namespace syl;

constexpr int kTables = 2000;
constexpr int kPointsPerTable = 490;  // 98 value lines
constexpr int kBigTablePoints = 5000;

struct Workspace : bench::SectionWorkspace {
  Workspace() : SectionWorkspace(kRainDist) {

    RecordStore s;
    s.Reset(kRainFields, 1);
    char text[32];
    auto table = [&](const std::string& name, int points) {
      int k = s.AddRecord();
      s.SetField(RainField::Identifier, k, name);
      s.SetField(RainField::TimeIncrement, k, "0.1");
      for (int i = 0; i < points; ++i) {
        std::snprintf(text, sizeof text, "%.6f", static_cast<double>(i) / points);
        s.AppendEntry(k, {text});
      }
    };
    for (int t = 0; t < kTables; ++t) table("T" + std::to_string(t), kPointsPerTable);
    table("BIG", kBigTablePoints);
    if (!WriteRainDistSection(file, s)) std::abort();
    Measure();
  }
};

// Opening the window (reading the section and its identifier list), choosing the table of
// 5,000 points (filling the grid) and Accept (writing the section in place).
[[maybe_unused]] const bool kRegistered =
    bench::RegisterBaselines(bench::Shared<Workspace>) &&
    bench::RegisterReadAndWrite(bench::Shared<Workspace>, ReadRainDistSection, WriteRainDistSection) &&
    bench::RegisterOpenShowAccept<frmRainDist>(bench::Shared<Workspace>, "BIG", kBigTablePoints);

}  // namespace

int main(int argc, char** argv) { return syl::bench::RunWithWindows(argc, argv); }
