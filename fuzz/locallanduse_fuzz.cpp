// The user's local land-use file: any file reads without a crash, and the entries read,
// written back and read again are the same entries (for items the quoted form can hold:
// without a double quote). Its land uses, each named by a sub-area, go through the save's
// LOCAL LAND USE rebuild (see CheckSaveRebuild).
#include "CoreSupport.h"
#include "controller/InputFile.h"
#include "controller/LocalLandUse.h"

#include <set>

using namespace sylfuzz;

namespace {

// A session whose one sub-area has a LAND AREA line for each land use of the local file (`bytes`)
// whose trimmed name fits the line's name columns, saved: the save's rebuild of LOCAL LAND USE
// gives each of those names one record, or the save refuses and writes no file. A saved file
// opens again and, when the open added nothing to the local file, saved again keeps every byte.
void CheckSaveRebuild(std::string_view bytes, const std::vector<syl::LocalLandUseEntry>& entries) {
  syl::Session& s = CoreSession();
  const Workspace& w = Workspace::get();
  s.deleteTempFiles();
  Put(s.LocalLandUseFile, bytes);
  std::vector<std::string> subArea = {"SUB-AREA:", std::string(10, ' ') + "A1        OUTLET    G1        0.52"};
  std::set<std::string> names;
  for (const syl::LocalLandUseEntry& e : entries) {
    std::string name = syl::Trim(e.Name);
    if (name.size() > 35) continue;
    name.resize(35, ' ');
    subArea.push_back(std::string(20, ' ') + "LAND AREA " + name + "0.3       B");
    names.insert(syl::Trim(e.Name));
  }
  subArea.push_back("");
  FUZZ_CHECK(WriteLines(s.TempFile[syl::kSubArea], subArea));

  const std::string saved = w / "rebuilt.inp";
  std::filesystem::remove(saved);
  s.InputFileName = saved;
  if (!syl::SaveInputFile(s)) {
    FUZZ_CHECK(!syl::FileExists(saved));
    return;
  }
  // The section as the rebuild wrote it: its header, a record for each name, its closing line; or
  // the one-blank form when no name is the local file's.
  std::vector<std::string> section;
  syl::LineReader in(s.TempFile[syl::kCurveNum]);
  for (std::string line; in.next(line);) section.push_back(line);
  const std::vector<std::string> none = {" ", ""};
  FUZZ_CHECK(names.empty() ? section == none : section.size() == names.size() + 2 && section.front() == "LOCAL LAND USE:");

  const std::string first = Get(saved);
  FUZZ_CHECK(syl::OpenInputFile(s, [](const std::string&, const std::string&) {}).named);
  if (Get(s.LocalLandUseFile) != bytes) return;
  FUZZ_CHECK(syl::SaveInputFile(s));
  FUZZ_CHECK(Get(saved) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  const std::string file = w / "Local_Land_Use_Data.txt";
  const std::string bytes = Bytes(data, size);
  Put(file, bytes);
  const std::vector<syl::LocalLandUseEntry> first = syl::ReadLocalLandUseFile(file);
  syl::IsKeptLocalLandUse(first.empty() ? syl::LocalLandUseEntry{} : first.front());
  CheckSaveRebuild(bytes, first);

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
