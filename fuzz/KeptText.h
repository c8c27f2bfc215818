// The property every section's fuzz target holds its window's write to: nothing of the user's
// file is dropped without a word.
//
// A section read and written untouched (the window opened and Accepted) keeps every run of the
// input's text (characters other than blanks, tabs and CR) in its line as read, or in its place
// on a line written again, or its field writes it, or Accept's question names it. Which text a
// field writes is found by trying: the run blanked, or "Y", "1" or nines in its place, or "1" alone
// in the ten columns it starts in, and the section read again; when the lines its fields build
// (KeptSection::built) stay the same, no field takes the run, so the write has to keep it or name
// it. The header's title and a keyword the section knows are the section's form, not the user's
// text; a file whose first line the open would not hand the section as its header (columns 1-40
// holding more than the title) is no input of the section's. The trials take a bounded number of
// reads (kTrialReads); an input that needs more is said on stderr and counted, never passed.
//
// A record that kept its lines as read, with one of its fields typed over, is written as its
// lines were read (the typed value building them again) or Accept's question names its text. A
// record kept for values its writer sets aside keeps each where it stands, or the value typed over
// stands in its field, or the question names it; in a section of no keywords, where a line's place
// fixes its fields, a run in a field the record's fields built when read is that field's value,
// written as the field writes it, no value set aside, and so is a run a field takes (found by the
// trials above).
//
// A question names a text when it stands inside an item of the question's list ("R1 (text)"),
// never in the question's own words.
//
// CheckKeptText runs both on the fuzzer's bytes. With SYLVANOR_FUZZ_COUNTS set, a process prints at its end how often each step was reached.
#pragma once
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "controller/InputFile.h"
#include "sections/damdesign/DamDesign.h"
#include "sections/storms/SeriesSection.h"
#include "toolkit/FileOps.h"
#include "toolkit/KeptLines.h"
#include "toolkit/RatingSection.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"
#include "toolkit/SectionColumns.h"

