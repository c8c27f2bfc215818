#include "sections/network/Reach.h"

#include <array>
#include <string_view>

#include "toolkit/CutNameList.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

// The reach loss values, which the window cannot show, are read as they stand; the writer trims
// them.
bool KeptAsRead(std::string_view keyword) { return keyword == kReachLossKeyword; }

// Line `keyword` of reach k (empty: the record line): each of its fields in turn in its columns
// (PutField): an identifier as it stands on the record line and trimmed on a sub-record line, a
// number with its decimal point, a code trimmed.
std::string ReachLine(const RecordStore& s, int k, std::string_view keyword) {
  std::string line;
  if (!keyword.empty()) {
    AddField(line, "", kKeywordCols.first - 1, false);
    AddField(line, keyword, kKeywordCols.width(), false);
  }
  for (const FieldSpec& f : kReachFieldTable) {
    if (f.line != keyword) continue;
    const std::string_view text = s.Field(f.field, k);
    const bool trimmed = f.kind == FieldKind::Code || (f.kind == FieldKind::Identifier && !keyword.empty());
    PutField(line, f, trimmed ? Trim(text) : std::string(text));
  }
  return line;
}

// Whether a field's text makes its line: the share of the drainage area belongs to a split flow
// and makes none of its own.
bool MakesLine(const FieldSpec& f) { return f.field != ReachField::SplitDrainageArea; }

// Whether reach k has text in a field of the line `keyword` that makes it: a sub-record line is
// written only then.
bool HasLine(const RecordStore& s, int k, std::string_view keyword) {
  for (const FieldSpec& f : kReachFieldTable)
    if (f.line == keyword && MakesLine(f) && !IsBlankText(s.Field(f.field, k))) return true;
  return false;
}

// The lines of reach k as its writer writes them: the record line, then its sub-record lines in
// the order they follow a reach; none for a reach without a name, which counts as deleted.
RecordLines ReachLines(const RecordStore& s, int k) {
  RecordLines lines;
  if (IsBlankText(s.Field(ReachField::Identifier, k))) return lines;
  lines.push_back(ReachLine(s, k, {}));
  for (std::string_view keyword : {kBaseFlowKeyword, kSplitFlowKeyword, kReachLossKeyword})
    if (HasLine(s, k, keyword)) lines.push_back(ReachLine(s, k, keyword));
  return lines;
}

// The kinds of a reach's lines: its record line and the sub-record lines of its keywords.
const KeywordLineKinds& ReachLineKinds() {
  static const KeywordLineKinds kinds(kReachFieldTable);
  return kinds;
}

}  // namespace

void ReadReachSection(const std::string& path, RecordStore& store) {
  store.Reset(kReachFields, 1);
  // A reach's fields are gathered from its line and sub-record lines, then stored at once.
  std::array<std::string, kReachFields + 1> fields;
  bool pending = false;
  ReadRecordLines read;
  auto finish = [&] {
    if (!pending) return;
    const int k = store.AddRecord(fields);
    KeepReadLinesUnbuilt(read, store, k, ReachLines);
    pending = false;
  };
  // The fields of the line `keyword` (empty: the record line) from `line`.
  auto take = [&](std::string_view keyword, const std::string& line) {
    for (const FieldSpec& f : kReachFieldTable)
      if (f.line == keyword)
        fields[static_cast<size_t>(f.field)] =
            KeptAsRead(keyword) ? ColumnText(line, f.cols) : ColumnValue(line, f.cols);
  };
  std::string header;
  ForEachRecordLine(path, [&](const std::string& line) {
    if (IsMainLine(line)) {
      finish();
      for (std::string& f : fields) f.clear();
      pending = true;
      read.Start();
      read.Add(line, &ReachLineKinds().RecordLine());
      take({}, line);
      return;
    }
    if (!pending) return store.lead().AddBefore(line);  // a line before the first reach
    // A line of another keyword, or of none, fills no field: all its text is outside them.
    const LineKind* kind = ReachLineKinds().Of(line);
    read.Add(line, kind);
    if (kind) take(SubRecordKeyword(line), line);
  }, &header);
  finish();
  store.lead().ReadHeader(header);
}

std::string ReachRecordLine(const RecordStore& s, int k) { return ReachLine(s, k, {}); }
std::string BaseFlowLine(const RecordStore& s, int k) { return ReachLine(s, k, kBaseFlowKeyword); }
std::string SplitFlowLine(const RecordStore& s, int k) { return ReachLine(s, k, kSplitFlowKeyword); }
std::string ReachLossLine(const RecordStore& s, int k) { return ReachLine(s, k, kReachLossKeyword); }

