/*
 * Reads, checks and rewrites the storm section as fixed-column text, one StormRecord per line.
 * ForEachStormLine cuts each line into seven fields and, on request, keeps text that stands
 * outside them; ReadStormSection collects the fields into records. StormLine builds the text of a
 * record, and that text is also the key by which WriteStormLines and StormTextLeftOut match a
 * storm to its kept lines. The limits and the antecedent choice at the end serve the entry fields
 * and do not touch the file.
 */
#include "sections/storms/Storm.h"

#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

bool IsRealField(int index) {
  return index == StormField::StartTime || index == StormField::Rainfall || index == StormField::Rain2yr;
}

// Identifiers and the condition: only the two identifiers that make a stored row may not be blank.
constexpr FieldLimits kIdentifierLimits{.blankAccepted = false, .blankColour = Colour::White};
constexpr FieldLimits kFreeLimits{.blankColour = Colour::White};
constexpr FieldLimits kStartLimits{.kind = CheckKind::Minimum, .hard = Same(0), .blankColour = Colour::White};
// Depths in inches, in millimetres the quotients as the other depth windows take them.
constexpr FieldLimits kRainfallLimits = RangeLimits(DepthBounds(0.01, 70), DepthBounds(0.1, 48));
constexpr FieldLimits kRain2yrLimits = RangeLimits(DepthBounds(0.5, 12), DepthBounds(1, 6));

}  // namespace

// Unlike the entry check, which refuses a blank storm or rain table, this asks whether the whole
// row is empty; one filled cell is enough for the row to be written.
bool StormRecord::blank() const {
  for (const std::string& c : cells)
    if (!IsBlankLine(c)) return false;
  return true;
}

namespace {

// The kind of a storm line: its fields take columns 11-80.
const LineKind& StormLineKind() {
  // Built once, on the first call. The range runs from 10 * 1 + 1 = 11 to 10 * 7 + 10 = 80.
  static const LineKind kind({{StormFieldColumns(1).first, StormFieldColumns(kStormFields).last}}, true);
  return kind;
}

bool BlankStorm(const StormFields& fields) {
  for (std::string_view f : fields)
    if (!IsBlankLine(f)) return false;
  return true;
}

}  // namespace

// The callback runs for every line delivered, so a line with text past column 80 alone reaches it
// as seven blank fields; the writer later skips such a row. Lines before the first storm go to
// `lead` only when `kept` is given too, while the header is read into `lead` either way.
void ForEachStormLine(const std::string& path, const std::function<void(const StormFields&)>& each, KeptByLines* kept,
                      SectionLead* lead) {
  StormFields fields;
  // A storm's lines: its own, then each line after it that holds no storm (text past column 80
  // alone), all of whose text is outside its fields.
  ReadRecordLines read;
  bool storm = false;  // a storm's lines are being read
  // Closes the storm being read. `kept` is dereferenced only once `storm` is true, and that is set
  // only when `kept` is not null.
  auto finish = [&] {
    if (!storm || !read.HoldsOutside()) return;
    StormRecord record;
    // The fields are cut again from the storm's own first line, because by now `fields` holds the
    // views of a later line. Keeping the line StormLine builds from them lets the writer recognise
    // an unchanged storm.
    for (int i = 1; i <= kStormFields; ++i) record.field(i) = ColumnValue(read.Line(0), StormFieldColumns(i));
    kept->Keep(read.Keep({StormLine(record)}),
               Trim(record.field(StormField::Storm)) + " " + Trim(record.field(StormField::RainGage)));
  };
  if (lead) lead->Clear();
  std::string header;
  ForEachRecordLine(path, [&](const std::string& line) {
    for (int i = 1; i <= kStormFields; ++i) fields[static_cast<size_t>(i - 1)] = ColumnValueView(line, StormFieldColumns(i));
    if (kept) {
      if (!BlankStorm(fields)) {
        // The previous storm has to be closed before Start begins collecting the next one.
        finish();
        storm = true;
        read.Start();
        read.Add(line, &StormLineKind());
      } else if (storm) {
        read.Add(line, nullptr);
      } else if (lead) {
        lead->AddBefore(line);  // a line before the first storm
      }
    }
    each(fields);
  }, &header);
  // No further storm line follows the last storm to close it, so it is closed here.
  if (kept) finish();
  if (lead) lead->ReadHeader(header);
}

