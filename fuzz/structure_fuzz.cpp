// The STRUCTURE RATING section: any file reads without a crash, and a section read, written
// and read again holds the same structures and rating rows, every field as read (whole numbers
// with the point their real-number fields add); the window's Accept keeps or names the text no
// field takes (KeptText.h).
#include "CoreSupport.h"
#include "KeptText.h"
#include "sections/network/Structure.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckRatingRoundTrip(Bytes(data, size), "~Struct.tmp", syl::StructureLayout(), syl::ReadStructureSection,
                       syl::WriteStructureSection);
  static const KeptSection<syl::RecordStore> section =
      RatingKeptSection("~Struct.tmp", syl::StructureLayout(), syl::ReadStructureSection,
                        syl::WriteStructureSection, "structure", "structures");
  CheckKeptText(Bytes(data, size), section);
  return 0;
}
