// The watershed schematic's network reader and tree layout: any input file loads and lays out
// without a crash, hang or leak, twice into the same tables as the window reloads; the tables
// hold their own rows (every link names a row of the network) and every icon shown has a
// finite place.
#include "FuzzSupport.h"
#include "schematic/Schematic.h"

#include <cmath>

using namespace sylfuzz;

namespace {

constexpr syl::IconSize kIcon{40, 30};

void CheckTables(const syl::SchematicModel& m) {
  FUZZ_CHECK(m.ElementCount >= 0 && static_cast<int>(m.Elements.size()) > m.ElementCount);
  FUZZ_CHECK(m.ReachElementCount + m.SubAreaElementCount <= m.ElementCount);
  for (int row = 1; row <= m.ElementCount; ++row) {
    const syl::SchematicElement& e = m.Element(row);
    FUZZ_CHECK(e.DownstreamIndex >= 0 && e.DownstreamIndex <= m.ElementCount);
    FUZZ_CHECK(e.FirstUpstream >= 0 && e.FirstUpstream <= m.ElementCount);
    FUZZ_CHECK(e.NextSibling >= 0 && e.NextSibling <= m.ElementCount);
  }
  FUZZ_CHECK(static_cast<int>(m.SplitFlows.size()) > m.SplitFlowCount);
  for (int k = 1; k <= m.SplitFlowCount; ++k)
    FUZZ_CHECK(m.SplitFlows[k].TargetIndex >= 0 && m.SplitFlows[k].TargetIndex <= m.ElementCount);
  FUZZ_CHECK(static_cast<int>(m.Icons.size()) > m.IconCount && static_cast<int>(m.Labels.size()) > m.IconCount);
}

void BuildAndCheck(syl::SchematicModel& m) {
  syl::BuildSchematic(m, kIcon);
  for (int k = 0; k <= m.IconCount; ++k) {
    if (m.Icons[k].visible) FUZZ_CHECK(std::isfinite(m.Icons[k].x) && std::isfinite(m.Icons[k].y));
    if (m.Labels[k].visible) FUZZ_CHECK(std::isfinite(m.Labels[k].x) && std::isfinite(m.Labels[k].y));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = Workspace::get() / "basin.inp";
  Put(path, Bytes(data, size));
  syl::SchematicModel m;
  for (int load = 0; load < 2; ++load) {
    m.BuildFailed = false;
    const syl::LoadResult loaded = syl::LoadNetwork(m, path, kIcon);
    FUZZ_CHECK(loaded.outcome != syl::LoadOutcome::FileError);
    CheckTables(m);
    if (loaded.outcome == syl::LoadOutcome::DuplicateName) {
      FUZZ_CHECK(m.ElementCount == 0);
      continue;
    }
    BuildAndCheck(m);
    m.ShowSubAreas = !m.ShowSubAreas;
    m.ShowLabels = !m.ShowLabels;
    BuildAndCheck(m);
  }
  return 0;
}
