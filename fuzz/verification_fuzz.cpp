// The VERIFICATION section: any file reads without a crash, and the flags read, written and
// read again are the same flags; the window's Accept keeps or names the text no field takes
// (KeptText.h).
#include "KeptText.h"
#include "controller/Verification.h"

using namespace sylfuzz;

namespace {

// The window's flags, the lines it kept as read and the header's text after the title.
struct Flags {
  syl::VerificationFlags v;
  std::shared_ptr<const syl::KeptRecord> kept;
  syl::SectionLead lead;
};

const KeptSection<Flags>& Section() {
  static const KeptSection<Flags> s = [] {
    KeptSection<Flags> section;
    section.file = "~Verif.tmp";
    section.title = syl::kVerificationHeader;
    section.keywordCols = {11, 20};
    section.keywords = {"DATA PREP", "PROCESSING"};
    section.read = [](const std::string& path) {
      Flags f;
      f.v = syl::ReadVerification(path, &f.kept, &f.lead);
      return f;
    };
    section.write = [](const std::string& path, const Flags& f) {
      return syl::WriteVerification(path, f.v, f.kept.get(), &f.lead);
    };
    section.question = [](const Flags& f) { return syl::VerificationTextLeftOut(f.kept.get(), f.v, &f.lead); };
    section.built = [](const Flags& f) { return syl::VerificationLines(f.v); };
    section.kept = [](const Flags& f) {
      return f.kept ? std::vector<const syl::KeptRecord*>{f.kept.get()} : std::vector<const syl::KeptRecord*>{};
    };
    section.typeOver = [](Flags& f, std::size_t, std::uint32_t pick) {
      bool& flag = f.v.flag[1 + pick % syl::kVerificationFlagCount];
      flag = !flag;
    };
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
