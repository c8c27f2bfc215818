// The structure rating window on a "~Struct.tmp" of 200,000 lines (20,000 structures of nine
// rating rows): opening the window (reading the section and filling its identifier list)
// and Accept (storing the screen and writing the section), beside a line count and a plain byte
// copy of the same file.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "sections/network/frmStruct.h"
#include "support/BenchSupport.h"
#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

namespace {

using namespace syl;

constexpr int kStructures = 20000;
constexpr int kRows = 9;  // with its record line, ten lines a structure

struct Workspace : bench::SectionWorkspace {
  Workspace() : SectionWorkspace(kStruct, "sylvanor-struct-bench") {
    char line[96];
    LineWriter out(file);
    out.line("STRUCTURE RATING:                       ");
    for (int i = 0; i < kStructures; ++i) {
      std::snprintf(line, sizeof line, "          ST%-8d%-10.1f", i, 100.0 + i % 50);
      out.line(line);
      for (int r = 0; r < kRows; ++r) {
        std::snprintf(line, sizeof line, "                    %-10.1f%-10.1f%-10.2f", 90.0 + r, 10.0 * r, 12.5 * r);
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
                                           bench::RegisterOpenWindow<frmStruct>(Shared) &&
                                           bench::RegisterAcceptWrite<frmStruct>(Shared);

}  // namespace

int main(int argc, char** argv) { return syl::bench::RunWithWindows(argc, argv); }
