#include "toolkit/IdentifierLists.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include "toolkit/Session.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/RecordStore.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

std::vector<RainGage>& Gages() {
  static std::vector<RainGage> table;
  return table;
}

// Hands every record line of a section's temporary file to the rule (ForEachRecordLine).
// A file that is missing, cannot be opened or is empty contributes nothing.
void ForEachSectionLine(int section, const std::function<void(const std::string&)>& rule) {
  ForEachRecordLine(session().TempFile[section], rule);
}

bool SectionHasData(int section) { return HasSecondLine(session().TempFile[section]); }

void Offer(UniqueNames& list, const std::string& line, Columns c) { list.add(ColumnValue(line, c)); }

bool IsSplitFlowLine(const std::string& line) { return SubRecordKeyword(line) == kSplitFlowKeyword; }

}  // namespace

const std::vector<RainGage>& RainGageTable() { return Gages(); }

void SortNames(NameList& list) {
  // Each key is made once and the places are sorted, not the names; the order of names equal
  // but for case stays as listed.
  std::vector<std::string> keys;
  keys.reserve(list.size());
  for (const auto& name : list) keys.push_back(ToUpper(name));
  std::vector<size_t> order(list.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
  NameList sorted;
  sorted.reserve(list.size());
  for (size_t i : order) sorted.push_back(std::move(list[i]));
  list.swap(sorted);
}

void loadRecordNames(const RecordStore& store, NameList& list) {
  UniqueNames names(list);
  for (int k = 1; k <= store.RecCount(); ++k) names.add(store.Field(1, k));
}

void loadInputHydrographList(NameList& list) {
  UniqueNames names(list);
  ForEachSectionLine(kInpHyd, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(names, line, InputHydrographCols::Identifier);
  });
}

void loadReachList(NameList& list, bool dropOutlet) {
  UniqueNames names(list);
  ForEachSectionLine(kInpHyd, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(names, line, InputHydrographCols::Reach);
  });
  ForEachSectionLine(kReach, [&](const std::string& line) {
    if (IsMainLine(line)) {
      Offer(names, line, ReachCols::Identifier);
      Offer(names, line, ReachCols::Receiving);
    } else if (IsSplitFlowLine(line)) {
      Offer(names, line, SplitFlowCols::Reach);
    }
  });
  ForEachSectionLine(kSubArea, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(names, line, SubAreaCols::Receiving);
  });
  if (dropOutlet) names.removeKey("OUTLET");
}

void loadStormList(NameList& list) {
  UniqueNames names(list);
  ForEachSectionLine(kInpHyd, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(names, line, InputHydrographCols::Storm);
  });
  ForEachSectionLine(kStorm, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(names, line, StormCols::Identifier);
  });
  if (SectionHasData(kPSH)) names.add("PSH");
  if (SectionHasData(kSDH)) {
    names.add("SDH");
    names.add("FBH");
  }
}

namespace {

// The 2-year rainfall of line 4 of a dam-design file; empty when the file has no fourth line
// or its columns are blank.
std::string DamDesignRainfall(int section, int lineNumber, Columns c) {
  LineReader in(session().TempFile[section]);
  std::string line;
  for (int i = 1; i <= lineNumber; ++i)
    if (!in.next(line)) return std::string();
  return ColumnValue(line, c);
}

// Sets value to the single-precision number of the text; text that is not a number leaves it.
void ReadRainfall(const std::string& text, float& value) {
  if (auto v = ParseNumber(text)) value = static_cast<float>(*v);
}

}  // namespace

void loadRainGageList(NameList& list) {
  UniqueNames names(list);
  // The table always describes the current temporary files.
  std::vector<RainGage>& table = Gages();
  table.clear();

  std::string psh = DamDesignRainfall(kPSH, PshRainfallCols::Line, PshRainfallCols::Rain2yr24hr);
  if (!psh.empty()) {
    names.add("PSH");
    RainGage g{"PSH", 0};
    ReadRainfall(psh, g.Gage2yrRain);
    table.push_back(g);
  }
  std::string sdh = DamDesignRainfall(kSDH, SdhRainfallCols::Line, SdhRainfallCols::Rain2yr24hr);
  if (!sdh.empty()) {
    names.add("SDH/FBH");
    RainGage g{"SDH/FBH", 0};
    ReadRainfall(sdh, g.Gage2yrRain);
    table.push_back(g);
  }

  // A STORM ANALYSIS section replaces the dam-design gages.
  if (FileLength(session().TempFile[kStorm]) > 0) table.clear();
  // A gage's first entry in the table, and the rainfall text its value was last read from (a
  // gage's lines mostly repeat it, and the same text gives the same value).
  struct Entry {
    size_t index;
    std::string read;
  };
  std::unordered_map<std::string, Entry> place;
  for (size_t i = 0; i < table.size(); ++i) place.emplace(table[i].GageName, Entry{i, std::string()});
  auto readRainfall = [&table](Entry& e, const std::string& rain) {
    if (rain.empty() || rain == e.read) return;
    if (auto v = ParseNumber(rain)) {
      table[e.index].Gage2yrRain = static_cast<float>(*v);
      e.read = rain;
    }
  };
  ForEachSectionLine(kStorm, [&](const std::string& line) {
    std::string gage = ColumnValue(line, StormCols::RainGage);
    std::string rain = ColumnValue(line, StormCols::Rain2yr24hr);
    if (!gage.empty()) names.add(gage);
    auto at = place.find(gage);
    if (at == place.end()) {
      at = place.emplace(gage, Entry{table.size(), std::string()}).first;
      table.push_back(RainGage{gage, 0});
    }
    readRainfall(at->second, rain);
  });

  ForEachSectionLine(kSubArea, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(names, line, SubAreaCols::RainGage);
  });
}

void loadStructureList(NameList& list) {
  UniqueNames names(list);
  ForEachSectionLine(kStruct, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(names, line, StructureCols::Identifier);
  });
  ForEachSectionLine(kReach, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(names, line, ReachCols::Structure);
  });
}

void loadSubAreaList(NameList& list) {
  UniqueNames names(list);
  ForEachSectionLine(kSubArea, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(names, line, SubAreaCols::Identifier);
  });
}

void loadCrossSectionList(NameList& list) {
  UniqueNames names(list);
  ForEachSectionLine(kXsect, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(names, line, CrossSectionCols::Identifier);
  });
  ForEachSectionLine(kReach, [&](const std::string& line) {
    if (IsMainLine(line))
      Offer(names, line, ReachCols::CrossSection);
    else if (IsSplitFlowLine(line))
      Offer(names, line, SplitFlowCols::CrossSection);
  });
}

void GetSubAreaGage(const std::string& subAreaId, std::string& gage) {
  bool found = false;
  ForEachSectionLine(kSubArea, [&](const std::string& line) {
    if (!found && ColumnValue(line, SubAreaCols::Identifier) == subAreaId) {
      gage = ColumnValue(line, SubAreaCols::RainGage);
      found = true;
    }
  });
}

}  // namespace syl
