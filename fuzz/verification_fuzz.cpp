// The VERIFICATION section: any file reads without a crash, and the flags read, written and
// read again are the same flags; the window's Accept keeps or names the text no field takes
// (KeptText.h).
#include "KeptText.h"
#include "controller/Verification.h"

using namespace sylfuzz;

namespace {

const KeptSection<OneRecordSection<syl::VerificationFlags>>& Section() {
  static const auto s = [] {
    auto section = OneRecordKeptSection<syl::VerificationFlags>(
        "~Verif.tmp", syl::kVerificationHeader, syl::ReadVerification, syl::WriteVerification,
        syl::VerificationTextLeftOut, syl::VerificationLines, [](syl::VerificationFlags& v, std::uint32_t pick) {
          bool& flag = v.flag[1 + pick % syl::kVerificationFlagCount];
          flag = !flag;
        });
    section.keywordCols = {11, 20};
    section.keywords = {"DATA PREP", "PROCESSING"};
    return section;
  }();
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  Put(w / "~Verif.tmp", Bytes(data, size));
  const syl::VerificationFlags first = syl::ReadVerification(w / "~Verif.tmp");
  FUZZ_CHECK(syl::WriteVerification(w / "written.tmp", first));
  FUZZ_CHECK(syl::ReadVerification(w / "written.tmp").flag == first.flag);
  CheckKeptText(Bytes(data, size), Section());
  return 0;
}
