// Opening any file as an input file and saving it again, with a local land-use file present:
// no crash, the file's local land uses reach the local file once, and a file saved, opened and
// saved again keeps every byte. A save that names a local land use whose curve number cannot
// stand in its 5 columns is refused with a message and leaves the old file as it was.
// Every line of the file that holds text goes into a temporary file or is named by the open's
// message, and a save over the file asks before it leaves out what the open did not take.
#include "CoreSupport.h"
#include "controller/InputFile.h"
#include "controller/LocalLandUse.h"
#include "toolkit/SectionFile.h"

#include <algorithm>
#include <iterator>
#include <set>

using namespace sylfuzz;

namespace {

// Sod farm's curve numbers are written shortened ("80.00"); Tree nursery's 77.5555 cannot be.
const char* const kLocalLandUse =
    "\"Orchard, terraced\",\"41\",\"62\",\"75\",\"80\"\r\n\"Vineyard\",\"45\",\"66\",\"77\",\"83\"\r\n"
    "\"Sod farm\",\"49.000\",\"69.0000\",\"79\",\"80.000\"\r\n\"Tree nursery\",\"43\",\"65\",\"77.5555\",\"82\"\r\n"
    "\"\",\"\",\"\",\"\",\"\"\r\n";

bool OpenFile(syl::Session& s, const std::string& path, std::string* message = nullptr) {
  s.InputFileName = path;
  return syl::OpenInputFile(s, [message](const std::string& text, const std::string&) {
           if (message) *message += text;
         }).named;
}

// A line as the open may put it into a temporary file: a header moved to column 1, a version
// text brought up to the current one. Lines are compared so.
std::string Normal(std::string_view line) {
  const size_t span = std::min<size_t>(40, line.size());
  std::string out = syl::Trim(line.substr(0, span)) + std::string(line.substr(span));
  if (out.size() >= 22) {
    const std::string head = syl::ToUpper(out.substr(0, 22));
    if (head.rfind("SYLVANOR: VERSION ", 0) == 0) out.replace(0, 22, syl::kVersionText);
  }
  return out;
}

// The lines with text of a file, as the open reads them.
std::multiset<std::string> TextLines(const std::string& path) {
  std::multiset<std::string> lines;
  syl::LineReader in(path);
  std::string line;
  while (in.next(line))
    if (!syl::IsBlankLine(line)) lines.insert(Normal(line));
  return lines;
}

size_t Untaken(const syl::Session& s) {
  size_t lines = 0;
  for (const syl::UntakenRun& r : s.Untaken) lines += r.lines;
  return lines;
}

// The lines of `from` that `in` does not hold.
std::multiset<std::string> Missing(const std::multiset<std::string>& from, const std::multiset<std::string>& in) {
  std::multiset<std::string> missing;
  std::set_difference(from.begin(), from.end(), in.begin(), in.end(), std::inserter(missing, missing.end()));
  return missing;
}

// Opened: every line with text is in a temporary file or in a run the message names.
void CheckEveryLineIsTakenOrNamed(const syl::Session& s, const std::string& input, const std::string& message) {
  const std::multiset<std::string> lines = TextLines(input);
  std::multiset<std::string> taken;
  for (int section = 1; section <= syl::kCurveNum; ++section) taken.merge(TextLines(s.TempFile[section]));
  FUZZ_CHECK(Missing(taken, lines).empty());  // nothing in a temporary file that the file does not hold
  FUZZ_CHECK(lines.size() == taken.size() + Untaken(s));
  FUZZ_CHECK(s.Untaken.empty() || message.find(syl::UntakenReport(s.Untaken)) != std::string::npos);
}

// Saved over the file it was opened from, every question answered Yes: what the saved file no
// longer holds was named (the LOCAL LAND USE section is rebuilt from the sub-areas at every save).
void CheckASaveOverTheFileNamesWhatGoes(syl::Session& s, const std::string& input) {
  const std::multiset<std::string> lines = TextLines(input);
  const std::multiset<std::string> landUses = TextLines(s.TempFile[syl::kCurveNum]);
  const size_t untaken = Untaken(s);
  std::vector<std::string> asked;
  s.DataChanged = true;
  const bool done = syl::SaveInputFile(s, {}, [&](const std::string& q) {
    asked.push_back(q);
    return true;
  });
  FUZZ_CHECK(untaken == 0 || (!asked.empty() && asked.front().rfind("Saving over ", 0) == 0));
  if (!done) return;
  FUZZ_CHECK(s.Untaken.empty());
  const std::multiset<std::string> missing = Missing(Missing(lines, TextLines(input)), landUses);
  FUZZ_CHECK(missing.size() <= untaken);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  syl::Session& s = CoreSession();
  const Workspace& w = Workspace::get();
  Put(s.LocalLandUseFile, kLocalLandUse);
  const std::string input = w / "basin.inp";
  Put(input, Bytes(data, size));
  s.DataChanged = false;
  std::string message;
  const bool named = OpenFile(s, input, &message);
  CheckEveryLineIsTakenOrNamed(s, input, message);
  if (!named) return 0;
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

  FUZZ_CHECK(OpenFile(s, input));
  CheckASaveOverTheFileNamesWhatGoes(s, input);
  return 0;
}
