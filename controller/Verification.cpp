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

VerificationFlags ReadVerification(const std::string& path) {
  VerificationFlags v;
  ForEachRecordLine(path, [&](const std::string& line) {
    std::string kind = ToUpper(ColumnValue(line, kKindCols));
    if (kind == "DATA PREP")
      ReadFlags(line, v, 1, kDataPrepFlags);
    else if (kind == "PROCESSING")
      ReadFlags(line, v, kDataPrepFlags + 1, kVerificationFlagCount);
  });
  return v;
}

bool WriteVerification(const std::string& path, const VerificationFlags& v) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  for (const auto& l : VerificationLines(v)) out.line(l);
  return out.commit();
}

}  // namespace syl
