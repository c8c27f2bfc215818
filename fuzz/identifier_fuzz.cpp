// The identifier section: any file reads without a crash, and once written as the identifier
// window writes it, a section reads and writes back unchanged. (The first write may still
// change what was read, as the record is meant to: the minimum value gains its point, a state
// read with an empty county is written with the comma last and so is not restored again, a
// lone second description becomes the first. Bytes of the minimum value, control bytes
// included, are written as read. See fuzz/regressions/identifier_fuzz.)
#include "FuzzSupport.h"
#include "controller/Identifier.h"

using namespace sylfuzz;

namespace {

void Write(const std::string& path, const syl::IdentifierSection& s) {
  const std::string record =
      syl::BuildIdentifierRecord(s.inputMetric, s.outputMetric, s.minimumValue, s.noScreenOutput,
                                 s.place.state, s.place.county);
  FUZZ_CHECK(syl::WriteIdentifierSection(path, record, s.descriptions[0], s.descriptions[1]));
}

bool Same(const syl::IdentifierSection& a, const syl::IdentifierSection& b) {
  return a.inputMetric == b.inputMetric && a.outputMetric == b.outputMetric &&
         a.minimumValue == b.minimumValue && a.noScreenOutput == b.noScreenOutput &&
         a.place.state == b.place.state && a.place.county == b.place.county &&
         a.place.hasCounty == b.place.hasCounty && a.descriptions == b.descriptions;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  Put(w / "~Sylvanorid.tmp", Bytes(data, size));
  const syl::IdentifierSection first = syl::ReadIdentifierSection(w / "~Sylvanorid.tmp");
  syl::IsConvertedPrecipitation(first.descriptions[0]);
  for (int box : {3, 5, 6}) syl::CheckIdentifierField(box, first.descriptions[0]);
  Write(w / "first.tmp", first);
  Write(w / "written.tmp", syl::ReadIdentifierSection(w / "first.tmp"));
  const syl::IdentifierSection second = syl::ReadIdentifierSection(w / "written.tmp");
  Write(w / "rewritten.tmp", second);
  FUZZ_CHECK(Get(w / "written.tmp") == Get(w / "rewritten.tmp"));
  FUZZ_CHECK(Same(second, syl::ReadIdentifierSection(w / "rewritten.tmp")));
  return 0;
}
