// The DIMENSIONLESS UNIT HYDROGRAPH section and the ".duh" files: any file reads without a
// crash, and a curve read, written and read again has the same name and ratios (whole numbers
// with the added point), a ratio "0." closing a curve whose last ratio is above 0.
#include "CoreSupport.h"
#include "sections/storms/DimHyd.h"
#include "sections/storms/SeriesLines.h"

using namespace sylfuzz;

namespace {

syl::UnitHydrographCurve Read(const std::string& path) {
  syl::UnitHydrographCurve curve;
  FUZZ_CHECK(syl::ReadUnitHydrograph(path, curve));
  return curve;
}

bool Write(const std::string& path, const syl::UnitHydrographCurve& curve) {
  return syl::WriteUnitHydrograph(path, curve.name, syl::SeriesValues(curve.store, 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto [first, second] = ReadWriteRead(Bytes(data, size), "curve.duh", Read, Write);
  // A curve without ratios is written as an empty file, which has no name to read.
  if (first.ValueCount() > 0) FUZZ_CHECK(first.name == second.name);
  FUZZ_CHECK(SameRecords(
      first.store, second.store, [](int) { return true; }, [](int) { return false; }, true));
  return 0;
}
