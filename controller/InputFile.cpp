#include "controller/InputFile.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "controller/LocalLandUse.h"
#include "toolkit/CutNameList.h"
#include "toolkit/Globsubs.h"
#include "toolkit/PathOps.h"
#include "toolkit/Session.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace fs = std::filesystem;

namespace {

// Version texts of the identifier record that are accepted, as heads; the last is current.
constexpr std::array<const char*, 5> kVersionHeads = {"SYLVANOR: VERSION 1.10", "SYLVANOR: VERSION 1.11",
                                                      "SYLVANOR: VERSION 3.10", "SYLVANOR: VERSION 3.20",
                                                      "SYLVANOR: VERSION 3.30"};
constexpr const char* kCurrentVersionHead = "SYLVANOR: VERSION 3.30";
constexpr size_t kVersionLength = 22;

// A header line with its text moved to column 1, so that it ends the section before it when the
// saved file is opened again; the columns after 40 stay where they are.
void MoveHeaderToColumn1(std::string& line) {
  const size_t span = std::min<size_t>(40, line.size());
  std::string text = TrimLeft(std::string_view(line).substr(0, span));
  text.resize(span, ' ');
  line.replace(0, span, text);
}

bool IsVersionHead(const std::string& head) {
  return std::find_if(kVersionHeads.begin(), kVersionHeads.end(), [&](const char* v) { return head == v; }) !=
         kVersionHeads.end();
}

// The section whose title is the head, or 0.
int SectionOfHead(const Session& s, const std::string& head) {
  for (const SectionRow& r : kSections)
    if (ToUpper(s.SectionTitle[r.section]) == head) return r.section;
  return 0;
}

bool IsRecognisedHead(const Session& s, const std::string& head) {
  return IsVersionHead(head) || SectionOfHead(s, head) != 0;
}

// A head as the report shows it: a byte that is no printable character becomes "?", so that
// a file of another kind gives a readable message.
std::string Printable(const std::string& head) {
  std::string out = head;
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || (b >= 0x7F && b < 0xA0)) c = '?';
  }
  return out;
}

// The version text that columns 1-22 of a line hold, column 23 blank: the record's own text may
// follow it before column 41. Empty when they hold none.
std::string VersionAtColumn1(std::string_view line) {
  if (line.size() <= kVersionLength || (line[kVersionLength] != ' ' && line[kVersionLength] != '\t')) return {};
  std::string head = ToUpper(line.substr(0, kVersionLength));
  return IsVersionHead(head) ? head : std::string();
}

// A line as a message quotes it: every column, its trailing blanks and line end aside, the
// unprintable bytes as "?", and no longer than a message can show.
std::string Quoted(std::string_view line) {
  constexpr size_t kShown = 200;
  size_t end = line.size();
  while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r')) --end;
  std::string shown = Printable(std::string(line.substr(0, std::min(end, kShown))));
  if (end > kShown) shown += "...";
  return "\"" + shown + "\"";
}

// Whether two names name one file: the same text, or links to one file.
bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

std::string LineCount(size_t lines) { return std::to_string(lines) + (lines == 1 ? " line" : " lines"); }

// An earlier occurrence of a section, as its temporary file holds it before the next one
// replaces it: its first record line (the header when it has none) and its lines with text.
UntakenRun EarlierOccurrence(const Session& s, int section) {
  UntakenRun run;
  run.head = s.SectionTitle[section];
  run.repeated = true;
  LineReader in(s.TempFile[section]);
  std::string line;
  while (in.next(line)) {
    if (IsBlankLine(line)) continue;
    ++run.lines;
    // The identifier's record is its first line; other sections' first line is their header.
    if (run.lines == 1 || (run.lines == 2 && section != kIdentifier)) run.first = line;
  }
  return run;
}

}  // namespace

