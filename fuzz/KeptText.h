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
// holding more than the title) is no input of the section's.
//
// A record that kept its lines as read, with one of its fields typed over, is written as its
// lines were read (the typed value building them again) or Accept's question names its text.
//
// CheckKeptText runs both on the fuzzer's bytes. With SYLVANOR_FUZZ_COUNTS set, a process prints at its end how often each step was reached.
#pragma once
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <map>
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
};

inline KeptCounts& Counts() {
  static KeptCounts* counts = [] {
    auto* c = new KeptCounts;
    if (std::getenv("SYLVANOR_FUZZ_COUNTS"))
      std::atexit([] {
        const KeptCounts& k = Counts();
        std::fprintf(stderr,
                     "kept text: %ld sections untouched, %ld kept records, %ld runs outside the fields "
                     "(%ld named); %ld typed over, %ld changed, %ld questions asked\n",
                     k.sections, k.keptRecords, k.outsideRuns, k.namedRuns, k.typedOver, k.changed, k.asked);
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

// The runs of written lines by column, each standing for one run of the input: found in its
// place as read, or as a real number's field writes it (the point added, left-justified or
// right-justified).
class WrittenRuns {
 public:
  void Add(std::string_view line) {
    for (const auto& [col, run] : Runs(line)) {
      ++runs_[{col, std::string(run)}];
      if (col >= at_.size()) at_.resize(col + 1, false);
      at_[col] = true;
    }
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
  // Whether any written run starts in column `col`.
  bool Starts(std::size_t col) const { return col < at_.size() && at_[col]; }

 private:
  std::map<std::pair<std::size_t, std::string>, int> runs_;
  std::vector<bool> at_;
};

inline std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// Whether `question` names `run`: it stands, as a question shows it, in the question's list of
// texts, after its first "(".
inline bool Names(const std::string& question, std::string_view run) {
  const std::size_t list = question.find('(');
  return list != std::string::npos && question.find(syl::ShownInQuestion(run), list) != std::string::npos;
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
  int reads = 64;  // the reads the trials may take on one input

  for (std::size_t n = 0; n < in.size() && reads > 0; ++n) {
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
    const std::string keyword = s.keywords.empty() ? std::string() : syl::ColumnValue(line.text, s.keywordCols);
    const bool known = !keyword.empty() && std::find(s.keywords.begin(), s.keywords.end(), Upper(keyword)) !=
                                               s.keywords.end();
    for (std::size_t k = 0; k < runs.size() && reads > 0; ++k) {
      auto [col, run] = runs[k];
      if (known && col + 1 >= static_cast<std::size_t>(s.keywordCols.first) &&
          col < static_cast<std::size_t>(s.keywordCols.last)) {
        // The keyword's part of the run is the line's kind; what follows it is checked alone.
        const std::size_t after = static_cast<std::size_t>(s.keywordCols.last) - col;
        if (run.size() <= after) continue;
        run.remove_prefix(after);
        col += after;
      }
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
      bool taken = false;
      for (std::size_t offset : offsets)
        for (int trial = 0; trial < 5 && !taken && reads > 0; ++trial, --reads) {
          std::string changed(bytes);
          const std::size_t at = offset + col;
          for (std::size_t i = 0; i < run.size(); ++i)
            changed[at + i] = trial == 0 || trial == 4 ? ' ' : trial == 3 ? '9' : i ? ' ' : "Y1"[trial - 1];
          // A bare CR beside the run is a gap here but a byte of the field it stands in ("Y\r" is
          // no "Y"): the trial blanks it too, or it would hide that the field takes the run.
          for (std::size_t i = at; i > offset && bytes[i - 1] == '\r'; --i) changed[i - 1] = ' ';
          for (std::size_t i = at + run.size(); i < offset + line.text.size() && bytes[i] == '\r'; ++i)
            changed[i] = ' ';
          if (trial == 4) {
            const std::size_t block = col / 10 * 10;
            for (std::size_t i = block; i < std::min(block + 10, line.text.size()); ++i)
              changed[offset + i] = i == block ? '1' : ' ';
          }
          Put(w / ("trial-" + s.file), changed);
          taken = s.built(s.read(w / ("trial-" + s.file))) != built;
        }
      if (taken || reads <= 0) continue;
      ++Counts().outsideRuns;
      if (Names(question, run)) {
        ++Counts().namedRuns;
        continue;
      }
      Lost("text no field takes is neither written nor named by Accept's question", n + 1, line.text, run, question);
    }
  }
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
  if (Names(question, record->outside) || (s.namesLeftOut && s.namesLeftOut(typed, which, question))) {
    ++Counts().asked;
    return;
  }
  // A record kept for values its writer sets aside, no text outside its fields: each of its values
  // stays in its columns (as read or as its field writes it), or a field's value stands there now
  // (the one typed over it), or the question names them.
  if (record->outside.empty()) {
    WrittenRuns writtenRuns;
    for (const Line& l : SplitLines(written)) writtenRuns.Add(l.text);
    bool stays = true;
    for (std::size_t l = 1; l < record->read.size() && stays; ++l)
      for (const auto& [col, run] : Runs(record->read[l]))
        if (!writtenRuns.Take(col, run) && !writtenRuns.Starts(col)) {
          stays = Names(question, run);
          if (!stays) break;
        }
    if (stays) return;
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
  s.kept = [](const Model& m) {
    return m.kept ? std::vector<const syl::KeptRecord*>{m.kept.get()} : std::vector<const syl::KeptRecord*>{};
  };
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