namespace sylfuzz {

struct KeptCounts {
  long sections = 0;      // sections read and written untouched
  long keptRecords = 0;   // records among them that kept their lines as read
  long outsideRuns = 0;   // runs no field takes, each kept or named
  long namedRuns = 0;     // ... named by the untouched Accept's question
  long typedOver = 0;     // kept records with a field typed over
  long changed = 0;       // ... no longer written as read
  long asked = 0;         // ... named by Accept's question
  long trialReads = 0;    // reads the field trials took
  long mostReads = 0;     // ... on one input at most
  long pastBudget = 0;    // inputs with runs left unchecked, the trials' reads spent
};

inline KeptCounts& Counts() {
  static KeptCounts* counts = [] {
    auto* c = new KeptCounts;
    if (std::getenv("SYLVANOR_FUZZ_COUNTS"))
      std::atexit([] {
        const KeptCounts& k = Counts();
        std::fprintf(stderr,
                     "kept text: %ld sections untouched, %ld kept records, %ld runs outside the fields "
                     "(%ld named); %ld typed over, %ld changed, %ld questions asked; %ld trial reads (%ld on one "
                     "input at most), %ld inputs past their budget\n",
                     k.sections, k.keptRecords, k.outsideRuns, k.namedRuns, k.typedOver, k.changed, k.asked,
                     k.trialReads, k.mostReads, k.pastBudget);
      });
    return c;
  }();
  return *counts;
}

// A section as its window reads, builds, asks and writes it. `Model` is what the window holds
// (a store, a form), copied to be changed.
template <class Model>
struct KeptSection {
  std::string file;          // the section's temporary file, "~Reach.tmp"
  std::string_view title;    // the header's title
  syl::Columns keywordCols{0, 0};
  std::vector<std::string_view> keywords;  // the keywords of the lines the section knows
  // Fields wider than ten columns in a section of no keywords: the place of their line among a
  // record's lines (the header's 0) and their columns. Every other field takes ten columns.
  std::vector<std::pair<std::size_t, syl::Columns>> wideFields;
  // Whether a line after the header never holds text in columns 1-10: the open of the input file
  // takes such a line for the next section's header (every section but the identifier's).
  bool indented = true;
  std::function<Model(const std::string& path)> read;
  // Accept's write, the kept records written as read while they build as they did.
  std::function<bool(const std::string& path, const Model&)> write;
  // Accept's question (text named before it goes); empty when it asks none.
  std::function<std::string(const Model&)> question;
  // What the fields write: the lines the writer builds from them, no line kept as read.
  std::function<syl::RecordLines(const Model&)> built;
  // The records that kept their lines as read.
  std::function<std::vector<const syl::KeptRecord*>(const Model&)> kept;
  // Types over one field of kept record `which` (as `kept` lists them), the field and the value
  // chosen by `pick`.
  std::function<void(Model&, std::size_t which, std::uint32_t pick)> typeOver;
  // Accept's refusal: when not empty, nothing is written (optional).
  std::function<std::string(const Model&)> refusal;
  // Whether Accept's question names kept record `which` as a record the write leaves out whole
  // (its text going with it), e.g. a series too short to write (optional).
  std::function<bool(const Model&, std::size_t which, const std::string& question)> namesLeftOut;
};

namespace kepttext {

inline bool IsGap(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A line of a file and where it starts in the file's bytes (lines end at LF or the file's end,
// a CR before either dropped, as the readers split them).
struct Line {
  std::size_t offset;
  std::string_view text;
};

inline std::vector<Line> SplitLines(std::string_view bytes) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.push_back({start, bytes.substr(start, end - start)});
    start = next;
  }
  return lines;
}

// The runs of a line: each its first column (from 0) and its text.
inline std::vector<std::pair<std::size_t, std::string_view>> Runs(std::string_view line) {
  std::vector<std::pair<std::size_t, std::string_view>> runs;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsGap(line[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && !IsGap(line[end])) ++end;
    runs.emplace_back(i, line.substr(i, end - i));
    i = end;
  }
  return runs;
}

// The parts of run `run` of column `col` (from 0) in the fields of ten columns it stands over.
inline std::vector<std::pair<std::size_t, std::string_view>> FieldParts(std::size_t col, std::string_view run) {
  std::vector<std::pair<std::size_t, std::string_view>> parts;
  for (std::size_t from = 0; from < run.size();) {
    const std::size_t to = std::min(run.size(), from + 10 - (col + from) % 10);
    parts.emplace_back(col + from, run.substr(from, to - from));
    from = to;
  }
  return parts;
}

// The runs of written lines by column, each standing for one run of the input: found in its
// place as read, or as a real number's field writes it (the point added, left-justified or
// right-justified).
class WrittenRuns {
 public:
  void Add(std::string_view line) {
    for (const auto& [col, run] : Runs(line)) ++runs_[{col, std::string(run)}];
  }
  // Takes `run` of column `col` (from 0), as read or with its field's point; false when no run
  // written is left for it.
  bool Take(std::size_t col, std::string_view run) {
    const std::string pointed = std::string(run) + ".";
    return TakeExactly(col, std::string(run)) || TakeExactly(col, pointed) ||
           (col > 0 && TakeExactly(col - 1, pointed));
  }
  bool TakeExactly(std::size_t col, const std::string& run) {
    auto it = runs_.find({col, run});
    if (it == runs_.end() || it->second == 0) return false;
    --it->second;
    return true;
  }
 private:
  std::map<std::pair<std::size_t, std::string>, int> runs_;
};

inline std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// Which characters of `question` stand in the text of an item it lists, between the item's
// brackets: "comment here" and "note" of "The text outside the fields of reaches R1 (comment here),
// R2 (note) will not be written.", "5." of "The Split Flow Drainage Area of reach R1 (5.) belongs to
// no split flow and will not be written.". The question's own words and the records' names stand
// outside them. None when the items cannot be told from the words for sure: an item's text holds
// a bracket it does not close, a CR, or the words that end an item or a list.
inline constexpr std::string_view kListEnds[] = {") will not be written.", ") belongs to no split flow", ").\r",
                                                "), ..."};

inline std::optional<std::vector<bool>> ItemTexts(std::string_view question) {
  std::vector<bool> inItem(question.size(), false);
  std::size_t from = 0;
  while (true) {
    const std::size_t open = question.find('(', from);
    // The question's own words up to the list, or after the last one, hold no bracket; a list
    // after another stands in a statement of its own, after a CR.
    const std::string_view words =
        question.substr(from, open == std::string_view::npos ? std::string_view::npos : open - from);
    if (words.find(')') != std::string_view::npos || (from > 0 && words.find('\r') == std::string_view::npos))
      return std::nullopt;
    if (open == std::string_view::npos) return inItem;
    std::size_t close = std::string_view::npos;
    for (std::string_view end : kListEnds) close = std::min(close, question.find(end, open));
    if (close == std::string_view::npos && question.size() >= 2 && question.substr(question.size() - 2) == ").")
      close = question.size() - 2;
    if (close == std::string_view::npos) return std::nullopt;
    int depth = 0;
    for (std::size_t i = open; i <= close; ++i) {
      const char c = question[i];
      if (c == '\r' || (c == ')' && depth == 0)) return std::nullopt;
      depth += c == '(' ? 1 : c == ')' ? -1 : 0;
      inItem[i] = c == '(' ? depth > 1 : depth > 0;  // an item's own brackets stand outside its text
      // An item closed before the list's end is followed by the next one's ", ".
      if (c == ')' && depth == 0 && i < close && question.substr(i + 1, 2) != ", ") return std::nullopt;
    }
    if (depth != 0) return std::nullopt;
    from = close + 1;
  }
}

// Whether `question` names `run` of the input's `line`: it stands in the text of an item the
// question lists (the run may be a part of one there, where fields or a keyword's columns cut it).
// Where the items cannot be told from the question's words for sure, or the line holds a closing
// bracket (its text, named, may end an item or a list early), anywhere after the first "(" will
// do, and so does anywhere for a run that holds a bracket.
inline bool Names(const std::string& question, std::string_view userRun, std::string_view line) {
  if (userRun.empty()) return false;
  // The question shows a CR of the user's text as a blank.
  const std::string shownRun = syl::ShownInQuestion(userRun);
  const std::string_view run = shownRun;
  const std::optional<std::vector<bool>> inItem = ItemTexts(question);
  // A closing bracket of the user's may end an item or a list where the question did not: the line
  // then holds the words of a list's items (") will not be written.", "), " before a name), and its
  // runs cannot be told apart from them.
  const bool endsList = line.find(')') != std::string_view::npos;
  if (!inItem || endsList) return question.find(run, question.find('(')) != std::string::npos;
  // The question's own words hold no bracket: a run that holds one stands, where the question holds
  // it, in its list, whose items the run's brackets may have made read otherwise.
  if (run.find_first_of("()") != std::string_view::npos) return question.find(run) != std::string::npos;
  for (std::size_t at = question.find(run); at != std::string::npos; at = question.find(run, at + 1))
    if (std::all_of(inItem->begin() + static_cast<std::ptrdiff_t>(at),
                    inItem->begin() + static_cast<std::ptrdiff_t>(at + run.size()), [](bool b) { return b; }))
      return true;
  return false;
}

// Whether `lines` hold `block` as consecutive lines.
inline bool HoldsBlock(const std::vector<Line>& lines, const syl::RecordLines& block) {
  if (block.empty()) return true;
  for (std::size_t i = 0; i + block.size() <= lines.size(); ++i) {
    std::size_t j = 0;
    while (j < block.size() && lines[i + j].text == block[j]) ++j;
    if (j == block.size()) return true;
  }
  return false;
}

inline std::uint32_t Hash(std::string_view bytes) {
  std::uint32_t h = 2166136261u;
  for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

[[noreturn]] inline void Lost(const char* what, std::size_t lineNo, std::string_view line, std::string_view run,
                              const std::string& question) {
  std::fprintf(stderr, "property failed: %s\n  line %zu: \"%.*s\"\n  text: \"%.*s\"\n  question: \"%s\"\n", what,
               lineNo, static_cast<int>(line.size()), line.data(), static_cast<int>(run.size()), run.data(),
               question.c_str());
  std::abort();
}

}  // namespace kepttext

// Leaves out of `runs` (the runs of `line`) the keyword of a line of a keyword the section knows:
// the keyword's part of a run is the line's kind, not the user's text; what follows it stands alone.
template <class Model>
void DropKnownKeyword(const KeptSection<Model>& s, std::string_view line,
                      std::vector<std::pair<std::size_t, std::string_view>>& runs) {
  const std::string keyword = s.keywords.empty() ? std::string() : syl::ColumnValue(line, s.keywordCols);
  if (keyword.empty() || std::find(s.keywords.begin(), s.keywords.end(), kepttext::Upper(keyword)) == s.keywords.end())
    return;
  const auto first = static_cast<std::size_t>(s.keywordCols.first), last = static_cast<std::size_t>(s.keywordCols.last);
  std::vector<std::pair<std::size_t, std::string_view>> kept;
  for (auto [col, run] : runs) {
    if (col + 1 >= first && col < last) {
      const std::size_t after = last - col;
      if (run.size() <= after) continue;
      run.remove_prefix(after);
      col += after;
    }
    kept.emplace_back(col, run);
  }
  runs = std::move(kept);
}

// The reads of the section the field trials may take on one input: a fixture's section of hundreds
// of records needs a few hundred. Past them, a run no field is known to take and no question names
// is left unchecked, and the input is said on stderr ("kept text: past the budget ...") and counted.
inline constexpr int kTrialReads = 4096;

// Whether a field takes run `run` of column `col` (from 0) of the input's line at `offset` of
// `length` bytes: the run blanked, or a "Y", a "1" or nines in its place, or the ten columns it
// starts in (a field's, where fields take ten) holding "1" alone, the section read again builds
// other lines than `built`. Each read spends one of `reads`; none when they are spent first.
template <class Model>
std::optional<bool> FieldTakes(std::string_view bytes, const KeptSection<Model>& s, const syl::RecordLines& built,
                               std::size_t offset, std::size_t length, std::size_t col, std::string_view run,
                               int& reads) {
  const Workspace& w = Workspace::get();
  for (int trial = 0; trial < 5; ++trial) {
    if (reads == 0) return std::nullopt;
    --reads;
    ++Counts().trialReads;
    std::string changed(bytes);
    const std::size_t at = offset + col;
    for (std::size_t i = 0; i < run.size(); ++i)
      changed[at + i] = trial == 0 || trial == 4 ? ' ' : trial == 3 ? '9' : i ? ' ' : "Y1"[trial - 1];
    // A bare CR beside the run is a gap here but a byte of the field it stands in ("Y\r" is
    // no "Y"): the trial blanks it too, or it would hide that the field takes the run.
    for (std::size_t i = at; i > offset && bytes[i - 1] == '\r'; --i) changed[i - 1] = ' ';
    for (std::size_t i = at + run.size(); i < offset + length && bytes[i] == '\r'; ++i) changed[i] = ' ';
    if (trial == 4) {
      const std::size_t block = col / 10 * 10;
      for (std::size_t i = block; i < std::min(block + 10, length); ++i) changed[offset + i] = i == block ? '1' : ' ';
    }
    Put(w / ("trial-" + s.file), changed);
    if (s.built(s.read(w / ("trial-" + s.file))) != built) return true;
  }
  return false;
}

// The untouched write keeps or names every run no field takes (see the top of this file).
template <class Model>
void CheckUntouchedKeepsText(std::string_view bytes, const KeptSection<Model>& s, const Model& model) {
  using namespace kepttext;
  const Workspace& w = Workspace::get();
  FUZZ_CHECK(s.write(w / "untouched.tmp", model));
  const std::string written = Get(w / "untouched.tmp");
  const std::vector<Line> out = SplitLines(written);
  const std::string question = s.question(model);
  ++Counts().sections;
  if (!question.empty()) FUZZ_CHECK(question.find('\r') != std::string::npos);

  // The lines written as read, each standing for one line of the input: first the lines written
  // in their own place (of two alike, the one there, not a record line rewritten elsewhere), then
  // any written elsewhere, the header but first (a line like it further on stands for another).
  // The runs of the others, by column, each standing for one run.
  const std::vector<Line> in = SplitLines(bytes);
  std::vector<bool> asRead(in.size(), false);
  std::vector<bool> inPlace(out.size(), false);
  for (std::size_t n = 0; n < std::min(in.size(), out.size()); ++n) asRead[n] = inPlace[n] = in[n].text == out[n].text;
  std::unordered_map<std::string_view, int> outLines;
  for (std::size_t n = 0; n < out.size(); ++n)
    if (!inPlace[n]) ++outLines[out[n].text];
  for (std::size_t n = 0; n < in.size(); ++n)
    if (auto it = outLines.find(in[n].text); n > 0 && !asRead[n] && it != outLines.end() && it->second > 0) {
      --it->second;
      asRead[n] = true;
    }
  WrittenRuns outRuns;
  for (std::size_t n = 0; n < out.size(); ++n)
    if (auto it = outLines.find(out[n].text); !inPlace[n] && it != outLines.end() && it->second > 0) {
      --it->second;
      outRuns.Add(out[n].text);
    }
  const syl::RecordLines built = s.built(model);
  int reads = kTrialReads;
  long unchecked = 0;  // runs left unchecked once the reads are spent
  std::size_t firstUnchecked = 0;

  for (std::size_t n = 0; n < in.size(); ++n) {
    const Line& line = in[n];
    if (asRead[n]) continue;
    std::vector<std::pair<std::size_t, std::string_view>> runs;
    if (n == 0) {
      // The header (its columns 1-40 the title alone, see CheckKeptText): the text after column
      // 40 is the user's.
      if (line.text.size() <= syl::kTitleWidth) continue;
      for (auto [col, run] : Runs(line.text.substr(syl::kTitleWidth))) runs.emplace_back(col + syl::kTitleWidth, run);
    } else {
      runs = Runs(line.text);
      if (runs.empty() || (s.indented && runs.front().first < 10)) continue;
    }
    DropKnownKeyword(s, line.text, runs);
    for (std::size_t k = 0; k < runs.size(); ++k) {
      const auto [col, run] = runs[k];
      // In its place on a line written again, as read, in capitals or as a real number's field
      // writes it.
      if (outRuns.Take(col, run) || outRuns.TakeExactly(col, Upper(run))) continue;
      // Does a field take it? The run blanked, or a "Y", a "1" or nines in its place, or the ten
      // columns it starts in (a field's, where fields take ten) holding "1" alone. Where the input
      // holds the same line again, written as read, either may be the one whose fields write
      // theirs: the trials are made on each.
      std::vector<std::size_t> offsets{line.offset};
      for (std::size_t m = 0; m < in.size(); ++m)
        if (m != n && asRead[m] && in[m].text == line.text) offsets.push_back(in[m].offset);
      bool taken = false, tried = true;
      for (std::size_t offset : offsets)
        if (taken) break;
        else if (const std::optional<bool> takes = FieldTakes(bytes, s, built, offset, line.text.size(), col, run, reads))
          taken = taken || *takes;
        else
          tried = false;
      if (taken) continue;
      if (Names(question, run, line.text)) {
        if (tried) {
          ++Counts().outsideRuns;
          ++Counts().namedRuns;
        }
        continue;
      }
      if (!tried) {
        // The trials' reads are spent: whether a field takes the run goes unknown.
        if (unchecked++ == 0) firstUnchecked = n + 1;
        continue;
      }
      ++Counts().outsideRuns;
      Lost("text no field takes is neither written nor named by Accept's question", n + 1, line.text, run, question);
    }
  }
  Counts().mostReads = std::max<long>(Counts().mostReads, kTrialReads - reads);
  if (unchecked > 0) {
    ++Counts().pastBudget;
    std::fprintf(stderr,
                 "kept text: past the budget of %d trial reads, %ld runs from line %zu on left unchecked "
                 "(of a %zu-line input)\n",
                 kTrialReads, unchecked, firstUnchecked, in.size());
  }
}

// The lines the typed write (`written`) writes for the record typed over (`record`): its lines but
// those the other records and the section's lead write, as the untouched write writes them (its
// lines but the record's, which it writes as read).
template <class Model>
std::vector<std::string_view> TypedRecordLines(const KeptSection<Model>& s, const Model& model,
                                               const std::string& written, const syl::KeptRecord& record) {
  using namespace kepttext;
  const Workspace& w = Workspace::get();
  FUZZ_CHECK(s.write(w / "untouched.tmp", model));
  const std::string untouched = Get(w / "untouched.tmp");
  std::unordered_map<std::string_view, int> others;
  for (const Line& l : SplitLines(untouched)) ++others[l.text];
  for (const std::string& l : record.read)
    if (auto it = others.find(l); it != others.end() && it->second > 0) --it->second;
  std::vector<std::string_view> lines;
  for (const Line& l : SplitLines(written))
    if (auto it = others.find(l.text); it != others.end() && it->second > 0) --it->second;
    else lines.push_back(l.text);
  return lines;
}

// Where a value typed over stands: a line the fields build now and its columns (from 0) that differ
// from the line built before it (every column, for a line built in place of none or of more).
struct TypedPlace {
  std::string line;
  std::vector<bool> cols;
};

inline std::vector<TypedPlace> TypedOver(const syl::RecordLines& before, const syl::RecordLines& after) {
  std::size_t first = 0, last = 0;  // the lines alike at the start and at the end
  while (first < before.size() && first < after.size() && before[first] == after[first]) ++first;
  while (last < before.size() - first && last < after.size() - first &&
         before[before.size() - 1 - last] == after[after.size() - 1 - last])
    ++last;
  const std::size_t changedBefore = before.size() - first - last, changedAfter = after.size() - first - last;
  std::vector<TypedPlace> places;
  for (std::size_t i = first; i < first + changedAfter; ++i) {
    const std::string& now = after[i];
    const std::string* was = changedBefore == changedAfter ? &before[i] : nullptr;
    TypedPlace p{now, std::vector<bool>(std::max(now.size(), was ? was->size() : 0), !was)};
    for (std::size_t c = 0; was && c < p.cols.size(); ++c)
      p.cols[c] = (c < now.size() ? now[c] : ' ') != (c < was->size() ? (*was)[c] : ' ');
    places.push_back(std::move(p));
  }
  return places;
}

// A kept record, chosen by the input's bytes, with one field typed over: written as read, or named.
template <class Model>
void CheckTypedOverKeepsText(std::string_view bytes, const KeptSection<Model>& s, const Model& model) {
  using namespace kepttext;
  const Workspace& w = Workspace::get();
  const std::vector<const syl::KeptRecord*> kept = s.kept(model);
  Counts().keptRecords += static_cast<long>(kept.size());
  if (kept.empty()) return;
  const std::uint32_t hash = Hash(bytes);
  const std::size_t which = hash % kept.size();
  const syl::KeptRecord* record = kept[which];
  Model typed = model;  // shares the kept records
  s.typeOver(typed, which, hash >> 8);
  if (s.refusal && !s.refusal(typed).empty()) return;
  ++Counts().typedOver;
  FUZZ_CHECK(s.write(w / "typed.tmp", typed));
  const std::string written = Get(w / "typed.tmp");
  const std::string question = s.question(typed);
  if (HoldsBlock(SplitLines(written), record->read)) return;
  ++Counts().changed;
  if (Names(question, record->outside, record->outside) || (s.namesLeftOut && s.namesLeftOut(typed, which, question))) {
    ++Counts().asked;
    return;
  }
  // A record kept for values its writer sets aside, no text outside its fields: each of its values
  // stays on a line the record is written as (as read, in capitals or as its field writes it), or
  // the value typed over it stands where it stood, or the question names it.
  if (record->outside.empty()) {
    const std::vector<std::string_view> recordLines = TypedRecordLines(s, model, written, *record);
    // The runs of those lines, each also in the parts the fields of ten columns hold ("Untitled<0."
    // of columns 63-73 standing for "Untitled" and "<0.").
    std::map<std::string, std::multiset<std::size_t>> writtenRuns;  // the columns of each
    for (std::string_view line : recordLines)
      for (const auto& [col, run] : Runs(line)) {
        writtenRuns[std::string(run)].insert(col);
        if (FieldParts(col, run).size() > 1)
          for (const auto& [partCol, part] : FieldParts(col, run)) writtenRuns[std::string(part)].insert(partCol);
      }
    // Takes a run written as `text`, the one in column `col` where there is one.
    auto take = [&](std::size_t col, std::string text) {
      auto it = writtenRuns.find(text);
      if (it == writtenRuns.end() || it->second.empty()) return false;
      auto at = it->second.find(col);
      it->second.erase(at != it->second.end() ? at : it->second.begin());
      return true;
    };
    // Where the value typed over stands: on a line of the same kind (its keyword, or in a section
    // of no keywords its place among the record's lines), in the fields whose columns changed.
    auto kindOf = [&s](std::string_view line, std::size_t place) {
      return s.keywords.empty() ? std::to_string(place) : Upper(syl::ColumnValue(line, s.keywordCols));
    };
    const std::vector<TypedPlace> typedPlaces = TypedOver(s.built(model), s.built(typed));
    // The columns (from 0, the last excluded) of the fields a run of column `col` and `width` columns
    // stands in on the line of place `place`: its wide field, or the fields of ten columns it covers.
    auto fieldCols = [&s](std::size_t place, std::size_t col, std::size_t width) -> std::pair<std::size_t, std::size_t> {
      if (s.keywords.empty())
        for (const auto& [at, c] : s.wideFields)
          if (at == place && col + 1 >= static_cast<std::size_t>(c.first) && col < static_cast<std::size_t>(c.last))
            return {static_cast<std::size_t>(c.first - 1), static_cast<std::size_t>(c.last)};
      return {col / 10 * 10, (col + width + 9) / 10 * 10};
    };
    auto typedAt = [&](const std::string& kind, std::pair<std::size_t, std::size_t> field) {
      for (const TypedPlace& p : typedPlaces) {
        const auto at = std::find(recordLines.begin(), recordLines.end(), p.line);
        if (at == recordLines.end() || kindOf(*at, static_cast<std::size_t>(at - recordLines.begin())) != kind) continue;
        // The value typed stands in the field the value read stood in.
        for (std::size_t c = field.first; c < field.second && c < p.cols.size(); ++c)
          if (p.cols[c]) return true;
      }
      return false;
    };
    // Whether the record's fields built a value in `field` of its line of place `place` when read.
    auto builtAt = [&](std::size_t place, std::pair<std::size_t, std::size_t> field) {
      if (!s.keywords.empty() || place >= record->built.size()) return false;
      const std::string& line = record->built[place];
      for (std::size_t c = field.first; c < field.second && c < line.size(); ++c)
        if (!IsGap(line[c])) return true;
      return false;
    };
    // Where the record's lines stand in the input, for the field trials (none when it holds them
    // otherwise).
    const std::vector<Line> in = SplitLines(bytes);
    std::optional<std::size_t> first;
    for (std::size_t i = 0; !first && i + record->read.size() <= in.size(); ++i) {
      std::size_t j = 0;
      while (j < record->read.size() && in[i + j].text == record->read[j]) ++j;
      if (j == record->read.size()) first = i;
    }
    const syl::RecordLines built = s.built(model);
    int reads = kTrialReads;
    std::size_t l = 0;  // the place of the line whose runs are checked
    // A run a field takes (FieldTakes) is the field's value, written as the field writes it.
    auto fieldTakes = [&](std::size_t col, std::string_view run) {
      return first && FieldTakes(bytes, s, built, in[*first + l].offset, in[*first + l].text.size(), col, run, reads)
                          .value_or(false);
    };
    auto stays = [&](const std::string& kind, std::size_t col, std::string_view run) {
      const auto field = fieldCols(l, col, run.size());
      return typedAt(kind, field) || builtAt(l, field) || take(col, std::string(run)) ||
             take(col, std::string(run) + ".") || take(col, Upper(run)) || Names(question, run, record->read[l]) ||
             fieldTakes(col, run);
    };
    for (l = 1; l < record->read.size(); ++l) {
      const std::string kind = kindOf(record->read[l], l);
      std::vector<std::pair<std::size_t, std::string_view>> runs = Runs(record->read[l]);
      DropKnownKeyword(s, record->read[l], runs);
      for (const auto& [col, run] : runs) {
        if (stays(kind, col, run)) continue;
        // A run over two fields or more: each field's part stays.
        const auto parts = FieldParts(col, run);
        if (parts.size() > 1 &&
            std::all_of(parts.begin(), parts.end(), [&](const auto& part) { return stays(kind, part.first, part.second); }))
          continue;
        Lost("a value a changed record set aside is neither written nor typed over where it stood, nor named by "
             "Accept's question",
             l + 1, record->read[l], run, question);
      }
    }
    return;
  }
  Lost("a changed record's text is neither written nor named by Accept's question", 0,
       record->read.empty() ? std::string_view() : std::string_view(record->read.front()), record->outside, question);
}

// Both properties on the fuzzer's bytes as the section's file.
template <class Model>
void CheckKeptText(std::string_view bytes, const KeptSection<Model>& s) {
  // The open hands a section only a file whose first line holds its title alone in columns 1-40
  // (it puts the title in column 1), and its writers write no other.
  const std::string_view first = bytes.substr(0, bytes.find('\n'));
  if (syl::HeadOf(first) != kepttext::Upper(s.title)) return;
  const Workspace& w = Workspace::get();
  Put(w / s.file, bytes);
  const Model model = s.read(w / s.file);
  if (s.refusal && !s.refusal(model).empty()) return;  // Accept writes nothing
  CheckUntouchedKeepsText(bytes, s, model);
  CheckTypedOverKeepsText(bytes, s, model);
}

// What the targets of record-store sections share.

// The kept records of a store (a RecordStore or the sub-area table).
template <class Store>
std::vector<const syl::KeptRecord*> StoreKept(const Store& store,
                                              const std::function<const syl::KeptRecord*(int)>& at) {
  std::vector<const syl::KeptRecord*> kept;
  for (int k = 1; k <= store.RecCount(); ++k)
    if (const syl::KeptRecord* r = at(k)) kept.push_back(r);
  return kept;
}

// The record number of the `which`-th kept record of a store.
inline int KeptRecordNumber(int count, const std::function<const syl::KeptRecord*(int)>& at, std::size_t which) {
  for (int k = 1; k <= count; ++k)
    if (at(k) && which-- == 0) return k;
  return 0;
}

// A value typed into a field of `kind` and `width` columns: it fits them as its field writes it.
inline std::string TypedValue(syl::FieldKind kind, int width, std::uint32_t pick) {
  switch (kind) {
    case syl::FieldKind::Real:
      return width >= 2 ? std::to_string(pick % 10) : std::string();
    case syl::FieldKind::Code:
      return pick % 2 ? "Y" : "N";
    default:
      return std::string(1, static_cast<char>('A' + pick % 26));
  }
}

// Types over field `pick` of the fields a window shows (box not 0) of record k of `table`, those
// the table holds (numbered up to `highest`).
inline void TypeOverField(syl::RecordTable& table, int k, syl::RecordFields fields, int highest, std::uint32_t pick) {
  std::vector<const syl::FieldSpec*> shown;
  for (const syl::FieldSpec& f : fields)
    if (f.box != 0 && f.kind != syl::FieldKind::SeriesValues && f.field <= highest) shown.push_back(&f);
  if (k == 0 || shown.empty()) return;
  const syl::FieldSpec& f = *shown[pick % shown.size()];
  table.SetField(f.field, k, TypedValue(f.kind, f.cols.width(), pick / static_cast<std::uint32_t>(shown.size())));
}

// A section of records in a RecordStore, its writer taking the kept lines from the store.
//   read(path, store), write(path, store) -> bool, question(store), built(store, k) -> RecordLines
template <class Read, class Write, class Question, class Built>
KeptSection<syl::RecordStore> StoreSection(std::string file, std::string_view title, syl::RecordFields fields,
                                           Read read, Write write, Question question, Built builtRecord) {
  KeptSection<syl::RecordStore> s;
  s.file = std::move(file);
  s.title = title;
  s.read = [read](const std::string& path) {
    syl::RecordStore store;
    read(path, store);
    return store;
  };
  s.write = write;
  s.question = question;
  s.built = [builtRecord](const syl::RecordStore& store) {
    syl::RecordLines lines;
    for (int k = 1; k <= store.RecCount(); ++k)
      for (std::string& l : builtRecord(store, k)) lines.push_back(std::move(l));
    return lines;
  };
  s.kept = [](const syl::RecordStore& store) {
    return StoreKept(store, [&](int k) { return store.Kept(k); });
  };
  s.typeOver = [fields](syl::RecordStore& store, std::size_t which, std::uint32_t pick) {
    TypeOverField(store, KeptRecordNumber(store.RecCount(), [&](int k) { return store.Kept(k); }, which), fields,
                  store.Fields(), pick);
  };
  return s;
}

// A rating section (cross sections, structures), named in questions as `one` and `many`.
inline KeptSection<syl::RecordStore> RatingKeptSection(std::string file, const syl::RatingLayout& layout,
                                                       void (*read)(const std::string&, syl::RecordStore&),
                                                       bool (*write)(const std::string&, const syl::RecordStore&),
                                                       std::string_view one, std::string_view many) {
  return StoreSection(
      std::move(file), layout.header, layout.table, read, write,
      [&layout, one, many](const syl::RecordStore& store) {
        return syl::RatingTextLeftOutQuestion(layout, store, one, many);
      },
      [&layout](const syl::RecordStore& store, int k) { return syl::RatingRecordLines(layout, store, k); });
}

// A series section (rain tables, input hydrographs).
inline KeptSection<syl::RecordStore> SeriesKeptSection(std::string file, std::string_view title,
                                                       const syl::SeriesLayout& layout) {
  KeptSection<syl::RecordStore> s = StoreSection(
      std::move(file), title, layout.table,
      [&layout](const std::string& path, syl::RecordStore& store) { syl::ReadSeriesSection(path, layout, store); },
      [&layout](const std::string& path, const syl::RecordStore& store) {
        return syl::WriteSeriesSection(path, layout, store);
      },
      [&layout](const syl::RecordStore& store) { return syl::SeriesTextLeftOut(layout, store); },
      [&layout](const syl::RecordStore& store, int k) { return syl::SeriesRecordLines(layout, store, k); });
  // A record too short to write is named whole, by its identifier.
  s.namesLeftOut = [](const syl::RecordStore& store, std::size_t which, const std::string& question) {
    const int k = KeptRecordNumber(store.RecCount(), [&](int r) { return store.Kept(r); }, which);
    return k != 0 && !syl::SeriesRecordWritten(store, k) &&
           question.find(" fewer than two values and will not be written.") != std::string::npos &&
           question.find(syl::ShownInQuestion(syl::TrimmedView(store.Field(1, k)))) != std::string::npos;
  };
  return s;
}

// The kept record of a section of one record, as `kept` lists them: none or that one.
inline std::vector<const syl::KeptRecord*> OneKept(const std::shared_ptr<const syl::KeptRecord>& kept) {
  return kept ? std::vector<const syl::KeptRecord*>{kept.get()} : std::vector<const syl::KeptRecord*>{};
}

// A section of one record (`Value`: the global output options, the verification flags) as its
// window holds it: the values read, the record's lines kept as read and the header's text after
// the title.
template <class Value>
struct OneRecordSection {
  Value value;
  std::shared_ptr<const syl::KeptRecord> kept;
  syl::SectionLead lead;
};

// Its reader and writer take the kept lines and the lead beside the values:
//   read(path, &kept, &lead) -> Value, write(path, value, kept, &lead) -> bool,
//   question(kept, value, &lead) -> std::string, built(value) -> RecordLines,
//   typeOver(value, pick): types over a field or chooses a code, by `pick`.
template <class Value, class Read, class Write, class Question, class Built, class TypeOver>
KeptSection<OneRecordSection<Value>> OneRecordKeptSection(std::string file, std::string_view title, Read read,
                                                          Write write, Question question, Built built,
                                                          TypeOver typeOver) {
  using Model = OneRecordSection<Value>;
  KeptSection<Model> s;
  s.file = std::move(file);
  s.title = title;
  s.read = [read](const std::string& path) {
    Model m;
    m.value = read(path, &m.kept, &m.lead);
    return m;
  };
  s.write = [write](const std::string& path, const Model& m) { return write(path, m.value, m.kept.get(), &m.lead); };
  s.question = [question](const Model& m) { return question(m.kept.get(), m.value, &m.lead); };
  s.built = [built](const Model& m) { return built(m.value); };
  s.kept = [](const Model& m) { return OneKept(m.kept); };
  s.typeOver = [typeOver](Model& m, std::size_t, std::uint32_t pick) { typeOver(m.value, pick); };
  return s;
}

// A dam-design section (`Form`: PshForm or SdhForm) as its window holds it: the form loaded from
// the first four lines, every line kept as read when they hold text outside the fields.
template <class Form>
struct DamDesignSection {
  Form form;
  std::shared_ptr<const syl::KeptRecord> kept;
  syl::SectionLead lead;  // the header's text after the title
  // The lines the window builds, the header keeping that text.
  syl::RecordLines Built() const { return lead.WithHeaderLine(form.SectionLines()); }
};

// `fields` boxes, box 0 the description; `typeable(form, f)` whether box f takes typing.
template <class Form>
KeptSection<DamDesignSection<Form>> DamDesignKeptSection(std::string file, std::string_view title,
                                                         std::string question, int fields,
                                                         bool (*typeable)(const Form&, int)) {
  using Model = DamDesignSection<Form>;
  KeptSection<Model> s;
  s.file = std::move(file);
  s.title = title;
  s.wideFields = {{1, {11, 10 + syl::kDamDescriptionLength}}};  // the description
  s.read = [](const std::string& path) {
    Model m;
    const std::vector<std::string> lines = syl::ReadSectionLines(path, std::numeric_limits<int>::max());
    m.form.Load({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(lines.size(), 4))});
    if (!lines.empty()) m.lead.ReadHeader(lines.front());
    m.kept = syl::KeepDamDesignLines(lines, m.Built());
    return m;
  };
  s.write = [](const std::string& path, const Model& m) {
    syl::ReplacingWriter out(path);
    const syl::RecordLines built = m.Built();  // LinesToWrite may hand back these lines
    for (const std::string& line : syl::LinesToWrite(m.kept.get(), built)) out.line(line);
    return out.isOpen() && out.commit();
  };
  s.question = [question](const Model& m) {
    return syl::DamDesignTextLeftOut(m.kept.get(), m.Built(), question, &m.lead);
  };
  s.built = [](const Model& m) { return m.Built(); };
  s.kept = [](const Model& m) { return OneKept(m.kept); };
  s.typeOver = [fields, typeable](Model& m, std::size_t, std::uint32_t pick) {
    const int f = static_cast<int>(pick % static_cast<std::uint32_t>(fields));
    if (typeable(m.form, f))
      m.form.SetText(f, TypedValue(f == 0 ? syl::FieldKind::Identifier : syl::FieldKind::Real, syl::kDamFieldWidth,
                                   pick / static_cast<std::uint32_t>(fields)));
  };
  s.refusal = [](const Model& m) { return m.form.AcceptRefusal(); };
  return s;
}

}  // namespace sylfuzz
