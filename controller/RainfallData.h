// The state rainfall table: for each county its standard rainfall distribution and its
// 24-hour depths, read from "Rainfall_Data.csv"; and the county storms written from it.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace syl {

constexpr int kStateCount = 54;
// The states and territories in the fixed order of the identifier window's State list.
extern const std::array<const char*, kStateCount> kStateNames;
extern const std::array<const char*, kStateCount> kStateCodes;
// The position of a two-letter code (exact comparison); -1 when none.
int StateIndexOfCode(const std::string& code);

struct RainfallStation {
  std::string county;
  std::string rainType;
  // Slot 0 the 1-year depth, slots 1-6 the 2-, 5-, 10-, 25-, 50- and 100-year depths.
  std::array<std::string, 7> depth;
};

// A run of rows of one state code, in file order.
struct StateGroup {
  std::string code;
  std::string name;  // empty when the code is none of the 54
  int first = 0;     // station number of the first row
  int count = 0;
};

struct RainfallTable {
  std::string file;  // the file it was read from
  std::vector<RainfallStation> stations;
  std::vector<StateGroup> groups;

  void clear();
  // The first group whose name equals `state` exactly; nullptr when none.
  const StateGroup* groupOf(const std::string& state) const;
  // The county names of that group in file order; empty when there is none.
  std::vector<std::string> countiesOf(const std::string& state) const;
};

// The table the identifier window loads and the county storms read.
RainfallTable& rainfallTable();

// "Rainfall_Data.csv" in the session's shared data folder.
std::string RainfallDataFile();

// Splits a line of the rainfall table into fields at commas, and on a line that holds a quoted
// field also at semicolons. A field in double quotes may hold either; the quotes stay in the
// field. A double quote without a partner is kept as an ordinary character.
std::vector<std::string> SplitCsvLine(const std::string& line);

// Empties the table and reads the file into it. Heading lines (first field "ID" in any case)
// are skipped; a line with fewer than 11 fields ends the reading. False when the file cannot
// be opened.
bool ReadRainfallData(const std::string& path, RainfallTable& table);

// Why the county's storms cannot be written: the message that names the table's file, the
// state and county, the return period and a depth that cannot stand in its 10 columns as the
// same number (FitNumberField); empty when they can, or when the indexes name no county.
std::string CountyStormsRefusal(const RainfallTable& table, int stateIndex, int countyIndex);

// Rewrites the STORM ANALYSIS and RAINFALL DISTRIBUTION temporary files for a county: one
// storm a return period with a depth, and the county's standard rain table. stateIndex is the
// position in kStateNames, countyIndex the position in that state's county list. A depth
// wider than its 10 columns is written as the same number in fewer characters. False (and
// nothing written) when they name no county of the table or a depth cannot be written so
// (CountyStormsRefusal), or when either section file could not be written (each is replaced
// whole or left as it was).
bool WriteCountyStorms(const RainfallTable& table, int stateIndex, int countyIndex);

}  // namespace syl
