/*
 * Pins the text layout of series values and the compile-time rules for a section's field table.
 * The static_asserts try SeriesFieldsInOrder on variants of one small table, each changed in one
 * respect, so a broken rule stops the build before a test runs. The tests then take values through
 * the writer, the reader and a RecordStore: texts are cut into fields of ten columns, five to a
 * line, and read back without blanks. Blanks are dropped on both ways, while a missing decimal
 * point is added only on writing.
 */
#include "sections/storms/SeriesLines.h"

#include <gtest/gtest.h>

using namespace syl;

namespace {

// Columns 1-20 of a value line. Columns 11-20 must stay blank, because text there makes the line a
// record line.
const std::string k20(20, ' ');

// Pads to the ten columns of one field. A text longer than 10 characters would make the count wrap
// round and the string constructor throw, so callers pass at most 10.
std::string Field(const std::string& v) { return v + std::string(10 - v.size(), ' '); }

// Collects what the writer hands its callback, one entry per line. An empty `closing` adds no
// value.
std::vector<std::string> Lines(const std::vector<std::string>& values, std::string_view closing = {}) {
  std::vector<std::string> out;
  WriteSeriesValueLines(values, [&](const std::string& l) { out.push_back(l); }, closing);
  return out;
}

// A series section's table as its reader, writer and window take it, and the mistakes in a new
// field's row that stop the build rather than show another field's label or help, skip the
// field's limits or write it where the model program reads nothing.
constexpr FieldLimits kLimits{.kind = CheckKind::Minimum, .hard = Same(0)};
// A row can point at limits that set nothing; this stands for that case, which differs from a null
// pointer.
constexpr FieldLimits kNoLimits{};
// Columns 21-70 are left free between the first two rows, so the variants below can place a
// further field there. The values' row comes last.
constexpr FieldSpec kTable[] = {
    {1, 1, FieldKind::Identifier, {}, {11, 20}},
    {2, 2, FieldKind::Real, {}, {71, 80}, &kLimits},
    {3, 3, FieldKind::SeriesValues, {}, SeriesValueColumns(1), &kLimits},
};
static_assert(SeriesFieldsInOrder(kTable));
constexpr FieldSpec kNewField[] = {kTable[0], {4, 4, FieldKind::Real, {}, {21, 30}, &kLimits}, kTable[1], kTable[2]};
static_assert(SeriesFieldsInOrder(kNewField), "a new field: the number one above the highest, in its columns' place");
// Number 3 is already the values' number, so it would occur twice.
constexpr FieldSpec kTakesTheValuesNumber[] = {kTable[0], {3, 3, FieldKind::Real, {}, {21, 30}, &kLimits}, kTable[1],
                                               kTable[2]};
static_assert(!SeriesFieldsInOrder(kTakesTheValuesNumber));
// The highest number is 3, so the next must be 4; taking 5 leaves a gap.
constexpr FieldSpec kNumberSkipped[] = {kTable[0], {5, 5, FieldKind::Real, {}, {21, 30}, &kLimits}, kTable[1],
                                        kTable[2]};
static_assert(!SeriesFieldsInOrder(kNumberSkipped));
// Field 4 names box 2, which belongs to another row; the two numbers have to agree.
constexpr FieldSpec kOtherBox[] = {kTable[0], {4, 2, FieldKind::Real, {}, {21, 30}, &kLimits}, kTable[1], kTable[2]};
static_assert(!SeriesFieldsInOrder(kOtherBox));
constexpr FieldSpec kWithoutLimits[] = {kTable[0], {4, 4, FieldKind::Real, {}, {21, 30}, &kNoLimits}, kTable[1],
                                        kTable[2]};
static_assert(!SeriesFieldsInOrder(kWithoutLimits));
constexpr FieldSpec kPastColumn80[] = {kTable[0], kTable[1], {4, 4, FieldKind::Real, {}, {81, 90}, &kLimits}, kTable[2]};
static_assert(!SeriesFieldsInOrder(kPastColumn80));
// The same table passes once the second argument widens the allowed columns to 11-90, so only the
// line's end made it fail above.
static_assert(SeriesFieldsInOrder(kPastColumn80, {11, 90}), "a line agreed to be longer");
// Columns 1-10 lie before column 11, where the record's fields begin.
constexpr FieldSpec kInColumns1To10[] = {kTable[0], kTable[1], {4, 4, FieldKind::Real, {}, {1, 10}, &kLimits}, kTable[2]};
static_assert(!SeriesFieldsInOrder(kInColumns1To10));
// The new row is numbered rightly, but columns 21-30 follow 71-80: rows must go by rising columns.
constexpr FieldSpec kOutOfColumnOrder[] = {kTable[0], kTable[1], {4, 4, FieldKind::Real, {}, {21, 30}, &kLimits},
                                           kTable[2]};
static_assert(!SeriesFieldsInOrder(kOutOfColumnOrder));
constexpr FieldSpec kAfterTheValues[] = {kTable[0], kTable[1], kTable[2], {4, 4, FieldKind::Real, {}, {21, 30}, &kLimits}};
static_assert(!SeriesFieldsInOrder(kAfterTheValues));
// The grid's row is told by its kind: a number in the first value's columns is no grid, and a
// second grid before the last row is refused.
constexpr FieldSpec kValuesNotMarked[] = {kTable[0], kTable[1], {3, 3, FieldKind::Real, {}, SeriesValueColumns(1), &kLimits}};
static_assert(!SeriesFieldsInOrder(kValuesNotMarked));
constexpr FieldSpec kTwoGrids[] = {kTable[0], {4, 4, FieldKind::SeriesValues, {}, {21, 30}, &kLimits}, kTable[1], kTable[2]};
static_assert(!SeriesFieldsInOrder(kTwoGrids));
// A code field is its code group, the group of its number: one column, no unit or limits; a row
// the window would not show stops the build.
constexpr FieldSpec kCode[] = {kTable[0], {4, 4, FieldKind::Code, {}, {21, 21}}, kTable[1], kTable[2]};
static_assert(SeriesFieldsInOrder(kCode));
constexpr FieldSpec kCodeOfTwoColumns[] = {kTable[0], {4, 4, FieldKind::Code, {}, {21, 22}}, kTable[1], kTable[2]};
static_assert(!SeriesFieldsInOrder(kCodeOfTwoColumns));
constexpr FieldSpec kCodeWithAUnit[] = {kTable[0], {4, 4, FieldKind::Code, {}, {21, 21}, nullptr, nullptr, true, "hr"},
                                        kTable[1], kTable[2]};
static_assert(!SeriesFieldsInOrder(kCodeWithAUnit));
constexpr FieldSpec kCodeOfAnotherGroup[] = {kTable[0], {4, 1, FieldKind::Code, {}, {21, 21}}, kTable[1], kTable[2]};
static_assert(!SeriesFieldsInOrder(kCodeOfAnotherGroup));
constexpr FieldSpec kNotShown[] = {kTable[0], {4, 4, FieldKind::Real, {}, {21, 30}, &kLimits, nullptr, false},
                                   kTable[1], kTable[2]};
static_assert(!SeriesFieldsInOrder(kNotShown));

}  // namespace

