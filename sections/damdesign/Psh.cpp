/*
 * Holds the calculations and field rules of the principal spillway section, and turns its four
 * lines into fields and back. A text set in PshForm goes through SetText to Change, which may set
 * dependent fields through SetText again and ends in DataEntered for the checks and colours. The
 * recursion stops because SetText ignores a text the field already holds. Load feeds stored lines
 * through the same path, so its order of steps decides which values survive. SectionLines leaves
 * out what can be computed again, and Load relies on those blank columns to tell an entered value
 * from a computed one.
 */
#include "sections/damdesign/Psh.h"

#include <cmath>

#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"

namespace syl {

namespace {

constexpr int kWidth = kDamFieldWidth;

// The columns of the section's lines 3 and 4.
namespace Line3 {
constexpr Columns AnnualPrecipitation{11, 20};
constexpr Columns AnnualTemperature{21, 30};
constexpr Columns ClimaticIndex{31, 40};
constexpr Columns QuickReturnFlow{41, 50};
constexpr Columns ChannelLossFactor{51, 60};
constexpr Columns ArealCorrection1Day{61, 70};
constexpr Columns ArealCorrection10Day{71, 80};
}  // namespace Line3
namespace Line4 {
constexpr Columns Precipitation1Day{11, 20};
constexpr Columns Precipitation10Day{21, 30};
constexpr Columns Precipitation100yr10Day{31, 40};
constexpr Columns Runoff10Day{41, 50};
constexpr Columns RunoffRatio{51, 60};
// Shared with PrincipalSpillwayRainfall, so the form and the reader of the file look in the same
// columns.
constexpr Columns Rain2yr24hr = PshRainfallCols::Rain2yr24hr;
constexpr Columns DrainageArea{71, 80};
}  // namespace Line4
constexpr Columns kDescriptionCols{11, 70};

constexpr UnitBounds Depth(double min, double max) { return DepthBounds(min, max); }
constexpr double Celsius(double f) { return ConvertedBound((f - 32) / 1.8); }

constexpr FieldLimits Limits(UnitBounds hard, UnitBounds usual) { return DamLimits(hard, usual); }

// A field's number is its position in this table, so the rows must keep the order of PshField. In
// each pair of ranges the first is for inches and Fahrenheit, the second for metric: the 80 degree
// limit becomes (80 - 32) / 1.8, or 26.67 Celsius.
constexpr std::array<FieldLimits, kPshFields> kLimits{{
    {.kind = CheckKind::None, .blankColour = Colour::White},                      // 0 description
    {.kind = CheckKind::Range,                                                   // 1 annual precipitation:
     .hard = {{2, 230}, {MillimetreBound(2), MillimetreBound(225)}},             //   225 in converted, not 230
     .hasUsual = true,
     .usual = Depth(4, 90),
     .blankColour = Colour::White},
    Limits({{9, 80}, {Celsius(9), Celsius(80)}}, {{32, 75}, {Celsius(32), Celsius(75)}}),  // 2 temperature
    Limits(Same(0.03, 15), Same(0.1, 10)),                                                  // 3 climatic index
    Limits(Same(0, 20.1), Same(0, 12.73)),                                                  // 4 quick return flow
    Limits(Same(0.3, 1.0), Same(0.6, 1.0)),                                                 // 5 channel loss factor
    Limits(Depth(0.5, 12), Depth(1, 6)),                                                    // 6 2-year 24-hour rain
    Limits(Depth(1, 26), Depth(1.5, 15)),                                                   // 7 1-day precipitation
    Limits(Depth(2, 68), Depth(3, 24)),                                                     // 8 10-day precipitation
    Limits(Depth(2.5, 68), Depth(3.5, 24)),                                                 // 9 100-year 10-day
    Limits(Depth(1, 20), Depth(2, 10.5)),                                                   // 10 10-day runoff
    Limits(Same(0.2, 0.6), Same(0.3, 0.5)),                                                 // 11 runoff ratio
    Limits(Same(0.8, 1.0), Same(0.932, 1.0)),                                               // 12 areal correction 1-day
    Limits(Same(0.8, 1.0), Same(0.966, 1.0)),                                               // 13 areal correction 10-day
}};

bool IsBlank(const std::string& s) { return Trim(s).empty(); }

void AddReal(std::string& line, const std::string& text) { AddRealField(line, text); }

}  // namespace

// A field number outside the table throws std::out_of_range, because at() checks the index.
const FieldLimits& PshLimits(int field) { return kLimits.at(static_cast<size_t>(field)); }

FieldCheck CheckPshField(int field, std::string_view text, bool englishUnits) {
  return CheckField(PshLimits(field), text, englishUnits);
}

// A tie goes to the even digit: 0.125 becomes 12.5, then 12, and gives 0.12.
double RoundTo2(double x) { return RoundHalfEven(x * 100) / 100; }

std::optional<std::string> TwoDecimalText(double x) {
  std::string s = ResultBoxText(x, 2);
  if (s.empty()) return std::nullopt;
  return s;
}

// The formula works in inches and Fahrenheit, so metric values are converted before T is squared:
// 10 Celsius becomes 50. With 30 inches and 50 degrees the index is 3000 / 2500, shown as 1.2.
std::optional<std::string> ClimaticIndexText(std::string_view precipitation, std::string_view temperature,
                                             bool metric) {
  std::optional<double> p = ParseNumber(precipitation);
  std::optional<double> t = ParseNumber(temperature);
  if (!p || !t) return std::nullopt;
  double P = *p, T = *t;
  if (metric) {
    P *= kInchesPerMm;
    T = 1.8 * T + 32;
  }
  if (T == 0) return std::nullopt;
  return ResultBoxText(100 * P / (T * T), 2);
}

// The three curves take over from each other at 1.5 and 3, and each of those bounds belongs to the
// lower curve. An index of 2 gives c = 1 and 6.753 - 1.0261 + 3.253 = 8.9799, returned as 8.98.
// The square root is reached only above 3, where c is greater than 2.
double ComputeQuickReturnFlow(double ci) {
  const double c = ci - 1;
  double qrf;
  if (ci <= 1.5)
    qrf = 16.717 * c - 7.9673 * c * c;
  else if (ci <= 3)
    qrf = 6.753 * c - 1.0261 * c * c + 3.253;
  else
    qrf = 9 * std::sqrt(c);
  return RoundTo2(qrf);
}

// The factor is the area in square miles raised to half the base-10 logarithm of the index, so an
// index of zero or less is turned away before the logarithm. Index 0.5 and 10 sq mi give 10 to the
// power -0.1505, or 0.71. With 10 sq km the base is 3.859 and the factor 0.82, while the area text
// returned stays in the unit entered.
std::optional<ChannelLoss> ComputeChannelLoss(std::string_view climaticIndex, std::string_view drainageArea,
                                             const std::string& areaUnit) {
  if (IsBlank(std::string(drainageArea))) return std::nullopt;
  std::optional<double> da = ParseNumber(drainageArea);
  std::optional<double> ci = ParseNumber(climaticIndex);
  if (!da || !ci || *ci <= 0) return std::nullopt;
  const double area = RoundTo2(*da);
  const double x = 0.5 * std::log(*ci) / std::log(10.0);
  const double clf = std::pow(areaUnit == "sq km" ? area * kSqMiPerSqKm : area, x);
  std::optional<std::string> factor = TwoDecimalText(clf);
  std::optional<std::string> areaText = TwoDecimalText(area);
  // An area of 0 with an index below 1 makes the power infinite; that has no text, so there is no
  // result.
  if (!factor || !areaText) return std::nullopt;
  return ChannelLoss{*factor, *areaText};
}

std::string DrainageAreaLabel(const std::string& area, const std::string& areaUnit) {
  return "( DA = " + area + " " + areaUnit + " )";
}

std::optional<std::string> StabilityRainfall(const std::string& path) {
  return LineColumnsValue(path, SdhRainfallCols::Line, SdhRainfallCols::Rain2yr24hr);
}

std::optional<std::string> PrincipalSpillwayRainfall(const std::string& path) {
  return LineColumnsValue(path, PshRainfallCols::Line, PshRainfallCols::Rain2yr24hr);
}

// ---------------------------------------------------------------------------------------------

PshForm::PshForm(bool englishUnits, std::string areaUnit) : english_(englishUnits), areaUnit_(std::move(areaUnit)) {
  enabled_.fill(true);
  colour_.fill(Colour::White);
}

// Converts no text and runs no check: colours and a drainage-area label already made stay until
// the next DataEntered or the next label.
void PshForm::setUnits(bool englishUnits, const std::string& areaUnit) {
  english_ = englishUnits;
  areaUnit_ = areaUnit;
}

bool PshForm::Blank(int field) const { return IsBlank(text_[field]); }

bool PshForm::IndexAboveOne() const {
  return !Blank(PshField::ClimaticIndex) && LeadingNumber(text_[PshField::ClimaticIndex]) > 1;
}

// The label, the area and the mark describe one computed factor, so they are emptied together.
void PshForm::ClearDrainageArea() {
  daLabel_.clear();
  da_.clear();
  mark_.clear();
}

// The comparison also ends the recursion of the rules, since Change often sets a field to the text
// it already has.
void PshForm::SetText(int field, const std::string& text) {
  if (text_[field] == text) return;
  text_[field] = text;
  Change(field);
}

// The dependent-value rules of a change of field i.
void PshForm::Change(int i) {
  using namespace PshField;
  // The index is brought up to date first, because the rules below decide by its value.
  if ((i == AnnualPrecipitation || i == AnnualTemperature) && !Blank(AnnualPrecipitation) &&
      !Blank(AnnualTemperature))
    CalcClimaticIndex();
  if (i == QuickReturnFlow || i == ChannelLossFactor) qrfCaption_ = kQrfCaption;
  // A factor computed from the old index no longer holds, so it goes along with its area. A factor
  // typed by hand has no label and is left alone here. The label is emptied first so that the
  // nested change does not enter this branch again.
  if (i == ClimaticIndex && !IsBlank(daLabel_)) {
    ClearDrainageArea();
    SetText(ChannelLossFactor, "");
  }
  // A channel loss factor typed by hand has no drainage area.
  if (i == ChannelLossFactor) ClearDrainageArea();
  // This runs on a change of any field, not just the index. While the index is above 1, a quick
  // return flow set by other means is replaced by the computed one and a channel loss factor is
  // emptied. For an index of 2 field 4 returns to 8.98 and both fields are shut.
  if (IndexAboveOne()) {
    const double qrf = ComputeQuickReturnFlow(LeadingNumber(text_[ClimaticIndex]));
    SetText(QuickReturnFlow, ResultBoxText(qrf, 2));
    enabled_[QuickReturnFlow] = false;
    qrfCaption_ = kComputedQrfCaption;
    SetText(ChannelLossFactor, "");
    enabled_[ChannelLossFactor] = false;
    ClearDrainageArea();
    DataEntered(QuickReturnFlow);
    DataEntered(i);
    return;
  }
  qrfCaption_ = kQrfCaption;
  // The flow belonged to the earlier index, so it is emptied when the index goes from 2 to 0.8,
  // for example. Load must therefore set a stored flow after the index.
  if (i == AnnualPrecipitation || i == AnnualTemperature || i == ClimaticIndex) SetText(QuickReturnFlow, "");
  // An index of 1 or less leaves only the channel loss factor open; with no index, either of the
  // two can be entered.
  if (!Blank(ClimaticIndex)) {
    enabled_[QuickReturnFlow] = false;
    enabled_[ChannelLossFactor] = true;
  } else {
    enabled_[QuickReturnFlow] = true;
    enabled_[ChannelLossFactor] = true;
  }
  DataEntered(i);
}

void PshForm::CalcClimaticIndex() {
  std::optional<std::string> ci =
      ClimaticIndexText(text_[PshField::AnnualPrecipitation], text_[PshField::AnnualTemperature], !english_);
  if (!ci) return;
  SetText(PshField::ClimaticIndex, *ci);
  computedIndex_ = *ci;
  DataEntered(PshField::ClimaticIndex);
}

// Besides colouring field i, an accepted precipitation or temperature updates the index: computed
// when both are filled, emptied when one is blank.
void PshForm::DataEntered(int i) {
  using namespace PshField;
  const FieldCheck r = CheckPshField(i, text_[i], english_);
  colour_[i] = i == Description ? Colour::White : r.colour;
  if (r.accepted && (i == AnnualPrecipitation || i == AnnualTemperature)) {
    if (!Blank(AnnualPrecipitation) && !Blank(AnnualTemperature)) {
      CalcClimaticIndex();
    } else {
      SetText(ClimaticIndex, "");
      computedIndex_.clear();
    }
  }
  // The order gives the description its colour: cyan when it holds text, then back to white in the
  // loop when it is blank.
  colour_[Description] = Colour::Cyan;
  for (int f = 0; f < kPshFields; ++f)
    if (Blank(f)) colour_[f] = Colour::White;
}

// Quick return flow and channel loss factor are alternatives, so leaving one with a value in it
// empties the other. Emptying the flow does not touch the drainage area of a computed factor.
void PshForm::LostFocus(int i) {
  using namespace PshField;
  if (i == QuickReturnFlow && !Blank(QuickReturnFlow)) SetText(ChannelLossFactor, "");
  if (i == ChannelLossFactor && !Blank(ChannelLossFactor)) SetText(QuickReturnFlow, "");
  DataEntered(i);
}

// Options 1 and 2 say where the index comes from, 4 and 5 which rainfall basis is used; other
// numbers change nothing. Option 1 keeps precipitation and temperature but empties the index,
// while option 2 empties all three, so a caller sets the index after choosing 2.
void PshForm::Choose(int opt) {
  using namespace PshField;
  switch (opt) {
    case 1:
      indexComputed_ = true;
      for (int f : {AnnualPrecipitation, AnnualTemperature, ClimaticIndex}) colour_[f] = Colour::White;
      enabled_[AnnualPrecipitation] = enabled_[AnnualTemperature] = true;
      indexCaption_ = kComputedIndexCaption;
      SetText(ClimaticIndex, "");
      computedIndex_.clear();
      break;
    case 2:
      indexComputed_ = false;
      for (int f : {AnnualPrecipitation, AnnualTemperature, ClimaticIndex}) colour_[f] = Colour::White;
      enabled_[AnnualPrecipitation] = enabled_[AnnualTemperature] = false;
      enabled_[ClimaticIndex] = true;
      indexCaption_ = kIndexCaption;
      for (int f : {AnnualPrecipitation, AnnualTemperature, ClimaticIndex}) SetText(f, "");
      break;
    case 4:
      runoff_ = false;
      for (int f : {Precipitation1Day, Precipitation10Day, Precipitation100yr10Day}) enabled_[f] = true;
      // The basis not chosen is emptied as well as shut, so its old values do not come back when
      // the option is switched again.
      for (int f : {Runoff10Day, RunoffRatio}) {
        SetText(f, "");
        colour_[f] = Colour::White;
        enabled_[f] = false;
      }
      break;
    case 5:
      runoff_ = true;
      for (int f : {Runoff10Day, RunoffRatio}) enabled_[f] = true;
      for (int f : {Precipitation1Day, Precipitation10Day, Precipitation100yr10Day}) {
        SetText(f, "");
        colour_[f] = Colour::White;
        enabled_[f] = false;
      }
      break;
    default:
      break;
  }
}

// The tests run in sequence and may hand the focus on more than once. With an index above 1,
// leaving temperature goes from 3 to 4, then 5, then 6, because the two fields between are shut.
int PshForm::EnterOrTab(int i) {
  using namespace PshField;
  DataEntered(i);
  if (i == ClimaticIndex) indexCaption_ = kIndexCaption;
  int next = i + 1;
  if (next > ArealCorrection10Day) next = Description;
  // This must come before the next test. From temperature the computed index is skipped, whereas
  // from the description with an entered index the next line sends the focus to the index, and it
  // has to stay there.
  if (next == ClimaticIndex) next = QuickReturnFlow;
  if (next == AnnualPrecipitation && !indexComputed_) next = ClimaticIndex;
  // Reached from the last precipitation field, this skips the runoff fields. It must come before
  // the next test, which sends the focus to the same field when runoff is the basis.
  if (next == Runoff10Day) next = ArealCorrection1Day;
  if (next == Precipitation1Day && runoff_) next = Runoff10Day;
  if (next == QuickReturnFlow && !enabled_[QuickReturnFlow]) next = ChannelLossFactor;
  if (next == ChannelLossFactor && !enabled_[ChannelLossFactor]) next = Rain2yr24hr;
  return next;
}

bool PshForm::TakeStabilityRainfall(const std::string& rainfall) {
  if (!rainfallTaken_.Take(rainfall)) return false;
  SetText(PshField::Rain2yr24hr, rainfall);
  return true;
}

void PshForm::SetComputedChannelLoss(const ChannelLoss& result) {
  // The text is set first, because a change of this field clears the mark, the area and the label
  // that follow.
  SetText(PshField::ChannelLossFactor, result.factor);
  mark_ = kCalculatedMark;
  da_ = result.drainageArea;
  daLabel_ = DrainageAreaLabel(da_, areaUnit_);
  DataEntered(PshField::ChannelLossFactor);
}

void PshForm::Load(const std::vector<std::string>& lines) {
  using namespace PshField;
  indexCaption_ = kIndexCaption;
  // Both options are set before any line is read, so a section without the matching values opens
  // with an entered index and the precipitation basis.
  Choose(2);
  Choose(4);
  // Set ahead of the lines, so blank columns leave 1.0 and a stored factor replaces it.
  SetText(ArealCorrection1Day, kDefaultArealCorrection);
  SetText(ArealCorrection10Day, kDefaultArealCorrection);

  // Each field is taken only when its line reaches its columns and they are not blank.
  auto take = [&](int field, const std::string& line, Columns c) {
    std::string v = ColumnValue(line, c);
    if (!v.empty()) SetText(field, v);
  };
  if (lines.size() >= 2) {
    // The description is positional: a blank line 2 is still the description.
    SetText(Description, ColumnValue(lines[1], kDescriptionCols));
  }
  if (lines.size() >= 3) {
    const std::string& l = lines[2];
    take(AnnualPrecipitation, l, Line3::AnnualPrecipitation);
    take(AnnualTemperature, l, Line3::AnnualTemperature);
    if (!Blank(AnnualPrecipitation) || !Blank(AnnualTemperature)) Choose(1);
    const std::string index = ColumnValue(l, Line3::ClimaticIndex);
    if (!index.empty()) {
      // A stored index wins over precipitation and temperature.
      Choose(2);
      SetText(ClimaticIndex, index);
    } else if (!Blank(AnnualPrecipitation) && !Blank(AnnualTemperature)) {
      // Choose(1) has just emptied the index that setting the two values produced, so it is
      // computed again.
      CalcClimaticIndex();
    }
    // These follow the index because a change of index empties the flow. With an index above 1,
    // the rules replace a stored flow by the computed one and drop a stored factor.
    take(QuickReturnFlow, l, Line3::QuickReturnFlow);
    take(ChannelLossFactor, l, Line3::ChannelLossFactor);
    take(ArealCorrection1Day, l, Line3::ArealCorrection1Day);
    take(ArealCorrection10Day, l, Line3::ArealCorrection10Day);
  }
  if (lines.size() >= 4) {
    const std::string& l = lines[3];
    take(Precipitation1Day, l, Line4::Precipitation1Day);
    take(Precipitation10Day, l, Line4::Precipitation10Day);
    take(Precipitation100yr10Day, l, Line4::Precipitation100yr10Day);
    if (!Blank(Precipitation1Day) || !Blank(Precipitation10Day) || !Blank(Precipitation100yr10Day)) Choose(4);
    take(Runoff10Day, l, Line4::Runoff10Day);
    take(RunoffRatio, l, Line4::RunoffRatio);
    // Runoff wins over precipitation.
    if (!Blank(Runoff10Day) || !Blank(RunoffRatio)) Choose(5);
    take(Rain2yr24hr, l, Line4::Rain2yr24hr);
    const std::string area = ColumnValue(l, Line4::DrainageArea);
    if (l.size() > 70 && !area.empty()) {
      mark_ = kCalculatedMark;
      da_ = area;
      daLabel_ = DrainageAreaLabel(area, areaUnit_);
    }
  }
  // Choose turned some fields white after they were set, so each filled field is checked again for
  // its final colour.
  for (int f = 1; f < kPshFields; ++f)
    if (!Blank(f)) DataEntered(f);
}

bool PshForm::AnythingEntered() const {
  using namespace PshField;
  for (int f : {Description, AnnualPrecipitation, AnnualTemperature, QuickReturnFlow, ChannelLossFactor, Rain2yr24hr,
                Precipitation1Day, Precipitation10Day, Precipitation100yr10Day, Runoff10Day, RunoffRatio})
    if (!Blank(f)) return true;
  // "1.0" alone, compared as text, is the default of the index and the correction factors.
  for (int f : {ClimaticIndex, ArealCorrection1Day, ArealCorrection10Day}) {
    // The comparison is of text, not value: 1.00 or 0.95 counts as entered, 1.0 does not.
    const std::string t = Trim(text_[f]);
    if (!t.empty() && t != kDefaultArealCorrection) return true;
  }
  return false;
}

std::vector<std::string> PshForm::SectionLines() const {
  using namespace PshField;
  if (!AnythingEntered()) return {};
  const std::string none;
  std::string header;
  AddField(header, kPshHeader, 40, false);

  std::string description(kWidth, ' ');
  AddField(description, text_[Description], kPshDescriptionLength, false);

  std::string factors(kWidth, ' ');
  // Either precipitation and temperature or the index is written, never both, and the others leave
  // their columns blank. Load finds its option from that: a filled index column means option 2,
  // otherwise a filled precipitation or temperature means option 1.
  AddReal(factors, indexComputed_ ? text_[AnnualPrecipitation] : none);
  AddReal(factors, indexComputed_ ? text_[AnnualTemperature] : none);
  AddReal(factors, indexComputed_ ? none : text_[ClimaticIndex]);
  // Computed values are not stored: they are computed again when the section is read.
  const bool qrfComputed = qrfCaption_.find(kCalculatedMark) != std::string::npos;
  AddReal(factors, qrfComputed ? none : text_[QuickReturnFlow]);
  AddReal(factors, enabled_[ChannelLossFactor] ? text_[ChannelLossFactor] : none);
  AddReal(factors, text_[ArealCorrection1Day]);
  AddReal(factors, text_[ArealCorrection10Day]);

  std::string rainfall(kWidth, ' ');
  for (int f : {Precipitation1Day, Precipitation10Day, Precipitation100yr10Day})
    AddReal(rainfall, runoff_ ? none : text_[f]);
  for (int f : {Runoff10Day, RunoffRatio}) AddReal(rainfall, runoff_ ? text_[f] : none);
  AddReal(rainfall, text_[Rain2yr24hr]);
  // The area is written only beside a channel loss factor, and last, since it fills columns 71 to
  // 80.
  if (!Blank(ChannelLossFactor) && !daLabel_.empty()) AddReal(rainfall, da_);

  return {header, description, factors, rainfall};
}

// Judges the very lines SectionLines would give to Accept, so defaults and left-out computed
// values count as they would in the file.
std::string PshForm::AcceptRefusal() const {
  return LostAtOpenRefusal(SectionLines(), kPshLineThreeFill,
                           "the 2-Yr 24-Hr Rainfall, Precipitation and Runoff values");
}

}  // namespace syl
