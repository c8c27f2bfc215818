// The INPUT HYDROGRAPH section: any file reads without a crash, and a section read, written
// and read again holds the hydrographs its writer keeps (named, at least two flows, or written
// as read) with the same fields and flows (whole numbers with the added point), a flow "0."
// closing a hydrograph whose last flow is above 0 (but in one written as read: its lines hold
// text outside its fields, or it is too short to write); the window's
// Accept keeps or names the text no field takes (KeptText.h).
#include "CoreSupport.h"
#include "KeptText.h"
#include "sections/storms/InpHyd.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckStoreRoundTrip(
      Bytes(data, size), "~InpHyd.tmp", syl::ReadInpHydSection, syl::WriteInpHydSection,
      WrittenOrKept(syl::InputHydrographWritten), RecordLineReal(syl::kInpHydRecordFields), true);
  static const KeptSection<syl::RecordStore> section =
      SeriesKeptSection("~InpHyd.tmp", syl::SectionHeader(syl::kInpHyd), syl::kInpHydLayout);
  CheckKeptText(Bytes(data, size), section);
  return 0;
}
