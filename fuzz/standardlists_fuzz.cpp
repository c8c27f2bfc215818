// The standard lists and tables of the shared data folder and the section files they are
// read beside: the input stands for the distribution list, the unit-hydrograph list, a rain
// table and the RAINFALL DISTRIBUTION and STORM ANALYSIS temporary files at once.
#include "CoreSupport.h"
#include "controller/StandardLists.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  syl::Session& s = CoreSession();
  const std::string bytes = Bytes(data, size);
  Put(syl::RainTypesFile(), bytes);
  Put(syl::DuhListFile(), bytes);
  Put(syl::RainTableFolder() + "TypeII.tbl", bytes);
  Put(s.TempFile[syl::kRainDist], bytes);
  Put(s.TempFile[syl::kStorm], bytes);

  syl::LoadRainTypes();
  syl::LoadDuhList();
  syl::RainTableFileOf("Type II");
  syl::RainTypeNameOfFile("TypeII.tbl");
  syl::RainTableListNames();
  syl::RainTableComboNames();
  syl::UnitHydrographComboNames();
  syl::ListFieldReader fields(syl::RainTypesFile());
  for (std::string field; fields.next(field);) {
  }
  syl::AddRainfallDistribution("II");
  return 0;
}
