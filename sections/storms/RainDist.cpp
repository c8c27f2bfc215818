#include "sections/storms/RainDist.h"

#include <array>

#include "sections/damdesign/Sdh.h"
#include "sections/storms/SeriesLines.h"
#include "sections/storms/Storm.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionFile.h"
#include "toolkit/Session.h"

namespace syl {

namespace {

constexpr int kWidth = 10;

}  // namespace

void ReadRainDistSection(const std::string& path, RecordStore& store) {
  store.Reset(kRainFields, 1);
  std::array<std::string, kRainFields + 1> fields;
  ForEachRecordLine(path, [&](const std::string& line) {
    if (!IsBlankLine(ColumnText(line, RainTableCols::Identifier))) {
      fields[RainField::Identifier] = ColumnValue(line, RainTableCols::Identifier);
      fields[RainField::TimeIncrement] = ColumnValue(line, RainTableCols::TimeIncrement);
      store.AddRecord(fields);
    } else if (IsSeriesValueLine(line)) {
      AppendSeriesValues(line, store, store.RecCount());
    }
  });
}

std::string RainTableRecordLine(const RecordStore& s, int k) {
  std::string line;
  AddField(line, " ", kWidth, false);
  AddField(line, s.Field(RainField::Identifier, k), kWidth, false);
  AddField(line, " ", kWidth, false);
  AddField(line, s.Field(RainField::TimeIncrement, k), kWidth, true);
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

bool WriteRainDistSection(const std::string& path, const RecordStore& s) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  bool any = false;
  auto line = [&](const std::string& text) { out.line(text); };
  for (int k = 1; k <= s.RecCount(); ++k) {
    if (!RainTableWritten(s, k)) continue;
    if (!any) {
      std::string header;
      AddField(header, kRainDistHeader, kRainDistHeaderWidth, false);
      out.line(header);
      any = true;
    }
    out.line(RainTableRecordLine(s, k));
    WriteSeriesValueLines(SeriesValues(s, k), line);
  }
  if (any) out.line("");
  return out.commit();
}

std::vector<std::string> NamedRainTables() {
  const Session& s = session();
  std::vector<std::string> names;
  ForEachStormLine(s.TempFile[kStorm], [&](const StormFields& fields) {
    const std::string_view table = fields[StormField::RainTable - 1];
    if (!IsBlankText(table)) names.emplace_back(table);
  });
  for (std::string& t : SdhRainTables(s.TempFile[kSDH])) names.push_back(std::move(t));
  return names;
}

const FieldLimits& RainIncrementLimits() {
  static constexpr FieldLimits kIncrement{.kind = CheckKind::Range,
                                          .hard = Same(0.001, 25.0),
                                          .hasUsual = true,
                                          .usual = Same(0.001, 2.0),
                                          .blankAccepted = false};
  return kIncrement;
}

FieldCheck CheckRainIncrement(const std::string& text, bool tableChosen) {
  if (!tableChosen) return IsBlankText(text) ? FieldCheck{true, Colour::Cyan} : Refused();
  return CheckField(RainIncrementLimits(), text);
}

}  // namespace syl
