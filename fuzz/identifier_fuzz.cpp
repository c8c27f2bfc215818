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

// The record and descriptions as the window's Accept builds them from what it loaded, untouched.
syl::RecordLines AcceptLines(const syl::IdentifierSection& s) {
  return {syl::BuildIdentifierRecord(s.inputMetric, s.outputMetric, s.minimumValue, s.noScreenOutput, s.place.state,
                                     s.place.county),
          syl::DescriptionToWrite(s, 0, s.descriptions[0]), syl::DescriptionToWrite(s, 1, s.descriptions[1])};
}

const KeptSection<syl::IdentifierSection>& Section() {
  static const KeptSection<syl::IdentifierSection> s = [] {
    KeptSection<syl::IdentifierSection> section;
    section.file = "~Sylvanorid.tmp";
    section.title = syl::kVersionText;
    section.indented = false;
    section.read = syl::ReadIdentifierSection;
    section.write = [](const std::string& path, const syl::IdentifierSection& s) {
      const syl::RecordLines lines = AcceptLines(s);
      return syl::WriteIdentifierSection(path, lines[0], lines[1], lines[2], s.laterLines);
    };
    section.question = [](const syl::IdentifierSection&) { return std::string(); };
    section.built = [](const syl::IdentifierSection& s) {
      syl::RecordLines lines = AcceptLines(s);
      lines[1] = s.descriptions[0];
      lines[2] = s.descriptions[1];
      return lines;
    };
    section.kept = [](const syl::IdentifierSection&) { return std::vector<const syl::KeptRecord*>(); };
    section.typeOver = [](syl::IdentifierSection&, std::size_t, std::uint32_t) {};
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
