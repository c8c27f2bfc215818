// The STREAM CROSS SECTION section: any file reads without a crash, and a section read,
// written and read again holds the same cross sections and rating rows, every field as read
// (whole numbers with the point their real-number fields add).
#include "CoreSupport.h"
#include "sections/network/CrossSection.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckRatingRoundTrip(Bytes(data, size), "~Xsect.tmp", syl::CrossSectionLayout(), syl::ReadCrossSectionSection,
                       syl::WriteCrossSectionSection);
  return 0;
}
