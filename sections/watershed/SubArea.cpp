#include "sections/watershed/SubArea.h"

#include <algorithm>
#include <span>

#include "toolkit/Session.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

namespace F = SubAreaField;

// The columns of the section's lines.
constexpr Columns kData1{31, 40};
constexpr Columns kData2{41, 50};
constexpr Columns kData3{51, 60};
constexpr Columns kData4{61, 70};
constexpr Columns kData5{71, 80};
constexpr Columns kLongChannelRest{51, 80};
constexpr Columns kLandUseName{31, 65};
constexpr Columns kSoilGroup{66, 70};
constexpr Columns kLandUseArea{71, 80};

constexpr const char* kSheet = "SHEET";
constexpr const char* kShallow = "SHALLOW";
constexpr const char* kChannel = "CHANNEL";
constexpr const char* kLandArea = "LAND AREA";
constexpr const char* kWeightCn = "WEIGHT CN";
constexpr const char* kLagTc = "LAG TC";


bool AnyPresent(const SubArea& a, int from, int to) {
  for (int f = from; f <= to; ++f)
    if (FieldPresent(a, f)) return true;
  return false;
}

// The fields of a channel segment: length, slope, n, end area, wetted perimeter, velocity.
struct ChannelFields {
  int length, slope, n, endArea, wettedPerimeter, velocity;
};
constexpr ChannelFields kChannel1{F::Channel1Length, F::Channel1Slope, F::Channel1N, F::Channel1EndArea,
                                  F::Channel1WettedPerimeter, F::Channel1Velocity};
constexpr ChannelFields kChannel2{F::Channel2Length, F::Channel2Slope, F::Channel2N, F::Channel2EndArea,
                                  F::Channel2WettedPerimeter, F::Channel2Velocity};

// A field of a line the table does not hold, in columns `cols` of its line: a number, or a text.
constexpr FieldSpec LineField(Columns cols, FieldKind kind = FieldKind::Real) { return {0, 0, kind, {}, cols}; }

// Builds the section's lines, each field in its columns (PutField).
class LineBuilder {
 public:
  explicit LineBuilder(const SubArea& a) : a_(a) {}

  std::string Record() const {
    std::string line;
    for (const FieldSpec& f : kSubAreaRecordFields) PutField(line, f, Trim(Value(f.field)));
    return line;
  }

  std::string Sheet() const {
    std::string line = Start(kSheet);
    Real(line, F::SheetLength, kData1);
    Real(line, F::SheetSlope, kData2);
    Real(line, F::SheetN, kData3);
    Letter(line, F::SheetSurface, kData4);
    return line;
  }

  std::string Shallow(int length, int slope, int surface) const {
    std::string line = Start(kShallow);
    Real(line, length, kData1);
    Real(line, slope, kData2);
    Letter(line, surface, kData4);
    return line;
  }

  // The first form that applies: all four hydraulic values for the long form; a velocity for
  // the short form; any of n, end area, wetted perimeter for the long form with blanks;
  // otherwise the length alone.
  std::string Channel(const ChannelFields& c) const {
    std::string line = Start(kChannel);
    Real(line, c.length, kData1);
    bool all = FieldPresent(a_, c.slope) && FieldPresent(a_, c.n) && FieldPresent(a_, c.endArea) && FieldPresent(a_, c.wettedPerimeter);
    bool anyHydraulic = FieldPresent(a_, c.n) || FieldPresent(a_, c.endArea) || FieldPresent(a_, c.wettedPerimeter);
    if (all || (!FieldPresent(a_, c.velocity) && anyHydraulic)) {
      Real(line, c.slope, kData2);
      Real(line, c.n, kData3);
      Real(line, c.endArea, kData4);
      Real(line, c.wettedPerimeter, kData5);
    } else if (FieldPresent(a_, c.velocity)) {
      Real(line, c.velocity, kData2);
    }
    return line;
  }

  static std::string LandArea(const LandUseRow& row) {
    std::string line = Start(kLandArea);
    PutField(line, LineField(kLandUseName, FieldKind::Identifier), row.name);
    PutField(line, LineField(kSoilGroup, FieldKind::Identifier), row.soilGroup);
    PutField(line, LineField(kLandUseArea), Trim(row.area));
    return line;
  }

  std::string CnAdjust() const {
    std::string line = Start(kCnAdjustKeyword);
    for (const FieldSpec& f : kCnAdjustFields) PutField(line, f, Trim(Value(f.field)));
    return line;
  }

  // With a slope the line ends after it; otherwise the contour length and interval follow a
  // blank slope column.
  std::string LagTc() const {
    std::string line = Start(kLagTc);
    Real(line, F::LagLength, kData1);
    if (FieldPresent(a_, F::LagSlope)) {
      Real(line, F::LagSlope, kData2);
    } else {
      Real(line, F::ContourLength, kData3);
      Real(line, F::ContourInterval, kData4);
    }
    return line;
  }

