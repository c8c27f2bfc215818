// The state rainfall table: any file reads without a crash, and the county storms of its first
// state's counties are written from it. The shared data folder lists the standard distributions,
// Types I and II with tables of their own and Type IA without one; the input stands for the
// Type III table as well. Storms written come back one a depth, in order, each naming the same
// rain table, which the RAINFALL DISTRIBUTION section holds when it is one of the folder's; both
// sections, written from the folder's tables, come back whole from the input file.
#include "CoreSupport.h"
#include "controller/RainfallData.h"
#include "controller/StandardLists.h"
#include "sections/storms/Storm.h"

using namespace sylfuzz;

namespace {

// The list of standard distributions and their tables. Type I's record line ends before its
// description; Type II's stands after a blank line, with blank lines between its rows.
const char* const kRainTypes = "Type I,TypeI.tbl\r\nType II,TypeII.tbl\r\nType III,TypeIII.tbl\r\nType IA,TypeIA.txt\r\n";
const char* const kTypeI =
    "          TYPE I     2.4\r\n"
    "                    0.        .1        .3        .7        1.        \r\n";
const char* const kTypeII =
    "\r\n"
    "          TYPE II             2.4       standard table\r\n"
    "                    0.        .05       .1        .2        .35       \r\n"
    "   \r\n"
    "                    .6        .75       .85       .92       .97       \r\n"
    "\r\n"
    "                    1.        \r\n";

// The storm of each return period, the 1-year one first.
const char* const kStormIds[7] = {"1-yr", "2-yr", "5-yr", "10-yr", "25-yr", "50-yr", "100-yr"};

void PutSharedData() {
  static const bool ready = [] {
    CoreSession();
    Put(syl::RainTypesFile(), kRainTypes);
    Put(syl::RainTableFolder() + "TypeI.tbl", kTypeI);
    Put(syl::RainTableFolder() + "TypeII.tbl", kTypeII);
    syl::LoadRainTypes();
    return true;
  }();
  (void)ready;
}

// The identifier that a table file's first line longer than 20 characters gives in columns 11-20.
std::string RecordIdentifier(const char* table) {
  const std::string text = table;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    const std::string line = text.substr(at, end - at);
    if (line.size() > 20) return syl::Trim(line.substr(10, 10));
    at = end + 2;
  }
  return {};
}

// The county storms written for a station: the checks named above.
void CheckCountyStorms(const syl::RainfallStation& station) {
  const syl::Session& s = syl::session();
  const std::vector<syl::StormRecord> storms = syl::ReadStormSection(s.TempFile[syl::kStorm]);
  std::size_t k = 0;
  for (int slot = 0; slot < 7; ++slot) {
    if (station.depth[static_cast<std::size_t>(slot)].empty()) continue;
    FUZZ_CHECK(k < storms.size());
    FUZZ_CHECK(storms[k].field(syl::StormField::Storm) == kStormIds[slot]);
    FUZZ_CHECK(storms[k].field(syl::StormField::RainTable) == storms.front().field(syl::StormField::RainTable));
    ++k;
  }
  FUZZ_CHECK(k == storms.size());
  const char* table = station.rainType == "I" ? kTypeI : station.rainType == "II" ? kTypeII : nullptr;
  if (table && !storms.empty()) {
    const std::string id = RecordIdentifier(table);
    FUZZ_CHECK(storms.front().field(syl::StormField::RainTable) == id);
    bool held = false;
    syl::LineReader in(s.TempFile[syl::kRainDist]);
    for (std::string line; in.next(line);) held = held || (syl::IsMainLine(line) && syl::ColumnValue(line, syl::kIdentifierCols) == id);
    FUZZ_CHECK(held);
  }
  // The input as a table is no standard table: its lines may hold text in columns 1-10, where
  // the open begins a section.
  if (station.rainType != "III") FUZZ_CHECK(ComeBackWhole({syl::kStorm, syl::kRainDist}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PutSharedData();
  const std::string bytes = Bytes(data, size);
  const std::string file = Workspace::get() / "Rainfall_Data.csv";
  Put(file, bytes);
  Put(syl::RainTableFolder() + "TypeIII.tbl", bytes);
  syl::RainfallTable table;
  FUZZ_CHECK(syl::ReadRainfallData(file, table));
  for (const syl::StateGroup& g : table.groups) {
    table.countiesOf(g.name);
    const int state = syl::StateIndexOfCode(g.code);
    if (state >= 0) {
      for (int county = 0; county < g.count && county < 3; ++county) {
        CoreSession().deleteTempFiles();
        if (syl::WriteCountyStorms(table, state, county))
          CheckCountyStorms(table.stations[static_cast<std::size_t>(g.first + county)]);
      }
      break;
    }
  }
  return 0;
}
