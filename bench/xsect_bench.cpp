// The stream cross section window on a "~Xsect.tmp" of 200,000 lines (20,000 cross sections of
// nine rating rows): opening the window (reading the section and filling its identifier list)
// and Accept (storing the screen and writing the section), beside a line count and a plain byte
// copy of the same file.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "sections/network/frmXsect.h"
#include "support/BenchSupport.h"
#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

namespace {

using namespace syl;

constexpr int kCrossSections = 20000;
constexpr int kRows = 9;  // with its record line, ten lines a cross section

struct Workspace : bench::SectionWorkspace {
  Workspace() : SectionWorkspace(kXsect, "sylvanor-xsect-bench") {
    char line[96];
    LineWriter out(file);
    out.line("STREAM CROSS SECTION:                   ");
    for (int i = 0; i < kCrossSections; ++i) {
      std::snprintf(line, sizeof line, "          XS%-8d%-10.1f          %-10.1f%20s", i, 100.0 + i % 50, 90.0 + i % 50, "");
      out.line(line);
      for (int r = 0; r < kRows; ++r) {
        std::snprintf(line, sizeof line, "                    %-10.1f%-10.1f%-10.1f%-10.1f%-10.4f", 90.0 + r,
                      10.0 * r, 12.5 * r, 8.0 + r, 0.002);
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

[[maybe_unused]] const bool kRegistered = bench::RegisterBaselines(Shared) &&
                                           bench::RegisterOpenWindow<frmXsect>(Shared) &&
                                           bench::RegisterAcceptWrite<frmXsect>(Shared);

}  // namespace

int main(int argc, char** argv) { return syl::bench::RunWithWindows(argc, argv); }
