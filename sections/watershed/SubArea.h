// The SUB-AREA section and the sub-area table that the sub-area window and its three detail
// windows (velocity method, land uses, lag method) share: kSubAreaFields numbered text fields a sub-area,
// the per-sub-area land-use block, weighted curve number and land-use area, and the land-use
// rows themselves.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/FieldCheck.h"
#include "toolkit/PackedFields.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Sections.h"

namespace syl {

// The fields of a sub-area, by number. The numbers are also the indexes of the boxes that show
// the same values in the sub-area, velocity-method and lag-method windows. A new field, of the
// sub-area window's table or of a line's table below, takes the number one above the highest.
namespace SubAreaField {
enum : int {
  Identifier = 1,
  Reach = 2,
  RainGage = 3,
  DrainageArea = 4,
  CurveNumber = 5,
  Tc = 6,
  PeakCode = 7,            // column 71
  HydrographCode = 8,      // column 72
  PeakSummaryCode = 9,     // column 73
  FourthCode = 10,         // column 74
  HydrographFileCode = 11, // column 75
  SheetLength = 12,
  SheetSlope = 13,
  SheetN = 14,
  SheetSurface = 15,
  Shallow1Length = 16,
  Shallow1Slope = 17,
  Shallow1Surface = 18,
  Channel1Length = 19,
  Channel1Slope = 20,
  Channel1N = 21,
  Channel1EndArea = 22,
  Channel1WettedPerimeter = 23,
  Channel1Velocity = 24,
  Shallow1Velocity = 25,  // computed, not written
  SheetTime = 26,         // computed, not written
  Shallow1Time = 27,      // computed, not written
  Channel1Time = 28,      // computed, not written
  VelocityTc = 29,        // computed, not written
  Shallow2Length = 32,
  Shallow2Slope = 33,
  Shallow2Surface = 34,
  Channel2Length = 35,
  Channel2Slope = 36,
  Channel2N = 37,
  Channel2EndArea = 38,
  Channel2WettedPerimeter = 39,
  Channel2Velocity = 40,
  LagLength = 44,
  LagSlope = 45,
  ContourLength = 46,
  ContourInterval = 47,
  LagTc = 48,  // computed, not written
  CnAdjustArc = 50,
  CnReduction = 51,
};
}  // namespace SubAreaField

// The fields the detail windows compute and show but never write: they stand on no line.
inline constexpr int kComputedSubAreaFields[] = {
    SubAreaField::Shallow1Velocity, SubAreaField::SheetTime, SubAreaField::Shallow1Time,
    SubAreaField::Channel1Time,     SubAreaField::VelocityTc, SubAreaField::LagTc};

// The keywords of the sub-record lines, in columns 21-30.
constexpr const char* kSheetKeyword = "SHEET";
constexpr const char* kShallowKeyword = "SHALLOW";
constexpr const char* kChannelKeyword = "CHANNEL";
constexpr const char* kLandAreaKeyword = "LAND AREA";
constexpr const char* kWeightCnKeyword = "WEIGHT CN";  // read as "LAND AREA", never written
constexpr const char* kCnAdjustKeyword = "CN ADJUST";
constexpr const char* kLagTcKeyword = "LAG TC";

// The limits of the sub-area's numbers, the same in English and metric units but for the usual
// drainage area: up to 25 sq mi, that is 64.75 sq km.
inline constexpr FieldLimits kSubAreaAreaLimits =
    RangeLimits(Same(0.00015, 1000000), {{0.00015, 25}, {0.00015, 64.75}});
inline constexpr FieldLimits kCurveNumberLimits = RangeLimits(Same(30, 100));
inline constexpr FieldLimits kSubAreaTcLimits = RangeLimits(Same(0.01, 50), Same(0.01, 24));
inline constexpr FieldLimits kCnAdjustArcLimits = RangeLimits(Same(1, 3));
inline constexpr FieldLimits kCnReductionLimits = RangeLimits(Same(1, 14));
// The lag method's: lengths in ft or m, the slope in percent (no usual ranges).
inline constexpr FieldLimits kLagLengthLimits = RangeLimits({{200, 26000}, {61, 7930}});
inline constexpr FieldLimits kLagSlopeLimits = RangeLimits(Same(0.1, 64));
inline constexpr FieldLimits kContourLengthLimits = RangeLimits({{100, 1000000}, {30.48, 304800}});
inline constexpr FieldLimits kContourIntervalLimits = RangeLimits({{0.5, 100}, {0.1524, 30.48}});
// The velocity method's: lengths in ft or m, areas in sq ft or sq m, velocities in ft/sec or
// m/sec, slopes and Manning n without unit.
inline constexpr FieldLimits kSheetLengthLimits = RangeLimits({{1, 100}, {0.3048, 30.48}}, {{10, 100}, {3.048, 30.48}});
inline constexpr FieldLimits kSegmentSlopeLimits = RangeLimits(Same(0.001, 0.5), Same(0.005, 0.15));
inline constexpr FieldLimits kSheetNLimits = RangeLimits(Same(0.01, 1.0), Same(0.01, 0.8));
inline constexpr FieldLimits kShallowLengthLimits =
    RangeLimits({{1, 10000}, {0.3048, 3048}}, {{10, 5000}, {3.048, 1524}});
inline constexpr FieldLimits kChannelLengthLimits =
    RangeLimits({{1, 100000}, {3.048, 30480}}, {{10, 50000}, {3.048, 15240}});
inline constexpr FieldLimits kChannelSlopeLimits = RangeLimits(Same(0.0001, 0.149), Same(0.0005, 0.149));
inline constexpr FieldLimits kChannelNLimits = RangeLimits(Same(0.01, 1.0), Same(0.01, 0.25));
inline constexpr FieldLimits kEndAreaLimits =
    RangeLimits({{1, 100000}, {0.092903412, 92903.412}}, {{1, 100000}, {0.092903412, 92903.412}});
inline constexpr FieldLimits kWettedPerimeterLimits =
    RangeLimits({{1, 1000000}, {0.3048, 304800}}, {{1, 100000}, {0.3048, 30480}});
inline constexpr FieldLimits kChannelVelocityLimits =
    RangeLimits({{0.15, 20}, {0.04572, 6.096}}, {{0.25, 10}, {0.0762, 3.048}});

// The fields of the sub-area record the sub-area window shows: its box there (code field g + 6
// is code group g), how it is entered, its line and columns, its limits and its unit. A field a
// box shows has its own number as the box's (and as its caption's, unit label's and help
// entry's, "AR <field>"). The table's order is the window's: the record line's boxes stand top
// to bottom in the left column, the CN ADJUST line's side by side in one row of their own, and
// Enter and Tab go through them in that order; the code groups stand top to bottom on the right.
// The record line holds the identifiers, the area, curve number and time of concentration and
// five one-column output codes (groups 3 and 4 unseen); the CN ADJUST line the curve-number
// adjustment. The identifier columns that the identifier lists read too are named in
// SectionColumns.h. The detail windows' lines have tables of their own, below.
inline constexpr FieldSpec kSubAreaFieldTable[] = {
    // field, box, kind, line, columns, limits, unit, shown, fixed unit
    {SubAreaField::Identifier, 1, FieldKind::Identifier, {}, SubAreaCols::Identifier},
    {SubAreaField::Reach, 2, FieldKind::Identifier, {}, SubAreaCols::Receiving},
    {SubAreaField::RainGage, 3, FieldKind::Identifier, {}, SubAreaCols::RainGage},
    {SubAreaField::DrainageArea, 4, FieldKind::Real, {}, {41, 50}, &kSubAreaAreaLimits, &UnitLabelSet::AreaUnit},
    {SubAreaField::CurveNumber, 5, FieldKind::Real, {}, {51, 60}, &kCurveNumberLimits},
    {SubAreaField::CnAdjustArc, 50, FieldKind::Real, kCnAdjustKeyword, {31, 40}, &kCnAdjustArcLimits},
    {SubAreaField::CnReduction, 51, FieldKind::Real, kCnAdjustKeyword, {41, 50}, &kCnReductionLimits},
    {SubAreaField::Tc, 6, FieldKind::Real, {}, {61, 70}, &kSubAreaTcLimits, nullptr, true, "hr"},
    {SubAreaField::PeakCode, 1, FieldKind::Code, {}, {71, 71}},
    {SubAreaField::HydrographCode, 2, FieldKind::Code, {}, {72, 72}},
    {SubAreaField::PeakSummaryCode, 3, FieldKind::Code, {}, {73, 73}, nullptr, nullptr, false},
    {SubAreaField::FourthCode, 4, FieldKind::Code, {}, {74, 74}, nullptr, nullptr, false},
    {SubAreaField::HydrographFileCode, 5, FieldKind::Code, {}, {75, 75}},
};
static_assert(BoxesAreFields(kSubAreaFieldTable),
              "a sub-area field's box has the field's number; a code field's is a code group no other code field has");
static_assert(FieldsWithinTheirLines(kSubAreaFieldTable),
              "a sub-area field stands in columns 11-80 of the record line or 31-80 of the CN ADJUST line");

// The record line's fields.
inline constexpr auto kSubAreaRecordFields =
    FieldSubset(kSubAreaFieldTable, [](const FieldSpec& f) { return f.line.empty(); });
// The CN ADJUST line's fields.
inline constexpr auto kCnAdjustFields =
    FieldSubset(kSubAreaFieldTable, [](const FieldSpec& f) { return f.line == kCnAdjustKeyword; });

// The detail windows' lines, a table each: a row is a field in its columns, as in the sub-area
// window's table (its box is the field's number in the detail window). A sub-record line holds
// its keyword in columns 21-30 and its fields from column 31 up to column 80; a Real is written
// with its decimal point, a Code (a surface) as its first character in its ten columns. A
// line's rows stand in their columns' order. The velocity-method window takes its boxes, limits
// and Enter order from the SHEET, SHALLOW and CHANNEL lines and its column headings from
// kTcColumns (TcVelocity.h); the lag window takes its boxes, captions, units, limits and Enter
// order from kLagTcLine.
inline constexpr FieldSpec kSheetLine[] = {
    // field, box, kind, line, columns, limits
    {SubAreaField::SheetLength, 12, FieldKind::Real, kSheetKeyword, {31, 40}, &kSheetLengthLimits},
    {SubAreaField::SheetSlope, 13, FieldKind::Real, kSheetKeyword, {41, 50}, &kSegmentSlopeLimits},
    {SubAreaField::SheetN, 14, FieldKind::Real, kSheetKeyword, {51, 60}, &kSheetNLimits},
    {SubAreaField::SheetSurface, 15, FieldKind::Code, kSheetKeyword, {61, 70}},
};
// The two shallow segments' lines share one layout, and the two channel segments' lines theirs:
// a channel line has two forms, the long one with the hydraulic values and the short one with
// the length and a velocity in the slope's columns.
struct ShallowFields {
  int length, slope, surface;
};
constexpr std::array<FieldSpec, 3> ShallowLine(ShallowFields s) {
  return {{{s.length, s.length, FieldKind::Real, kShallowKeyword, {31, 40}, &kShallowLengthLimits},
           {s.slope, s.slope, FieldKind::Real, kShallowKeyword, {41, 50}, &kSegmentSlopeLimits},
           {s.surface, s.surface, FieldKind::Code, kShallowKeyword, {61, 70}}}};
}
struct ChannelFields {
  int length, slope, n, endArea, wettedPerimeter, velocity;
};
constexpr std::array<FieldSpec, 5> ChannelLine(ChannelFields c) {
  return {{{c.length, c.length, FieldKind::Real, kChannelKeyword, {31, 40}, &kChannelLengthLimits},
           {c.slope, c.slope, FieldKind::Real, kChannelKeyword, {41, 50}, &kChannelSlopeLimits},
           {c.n, c.n, FieldKind::Real, kChannelKeyword, {51, 60}, &kChannelNLimits},
           {c.endArea, c.endArea, FieldKind::Real, kChannelKeyword, {61, 70}, &kEndAreaLimits},
           {c.wettedPerimeter, c.wettedPerimeter, FieldKind::Real, kChannelKeyword, {71, 80}, &kWettedPerimeterLimits}}};
}
constexpr std::array<FieldSpec, 2> ChannelShortForm(ChannelFields c) {
  return {{{c.length, c.length, FieldKind::Real, kChannelKeyword, {31, 40}, &kChannelLengthLimits},
           {c.velocity, c.velocity, FieldKind::Real, kChannelKeyword, {41, 50}, &kChannelVelocityLimits}}};
}
inline constexpr ShallowFields kShallow1{SubAreaField::Shallow1Length, SubAreaField::Shallow1Slope,
                                         SubAreaField::Shallow1Surface};
inline constexpr ShallowFields kShallow2{SubAreaField::Shallow2Length, SubAreaField::Shallow2Slope,
                                         SubAreaField::Shallow2Surface};
inline constexpr auto kShallow1Line = ShallowLine(kShallow1);
inline constexpr auto kShallow2Line = ShallowLine(kShallow2);
inline constexpr ChannelFields kChannel1{SubAreaField::Channel1Length,  SubAreaField::Channel1Slope,
                                         SubAreaField::Channel1N,       SubAreaField::Channel1EndArea,
                                         SubAreaField::Channel1WettedPerimeter, SubAreaField::Channel1Velocity};
inline constexpr ChannelFields kChannel2{SubAreaField::Channel2Length,  SubAreaField::Channel2Slope,
                                         SubAreaField::Channel2N,       SubAreaField::Channel2EndArea,
                                         SubAreaField::Channel2WettedPerimeter, SubAreaField::Channel2Velocity};
inline constexpr auto kChannel1Line = ChannelLine(kChannel1);
inline constexpr auto kChannel1Short = ChannelShortForm(kChannel1);
inline constexpr auto kChannel2Line = ChannelLine(kChannel2);
inline constexpr auto kChannel2Short = ChannelShortForm(kChannel2);
// The lag method's line; its order is the lag window's, top to bottom and in Enter and Tab.
inline constexpr FieldSpec kLagTcLine[] = {
    // field, box, kind, line, columns, limits, unit
    {SubAreaField::LagLength, 44, FieldKind::Real, kLagTcKeyword, {31, 40}, &kLagLengthLimits, &UnitLabelSet::LengthUnit},
    {SubAreaField::LagSlope, 45, FieldKind::Real, kLagTcKeyword, {41, 50}, &kLagSlopeLimits},
    {SubAreaField::ContourLength, 46, FieldKind::Real, kLagTcKeyword, {51, 60}, &kContourLengthLimits, &UnitLabelSet::LengthUnit},
    {SubAreaField::ContourInterval, 47, FieldKind::Real, kLagTcKeyword, {61, 70}, &kContourIntervalLimits, &UnitLabelSet::LengthUnit},
};

// How a sub-record line is written (SubArea.cpp).
enum class LineRule {
  AnyField,     // when any of its fields holds a value, with every field
  Channel,      // the first form that applies: the long one with all four hydraulic values, the
                // short one with a velocity, the long one with any of n, end area and wetted
                // perimeter, else the length alone
  LagTc,        // when any field holds a value, but the length and the slope only together;
                // with a slope the contour length and interval are left out
  LandUseRows,  // one line for each of the sub-area's land-use rows with an area above 0
};

// The detail windows of the sub-area window, each with the lines it owns (kSubAreaLines): the
// land uses (the sub-area's land-use rows), the velocity method (its segments) and the lag method.
enum class SubAreaDetail { LandUse = 0, Velocity = 1, Lag = 2 };

// A sub-record line: its keyword, its fields, how it is written and the detail window that owns
// it (none: the sub-area window's).
// Of two lines with one keyword, a sub-area's first line of that keyword fills the first and
// every later one the second.
struct SubAreaLine {
  std::string_view keyword;
  RecordFields fields;         // in their columns; the long form of a channel
  LineRule rule = LineRule::AnyField;
  std::optional<SubAreaDetail> owner = std::nullopt;
  RecordFields shortForm = {};  // a channel's short form: read when the columns after it are blank
};

// The sub-record lines in the order a sub-area's lines are written.
inline constexpr SubAreaLine kSubAreaLines[] = {
    {kSheetKeyword, kSheetLine, LineRule::AnyField, SubAreaDetail::Velocity},
    {kShallowKeyword, kShallow1Line, LineRule::AnyField, SubAreaDetail::Velocity},
    {kShallowKeyword, kShallow2Line, LineRule::AnyField, SubAreaDetail::Velocity},
    {kChannelKeyword, kChannel1Line, LineRule::Channel, SubAreaDetail::Velocity, kChannel1Short},
    {kChannelKeyword, kChannel2Line, LineRule::Channel, SubAreaDetail::Velocity, kChannel2Short},
    {kLandAreaKeyword, {}, LineRule::LandUseRows, SubAreaDetail::LandUse},
    {kCnAdjustKeyword, kCnAdjustFields.rows()},
    {kLagTcKeyword, kLagTcLine, LineRule::LagTc, SubAreaDetail::Lag},
};

// The number of fields a sub-area holds: the highest of the tables' and the computed fields'.
constexpr int HighestSubAreaField() {
  int highest = HighestField(kSubAreaFieldTable);
  for (const SubAreaLine& l : kSubAreaLines) highest = std::max({highest, HighestField(l.fields), HighestField(l.shortForm)});
  for (int f : kComputedSubAreaFields) highest = std::max(highest, f);
  return highest;
}
constexpr int kSubAreaFields = HighestSubAreaField();

// Whether the tables number every field once: no field on two lines, nor in two places of one,
// nor a computed one; a channel's two forms share their length.
constexpr bool SubAreaFieldsNumberedOnce() {
  std::array<int, kSubAreaFields + 1> uses{};
  for (int f : kComputedSubAreaFields) ++uses[static_cast<size_t>(f)];
  for (const FieldSpec& f : kSubAreaRecordFields) ++uses[static_cast<size_t>(f.field)];
  for (const SubAreaLine& l : kSubAreaLines) {
    for (const FieldSpec& f : l.fields) ++uses[static_cast<size_t>(f.field)];
    for (const FieldSpec& f : l.shortForm)
      if (std::none_of(l.fields.begin(), l.fields.end(), [&f](const FieldSpec& g) { return g.field == f.field; }))
        ++uses[static_cast<size_t>(f.field)];
  }
  for (size_t f = 1; f < uses.size(); ++f)
    if (uses[f] > 1) return false;
  return uses[0] == 0;
}
// Whether a line's rows stand on it, in their columns' order, after its keyword and within
// column 80, none over another.
constexpr bool FitsItsLine(std::string_view keyword, RecordFields rows) {
  int last = 30;
  for (const FieldSpec& f : rows) {
    if (f.line != keyword || f.cols.first <= last || f.cols.last < f.cols.first || f.cols.last > 80) return false;
    last = f.cols.last;
  }
  return true;
}
constexpr bool LinesKeepToTheirColumns() {
  for (const SubAreaLine& l : kSubAreaLines)
    if (!FitsItsLine(l.keyword, l.fields) || !FitsItsLine(l.keyword, l.shortForm)) return false;
  return true;
}
static_assert(FieldsInOrder(kSubAreaFieldTable, FieldNumbering::OnceEach, kSubAreaFields),
              "the sub-area's fields are numbered each once and keep to their columns");
static_assert(SubAreaFieldsNumberedOnce(), "a sub-area field stands in one place of one line, apart from the computed ones");
static_assert(LinesKeepToTheirColumns(),
              "a sub-record line's fields stand on it in their columns' order, from column 31 to column 80");

constexpr const char* kSubAreaHeader = SectionHeader(kSubArea);

// A serial number given to a sub-area when it is read or created and never given again, so a
// detail window finds its sub-area after others were added or deleted. 0 names none.
using SubAreaHandle = std::int64_t;

struct SubArea {
  PackedFields field{kSubAreaFields + 1};  // 1..kSubAreaFields; 0 unused
  int firstLandUse = 0;  // first and last land-use row, both 0 for none
  int lastLandUse = 0;
  double weightedCN = 0;   // published by the land-use window; 0 after reading
  double landUseArea = 0;  // published by the land-use window; 0 after reading
  SubAreaHandle handle = 0;
  // Its lines as read, when they hold text outside its fields (KeptLines.h).
  std::shared_ptr<const KeptRecord> kept;
};

// Whether field f of the sub-area holds more than blanks.
bool FieldPresent(const SubArea& a, int f);

// Whether the sub-area has velocity-method segments: any field of a line the velocity-method
// window owns holds more than blanks. Its time of concentration is then the segments': it is not
// written (but in a sub-area written as read), and the sub-area window offers no box for it.
bool HasSegments(const SubArea& a);

// One land-use row: name, hydrologic soil group, area, all as text.
struct LandUseRow {
  std::string name;
  std::string soilGroup;
  std::string area;
};

// A land-use line's columns, each a member of the row: the name and soil group are written as
// they stand, the area trimmed, as a number; all three are read trimmed.
struct LandUseColumn {
  std::string LandUseRow::*member;
  FieldSpec column;  // its kind and columns on the line
};
inline constexpr LandUseColumn kLandAreaLine[] = {
    {&LandUseRow::name, {0, 0, FieldKind::Identifier, kLandAreaKeyword, {31, 65}}},
    {&LandUseRow::soilGroup, {0, 0, FieldKind::Identifier, kLandAreaKeyword, {66, 70}}},
    {&LandUseRow::area, {0, 0, FieldKind::Real, kLandAreaKeyword, {71, 80}}},
};

// The sub-area the sub-area window hands to a detail window: its place in the table when it
// was handed over and its handle, by which the detail window finds it again.
struct SubAreaRef {
  int index = 0;
  SubAreaHandle handle = 0;
};

// The sub-areas, and the sub-area window's record table (RecordTable): a sub-area is named by
// its identifier, compared trimmed and with letter case.
class SubAreaTable final : public RecordTable {
 public:
  // No sub-areas and no land-use rows; handles already given stay used.
  void Clear();

