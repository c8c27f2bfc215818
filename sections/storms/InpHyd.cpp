#include "sections/storms/InpHyd.h"

#include <array>

#include "sections/storms/SeriesLines.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionFile.h"

namespace syl {

void ReadInpHydSection(const std::string& path, RecordStore& store) {
  store.Reset(kHydFields, 1);
  std::array<std::string, kHydFields + 1> fields;
  ForEachRecordLine(path, [&](const std::string& line) {
    if (IsMainLine(line)) {
      for (const FieldSpec& f : kInpHydFieldTable) fields[static_cast<size_t>(f.field)] = ColumnValue(line, f.cols);
      store.AddRecord(fields);
    } else if (IsSeriesValueLine(line)) {
      AppendSeriesValues(line, store, store.RecCount());
    }
  });
}

std::string InputHydrographRecordLine(const RecordStore& s, int k) {
  std::string line;
  for (const FieldSpec& f : kInpHydFieldTable) PutField(line, f, s.Field(f.field, k));
  return line;
}

bool InputHydrographWritten(const RecordStore& s, int k) {
  if (IsBlankText(s.Field(HydField::Identifier, k))) return false;
  const int first = s.RecFirstRow(k);
  if (first < 1 || first >= s.RecLastRow(k)) return false;
  return WrittenValueCount(SeriesValues(s, k)) >= 2;
}

bool WriteInpHydSection(const std::string& path, const RecordStore& s) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  bool any = false;
  auto line = [&](const std::string& text) { out.line(text); };
  for (int k = 1; k <= s.RecCount(); ++k) {
    if (!InputHydrographWritten(s, k)) continue;
    if (!any) {
      std::string header;
      AddField(header, kInpHydHeader, kInpHydHeaderWidth, false);
      out.line(header);
      any = true;
    }
    out.line(InputHydrographRecordLine(s, k));
    const std::vector<std::string> flows = SeriesValues(s, k);
    WriteSeriesValueLines(flows, line, EndsAboveZero(flows) ? "0." : "");
  }
  if (any) out.line("");
  return out.commit();
}

const FieldLimits& HydrographLimits(int index) { return LimitsOf(kInpHydFieldTable, index); }

FieldCheck CheckHydrographField(int index, const std::string& text, bool selected) {
  const bool blank = IsBlankText(text);
  FieldCheck r{true, Colour::Cyan};
  switch (index) {
    case HydField::Reach:
      if (blank) r = Refused();
      break;
    case HydField::Storm:
      break;
    case HydField::StartTime:
    case HydField::BaseFlow:
    case HydField::TimeIncrement:
      r = CheckField(HydrographLimits(index), text);
      if (!selected) r = Refused();  // any entry, a blank one too
      break;
    case HydField::DrainageArea:
      r = CheckField(HydrographLimits(index), text);
      break;
    default:
      return r;
  }
  // No hydrograph chosen: a typed entry has nowhere to go.
  if (!selected && !blank) r = Refused();
  if (r.accepted) r.colour = Colour::Cyan;
  return r;
}

}  // namespace syl
