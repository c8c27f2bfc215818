// The fixed columns of the section record lines, shared by the section readers and writers
// and by the identifier list builders. Columns are counted from 1.
#pragma once
#include <string>
#include <string_view>

#include "toolkit/Numbers.h"

namespace syl {

struct Columns {
  int first;
  int last;
  constexpr int width() const { return last - first + 1; }
};

// The text of the columns as the line holds them: shorter when the line ends inside them,
// empty when it ends before them.
inline std::string_view ColumnView(std::string_view line, Columns c) {
  size_t start = static_cast<size_t>(c.first - 1);
  if (start >= line.size()) return std::string_view();
  return line.substr(start, static_cast<size_t>(c.width()));
}
inline std::string ColumnText(std::string_view line, Columns c) { return std::string(ColumnView(line, c)); }

// The text of the columns with leading and trailing blanks removed.
inline std::string_view ColumnValueView(std::string_view line, Columns c) { return TrimmedView(ColumnView(line, c)); }
inline std::string ColumnValue(std::string_view line, Columns c) { return std::string(ColumnValueView(line, c)); }

// Record lines keep columns 1-10 blank; the record's identifier stands in columns 11-20 and a
// sub-record line leaves them blank and carries its keyword in columns 21-30.
constexpr Columns kIdentifierCols{11, 20};
constexpr Columns kKeywordCols{21, 30};

// A main line: a record line whose identifier columns are not blank.
inline bool IsMainLine(std::string_view line) { return !ColumnValueView(line, kIdentifierCols).empty(); }

// The keyword of a sub-record line (blank identifier columns), trimmed and in capitals;
// empty for a main line.
inline std::string SubRecordKeyword(std::string_view line) {
  if (IsMainLine(line)) return std::string();
  return ToUpper(ColumnValue(line, kKeywordCols));
}

// STREAM REACH: the columns the identifier lists and the watershed schematic read. The reach's
// whole layout is its field table (kReachFieldTable, sections/network/Reach.h), which takes these
// columns from here.
namespace ReachCols {
constexpr Columns Identifier{11, 20};
constexpr Columns Receiving{21, 30};
constexpr Columns CrossSection{31, 40};
constexpr Columns Structure{41, 50};
}  // namespace ReachCols

constexpr const char* kBaseFlowKeyword = "BASE FLOW";
constexpr const char* kSplitFlowKeyword = "SPLIT FLOW";
constexpr const char* kReachLossKeyword = "REACH LOSS";

namespace SplitFlowCols {
constexpr Columns Reach{31, 40};
constexpr Columns CrossSection{41, 50};
}  // namespace SplitFlowCols

// INPUT HYDROGRAPH: the columns the identifier lists read. The hydrograph's record line is its
// field table (kInpHydFieldTable, sections/storms/InpHyd.h), which takes these columns from here.
namespace InputHydrographCols {
constexpr Columns Identifier{11, 20};
constexpr Columns Reach{21, 30};
constexpr Columns Storm{31, 40};
}  // namespace InputHydrographCols

// STREAM CROSS SECTION and STRUCTURE RATING records.
namespace CrossSectionCols {
constexpr Columns Identifier{11, 20};
}
namespace StructureCols {
constexpr Columns Identifier{11, 20};
}

// STORM ANALYSIS record.
namespace StormCols {
constexpr Columns Identifier{11, 20};
constexpr Columns RainGage{21, 30};
constexpr Columns Rain2yr24hr{71, 80};
}  // namespace StormCols

// SUB-AREA: the columns the identifier lists and the watershed schematic read. The sub-area's
// record is its field table (kSubAreaFieldTable, sections/watershed/SubArea.h), which takes these
// columns from here.
namespace SubAreaCols {
constexpr Columns Identifier{11, 20};
constexpr Columns Receiving{21, 30};
constexpr Columns RainGage{31, 40};
}  // namespace SubAreaCols

// The 2-year 24-hour rainfall on line 4 of the two dam-design sections.
namespace PshRainfallCols {
constexpr int Line = 4;
constexpr Columns Rain2yr24hr{61, 70};
}  // namespace PshRainfallCols
namespace SdhRainfallCols {
constexpr int Line = 4;
constexpr Columns Rain2yr24hr{71, 80};
}  // namespace SdhRainfallCols
// The rain tables of the stability and the freeboard storm on line 3 of the stability/freeboard
// section.
namespace SdhTableCols {
constexpr int Line = 3;
constexpr Columns Stability{21, 30};
constexpr Columns Freeboard{31, 40};
}  // namespace SdhTableCols

}  // namespace syl
