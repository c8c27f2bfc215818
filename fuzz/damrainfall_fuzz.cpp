// The 2-year 24-hour rainfall that each dam-design window's Accept puts into the other section's
// file, the input standing for that file (of either section): rainfalls the file itself holds,
// in its own and in the other section's place, one cleared and one typed. Where the Accept is not
// refused, the file is rewritten with the rainfall in its columns, the columns before them and
// every other line kept, and the columns after them as the place says; the other window takes
// the rainfall back; a section that came back whole from the input file still does with a
// rainfall in place.
#include "CoreSupport.h"
#include "sections/damdesign/DamDesign.h"

#include <limits>
#include <optional>
#include <set>

using namespace sylfuzz;

namespace {

std::vector<std::string> Lines(const std::string& path) {
  return syl::ReadSectionLines(path, std::numeric_limits<int>::max());
}

// The line `after` that the rainfall makes of line `before` in the columns of `place`.
void CheckRewrittenLine(const std::string& before, const std::string& after, const syl::RainfallPlace& place,
                        const std::string& rainfall) {
  const std::size_t first = static_cast<std::size_t>(place.columns.first - 1);
  const std::size_t width = static_cast<std::size_t>(place.columns.width());
  std::string head = before.substr(0, std::min(first, before.size()));
  head.resize(first, ' ');
  std::string field = rainfall;
  field.resize(width, ' ');
  const std::string tail = before.size() > first + width ? before.substr(first + width) : "";
  FUZZ_CHECK(after == head + field + tail);
}

// The Accept of the window whose rainfall goes to `place` in the file of `section`, that file
// holding `bytes`: true when it rewrote the file.
bool Accept(const std::string& bytes, int section, const syl::RainfallPlace& place, const std::string& rainfall) {
  const std::string& path = CoreSession().TempFile[section];
  Put(path, bytes);
  const std::vector<std::string> before = Lines(path);
  const std::string refusal = syl::RainfallRefusal(path, place, rainfall);
  FUZZ_CHECK(Get(path) == bytes);  // the refusal reads the file and leaves it alone
  if (!refusal.empty()) {
    // Only a section that the open reads whole is refused, and only when the rainfall would stand
    // after two blank lines.
    FUZZ_CHECK(!syl::LostAtOpen(before) && static_cast<int>(before.size()) >= place.line);
    return false;
  }
  const syl::KeptInStep kept = syl::WriteRainfallAt(path, place, rainfall);
  if (static_cast<int>(before.size()) < place.line) {
    FUZZ_CHECK(kept == syl::KeptInStep::TooShort && Get(path) == bytes);
    return false;
  }
  FUZZ_CHECK(kept == syl::KeptInStep::Rewritten);
  const std::vector<std::string> after = Lines(path);
  FUZZ_CHECK(after.size() == before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (static_cast<int>(i) + 1 == place.line)
      CheckRewrittenLine(before[i], after[i], place, rainfall);
    else
      FUZZ_CHECK(after[i] == before[i]);
  }
  const std::optional<std::string> taken = syl::LineColumnsValue(path, place.line, place.columns);
  FUZZ_CHECK(taken.value_or("") == syl::Trim(rainfall));
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  syl::Session& s = CoreSession();
  const std::string bytes = Bytes(data, size);
  const std::string held = Workspace::get() / "held.tmp";
  Put(held, bytes);
  // A rainfall cleared, one typed to the box's width, and those the file holds in either place.
  const std::string typed = " 123456789";
  std::set<std::string> rainfalls = {""};
  for (const syl::RainfallPlace* place : {&syl::kPshRainfallPlace, &syl::kSdhRainfallPlace})
    if (std::optional<std::string> value = syl::LineColumnsValue(held, place->line, place->columns))
      rainfalls.insert(*value);
  const std::size_t lineCount = Lines(held).size();
  for (const syl::RainfallPlace* place : {&syl::kPshRainfallPlace, &syl::kSdhRainfallPlace}) {
    const int section = place == &syl::kPshRainfallPlace ? syl::kPSH : syl::kSDH;
    s.deleteTempFiles();
    for (const std::string& rainfall : rainfalls) Accept(bytes, section, *place, rainfall);
    // The typed rainfall, with the section saved into the input file and opened before and after.
    bool cameBackWhole = false;
    if (lineCount >= static_cast<std::size_t>(place->line)) {
      Put(s.TempFile[section], bytes);
      cameBackWhole = ComeBackWhole({section});
    }
    if (Accept(bytes, section, *place, typed) && cameBackWhole) FUZZ_CHECK(ComeBackWhole({section}));
  }
  return 0;
}