 private:
  static std::string Start(const char* keyword) {
    std::string line;
    PutField(line, LineField(kKeywordCols, FieldKind::Identifier), keyword);
    return line;
  }
  std::string_view Value(int f) const { return a_.field.View(static_cast<size_t>(f)); }
  void Real(std::string& line, int f, Columns cols) const { PutField(line, LineField(cols), Trim(Value(f))); }
  // The first character of the trimmed value (a blank for none).
  void Letter(std::string& line, int f, Columns cols) const {
    PutField(line, LineField(cols, FieldKind::Code), Trim(Value(f)).substr(0, 1));
  }

  const SubArea& a_;
};

}  // namespace

void SubAreaTable::Clear() {
  areas_.clear();
  rows_.clear();
  CurrentSubArea = SubAreaRef{};
}

int SubAreaTable::Append(std::string_view id) {
  SubArea& a = areas_.emplace_back();
  if (!id.empty()) {
    std::array<std::string, F::Identifier + 1> fields;
    fields[F::Identifier] = id;
    a.field.Assign(fields);
  }
  a.handle = ++lastHandle_;
  return Count();
}

void SubAreaTable::Delete(int i) {
  if (i < 1 || i > Count()) return;
  areas_.erase(areas_.begin() + (i - 1));
}

int SubAreaTable::FindByHandle(SubAreaHandle h) const {
  // Handles rise along the table: sub-areas are only appended, and a delete keeps the order.
  auto it = std::lower_bound(areas_.begin(), areas_.end(), h,
                             [](const SubArea& a, SubAreaHandle v) { return a.handle < v; });
  if (h == 0 || it == areas_.end() || it->handle != h) return 0;
  return static_cast<int>(it - areas_.begin()) + 1;
}

int SubAreaTable::FindIdentifier(int f, std::string_view name) const {
  std::string wanted = Trim(name);
  for (int i = Count(); i >= 1; --i)
    if (Trim(Field(f, i)) == wanted) return i;
  return 0;
}

bool FieldPresent(const SubArea& a, int f) { return !IsBlankText(a.field.View(static_cast<size_t>(f))); }

int SubAreaTable::UnpackedCount() const {
  return static_cast<int>(std::count_if(areas_.begin(), areas_.end(), [](const SubArea& a) { return a.field.Unpacked(); }));
}

void SubAreaTable::AppendLandUseRow(int i, LandUseRow row) {
  rows_.push_back(std::move(row));
  SubArea& a = At(i);
  if (a.firstLandUse == 0) a.firstLandUse = LandUseRowCount();
  a.lastLandUse = LandUseRowCount();
}

void SubAreaTable::Read(const std::string& path) {
  Clear();
  // Room for every sub-area at once: a sub-area holds many fields, and a table grown step by
  // step would move them all again at each step.
  size_t count = 0;
  ForEachRecordLine(path, [&count](const std::string& line) { count += IsMainLine(line) ? 1 : 0; });
  areas_.reserve(count);
  // A sub-area's fields are gathered here from its lines and packed once it is complete.
  std::array<std::string, kSubAreaFields + 1> fields;
  auto finish = [&] {
    if (!areas_.empty()) areas_.back().field.Assign(fields);
  };
  bool shallowFree = true;
  bool channelFree = true;
  ForEachRecordLine(path, [&](const std::string& line) {
    if (IsMainLine(line)) {
      finish();
      for (std::string& f : fields) f.clear();
      Append("");
      for (const FieldSpec& f : kSubAreaRecordFields) fields[static_cast<size_t>(f.field)] = ColumnValue(line, f.cols);
      shallowFree = channelFree = true;
      return;
    }
    if (areas_.empty()) return;  // a sub-record before the first sub-area
    auto set = [&](int f, Columns c) { fields[static_cast<size_t>(f)] = ColumnValue(line, c); };
    std::string keyword = SubRecordKeyword(line);
    if (keyword == kSheet) {
      set(F::SheetLength, kData1);
      set(F::SheetSlope, kData2);
      set(F::SheetN, kData3);
      set(F::SheetSurface, kData4);
    } else if (keyword == kShallow) {
      bool first = shallowFree;
      shallowFree = false;
      set(first ? F::Shallow1Length : F::Shallow2Length, kData1);
      set(first ? F::Shallow1Slope : F::Shallow2Slope, kData2);
      set(first ? F::Shallow1Surface : F::Shallow2Surface, kData4);
    } else if (keyword == kChannel) {
      const ChannelFields& c = channelFree ? kChannel1 : kChannel2;
      channelFree = false;
      set(c.length, kData1);
      if (!ColumnValue(line, kLongChannelRest).empty()) {
        set(c.slope, kData2);
        set(c.n, kData3);
        set(c.endArea, kData4);
        set(c.wettedPerimeter, kData5);
      } else {
        set(c.velocity, kData2);
      }
    } else if (keyword == kLandArea || keyword == kWeightCn) {
      AppendLandUseRow(Count(), LandUseRow{ColumnValue(line, kLandUseName), ColumnValue(line, kSoilGroup),
                                           ColumnValue(line, kLandUseArea)});
    } else if (keyword == kCnAdjustKeyword) {
      for (const FieldSpec& f : kCnAdjustFields) set(f.field, f.cols);
    } else if (keyword == kLagTc) {
      set(F::LagLength, kData1);
      set(F::LagSlope, kData2);
      set(F::ContourLength, kData3);
      set(F::ContourInterval, kData4);
    }
  });
  finish();
}

