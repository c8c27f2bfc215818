// The SUB-AREA section through the editor's sub-area table: any file reads without a crash;
// written and read again it holds the same sub-areas with the same record fields (whole numbers
// with the added point) and the land-use rows of a positive area (every row of one written as
// read); and a section written once
// settles after two rounds. (Detail lines are written in the forms their windows keep, so a
// detail field is only held to settling. A LAG TC line holding a slope without a length and a
// contour length, written from its fields, is written for the contour length, but in the slope
// form, which drops it; the line then holds a slope alone and is not written again: see
// fuzz/regressions/subarea_fuzz. Unchanged, such a sub-area is written as read.)
// The sub-area window's Accept keeps or names the text no field takes (KeptText.h).
#include "CoreSupport.h"
#include "KeptText.h"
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

const KeptSection<syl::SubAreaTable>& Section() {
  static const KeptSection<syl::SubAreaTable> s = [] {
    KeptSection<syl::SubAreaTable> section;
    section.file = "~SubArea.tmp";
    section.title = syl::kSubAreaHeader;
    section.keywordCols = syl::kKeywordCols;
    section.keywords = {syl::kSheetKeyword,    syl::kShallowKeyword,  syl::kChannelKeyword, syl::kLandAreaKeyword,
                        syl::kWeightCnKeyword, syl::kCnAdjustKeyword, syl::kLagTcKeyword};
    section.read = [](const std::string& path) {
      syl::SubAreaTable table;
      table.Read(path);
      return table;
    };
    section.write = [](const std::string& path, const syl::SubAreaTable& table) {
      syl::SubAreaTable written = table;
      return written.Write(path);
    };
    section.question = [](const syl::SubAreaTable& table) { return table.TextLeftOutQuestion(); };
    section.built = [](const syl::SubAreaTable& table) {
      syl::SubAreaTable fields = table;
      for (int i = 1; i <= fields.Count(); ++i) fields.At(i).kept = nullptr;
      const std::string path = Workspace::get() / "built.tmp";
      FUZZ_CHECK(fields.Write(path));
      syl::RecordLines lines;
      const std::string written = Get(path);
      for (const auto& line : kepttext::SplitLines(written)) lines.emplace_back(line.text);
      return lines;
    };
    section.kept = [](const syl::SubAreaTable& table) {
      return StoreKept(table, [&](int i) { return table.At(i).kept.get(); });
    };
    section.typeOver = [](syl::SubAreaTable& table, std::size_t which, std::uint32_t pick) {
      const int i = KeptRecordNumber(table.Count(), [&](int k) { return table.At(k).kept.get(); }, which);
      TypeOverField(table, i, syl::kSubAreaRecordFields, syl::kSubAreaFields, pick);
    };
    return section;
  }();
  return s;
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
  CheckKeptText(Bytes(data, size), Section());
  return 0;
}