std::string UntakenReport(const std::vector<UntakenRun>& runs) {
  if (runs.empty()) return {};
  constexpr size_t kNamed = CutNameList::kNamed;
  std::string text = "These lines of the file are not taken into the session:";
  size_t lines = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    const UntakenRun& r = runs[i];
    if (i >= kNamed) {
      lines += r.lines;
      continue;
    }
    text += "\r";
    if (r.repeated) text += r.head + " given again, its first occurrence left out: ";
    text += Quoted(r.first) + " (" + LineCount(r.lines) + ")";
  }
  if (runs.size() > kNamed)
    text += "\r... and " + std::to_string(runs.size() - kNamed) + " more (" + LineCount(lines) + ")";
  return text;
}

std::string SaveOverQuestion(const Session& s) {
  CutNameList names;
  for (const UntakenRun& r : s.Untaken) {
    const std::string name = r.head.empty() ? Quoted(Trim(r.first)) : r.head;
    names.add(name + (r.repeated ? " (the first of two, " : " (") + LineCount(r.lines) + ")");
  }
  return "Saving over " + s.InputFileName + " leaves out lines of it that the session does not hold: " +
         names.text() + ".\rSave without them?";
}

std::string HeadOf(std::string_view line) { return ToUpper(Trim(line.substr(0, std::min<size_t>(40, line.size())))); }

bool CopySectionToTemp(LineSpanReader& in, const std::string& header, std::string& line, const std::string& path,
                       ClosingLine closing, bool& atEnd, HeldLine& held) {
  atEnd = false;
  LineWriter out(path);
  if (!out.isOpen()) return false;
  const bool identifier = ToUpper(header).rfind("SYLVANOR", 0) == 0;
  out.line(line);
  // The section's lines reach the temporary file as the input file holds them, straight from
  // the reader's block.
  in.startCopy([&out](std::string_view bytes) { out.write(bytes); });
  // Lines with text after column 10 (any text in the identifier section) belong to the section
  // and are kept as they come; the others end it, or are blank.
  size_t records = 0;  // the lines kept so far that are not blank, the header aside
  auto record = [identifier, &records](std::string_view text) {
    const size_t indent = BlankPrefix(text);
    const bool kept = indent < text.size() && (identifier || indent >= 10);
    records += kept;
    return kept;
  };
  // A blank line goes with the lines kept after it; the last one, which no line of the section
  // follows, is `closing`'s.
  int blanks = 0;
  std::string blank;            // the last blank line
  std::int64_t blankEnd = -1;   // where it ends
  std::optional<std::string> ending;  // the blank line that ended the section, when one did
  std::string_view text;
  for (;;) {
    if (!in.keepWhile(record, text)) {
      atEnd = true;
      break;
    }
    if (!identifier && !IsBlankLine(text.substr(0, std::min<size_t>(10, text.size())))) {  // text in columns 1-10: a header
      held = HeldLine::Header;
      line.assign(text);
      break;
    }
    if (++blanks == 2) {
      ending.emplace(text);
      break;
    }
    if (identifier) break;
    blank.assign(text);
    blankEnd = in.lineEnd();
  }
  in.endCopy();
  const bool blankHeld = blankEnd > in.keptEnd();
  if (closing == ClosingLine::Empty) out.line(blankHeld ? blank : std::string());
  if (closing == ClosingLine::AsWritten && blankHeld && ending && ending->empty()) out.line(blank);
  if (closing == ClosingLine::Fixed) {
    // The section's own blank lines end it: its writers write a blank line in full, and an
    // empty one is the save's. They are given back up to the section's fixed number of lines,
    // the one held, the one that ended the section and the blank ones after it, so that a
    // section whose last lines are blank comes back whole. A line holding text after them is
    // not the section's: it is held for the caller, which reads it as it would have.
    size_t lines = 1 + records + (blankEnd >= 0 && !blankHeld);  // the lines written so far
    auto giveBack = [&](const std::string& b) {
      if (b.empty() || lines >= kFixedSectionLines) return false;
      out.line(b);
      ++lines;
      return true;
    };
    if ((!blankHeld || giveBack(blank)) && ending && giveBack(*ending)) {
      while (lines < kFixedSectionLines && in.next(text)) {
        if (!IsBlankLine(text)) {
          held = HeldLine::Next;
          line.assign(text);
          break;
        }
        if (!giveBack(std::string(text))) break;
      }
    }
  }
  return out.close();
}

