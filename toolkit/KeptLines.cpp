/*
 * Gathers the text that a record's lines hold outside their fields' columns, and decides at
 * writing whether the lines as read can go out again or that text must be named in a question.
 * ReadRecordLines collects one record at a time and makes a KeptRecord, which KeptRecords then
 * finds by record number and KeptByLines by the lines it builds. A record counts as unchanged only
 * when the lines built now equal the lines built at reading, compared whole. The reader's buffers
 * are reused, so Start has to come before each record's first line.
 */
#include "toolkit/KeptLines.h"

#include <algorithm>
#include <unordered_map>

#include "toolkit/CutNameList.h"
#include "toolkit/SectionFile.h"
#include "toolkit/SectionLead.h"

namespace syl {

namespace {

// Appends the runs of `text` that are not blanks to `out`, one blank between runs.
void AddRuns(std::string_view text, std::string& out) {
  size_t i = 0;
  while (i < text.size()) {
    i += BlankPrefix(text.substr(i));
    // Blanks at the end of `text` stop here; going on would append a separator with no run after
    // it.
    if (i >= text.size()) break;
    size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    // Tests `out`, not this call's own progress, so runs from two gaps of one line are parted as
    // well.
    if (!out.empty()) out += ' ';
    out.append(text.substr(i, end - i));
    i = end;
  }
}

}  // namespace

std::string TextOutside(std::string_view line, std::vector<Columns> taken) {
  std::sort(taken.begin(), taken.end(), [](const Columns& a, const Columns& b) { return a.first < b.first; });
  std::string text;
  size_t from = 0;  // the first character not yet looked at
  // The clamp serves lines shorter than the table's columns. Once `from` is past the end of the
  // line nothing is taken, and substr is not called with a start out of range.
  auto gap = [&](size_t to) {
    to = std::min(to, line.size());
    if (to > from) AddRuns(line.substr(from, to - from), text);
  };
  for (const Columns& c : taken) {
    // Columns are 1-based and inclusive, so `first - 1` ends the gap and `last` is the index just
    // after the field. With columns 3 to 5 taken, "ab123 x" gives the gaps "ab" and " x", hence
    // "ab x".
    gap(static_cast<size_t>(c.first - 1));
    from = std::max(from, static_cast<size_t>(c.last));
  }
  gap(line.size());
  return text;
}

LineKind::LineKind(std::vector<Columns> fields, bool once, Columns keyword)
    : taken_(std::move(fields)), once_(once), keyword_(keyword) {
  // {0, 0} must stay out of the list: `first - 1` would become a huge size_t, be clamped to the
  // line's length, and make the whole line count as outside text.
  if (keyword.first > 0) taken_.push_back(keyword);
  std::sort(taken_.begin(), taken_.end(), [](const Columns& a, const Columns& b) { return a.first < b.first; });
}

// The same walk as TextOutside, but it stops at the first gap with text and builds no string. It
// does not sort, so it relies on the order the constructor gave taken_.
bool LineKind::HoldsOutside(std::string_view line) const {
  size_t from = 0;  // the first character not yet looked at
  auto blank = [&](size_t to) {
    to = std::min(to, line.size());
    return from >= to || BlankPrefix(line.substr(from, to - from)) == to - from;
  };
  for (const Columns& c : taken_) {
    if (!blank(static_cast<size_t>(c.first - 1))) return true;
    from = std::max(from, static_cast<size_t>(c.last));
  }
  return !blank(line.size());
}

std::string LineKind::Outside(std::string_view line) const { return TextOutside(line, taken_); }

KeywordLineKinds::KeywordLineKinds(RecordFields table) {
  // The one empty keyword put in beforehand makes the record line's kind the first entry even when
  // the table has no row for it; Of and RecordLine take front() without a check.
  std::vector<std::string_view> lines(1);  // the record line first
  for (const FieldSpec& f : table)
    if (std::find(lines.begin(), lines.end(), f.line) == lines.end()) lines.push_back(f.line);
  for (std::string_view keyword : lines) {
    std::vector<FieldSpec> rows;
    for (const FieldSpec& f : table)
      if (f.line == keyword) rows.push_back(f);
    kinds_.emplace_back(ToUpper(std::string(keyword)), LineKind::OfRows(rows, !keyword.empty(), true));
  }
}

const LineKind* KeywordLineKinds::Of(std::string_view line) const {
  // The pointers returned lead into kinds_, which is filled only in the constructor.
  // ReadRecordLines tells kinds apart by these addresses, so this object must stay in place while
  // a record is read.
  if (IsMainLine(line)) return &kinds_.front().second;
  const std::string keyword = SubRecordKeyword(line);
  if (keyword.empty()) return nullptr;
  for (size_t i = 1; i < kinds_.size(); ++i)
    if (kinds_[i].first == keyword) return &kinds_[i].second;
  return nullptr;
}

void ReadRecordLines::Add(std::string_view line, const LineKind* kind) {
  if (kind && kind->once()) {
    auto it = std::find_if(onceRead_.begin(), onceRead_.end(), [&](const auto& r) { return r.first == kind; });
    if (it != onceRead_.end()) {
      Replaced(it->second, kind->keyword());
      // count_ is still the place this line is about to take, so a third line of the kind will
      // replace this one and not the first.
      it->second = count_;
    } else {
      onceRead_.emplace_back(kind, count_);
    }
  }
  if (!kind)
    Add(line, TextOutside(line, {}));
  else if (kind->HoldsOutside(line))
    Add(line, kind->Outside(line));
  else
    Add(line, std::string_view());
}

void ReadRecordLines::Add(std::string_view line, std::string_view outside) {
  // lines_ and outside_ do not shrink between records; slots from count_ on hold strings of
  // earlier records and are overwritten here.
  if (count_ < lines_.size()) {
    lines_[count_].assign(line);
    // Start resets outsideLines_ but leaves the old strings. Without this clear, SetOutside would
    // take a leftover text for this record's own and fail to count the new one, or lower the count
    // below zero.
    outside_[count_].clear();
  } else {
    lines_.emplace_back(line);
    outside_.emplace_back();
  }
  ++count_;
  SetOutside(count_ - 1, outside);
}

void ReadRecordLines::SetOutside(size_t place, std::string_view text) {
  std::string& held = outside_[place];
  // The count moves only when a line goes from empty to not empty or back, so replacing one text
  // by another leaves it alone.
  if (held.empty() && !text.empty()) ++outsideLines_;
  if (!held.empty() && text.empty()) --outsideLines_;
  held.assign(text);
}

void ReadRecordLines::Replaced(size_t place, Columns keyword) {
  if (place >= count_) return;
  std::vector<Columns> taken;
  if (keyword.first > 0) taken.push_back(keyword);
  // What the line held outside its fields when it was added is part of this text: it takes
  // that text's place, so that nothing is named twice.
  SetOutside(place, TextOutside(lines_[place], std::move(taken)));
}

std::shared_ptr<const KeptRecord> ReadRecordLines::Keep(RecordLines built) const {
  if (!HoldsOutside()) return nullptr;
  auto kept = std::make_shared<KeptRecord>();
  // Copies just the first count_ lines, since those after them belong to earlier records.
  kept->read.assign(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(count_));
  kept->built = std::move(built);
  for (size_t i = 0; i < count_; ++i) {
    if (outside_[i].empty()) continue;
    if (!kept->outside.empty()) kept->outside += ' ';
    kept->outside += outside_[i];
  }
  return kept;
}

const RecordLines& LinesToWrite(const KeptRecord* kept, const RecordLines& built) {
  return kept && kept->built == built ? kept->read : built;
}

// The view points into `kept`, which must outlive it.
std::string_view TextLeftOut(const KeptRecord* kept, const RecordLines& built) {
  if (!kept || built.empty() || kept->built == built) return {};
  return kept->outside;
}

void LeftOutText::add(std::string_view record, std::string_view text) {
  names_.add((record.empty() ? "(" : std::string(record) + " (") + std::string(text) + ")");
}

std::string ShownInQuestion(std::string_view text) {
  std::string shown(text);
  std::replace(shown.begin(), shown.end(), '\r', ' ');
  return shown;
}

// Each statement ends in a CR, so any CR within it is blanked first. `them_` stays set once one
// statement has asked for it.
void LeftOutQuestion::Add(std::string_view statement, bool them) {
  statements_ += ShownInQuestion(statement);
  statements_ += '\r';
  ++count_;
  them_ = them_ || them;
}

void LeftOutQuestion::Names(std::string_view lead, std::string_view one, std::string_view many,
                            const LeftOutText& left, bool them) {
  if (left.empty()) return;
  Add(std::string(lead) + " " + std::string(left.count() > 1 ? many : one) + " " + left.text() + " will not be written.",
      them);
}

void LeftOutQuestion::TextOutsideFields(std::string_view one, std::string_view many, const LeftOutText& left) {
  Names("The text outside the fields of", one, many, left, false);
}

void LeftOutQuestion::ValuesSetAside(std::string_view one, std::string_view many, const LeftOutText& left) {
  Names("The values set aside in", one, many, left, true);
}

void LeftOutQuestion::TextNoRecordOwns(std::string_view records, std::string_view text) {
  // Needed before add, which would otherwise count an empty text as an entry "()" and raise a
  // question about nothing.
  if (text.empty()) return;
  LeftOutText left;
  left.add("", text);
  Names("The text outside the", records, records, left, false);
}

void LeftOutQuestion::ValuesNotShown(std::string_view title, std::string_view values) {
  if (values.empty()) return;
  LeftOutText left;
  left.add("", values);
  const std::string section = std::string(title) + " section that the window does not show";
  Names("The values of the", section, section, left, true);
}

std::string LeftOutQuestion::Ask(std::string_view step) const {
  if (count_ == 0) return {};
  // A single TextOutsideFields statement asks "without it?", while a single ValuesSetAside passes
  // `them` as true and asks "without them?".
  return statements_ + std::string(step) + (count_ > 1 || them_ ? " without them?" : " without it?");
}

void OneRecordTextLeftOut(const KeptRecord* kept, const RecordLines& built, std::string_view record,
                          std::string_view what, LeftOutQuestion& question) {
  // Also when the record is no longer written at all (the section emptied): its text goes with it.
  LeftOutText left;
  // A record kept only because a value was set aside may have no outside text, and then adds
  // nothing here.
  if (kept && kept->built != built && !kept->outside.empty()) left.add(record, kept->outside);
  question.TextOutsideFields(what, what, left);
}

std::string OneRecordSectionQuestion(const KeptRecord* kept, const RecordLines& built, std::string_view record,
                                     std::string_view what, const SectionLead* lead, std::string_view records) {
  LeftOutQuestion question;
  OneRecordTextLeftOut(kept, built, record, what, question);
  // Tests the lines that will be written, not `built`: a record that builds no lines now and built
  // none at reading is still written as read.
  LeadOrNone(lead).LeftOut(!LinesToWrite(kept, built).empty(), records, question);
  return question.Ask();
}

void KeptRecords::Keep(int k, std::shared_ptr<const KeptRecord> r, bool unbuilt) {
  // Appended without sorting, so calls must come in rising order of k; the binary searches in At
  // and Removed depend on it.
  if (r) kept_.push_back({k, std::move(r), unbuilt});
}

std::vector<KeptRecords::Kept>::const_iterator KeptRecords::At(int k) const {
  auto it = std::lower_bound(kept_.begin(), kept_.end(), k, [](const Kept& e, int key) { return e.k < key; });
  return it != kept_.end() && it->k == k ? it : kept_.end();
}

const KeptRecord* KeptRecords::Find(int k) const {
  auto it = At(k);
  return it != kept_.end() ? it->r.get() : nullptr;
}

bool KeptRecords::Unbuilt(int k) const {
  auto it = At(k);
  return it != kept_.end() && it->unbuilt;
}

// Has to run before the record is compared with newly built lines, because until then its `built`
// is empty and it would look changed. Later calls for the same record do nothing.
void KeptRecords::Build(int k, RecordLines built) {
  auto it = kept_.begin() + (At(k) - kept_.cbegin());
  if (it == kept_.end() || !it->unbuilt) return;
  // Made by ReadRecordLines::Keep as a record of its own: only its lines built are still to come.
  std::const_pointer_cast<KeptRecord>(it->r)->built = std::move(built);
  it->unbuilt = false;
}

void KeptRecords::Forget(int k) {
  auto it = At(k);
  if (it != kept_.end()) kept_.erase(it);
}

void KeptRecords::Removed(int k) {
  // Finds k or the first kept record after it, since the later ones move down even when k itself
  // kept nothing. With 2, 5 and 7 kept, removing 5 leaves 2 and 6, and removing 4 leaves 2, 4 and
  // 6.
  auto it = std::lower_bound(kept_.begin(), kept_.end(), k, [](const Kept& e, int key) { return e.k < key; });
  if (it != kept_.end() && it->k == k) it = kept_.erase(it);
  for (; it != kept_.end(); ++it) --it->k;
}

void KeptByLines::Keep(std::shared_ptr<const KeptRecord> r, std::string name) {
  if (r) kept_.emplace_back(std::move(r), std::move(name));
}

namespace {

// Depends on the order of the lines as well as their text. Different records can still share a
// hash, so the Matcher compares the lines themselves within a bucket.
size_t LinesHash(const RecordLines& lines) {
  size_t h = lines.size();
  for (const std::string& l : lines) h = h * 1000003u ^ std::hash<std::string_view>()(l);
  return h;
}

}  // namespace

KeptByLines::Matcher::Matcher(const KeptByLines& kept) : kept_(kept), taken_(kept.kept_.size(), false) {
  for (size_t i = 0; i < kept_.kept_.size(); ++i) {
    const RecordLines& built = kept_.kept_[i].first->built;
    std::vector<Same>& bucket = same_[LinesHash(built)];
    auto it = std::find_if(bucket.begin(), bucket.end(), [&](const Same& s) { return *s.built == built; });
    // Points at the lines inside the kept record instead of copying them, which is why the
    // KeptByLines must not change while a Matcher is in use.
    if (it == bucket.end()) it = bucket.insert(bucket.end(), Same{&built, {}});
    it->records.push_back(i);
  }
}

const KeptRecord* KeptByLines::Matcher::next(const RecordLines& built) {
  if (same_.empty()) return nullptr;
  auto bucket = same_.find(LinesHash(built));
  if (bucket == same_.end()) return nullptr;
  for (Same& s : bucket->second) {
    if (*s.built != built) continue;
    // Each distinct set of lines has one Same, so there is nothing further to search. If two kept
    // records built the same lines and three written ones do, the third gets null.
    if (s.next == s.records.size()) return nullptr;
    const size_t i = s.records[s.next++];
    taken_[i] = true;
    return kept_.kept_[i].first.get();
  }
  return nullptr;
}

// Meaningful only after next has been called for every record written, as it names whatever is
// still untaken.
void KeptByLines::Matcher::LeftOut(LeftOutText& left) const {
  for (size_t i = 0; i < kept_.kept_.size(); ++i)
    if (!taken_[i]) left.add(kept_.kept_[i].second, kept_.kept_[i].first->outside);
}

std::vector<const KeptRecord*> KeptByLines::Match(const std::vector<RecordLines>& built) const {
  Matcher matcher(*this);
  std::vector<const KeptRecord*> match;
  match.reserve(built.size());
  for (const RecordLines& b : built) match.push_back(matcher.next(b));
  return match;
}

void KeptByLines::LeftOut(const std::vector<RecordLines>& built, LeftOutText& left) const {
  Matcher matcher(*this);
  // The results are dropped; the calls are made for the marks they leave in taken_.
  for (const RecordLines& b : built) matcher.next(b);
  matcher.LeftOut(left);
}

}  // namespace syl
