// A record's fields in one table: for each field, the window's control that shows it, how it is
// entered, where it stands on the section's lines, its limits and its unit. A section's core
// header holds its table, built on its field enum (model: kReachFieldTable in
// sections/network/Reach.h); the section's reader, writer and checks and its window's show,
// store, clear, check and Tab order loop over the table or over named subsets of it
// (FieldSubset), so a field is added by adding its row.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/FieldCheck.h"
#include "toolkit/Globsubs.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/Session.h"

namespace syl {

// How a field is entered.
enum class FieldKind {
  Identifier,  // a name typed or chosen in an identifier box (cmbInp)
  Real,        // a number typed in a text box (txtInp), written with its decimal point
  Code,        // a one-column code chosen in a code group (toolkit/CodeGroups.h)
  // The numbers typed into the cells of a series grid: the last row of a series section's table,
  // written five a line on value lines of their own after the record line
  // (sections/storms/SeriesLines.h); its columns are the first value's.
  SeriesValues,
};

// One field of a record.
struct FieldSpec {
  int field;             // its number in the record store (the section's field enum)
  int box;               // the index of its control: cmbInp / txtInp, or the code group's number;
                         // 0 for a field no control holds (read and written back as it stands)
  FieldKind kind;
  std::string_view line; // the keyword of the sub-record line it stands on; empty: the record line
  Columns cols;          // its columns on that line
  const FieldLimits* limits = nullptr;        // the limits of its check; none: anything is accepted
  std::string UnitLabelSet::*unit = nullptr;  // the unit its unit label shows; none: no unit label
  bool shown = true;     // false: the window keeps it in a control the user never sees
  std::string_view fixedUnit = {};  // a unit the same in both unit systems ("hr"), instead of `unit`
};

using RecordFields = std::span<const FieldSpec>;

// Whether a field's box has a unit label, and what it shows: the field's fixed unit, else its
// unit in the session's unit system (`labels`).
constexpr bool HasUnit(const FieldSpec& f) { return f.unit || !f.fixedUnit.empty(); }
inline std::string_view UnitText(const FieldSpec& f, const UnitLabelSet& labels) {
  if (!f.fixedUnit.empty()) return f.fixedUnit;
  return f.unit ? std::string_view(labels.*f.unit) : std::string_view();
}

// The row of field `field`, nullptr when the table has none.
constexpr const FieldSpec* FindField(RecordFields table, int field) {
  for (const FieldSpec& f : table)
    if (f.field == field) return &f;
  return nullptr;
}

// The row of control `box` (a code group's control is its group), nullptr when the table has none.
constexpr const FieldSpec* FindBox(RecordFields table, int box) {
  for (const FieldSpec& f : table)
    if (f.box == box) return &f;
  return nullptr;
}

// The limits of field `field`: its row's, or none (anything accepted).
inline const FieldLimits& LimitsOf(RecordFields table, int field) {
  static constexpr FieldLimits kNone{};
  const FieldSpec* f = FindField(table, field);
  return f && f->limits ? *f->limits : kNone;
}

// Field f of a record line, put in its columns whatever the line holds already: the line is
// filled with blanks up to them, then `text` padded to their width; a number that is not blank
// gains its decimal point. The field goes through AddField, the one field step: a writer never
// writes a value other than the one it holds, and a text wider than the columns cannot reach
// it (a box takes TypedLength characters, a reader the columns); should one ever, the step
// stops the write (or, in the tests, the program) rather than write it cut, another number.
inline void PutField(std::string& line, const FieldSpec& f, std::string_view text) {
  std::string value;
  AddField(value, text, f.cols.width(), f.kind == FieldKind::Real && !IsBlankText(text));
  PadRight(f.cols.last, line);
  line.replace(static_cast<size_t>(f.cols.first - 1), value.size(), value);
}

// How many characters the box of field f takes as typed: the width of its columns, so that
// what is typed fits the file.
constexpr int TypedLength(const FieldSpec& f) { return f.cols.width(); }

// A window's caption of a field.
struct FieldCaption {
  int field;
  const char* caption;
};

// The caption of field `field`, nullptr when `captions` has none.
constexpr const char* CaptionOf(std::span<const FieldCaption> captions, int field) {
  for (const FieldCaption& c : captions)
    if (c.field == field) return c.caption;
  return nullptr;
}

// Whether every field of `table` the window shows has its caption: a check for a static_assert.
constexpr bool EveryShownFieldCaptioned(RecordFields table, std::span<const FieldCaption> captions) {
  for (const FieldSpec& f : table)
    if (f.shown && !CaptionOf(captions, f.field)) return false;
  return true;
}

// The control after `box` in the entry order `rows` (their order), the first past the last.
// A box not among them, one that a refused entry lowered to stay where it is, gives the first
// row whose box is above it.
constexpr int BoxAfter(RecordFields rows, int box) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].box == box) return rows[(i + 1) % rows.size()].box;
  for (const FieldSpec& f : rows)
    if (f.box > box) return f.box;
  return rows.front().box;
}

// The control before `box` in the entry order `rows`, the last before the first: where a
// refused entry puts the focus's starting point so that BoxAfter gives it back.
constexpr int BoxBefore(RecordFields rows, int box) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].box == box) return rows[(i + rows.size() - 1) % rows.size()].box;
  return box;
}

