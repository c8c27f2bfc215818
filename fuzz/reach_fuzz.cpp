// The STREAM REACH section: any file reads without a crash, and a section read, written and
// read again holds the same reaches, every field as read.
#include "FuzzSupport.h"
#include "sections/network/Reach.h"

using namespace sylfuzz;

namespace {

bool SameReaches(const syl::RecordStore& a, const syl::RecordStore& b) {
  if (a.RecCount() != b.RecCount()) return false;
  for (int k = 1; k <= a.RecCount(); ++k)
    for (int f = 1; f <= syl::kReachFields; ++f)
      if (a.Field(f, k) != b.Field(f, k)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  Put(w / "~Reach.tmp", Bytes(data, size));
  syl::RecordStore first, second, third;
  syl::ReadReachSection(w / "~Reach.tmp", first);
  FUZZ_CHECK(syl::WriteReachSection(w / "written.tmp", first));
  syl::ReadReachSection(w / "written.tmp", second);
  FUZZ_CHECK(syl::WriteReachSection(w / "rewritten.tmp", second));
  syl::ReadReachSection(w / "rewritten.tmp", third);
  FUZZ_CHECK(Get(w / "written.tmp") == Get(w / "rewritten.tmp"));
  FUZZ_CHECK(SameReaches(second, third));
  return 0;
}
