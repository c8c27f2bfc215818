// The GLOBAL OUTPUT section: any file reads without a crash, and a section read, written and
// read again holds the same codes (the peak summary codes aside: they are read but never
// written) and the same values where they are plain numbers. (A value that is no number is
// written with a point added, and its control bytes as they are; see
// fuzz/regressions/globaloutput_fuzz.)
#include "FuzzSupport.h"
#include "controller/GlobalOutput.h"

#include <string>

using namespace sylfuzz;

namespace {

// Digits with at most one point, after an optional sign, short enough to keep its form in
// the ten columns of a real-number field.
bool PlainNumber(const std::string& text, std::size_t longest = 8) {
  if (text.size() > longest) return false;
  std::size_t k = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  int points = 0, digits = 0;
  for (; k < text.size(); ++k) {
    if (text[k] == '.') ++points;
    else if (text[k] >= '0' && text[k] <= '9') ++digits;
    else return false;
  }
  return points <= 1 && digits > 0;
}

bool Same(syl::GlobalOutput a, syl::GlobalOutput b) {
  for (syl::GlobalOutput* g : {&a, &b})
    g->subArea[syl::kPeakSummaryCode] = g->reach[syl::kPeakSummaryCode] = false;
  if (a.subArea != b.subArea || a.reach != b.reach) return false;
  if (!PlainNumber(a.precision) || !PlainNumber(a.minimumFlow) || !PlainNumber(a.timeIncrement))
    return true;
  // The last two are written as real numbers: "-3" comes back as "-3.".
  return a.precision == b.precision && PlainNumber(b.minimumFlow, 10) &&
         PlainNumber(b.timeIncrement, 10) && std::stod(a.minimumFlow) == std::stod(b.minimumFlow) &&
         std::stod(a.timeIncrement) == std::stod(b.timeIncrement);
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
