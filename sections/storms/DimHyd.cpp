#include "sections/storms/DimHyd.h"

#include <algorithm>

#include "sections/storms/SeriesLines.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

constexpr Columns kRatioCols{21, 70};
constexpr int kHeaderGap = 10;

// No name and one record without ratios, the record shown.
void EmptyCurve(UnitHydrographCurve& curve) {
  curve.named = false;
  curve.name.clear();
  curve.store.Reset(1, 1);
  curve.store.AddRecord();
  curve.store.RecCurrent = 1;
  curve.kept = nullptr;
}

}  // namespace

int UnitHydrographCurve::ValueCount() const {
  const int first = store.RecFirstRow(1);
  return first > 0 ? store.RecLastRow(1) - first + 1 : 0;
}

bool ReadUnitHydrograph(const std::string& path, UnitHydrographCurve& curve) {
  EmptyCurve(curve);
  LineReader in(path);
  if (!in.isOpen()) return false;
  std::string line;
  ReadRecordLines read;
  read.Start();
  if (in.next(line)) {
    // The header's title and the name it ends with; text between the two is outside them.
    const int title = static_cast<int>(std::string_view(kDimHydHeader).size());
    read.Add(line, TextOutside(line, {{1, title}, {kDimHydNameColumn, std::max(kDimHydNameColumn, static_cast<int>(line.size()))}}));
    if (line.size() > static_cast<size_t>(kDimHydNameColumn - 1)) {
      curve.named = true;
      curve.name = Trim(std::string_view(line).substr(kDimHydNameColumn - 1));
    }
  }
  while (in.next(line)) {
    if (IsBlankLine(line)) continue;
    const bool ratios = !IsBlankLine(ColumnText(line, kRatioCols));
    read.Add(line, ratios ? &SeriesValueLine() : nullptr);
    if (ratios) AppendSeriesValues(line, curve.store, 1);
  }
  if (in.failed()) {
    EmptyCurve(curve);
    return false;
  }
  const std::vector<std::string> ratios = SeriesValues(curve.store, 1);
  // A name without ratios is not written (the section is left empty): the lines are kept as
  // read while the curve still has none.
  if (ratios.empty() && !IsBlankText(curve.name)) read.SetAside();
  if (read.HoldsOutside()) curve.kept = read.Keep(UnitHydrographLines(curve.name, ratios));
  return true;
}

std::string UnitHydrographHeader(const std::string& name) {
  // The name ends the line and stands in no field of its own: a longer one is written whole.
  std::string line = std::string(kDimHydHeader) + std::string(kHeaderGap, ' ') + name;
  PadRight(kDimHydHeaderWidth, line);
  return line;
}

RecordLines UnitHydrographLines(const std::string& name, const std::vector<std::string>& ratios) {
  RecordLines lines;
  if (ratios.empty()) return lines;
  lines.push_back(UnitHydrographHeader(name));
  WriteSeriesValueLines(ratios, [&](const std::string& text) { lines.push_back(text); },
                        EndsAboveZero(ratios) ? "0." : "");
  return lines;
}

bool WriteUnitHydrograph(const std::string& path, const std::string& name, const std::vector<std::string>& ratios,
                         const KeptRecord* kept) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  const RecordLines built = UnitHydrographLines(name, ratios);
  for (const std::string& line : LinesToWrite(kept, built)) out.line(line);
  return out.commit();
}

std::string UnitHydrographTextLeftOut(const KeptRecord* kept, const std::string& name,
                                      const std::vector<std::string>& ratios, bool nameTyped) {
  const RecordLines lines = UnitHydrographLines(name, ratios);
  LeftOutQuestion question;
  OneRecordTextLeftOut(kept, lines, Trim(name), "the dimensionless unit hydrograph", question);
  CutNameList tooShort;
  if (nameTyped && lines.empty() && !IsBlankText(name)) tooShort.add(Trim(name));
  TooShortToWrite(tooShort, "dimensionless unit hydrograph", "dimensionless unit hydrographs", question);
  return question.Ask();
}

}  // namespace syl
