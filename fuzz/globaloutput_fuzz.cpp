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

const KeptSection<OneRecordSection<syl::GlobalOutput>>& Section() {
  static const auto s = OneRecordKeptSection<syl::GlobalOutput>(
      "~Global.tmp", syl::kGlobalOutputHeader, syl::ReadGlobalOutput, syl::WriteGlobalOutput,
      syl::GlobalOutputTextLeftOut,
      [](const syl::GlobalOutput& g) {
        return g.entered() ? syl::RecordLines{syl::GlobalOutputRecord(g)} : syl::RecordLines{};
      },
      // A value typed, or a code chosen.
      [](syl::GlobalOutput& g, std::uint32_t pick) {
        const std::string value = std::to_string(pick / 8 % 4);
        switch (pick % 8) {
          case 0: g.precision = value; break;
          case 1: g.minimumFlow = value; break;
          case 2: g.timeIncrement = value; break;
          default: {
            auto& codes = pick % 2 ? g.subArea : g.reach;
            codes[pick / 8 % syl::kGlobalCodes] = !codes[pick / 8 % syl::kGlobalCodes];
          }
        }
      });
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
