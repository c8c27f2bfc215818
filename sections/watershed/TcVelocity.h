// The time of concentration of a sub-area by the velocity method: the sum of the travel times
// of one sheet-flow segment, two shallow concentrated segments and two channel segments. This
// file holds the rules of the velocity-method window that are not about its controls: the
// sheet-flow surface table, the ranges of the entries in both unit systems, the flow formulas,
// the rounding of what the window shows, the window's segments and columns, and the model of the
// window's boxes (TcForm) with its checks, recomputation and field order.
//
// The boxes are numbered by the sub-area fields they show (SubAreaField): the entries are the
// fields of the velocity method's lines (kSubAreaLines owned by SubAreaDetail::Velocity: the
// SHEET, two SHALLOW and two CHANNEL lines), 25-29 and 41-43 results (41 the second channel's
// travel time, 42 and 43 the second shallow segment's velocity and travel time), 0 the 2-year
// 24-hour rainfall, 1 the identifier. A field added to one of those lines' tables gets its box,
// its check by the row's limits, its place in Enter and Tab (the line's order) and its load,
// store and Delete from the row; its column heading stands in kTcColumns.
#pragma once
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sections/watershed/SubArea.h"
#include "toolkit/FieldCheck.h"
#include "toolkit/IdentifierLists.h"

