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
      for (const FieldSpec& f : kInpHydRecordFields) fields[static_cast<size_t>(f.field)] = ColumnValue(line, f.cols);
      store.AddRecord(fields);
    } else if (IsSeriesValueLine(line)) {
      AppendSeriesValues(line, store, store.RecCount());
    }
  });
}

std::string InputHydrographRecordLine(const RecordStore& s, int k) {
  std::string line;
  for (const FieldSpec& f : kInpHydRecordFields) PutField(line, f, s.Field(f.field, k));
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

FieldCheck CheckHydrographField(int field, const std::string& text, bool selected) {
  const FieldSpec* f = FindField(kInpHydRecordFields, field);
  if (!f) return {true, Colour::Cyan};
  const bool blank = IsBlankText(text);
  if (f->kind == FieldKind::Real) return selected ? CheckField(LimitsOf(kInpHydRecordFields, field), text) : Refused();
  // No hydrograph chosen: a typed name has nowhere to go.
  if ((!selected && !blank) || (field == HydField::Reach && blank)) return Refused();
  return {true, Colour::Cyan};
}

}  // namespace syl
