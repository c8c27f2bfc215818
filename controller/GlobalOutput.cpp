#include "controller/GlobalOutput.h"

#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

// Columns of the codes: sub-areas from column 41, reaches from column 51.
constexpr std::array<int, kGlobalCodes> kCodeOffset = {0, 1, 2, 4};
constexpr int kSubAreaColumn = 41;
constexpr int kReachColumn = 51;

// Columns first..last (counted from 1) of a line; what lies beyond its end reads blank.
std::string_view Columns(std::string_view line, int first, int last) {
  size_t from = static_cast<size_t>(first - 1);
  if (from >= line.size()) return {};
  return line.substr(from, static_cast<size_t>(last - first + 1));
}

bool IsYes(std::string_view line, int column) {
  std::string_view c = Columns(line, column, column);
  return !c.empty() && (c[0] == 'Y' || c[0] == 'y');
}

// Limits of the three value boxes. The hard check refuses, the usual range colours yellow.
struct GlobalLimits {
  bool wholeNumber;
  double hardMin, hardMax;  // hardMax only for the whole number
  bool hasUsual;
  double usualMin, usualMax;
};
constexpr std::array<GlobalLimits, 4> kLimits = {{
    {},                                   // unused
    {true, 0, 3, false, 0, 0},            // hydrograph print precision
    {false, 0.001, 0, true, 0.001, 5.0},  // minimum hydrograph display flow
    {false, 0.01, 0, true, 0.01, 2.0},    // print time increment, hours
}};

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
    AddField(line, "", 1, false);  // peak summary: never written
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
  g.precision = Trim(Columns(record, 11, 20));
  g.minimumFlow = Trim(Columns(record, 21, 30));
  g.timeIncrement = Trim(Columns(record, 31, 40));
  for (int c = 0; c < kGlobalCodes; ++c) {
    g.subArea[c] = IsYes(record, kSubAreaColumn + kCodeOffset[c]);
    g.reach[c] = IsYes(record, kReachColumn + kCodeOffset[c]);
  }
  return g;
}

GlobalOutput ReadGlobalOutput(const std::string& path) {
  LineReader in(path);
  std::string header, record;
  if (!in.isOpen() || !in.next(header) || !in.next(record)) return GlobalOutput{};
  return ParseGlobalOutputRecord(record);
}

bool WriteGlobalOutput(const std::string& path, const GlobalOutput& g) {
  LineWriter out(path);
  if (!out.isOpen()) return false;
  if (g.entered()) {
    std::string header;
    AddField(header, kGlobalOutputHeader, 40, false);
    out.line(header);
    out.line(GlobalOutputRecord(g));
  }
  return out.close();
}

GlobalFieldCheck CheckGlobalField(int index, std::string_view text) {
  if (index < 1 || index > 3) return {true, Colour::Cyan};
  const GlobalLimits& l = kLimits[index];
  bool ok = true;
  if (l.wholeNumber) {
    int value = 0;
    CheckInteger(true, static_cast<int>(l.hardMin), static_cast<int>(l.hardMax), text, ok, value);
  } else {
    CheckMinimum(true, l.hardMin, text, ok);
  }
  if (!ok) return {false, Colour::Red};
  if (!l.hasUsual || Trim(text).empty()) return {true, Colour::Cyan};
  bool usual = true;
  CheckRange(false, l.usualMin, l.usualMax, text, usual);
  return {true, usual ? Colour::Cyan : Colour::Yellow};
}

}  // namespace syl