  int Count() const { return static_cast<int>(areas_.size()); }
  // Sub-area i, 1..Count().
  SubArea& At(int i) { return areas_[static_cast<size_t>(i - 1)]; }
  const SubArea& At(int i) const { return areas_[static_cast<size_t>(i - 1)]; }
  int RecCount() const override { return Count(); }
  // Field f of sub-area i, read without unpacking; the view lasts as PackedFields.h says.
  const std::string_view Field(int f, int i) const override { return At(i).field.View(static_cast<size_t>(f)); }
  // Field f of sub-area i becomes `text`; a new text unpacks the sub-area's fields.
  void SetField(int f, int i, std::string_view text) override { At(i).field.Set(static_cast<size_t>(f), text); }
  // The number of sub-areas whose fields are held unpacked (PackedFields): those given a new
  // text since read.
  int UnpackedCount() const;

  // Appends a sub-area with blank fields and identifier `id`; returns its number.
  int Append(std::string_view id);
  // Removes sub-area i; those after it move down one place with their handles. Its land-use
  // rows stay where they are, owned by none, and are never written.
  void Delete(int i);
  void RemoveRecord(int i) override { Delete(i); }
  // The number of the sub-area with handle h, 0 when there is none (deleted, or 0).
  int FindByHandle(SubAreaHandle h) const;
  // The number of the last sub-area whose trimmed identifier equals trimmed `id` exactly
  // (letter case counts); 0 when none.
  int FindByIdentifier(std::string_view id) const { return FindIdentifier(SubAreaField::Identifier, id); }
  int FindIdentifier(int f, std::string_view name) const override;
  // Append: the field that names a sub-area is its identifier.
  int AddIdentified(int /*f*/, std::string_view name) override { return Append(name); }