namespace syl {

namespace TcBox {
constexpr int Rainfall = 0;
constexpr int Identifier = 1;
constexpr int Channel2Time = 41;
constexpr int Shallow2Velocity = 42;
constexpr int Shallow2Time = 43;
}  // namespace TcBox

// ---- the segments and the window's grid ---------------------------------------------------

// How a segment's travel time is computed.
enum class TcFlow { Sheet, Shallow, Channel };

// A segment of the velocity method, a row of the window: its line (its place in kSubAreaLines),
// the caption of its row, its formula, the boxes of its velocity (computed, or a channel's given
// one; none for the sheet) and travel time, and the fields its formula reads.
struct TcSegment {
  size_t line;
  const char* caption;
  TcFlow flow;
  int velocity;
  int time;
  ShallowFields shallow{};
  ChannelFields channel{};
};
inline constexpr TcSegment kTcSegments[] = {
    {0, "Sheet", TcFlow::Sheet, 0, SubAreaField::SheetTime},
    {1, "Shallow Concentrated", TcFlow::Shallow, SubAreaField::Shallow1Velocity, SubAreaField::Shallow1Time, kShallow1},
    {2, "Shallow Concentrated", TcFlow::Shallow, TcBox::Shallow2Velocity, TcBox::Shallow2Time, kShallow2},
    {3, "Channel", TcFlow::Channel, SubAreaField::Channel1Velocity, SubAreaField::Channel1Time, {}, kChannel1},
    {4, "Channel", TcFlow::Channel, SubAreaField::Channel2Velocity, TcBox::Channel2Time, {}, kChannel2},
};
constexpr size_t kTcSegmentCount = std::size(kTcSegments);

// Whether `rows` hold field k.
constexpr bool HoldsField(RecordFields rows, int k) {
  for (const FieldSpec& f : rows)
    if (f.field == k) return true;
  return false;
}
// The segment's fields: its line's, then those of a channel's short form that the long form
// lacks (the given velocity).
template <typename Each>
constexpr void ForEachSegmentField(const TcSegment& s, Each each) {
  const SubAreaLine& l = kSubAreaLines[s.line];
  for (const FieldSpec& f : l.fields) each(f);
  for (const FieldSpec& f : l.shortForm)
    if (!HoldsField(l.fields, f.field)) each(f);
}
// Whether segment s holds field k.
constexpr bool SegmentHolds(const TcSegment& s, int k) {
  bool holds = false;
  ForEachSegmentField(s, [&](const FieldSpec& f) { holds = holds || f.field == k; });
  return holds;
}
// Whether field k is a segment's.
constexpr bool IsSegmentField(int k) {
  for (const TcSegment& s : kTcSegments)
    if (SegmentHolds(s, k)) return true;
  return false;
}
// The segment that holds field k, nullptr for none.
constexpr const TcSegment* SegmentOf(int k) {
  for (const TcSegment& s : kTcSegments)
    if (SegmentHolds(s, k)) return &s;
  return nullptr;
}
// The row of entry field k, nullptr when k is none.
constexpr const FieldSpec* TcEntryRow(int k) {
  const FieldSpec* row = nullptr;
  if (const TcSegment* s = SegmentOf(k))
    ForEachSegmentField(*s, [&](const FieldSpec& f) {
      if (f.field == k && !row) row = &f;
    });
  return row;
}

// What a column shows on the row of a segment that has no field under it.
enum class TcResult { None, Velocity, Time };

// A column of the window's grid: its heading over the fields that stand in it (at most one of
// each segment), their unit, and the result a segment without such a field shows there. Its
// heading, unit label and help entry ("AR n") take the number of its first field; a column of
// results alone takes its first segment's result box, and its heading has no help.
struct TcColumn {
  const char* heading;
  std::array<int, kTcSegmentCount> fields{};  // 0: none
  std::string UnitLabelSet::*unit = nullptr;
  const char* fixedUnit = nullptr;  // a unit the same in both unit systems
  TcResult result = TcResult::None;
};
// The columns left to right, after the row captions' ("Flow Type").
inline constexpr TcColumn kTcColumns[] = {
    {"Length",
     {SubAreaField::SheetLength, SubAreaField::Shallow1Length, SubAreaField::Shallow2Length, SubAreaField::Channel1Length,
      SubAreaField::Channel2Length},
     &UnitLabelSet::LengthUnit},
    {"Slope",
     {SubAreaField::SheetSlope, SubAreaField::Shallow1Slope, SubAreaField::Shallow2Slope, SubAreaField::Channel1Slope,
      SubAreaField::Channel2Slope},
     nullptr, "len/len"},
    {"Manning n", {SubAreaField::SheetN, SubAreaField::Channel1N, SubAreaField::Channel2N}},
    {"Flow Surface", {SubAreaField::SheetSurface, SubAreaField::Shallow1Surface, SubAreaField::Shallow2Surface}},
    {"End Area", {SubAreaField::Channel1EndArea, SubAreaField::Channel2EndArea}, &UnitLabelSet::SmallAreaUnit},
    {"Wetted Perimeter", {SubAreaField::Channel1WettedPerimeter, SubAreaField::Channel2WettedPerimeter},
     &UnitLabelSet::LengthUnit},
    {"Velocity", {SubAreaField::Channel1Velocity, SubAreaField::Channel2Velocity}, &UnitLabelSet::VelocityUnit,
     nullptr, TcResult::Velocity},
    {"Travel Time", {}, nullptr, "hr", TcResult::Time},
};

// Whether column c holds field k.
constexpr bool ColumnHolds(const TcColumn& c, int k) {
  return k != 0 && std::find(c.fields.begin(), c.fields.end(), k) != c.fields.end();
}
// Whether a column holds fields (its heading is a caption with help), not results alone.
constexpr bool HoldsFields(const TcColumn& c) { return c.fields[0] != 0; }
// The box that stands in column c on segment s's row: its field there, else the result the
// column shows; 0 for none.
constexpr int BoxIn(const TcSegment& s, const TcColumn& c) {
  int box = 0;
  ForEachSegmentField(s, [&](const FieldSpec& f) {
    if (!box && ColumnHolds(c, f.field)) box = f.field;
  });
  if (box) return box;
  if (c.result == TcResult::Velocity) return s.velocity;
  if (c.result == TcResult::Time) return s.time;
  return 0;
}
// The number of column c's heading, unit label and help entry.
constexpr int ColumnLabel(const TcColumn& c) {
  if (HoldsFields(c)) return c.fields[0];
  for (const TcSegment& s : kTcSegments)
    if (int box = BoxIn(s, c)) return box;
  return 0;
}

// Whether the segments are the lines the velocity-method window owns, in their order; every
// field of theirs stands under one column heading and no column holds two of one segment; and
// no other field of the sub-area takes the number of a result box.
constexpr bool SegmentsAreTheVelocityLines() {
  size_t next = 0;
  for (size_t i = 0; i < std::size(kSubAreaLines); ++i)
    if (kSubAreaLines[i].owner == SubAreaDetail::Velocity)
      if (next >= kTcSegmentCount || kTcSegments[next++].line != i) return false;
  return next == kTcSegmentCount;
}
constexpr bool EverySegmentFieldHasItsColumn() {
  bool ok = true;
  for (const TcSegment& s : kTcSegments)
    ForEachSegmentField(s, [&](const FieldSpec& f) {
      int columns = 0;
      for (const TcColumn& c : kTcColumns) columns += ColumnHolds(c, f.field) ? 1 : 0;
      ok = ok && columns == 1;
    });
  for (const TcColumn& c : kTcColumns)
    for (const TcSegment& s : kTcSegments) {
      int fields = 0;
      ForEachSegmentField(s, [&](const FieldSpec& f) { fields += ColumnHolds(c, f.field) ? 1 : 0; });
      for (int k : c.fields) ok = ok && (k == 0 || IsSegmentField(k));
      ok = ok && fields <= 1;
    }
  return ok;
}
constexpr bool ResultBoxesAreNoFields() {
  for (const TcSegment& s : kTcSegments)
    for (int box : {s.velocity, s.time}) {
      if (box == 0 || IsSegmentField(box) ||
          std::find(std::begin(kComputedSubAreaFields), std::end(kComputedSubAreaFields), box) !=
              std::end(kComputedSubAreaFields))
        continue;
      if (HoldsField(kSubAreaRecordFields.rows(), box)) return false;
      for (const SubAreaLine& l : kSubAreaLines)
        if (HoldsField(l.fields, box) || HoldsField(l.shortForm, box)) return false;
    }
  return true;
}
static_assert(SegmentsAreTheVelocityLines(), "a velocity-method segment for each line the window owns, in their order");
static_assert(EverySegmentFieldHasItsColumn(),
              "every field of a velocity-method line stands under one column heading (kTcColumns), and a "
              "column holds one field of a segment at most");
static_assert(ResultBoxesAreNoFields(), "a result box of the velocity-method window is no field of a line");

// The boxes, 0 to one below kTcBoxes: the highest of the fields, the results and the total.
constexpr int HighestTcBox() {
  int highest = SubAreaField::VelocityTc;
  for (const TcSegment& s : kTcSegments) {
    highest = std::max({highest, s.velocity, s.time});
    ForEachSegmentField(s, [&](const FieldSpec& f) { highest = std::max(highest, f.field); });
  }
  return highest;
}
constexpr int kTcBoxes = HighestTcBox() + 1;

// The entry fields in their Enter and Tab order: the segments' in their order, each line's in
// its columns' order, a channel's given velocity last.
constexpr int CountTcEntries() {
  int n = 0;
  for (const TcSegment& s : kTcSegments) ForEachSegmentField(s, [&](const FieldSpec&) { ++n; });
  return n;
}
inline constexpr auto kTcEntries = [] {
  std::array<int, CountTcEntries()> entries{};
  size_t n = 0;
  for (const TcSegment& s : kTcSegments) ForEachSegmentField(s, [&](const FieldSpec& f) { entries[n++] = f.field; });
  return entries;
}();

// A sheet-flow surface: its letter, its text in the surface list and its Manning n as shown.
struct SheetSurface {
  char letter;
  const char* listText;
  const char* n;
};
extern const std::array<SheetSurface, 10> SheetSurfaceTable;

// The entries of the surface lists, the blank entry " " first: the sheet list (field 15) or a
// shallow list (fields 18 and 34: " ", "Paved", "Unpaved"). A surface is a Code field of a
// segment's line: the window shows it in a list.
const std::vector<std::string>& SurfaceListTexts(int field);
// The letters a surface list's entries 1, 2, ... stand for: "ABCDEFGHIJ" or "PU".
std::string_view SurfaceLetters(int field);
bool IsSurfaceField(int field);

// The ranges of entry field `field`, its row's limits: the hard range refuses, the usual range
// colours yellow; none for a surface.
const FieldLimits& TcLimits(int field);
// The verdict and colour of a non-blank entry of field `field`, the surfaces included (a
// surface is judged by its first character: A-J for the sheet, P or U for a shallow segment).
FieldCheck CheckTcField(int field, std::string_view text, bool englishUnits);

// Metres in a foot, and inches in a millimetre.
constexpr double kMetresPerFoot = 0.3048;

// The flow formulas, on lengths in ft, the rainfall in inches, velocities in ft/sec and times
// in hours; metric entries (m, mm, sq m, m/sec) are converted to those units first and the
// velocities given back in m/sec. Results that are not finite numbers are passed on as such.
// Sheet flow: Tt = 0.007 (n L)^0.8 / (P2^0.5 s^0.4).
double SheetTravelTime(double n, double length, double slope, double rain2yr, bool englishUnits);
// Shallow concentrated flow, 'P' paved (20.3282 s^0.5) or 'U' unpaved (16.1345 s^0.5).
double ShallowVelocity(char surface, double slope, bool englishUnits);
// Channel flow by Manning's equation: V = 1.49 r^(2/3) s^0.5 / n, r = end area / wetted perimeter.
double ChannelVelocity(double slope, double n, double endArea, double wettedPerimeter, bool englishUnits);
// The travel time in hours over `length` at `velocity` (the same length unit).
double TravelTime(double length, double velocity);

// Rounds to 3 decimal places, halves to the even digit.
double RoundTo3(double x);
// A velocity or travel time as the window shows it: rounded to 3 decimals, as the shortest text
// of the rounded value (0.3, 1.613); empty for a value that is not a finite number or whose
// text would not fit its box.
std::string ResultText(double x);
// The time of concentration: the sum as text of up to 15 significant digits, not rounded;
// empty when that text would not fit its box.
std::string TotalText(double sum);

// The boxes of the velocity-method window and the rules between them. The window shows this
// state: each box's text and colour, and the entry each surface list selects.
class TcForm {
 public:
  explicit TcForm(bool englishUnits = true) : english_(englishUnits) {}

