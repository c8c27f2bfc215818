/*
 * Holds curve numbers to their range and group order, and merges land uses by upper-cased name.
 */
#include "sections/watershed/LocalEntries.h"

namespace syl {

namespace {

constexpr FieldLimits kCurveNumberLimits = RangeLimits(Same(30, 100));

}  // namespace

const FieldLimits& LocalCurveNumberLimits() { return kCurveNumberLimits; }

FieldCheck CheckLocalCurveNumber(int index, std::string_view text, std::string_view previous, bool haveEntry) {
  if (!haveEntry) return Refused();
  FieldCheck r = CheckField(LocalCurveNumberLimits(), text);
  // With 70 in the box before, 65 is refused, and so is a blank, which counts as 0.
  if (r.accepted && index >= 3 && LeadingNumber(text) < LeadingNumber(previous)) return Refused();
  return r;
}

void AppendMergedLandUses(std::vector<LocalLandUseEntry>& table, const std::unordered_set<std::string>& readAtLoad,
                          const std::vector<LocalLandUseEntry>& current) {
  std::unordered_set<std::string> known = readAtLoad;
  for (const LocalLandUseEntry& e : table) known.insert(LandUseKey(e.Name));
  // insert records each key as it goes, so names differing only in case add one row.
  for (const LocalLandUseEntry& e : current)
    if (known.insert(LandUseKey(e.Name)).second) table.push_back(e);
}

}  // namespace syl
