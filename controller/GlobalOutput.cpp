#include "controller/GlobalOutput.h"

#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/KeptLines.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

// Columns of the codes: sub-areas from column 41, reaches from column 51.
constexpr std::array<int, kGlobalCodes> kCodeOffset = {0, 1, 2, 4};
constexpr int kSubAreaColumn = 41;
constexpr int kReachColumn = 51;

constexpr Columns kPrecisionCols{11, 20};
constexpr Columns kMinimumFlowCols{21, 30};
constexpr Columns kTimeIncrementCols{31, 40};

bool IsYes(std::string_view line, int column) {
  std::string c = ColumnText(line, Columns{column, column});
  return c == "Y" || c == "y";
}

}  // namespace

bool GlobalOutput::entered() const {
  if (!Trim(precision).empty() || !Trim(minimumFlow).empty() || !Trim(timeIncrement).empty()) return true;
  for (int c = 0; c < kGlobalCodes; ++c)
    if (subArea[c] || reach[c]) return true;
  return false;
}

std::string GlobalOutputRecord(const GlobalOutput& g) {
  auto code = [](bool yes) { return yes ? "Y" : "N"; };
  auto codes = [&](std::string& line, const std::array<bool, kGlobalCodes>& yes) {
    AddField(line, code(yes[kPeakOutputCode]), 1, false);
    AddField(line, code(yes[kHydrographOutputCode]), 1, false);
    // The peak summary code has no visible control: a Yes read from the file is written back
    // so that it is not lost, a No stays blank as the column always was.
    AddField(line, yes[kPeakSummaryCode] ? "Y" : "", 1, false);
    AddField(line, "", 1, false);
    AddField(line, code(yes[kHydrographFileCode]), 1, false);
  };
  std::string line;
  AddField(line, "", 10, false);
  AddField(line, Trim(g.precision), 10, false);
  AddField(line, g.minimumFlow, 10, true);
  AddField(line, g.timeIncrement, 10, true);
  codes(line, g.subArea);
  AddField(line, "", 5, false);
  codes(line, g.reach);
  AddField(line, "", 1, false);
  return line;
}

GlobalOutput ParseGlobalOutputRecord(std::string_view record) {
  GlobalOutput g;
  g.precision = ColumnValue(record, kPrecisionCols);
  g.minimumFlow = ColumnValue(record, kMinimumFlowCols);
  g.timeIncrement = ColumnValue(record, kTimeIncrementCols);
  for (int c = 0; c < kGlobalCodes; ++c) {
    g.subArea[c] = IsYes(record, kSubAreaColumn + kCodeOffset[c]);
    g.reach[c] = IsYes(record, kReachColumn + kCodeOffset[c]);
  }
  return g;
}

namespace {

// The record as the writer builds it: its line when something is entered.
RecordLines GlobalOutputLines(const GlobalOutput& g) {
  if (!g.entered()) return {};
  return {GlobalOutputRecord(g)};
}

// The kind of the record line (KeptLines.h): its fields take the three values' columns and each
// code's.
const LineKind& GlobalOutputLine() {
  static const LineKind kind = [] {
    std::vector<Columns> taken{kPrecisionCols, kMinimumFlowCols, kTimeIncrementCols};
    for (int c = 0; c < kGlobalCodes; ++c)
      for (int column : {kSubAreaColumn + kCodeOffset[c], kReachColumn + kCodeOffset[c]}) taken.push_back({column, column});
    return LineKind(std::move(taken), true);
  }();
  return kind;
}

}  // namespace

GlobalOutput ReadGlobalOutput(const std::string& path, std::shared_ptr<const KeptRecord>* kept, SectionLead* lead) {
  // The first record line holds the options; a blank line before it is passed over, and a line
  // after it holds no field.
  GlobalOutput g;
  bool seen = false;
  ReadRecordLines read;
  read.Start();
  std::string header;
  ForEachRecordLine(path, [&](const std::string& line) {
    if (kept) read.Add(line, seen ? nullptr : &GlobalOutputLine());
    if (!seen) g = ParseGlobalOutputRecord(line);
    seen = true;
  }, lead ? &header : nullptr);
  if (lead) {
    lead->Clear();
    lead->ReadHeader(header);
  }
  if (kept) *kept = read.Keep(GlobalOutputLines(g));
  return g;
}

bool WriteGlobalOutput(const std::string& path, const GlobalOutput& g, const KeptRecord* kept,
                       const SectionLead* lead) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  // Options read with text outside their fields are written as read while unchanged, even with
  // none of them set.
  const RecordLines built = GlobalOutputLines(g);
  const RecordLines& lines = LinesToWrite(kept, built);
  if (!lines.empty()) {
    LeadOrNone(lead).Write(out, kGlobalOutputHeader, 40);
    for (const std::string& line : lines) out.line(line);
  }
  return out.commit();
}

std::string GlobalOutputTextLeftOut(const KeptRecord* kept, const GlobalOutput& g, const SectionLead* lead) {
  return OneRecordSectionQuestion(kept, GlobalOutputLines(g), "", "the global output options", lead,
                                  "global output options");
}

const FieldLimits& GlobalLimits(int index) {
  // The ranges are the same in both unit systems.
  static constexpr std::array<FieldLimits, 4> kLimits = {{
      {},                                                            // no such box
      {.kind = CheckKind::Integer, .hard = Same(0, 3)},              // hydrograph print precision
      {.kind = CheckKind::Minimum, .hard = Same(0.001), .hasUsual = true, .usual = Same(0.001, 5.0)},
      {.kind = CheckKind::Minimum, .hard = Same(0.01), .hasUsual = true, .usual = Same(0.01, 2.0)},
  }};
  return kLimits[index >= 1 && index <= 3 ? index : 0];
}

GlobalFieldCheck CheckGlobalField(int index, std::string_view text) {
  FieldCheck r = CheckField(GlobalLimits(index), text);
  return {r.accepted, r.colour};
}

}  // namespace syl
