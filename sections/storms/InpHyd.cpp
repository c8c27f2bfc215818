/*
 * Moves input hydrographs between a section file and a record store, one record per main line with
 * its flows as the record's rows. Reading and writing share one line builder, so lines kept at
 * reading can be matched with what the record builds at writing. A record that is not fit to be
 * written builds no lines. The last function judges single entries as they are typed.
 */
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
  // One longer than the field count because field numbers index it directly, up to kHydFields.
  std::array<std::string, kHydFields + 1> fields;
  ReadRecordLines read;
  // Closes the record in progress. It runs at the next main line and again after the last line,
  // since a record's flows are complete only then; before the first main line the count is 0 and
  // nothing is kept.
  auto finish = [&] {
    const int k = store.RecCount();
    if (k > 0 && read.HoldsOutside()) store.KeepLines(k, read.Keep(InputHydrographLines(store, k)));
  };
  ForEachRecordLine(path, [&](const std::string& line) {
    if (IsMainLine(line)) {
      finish();
      read.Start();
      read.Add(line, TextOutsideFields(line, kInpHydRecordFields));
      for (const FieldSpec& f : kInpHydRecordFields) fields[static_cast<size_t>(f.field)] = ColumnValue(line, f.cols);
      store.AddRecord(fields);
      return;
    }
    read.Add(line, SeriesTextOutside(line));
    if (IsSeriesValueLine(line)) AppendSeriesValues(line, store, store.RecCount());
  });
  finish();
}

std::string InputHydrographRecordLine(const RecordStore& s, int k) {
  std::string line;
  for (const FieldSpec& f : kInpHydRecordFields) PutField(line, f, s.Field(f.field, k));
  return line;
}

bool InputHydrographWritten(const RecordStore& s, int k) {
  if (IsBlankText(s.Field(HydField::Identifier, k))) return false;
  const int first = s.RecFirstRow(k);
  // Rows 5 to 5 hold a single flow and are refused here; rows 5 to 6 go on to the count of values
  // that would be written.
  if (first < 1 || first >= s.RecLastRow(k)) return false;
  return WrittenValueCount(SeriesValues(s, k)) >= 2;
}

RecordLines InputHydrographLines(const RecordStore& s, int k) {
  RecordLines lines;
  if (!InputHydrographWritten(s, k)) return lines;
  lines.push_back(InputHydrographRecordLine(s, k));
  const std::vector<std::string> flows = SeriesValues(s, k);
  // The closing zero goes to the lines only, not to the store: flows 0, 12, 5 gain "0.", while 0,
  // 12, 0 gain nothing.
  WriteSeriesValueLines(flows, [&](const std::string& l) { lines.push_back(l); }, EndsAboveZero(flows) ? "0." : "");
  return lines;
}

std::string InputHydrographTextLeftOut(const RecordStore& s) {
  return StoreTextLeftOut(s, HydField::Identifier, [&](int k) { return InputHydrographLines(s, k); },
                          "input hydrograph", "input hydrographs");
}

bool WriteInpHydSection(const std::string& path, const RecordStore& s) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  bool any = false;
  for (int k = 1; k <= s.RecCount(); ++k) {
    if (!InputHydrographWritten(s, k)) continue;
    // The header waits for the first hydrograph that is written, so a store with none leaves an
    // empty file, without header or closing blank line.
    if (!any) {
      std::string header;
      AddField(header, kInpHydHeader, kInpHydHeaderWidth, false);
      out.line(header);
      any = true;
    }
    const RecordLines built = InputHydrographLines(s, k);
    for (const std::string& l : LinesToWrite(s.Kept(k), built)) out.line(l);
  }
  if (any) out.line("");
  return out.commit();
}

FieldCheck CheckHydrographField(int field, const std::string& text, bool selected) {
  const FieldSpec* f = FindField(kInpHydRecordFields, field);
  if (!f) return {true, Colour::Cyan};
  const bool blank = IsBlankText(text);
  // A number needs a chosen hydrograph even when blank. Text fields differ: with none chosen a
  // blank identifier passes, but a blank reach is refused either way.
  if (f->kind == FieldKind::Real) return selected ? CheckField(LimitsOf(kInpHydRecordFields, field), text) : Refused();
  // No hydrograph chosen: a typed name has nowhere to go.
  if ((!selected && !blank) || (field == HydField::Reach && blank)) return Refused();
  return {true, Colour::Cyan};
}

}  // namespace syl
