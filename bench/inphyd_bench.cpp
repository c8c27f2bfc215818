// The input hydrograph window on a "~InpHyd.tmp" of 200,000 lines (4,000 hydrographs of 245
// flows, each a record line and 49 value lines): opening the window (the section and its three
// identifier lists), choosing the last hydrograph (filling the grid) and Accept writing the
// section back, against a plain line count and a byte copy of the same file. The section reader
// and writer alone are measured too.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "sections/storms/InpHyd.h"
#include "sections/storms/frmInpHyd.h"
#include "support/BenchSupport.h"
#include "toolkit/FileOps.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Session.h"

namespace {

using namespace syl;

constexpr int kHydrographs = 4000;
constexpr int kFlows = 245;  // 49 value lines; the last flow is 0, so no closing zero is added

struct Workspace : bench::SectionWorkspace {
  Workspace() : SectionWorkspace(kInpHyd) {

    RecordStore s;
    s.Reset(kHydFields, 1);
    char text[32];
    for (int h = 0; h < kHydrographs; ++h) {
      const int k = s.AddRecord();
      s.SetField(HydField::Identifier, k, "H" + std::to_string(h));
      s.SetField(HydField::Reach, k, "R" + std::to_string(h % 50));
      s.SetField(HydField::Storm, k, "S" + std::to_string(h % 7));
      s.SetField(HydField::TimeIncrement, k, "0.1");
      s.SetField(HydField::DrainageArea, k, "1.5");
      for (int i = 0; i < kFlows; ++i) {
        std::snprintf(text, sizeof text, "%.2f", i + 1 < kFlows ? 1000.0 * i / kFlows : 0.0);
        s.AppendEntry(k, {text});
      }
    }
    if (!WriteInpHydSection(file, s)) std::abort();
    Measure();
  }
};

// Opening the window (reading the section and its three identifier lists), choosing the last
// hydrograph (filling the grid) and Accept (writing the section in place).
[[maybe_unused]] const bool kRegistered =
    bench::RegisterBaselines(bench::Shared<Workspace>) &&
    bench::RegisterReadAndWrite(bench::Shared<Workspace>, ReadInpHydSection, WriteInpHydSection) &&
    bench::RegisterOpenShowAccept<frmInpHyd>(bench::Shared<Workspace>, "H" + std::to_string(kHydrographs - 1),
                                             kFlows);

}  // namespace

int main(int argc, char** argv) { return syl::bench::RunWithWindows(argc, argv); }