bool LostAtOpen(const std::vector<std::string>& lines) {
  int blanks = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (!IsBlankLine(lines[i])) {
      if (blanks >= 2) return true;
    } else {
      ++blanks;
    }
  }
  return false;
}

OpenOutcome OpenInputFile(Session& s, const WarningFn& warn) {
  OpenOutcome outcome;
  if (s.InputFileName.empty()) return outcome;
  outcome.ran = true;
  s.deleteTempFiles();
  s.Untaken.clear();
  s.UntakenFrom = s.InputFileName;

  CutNameList unknown;  // heads of the unrecognised sections
  bool recognised = false;  // a version line or a section title was found
  bool incomplete = false;
  if (!FileExists(s.InputFileName)) {
    warn("Error --- File " + s.InputFileName + " Not Found", "");
    s.InputFileName = kUntitled;
  } else {
    LineSpanReader in(s.InputFileName);
    bool writeFailed = !in.isOpen();
    std::string line;
    std::string_view text;
    HeldLine held = HeldLine::None;
    std::array<bool, kTempFileNames.size()> copied{};  // the sections copied so far
    // A header held back as the file's last line is not read; a line read past a section's end
    // is, as if it had not been read yet.
    while (!writeFailed && !in.failed() && (held == HeldLine::Next || !in.atEnd())) {
      if (held == HeldLine::None) {
        in.next(text);
        line.assign(text);
      }
      held = HeldLine::None;
      if (IsBlankLine(line)) continue;
      std::string head = HeadOf(line);
      // The version text alone in columns 1-40, or in columns 1-22 with text of the record's own
      // after it before column 41.
      const bool alone = IsVersionHead(head);
      if (const std::string version = alone ? head : VersionAtColumn1(line); !version.empty()) {
        if (version != kCurrentVersionHead)
          warn("The input file opened is for " + version + ". Save the file before running in VERSION 3.30.",
               "Entry Error");
        head = kVersionText;
        if (!alone) {
          line.replace(0, kVersionLength, kVersionText);  // the record's own text stays where it stands
        } else if (line.size() > kVersionLength) {
          // Columns 1-40 hold nothing but the version text; it goes to column 1 even when
          // blanks stood before it, so that the line is recognised again at the next open.
          // The record's fields after column 40 stay where they are.
          const size_t span = std::min<size_t>(40, line.size());
          std::string current = kVersionText;
          current.resize(span, ' ');
          line.replace(0, span, current);
        } else {
          line = kVersionText;
        }
      }
      if (int section = SectionOfHead(s, ToUpper(head)); section != 0) {
        recognised = true;
        if (section != kIdentifier) MoveHeaderToColumn1(line);
        // A section given again replaces what was copied of it.
        if (copied[section]) s.Untaken.push_back(EarlierOccurrence(s, section));
        copied[section] = true;
        bool atEnd = false;
        if (!CopySectionToTemp(in, head, line, s.TempFile[section], ClosingLineOf(section), atEnd, held))
          writeFailed = true;
        if (atEnd) break;
        continue;
      }
      // An empty head adds nothing to the report while the report is still empty.
      if (unknown.hasText() || !head.empty()) unknown.add(Printable(head));
      UntakenRun run{head, line, 1};
      // Skip the section up to its first blank line. A recognised header ends the skip as
      // well, so that its section is not lost.
      while (!in.atEnd()) {
        in.next(text);
        if (IsBlankLine(text)) break;
        if (IsRecognisedHead(s, HeadOf(text)) || !VersionAtColumn1(text).empty()) {
          held = HeldLine::Header;
          line.assign(text);
          break;
        }
        ++run.lines;
      }
      s.Untaken.push_back(std::move(run));
    }
    // A header held back as the file's last line is not read as a section.
    if (held == HeldLine::Header && !in.failed()) s.Untaken.push_back({HeadOf(line), line, 1});
    incomplete = writeFailed || in.failed();
  }

  if (incomplete) {
    // What was split is not the whole file: the session must not be saved over it.
    warn("Unable to read file: " + s.InputFileName, "");
    s.InputFileName = kUntitled;
  }
  if (unknown.hasText() || !s.Untaken.empty()) {
    std::string report = unknown.hasText() ? "Section Header(s): " + unknown.text() + " not found! " : "";
    if (!s.Untaken.empty()) report += (report.empty() ? "" : "\r") + UntakenReport(s.Untaken);
    warn(report, "");
  }
  s.UnknownSections = unknown.hasText();
  if (!recognised && s.isNamed()) {
    // Nothing in the file is an input file's: a later Save must not write the session over it.
    s.InputFileName = kUntitled;
    s.UnknownSections = false;
  }

  if (s.isNamed()) {
    WriteFileNameTemp(s);
    MergeLocalLandUse(s);
    outcome.named = true;
  }
  return outcome;
}

