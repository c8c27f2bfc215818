// Text a record's lines hold outside its fields (a comment past the last column, a line of a
// keyword the section does not know), kept so that a window that writes a section from its
// fields loses none of it for a record the user did not change.
//
// A reader gathers each record's lines as read with ReadRecordLines and keeps them only for a
// record that holds such text (KeptRecord): a record's lines as read, the lines its writer built
// from it then, and the text outside its fields. A writer builds the lines of each record from
// its fields as always and writes LinesToWrite: the lines as read while they still build as they
// did (the user changed nothing the writer writes), else the lines built. A window names the
// text a write would leave out (TextLeftOut) in its Accept question before it goes.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/CutNameList.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"

namespace syl {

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
// The same for the columns of the field rows `rows` and `also` (a keyword's columns).
template <typename Rows>
std::string TextOutsideFields(std::string_view line, const Rows& rows, std::initializer_list<Columns> also = {}) {
  std::vector<Columns> taken(also);
  for (const auto& f : rows) taken.push_back(f.cols);
  return TextOutside(line, std::move(taken));
}

// The lines of the record being read, while a reader goes through a section.
class ReadRecordLines {
 public:
  // A new record begins; the lines and text of the one before are forgotten.
  void Start() {
    count_ = 0;
    outside_.clear();
    aside_ = false;
  }
  // A line of the record and the text it holds outside the record's fields (empty: none).
  void Add(std::string_view line, std::string_view outside);
  // The number of lines of the record so far: the place the next one takes.
  size_t Count() const { return count_; }
  // The record's line at `place` (a keyword line) was replaced by a later one of its keyword:
  // the text it holds beside its keyword is outside the fields.
  void Replaced(size_t place);
  // The record holds a value its writer sets aside (a value its rules leave out, or the record
  // itself when too short to write): it is kept as read while unchanged like text outside its
  // fields, and its codec names what it sets aside when it is changed.
  void SetAside() { aside_ = true; }
  // Whether a line of the record holds text outside its fields, or a value set aside.
  bool HoldsOutside() const { return aside_ || !outside_.empty(); }
  // The record kept: its lines as read, the lines `built` from it, its outside text. Null when
  // it holds none and sets nothing aside (nothing is kept), or `built` is empty.
  std::shared_ptr<const KeptRecord> Keep(RecordLines built) const;

 private:
  RecordLines lines_;  // reused from record to record: the first count_ are this record's
  size_t count_ = 0;
  std::string outside_;
  bool aside_ = false;
};

// Record k of a store (a RecordStore) keeps the lines `read` gathered for it when they hold text
// outside its fields: `built(k)` gives the lines its writer builds from it, and is called only then.
template <typename Store, typename Build>
void KeepReadLines(const ReadRecordLines& read, Store& store, int k, Build built) {
  if (k > 0 && read.HoldsOutside()) store.KeepLines(k, read.Keep(built(k)));
}

// The lines to write for a record whose writer now builds `built`: its lines as read when it
// kept them and they still build as they did, else `built` (the reference is to one of the two:
// keep `built` alive while it is used).
const RecordLines& LinesToWrite(const KeptRecord* kept, const RecordLines& built);
// The text outside its fields that writing `built` leaves out: empty when the record kept none,
// is written as read, or is not written at all (`built` empty).
std::string_view TextLeftOut(const KeptRecord* kept, const RecordLines& built);

// The records whose text outside their fields a write leaves out, for Accept's question: each
// added as "R1 (comment here)"; the question names them after `one` or `many` ("reach",
// "reaches").
class LeftOutText {
 public:
  void add(std::string_view record, std::string_view text);
  bool empty() const { return names_.count() == 0; }
  // "The text outside the fields of reach R1 (comment here) will not be written.\rAccept without
  // it?"; empty when nothing was added. Another `lead` names other things a write leaves out
  // ("The values set aside in"), another `ending` asks another step ("Save without it?").
  std::string question(std::string_view one, std::string_view many,
                       std::string_view lead = "The text outside the fields of",
                       std::string_view ending = "Accept without it?") const;

 private:
  CutNameList names_;
};

// The question for the records 1..RecCount() of a store (a RecordStore, which keeps their lines):
// each whose lines `built(k)` leave out its text, named by its field `identifier` trimmed.
template <typename Store, typename Build>
std::string StoreTextLeftOut(const Store& store, int identifier, Build built, std::string_view one,
                             std::string_view many) {
  LeftOutText left;
  for (int k = 1; k <= store.RecCount(); ++k)
    if (const std::string_view text = TextLeftOut(store.Kept(k), built(k)); !text.empty())
      left.add(TrimmedView(store.Field(identifier, k)), text);
  return left.question(one, many);
}

// The question for a section of one record (`what`, "the global output options"), named
// `record` (empty: by `what` alone), whose lines `built` leave out its text; empty when none.
std::string OneRecordTextLeftOut(const KeptRecord* kept, const RecordLines& built, std::string_view record,
                                 std::string_view what);

// One question out of two Accept questions ("...\rAccept without it?"): the statements of both,
// then one "Accept without them?"; either alone when the other is empty.
std::string JoinAcceptQuestions(const std::string& first, const std::string& second);

// The kept records of a store, by record number: none for a record that holds no text outside
// its fields.
class KeptRecords {
 public:
  void Clear() { kept_.clear(); }
  // Record k (above every record kept so far) keeps `r`; nothing for a null `r`.
  void Keep(int k, std::shared_ptr<const KeptRecord> r);
  const KeptRecord* Find(int k) const;
  // Record k removed: its lines go, the records after it move down one place.
  void Removed(int k);
  // Record k's lines go; it stays in its place.
  void Forget(int k);

 private:
  std::vector<std::pair<int, std::shared_ptr<const KeptRecord>>> kept_;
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
  // For the records written, in order, by the lines each builds: the kept record each is written
  // as (its lines as read), the first not taken yet that built the same lines; null for the
  // others.
  std::vector<const KeptRecord*> Match(const std::vector<RecordLines>& built) const;
  // The kept records no record of `built` is written as, with their text, into `left`.
  void LeftOut(const std::vector<RecordLines>& built, LeftOutText& left) const;

 private:
  std::vector<bool> Taken(const std::vector<RecordLines>& built, std::vector<const KeptRecord*>* match) const;
  std::vector<std::pair<std::shared_ptr<const KeptRecord>, std::string>> kept_;
};

}  // namespace syl
