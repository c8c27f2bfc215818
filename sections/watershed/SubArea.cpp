#include "sections/watershed/SubArea.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "toolkit/Session.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"

namespace syl {

namespace {

namespace F = SubAreaField;

// Field f's text as it is written: trimmed; a code (a surface) as its first character.
std::string_view WrittenText(const SubArea& a, const FieldSpec& f) {
  std::string_view text = TrimmedView(a.field.View(static_cast<size_t>(f.field)));
  return f.kind == FieldKind::Code ? text.substr(0, std::min<size_t>(text.size(), 1)) : text;
}

bool AnyPresent(const SubArea& a, RecordFields rows) {
  return std::any_of(rows.begin(), rows.end(), [&a](const FieldSpec& f) { return FieldPresent(a, f.field); });
}

// A line of `keyword` with the rows `rows` keeps, each field in its columns.
template <typename Keep>
std::string BuildLine(const SubArea& a, std::string_view keyword, RecordFields rows, Keep keep) {
  std::string line;
  PutField(line, {0, 0, FieldKind::Identifier, {}, kKeywordCols}, keyword);
  for (const FieldSpec& f : rows)
    if (keep(f)) PutField(line, f, WrittenText(a, f));
  return line;
}
std::string BuildLine(const SubArea& a, std::string_view keyword, RecordFields rows) {
  return BuildLine(a, keyword, rows, [](const FieldSpec&) { return true; });
}

std::string RecordLine(const SubArea& a) {
  std::string line;
  for (const FieldSpec& f : kSubAreaRecordFields) PutField(line, f, WrittenText(a, f));
  return line;
}

// A channel line in the first form that applies: the long form when all its hydraulic values
// (the fields the short form lacks) are present; the short form when the velocity is; the long
// form when any hydraulic value beyond the short form's columns is (n, end area, wetted
// perimeter: the slope alone is not enough); otherwise the fields both forms hold (the length).
std::string ChannelLineOf(const SubArea& a, const SubAreaLine& l) {
  auto inShort = [&l](const FieldSpec& f) { return FindField(l.shortForm, f.field) != nullptr; };
  auto inLong = [&l](const FieldSpec& f) { return FindField(l.fields, f.field) != nullptr; };
  const int shortEnd = l.shortForm.back().cols.last;
  bool allHydraulic = true;
  bool beyondShort = false;
  for (const FieldSpec& f : l.fields) {
    if (inShort(f)) continue;
    allHydraulic = allHydraulic && FieldPresent(a, f.field);
    beyondShort = beyondShort || (f.cols.first > shortEnd && FieldPresent(a, f.field));
  }
  bool velocity = false;
  for (const FieldSpec& f : l.shortForm) velocity = velocity || (!inLong(f) && FieldPresent(a, f.field));
  if (allHydraulic || (!velocity && beyondShort)) return BuildLine(a, l.keyword, l.fields);
  if (velocity) return BuildLine(a, l.keyword, l.shortForm);
  return BuildLine(a, l.keyword, l.shortForm, inLong);
}

// The lag values present, by field: a sub-area's fields, or a LAG TC line's columns.
auto LagValuesOf(const SubArea& a) {
  return [&a](int field) { return FieldPresent(a, field); };
}
auto LagValuesOn(std::string_view line) {
  return [line](int field) { return !ColumnValueView(line, FindField(kLagTcLine, field)->cols).empty(); };
}

// The rule of the LAG TC line, given the lag values present (`present(field)`): it is written
// with a contour value, or with the length and the slope together.
template <typename Present>
bool LagLineWritten(Present present) {
  const bool lengthAndSlope = present(F::LagLength) && present(F::LagSlope);
  return std::any_of(std::begin(kLagTcLine), std::end(kLagTcLine), [&](const FieldSpec& f) {
    const bool together = f.field == F::LagLength || f.field == F::LagSlope;
    return together ? lengthAndSlope : present(f.field);
  });
}

// Whether a written LAG TC line holds field f: beside a slope the contour length and interval
// are left out.
template <typename Present>
bool LagLineHolds(Present present, const FieldSpec& f) {
  return (f.field != F::ContourLength && f.field != F::ContourInterval) || !present(F::LagSlope);
}

// Whether the writer sets a lag value aside: one present that no LAG TC line is written with (a
// length or a slope without the other and without contour values), or that the line leaves out
// (contour values beside a slope). The lag window, for its part, shows contour values without
// the slope beside them.
template <typename Present>
bool LagSetAside(Present present) {
  const bool written = LagLineWritten(present);
  return std::any_of(std::begin(kLagTcLine), std::end(kLagTcLine), [&](const FieldSpec& f) {
    return present(f.field) && !(written && LagLineHolds(present, f));
  });
}

std::string LagLineOf(const SubArea& a, const SubAreaLine& l) {
  return BuildLine(a, l.keyword, l.fields, [&a](const FieldSpec& f) { return LagLineHolds(LagValuesOf(a), f); });
}

std::string LandAreaLine(const LandUseRow& row) {
  std::string line;
  PutField(line, {0, 0, FieldKind::Identifier, {}, kKeywordCols}, kLandAreaKeyword);
  for (const LandUseColumn& c : kLandAreaLine) {
    const std::string& text = row.*c.member;
    PutField(line, c.column, c.column.kind == FieldKind::Real ? TrimmedView(text) : std::string_view(text));
  }
  return line;
}

LandUseRow ReadLandAreaLine(const std::string& line) {
  LandUseRow row;
  for (const LandUseColumn& c : kLandAreaLine) row.*c.member = ColumnValue(line, c.column.cols);
  return row;
}

// The kinds of a sub-area's lines, from its line tables: the record line, each sub-record line
// (and a channel's short form), and the land-use line. A sub-area's reader decides itself which
// line a later one of a keyword replaces.
struct SubAreaLineKinds {
  LineKind record = LineKind::OfRows(kSubAreaRecordFields, false, false);
  std::vector<LineKind> lines;  // by place in kSubAreaLines
  std::vector<LineKind> shortForms;
  LineKind landArea = LineKind::OfRows(LandAreaRows(), true, false);

