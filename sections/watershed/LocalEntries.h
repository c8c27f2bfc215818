// The entry tables of the local land-use and local soil windows: each window keeps its
// entries in a table of its own, entry k at index k - 1, a deleted entry staying in place
// with blank fields until the window closes.
#pragma once
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "controller/LocalLandUse.h"
#include "toolkit/FieldCheck.h"
#include "toolkit/Numbers.h"

namespace syl {

// The entry a typed name chooses: the highest-numbered entry (1..size) whose trimmed name
// equals the trimmed text, letter case counting; 0 when none does. A blank name chooses none,
// never a deleted entry.
template <typename Entry>
int FindLocalEntry(const std::vector<Entry>& table, std::string_view text) {
  const std::string key = Trim(text);
  if (key.empty()) return 0;
  for (size_t k = table.size(); k > 0; --k)
    if (Trim(table[k - 1].Name) == key) return static_cast<int>(k);
  return 0;
}

// The check of curve-number box `index` (2-5 for soil groups A-D): a blank or a number from 30
// to 100 is accepted; B, C and D are also refused below the box before (`previous`), a blank
// or a text without a leading number counting as 0. Every box is refused while no entry is
// chosen (haveEntry false).
FieldCheck CheckLocalCurveNumber(int index, std::string_view text, std::string_view previous, bool haveEntry);
// The limits every curve-number box is held to before the order between them.
const FieldLimits& LocalCurveNumberLimits();

// The key under which the land-use window remembers a name: trimmed and upper-cased.
inline std::string LandUseKey(std::string_view name) { return ToUpper(Trim(name)); }

// Accept of the land-use window: appends to the window's table the entries of the file as it
// now stands (`current`) whose key was neither read when the window opened (`readAtLoad`) nor
// is in the table, so that land uses merged into the file meanwhile are kept.
void AppendMergedLandUses(std::vector<LocalLandUseEntry>& table, const std::unordered_set<std::string>& readAtLoad,
                          const std::vector<LocalLandUseEntry>& current);

}  // namespace syl