  // Land-use rows, 1..LandUseRowCount().
  int LandUseRowCount() const { return static_cast<int>(rows_.size()); }
  LandUseRow& Row(int r) { return rows_[static_cast<size_t>(r - 1)]; }
  const LandUseRow& Row(int r) const { return rows_[static_cast<size_t>(r - 1)]; }
  std::vector<LandUseRow>& Rows() { return rows_; }
  // Appends a row to sub-area i's block, which must end at the last row.
  void AppendLandUseRow(int i, LandUseRow row);

  // The sub-area handed to the detail windows.
  SubAreaRef CurrentSubArea;

  // Fills the table from a section file. A missing or empty file gives an empty table.
  void Read(const std::string& path);
  // Rewrites the section file whole from the table, through a new file renamed over the old
  // one: an empty file when there is no sub-area. Leaves out field 6 of every sub-area that has
  // segments (HasSegments), but where its lines are written as read (they keep the time read);
  // leaves out land-use rows without an area above 0 and lag values without a LAG TC line or
  // beside a slope, but where written as read. The table stays as it is. False when the file
  // could not be written; the old one then stays as it was.
  bool Write(const std::string& path) const;
  // Accept's question before a write that leaves out the text a sub-area's lines held outside
  // its fields as read (a sub-area changed since is written from its fields), naming each
  // sub-area and its text, and the values its lines held as read that the writer sets aside
  // (a time of concentration beside segments, land-use lines without an area above 0, lag values
  // the LAG TC line written lacks: "The values set aside in sub-area SA1 (time of concentration
  // 1.5, LAND AREA Woods B 0, watershed length 1200.) will not be written."); empty when none.
  std::string TextLeftOutQuestion() const;
  // Whether a write leaves out text outside the fields of sub-area i, or a value it set aside,
  // as TextLeftOutQuestion names them.
  bool LeavesOut(int i) const;