  // The working copy of the sub-area: its identifier and the fields the window stores (its
  // lines' and the results kept), a surface field as its list text (a blank one as the blank
  // entry " ", an unknown letter as it stands).
  void Load(const SubArea& subArea);
  // ShowTcData: the working copy into the boxes, the rainfall of the sub-area's rain gage from
  // the rain-gage table (kept when the table is empty), the lists' entries, then every segment
  // and the total recomputed.
  void ShowTcData(std::string_view rainGage, const std::vector<RainGage>& gages);
  // Activation: the principal spillway and then the stability/freeboard rainfall, each when
  // given, replace box 0; field 12 is checked again (so the sheet segment and the total are
  // recomputed) and box 12 painted white.
  void TakeDamDesignRainfall(const std::optional<std::string>& principal,
                             const std::optional<std::string>& stability);
  // The rainfall box is shown (the value of box 0 above 0), else the missing label.
  bool RainfallShown() const;

  // Typing into a box, and the entry the user chose in a surface list (-1 none).
  void SetText(int box, std::string text) { text_[static_cast<size_t>(box)] = std::move(text); }
  void ChooseListEntry(int field, int entry) { list_[ListSlot(field)] = entry; }
  // Leaving a surface list: its box takes the chosen entry's text, then the field is checked.
  void LeaveList(int field);

