/*
 * Converts between fixed-column value lines and the series a RecordStore holds. On reading,
 * IsSeriesValueLine picks out the lines and AppendSeriesValues stores their values, one entry
 * each. On writing, SeriesValues collects them, EndsAboveZero tells whether a closing zero may be
 * due, and WriteSeriesValueLines cuts them into lines. Blank values are dropped in both
 * directions, so a gap in a line that was read closes up when the series is written.
 */
#include "sections/storms/SeriesLines.h"

#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

constexpr Columns kValueCols{SeriesValueColumns(1).first, SeriesValueColumns(kSeriesLineValues).last};

// Calls fn with each non-blank value of a value line's five fields, trimmed.
template <typename Fn>
void ForEachLineValue(std::string_view line, Fn fn) {
  for (int k = 1; k <= kSeriesLineValues; ++k) {
    std::string_view v = ColumnValueView(line, SeriesValueColumns(k));
    if (!v.empty()) fn(v);
  }
}

}  // namespace

bool IsSeriesValueLine(std::string_view line) {
  // Text in the identifier columns marks a record line, so it rules out a value line; the second
  // test rules out blank lines.
  return IsBlankText(ColumnView(line, kIdentifierCols)) && !IsBlankText(ColumnView(line, kValueCols));
}

std::vector<std::string> SeriesLineValues(std::string_view line) {
  std::vector<std::string> values;
  ForEachLineValue(line, [&](std::string_view v) { values.emplace_back(v); });
  return values;
}

const LineKind& SeriesValueLine() {
  // Built once and shared, so its address stays good for a reader that keeps it.
  static const LineKind kind({kValueCols}, false);
  return kind;
}

void AppendSeriesValues(std::string_view line, RecordStore& store, int k) {
  if (k < 1 || k > store.RecCount()) return;
  std::vector<std::string> entry(1);
  ForEachLineValue(line, [&](std::string_view v) {
    entry[0].assign(v);
    store.AppendEntry(k, entry);
  });
}

std::vector<std::string> SeriesValues(const RecordStore& store, int k) {
  std::vector<std::string> values;
  int first = store.RecFirstRow(k);
  if (first < 1) return values;
  values.reserve(static_cast<size_t>(store.RecLastRow(k) - first + 1));
  for (int i = first; i <= store.RecLastRow(k); ++i) values.push_back(store.EntryAt(1, i));
  return values;
}

int WrittenValueCount(const std::vector<std::string>& values) {
  int n = 0;
  for (const std::string& v : values)
    if (!IsBlankText(v)) ++n;
  return n;
}

bool EndsAboveZero(const std::vector<std::string>& values) {
  // The last non-blank value decides: 5, 0, blank gives false, and so does a series without
  // values.
  for (auto it = values.rbegin(); it != values.rend(); ++it)
    if (!IsBlankText(*it)) return LeadingNumber(*it) > 0;
  return false;
}

void WriteSeriesValueLines(const std::vector<std::string>& values, const std::function<void(const std::string&)>& line,
                           std::string_view closing) {
  std::string text;
  int inLine = 0;
  auto add = [&](std::string_view value) {
    // A line is started only when a value arrives for it, so five values leave no empty second
    // line, and a closing value after them starts one.
    if (inLine == 0) {
      text.clear();
      AddField(text, "", 20, false);
    }
    AddField(text, value, kSeriesValueWidth, true);
    if (++inLine == kSeriesLineValues) {
      line(text);
      inLine = 0;
    }
  };
  for (const std::string& v : values)
    if (!IsBlankText(v)) add(v);
  if (!IsBlankText(closing)) add(closing);
  // Seven values leave two for this last line, which is then 40 characters long.
  if (inLine > 0) line(text);
}

void TooShortToWrite(const CutNameList& names, std::string_view one, std::string_view many, LeftOutQuestion& question) {
  if (names.count() == 0) return;
  const bool several = names.count() > 1;
  question.Add("The " + std::string(several ? many : one) + " " + names.text() + (several ? " have" : " has") +
                   " fewer than two values and will not be written.",
               several);
}

}  // namespace syl
