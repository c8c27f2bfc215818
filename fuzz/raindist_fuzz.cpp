// The RAINFALL DISTRIBUTION section: any file reads without a crash, and a section read,
// written and read again holds the rain tables its writer keeps (named, at least two values, or
// written as read) with the same identifier, time increment and values (whole numbers with the
// added point).
#include "CoreSupport.h"
#include "sections/storms/RainDist.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckStoreRoundTrip(Bytes(data, size), "~RainDist.tmp", syl::ReadRainDistSection, syl::WriteRainDistSection,
                      WrittenOrKept(syl::RainTableWritten), RecordLineReal(syl::kRainTableRecordFields));
  return 0;
}