// Blanks are dropped first, then the rest is cut into fives, and the closing value is appended as
// one more value. So it shares the last line when that has room and otherwise opens a new one.
TEST(SeriesValueLines, WriterCutsIntoFivesAndNeverWritesBlanks) {
  struct Case {
    const char* what;
    std::vector<std::string> values;
    std::string closing;
    std::vector<std::string> lines;
  };
  // 20 blanks and five fields of 10 make 70 characters, the length of a full line.
  const std::string five = k20 + Field("1.") + Field("2.") + Field("3.") + Field("4.") + Field("5.");
  const Case cases[] = {
      {"three values, points added", {"0", ".1", "1"}, "", {k20 + Field("0.") + Field(".1") + Field("1.")}},
      {"five values fill one line", {"1", "2", "3", "4", "5"}, "", {five}},
      {"a sixth value goes alone on a line of 30", {"1", "2", "3", "4", "5", "6"}, "", {five, k20 + Field("6.")}},
      {"texts kept; a 10-character value gets no point",
       {" .5 ", "1.0", "1234567890"},
       "",
       {k20 + Field(".5") + Field("1.0") + "1234567890"}},
      {"blank values are left out before cutting",
       {"1", "  ", "2", "3", "", "4", "5", "6"},
       "",
       {five, k20 + Field("6.")}},
      {"only blanks: no line", {" ", "", "   "}, "", {}},
      {"closing value in the last line", {"0", "1", "2", "3"}, "0.", {k20 + Field("0.") + Field("1.") + Field("2.") + Field("3.") + Field("0.")}},
      {"closing value alone after a full line", {"1", "2", "3", "4", "5"}, "0.", {five, k20 + Field("0.")}},
      {"closing value after a trailing blank", {"1", "2", "3", "4", "5", " "}, "0", {five, k20 + Field("0.")}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.lines, Lines(c.values, c.closing)) << c.what;
  EXPECT_EQ(70u, five.size());
}

// The two functions are checked side by side because they answer separately: SeriesLineValues also
// returns the "1" in column 21 of a record line, which IsSeriesValueLine refuses. Only columns
// 21-70 give values.
TEST(SeriesValueLines, ReaderTakesTheNonBlankFieldsOfValueLines) {
  struct Case {
    const char* what;
    std::string line;
    bool valueLine;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"fields 1 and 3, field 2 blank", k20 + Field("0.") + Field("") + Field(" .5"), true, {"0.", ".5"}},
      {"five fields; after column 70 not read", k20 + "1         2         3         4         5         6", true,
       {"1", "2", "3", "4", "5"}},
      {"a short last field", k20 + "          1.2", true, {"1.2"}},
      {"columns 1-10 not read", "xx" + std::string(18, ' ') + "7", true, {"7"}},
      {"text only in columns 1-10", "abc", false, {}},
      {"text only after column 70", std::string(70, ' ') + "9", false, {}},
      {"text in columns 11-20 is a record line", std::string(10, ' ') + "T1        1", false, {"1"}},
      {"blank", std::string(30, ' '), false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.valueLine, IsSeriesValueLine(c.line)) << c.what;
    EXPECT_EQ(c.values, SeriesLineValues(c.line)) << c.what;
  }
}