std::vector<StormRecord> ReadStormSection(const std::string& path) {
  std::vector<StormRecord> storms;
  ForEachStormLine(path, [&](const StormFields& fields) {
    StormRecord& s = storms.emplace_back();
    // The views end with the call, so each field is copied into the record.
    for (size_t i = 0; i < fields.size(); ++i) s.cells[i] = std::string(fields[i]);
  });
  return storms;
}

std::string StormHeaderLine() {
  std::string line;
  AddField(line, kStormHeader, 40, false);
  return line;
}

std::string StormLine(const StormRecord& storm) {
  // Ten blanks put field 1 at column 11; seven fields of width 10 then end at column 80, the same
  // columns the reader cuts.
  std::string line(static_cast<size_t>(StormFieldColumns(1).first - 1), ' ');
  for (int i = 1; i <= kStormFields; ++i) AddField(line, storm.field(i), StormFieldColumns(i).width(), IsRealField(i));
  return line;
}

// The header and the lead lines wait for the first storm that is not blank, so a list of blank
// rows writes nothing at all. Storms go through the matcher in list order, one call for each row
// written.
void WriteStormLines(ReplacingWriter& out, const std::vector<StormRecord>& storms, const KeptByLines* kept,
                     const SectionLead* lead) {
  const KeptByLines none;
  KeptByLines::Matcher match(kept ? *kept : none);
  RecordLines built(1);
  bool any = false;
  for (const StormRecord& s : storms) {
    if (s.blank()) continue;
    if (!any) {
      out.line(LeadOrNone(lead).HeaderLine(StormHeaderLine()));
      for (const std::string& line : LeadOrNone(lead).Before()) out.line(line);
      any = true;
    }
    built[0] = StormLine(s);
    for (const std::string& line : LinesToWrite(match.next(built), built)) out.line(line);
  }
}

bool WriteStormSection(const std::string& path, const std::vector<StormRecord>& storms, const KeptByLines* kept,
                       const SectionLead* lead) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  WriteStormLines(out, storms, kept, lead);
  return out.commit();
}

// Runs the same matching as WriteStormLines without writing, so that what stays unmatched is the
// text a write would lose. The two loops must skip the same rows and build the same lines.
std::string StormTextLeftOut(const std::vector<StormRecord>& storms, const KeptByLines& kept,
                             const SectionLead* lead) {
  KeptByLines::Matcher match(kept);
  RecordLines built(1);
  bool written = false;
  for (const StormRecord& s : storms) {
    if (s.blank()) continue;
    written = true;
    // With nothing kept, only `written` still matters, and the first storm that is not blank
    // settles it.
    if (kept.empty()) break;
    built[0] = StormLine(s);
    match.next(built);
  }
  LeftOutQuestion question;
  if (!kept.empty()) {
    LeftOutText left;
    match.LeftOut(left);
    question.TextOutsideFields("storm", "storms", left);
  }
  LeadOrNone(lead).LeftOut(written, "storms", question);
  return question.Ask();
}

const FieldLimits& StormLimits(int index) {
  switch (index) {
    case StormField::Storm:
    case StormField::RainTable:
      return kIdentifierLimits;
    case StormField::StartTime:
      return kStartLimits;
    case StormField::Rainfall:
      return kRainfallLimits;
    case StormField::Rain2yr:
      return kRain2yrLimits;
    default:
      return kFreeLimits;
  }
}

FieldCheck CheckStormField(int index, const std::string& text, bool englishUnits) {
  return CheckField(StormLimits(index), text, englishUnits);
}

AntecedentChoice AntecedentOption(const std::string& text) {
  const double value = LeadingNumber(text);
  // Written as a negated comparison so that a NaN would also fall to option 2.
  if (!(value > 0)) return {2, true};
  const double whole = RoundHalfEven(value);
  // 2.5 rounds to 2 and chooses option 2; 0.4 rounds to 0 and 3.5 to 4, and both choose none. The
  // cast comes after the comparison, so a huge number is never converted to int.
  if (whole == 1 || whole == 2 || whole == 3) return {static_cast<int>(whole), false};
  return {0, false};
}

}  // namespace syl
