#include "controller/Verification.h"

#include <string_view>

#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

constexpr int kFlagColumn = 21;  // the first flag's field; each flag is 2 columns wide
constexpr Columns kKindCols{11, 20};

std::string FlagLine(const VerificationFlags& v, const char* keyword, int first, int last, bool& anySet) {
  std::string line;
  AddField(line, "", 10, false);
  AddField(line, keyword, 10, false);
  anySet = false;
  for (int i = first; i <= last; ++i) {
    AddField(line, v.flag[i] ? "Y" : "", 2, false);
    anySet = anySet || v.flag[i];
  }
  return line;
}

void ReadFlags(std::string_view line, VerificationFlags& v, int first, int last) {
  for (int i = first; i <= last; ++i) {
    int column = kFlagColumn + 2 * (i - first);
    v.flag[i] = ToUpper(ColumnValue(line, Columns{column, column + 1})) == "Y";
  }
}

}  // namespace

bool VerificationFlags::any() const {
  for (int i = 1; i <= kVerificationFlagCount; ++i)
    if (flag[i]) return true;
  return false;
}

std::vector<std::string> VerificationLines(const VerificationFlags& v) {
  std::vector<std::string> lines;
  if (!v.any()) return lines;
  std::string header;
  AddField(header, kVerificationHeader, 40, false);
  lines.push_back(header);
  bool set = false;
  std::string dataPrep = FlagLine(v, "DATA PREP ", 1, kDataPrepFlags, set);
  if (set) lines.push_back(dataPrep);
  std::string processing = FlagLine(v, "PROCESSING", kDataPrepFlags + 1, kVerificationFlagCount, set);
  if (set) lines.push_back(processing);
  lines.emplace_back();
  return lines;
}

namespace {

// The flag lines as the writer builds them: the lines between the header and the empty line.
RecordLines FlagLines(const VerificationFlags& v) {
  std::vector<std::string> lines = VerificationLines(v);
  if (lines.size() < 2) return {};
  return {lines.begin() + 1, lines.end() - 1};
}

// The columns of a line's kind and of its `count` flags.
std::vector<Columns> FlagColumns(int count) { return {kKindCols, {kFlagColumn, kFlagColumn + 2 * count - 1}}; }

}  // namespace

VerificationFlags ReadVerification(const std::string& path, std::shared_ptr<const KeptRecord>* kept,
                                   SectionLead* lead) {
  VerificationFlags v;
  ReadRecordLines read;
  read.Start();
  std::string header;
  ForEachRecordLine(path, [&](const std::string& line) {
    std::string kind = ToUpper(ColumnValue(line, kKindCols));
    if (kind == "DATA PREP") {
      ReadFlags(line, v, 1, kDataPrepFlags);
      read.Add(line, TextOutside(line, FlagColumns(kDataPrepFlags)));
    } else if (kind == "PROCESSING") {
      ReadFlags(line, v, kDataPrepFlags + 1, kVerificationFlagCount);
      read.Add(line, TextOutside(line, FlagColumns(kVerificationFlagCount - kDataPrepFlags)));
    } else {
      read.Add(line, TextOutside(line, {}));
    }
  }, lead ? &header : nullptr);
  if (lead) {
    lead->Clear();
    lead->ReadHeader(header);
  }
  if (kept) *kept = read.Keep(FlagLines(v));
  return v;
}

bool WriteVerification(const std::string& path, const VerificationFlags& v, const KeptRecord* kept,
                       const SectionLead* lead) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  const std::vector<std::string> lines = VerificationLines(v);
  if (!lines.empty()) {
    out.line(LeadOrNone(lead).HeaderLine(lines.front()));
    const RecordLines built = FlagLines(v);
    for (const std::string& l : LinesToWrite(kept, built)) out.line(l);
    out.line(lines.back());
  }
  return out.commit();
}

std::string VerificationTextLeftOut(const KeptRecord* kept, const VerificationFlags& v, const SectionLead* lead) {
  return JoinAcceptQuestions(OneRecordTextLeftOut(kept, FlagLines(v), "", "the verification options"),
                             LeadOrNone(lead).LeftOutQuestion(v.any(), "verification options"));
}

}  // namespace syl