// Whether every field that a box or list box shows (not a code group, not a field no control
// holds) has the field's number as its box's: then one number names the field's box, caption,
// unit label, help entry and limits. A code field's box is its code group's number, which no
// other code field of the table has: two fields of one group would store each other's code.
// A check for a table's static_assert.
constexpr bool BoxesAreFields(RecordFields table) {
  for (size_t i = 0; i < table.size(); ++i) {
    const FieldSpec& f = table[i];
    if (f.kind != FieldKind::Code && f.box != 0 && f.box != f.field) return false;
    if (f.kind != FieldKind::Code || f.box == 0) continue;
    for (size_t j = i + 1; j < table.size(); ++j)
      if (table[j].kind == FieldKind::Code && table[j].box == f.box) return false;
  }
  return true;
}

// Where a record line's fields may stand: columns 1-10 stay blank (text there is taken for a
// section header when the file is opened), and the model program reads no column after 80. A
// sub-record line's fields follow its keyword (kKeywordCols).
inline constexpr Columns kRecordLineRoom{11, 80};
inline constexpr Columns kSubRecordLineRoom{kKeywordCols.last + 1, 80};

// Whether every row of `rows` stands within its line's room: kRecordLineRoom on the record line
// (`line` empty), kSubRecordLineRoom on a sub-record line. A check for a table's static_assert.
constexpr bool FieldsWithinTheirLines(RecordFields rows) {
  for (const FieldSpec& f : rows) {
    const Columns room = f.line.empty() ? kRecordLineRoom : kSubRecordLineRoom;
    if (f.cols.first < room.first || f.cols.last > room.last) return false;
  }
  return true;
}

// A named subset of a table's rows, in table order, made at compile time by FieldSubset: the
// window's entry boxes in their Tab order, the boxes a new record empties, ...
template <size_t N>
class FieldSet {
 public:
  constexpr void add(const FieldSpec& f) { rows_[size_++] = f; }
  constexpr const FieldSpec* begin() const { return rows_.data(); }
  constexpr const FieldSpec* end() const { return rows_.data() + size_; }
  constexpr size_t size() const { return size_; }
  constexpr const FieldSpec& front() const { return rows_[0]; }
  constexpr const FieldSpec& back() const { return rows_[size_ - 1]; }
  // The set's rows, for a caller that takes any set.
  constexpr RecordFields rows() const { return RecordFields(rows_.data(), size_); }
  // FindBox, BoxAfter and BoxBefore among the set's rows.
  constexpr const FieldSpec* findBox(int box) const { return FindBox(rows(), box); }
  constexpr int boxAfter(int box) const { return BoxAfter(rows(), box); }
  constexpr int boxBefore(int box) const { return BoxBefore(rows(), box); }

 private:
  std::array<FieldSpec, N> rows_{};
  size_t size_ = 0;
};

// The rows of `table` that `pick` keeps.
template <size_t N, typename Pick>
constexpr FieldSet<N> FieldSubset(const FieldSpec (&table)[N], Pick pick) {
  FieldSet<N> set;
  for (const FieldSpec& f : table)
    if (pick(f)) set.add(f);
  return set;
}

// How a table's fields are numbered: 1, 2, ... in table order; rising with gaps (a table of
// some of a record's fields); or each once in any order, the table's order being the window's
// entry order.
enum class FieldNumbering { FromOne, Rising, OnceEach };

// The highest field number of `table`.
constexpr int HighestField(RecordFields table) {
  int highest = 0;
  for (const FieldSpec& f : table) highest = f.field > highest ? f.field : highest;
  return highest;
}

// Whether the fields are numbered as `numbering` says and keep to their columns: the rows of a
// line do not overlap (a series grid's values stand on lines of their own), and unless numbered OnceEach they stand in their columns' order. Numbered
// OnceEach, the fields are 1 up to `highest` each at most once: 1, 2, ... N each once for a
// table of all N fields of a record, the default.
template <size_t N>
constexpr bool FieldsInOrder(const FieldSpec (&table)[N], FieldNumbering numbering = FieldNumbering::FromOne,
                             int highest = static_cast<int>(N)) {
  for (size_t i = 0; i < N; ++i) {
    bool numbered = false;
    switch (numbering) {
      case FieldNumbering::FromOne:
        numbered = table[i].field == static_cast<int>(i) + 1;
        break;
      case FieldNumbering::Rising:
        numbered = i == 0 || table[i].field > table[i - 1].field;
        break;
      case FieldNumbering::OnceEach:
        numbered = table[i].field >= 1 && table[i].field <= highest;
        for (size_t j = 0; j < i; ++j) numbered = numbered && table[j].field != table[i].field;
        break;
    }
    if (!numbered || table[i].cols.first > table[i].cols.last) return false;
    for (size_t j = i + 1; j < N; ++j) {
      if (table[j].line != table[i].line ||
          (table[j].kind == FieldKind::SeriesValues) != (table[i].kind == FieldKind::SeriesValues))
        continue;
      const bool apart = table[j].cols.first > table[i].cols.last ||
                         (numbering == FieldNumbering::OnceEach && table[j].cols.last < table[i].cols.first);
      if (!apart) return false;
    }
  }
  return true;
}

}  // namespace syl
