#include "controller/Verification.h"

#include <string_view>

#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

constexpr int kFlagColumn = 21;  // the first flag's field; each flag is 2 columns wide
constexpr int kFlagWidth = 2;
constexpr Columns kKindCols{11, 20};

// The section's two lines: the kind in columns 11-20, then its flags from column 21.
struct FlagLineLayout {
  const char* kind;  // as written, padded to its columns
  int first, last;   // its flags
  constexpr Columns flagCols() const {
    return {kFlagColumn, kFlagColumn + kFlagWidth * (last - first + 1) - 1};
  }
};
constexpr FlagLineLayout kFlagLines[] = {
    {"DATA PREP ", 1, kDataPrepFlags},
    {"PROCESSING", kDataPrepFlags + 1, kVerificationFlagCount},
};

std::string FlagLine(const VerificationFlags& v, const FlagLineLayout& l, bool& anySet) {
  std::string line;
  AddField(line, "", kKindCols.first - 1, false);
  AddField(line, l.kind, kKindCols.width(), false);
  anySet = false;
  for (int i = l.first; i <= l.last; ++i) {
    AddField(line, v.flag[i] ? "Y" : "", kFlagWidth, false);
    anySet = anySet || v.flag[i];
  }
  return line;
}

void ReadFlags(std::string_view line, VerificationFlags& v, const FlagLineLayout& l) {
  for (int i = l.first; i <= l.last; ++i) {
    int column = kFlagColumn + kFlagWidth * (i - l.first);
    v.flag[i] = ToUpper(ColumnValue(line, Columns{column, column + kFlagWidth - 1})) == "Y";
  }
}

// The layout of a line of the kind `kind` (trimmed, in capitals), null for another kind.
const FlagLineLayout* FlagLineOf(std::string_view kind) {
  for (const FlagLineLayout& l : kFlagLines)
    if (Trim(l.kind) == kind) return &l;
  return nullptr;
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
  for (const FlagLineLayout& l : kFlagLines) {
    bool set = false;
    std::string line = FlagLine(v, l, set);
    if (set) lines.push_back(std::move(line));
  }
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

// The kind of each flag line (KeptLines.h): a record holds one of each, a later one replacing it.
const std::vector<LineKind>& FlagLineKinds() {
  static const std::vector<LineKind> kinds = [] {
    std::vector<LineKind> k;
    for (const FlagLineLayout& l : kFlagLines) k.emplace_back(std::vector<Columns>{l.flagCols()}, true, kKindCols);
    return k;
  }();
  return kinds;
}

}  // namespace

VerificationFlags ReadVerification(const std::string& path, std::shared_ptr<const KeptRecord>* kept,
                                   SectionLead* lead) {
  VerificationFlags v;
  ReadRecordLines read;
  read.Start();
  std::string header;
  ForEachRecordLine(path, [&](const std::string& line) {
    const FlagLineLayout* layout = FlagLineOf(ToUpper(ColumnValue(line, kKindCols)));
    if (layout) ReadFlags(line, v, *layout);
    read.Add(line, layout ? &FlagLineKinds()[static_cast<size_t>(layout - kFlagLines)] : nullptr);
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
  // Flags read with text outside their fields are written as read while unchanged, even with
  // none of them set.
  const RecordLines built = FlagLines(v);
  const RecordLines& lines = LinesToWrite(kept, built);
  if (!lines.empty()) {
    std::string header;
    AddField(header, kVerificationHeader, 40, false);
    out.line(LeadOrNone(lead).HeaderLine(header));
    for (const std::string& l : lines) out.line(l);
    out.line("");
  }
  return out.commit();
}

std::string VerificationTextLeftOut(const KeptRecord* kept, const VerificationFlags& v, const SectionLead* lead) {
  return OneRecordSectionQuestion(kept, FlagLines(v), "", "the verification options", lead, "verification options");
}

}  // namespace syl
