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

namespace {

// A line with text in these columns starts a table.
constexpr Columns kTableNameCols = FindField(kRainTableRecordFields, RainField::Identifier)->cols;

}  // namespace

void ReadRainDistSection(const std::string& path, RecordStore& store) {
  store.Reset(kRainFields, 1);
  std::array<std::string, kRainFields + 1> fields;
  ReadRecordLines read;
  auto finish = [&] {
    const int k = store.RecCount();
    if (k > 0 && read.HoldsOutside()) store.KeepLines(k, read.Keep(RainTableLines(store, k)));
  };
  ForEachRecordLine(path, [&](const std::string& line) {
    if (!IsBlankLine(ColumnText(line, kTableNameCols))) {
      finish();
      read.Start();
      read.Add(line, TextOutsideFields(line, kRainTableRecordFields));
      for (const FieldSpec& f : kRainTableRecordFields) fields[static_cast<size_t>(f.field)] = ColumnValue(line, f.cols);
      store.AddRecord(fields);
      return;
    }
    read.Add(line, SeriesTextOutside(line));
    if (IsSeriesValueLine(line)) AppendSeriesValues(line, store, store.RecCount());
  });
  finish();
}

std::string RainTableRecordLine(const RecordStore& s, int k) {
  std::string line;
  for (const FieldSpec& f : kRainTableRecordFields) PutField(line, f, s.Field(f.field, k));
  return line;
}

bool RainTableWritten(const RecordStore& s, int k) {
  if (IsBlankText(s.Field(RainField::Identifier, k))) return false;
  int first = s.RecFirstRow(k);
  if (first < 1 || first >= s.RecLastRow(k)) return false;
  int n = 0;
  for (int i = first; i <= s.RecLastRow(k) && n < 2; ++i)
    if (!IsBlankText(s.EntryAt(1, i))) ++n;
  return n >= 2;
}

RecordLines RainTableLines(const RecordStore& s, int k) {
  RecordLines lines;
  if (!RainTableWritten(s, k)) return lines;
  lines.push_back(RainTableRecordLine(s, k));
  WriteSeriesValueLines(SeriesValues(s, k), [&](const std::string& l) { lines.push_back(l); });
  return lines;
}

std::string RainTableTextLeftOut(const RecordStore& s) {
  return StoreTextLeftOut(s, RainField::Identifier, [&](int k) { return RainTableLines(s, k); }, "rain table",
                          "rain tables");
}

bool WriteRainDistSection(const std::string& path, const RecordStore& s) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  bool any = false;
  for (int k = 1; k <= s.RecCount(); ++k) {
    if (!RainTableWritten(s, k)) continue;
    if (!any) {
      std::string header;
      AddField(header, kRainDistHeader, kRainDistHeaderWidth, false);
      out.line(header);
      any = true;
    }
    const RecordLines built = RainTableLines(s, k);
    for (const std::string& l : LinesToWrite(s.Kept(k), built)) out.line(l);
  }
  if (any) out.line("");
  return out.commit();
}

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
  for (int n = 0; n < SdhTableCols::Line; ++n)
    if (!in.next(line)) return;
  for (Columns c : {SdhTableCols::Stability, SdhTableCols::Freeboard}) {
    const std::string name = ColumnValue(line, c);
    if (name.empty()) continue;
    auto row = std::find_if(DesignRainTableNames.begin(), DesignRainTableNames.end(),
                            [&](const RainTableName& r) { return name == r.written; });
    names.push_back(row != DesignRainTableNames.end() ? row->shown : name);
  }
}

}  // namespace

std::vector<std::string> NamedRainTables() {
  const Session& s = session();
  std::vector<std::string> names;
  ForEachStormLine(s.TempFile[kStorm], [&](const StormFields& fields) {
    const std::string_view table = fields[StormField::RainTable - 1];
    if (!IsBlankText(table)) names.emplace_back(table);
  });
  AddStabilityTables(s.TempFile[kSDH], names);
  return names;
}

FieldCheck CheckRainTableField(int field, const std::string& text, bool tableChosen) {
  if (!tableChosen) return IsBlankText(text) ? FieldCheck{true, Colour::Cyan} : Refused();
  return CheckField(LimitsOf(kRainTableRecordFields, field), text);
}

}  // namespace syl