bool SubAreaTable::Write(const std::string& path) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  if (!areas_.empty()) {
    std::string header;
    AddField(header, kSubAreaHeader, 40, false);
    out.line(header);
  }
  for (SubArea& a : areas_) {
    // A time of concentration does not stand beside velocity-method segments.
    if (!a.field.View(F::Tc).empty() &&
        (AnyPresent(a, F::SheetLength, F::Channel1Velocity) || AnyPresent(a, F::Shallow2Length, F::Channel2Velocity)))
      a.field.Set(F::Tc, "");
    LineBuilder b(a);
    out.line(b.Record());
    if (AnyPresent(a, F::SheetLength, F::SheetSurface)) out.line(b.Sheet());
    // A second segment is written without a first as well: read back, it fills the first slot.
    if (AnyPresent(a, F::Shallow1Length, F::Shallow1Surface))
      out.line(b.Shallow(F::Shallow1Length, F::Shallow1Slope, F::Shallow1Surface));
    if (AnyPresent(a, F::Shallow2Length, F::Shallow2Surface))
      out.line(b.Shallow(F::Shallow2Length, F::Shallow2Slope, F::Shallow2Surface));
    if (AnyPresent(a, F::Channel1Length, F::Channel1Velocity)) out.line(b.Channel(kChannel1));
    if (AnyPresent(a, F::Channel2Length, F::Channel2Velocity)) out.line(b.Channel(kChannel2));
    if (a.firstLandUse > 0) {
      int last = std::min(a.lastLandUse, LandUseRowCount());
      for (int r = a.firstLandUse; r <= last; ++r)
        if (LeadingNumber(Row(r).area) > 0) out.line(LineBuilder::LandArea(Row(r)));
    }
    if (FieldPresent(a, F::CnAdjustArc) || FieldPresent(a, F::CnReduction)) out.line(b.CnAdjust());
    if ((FieldPresent(a, F::LagLength) && FieldPresent(a, F::LagSlope)) || FieldPresent(a, F::ContourLength) ||
        FieldPresent(a, F::ContourInterval))
      out.line(b.LagTc());
  }
  if (!areas_.empty()) out.line("");
  return out.commit();
}

namespace {

// Sub-area k of `to` takes the land-use rows of sub-area i of `from`, appended as a new block;
// its old rows stay, owned by none.
void CopyLandUseRows(const SubAreaTable& from, int i, SubAreaTable& to, int k) {
  const SubArea& source = from.At(i);
  SubArea& target = to.At(k);
  target.firstLandUse = target.lastLandUse = 0;
  target.weightedCN = source.weightedCN;
  target.landUseArea = source.landUseArea;
  if (source.firstLandUse <= 0) return;
  const int last = std::min(source.lastLandUse, from.LandUseRowCount());
  for (int r = source.firstLandUse; r <= last; ++r) {
    to.Rows().push_back(from.Row(r));
    if (target.firstLandUse == 0) target.firstLandUse = to.LandUseRowCount();
    target.lastLandUse = to.LandUseRowCount();
  }
}

}  // namespace

bool MergeSubAreaDetails(const std::string& path, const SubAreaTable& held, const std::vector<int>& subAreas,
                         SubAreaDetail which) {
  SubAreaTable file;
  file.Read(path);
  for (int i : subAreas) {
    if (i < 1 || i > held.Count()) continue;
    const SubArea& a = held.At(i);
    int k = file.FindByIdentifier(a.field.View(F::Identifier));
    if (k == 0) {
      // Its details need its record: the sub-area comes in whole.
      k = file.Append(a.field.View(F::Identifier));
      file.At(k).field = a.field;
      CopyLandUseRows(held, i, file, k);
      continue;
    }
    if (which == SubAreaDetail::LandUse) {
      CopyLandUseRows(held, i, file, k);
      continue;
    }
    const std::span<const SubAreaFieldRange> fields = which == SubAreaDetail::Velocity
                                                   ? std::span<const SubAreaFieldRange>(kVelocityFields)
                                                   : std::span<const SubAreaFieldRange>(kLagFields);
    for (const SubAreaFieldRange& r : fields)
      for (int f = r.from; f <= r.to; ++f) file.SetField(f, k, a.field.View(static_cast<size_t>(f)));
  }
  return file.Write(path);
}

SubAreaTable& SubAreaData() {
  static SubAreaTable table;
  return table;
}

void ReadSubAreaTemp() { SubAreaData().Read(session().TempFile[kSubArea]); }

bool WriteSubAreaTemp() {
  if (!SubAreaData().Write(session().TempFile[kSubArea])) return false;
  session().DataChanged = true;
  return true;
}

}  // namespace syl
