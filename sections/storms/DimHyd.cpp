#include "sections/storms/DimHyd.h"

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
  if (in.next(line) && line.size() > static_cast<size_t>(kDimHydNameColumn - 1)) {
    curve.named = true;
    curve.name = Trim(std::string_view(line).substr(kDimHydNameColumn - 1));
  }
  while (in.next(line)) {
    if (IsBlankLine(ColumnText(line, kRatioCols))) continue;
    AppendSeriesValues(line, curve.store, 1);
  }
  if (in.failed()) {
    EmptyCurve(curve);
    return false;
  }
  return true;
}

std::string UnitHydrographHeader(const std::string& name) {
  // The name ends the line and stands in no field of its own: a longer one is written whole.
  std::string line = std::string(kDimHydHeader) + std::string(kHeaderGap, ' ') + name;
  PadRight(kDimHydHeaderWidth, line);
  return line;
}

bool WriteUnitHydrograph(const std::string& path, const std::string& name, const std::vector<std::string>& ratios) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  if (!ratios.empty()) {
    out.line(UnitHydrographHeader(name));
    WriteSeriesValueLines(ratios, [&](const std::string& text) { out.line(text); },
                          EndsAboveZero(ratios) ? "0." : "");
  }
  return out.commit();
}

}  // namespace syl
