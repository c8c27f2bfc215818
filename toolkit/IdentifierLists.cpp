#include "toolkit/IdentifierLists.h"

#include <functional>

#include "controller/Session.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"

namespace syl {

namespace {

std::vector<RainGage>& Gages() {
  static std::vector<RainGage> table;
  return table;
}

// Reads a section's temporary file and hands every line after the header to the rule.
// A file that is missing, cannot be opened or is empty contributes nothing.
void ForEachRecordLine(int section, const std::function<void(const std::string&)>& rule) {
  LineReader in(session().TempFile[section]);
  std::string line;
  if (!in.isOpen() || !in.next(line)) return;
  while (in.next(line)) rule(line);
}

// True when the file has a line after its first.
bool HasSecondLine(int section) {
  LineReader in(session().TempFile[section]);
  std::string line;
  return in.isOpen() && in.next(line) && in.next(line);
}

void Offer(NameList& list, const std::string& line, Columns c) { AddUniqueItem(list, ColumnValue(line, c)); }

bool IsSplitFlowLine(const std::string& line) { return SubRecordKeyword(line) == kSplitFlowKeyword; }

}  // namespace

const std::vector<RainGage>& RainGageTable() { return Gages(); }

void loadInputHydrographList(NameList& list) {
  ForEachRecordLine(kInpHyd, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(list, line, InputHydrographCols::Identifier);
  });
}

void loadReachList(NameList& list, bool dropOutlet) {
  ForEachRecordLine(kInpHyd, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(list, line, InputHydrographCols::Reach);
  });
  ForEachRecordLine(kReach, [&](const std::string& line) {
    if (IsMainLine(line)) {
      Offer(list, line, ReachCols::Identifier);
      Offer(list, line, ReachCols::Receiving);
    } else if (IsSplitFlowLine(line)) {
      Offer(list, line, SplitFlowCols::Reach);
    }
  });
  ForEachRecordLine(kSubArea, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(list, line, SubAreaCols::Receiving);
  });
  if (dropOutlet) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (ToUpper(*it) == "OUTLET") {
        list.erase(it);
        break;
      }
    }
  }
}

void loadStormList(NameList& list) {
  ForEachRecordLine(kInpHyd, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(list, line, InputHydrographCols::Storm);
  });
  ForEachRecordLine(kStorm, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(list, line, StormCols::Identifier);
  });
  if (HasSecondLine(kPSH)) AddUniqueItem(list, "PSH");
  if (HasSecondLine(kSDH)) {
    AddUniqueItem(list, "SDH");
    AddUniqueItem(list, "FBH");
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
  // The table always describes the current temporary files.
  std::vector<RainGage>& table = Gages();
  table.clear();

  std::string psh = DamDesignRainfall(kPSH, PshRainfallCols::Line, PshRainfallCols::Rain2yr24hr);
  if (!psh.empty()) {
    AddUniqueItem(list, "PSH");
    RainGage g{"PSH", 0};
    ReadRainfall(psh, g.Gage2yrRain);
    table.push_back(g);
  }
  std::string sdh = DamDesignRainfall(kSDH, SdhRainfallCols::Line, SdhRainfallCols::Rain2yr24hr);
  if (!sdh.empty()) {
    AddUniqueItem(list, "SDH/FBH");
    RainGage g{"SDH/FBH", 0};
    ReadRainfall(sdh, g.Gage2yrRain);
    table.push_back(g);
  }

  // A STORM ANALYSIS section replaces the dam-design gages.
  if (FileLength(session().TempFile[kStorm]) > 0) table.clear();
  ForEachRecordLine(kStorm, [&](const std::string& line) {
    std::string gage = ColumnValue(line, StormCols::RainGage);
    std::string rain = ColumnValue(line, StormCols::Rain2yr24hr);
    if (!gage.empty()) AddUniqueItem(list, gage);
    for (RainGage& g : table) {
      if (g.GageName == gage) {
        if (!rain.empty()) ReadRainfall(rain, g.Gage2yrRain);
        return;
      }
    }
    RainGage g{gage, 0};
    if (!rain.empty()) ReadRainfall(rain, g.Gage2yrRain);
    table.push_back(g);
  });

  ForEachRecordLine(kSubArea, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(list, line, SubAreaCols::RainGage);
  });
}

void loadStructureList(NameList& list) {
  ForEachRecordLine(kStruct, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(list, line, StructureCols::Identifier);
  });
  ForEachRecordLine(kReach, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(list, line, ReachCols::Structure);
  });
}

void loadSubAreaList(NameList& list) {
  ForEachRecordLine(kSubArea, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(list, line, SubAreaCols::Identifier);
  });
}

void loadCrossSectionList(NameList& list) {
  ForEachRecordLine(kXsect, [&](const std::string& line) {
    if (IsMainLine(line)) Offer(list, line, CrossSectionCols::Identifier);
  });
  ForEachRecordLine(kReach, [&](const std::string& line) {
    if (IsMainLine(line))
      Offer(list, line, ReachCols::CrossSection);
    else if (IsSplitFlowLine(line))
      Offer(list, line, SplitFlowCols::CrossSection);
  });
}

void GetSubAreaGage(const std::string& subAreaId, std::string& gage) {
  LineReader in(session().TempFile[kSubArea]);
  std::string line;
  if (!in.isOpen() || !in.next(line)) return;
  while (in.next(line)) {
    if (ColumnValue(line, SubAreaCols::Identifier) == subAreaId) {
      gage = ColumnValue(line, SubAreaCols::RainGage);
      return;
    }
  }
}

}  // namespace syl
