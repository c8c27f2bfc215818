// The input file as the editor frames it: opening splits it into one temporary file per
// section, saving joins the temporary files again in the fixed section order.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/FileOps.h"
#include "toolkit/SectionFile.h"
#include "toolkit/Sections.h"
#include "toolkit/Session.h"

namespace syl {


// Shows a warning message; an empty title means the application's title.
using WarningFn = std::function<void(const std::string& text, const std::string& title)>;
// Asks a Yes/No question; true for Yes.
using QuestionFn = std::function<bool(const std::string& question)>;

// The head of a line: columns 1-40 trimmed and upper-cased.
std::string HeadOf(std::string_view line);

// What the copy of a section left in `line` for its caller to read next.
enum class HeldLine {
  None,
  Header,  // a line with text in columns 1-10 that ended the section; not read when it is the
           // file's last line
  Next,    // the line after a fixed section's blank closing lines, read to see that it is not
           // one of them; read as if it had not been read yet
};

// Copies one section from the input file into its temporary file: the header line first, then
// the lines as the file holds them (each ended by CR LF) up to the next line with text in columns
// 1-10 (held back in `line` as HeldLine::Header), up to the second blank line counted from the
// header, or up to the end of the file (atEnd). The identifier section ends at its first blank
// line and ignores the columns 1-10 rule. The temporary file ends as `closing` (the section's
// ClosingLineOf, toolkit/Sections.h) says. Returns false when the temporary file could not be
// created or written.
bool CopySectionToTemp(LineSpanReader& in, const std::string& header, std::string& line, const std::string& path,
                       ClosingLine closing, bool& atEnd, HeldLine& held);

// Whether the open would lose lines of a section: `lines` are the section as written, its header
// first. A section ends at its second blank line counted from the header, so a line holding text
// after that is not read as the section's. Blank lines after it are no loss: the open gives a
// fixed section's blank closing lines back.
bool LostAtOpen(const std::vector<std::string>& lines);

// What an open did, for the window that started it.
struct OpenOutcome {
  bool ran = false;    // false when there was no file name to open
  bool named = false;  // the session is named afterwards: the identifier window is to be shown
};

// Splits the input file s.InputFileName into the section temporary files (deleting those of
// the previous session first), sets UnknownSections, records the name in "~filename.tmp" and
// merges the file's local land uses. A missing file, one that cannot be read to its end, or
// one in which no version line and no section title is found leaves the session untitled.
// The report of unrecognised heads names the first 20 with their unprintable bytes as "?".
// Messages go through `warn`.
OpenOutcome OpenInputFile(Session& s, const WarningFn& warn);

// What the open's message says of the lines it did not take: each run by its first line in
// full and its number of lines, the first 20 named; empty when there are none.
std::string UntakenReport(const std::vector<UntakenRun>& runs);

// The question asked before a save replaces the file the session was opened from while the
// open left lines of it out: it names them by head and number of lines.
std::string SaveOverQuestion(const Session& s);

// Joins the section temporary files into s.InputFileName in the fixed order, each followed by
// one empty line, after rebuilding the LOCAL LAND USE section (a session without an identifier
// record, or with an empty one, gets the bare version line); then records the name in
// "~filename.tmp", clears DataChanged and deletes the model's old output files (the smoothing
// report stays). False when the LOCAL LAND USE section or the input file could not be
// written: the old file, "~filename.tmp", DataChanged and the output files are then left as
// they were. A local land use whose curve number cannot be written as the same number stops
// the save before "~CurveNum.tmp" or the input file is written, and `refused` is given the
// message that names it (title "Sylvanor System"); so does a value that reaches the field step
// too wide for its columns (FieldTooWide), the message naming its section and the value.
// When the rebuilt LOCAL LAND USE section would leave out text outside the fields of its lines
// as they stood, `ask` is asked first (LocalLandUseSectionBuilder::leftOutQuestion): No stops
// the save the same way, with no message; without `ask` the save goes on. Before that, a save
// over the file the session was opened from, while the open left lines of it out
// (Session::Untaken), asks SaveOverQuestion the same way; once such a save is done, the session
// holds nothing untaken.
bool SaveInputFile(Session& s, const WarningFn& refused = {}, const QuestionFn& ask = {});

// Writes "~filename.tmp" with the one line name; failures are ignored.
void WriteFileNameTemp(const Session& s);

}  // namespace syl
