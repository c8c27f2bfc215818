// The state rainfall table: any file reads without a crash, and the county storms of its
// first state's counties are written from it.
#include "CoreSupport.h"
#include "controller/RainfallData.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CoreSession();
  const std::string file = Workspace::get() / "Rainfall_Data.csv";
  Put(file, Bytes(data, size));
  syl::RainfallTable table;
  FUZZ_CHECK(syl::ReadRainfallData(file, table));
  for (const syl::StateGroup& g : table.groups) {
    table.countiesOf(g.name);
    const int state = syl::StateIndexOfCode(g.code);
    if (state >= 0) {
      for (int county = 0; county < g.count && county < 3; ++county)
        syl::WriteCountyStorms(table, state, county);
      break;
    }
  }
  return 0;
}
