// Opening any file as an input file and saving it again, with a local land-use file present:
// no crash, and a file saved and opened again saves to the same bytes from then on.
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

  // Save, open and save twice more: a file written by the editor settles after one round.
  const std::string saved = w / "saved.inp";
  std::string rounds[3];
  for (std::string& bytes : rounds) {
    s.InputFileName = saved;
    s.DataChanged = true;
    FUZZ_CHECK(syl::SaveInputFile(s));
    bytes = Get(saved);
    FUZZ_CHECK(OpenFile(s, saved));
  }
  FUZZ_CHECK(rounds[1] == rounds[2]);
  return 0;
}
