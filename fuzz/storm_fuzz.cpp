// The STORM ANALYSIS section: any file reads without a crash, and a section read, written and
// read again holds the same storm lines, every field as read (whole numbers with the point the
// start time, rainfall and 2-year rainfall fields add).
#include "FuzzSupport.h"
#include "sections/storms/Storm.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace StormField = syl::StormField;
  auto write = [](const std::string& path, const std::vector<syl::StormRecord>& storms) {
    return syl::WriteStormSection(path, storms);
  };
  auto [first, second] = ReadWriteRead(Bytes(data, size), "~Storm.tmp", syl::ReadStormSection, write);
  std::size_t k = 0;
  for (const syl::StormRecord& storm : first) {
    if (storm.blank()) continue;
    FUZZ_CHECK(k < second.size());
    for (int f = 1; f <= syl::kStormFields; ++f) {
      const bool real = f == StormField::StartTime || f == StormField::Rainfall || f == StormField::Rain2yr;
      FUZZ_CHECK(SameWritten(storm.field(f), second[k].field(f), real));
    }
    ++k;
  }
  FUZZ_CHECK(k == second.size());
  for (const syl::StormRecord& storm : first) syl::AntecedentOption(storm.field(StormField::Antecedent));
  return 0;
}
