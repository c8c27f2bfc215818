// The GLOBAL OUTPUT section: any file reads without a crash, and a section read, written and
// read again holds the same codes, the hidden peak summary codes included, and the same
// values, the last two in their real-number form ("3" comes back as "3."). A second write
// gives the same bytes. The window's Accept keeps or names the text no field takes (KeptText.h).
#include "KeptText.h"
#include "controller/GlobalOutput.h"

#include <string>

using namespace sylfuzz;

namespace {

bool Same(const syl::GlobalOutput& read, const syl::GlobalOutput& again) {
  return read.subArea == again.subArea && read.reach == again.reach && read.precision == again.precision &&
         SameWritten(read.minimumFlow, again.minimumFlow, true) &&
         SameWritten(read.timeIncrement, again.timeIncrement, true);
}

// The window's options, the lines it kept as read and the header's text after the title.
struct Options {
  syl::GlobalOutput g;
  std::shared_ptr<const syl::KeptRecord> kept;
  syl::SectionLead lead;
};

const KeptSection<Options>& Section() {
  static const KeptSection<Options> s = [] {
    KeptSection<Options> section;
    section.file = "~Global.tmp";
    section.title = syl::kGlobalOutputHeader;
    section.read = [](const std::string& path) {
      Options o;
      o.g = syl::ReadGlobalOutput(path, &o.kept, &o.lead);
      return o;
    };
    section.write = [](const std::string& path, const Options& o) {
      return syl::WriteGlobalOutput(path, o.g, o.kept.get(), &o.lead);
    };
    section.question = [](const Options& o) { return syl::GlobalOutputTextLeftOut(o.kept.get(), o.g, &o.lead); };
    section.built = [](const Options& o) {
      return o.g.entered() ? syl::RecordLines{syl::GlobalOutputRecord(o.g)} : syl::RecordLines{};
    };
    section.kept = [](const Options& o) {
      return o.kept ? std::vector<const syl::KeptRecord*>{o.kept.get()} : std::vector<const syl::KeptRecord*>{};
    };
    // A value typed, or a code chosen.
    section.typeOver = [](Options& o, std::size_t, std::uint32_t pick) {
      const std::string value = std::to_string(pick / 8 % 4);
      switch (pick % 8) {
        case 0: o.g.precision = value; break;
        case 1: o.g.minimumFlow = value; break;
        case 2: o.g.timeIncrement = value; break;
        default: {
          auto& codes = pick % 2 ? o.g.subArea : o.g.reach;
          codes[pick / 8 % syl::kGlobalCodes] = !codes[pick / 8 % syl::kGlobalCodes];
        }
      }
    };
    return section;
  }();
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  Put(w / "~Global.tmp", Bytes(data, size));
  const syl::GlobalOutput first = syl::ReadGlobalOutput(w / "~Global.tmp");
  syl::CheckGlobalField(1, first.precision);
  syl::CheckGlobalField(2, first.minimumFlow);
  syl::CheckGlobalField(3, first.timeIncrement);
  FUZZ_CHECK(syl::WriteGlobalOutput(w / "written.tmp", first));
  const syl::GlobalOutput second = syl::ReadGlobalOutput(w / "written.tmp");
  FUZZ_CHECK(Same(first, second));
  FUZZ_CHECK(syl::WriteGlobalOutput(w / "rewritten.tmp", second));
  FUZZ_CHECK(Get(w / "written.tmp") == Get(w / "rewritten.tmp"));
  CheckKeptText(Bytes(data, size), Section());
  return 0;
}
