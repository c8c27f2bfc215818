// Text a record's lines hold outside its fields (a comment past the last column, a line of a
// keyword the section does not know), kept so that a window that writes a section from its
// fields loses none of it for a record the user did not change.
//
// A reader gathers each record's lines as read with ReadRecordLines, each with its kind (LineKind:
// the columns its fields take, from the section's table; none for a line of no kind the section
// knows), and keeps them only for a record that holds such text (KeptRecord): a record's lines as read, the lines its writer built
// from it then, and the text outside its fields. A writer builds the lines of each record from
// its fields as always and writes LinesToWrite: the lines as read while they still build as they
// did (the user changed nothing the writer writes), else the lines built. A window names the
// text a write would leave out (TextLeftOut) in its Accept question (LeftOutQuestion) before it
// goes.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolkit/CutNameList.h"
#include "toolkit/Numbers.h"
#include "toolkit/RecordFields.h"
#include "toolkit/SectionColumns.h"

namespace syl {

class SectionLead;

using RecordLines = std::vector<std::string>;

struct KeptRecord {
  RecordLines read;     // the record's lines as read
  RecordLines built;    // the lines its writer built from the record as read
  std::string outside;  // the text its lines hold outside its fields, as a question names it
};

// The text of `line` outside the columns `taken` (1-based, in any order, none overlapping): its
// runs of characters other than blanks, joined by one blank; empty when the line holds nothing
// else.
std::string TextOutside(std::string_view line, std::vector<Columns> taken);

// A kind of line a section's records hold: the columns its fields take (and a sub-record
// line's keyword columns), from the same table the section's writer puts its fields by. Every
// character of such a line outside them is text the record keeps while unchanged and names when
// changed, and so is all the text of a line of no kind the section knows.
class LineKind {
 public:
  // A kind whose fields take `fields`, named by the text in the columns `keyword` (none: {0, 0});
  // `once`: a record holds one line of the kind, a later one replacing it.
  LineKind(std::vector<Columns> fields, bool once, Columns keyword = {0, 0});
  // The kind of the lines the field rows `rows` stand on, a sub-record line's (its keyword in
  // kKeywordCols) when `keyword`.
  template <typename Rows>
  static LineKind OfRows(const Rows& rows, bool keyword, bool once) {
    std::vector<Columns> taken;
    for (const auto& f : rows) taken.push_back(f.cols);
    return LineKind(std::move(taken), once, keyword ? kKeywordCols : Columns{0, 0});
  }
  bool once() const { return once_; }
  // The columns of its keyword ({0, 0}: none).
  Columns keyword() const { return keyword_; }
  // Whether `line` holds a character other than a blank outside the kind's columns.
  bool HoldsOutside(std::string_view line) const;
  // That text (as TextOutside gives it).
  std::string Outside(std::string_view line) const;

 private:
  std::vector<Columns> taken_;  // its fields' and keyword's, in order, none overlapping
  bool once_;
  Columns keyword_;
};

// The kinds of line of a section whose records are a record line (a main line) followed by
// sub-record lines named by the keyword in their keyword columns, taken from its field table:
// the record line takes the rows of no keyword (FieldSpec::line empty), a sub-record line the
// rows of its keyword and the keyword's columns. Each is held once by a record.
class KeywordLineKinds {
 public:
  explicit KeywordLineKinds(RecordFields table);
  // The kind of `line`: the record line's for a main line, its keyword's for a sub-record line
  // of a keyword the table knows; null for any other line (another keyword, or none).
  const LineKind* Of(std::string_view line) const;
  const LineKind& RecordLine() const { return kinds_.front().second; }

 private:
  std::vector<std::pair<std::string, LineKind>> kinds_;  // the record line's first
};

// The lines of the record being read, while a reader goes through a section.
class ReadRecordLines {
 public:
  // A new record begins; the lines and text of the one before are forgotten.
  void Start() {
    count_ = 0;
    outsideLines_ = 0;
    onceRead_.clear();
    aside_ = false;
  }
  // A line of the record, of `kind` (null: a kind the section does not know, all of whose text
  // is outside the record's fields). A line of a kind held once that follows one of its kind
  // replaces it: the text the earlier line holds beside its keyword is outside the fields.
  // Nothing is built for a line that holds no such text.
  void Add(std::string_view line, const LineKind* kind);
  // A line of the record and the text it holds outside the record's fields (empty: none).
  void Add(std::string_view line, std::string_view outside);
  // The number of lines of the record so far: the place the next one takes.
  size_t Count() const { return count_; }
  // The record's line at `place` (below Count()).
  const std::string& Line(size_t place) const { return lines_[place]; }
  // The record's line at `place` (a keyword line) was replaced by a later one of its keyword:
  // the text it holds beside its keyword (in `keyword`) is outside the fields.
  void Replaced(size_t place, Columns keyword = kKeywordCols);
  // The record holds a value its writer sets aside (a value its rules leave out, or the record
  // itself when too short to write): it is kept as read while unchanged like text outside its
  // fields, and its codec names what it sets aside when it is changed.
  void SetAside() { aside_ = true; }
  // Whether a line of the record holds text outside its fields, or a value set aside.
  bool HoldsOutside() const { return aside_ || outsideLines_ > 0; }
  // The record kept: its lines as read, the lines `built` from it, its outside text. Null when
  // it holds none and sets nothing aside (nothing is kept). A record that builds no lines (a
  // one-record section none of whose fields holds a value) is kept too: while it still builds
  // none, its lines are written as read.
  std::shared_ptr<const KeptRecord> Keep(RecordLines built) const;