bool HasBaseFlow(const RecordStore& s, int k) { return HasLine(s, k, kBaseFlowKeyword); }
bool HasSplitFlow(const RecordStore& s, int k) { return HasLine(s, k, kSplitFlowKeyword); }
bool HasReachLoss(const RecordStore& s, int k) { return HasLine(s, k, kReachLossKeyword); }

bool ShareLeftOut(const RecordStore& s, int k) {
  return !IsBlankText(s.Field(ReachField::SplitDrainageArea, k)) && !HasSplitFlow(s, k);
}

namespace {

// Into `question`: the reaches whose text outside their fields a write leaves out.
void ReachTextLeftOut(const RecordStore& s, LeftOutQuestion& question) {
  StoreTextLeftOut(s, ReachField::Identifier, [&](int k) { return ReachLines(s, k); }, "reach", "reaches", question);
}

// Into `question`: the reaches whose share a write leaves out, each with its share.
void SharesLeftOut(const RecordStore& s, LeftOutQuestion& question) {
  LeftOutText names;
  for (int k = 1; k <= s.RecCount(); ++k) {
    // A reach without a name is not written at all.
    if (IsBlankText(s.Field(ReachField::Identifier, k)) || !ShareLeftOut(s, k)) continue;
    names.add(TrimmedView(s.Field(ReachField::Identifier, k)), TrimmedView(s.Field(ReachField::SplitDrainageArea, k)));
  }
  if (names.empty()) return;
  question.Add(std::string("The Split Flow Drainage Area of ") + (names.count() > 1 ? "reaches " : "reach ") +
                   names.text() + " belongs to no split flow and will not be written.",
               false);
}

}  // namespace

std::string ReachTextLeftOutQuestion(const RecordStore& s) {
  LeftOutQuestion question;
  ReachTextLeftOut(s, question);
  return question.Ask();
}

std::string SharesLeftOutQuestion(const RecordStore& s) {
  LeftOutQuestion question;
  SharesLeftOut(s, question);
  return question.Ask();
}

std::string ReachAcceptQuestion(const RecordStore& s) {
  LeftOutQuestion question;
  SharesLeftOut(s, question);
  ReachTextLeftOut(s, question);
  return question.Ask();
}

bool WriteReachSection(const std::string& path, const RecordStore& s) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  bool any = false;
  for (int k = 1; k <= s.RecCount(); ++k) {
    // A reach without a name counts as deleted.
    if (IsBlankText(s.Field(ReachField::Identifier, k))) continue;
    if (!any) {
      s.lead().Write(out, kReachHeader, 40);
      any = true;
    }
    const RecordLines built = ReachLines(s, k);
    for (const std::string& line : LinesToWrite(s.Kept(k), built)) out.line(line);
  }
  if (any) out.line("");
  return out.commit();
}

const FieldLimits& ReachLimits(int field) { return LimitsOf(kReachFieldTable, field); }

namespace {
bool GivesSplitFlow(const ReachCheckContext& ctx) {
  return !IsBlankText(ctx.splitReach) || !IsBlankText(ctx.splitCrossSection) || !IsBlankText(ctx.startSplitFlow) ||
         !IsBlankText(ctx.endSplitFlow);
}
}  // namespace

FieldCheck CheckReachField(int field, const std::string& text, const ReachCheckContext& ctx) {
  const bool blank = IsBlankText(text);
  // Without a reach only the reach box may hold text.
  if (field != ReachField::Identifier && ctx.noReach && !blank) return Refused();
  // A split flow goes either to a cross section or by its start and end flows, not both.
  if (!blank && (field == ReachField::StartSplitFlow || field == ReachField::EndSplitFlow) &&
      !IsBlankText(ctx.splitCrossSection))
    return Refused();
  if (!blank && field == ReachField::SplitCrossSection &&
      (!IsBlankText(ctx.startSplitFlow) || !IsBlankText(ctx.endSplitFlow)))
    return Refused();
  // The fraction of the drainage area belongs to a split flow: a reach with one needs it, a reach
  // without one leaves it blank (no SPLIT FLOW line is written for it).
  if (field == ReachField::SplitDrainageArea && blank == GivesSplitFlow(ctx)) return Refused();
  return CheckField(ReachLimits(field), text, ctx.englishUnits);
}

bool ShareWithoutSplitFlow(const std::string& share, const ReachCheckContext& ctx) {
  return !IsBlankText(share) && !GivesSplitFlow(ctx);
}

int ReachEntryColour(int field, const std::string& text, const ReachCheckContext& ctx) {
  return CheckReachField(field, text, ctx).colour;
}

}  // namespace syl
