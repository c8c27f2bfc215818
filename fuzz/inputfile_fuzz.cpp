// Opening any file as an input file and saving it again, with a local land-use file present:
// no crash, the file's local land uses reach the local file once, and a file saved, opened and
// saved again keeps every byte.
#include "CoreSupport.h"
#include "controller/InputFile.h"
#include "controller/LocalLandUse.h"

using namespace sylfuzz;

namespace {

const char* const kLocalLandUse =
    "\"Orchard, terraced\",\"41\",\"62\",\"75\",\"80\"\r\n\"Vineyard\",\"45\",\"66\",\"77\",\"83\"\r\n"
    "\"\",\"\",\"\",\"\",\"\"\r\n";

bool OpenFile(syl::Session& s, const std::string& path) {
  s.InputFileName = path;
  return syl::OpenInputFile(s, [](const std::string&, const std::string&) {}).named;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  syl::Session& s = CoreSession();
  const Workspace& w = Workspace::get();
  Put(s.LocalLandUseFile, kLocalLandUse);
  const std::string input = w / "basin.inp";
  Put(input, Bytes(data, size));
  s.DataChanged = false;
  if (!OpenFile(s, input)) return 0;
  // The land uses the file carries are added to the local file once: opening it again, or the
  // files saved from it, changes nothing there.
  const std::string local = Get(s.LocalLandUseFile);
  FUZZ_CHECK(OpenFile(s, input));
  FUZZ_CHECK(Get(s.LocalLandUseFile) == local);

  // Saved, opened and saved again: every byte stays, and the saved file opens.
  const std::string saved = w / "saved.inp";
  std::string rounds[2];
  for (std::string& bytes : rounds) {
    s.InputFileName = saved;
    s.DataChanged = true;
    FUZZ_CHECK(syl::SaveInputFile(s));
    bytes = Get(saved);
    FUZZ_CHECK(OpenFile(s, saved));
  }
  FUZZ_CHECK(rounds[0] == rounds[1]);
  FUZZ_CHECK(Get(s.LocalLandUseFile) == local);
  return 0;
}