 private:
  // Sets the text line `place` holds outside the record's fields.
  void SetOutside(size_t place, std::string_view text);

  RecordLines lines_;  // reused from record to record: the first count_ are this record's
  // The text each line holds outside the fields, in step with lines_; a replaced line's is all
  // its text beside its keyword, named once.
  std::vector<std::string> outside_;
  size_t count_ = 0;
  size_t outsideLines_ = 0;  // the lines of the record whose outside text is not empty
  std::vector<std::pair<const LineKind*, size_t>> onceRead_;  // the kinds held once read, and where
  bool aside_ = false;
};

// Record k of a store (a RecordStore) keeps the lines `read` gathered for it when they hold text
// outside its fields: `built(k)` gives the lines its writer builds from it, and is called only then.
template <typename Store, typename Build>
void KeepReadLines(const ReadRecordLines& read, Store& store, int k, Build built) {
  if (k > 0 && read.HoldsOutside()) store.KeepLines(k, read.Keep(built(k)));
}
// The same for a writer whose lines are built from the record's fields alone: `built` builds them
// from the fields as read only when they are first needed (RecordStore::KeepLinesUnbuilt), so
// that a window opens without building the lines of every record it keeps.
template <typename Store>
void KeepReadLinesUnbuilt(const ReadRecordLines& read, Store& store, int k, RecordLines (*built)(const Store&, int)) {
  if (k > 0 && read.HoldsOutside()) store.KeepLinesUnbuilt(k, read.Keep({}), built);
}

// The lines to write for a record whose writer now builds `built`: its lines as read when it
// kept them and they still build as they did, else `built` (the reference is to one of the two:
// keep `built` alive while it is used).
const RecordLines& LinesToWrite(const KeptRecord* kept, const RecordLines& built);
// The text outside its fields that writing `built` leaves out: empty when the record kept none,
// is written as read, or is not written at all (`built` empty).
std::string_view TextLeftOut(const KeptRecord* kept, const RecordLines& built);

// The records a statement of Accept's question names, each with what a write leaves out of it:
// "R1 (comment here)", or "(comment here)" for a record of no name.
class LeftOutText {
 public:
  void add(std::string_view record, std::string_view text);
  bool empty() const { return names_.count() == 0; }
  std::size_t count() const { return names_.count(); }
  // The records, joined by ", " (the first few, then ", ...").
  const std::string& text() const { return names_.text(); }

 private:
  CutNameList names_;
};

// `text` of the user's as Accept's question quotes it: a CR shown as a blank, so that it ends no
// line of the question.
std::string ShownInQuestion(std::string_view text);

// Accept's question: what a write leaves out, gathered kind by kind from every part of a window
// that knows of some, and worded once. Each kind is a statement on a line of its own, in the
// order added; the question then asks "Accept without it?", or "Accept without them?" after
// several statements or one of several things. Empty when nothing goes.
class LeftOutQuestion {
 public:
  // The text outside the fields of the records `left` names, `one` or `many` ("reach", "reaches")
  // by their count: "The text outside the fields of reach R1 (comment here) will not be written."
  void TextOutsideFields(std::string_view one, std::string_view many, const LeftOutText& left);
  // The values a writer sets aside in the records `left` names: "The values set aside in sub-area
  // SA1 (time of concentration 1.5) will not be written."
  void ValuesSetAside(std::string_view one, std::string_view many, const LeftOutText& left);
  // The text no record of a section owns, `records` naming its records ("reaches"): "The text
  // outside the reaches (my basin, rev 3) will not be written."; nothing when `text` is empty.
  void TextNoRecordOwns(std::string_view records, std::string_view text);
  // The values of section `title` its window does not show: "The values of the Stability
  // Freeboard Data section that the window does not show (3.1) will not be written."
  void ValuesNotShown(std::string_view title, std::string_view values);
  // A statement a section words itself ("The rain table Mine has fewer than two values and will
  // not be written."), `them` when it names more than one thing.
  void Add(std::string_view statement, bool them);
  bool empty() const { return statements_.empty(); }
  // The question, asked before `step` ("Accept", "Save").
  std::string Ask(std::string_view step = "Accept") const;

