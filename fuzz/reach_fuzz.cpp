// The STREAM REACH section: any file reads without a crash, and a section read, written and
// read again holds the same reaches, every field as read; the reach window's Accept keeps or names
// the text no field takes (KeptText.h).
#include "KeptText.h"
#include "sections/network/Reach.h"

using namespace sylfuzz;

namespace {

// Records and fields count from 1. The counts are compared first, so the loop asks neither store
// for a record that only the other has.
bool SameReaches(const syl::RecordStore& a, const syl::RecordStore& b) {
  if (a.RecCount() != b.RecCount()) return false;
  for (int k = 1; k <= a.RecCount(); ++k)
    for (int f = 1; f <= syl::kReachFields; ++f)
      if (a.Field(f, k) != b.Field(f, k)) return false;
  return true;
}

const KeptSection<syl::RecordStore>& Section() {
  // Built on the first call and reused for each later input in the same process.
  static const KeptSection<syl::RecordStore> s = [] {
    auto section = StoreSection(
        "~Reach.tmp", syl::kReachHeader, syl::kReachFieldTable, syl::ReadReachSection, syl::WriteReachSection,
        syl::ReachAcceptQuestion,
        [](const syl::RecordStore& store, int k) {
          syl::RecordLines lines;
          // A reach with a blank identifier gives no lines at all, even when it has base flow,
          // split flow or loss values.
          if (syl::IsBlankText(store.Field(syl::ReachField::Identifier, k))) return lines;
          lines.push_back(syl::ReachRecordLine(store, k));
          // The optional lines follow their reach line in this fixed order, so a reach gives one
          // to four lines.
          if (syl::HasBaseFlow(store, k)) lines.push_back(syl::BaseFlowLine(store, k));
          if (syl::HasSplitFlow(store, k)) lines.push_back(syl::SplitFlowLine(store, k));
          if (syl::HasReachLoss(store, k)) lines.push_back(syl::ReachLossLine(store, k));
          return lines;
        });
    section.keywordCols = syl::kKeywordCols;
    section.keywords = {syl::kBaseFlowKeyword, syl::kSplitFlowKeyword, syl::kReachLossKeyword};
    return section;
  }();
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  Put(w / "~Reach.tmp", Bytes(data, size));
  syl::RecordStore first, second, third;
  syl::ReadReachSection(w / "~Reach.tmp", first);
  FUZZ_CHECK(syl::WriteReachSection(w / "written.tmp", first));
  syl::ReadReachSection(w / "written.tmp", second);
  FUZZ_CHECK(syl::WriteReachSection(w / "rewritten.tmp", second));
  syl::ReadReachSection(w / "rewritten.tmp", third);
  // Both checks compare the two written files, not the raw input: one pass through the writer must
  // settle the section, and a second must change neither bytes nor fields. A difference between
  // first and second does not fail here.
  FUZZ_CHECK(Get(w / "written.tmp") == Get(w / "rewritten.tmp"));
  FUZZ_CHECK(SameReaches(second, third));
  CheckKeptText(Bytes(data, size), Section());
  return 0;
}