namespace {

// The save's join into `out`, committed: false when a section could not be read whole, LOCAL
// LAND USE could not be written (a refused value in `refusal`) or the file could not be.
bool JoinSections(const Session& s, ReplacingWriter& out, std::string& refusal, const QuestionFn& ask) {
  // LOCAL LAND USE is rebuilt from the land uses the sub-areas name, gathered while SUB-AREA is
  // copied (it comes first in the join).
  LocalLandUseSectionBuilder landUses(s);
  for (int section : kSaveOrder) {
    if (section == kCurveNum) {
      if (ask)
        if (const std::string question = landUses.leftOutQuestion(); !question.empty() && !ask(question)) return false;
      if (!landUses.write(&refusal)) return false;
    }
    if (section == kIdentifier && FileLength(s.TempFile[section]) <= 0) {
      // Without its identifier record the file would not open again as an input file: a session
      // that holds none gets the bare record, as the converters write it.
      out.line(kVersionText);
      out.line("");
      continue;
    }
    LineSpanReader in(s.TempFile[section]);
    if (!in.isOpen()) continue;  // a section the session does not hold
    // The section's lines reach the input file as the temporary file holds them, straight from
    // the reader's block.
    in.startCopy([&out](std::string_view bytes) { out.write(bytes); });
    std::string_view line;
    if (section == kSubArea) {
      in.keepWhile(
          [&](std::string_view l) {
            landUses.see(l);
            return true;
          },
          line);
    } else {
      in.keepRest();
    }
    in.endCopy();
    if (in.failed()) return false;  // never save a section cut short
    out.line("");
  }
  return out.commit();
}

}  // namespace

bool SaveInputFile(Session& s, const WarningFn& refused, const QuestionFn& ask) {
  const bool overOpened = !s.Untaken.empty() && SameFile(s.InputFileName, s.UntakenFrom);
  if (overOpened && ask && !ask(SaveOverQuestion(s))) return false;
  std::string refusal;
  bool joined = false;
  {
    ReplacingWriter out(s.InputFileName);
    if (!out.isOpen()) return false;
    try {
      joined = JoinSections(s, out, refusal, ask);
    } catch (const FieldTooWide& stopped) {
      refusal = std::string(stopped.what()) + " Nothing was saved.";
    }
  }
  if (!joined) {
    // The old file stands as it was; a refused value is named.
    if (!refusal.empty() && refused) refused(refusal, "Sylvanor System");
    return false;
  }
  WriteFileNameTemp(s);
  s.DataChanged = false;
  if (overOpened) {
    // The file holds only what the session does now.
    s.Untaken.clear();
    s.UntakenFrom.clear();
  }
  const std::string base = FileBase(s.InputFileName);
  for (const char* ext : {"out", "hyd", "ecn", "err", "dbg"}) DeleteFile(base + ext);
  return true;
}

void WriteFileNameTemp(const Session& s) {
  LineWriter out(s.TempFile[kFileName]);
  out.line(s.InputFileName);
  out.close();
}

}  // namespace syl