  // CheckTcEntry: checks field k, colours it, empties what depends on it and recomputes; false
  // when the entry was refused.
  bool CheckTcEntry(int k);
  // ComputeTravelTimes: recomputes the segment that holds field k, then the total.
  void ComputeTravelTimes(int k);
  // The field that Tab or Enter in field k moves to.
  int NextField(int k) const;
  // "Delete Tc Details": every box from 2 up emptied and the lists on their blank entries; the
  // rainfall and the identifier stay, nothing is recomputed.
  void DeleteDetails();

  // Accept: the fields of the segments' lines and the results a sub-area keeps (25-29) take
  // the boxes' texts, a surface cut to its first character.
  void StoreInto(SubArea& subArea) const;

  const std::string& text(int box) const { return text_[static_cast<size_t>(box)]; }
  int colour(int box) const { return colour_[static_cast<size_t>(box)]; }
  int listEntry(int field) const { return list_[ListSlot(field)]; }

 private:
  static size_t ListSlot(int field) { return static_cast<size_t>(field); }
  bool Blank(int box) const;
  double Value(int box) const;
  void ComputeSheet();
  void ComputeShallow(const TcSegment& s);
  void ComputeChannel(const TcSegment& s, bool velocityField);
  void ComputeTotal();
  // The results of field k's segment: the travel time, and the velocity unless k is the
  // channel velocity itself.
  void EmptySegmentResults(int k);

  std::array<std::string, kTcBoxes> text_{};
  std::array<int, kTcBoxes> colour_ = [] {
    std::array<int, kTcBoxes> c{};
    c.fill(Colour::White);
    return c;
  }();
  std::array<int, kTcBoxes> list_{};  // by surface field
  bool english_;
};

}  // namespace syl
