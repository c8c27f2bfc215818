/*
 * Keeps the texts, colours and focus order of an entry window for design rainfalls, and converts
 * them from and to four positional lines. Load resets the fields, reads the lines, applies the
 * design-class rule and then checks the boxes. Afterwards SetText and SetComboText change text
 * alone, so the caller has to run CheckEntry or SetDesignClassFrames for colours and frames to
 * follow. SectionLines and AcceptRefusal both start from AnythingEntered, so an untouched window
 * neither writes nor refuses.
 */
#include "sections/damdesign/Sdh.h"

#include "toolkit/Globsubs.h"

namespace syl {

std::string ShownRainTableName(const std::string& text) {
  for (const RainTableName& r : DesignRainTableNames)
    if (text == r.alternative) return r.shown;
  return text;
}

std::string WrittenRainTableName(const std::string& text) {
  for (const RainTableName& r : DesignRainTableNames)
    if (text == r.shown || text == r.alternative) return r.written;
  // Only this last way out trims: the comparisons above are exact, so a listed name with a blank
  // before it is not recognised and is written as typed, without the blank.
  return Trim(text);
}

namespace {

constexpr FieldLimits Limits(UnitBounds hard, UnitBounds usual) { return DamLimits(hard, usual); }
constexpr UnitBounds Depth(double min, double max) { return DepthBounds(min, max); }

// The row number is the field number, so the order has to match SdhField. Each row gives the hard
// range, then the usual one: field 1 takes 0.75 to 15 inches, with 1.5 to 10 as usual.
constexpr std::array<FieldLimits, kSdhFields> kLimits{{
    {.kind = CheckKind::None, .blankColour = Colour::White},  // 0 description
    Limits(Depth(0.75, 15), Depth(1.5, 10)),                  // 1 P-100 6-hour
    Limits(Depth(1, 20), Depth(2, 12)),                       // 2 P-100 12-hour
    Limits(Depth(1.5, 26), Depth(3, 15)),                     // 3 P-100 24-hour
    Limits(Depth(4, 56), Depth(14, 32)),                      // 4 PMP 6-hour
    Limits(Depth(5, 63), Depth(16, 39)),                      // 5 PMP 12-hour
    Limits(Depth(6, 70), Depth(18, 48)),                      // 6 PMP 24-hour
    Limits(Depth(1, 70), Depth(2, 48)),                       // 7 stability design rainfall
    Limits(Depth(1, 70), Depth(2, 48)),                       // 8 freeboard design rainfall
    Limits(Same(0.5, 1.0), Same(0.7, 1.0)),                   // 9 stability areal correction
    Limits(Same(0.5, 1.0), Same(0.7, 1.0)),                   // 10 freeboard areal correction
    Limits(Depth(0.5, 12), Depth(1, 6)),                      // 11 2-year 24-hour rainfall
}};

constexpr Columns kDescriptionCols{11, 70};
// Line 3: the design class, the two rain tables, then the factors and design rainfalls.
constexpr std::array<Columns, 7> kLine3Cols{
    {{11, 20}, SdhTableCols::Stability, SdhTableCols::Freeboard, {41, 50}, {51, 60}, {61, 70}, {71, 80}}};
// Line 4: P-100 and PMP depths of 6, 12 and 24 hours, then the 2-year rainfall.
constexpr std::array<Columns, 7> kLine4Cols = kLine3Cols;
// File order, not field order: entry k stands in column range k + 3, after the three combos.
// Fields 9, 10, 7 and 8 therefore lie in columns 41-50, 51-60, 61-70 and 71-80.
constexpr std::array<int, 4> kLine3Fields{SdhField::StabilityArealCorrection, SdhField::FreeboardArealCorrection,
                                          SdhField::StabilityRainfall, SdhField::FreeboardRainfall};
constexpr std::array<int, 7> kLine4Fields{SdhField::P100Rain6Hr, SdhField::P100Rain12Hr, SdhField::P100Rain24Hr,
                                          SdhField::PmpRain6Hr,  SdhField::PmpRain12Hr,  SdhField::PmpRain24Hr,
                                          SdhField::Rain2yr24hr};

// The trimmed columns when the line reaches past their first column; nothing otherwise.
std::optional<std::string> Reached(const std::string& line, Columns c) {
  // Columns count from 1. A line of 40 characters does not reach column 41, so the stability
  // factor keeps its default; one of 41 does, and its columns replace the default even when blank.
  if (line.size() < static_cast<size_t>(c.first)) return std::nullopt;
  return ColumnValue(line, c);
}

}  // namespace

const FieldLimits& SdhLimits(int field) { return kLimits.at(static_cast<size_t>(field)); }

FieldCheck CheckSdhField(int field, std::string_view text, bool englishUnits) {
  return CheckField(SdhLimits(field), text, englishUnits);
}

// Text other than empty or exactly "Other" selects the P-100 and PMP frame, so a typed class that
// the list does not offer does too. The two frames are never in use together.
DesignFrames DesignClassFrames(const std::string& designClass) {
  if (designClass.empty()) return {false, false};
  if (designClass == kOtherDesignClass) return {false, true};
  return {true, false};
}

// ---------------------------------------------------------------------------------------------

void SdhForm::Clear() {
  text_.fill("");
  combo_.fill("");
  colour_.fill(Colour::White);
  comboColour_.fill(Colour::White);
  text_[SdhField::StabilityArealCorrection] = kSdhDefaultArealCorrection;
  text_[SdhField::FreeboardArealCorrection] = kSdhDefaultArealCorrection;
  frames_ = DesignClassFrames("");
}

bool SdhForm::Blank(int field) const { return IsBlankText(text_[field]); }

bool SdhForm::available(int field) const {
  if (field >= SdhField::P100Rain6Hr && field <= SdhField::PmpRain24Hr) return frames_.p100Pmp;
  if (field == SdhField::StabilityRainfall || field == SdhField::FreeboardRainfall) return frames_.designRainfall;
  return true;
}

void SdhForm::Load(const std::vector<std::string>& lines) {
  using namespace SdhField;
  Clear();
  // lines[0] is the header and is not read. Each further line is optional, and what is absent
  // keeps the value Clear gave it.
  if (lines.size() >= 2) {
    // Positional: a blank line 2 is a blank description.
    if (std::optional<std::string> v = Reached(lines[1], kDescriptionCols)) text_[Description] = *v;
  }
  if (lines.size() >= 3) {
    const std::string& l = lines[2];
    for (int c = 0; c < 3; ++c)
      if (std::optional<std::string> v = Reached(l, kLine3Cols[c])) combo_[c + 1] = *v;
    for (size_t k = 0; k < kLine3Fields.size(); ++k)
      if (std::optional<std::string> v = Reached(l, kLine3Cols[k + 3])) text_[kLine3Fields[k]] = *v;
  }
  if (lines.size() >= 4) {
    const std::string& l = lines[3];
    for (size_t k = 0; k < kLine4Fields.size(); ++k)
      if (std::optional<std::string> v = Reached(l, kLine4Cols[k])) text_[kLine4Fields[k]] = *v;
  }
  SetDesignClassFrames();
  for (int f = 1; f < kSdhFields; ++f)
    if (!Blank(f)) CheckEntry(f);
}

void SdhForm::ColourCombos() {
  for (int c = 1; c < kSdhCombos; ++c) comboColour_[c] = IsBlankText(combo_[c]) ? Colour::White : Colour::Cyan;
}

void SdhForm::SetDesignClassFrames() {
  frames_ = DesignClassFrames(combo_[SdhCombo::DesignClass]);
  for (int f = 1; f < kSdhFields; ++f)
    if (!available(f)) {
      // The text is not kept anywhere: changing from Low1 to Other and back leaves fields 1-6
      // empty.
      text_[f].clear();
      colour_[f] = Colour::White;
    }
  ColourCombos();
}

void SdhForm::CheckEntry(int i) {
  if (i >= 1 && i < kSdhFields) colour_[i] = CheckSdhField(i, text_[i], english_).colour;
  // Cyan for now; the loop below makes it white again when it is blank, together with any other
  // field emptied since its own check.
  colour_[SdhField::Description] = Colour::Cyan;
  for (int f = 0; f < kSdhFields; ++f)
    if (Blank(f)) colour_[f] = Colour::White;
  ColourCombos();
}

// Enter walks the three combos, the frame in use, the factors 9 and 10, field 11 and then the
// description again. With Low1 the way from combo 3 is fields 1 to 6, 9, 10, 11, 0; with "Other"
// it is 7, 8, 9, 10, 11, 0; with no class, combo 3 leads straight to 9.
SdhControl SdhForm::NextAfter(SdhControl from) const {
  using namespace SdhField;
  auto box = [](int i) { return SdhControl{false, i}; };
  // Into field 7 (or 8): that field when its frame is in use, else the stability factor.
  auto into = [&](int i) { return available(i) ? box(i) : box(StabilityArealCorrection); };
  if (from.combo) {
    if (from.index < SdhCombo::FreeboardTable) return {true, from.index + 1};
    return available(P100Rain6Hr) ? box(P100Rain6Hr) : into(StabilityRainfall);
  }
  switch (from.index) {
    case Description:
      return {true, SdhCombo::DesignClass};
    case PmpRain24Hr:
      return into(StabilityRainfall);
    case StabilityRainfall:
      return into(FreeboardRainfall);
    case Rain2yr24hr:
      return box(Description);
    default:
      break;
  }
  const int next = from.index + 1;
  if (next >= P100Rain12Hr && next <= PmpRain24Hr && !available(next)) return into(StabilityRainfall);
  return box(next);
}

std::optional<SdhControl> SdhForm::MoveAfterLeaving(int i) const {
  // The last box of each frame; from either, the way leads to field 9 while its frame is in use.
  if (i == SdhField::PmpRain24Hr || i == SdhField::FreeboardRainfall) return NextAfter({false, i});
  return std::nullopt;
}

bool SdhForm::TakeSpillwayRainfall(const std::string& rainfall) {
  if (!rainfallTaken_.Take(rainfall)) return false;
  text_[SdhField::Rain2yr24hr] = rainfall;
  return true;
}

bool SdhForm::AnythingEntered() const {
  using namespace SdhField;
  for (int c = 1; c < kSdhCombos; ++c)
    if (!IsBlankText(combo_[c])) return true;
  for (int f = Description; f < kSdhFields; ++f) {
    const std::string t = Trim(text_[f]);
    if (t.empty()) continue;
    // "1.0", compared as text, is the factors' default: nothing entered.
    if ((f == StabilityArealCorrection || f == FreeboardArealCorrection) && t == kSdhDefaultArealCorrection) continue;
    return true;
  }
  return false;
}

void SdhForm::ShowAlternativeNames() {
  for (int c : {SdhCombo::StabilityTable, SdhCombo::FreeboardTable}) combo_[c] = ShownRainTableName(combo_[c]);
}

std::vector<std::string> SdhForm::SectionLines() const {
  if (!AnythingEntered()) return {};
  // Fills columns 1-10, so that the first value of each line starts in column 11, where Load looks
  // for it.
  const std::string blanks(kDamFieldWidth, ' ');
  std::string header;
  AddField(header, kSdhHeader, 40, false);

  std::string description = blanks;
  AddField(description, text_[SdhField::Description], kSdhDescriptionLength, false);

  std::string design = blanks;
  AddField(design, Trim(combo_[SdhCombo::DesignClass]), kDamFieldWidth, false);
  for (int c : {SdhCombo::StabilityTable, SdhCombo::FreeboardTable})
    AddField(design, WrittenRainTableName(combo_[c]), kDamFieldWidth, false);
  // The same array that Load reads by, so that a value returns to the field it came from; a change
  // of its order changes the layout of the line.
  for (int f : kLine3Fields) AddRealField(design, text_[f]);

  std::string rainfall = blanks;
  for (int f : kLine4Fields) AddRealField(rainfall, text_[f]);
  return {header, description, design, rainfall};
}

std::string SdhForm::AcceptRefusal() const {
  if (!AnythingEntered()) return {};
  struct Table {
    int combo;
    Columns cols;
    const char* caption;
  };
  for (const Table& t : {Table{SdhCombo::StabilityTable, SdhTableCols::Stability, "Stability Design"},
                         Table{SdhCombo::FreeboardTable, SdhTableCols::Freeboard, "Freeboard Design"}}) {
    const std::string name = WrittenRainTableName(combo_[t.combo]);
    const std::string width = std::to_string(t.cols.width());
    if (name.size() > static_cast<size_t>(t.cols.width()))
      return std::string("The ") + t.caption + " rain table \"" + name + "\" is longer than the " + width +
             " columns that line 3 of the " + kSdhRainfallPlace.title + " section holds for it: choose a name of " +
             "the list or type one of " + width + " characters at most.";
  }
  // With no design class, line 4 holds nothing but the 2-year rainfall.
  return LostAtOpenRefusal(SectionLines(), kSdhLineThreeFill, "the 2-Yr 24-Hr Rainfall");
}

}  // namespace syl