 private:
  void Names(std::string_view lead, std::string_view one, std::string_view many, const LeftOutText& left,
             bool them);
  std::string statements_;  // each followed by a CR
  std::size_t count_ = 0;
  bool them_ = false;
};

// Into `question`, for the records 1..RecCount() of a store (a RecordStore, which keeps their
// lines): each whose lines `built(k)` leave out its text, named by its field `identifier` trimmed;
// when no record is written at all, the section's text no record owns (its lead()).
template <typename Store, typename Build>
void StoreTextLeftOut(const Store& store, int identifier, Build built, std::string_view one, std::string_view many,
                      LeftOutQuestion& question) {
  LeftOutText left;
  bool written = false;
  for (int k = 1; k <= store.RecCount(); ++k) {
    const RecordLines lines = built(k);
    written = written || !lines.empty();
    if (const std::string_view text = TextLeftOut(store.Kept(k), lines); !text.empty())
      left.add(TrimmedView(store.Field(identifier, k)), text);
  }
  question.TextOutsideFields(one, many, left);
  store.lead().LeftOut(written, many, question);
}

// Into `question`, for a section of one record (`what`, "the global output options"), named
// `record` (empty: by `what` alone), whose lines `built` leave out its text, also when they are
// none (the section emptied).
void OneRecordTextLeftOut(const KeptRecord* kept, const RecordLines& built, std::string_view record,
                          std::string_view what, LeftOutQuestion& question);
// Accept's question for such a section: its record's text, then, when the section is written
// without any line, the text no record owns that `lead` holds (`records` naming the record
// there, "global output options"); empty when none.
std::string OneRecordSectionQuestion(const KeptRecord* kept, const RecordLines& built, std::string_view record,
                                     std::string_view what, const SectionLead* lead = nullptr,
                                     std::string_view records = {});

// The kept records of a store, by record number: none for a record that holds no text outside
// its fields.
class KeptRecords {
 public:
  void Clear() { kept_.clear(); }
  // Record k (above every record kept so far) keeps `r`; nothing for a null `r`. `unbuilt`: the
  // lines r built are not built yet (Build gives them), and r is one ReadRecordLines::Keep made.
  void Keep(int k, std::shared_ptr<const KeptRecord> r, bool unbuilt = false);
  const KeptRecord* Find(int k) const;
  // Whether record k keeps a record whose lines built are not built yet.
  bool Unbuilt(int k) const;
  // Those lines are `built`.
  void Build(int k, RecordLines built);
  // Record k removed: its lines go, the records after it move down one place.
  void Removed(int k);
  // Record k's lines go; it stays in its place.
  void Forget(int k);

 private:
  struct Kept {
    int k;
    std::shared_ptr<const KeptRecord> r;
    bool unbuilt;
  };
  std::vector<Kept>::const_iterator At(int k) const;
  std::vector<Kept> kept_;
};

// Kept records found by the lines they build, for a window whose records change their order and
// number as the user edits them (the rows of a grid): a record written is written as a kept one
// was read when it builds the lines that one built.
class KeptByLines {
 public:
  void Clear() { kept_.clear(); }
  bool empty() const { return kept_.empty(); }
  // `r` kept under `name`, the name the question gives its record; nothing for a null `r`.
  void Keep(std::shared_ptr<const KeptRecord> r, std::string name);

  // The records written, taken one after another by the lines each builds: each is written as
  // the first kept record not taken yet that built the same lines. Only the kept records are
  // keyed; a record written is looked up by its lines as they stand, and not at all while none
  // is kept. The KeptByLines must outlive it and stay as it is meanwhile.
  class Matcher {
   public:
    explicit Matcher(const KeptByLines& kept);
    // The kept record the next record written, which builds `built`, is written as (its lines
    // as read); null for none.
    const KeptRecord* next(const RecordLines& built);
    // The kept records no record so far is written as, with their text, into `left`.
    void LeftOut(LeftOutText& left) const;

   private:
    // The kept records that built the same lines, in order, and the first not taken yet.
    struct Same {
      const RecordLines* built;
      std::vector<size_t> records;
      size_t next = 0;
    };
    const KeptByLines& kept_;
    std::unordered_map<size_t, std::vector<Same>> same_;  // by the hash of the lines built
    std::vector<bool> taken_;
  };

  // For the records written, in order, by the lines each builds: the kept record each is written
  // as (Matcher); null for the others.
  std::vector<const KeptRecord*> Match(const std::vector<RecordLines>& built) const;
  // The kept records no record of `built` is written as, with their text, into `left`.
  void LeftOut(const std::vector<RecordLines>& built, LeftOutText& left) const;

 private:
  std::vector<std::pair<std::shared_ptr<const KeptRecord>, std::string>> kept_;
};

}  // namespace syl
