// The identifier section: any file reads without a crash, and once written as the identifier
// window writes it, a section reads and writes back unchanged. (The first write may still
// change what was read, as the record is meant to: the minimum value gains its point, a state
// read with an empty county is written with the comma last and so is not restored again, a
// lone second description becomes the first. Bytes of the minimum value, control bytes
// included, are written as read. See fuzz/regressions/identifier_fuzz.) The window's Accept keeps
// or names the text no field takes (KeptText.h).
#include "KeptText.h"
#include "controller/Identifier.h"

using namespace sylfuzz;

namespace {

void Write(const std::string& path, const syl::IdentifierSection& s) {
  const std::string record =
      syl::BuildIdentifierRecord(s.inputMetric, s.outputMetric, s.minimumValue, s.noScreenOutput,
                                 s.place.state, s.place.county);
  FUZZ_CHECK(syl::WriteIdentifierSection(path, record, s.descriptions[0], s.descriptions[1]));
}

bool Same(const syl::IdentifierSection& a, const syl::IdentifierSection& b) {
  return a.inputMetric == b.inputMetric && a.outputMetric == b.outputMetric &&
         a.minimumValue == b.minimumValue && a.noScreenOutput == b.noScreenOutput &&
         a.place.state == b.place.state && a.place.county == b.place.county &&
         a.place.hasCounty == b.place.hasCounty && a.descriptions == b.descriptions;
}

// What the identifier window holds once loaded: the section and its record kept as read.
struct Loaded {
  syl::IdentifierSection s;
  std::shared_ptr<const syl::KeptRecord> kept;
};

std::string BuiltRecord(const syl::IdentifierSection& s) {
  return syl::BuildIdentifierRecord(s.inputMetric, s.outputMetric, s.minimumValue, s.noScreenOutput, s.place.state,
                                    s.place.county);
}

const KeptSection<Loaded>& Section() {
  static const KeptSection<Loaded> s = [] {
    KeptSection<Loaded> section;
    section.file = "~Sylvanorid.tmp";
    section.title = syl::kVersionText;
    section.indented = false;
    section.read = [](const std::string& path) {
      Loaded l{syl::ReadIdentifierSection(path), nullptr};
      l.kept = syl::KeepIdentifierRecord(l.s, [&] { return BuiltRecord(l.s); });
      return l;
    };
    // Accept's write, the descriptions as the boxes show them loaded.
    section.write = [](const std::string& path, const Loaded& l) {
      return syl::WriteIdentifierSection(path, syl::IdentifierRecordToWrite(l.kept.get(), BuiltRecord(l.s)),
                                         syl::DescriptionToWrite(l.s, 0, l.s.descriptions[0]),
                                         syl::DescriptionToWrite(l.s, 1, l.s.descriptions[1]), l.s.laterLines);
    };
    section.question = [](const Loaded& l) { return syl::IdentifierTextLeftOut(l.kept.get(), BuiltRecord(l.s)); };
    section.built = [](const Loaded& l) {
      return syl::RecordLines{BuiltRecord(l.s), l.s.descriptions[0], l.s.descriptions[1]};
    };
    section.kept = [](const Loaded& l) { return OneKept(l.kept); };
    // A unit code or the screen code chosen, or a minimum value typed.
    section.typeOver = [](Loaded& l, std::size_t, std::uint32_t pick) {
      switch (pick % 4) {
        case 0: l.s.inputMetric = !l.s.inputMetric; break;
        case 1: l.s.outputMetric = !l.s.outputMetric; break;
        case 2: l.s.noScreenOutput = !l.s.noScreenOutput; break;
        default: l.s.minimumValue = std::to_string(pick / 4 % 10);
      }
    };
    return section;
  }();
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  Put(w / "~Sylvanorid.tmp", Bytes(data, size));
  const syl::IdentifierSection first = syl::ReadIdentifierSection(w / "~Sylvanorid.tmp");
  syl::IsConvertedPrecipitation(first.descriptions[0]);
  for (int box : {3, 5, 6}) syl::CheckIdentifierField(box, first.descriptions[0]);
  Write(w / "first.tmp", first);
  Write(w / "written.tmp", syl::ReadIdentifierSection(w / "first.tmp"));
  const syl::IdentifierSection second = syl::ReadIdentifierSection(w / "written.tmp");
  Write(w / "rewritten.tmp", second);
  FUZZ_CHECK(Get(w / "written.tmp") == Get(w / "rewritten.tmp"));
  FUZZ_CHECK(Same(second, syl::ReadIdentifierSection(w / "rewritten.tmp")));
  CheckKeptText(Bytes(data, size), Section());
  return 0;
}
