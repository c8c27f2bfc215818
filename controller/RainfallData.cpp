/*
 * Loads the county rainfall table from a CSV file and turns one county's row into the storm and
 * rain-distribution sections of the session. ReadRainfallData stores the rows in one flat list and
 * describes each state as a range within it, so a county is found by state position and then by
 * offset in that range. WriteCountyStorms must follow a successful load. It checks the depths
 * first, builds both sections in memory, and replaces the two files together at the end.
 */
#include "controller/RainfallData.h"

#include <algorithm>
#include <optional>

#include "toolkit/Session.h"
#include "controller/StandardLists.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"

namespace syl {

const std::array<const char*, kStateCount> kStateNames = {
    "Alabama",        "Alaska",         "Arizona",       "Arkansas",      "California",     "Colorado",
    "Connecticut",    "Delaware",       "Florida",       "Georgia",       "Hawaii",         "Idaho",
    "Illinois",       "Indiana",        "Iowa",          "Kansas",        "Kentucky",       "Louisiana",
    "Maine",          "Maryland",       "Massachusetts", "Michigan",      "Minnesota",      "Mississippi",
    "Missouri",       "Montana",        "Nebraska",      "Nevada",        "New Hampshire",  "New Jersey",
    "New Mexico",     "New York",       "North Carolina", "North Dakota", "Ohio",           "Oklahoma",
    "Oregon",         "Pennsylvania",   "Rhode Island",  "South Carolina", "South Dakota",  "Tennessee",
    "Texas",          "Utah",           "Vermont",       "Virginia",      "Washington",     "Washington D.C.",
    "West Virginia",  "Wisconsin",      "Wyoming",       "Puerto Rico",   "Pacific Basin",  "Virgin Islands"};

// Parallel to kStateNames: a code and its name share one position, for example 47 for DC and
// Washington D.C. An entry added or moved in one array must be added or moved in the other.
const std::array<const char*, kStateCount> kStateCodes = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL", "IN",
    "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV",
    "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN",
    "TX", "UT", "VT", "VA", "WA", "DC", "WV", "WI", "WY", "PR", "PB", "VI"};

namespace {

constexpr int kFieldCount = 11;

// Removes every double quote, not just an enclosing pair, and trims afterwards, so blanks just
// inside the quotes go as well.
std::string WithoutQuotes(const std::string& field) {
  std::string out;
  out.reserve(field.size());
  for (char c : field)
    if (c != '"') out += c;
  return Trim(out);
}

constexpr int kStormFieldWidth = 10;
constexpr const char* kStormIds[7] = {"1-yr", "2-yr", "5-yr", "10-yr", "25-yr", "50-yr", "100-yr"};
constexpr const char* kReturnPeriods[7] = {"1-year", "2-year", "5-year", "10-year", "25-year", "50-year", "100-year"};

// The station of a state's county list; nullptr when the indexes name none.
const RainfallStation* CountyStation(const RainfallTable& table, int stateIndex, int countyIndex) {
  // The state index is checked before it is used on kStateNames, and the county index against the
  // group's own count, since a larger one would land in the next state's rows. The pointer
  // returned is into table.stations and does not outlive a clear or a reload.
  if (stateIndex < 0 || stateIndex >= kStateCount) return nullptr;
  const StateGroup* group = table.groupOf(kStateNames[stateIndex]);
  if (!group || countyIndex < 0 || countyIndex >= group->count) return nullptr;
  return &table.stations[group->first + countyIndex];
}

// The county's depths as its storms write them, each fitted to its 10 columns; nothing when
// one cannot be, `refusal` then saying which.
std::optional<std::array<std::string, 7>> StormDepths(const RainfallTable& table, int stateIndex,
                                                      const RainfallStation& station, std::string& refusal) {
  std::array<std::string, 7> depths;
  // Stops at the first depth that does not fit, so the refusal names one return period only. On
  // success refusal is left untouched, which lets a caller read an empty text as consent.
  for (int slot = 0; slot < 7; ++slot) {
    const std::optional<std::string> fitted = FitNumberField(station.depth[slot], kStormFieldWidth, false);
    if (!fitted) {
      refusal = "The " + std::string(kReturnPeriods[slot]) + " 24-hour depth " + Trim(station.depth[slot]) + " of " +
                station.county + ", " + kStateNames[stateIndex] + " in file " + table.file +
                " cannot be written in its 10 columns of the STORM ANALYSIS section. Nothing was written.";
      return std::nullopt;
    }
    depths[slot] = *fitted;
  }
  return depths;
}

}  // namespace

int StateIndexOfCode(const std::string& code) {
  for (int i = 0; i < kStateCount; ++i)
    if (code == kStateCodes[i]) return i;
  return -1;
}

void RainfallTable::clear() {
  stations.clear();
  groups.clear();
}

const StateGroup* RainfallTable::groupOf(const std::string& state) const {
  // Groups with an unknown code have an empty name, and the name test keeps an empty state from
  // matching them. If a state's rows are split into several runs, only the first run is found.
  for (const auto& g : groups)
    if (!g.name.empty() && g.name == state) return &g;
  return nullptr;
}

std::vector<std::string> RainfallTable::countiesOf(const std::string& state) const {
  std::vector<std::string> counties;
  if (const StateGroup* g = groupOf(state))
    for (int i = 0; i < g->count; ++i) counties.push_back(stations[g->first + i].county);
  return counties;
}

RainfallTable& rainfallTable() {
  static RainfallTable table;
  return table;
}

std::string RainfallDataFile() { return session().SharedDataDir + "Rainfall_Data.csv"; }

