// Opening any file as an input file and saving it again, with a local land-use file present:
// no crash, the file's local land uses reach the local file once, and a file saved, opened and
// saved again keeps every byte. A save that names a local land use whose curve number cannot
// stand in its 5 columns is refused with a message and leaves the old file as it was.
#include "CoreSupport.h"
#include "controller/InputFile.h"
#include "controller/LocalLandUse.h"

using namespace sylfuzz;

namespace {

// Sod farm's curve numbers are written shortened ("80.00"); Tree nursery's 77.5555 cannot be.
const char* const kLocalLandUse =
    "\"Orchard, terraced\",\"41\",\"62\",\"75\",\"80\"\r\n\"Vineyard\",\"45\",\"66\",\"77\",\"83\"\r\n"
    "\"Sod farm\",\"49.000\",\"69.0000\",\"79\",\"80.000\"\r\n\"Tree nursery\",\"43\",\"65\",\"77.5555\",\"82\"\r\n"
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

  // Saved, opened and saved again: every byte stays, and the saved file opens. Only the first save
  // can be refused: what an open merges into the local file fits the section's columns.
  const std::string saved = w / "saved.inp";
  const std::string old = "an older file\r\n";
  Put(saved, old);
  std::string rounds[2];
  for (std::string& bytes : rounds) {
    s.InputFileName = saved;
    s.DataChanged = true;
    std::string refusal;
    const bool done = syl::SaveInputFile(s, [&](const std::string& text, const std::string&) { refusal = text; });
    if (!done && &bytes == &rounds[0]) {
      FUZZ_CHECK(refusal.find("in file " + s.LocalLandUseFile + " cannot be written") != std::string::npos);
      FUZZ_CHECK(Get(saved) == old && s.DataChanged);
      return 0;
    }
    FUZZ_CHECK(done && refusal.empty());
    bytes = Get(saved);
    FUZZ_CHECK(OpenFile(s, saved));
  }
  FUZZ_CHECK(rounds[0] == rounds[1]);
  FUZZ_CHECK(Get(s.LocalLandUseFile) == local);
  return 0;
}
