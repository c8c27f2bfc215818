// The climatic-index station file and its look-up: any file reads without a crash, and picking
// states, counties and stations shows either "Not Found" or the index of a station read.
#include "FuzzSupport.h"
#include "sections/damdesign/ClimaticIndex.h"

#include <algorithm>

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = Workspace::get() / syl::kStationFileName;
  Put(file, Bytes(data, size));
  std::vector<syl::StationRecord> records;
  FUZZ_CHECK(syl::ReadStationFile(file, records));
  auto sane = [&](const syl::StationLookup& lookup) {
    if (lookup.output() == syl::kNotFound) return true;
    return std::any_of(records.begin(), records.end(),
                       [&](const syl::StationRecord& r) { return r.climaticIndex == lookup.output(); });
  };
  syl::StationLookup lookup(records);
  lookup.Open();
  // A line beginning with a TAB has no state: the list names states, so such stations stand in
  // none (see fuzz/regressions/climaticindex_fuzz).
  FUZZ_CHECK(std::all_of(records.begin(), records.end(), [](const syl::StationRecord& r) { return r.state.empty(); }) ||
             !lookup.states().empty());
  FUZZ_CHECK(sane(lookup));
  // A few of each list, picked as a user picks them: enough to reach every rule, few enough to
  // stay fast on a long file.
  const std::vector<std::string> states = lookup.states();
  for (std::size_t s = 0; s < states.size() && s < 3; ++s) {
    lookup.stateChanged(states[states.size() - 1 - s]);
    FUZZ_CHECK(sane(lookup));
    const std::vector<std::string> counties = lookup.counties();
    for (std::size_t c = 0; c < counties.size() && c < 3; ++c) {
      lookup.countyChanged(counties[counties.size() - 1 - c]);
      if (!lookup.stations().empty()) lookup.stationChanged(lookup.stations().back());
      FUZZ_CHECK(sane(lookup));
      lookup.okEnabled();
    }
  }
  return 0;
}
