/*
 * Gathers the rain table names that the storms and the stability/freeboard section refer to, and
 * checks the number typed for a rain table. NamedRainTables takes the storms' names first, as they
 * stand, then has AddStabilityTables append up to two more, turned from their written form into
 * the shown one through DesignRainTableNames. Both section files are located through the session,
 * and a set of pending files can redirect either one. CheckRainTableField stands apart and relies
 * on the limits in the field table.
 */
#include "sections/storms/RainDist.h"

#include <algorithm>
#include <array>

#include "sections/storms/SeriesLines.h"
#include "sections/storms/Storm.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionFile.h"
#include "toolkit/Session.h"

namespace syl {

// The size 48 is declared in the header too, so a new row means changing both. With fewer rows
// than the size, the rest would hold null names, which the search in AddStabilityTables would
// compare with a string.
const std::array<RainTableName, 48> DesignRainTableNames{{
    {"Type I", "Type I", "TYPE I"},
    {"Type IA", "Type IA", "TYPE IA"},
    {"Type II", "Type II", "TYPE II"},
    {"Type III", "Type III", "TYPE III"},
    {"NOAA_A", "NOAA_A", "TYPE NO_A"},
    {"NOAA_B", "NOAA_B", "TYPE NO_B"},
    {"NOAA_C", "NOAA_C", "TYPE NO_C"},
    {"NOAA_D", "NOAA_D", "TYPE NO_D"},
    {"N10_A", "N10_A", "TYPE N10_A"},
    {"N10_B", "N10_B", "TYPE N10_B"},
    {"N10_C", "N10_C", "TYPE N10_C"},
    {"N10_D", "N10_D", "TYPE N10_D"},
    {"1_ND", "1_ND", "TYPE 1_ND"},
    {"2_ND", "2_ND", "TYPE 2_ND"},
    {"3_ND", "3_ND", "TYPE 3_ND"},
    {"4_ND", "4_ND", "TYPE 4_ND"},
    {"Type N PAC", "North_Pac", "TYPE N PAC"},
    {"AM SAMOA", "Am_Samoa", "TYPE AMSAM"},
    {"Type I_48", "Type I_48", "TYPE I(48)"},
    {"Type II_48", "Type II_48", "TYPEII(48)"},
    {"NV-N", "NV-N", "TYPE NV-N"},
    {"NV-S", "NV-S", "TYPE NV-S"},
    {"NV-W", "NV-W", "TYPE NV-W"},
    {"CA-1", "CA-1", "TYPE CA-1"},
    {"CA-2", "CA-2", "TYPE CA-2"},
    {"CA-3", "CA-3", "TYPE CA-3"},
    {"CA-4", "CA-4", "TYPE CA-4"},
    {"CA-5", "CA-5", "TYPE CA-5"},
    {"CA-6", "CA-6", "TYPE CA-6"},
    {"MSE1", "MSE1", "TYPE MSE1"},
    {"MSE2", "MSE2", "TYPE MSE2"},
    {"MSE3", "MSE3", "TYPE MSE3"},
    {"MSE4", "MSE4", "TYPE MSE4"},
    {"MSE5", "MSE5", "TYPE MSE5"},
    {"MSE6", "MSE6", "TYPE MSE6"},
    {"Type B_6HR", "Type B_6HR", "TYPE_B_6HR"},
    {"Type B_48", "Type B_48", "TYPE B(48)"},
    {"HI-1", "HI-1", "TYPE HI-1"},
    {"HI-2", "HI-2", "TYPE HI-2"},
    {"HI-3", "HI-3", "TYPE HI-3"},
    {"HI-4", "HI-4", "TYPE HI-4"},
    {"HI-5", "HI-5", "TYPE HI-5"},
    {"HI-6", "HI-6", "TYPE HI-6"},
    {"TX_A", "TX_A", "TYPE TX-A"},
    {"TX_B", "TX_B", "TYPE TX-B"},
    {"TX_C", "TX_C", "TYPE TX-C"},
    {"TX_D", "TX_D", "TYPE TX-D"},
    {"Historical Storm", "Historical", "Historical"},
}};

namespace {

// The stability and freeboard tables of the stability/freeboard section file, by the names
// their combos show (the shown name of the first row whose written name is the name read);
// blanks left out.
void AddStabilityTables(const std::string& path, std::vector<std::string>& names) {
  LineReader in(path);
  std::string line;
  // After the loop `line` holds line number SdhTableCols::Line; a file that ends sooner adds no
  // names.
  for (int n = 0; n < SdhTableCols::Line; ++n)
    if (!in.next(line)) return;
  for (Columns c : {SdhTableCols::Stability, SdhTableCols::Freeboard}) {
    const std::string name = ColumnValue(line, c);
    if (name.empty()) continue;
    // The match is exact, letter case included: North_Pac becomes Type N PAC, while a name found
    // in no row is passed on as read.
    auto row = std::find_if(DesignRainTableNames.begin(), DesignRainTableNames.end(),
                            [&](const RainTableName& r) { return name == r.written; });
    names.push_back(row != DesignRainTableNames.end() ? row->shown : name);
  }
}

}  // namespace

std::vector<std::string> NamedRainTables(FilesReplacedTogether* pending) {
  const Session& s = session();
  auto source = [pending](const std::string& path) -> const std::string& {
    return pending ? pending->source(path) : path;
  };
  std::vector<std::string> names;
  ForEachStormLine(source(s.TempFile[kStorm]), [&](const StormFields& fields) {
    // Field numbers start at 1 and the array at 0, hence the minus 1. A table used by two storms
    // is listed twice.
    const std::string_view table = fields[StormField::RainTable - 1];
    if (!IsBlankText(table)) names.emplace_back(table);
  });
  AddStabilityTables(source(s.TempFile[kSDH]), names);
  return names;
}

FieldCheck CheckRainTableField(int field, const std::string& text, bool tableChosen) {
  if (!tableChosen) return IsBlankText(text) ? FieldCheck{true, Colour::Cyan} : Refused();
  // The points' row is not in kRainTableRecordFields, so `field` must be one of the record line's.
  // An increment of 3 is within the hard range but above the usual 2.0.
  return CheckField(LimitsOf(kRainTableRecordFields, field), text);
}

}  // namespace syl
