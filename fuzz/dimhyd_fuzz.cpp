// The DIMENSIONLESS UNIT HYDROGRAPH section and the ".duh" files: any file reads without a
// crash, and a curve read, written and read again has the same name and ratios (whole numbers
// with the added point), a ratio "0." closing a curve whose last ratio is above 0; the window's
// Accept keeps or names the text no field takes (KeptText.h).
#include "CoreSupport.h"
#include "KeptText.h"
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

const KeptSection<syl::UnitHydrographCurve>& Section() {
  static const KeptSection<syl::UnitHydrographCurve> s = [] {
    KeptSection<syl::UnitHydrographCurve> section;
    section.file = "~DimHyd.tmp";
    section.title = syl::kDimHydHeader;
    section.read = Read;
    section.write = [](const std::string& path, const syl::UnitHydrographCurve& curve) {
      return syl::WriteUnitHydrograph(path, curve.name, syl::SeriesValues(curve.store, 1), curve.kept.get());
    };
    section.question = [](const syl::UnitHydrographCurve& curve) {
      return syl::UnitHydrographTextLeftOut(curve.kept.get(), curve.name, syl::SeriesValues(curve.store, 1));
    };
    section.built = [](const syl::UnitHydrographCurve& curve) {
      return syl::UnitHydrographLines(curve.name, syl::SeriesValues(curve.store, 1));
    };
    section.kept = [](const syl::UnitHydrographCurve& curve) { return OneKept(curve.kept); };
    // The name, or a ratio.
    section.typeOver = [](syl::UnitHydrographCurve& curve, std::size_t, std::uint32_t pick) {
      const int count = curve.ValueCount();
      if (pick % 2 == 0 || count == 0)
        curve.name = TypedValue(syl::FieldKind::Identifier, 10, pick / 2);
      else
        curve.store.Entry(1, curve.store.RecFirstRow(1) + static_cast<int>(pick / 2 % static_cast<unsigned>(count))) =
            "0." + std::to_string(pick % 10);
    };
    return section;
  }();
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto [first, second] = ReadWriteRead(Bytes(data, size), "curve.duh", Read, Write);
  // A curve without ratios is written as an empty file, which has no name to read.
  if (first.ValueCount() > 0) FUZZ_CHECK(first.name == second.name);
  FUZZ_CHECK(SameRecords(
      first.store, second.store, [](int) { return true; }, [](int) { return false; }, true));
  CheckKeptText(Bytes(data, size), Section());
  return 0;
}
