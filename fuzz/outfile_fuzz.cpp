// The printed-page output reader: any page file reads without a crash, hang or leak for both
// output plots, and what it hands the plot is sane: a point count that is a whole number the
// point tables hold, and data found exactly when a row got points.
#include "FuzzSupport.h"
#include "plots/OutFileReader.h"

#include <cstdlib>

using namespace sylfuzz;

namespace {

syl::PlotSelectionRow Row(const char* storm, const char* location, const char* key = "", const char* alternate = "") {
  syl::PlotSelectionRow r;
  r.Alternate = alternate;
  r.Storm = storm;
  r.Location = location;
  r.LocationKey = key;
  return r;
}

void ReadAndCheck(const std::string& input, int type, std::vector<syl::PlotSelectionRow> rows) {
  syl::PlotTable x, y;
  x.Shape(static_cast<int>(rows.size()), 1);
  y.Shape(static_cast<int>(rows.size()), 1);
  const bool found = syl::ReadOutFile(input, type, "cfs", rows, x, y);
  bool any = false;
  for (const syl::PlotSelectionRow& row : rows) {
    if (row.PointCount.empty()) continue;
    char* end = nullptr;
    const long n = std::strtol(row.PointCount.c_str(), &end, 10);
    FUZZ_CHECK(*end == '\0' && n >= 0 && n <= y.PointBound());
    if (type == syl::kPlotPeakFlow) FUZZ_CHECK(n <= x.PointBound());
    any = any || n > 0;
  }
  FUZZ_CHECK(found == any);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  Put(w / "basin.out", Bytes(data, size));
  const std::string input = w / "basin.inp";
  // The storms, locations and keys of the seed files, so that mutations keep matching them.
  ReadAndCheck(input, syl::kPlotOutputHydrographs,
               {Row("100YR", "SA1", "GAGE1"), Row("100YR", "R1", "Upstream"), Row("100YR", "R1", "Downstream"),
                Row("10YR", "Outlet"), Row("100YR", "SA1", "GAGE1", "alt2"), Row("PSH", "OUTLET"), Row("A", "X")});
  ReadAndCheck(input, syl::kPlotPeakFlow, {Row("100YR", "Subarea"), Row("100YR", "Reach"), Row("100YR", "Outlet")});
  ReadAndCheck(input, syl::kPlotPeakFlow, {Row("A", "Subarea"), Row("A", "Outlet")});
  return 0;
}
