// The Principal Spillway Data section through the model of its window: any file loads without
// a crash, and the lines written from a loaded section, loaded again, give the same entries
// (whole numbers with the added point; computed values computed again) and the same lines; the
// lines an Accept writes come back whole from the input file; Accept keeps or names the text no
// field takes (KeptText.h).
#include "CoreSupport.h"
#include "KeptText.h"
#include "sections/damdesign/Psh.h"

using namespace sylfuzz;

namespace {

syl::PshForm Read(const std::string& path) {
  syl::PshForm form;
  form.Load(syl::ReadSectionLines(path));
  return form;
}

bool Write(const std::string& path, const syl::PshForm& form) { return WriteLines(path, form.SectionLines()); }

const KeptSection<DamDesignSection<syl::PshForm>>& Section() {
  static const KeptSection<DamDesignSection<syl::PshForm>> s = DamDesignKeptSection<syl::PshForm>(
      "~PSH.tmp", syl::SectionHeader(syl::kPSH), syl::kPshRainfallPlace.title, syl::kPshFields,
      [](const syl::PshForm& f, int i) { return f.enabled(i); });
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckKeptText(Bytes(data, size), Section());
  auto [first, second] = ReadWriteRead(Bytes(data, size), "~PSH.tmp", Read, Write);
  if (!first.AnythingEntered()) return 0;
  if (first.AcceptRefusal().empty()) CheckComesBackWhole(syl::kPSH, first.SectionLines());
  FUZZ_CHECK(first.indexComputed() == second.indexComputed() && first.runoffBasis() == second.runoffBasis());
  for (int f = 0; f < syl::kPshFields; ++f)
    if (first.enabled(f)) FUZZ_CHECK(SameWritten(first.text(f), second.text(f), f != syl::PshField::Description));
  return 0;
}