// The store keeps texts as read, and points appear only when lines are written. A second pass must
// change nothing: "0" becomes "0.", and "0." stays as it is.
TEST(SeriesValueLines, ReadingBackKeepsTheTextsAndAddsPointsOnce) {
  RecordStore store;
  store.Reset(1, 1);
  AppendSeriesValues(k20 + "1", store, 1);  // before any record: dropped
  EXPECT_EQ(0, store.TableRowCount());
  int k = store.AddRecord();
  // The blank second field leaves no gap: this line gives four values, and the "3" of the next
  // line becomes the fifth. All five therefore fit on one line when written.
  AppendSeriesValues(k20 + Field("0") + Field("") + Field(".5") + Field("1.0") + Field("2"), store, k);
  AppendSeriesValues(k20 + Field("3"), store, k);
  std::vector<std::string> values = SeriesValues(store, k);
  EXPECT_EQ((std::vector<std::string>{"0", ".5", "1.0", "2", "3"}), values);
  std::vector<std::string> once = Lines(values);
  std::vector<std::string> again;
  for (const std::string& l : once)
    for (const std::string& v : SeriesLineValues(l)) again.push_back(v);
  EXPECT_EQ(once, Lines(again));
  EXPECT_EQ((std::vector<std::string>{k20 + Field("0.") + Field(".5") + Field("1.0") + Field("2.") + Field("3.")}), once);
}

// Trailing blanks are skipped before the last value is judged, so {"0", ".3", "  "} ends at .3.
// "0.0" counts as zero although its text differs from "0", and a series of blanks alone does not
// end above zero.
TEST(SeriesValueLines, EndsAboveZeroLooksAtTheLastWrittenValue) {
  EXPECT_TRUE(EndsAboveZero({"0", "150", "120"}));
  EXPECT_TRUE(EndsAboveZero({"0", ".3", "  "}));
  EXPECT_FALSE(EndsAboveZero({"0", "150", "0.0"}));
  EXPECT_FALSE(EndsAboveZero({" ", ""}));
  EXPECT_EQ(2, WrittenValueCount({"0", " ", "", "1"}));
}
