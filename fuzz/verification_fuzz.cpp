// The VERIFICATION section: any file reads without a crash, and the flags read, written and
// read again are the same flags.
#include "FuzzSupport.h"
#include "controller/Verification.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  Put(w / "~Verif.tmp", Bytes(data, size));
  const syl::VerificationFlags first = syl::ReadVerification(w / "~Verif.tmp");
  FUZZ_CHECK(syl::WriteVerification(w / "written.tmp", first));
  FUZZ_CHECK(syl::ReadVerification(w / "written.tmp").flag == first.flag);
  return 0;
}
