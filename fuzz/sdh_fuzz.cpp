// The Stability Freeboard Data section through the model of its window: any file loads without
// a crash, and the lines written from a loaded section, loaded again, give the same entries
// (whole numbers with the added point), the same design class and the rain-table names as
// written, and the same lines; the lines an Accept writes come back whole from the input file.
#include "CoreSupport.h"
#include "KeptText.h"
#include "sections/damdesign/Sdh.h"

using namespace sylfuzz;

namespace {

syl::SdhForm Read(const std::string& path) {
  syl::SdhForm form;
  form.Load(syl::ReadSectionLines(path));
  return form;
}

bool Write(const std::string& path, const syl::SdhForm& form) { return WriteLines(path, form.SectionLines()); }

const KeptSection<DamDesignSection<syl::SdhForm>>& Section() {
  static const KeptSection<DamDesignSection<syl::SdhForm>> s = DamDesignKeptSection<syl::SdhForm>(
      "~SDH.tmp", syl::SectionHeader(syl::kSDH), syl::kSdhRainfallPlace.title, syl::kSdhFields,
      // The boxes of a frame the design class does not use take no typing.
      [](const syl::SdhForm& f, int i) { return f.available(i); });
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace SdhCombo = syl::SdhCombo;
  CheckKeptText(Bytes(data, size), Section());
  auto [first, second] = ReadWriteRead(Bytes(data, size), "~SDH.tmp", Read, Write);
  if (!first.AnythingEntered()) return 0;
  if (first.AcceptRefusal().empty()) CheckComesBackWhole(syl::kSDH, first.SectionLines());
  for (int f = 0; f < syl::kSdhFields; ++f)
    FUZZ_CHECK(SameWritten(first.text(f), second.text(f), f != syl::SdhField::Description));
  FUZZ_CHECK(syl::Trim(first.comboText(SdhCombo::DesignClass)) == second.comboText(SdhCombo::DesignClass));
  for (int c : {SdhCombo::StabilityTable, SdhCombo::FreeboardTable})
    FUZZ_CHECK(syl::WrittenRainTableName(first.comboText(c)) == second.comboText(c));
  return 0;
}