std::vector<std::string> SplitCsvLine(const std::string& line) {
  // Starting with one empty field means that even an empty line gives a first field to read, which
  // ReadRainfallData relies on.
  std::vector<std::string> fields(1);
  // Semicolons part fields only on a line with a quoted field; elsewhere they are text.
  const bool semicolons = std::count(line.begin(), line.end(), '"') >= 2;
  // Separators count only outside a quoted part. The line "a;b";c,d has two quotes and gives the
  // fields "a;b", c and d, whereas a;b,c has none and gives a;b and c.
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') {
      // A quote opens a quoted part only when another one closes it on the same line.
      if (quoted)
        quoted = false;
      else if (line.find('"', i + 1) != std::string::npos)
        quoted = true;
    } else if ((c == ',' || (c == ';' && semicolons)) && !quoted) {
      fields.emplace_back();
      continue;
    }
    fields.back() += c;
  }
  return fields;
}

bool ReadRainfallData(const std::string& path, RainfallTable& table) {
  // Emptied before the file is opened, so a failed read leaves no stations from an earlier file,
  // though the new path is already recorded.
  table.clear();
  table.file = path;
  LineReader in(path);
  if (!in.isOpen()) return false;
  table.stations.reserve(6000);
  std::string line;
  std::string previousCode;
  while (in.next(line)) {
    std::vector<std::string> f = SplitCsvLine(line);
    if (ToUpper(f[0]) == "ID") continue;
    // The heading test comes first, so a heading may be short. Any other short line, an empty one
    // included, ends the reading, and the rows already taken are kept.
    if (f.size() < kFieldCount) break;
    std::string code = WithoutQuotes(f[1]);
    // A new group starts whenever the code differs from the row before. The test for no groups
    // covers a first row with an empty code, which would otherwise equal the initial previousCode
    // and leave no group to count in.
    if (table.groups.empty() || code != previousCode) {
      StateGroup g;
      g.code = code;
      g.first = static_cast<int>(table.stations.size());
      if (int s = StateIndexOfCode(code); s >= 0) g.name = kStateNames[s];
      table.groups.push_back(g);
      previousCode = code;
    }
    ++table.groups.back().count;
    RainfallStation st;
    st.county = WithoutQuotes(f[2]);
    st.rainType = WithoutQuotes(f[3]);
    // The 1-year depth is in the last required column, after the others. Slots 1 to 6 come from
    // fields 4 to 9, so slot 3, the 10-year depth, is field 6.
    st.depth[0] = f[10];
    for (int slot = 1; slot <= 6; ++slot) st.depth[slot] = f[3 + slot];
    table.stations.push_back(std::move(st));
  }
  return true;
}

std::string CountyStormsRefusal(const RainfallTable& table, int stateIndex, int countyIndex) {
  std::string refusal;
  // The depths themselves are discarded; the call is made for the refusal text alone.
  if (const RainfallStation* station = CountyStation(table, stateIndex, countyIndex))
    StormDepths(table, stateIndex, *station, refusal);
  return refusal;
}

bool WriteCountyStorms(const RainfallTable& table, int stateIndex, int countyIndex) {
  const RainfallStation* county = CountyStation(table, stateIndex, countyIndex);
  if (!county) return false;
  const RainfallStation& station = *county;
  std::string refusal;
  const std::optional<std::array<std::string, 7>> depths = StormDepths(table, stateIndex, station, refusal);
  if (!depths) return false;
  const Session& s = session();

  // Neither file is replaced before every line of both is built: a value too wide for its
  // field stops the write with both as they were.
  std::vector<std::string> storms{SectionHeader(kStorm)};

  std::string type = station.rainType;
  if (type == "IA" || type == "I" || type == "II" || type == "III") type = "Type " + type;
  const std::string tableFile = RainTableFileOf(type);

  std::string tableId;
  std::vector<std::string> rain{SectionHeader(kRainDist)};
  // The length test keeps the subtraction from wrapping below zero. When the name does not end in
  // .tbl, the rain section is written with its header alone and the storms carry an empty table
  // identifier.
  if (tableFile.size() >= 4 && tableFile.compare(tableFile.size() - 4, 4, ".tbl") == 0) {
    const WritingSection section(kRainDist);
    tableId = TableIdentifier(RainTypeNameOfFile(tableFile));
    LineReader in(RainTableFolder() + tableFile);
    std::string line;
    bool recordSeen = false;
    while (in.isOpen() && in.next(line)) {
      if (Trim(line).empty()) continue;
      // The first line longer than 20 characters is taken as the record line, and its columns 11
      // to 20 replace the identifier derived from the file name. Later lines are copied unchanged
      // however long they are.
      if (!recordSeen && line.size() > 20) {
        recordSeen = true;
        tableId = Trim(line.substr(10, 10));
        // The record line as the storm window's copy of the same table writes it.
        if (line.size() > 30) {
          rain.push_back(StandardTableRecord(line.substr(10, 10), line));
          continue;
        }
      }
      rain.push_back(line);
    }
  }

  const WritingSection section(kStorm);
  for (int slot = 0; slot < 7; ++slot) {
    if (station.depth[slot].empty()) continue;
    std::string line;
    // The field order is the storm record's layout. A 10-year storm gets 10-yr second, its own
    // depth fifth, the table identifier sixth, and the county's 2-year depth last, whichever
    // return period is being written.
    for (const std::string& field : {std::string(), std::string(kStormIds[slot]), std::string(), std::string(),
                                     (*depths)[slot], tableId, std::string("2"), (*depths)[1]})
      AddField(line, field, kStormFieldWidth, false);
    storms.push_back(std::move(line));
  }
  FilesReplacedTogether files;
  files.add(s.TempFile[kRainDist], std::move(rain));
  files.add(s.TempFile[kStorm], std::move(storms));
  std::string failed;
  return files.replace(failed);
}

}  // namespace syl
