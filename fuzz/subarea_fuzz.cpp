// The SUB-AREA section through the editor's sub-area table: any file reads without a crash;
// written and read again it holds the same sub-areas with the same record fields (whole numbers
// with the added point) and the land-use rows of a positive area (every row of one written as
// read); and a section written once
// settles after two rounds. (Detail lines are written in the forms their windows keep, so a
// detail field is only held to settling. A LAG TC line holding a slope without a length and a
// contour length is written for the contour length, but in the slope form, which drops it; the
// line then holds a slope alone and is not written again: see fuzz/regressions/subarea_fuzz.)
#include "CoreSupport.h"
#include "sections/watershed/SubArea.h"

using namespace sylfuzz;

namespace {

syl::SubAreaTable Read(const std::string& path) {
  CoreSession().TempFile[syl::kSubArea] = path;
  syl::ReadSubAreaTemp();
  return syl::SubAreaData();
}

bool Write(const std::string& path, const syl::SubAreaTable& table) {
  CoreSession().TempFile[syl::kSubArea] = path;
  syl::SubAreaData() = table;
  return syl::WriteSubAreaTemp();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace syl::SubAreaField;
  auto [first, second] = ReadWriteRead(Bytes(data, size), "~SubArea.tmp", Read, Write, 2);
  FUZZ_CHECK(first.Count() == second.Count());
  for (int i = 1; i <= first.Count(); ++i) {
    // The record line's fields, but the time of concentration, which the writer blanks beside
    // velocity-method segments.
    for (const syl::FieldSpec& f : syl::kSubAreaRecordFields)
      if (f.field != Tc)
        FUZZ_CHECK(SameWritten(first.Field(f.field, i), second.Field(f.field, i), f.kind == syl::FieldKind::Real,
                               static_cast<std::size_t>(f.cols.width())));
    // A sub-area whose lines hold text outside its fields is written as read, every land-use row
    // with it; the writer builds the rows of a positive area only.
    std::vector<syl::LandUseRow> kept;
    const syl::SubArea& a = first.At(i);
    for (int r = a.firstLandUse; r >= 1 && r <= a.lastLandUse; ++r)
      if (a.kept || syl::LeadingNumber(first.Row(r).area) > 0) kept.push_back(first.Row(r));
    const syl::SubArea& b = second.At(i);
    const int count = b.firstLandUse == 0 ? 0 : b.lastLandUse - b.firstLandUse + 1;
    FUZZ_CHECK(static_cast<int>(kept.size()) == count);
    for (int r = 0; r < count; ++r) {
      const syl::LandUseRow& row = second.Row(b.firstLandUse + r);
      FUZZ_CHECK(kept[r].name == row.name && kept[r].soilGroup == row.soilGroup);
      FUZZ_CHECK(SameWritten(kept[r].area, row.area, true));
    }
  }
  return 0;
}