  SubAreaLineKinds() {
    for (const SubAreaLine& l : kSubAreaLines) {
      lines.push_back(LineKind::OfRows(l.fields, true, false));
      shortForms.push_back(LineKind::OfRows(l.shortForm, true, false));
    }
  }
  static std::vector<FieldSpec> LandAreaRows() {
    std::vector<FieldSpec> rows;
    for (const LandUseColumn& c : kLandAreaLine) rows.push_back(c.column);
    return rows;
  }
};

const SubAreaLineKinds& LineKinds() {
  static const SubAreaLineKinds kinds;
  return kinds;
}

// The text of a sub-record line of the rows `rows` outside its fields, when a code's columns
// (a surface's ten) hold more than its first character, which alone the writer writes: the rest
// of those columns is outside the fields too. Empty when no code holds more.
std::string TextBesideCodes(std::string_view line, RecordFields rows) {
  auto holdsMore = [line](const FieldSpec& f) {
    return f.kind == FieldKind::Code && ColumnValueView(line, f.cols).size() > 1;
  };
  if (std::none_of(rows.begin(), rows.end(), holdsMore)) return {};
  std::vector<Columns> taken{kKeywordCols};
  for (const FieldSpec& f : rows) {
    Columns c = f.cols;
    if (holdsMore(f)) {
      const int at = static_cast<int>(ColumnValueView(line, c).data() - line.data()) + 1;
      c = {at, at};
    }
    taken.push_back(c);
  }
  return TextOutside(line, std::move(taken));
}

}  // namespace

void SubAreaTable::Clear() {
  areas_.clear();
  rows_.clear();
  lead_.Clear();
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

namespace {

constexpr Columns kTcColumns = FindField(kSubAreaFieldTable, SubAreaField::Tc)->cols;

// `line` with the columns `cols` blank (a line that ends before them is as it is).
std::string BlankColumns(std::string line, Columns cols) {
  const size_t first = static_cast<size_t>(cols.first - 1);
  if (line.size() > first) {
    const size_t n = std::min(line.size(), static_cast<size_t>(cols.last)) - first;
    line.replace(first, n, n, ' ');
  }
  return line;
}

}  // namespace

bool HasSegments(const SubArea& a) {
  for (const SubAreaLine& l : kSubAreaLines)
    if (l.owner == SubAreaDetail::Velocity && (AnyPresent(a, l.fields) || AnyPresent(a, l.shortForm))) return true;
  return false;
}

namespace {

// The time of concentration the writer sets aside: one beside velocity-method segments (it is
// theirs); empty when none.
std::string_view TcSetAside(const SubArea& a) {
  if (!FieldPresent(a, F::Tc) || !HasSegments(a)) return {};
  return TrimmedView(a.field.View(F::Tc));
}

// Whether the writer sets a land-use row aside: it has no area above 0.
bool RowSetAside(const LandUseRow& row) { return LeadingNumber(row.area) <= 0; }

// The lag values as a question names them, by the lag window's captions.
constexpr std::pair<int, const char*> kLagValueNames[] = {{F::LagLength, "watershed length"},
                                                          {F::LagSlope, "watershed slope"},
                                                          {F::ContourLength, "contour length"},
                                                          {F::ContourInterval, "contour interval"}};
constexpr bool LagValuesNamed() {
  if (std::size(kLagValueNames) != std::size(kLagTcLine)) return false;
  for (size_t k = 0; k < std::size(kLagTcLine); ++k)
    if (kLagValueNames[k].first != kLagTcLine[k].field) return false;
  return true;
}
static_assert(LagValuesNamed(), "every lag value has a name, in the line's order");

// The last LAG TC line of `lines` (a sub-area's, its record line first); null when none.
const std::string* LagLineIn(const RecordLines& lines) {
  for (size_t i = lines.size(); i-- > 1;)
    if (SubRecordKeyword(lines[i]) == kLagTcKeyword) return &lines[i];
  return nullptr;
}

// What the lines of a sub-area held as read (`kept`) that the writer sets aside, when they are
// not written as read but as `written`: a time beside segments the lines written do not hold, the
// land-use lines without an area above 0 ("time of concentration 1.5, LAND AREA Woods B 0");
// empty when nothing.
std::string SetAsideText(const KeptRecord* kept, const RecordLines& written) {
  if (!kept || kept->built == written) return {};
  std::string text;
  auto add = [&text](std::string_view what) {
    if (!text.empty()) text += ", ";
    text += what;
  };
  // A time read beside segments that the lines written do not hold.
  const std::string_view tc = ColumnValueView(kept->read[0], kTcColumns);
  if (!tc.empty() && ColumnValueView(kept->built[0], kTcColumns).empty() &&
      ColumnValueView(written[0], kTcColumns).empty())
    add("time of concentration " + std::string(tc));
  for (size_t i = 1; i < kept->read.size(); ++i) {
    const std::string& line = kept->read[i];
    const std::string keyword = SubRecordKeyword(line);
    if ((keyword == kLandAreaKeyword || keyword == kWeightCnKeyword) && RowSetAside(ReadLandAreaLine(line)))
      add(TextOutside(line, {}));
  }
  // The values of a LAG TC line read with a value the writer sets aside that the lines written do
  // not hold.
  if (const std::string* lag = LagLineIn(kept->read); lag && LagSetAside(LagValuesOn(*lag))) {
    const std::string* now = LagLineIn(written);
    for (size_t k = 0; k < std::size(kLagTcLine); ++k) {
      const FieldSpec& f = kLagTcLine[k];
      if (LagValuesOn(*lag)(f.field) && !(now && LagValuesOn(*now)(f.field)))
        add(std::string(kLagValueNames[k].second) + " " + std::string(ColumnValueView(*lag, f.cols)));
    }
  }
  return text;
}

}  // namespace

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
  // The lines of the current sub-area as read, kept when they hold text outside its fields.
  ReadRecordLines read;
  auto finish = [&] {
    if (areas_.empty()) return;
    SubArea& a = areas_.back();
    a.field.Assign(fields);
    if (!TcSetAside(a).empty() || LagSetAside(LagValuesOf(a))) read.SetAside();
    if (!read.HoldsOutside()) return;
    a.kept = read.Keep(WrittenLinesOf(a));
  };
  // The lines of the current sub-area read so far, by their place in kSubAreaLines, and the
  // place among its lines read of each.
  std::array<bool, std::size(kSubAreaLines)> lineRead{};
  std::array<size_t, std::size(kSubAreaLines)> readAt{};
  std::string header;
  ForEachRecordLine(path, [&](const std::string& line) {
    if (IsMainLine(line)) {
      finish();
      for (std::string& f : fields) f.clear();
      Append("");
      for (const FieldSpec& f : kSubAreaRecordFields) fields[static_cast<size_t>(f.field)] = ColumnValue(line, f.cols);
      lineRead.fill(false);
      read.Start();
      read.Add(line, &LineKinds().record);
      return;
    }
    if (areas_.empty()) return lead_.AddBefore(line);  // a line before the first sub-area
    std::string keyword = SubRecordKeyword(line);
    if (keyword == kWeightCnKeyword) keyword = kLandAreaKeyword;
    // The first line of its keyword not read yet, else the last: a later line replaces it, and
    // the text of the line it replaces is outside the fields.
    const SubAreaLine* into = nullptr;
    size_t place = 0;
    for (size_t i = 0; i < std::size(kSubAreaLines); ++i) {
      if (kSubAreaLines[i].keyword != keyword) continue;
      into = &kSubAreaLines[i];
      place = i;
      if (!lineRead[i]) break;
    }
    if (!into) {  // a keyword the section does not know, or none
      read.Add(line, nullptr);
      return;
    }
    if (into->rule == LineRule::LandUseRows) {
      read.Add(line, &LineKinds().landArea);
      AppendLandUseRow(Count(), ReadLandAreaLine(line));
      if (RowSetAside(rows_.back())) read.SetAside();
      return;
    }
    if (lineRead[place]) read.Replaced(readAt[place]);
    lineRead[place] = true;
    readAt[place] = read.Count();
    RecordFields rows = into->fields;
    const LineKind* kind = &LineKinds().lines[place];
    if (!into->shortForm.empty() && ColumnValue(line, {into->shortForm.back().cols.last + 1, 80}).empty()) {
      rows = into->shortForm;
      kind = &LineKinds().shortForms[place];
    }
    if (const std::string beside = TextBesideCodes(line, rows); !beside.empty())
      read.Add(line, beside);
    else
      read.Add(line, kind);
    for (const FieldSpec& f : rows) fields[static_cast<size_t>(f.field)] = ColumnValue(line, f.cols);
  }, &header);
  finish();
  lead_.ReadHeader(header);
}

template <typename Line>
void SubAreaTable::ForEachWrittenLineOf(const SubArea& a, Line line) const {
  // A time of concentration does not stand beside velocity-method segments.
  const bool blankTc = !TcSetAside(a).empty();
  bool first = true;
  ForEachLineOf(a, [&](std::string l) {
    if (first && blankTc) l = BlankColumns(std::move(l), kTcColumns);
    first = false;
    line(std::move(l));
  });
}

RecordLines SubAreaTable::WrittenLinesOf(const SubArea& a) const {
  RecordLines lines;
  ForEachWrittenLineOf(a, [&lines](std::string l) { lines.push_back(std::move(l)); });
  return lines;
}

template <typename Line>
void SubAreaTable::ForEachLineOf(const SubArea& a, Line line) const {
  line(RecordLine(a));
  for (const SubAreaLine& l : kSubAreaLines) {
    switch (l.rule) {
      case LineRule::AnyField:
        if (AnyPresent(a, l.fields)) line(BuildLine(a, l.keyword, l.fields));
        break;
      case LineRule::Channel:
        if (AnyPresent(a, l.fields) || AnyPresent(a, l.shortForm)) line(ChannelLineOf(a, l));
        break;
      case LineRule::LagTc:
        if (LagLineWritten(LagValuesOf(a))) line(LagLineOf(a, l));
        break;
      case LineRule::LandUseRows:
        if (a.firstLandUse > 0) {
          const int last = std::min(a.lastLandUse, LandUseRowCount());
          for (int r = a.firstLandUse; r <= last; ++r)
            if (LeadingNumber(Row(r).area) > 0) line(LandAreaLine(Row(r)));
        }
        break;
    }
  }
}

RecordLines SubAreaTable::LinesOf(const SubArea& a) const {
  RecordLines lines;
  ForEachLineOf(a, [&lines](std::string l) { lines.push_back(std::move(l)); });
  return lines;
}

bool SubAreaTable::LeavesOut(int i) const {
  const SubArea& a = At(i);
  if (!a.kept) return false;
  const RecordLines written = WrittenLinesOf(a);
  return !TextLeftOut(a.kept.get(), written).empty() || !SetAsideText(a.kept.get(), written).empty();
}

std::string SubAreaTable::TextLeftOutQuestion() const {
  LeftOutText left;
  LeftOutText aside;
  for (const SubArea& a : areas_) {
    if (!a.kept) continue;
    const RecordLines written = WrittenLinesOf(a);
    const std::string id = Trim(a.field.View(F::Identifier));
    if (const std::string_view text = TextLeftOut(a.kept.get(), written); !text.empty()) left.add(id, text);
    if (const std::string text = SetAsideText(a.kept.get(), written); !text.empty()) aside.add(id, text);
  }
  LeftOutQuestion question;
  question.TextOutsideFields("sub-area", "sub-areas", left);
  question.ValuesSetAside("sub-area", "sub-areas", aside);
  lead_.LeftOut(!areas_.empty(), "sub-areas", question);
  return question.Ask();
}

bool SubAreaTable::Write(const std::string& path) const {
  const WritingSection section(kSubArea);
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  if (!areas_.empty()) lead_.Write(out, kSubAreaHeader, 40);
  for (const SubArea& a : areas_) {
    if (!a.kept) {  // nothing kept: its lines go out as they are built
      ForEachWrittenLineOf(a, [&out](const std::string& l) { out.line(l); });
      continue;
    }
    // A time of concentration beside segments stays in a sub-area written as read, whatever time
    // the table holds beside them (the velocity method's, put in the hidden box): neither is
    // written. Otherwise it is not written.
    const RecordLines built = WrittenLinesOf(a);
    for (const std::string& line : LinesToWrite(a.kept.get(), built)) out.line(line);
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

namespace {

// The section file `path` as it stands with the `which` details of the sub-areas `subAreas` of
// `held` merged into it (MergeSubAreaDetails).
void MergeDetails(SubAreaTable& file, const std::string& path, const SubAreaTable& held,
                  const std::vector<int>& subAreas, SubAreaDetail which) {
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
    auto copy = [&](RecordFields rows) {
      for (const FieldSpec& f : rows) file.SetField(f.field, k, a.field.View(static_cast<size_t>(f.field)));
    };
    for (const SubAreaLine& l : kSubAreaLines)
      if (l.owner == which) {
        copy(l.fields);
        copy(l.shortForm);
      }
  }
}

}  // namespace

bool MergeSubAreaDetails(const std::string& path, SubAreaTable& held, const std::vector<int>& subAreas,
                         SubAreaDetail which) {
  SubAreaTable file;
  MergeDetails(file, path, held, subAreas, which);
  // The sub-areas whose text outside their fields (or values set aside) the write leaves out, as
  // the detail window's question named it: gone from the file, it is no longer theirs to keep or name.
  std::vector<int> leftOut;
  for (int i : subAreas) {
    if (i < 1 || i > held.Count() || !held.At(i).kept) continue;
    const int k = file.FindByIdentifier(held.At(i).field.View(F::Identifier));
    if (k > 0 && file.LeavesOut(k)) leftOut.push_back(i);
  }
  if (!file.Write(path)) return false;
  for (int i : leftOut) held.At(i).kept.reset();
  return true;
}

std::string MergedDetailsTextLeftOut(const std::string& path, const SubAreaTable& held,
                                     const std::vector<int>& subAreas, SubAreaDetail which) {
  SubAreaTable file;
  MergeDetails(file, path, held, subAreas, which);
  return file.TextLeftOutQuestion();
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
