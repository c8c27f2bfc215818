// Opening the stream reach window on a "~Reach.tmp" of 20,000 reaches, each of whose base-flow
// and split-flow lines is given twice: the later line of a keyword replaces the earlier, whose
// text the reach keeps as read (every reach is kept). Against a plain line count and a byte copy
// of the same file, and the section read and written alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "sections/network/Reach.h"
#include "sections/network/frmReaches.h"
#include "support/BenchSupport.h"
#include "toolkit/FileOps.h"
#include "toolkit/RecordStore.h"

namespace {

using namespace syl;

constexpr int kReaches = 20000;

struct Workspace : bench::SectionWorkspace {
  Workspace() : SectionWorkspace(kReach) {
    char line[120];
    LineWriter out(file);
    out.line("STREAM REACH:                           ");
    for (int i = 0; i < kReaches; ++i) {
      std::snprintf(line, sizeof line, "          R%-9dR%-9dXS%-8d%-10s%-10d%-10d%s", i, i + 1, i % 1000, "",
                    800 + i % 900, 700 + i % 800, "NN NNN");
      out.line(line);
      for (int twice = 0; twice < 2; ++twice) {
        std::snprintf(line, sizeof line, "                    BASE FLOW %-10.1f", 0.5 + twice + i % 4);
        out.line(line);
        std::snprintf(line, sizeof line, "                    SPLIT FLOWSR%-8dSX%-8d", i, (i + twice) % 1000);
        out.line(line);
      }
    }
    out.line("");
    out.close();
    Measure();
  }
};

Workspace& Shared() {
  static Workspace w;
  return w;
}

[[maybe_unused]] const bool kRegistered =
    bench::RegisterBaselines(Shared) && bench::RegisterReadAndWrite(Shared, ReadReachSection, WriteReachSection) &&
    // The window's load: the section read (every reach kept), the identifier lists built.
    bench::RegisterOpenWindow<frmReaches>(Shared);

}  // namespace

int main(int argc, char** argv) { return syl::bench::RunWithWindows(argc, argv); }