 private:
  // The lines the writer builds for sub-area a: its record line, its sub-record lines and its
  // land-use rows with an area above 0.
  RecordLines LinesOf(const SubArea& a) const;
  // The same lines, each in turn to `line`, none kept.
  template <typename Line>
  void ForEachLineOf(const SubArea& a, Line line) const;
  // The same with the time of concentration blank beside velocity-method segments: Write writes
  // them, or a sub-area's lines as read while they still build as they did.
  RecordLines WrittenLinesOf(const SubArea& a) const;
  template <typename Line>
  void ForEachWrittenLineOf(const SubArea& a, Line line) const;

  std::vector<SubArea> areas_;
  std::vector<LandUseRow> rows_;
  SubAreaHandle lastHandle_ = 0;
  SectionLead lead_;  // the section's text no sub-area owns
};

// A detail window's Accept: writes the `which` detail fields of the sub-areas `subAreas` (numbers
// in `held`) into the section file as it stands, so that what the sub-area window holds but has
// not accepted stays out of the file. Each is found in the file by its identifier (the last of
// equal ones, as the sub-area window finds it); one the file lacks is added at its end with all
// that `held` holds of it, its record included. Through a new file renamed over the old one;
// false when it could not be written (the old one then stays as it was). Written, a sub-area of
// `held` whose text outside its fields the write left out (its question named it) forgets its
// lines as read, so that the sub-area window does not name that text again.
bool MergeSubAreaDetails(const std::string& path, SubAreaTable& held, const std::vector<int>& subAreas,
                         SubAreaDetail which);
// The question a detail window's Accept asks before that write: the text held outside their
// fields by the sub-areas of the file that the merge changes (SubAreaTable::TextLeftOutQuestion).
std::string MergedDetailsTextLeftOut(const std::string& path, const SubAreaTable& held,
                                     const std::vector<int>& subAreas, SubAreaDetail which);

// The one sub-area table of the running editor.
SubAreaTable& SubAreaData();

// Rebuilds the table from the section's temporary file.
void ReadSubAreaTemp();
// Rewrites the section's temporary file from the table. When written, the session is marked
// changed; otherwise nothing is marked and false is returned.
bool WriteSubAreaTemp();

}  // namespace syl
