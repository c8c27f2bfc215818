// The identifier list builders: the names the session already uses, read from the section
// temporary files (session().TempFile) at their fixed columns. Each builder adds to the list
// it is given, through UniqueNames (a hash set of the trimmed, upper-cased names), so blanks
// and repeats (compared without regard to case) never appear and a list of n names is built in
// time proportional to n. A list shown sorted is sorted once with SortNames and handed to its
// box in one call (IdentifierLists_qt.h fills combo and list boxes with them).
#pragma once
#include <string>
#include <vector>

namespace syl {

class RecordStore;

using NameList = std::vector<std::string>;

// Sorts the names without regard to letter case (names equal but for case keep their order).
void SortNames(NameList& list);

// The identifiers (field 1) of a window's own records as its store holds them: the list of a
// window whose setup names no other.
void loadRecordNames(const RecordStore& store, NameList& list);

// INPUT HYDROGRAPH identifiers.
void loadInputHydrographList(NameList& list);
// Reaches named by the INPUT HYDROGRAPH, STREAM REACH (reach, receiving reach, split-flow
// reach) and SUB-AREA sections; with dropOutlet the entry "OUTLET" (any case) is removed.
void loadReachList(NameList& list, bool dropOutlet);
// Storms of the INPUT HYDROGRAPH and STORM ANALYSIS sections, then "PSH" and "SDH", "FBH"
// when the dam-design sections hold data.
void loadStormList(NameList& list);
// Rain gages of the dam-design, STORM ANALYSIS and SUB-AREA sections; rebuilds the rain-gage table.
void loadRainGageList(NameList& list);
// Structures of the STRUCTURE RATING section and the structure identifiers of the reaches.
void loadStructureList(NameList& list);
// SUB-AREA identifiers.
void loadSubAreaList(NameList& list);
// Cross sections of the STREAM CROSS SECTION section and of the reaches and their split flows.
void loadCrossSectionList(NameList& list);

// The rain gage of a sub-area (matched exactly on columns 11-20); gage is left as it was
// when no line matches or the SUB-AREA file cannot be read.
void GetSubAreaGage(const std::string& subAreaId, std::string& gage);

// The rain-gage table: each gage and its 2-year 24-hour rainfall (0 where none was given).
// Rebuilt from the current temporary files by every call of loadRainGageList; read by the
// time-of-concentration window.
struct RainGage {
  std::string GageName;
  float Gage2yrRain = 0;
};
const std::vector<RainGage>& RainGageTable();
inline int GageCount() { return static_cast<int>(RainGageTable().size()); }

}  // namespace syl
