// The user's local land-use file: any file reads without a crash, and the entries read,
// written back and read again are the same entries (for items the quoted form can hold:
// without a double quote).
#include "FuzzSupport.h"
#include "controller/LocalLandUse.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  const std::string file = w / "Local_Land_Use_Data.txt";
  Put(file, Bytes(data, size));
  const std::vector<syl::LocalLandUseEntry> first = syl::ReadLocalLandUseFile(file);
  syl::IsKeptLocalLandUse(first.empty() ? syl::LocalLandUseEntry{} : first.front());

  // Written as the local land-use window writes it, read back, written again: the same bytes.
  const std::string copy = w / "copy.txt";
  FUZZ_CHECK(syl::WriteLocalLandUseFile(copy, first));
  FUZZ_CHECK(syl::WriteLocalLandUseEntries(w / "entries.txt", first));
  for (const syl::LocalLandUseEntry& e : first) {
    if (e.Name.find('"') != std::string::npos) return 0;
    for (const std::string& cn : e.CN)
      if (cn.find('"') != std::string::npos) return 0;
  }
  const std::string written = Get(copy);
  FUZZ_CHECK(syl::WriteLocalLandUseFile(copy, syl::ReadLocalLandUseFile(copy)));
  FUZZ_CHECK(Get(copy) == written);
  return 0;
}
