// The STREAM CROSS SECTION section: any file reads without a crash, and a section read,
// written and read again holds the same cross sections and rating rows, every field as read
// (whole numbers with the point their real-number fields add); the window's Accept keeps or names
// the text no field takes (KeptText.h).
#include "CoreSupport.h"
#include "KeptText.h"
#include "sections/network/CrossSection.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckRatingRoundTrip(Bytes(data, size), "~Xsect.tmp", syl::CrossSectionLayout(), syl::ReadCrossSectionSection,
                       syl::WriteCrossSectionSection);
  static const KeptSection<syl::RecordStore> section =
      RatingKeptSection("~Xsect.tmp", syl::CrossSectionLayout(), syl::ReadCrossSectionSection,
                        syl::WriteCrossSectionSection, "cross section", "cross sections");
  CheckKeptText(Bytes(data, size), section);
  return 0;
}
