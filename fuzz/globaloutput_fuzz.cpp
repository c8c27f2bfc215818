// The GLOBAL OUTPUT section: any file reads without a crash, and a section read, written and
// read again holds the same values and codes (the peak summary codes aside: they are read
// but never written).
#include "FuzzSupport.h"
#include "controller/GlobalOutput.h"

using namespace sylfuzz;

namespace {

bool Same(syl::GlobalOutput a, syl::GlobalOutput b) {
  for (syl::GlobalOutput* g : {&a, &b}) g->subArea[syl::kPeakSummaryCode] = g->reach[syl::kPeakSummaryCode] = false;
  return a.precision == b.precision && a.minimumFlow == b.minimumFlow &&
         a.timeIncrement == b.timeIncrement && a.subArea == b.subArea && a.reach == b.reach;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  Put(w / "~Global.tmp", Bytes(data, size));
  const syl::GlobalOutput first = syl::ReadGlobalOutput(w / "~Global.tmp");
  syl::CheckGlobalField(1, first.precision);
  syl::CheckGlobalField(2, first.minimumFlow);
  syl::CheckGlobalField(3, first.timeIncrement);
  FUZZ_CHECK(syl::WriteGlobalOutput(w / "written.tmp", first));
  FUZZ_CHECK(Same(first, syl::ReadGlobalOutput(w / "written.tmp")));
  return 0;
}
