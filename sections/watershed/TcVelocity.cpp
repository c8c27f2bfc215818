#include "sections/watershed/TcVelocity.h"

#include <cmath>

#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace F = SubAreaField;

const std::array<SheetSurface, 10> SheetSurfaceTable{{
    {'A', "A Smooth Surface", ".011"},
    {'B', "B Fallow (no residue)", ".05"},
    {'C', "C Cultivated < 20% residue", ".06"},
    {'D', "D Cultivated > 20% residue", ".17"},
    {'E', "E Grass (Range, short)", ".15"},
    {'F', "F Grass (Dense)", ".24"},
    {'G', "G Grass (Bermuda)", ".41"},
    {'H', "H Woods (Light)", ".4"},
    {'I', "I Woods (Dense)", ".8"},
    {'J', "J Range (Natural)", ".13"},
}};

namespace {

constexpr const char* kBlankEntry = " ";

bool IsSheetField(int k) { return k >= F::SheetLength && k <= F::SheetSurface; }
bool IsShallow1Field(int k) { return k >= F::Shallow1Length && k <= F::Shallow1Surface; }
bool IsShallow2Field(int k) { return k >= F::Shallow2Length && k <= F::Shallow2Surface; }
bool IsChannel1Field(int k) { return k >= F::Channel1Length && k <= F::Channel1Velocity; }
bool IsChannel2Field(int k) { return k >= F::Channel2Length && k <= F::Channel2Velocity; }

// Metric bounds of a length given in feet.
constexpr UnitBounds Feet(double minFt, double maxFt, double minM, double maxM) {
  return {{minFt, maxFt}, {minM, maxM}};
}

const FieldLimits kSheetLength = RangeLimits(Feet(1, 100, 0.3048, 30.48), Feet(10, 100, 3.048, 30.48));
const FieldLimits kSlope = RangeLimits(Same(0.001, 0.5), Same(0.005, 0.15));
const FieldLimits kSheetN = RangeLimits(Same(0.01, 1.0), Same(0.01, 0.8));
const FieldLimits kShallowLength = RangeLimits(Feet(1, 10000, 0.3048, 3048), Feet(10, 5000, 3.048, 1524));
const FieldLimits kChannelLength = RangeLimits(Feet(1, 100000, 3.048, 30480), Feet(10, 50000, 3.048, 15240));
const FieldLimits kChannelSlope = RangeLimits(Same(0.0001, 0.149), Same(0.0005, 0.149));
const FieldLimits kChannelN = RangeLimits(Same(0.01, 1.0), Same(0.01, 0.25));
const FieldLimits kEndArea =
    RangeLimits(Feet(1, 100000, 0.092903412, 92903.412), Feet(1, 100000, 0.092903412, 92903.412));
const FieldLimits kWettedPerimeter =
    RangeLimits(Feet(1, 1000000, 0.3048, 304800), Feet(1, 100000, 0.3048, 30480));
const FieldLimits kVelocity = RangeLimits(Feet(0.15, 20, 0.04572, 6.096), Feet(0.25, 10, 0.0762, 3.048));
const FieldLimits kNone{};

}  // namespace

bool IsSurfaceField(int field) {
  return field == F::SheetSurface || field == F::Shallow1Surface || field == F::Shallow2Surface;
}

const std::vector<std::string>& SurfaceListTexts(int field) {
  static const std::vector<std::string> sheet = [] {
    std::vector<std::string> v{kBlankEntry};
    for (const SheetSurface& s : SheetSurfaceTable) v.emplace_back(s.listText);
    return v;
  }();
  static const std::vector<std::string> shallow{kBlankEntry, "Paved", "Unpaved"};
  return field == F::SheetSurface ? sheet : shallow;
}

std::string_view SurfaceLetters(int field) { return field == F::SheetSurface ? "ABCDEFGHIJ" : "PU"; }

const FieldLimits& TcLimits(int field) {
  switch (field) {
    case F::SheetLength: return kSheetLength;
    case F::SheetSlope:
    case F::Shallow1Slope:
    case F::Shallow2Slope: return kSlope;
    case F::SheetN: return kSheetN;
    case F::Shallow1Length:
    case F::Shallow2Length: return kShallowLength;
    case F::Channel1Length:
    case F::Channel2Length: return kChannelLength;
    case F::Channel1Slope:
    case F::Channel2Slope: return kChannelSlope;
    case F::Channel1N:
    case F::Channel2N: return kChannelN;
    case F::Channel1EndArea:
    case F::Channel2EndArea: return kEndArea;
    case F::Channel1WettedPerimeter:
    case F::Channel2WettedPerimeter: return kWettedPerimeter;
    case F::Channel1Velocity:
    case F::Channel2Velocity: return kVelocity;
    default: return kNone;
  }
}

FieldCheck CheckTcField(int field, std::string_view text, bool englishUnits) {
  if (IsSurfaceField(field)) {
    const std::string t = ToUpper(Trim(text));
    if (t.empty()) return {true, Colour::White};
    return SurfaceLetters(field).find(t[0]) != std::string_view::npos ? FieldCheck{true, Colour::Cyan} : Refused();
  }
  return CheckField(TcLimits(field), text, englishUnits);
}

// ---- formulas -----------------------------------------------------------------------------

double SheetTravelTime(double n, double length, double slope, double rain2yr, bool englishUnits) {
  if (!englishUnits) {
    length /= kMetresPerFoot;
    rain2yr *= kInchesPerMm;
  }
  return 0.007 * std::pow(n * length, 0.8) / (std::sqrt(rain2yr) * std::pow(slope, 0.4));
}

double ShallowVelocity(char surface, double slope, bool englishUnits) {
  const double k = surface == 'P' ? 20.3282 : 16.1345;
  const double v = k * std::sqrt(slope);
  return englishUnits ? v : kMetresPerFoot * v;
}

double ChannelVelocity(double slope, double n, double endArea, double wettedPerimeter, bool englishUnits) {
  double r = endArea / wettedPerimeter;
  if (!englishUnits) r /= kMetresPerFoot;
  const double v = 1.49 * std::pow(r, 2.0 / 3.0) * std::sqrt(slope) / n;
  return englishUnits ? v : kMetresPerFoot * v;
}

double TravelTime(double length, double velocity) { return length / velocity / 3600; }

double RoundTo3(double x) { return RoundHalfEven(x * 1000) / 1000; }

std::string ResultText(double x) { return ResultBoxText(x, 3); }

std::string TotalText(double sum) { return FitResultBox(sum, FormatGeneral(sum, 15)); }

// ---- the window's boxes -------------------------------------------------------------------

bool TcForm::Blank(int box) const { return Trim(text(box)).empty(); }
double TcForm::Value(int box) const { return LeadingNumber(text(box)); }

void TcForm::Load(const SubArea& subArea) {
  text_[TcBox::Identifier] = subArea.field.View(F::Identifier);
  for (int k = F::SheetLength; k <= F::Channel2Velocity; ++k) {
    std::string value(subArea.field.View(static_cast<size_t>(k)));
    if (IsSurfaceField(k)) {
      if (value.empty()) {
        value = kBlankEntry;
      } else {
        const size_t at = SurfaceLetters(k).find(value[0]);
        if (at != std::string_view::npos) value = SurfaceListTexts(k)[at + 1];
      }
    }
    text_[static_cast<size_t>(k)] = std::move(value);
  }
}

void TcForm::ShowTcData(std::string_view rainGage, const std::vector<RainGage>& gages) {
  if (!gages.empty()) {
    const std::string wanted = ToUpper(Trim(rainGage));
    text_[TcBox::Rainfall].clear();
    for (const RainGage& g : gages)
      if (ToUpper(Trim(g.GageName)) == wanted) {
        text_[TcBox::Rainfall] = FormatGeneral(static_cast<double>(g.Gage2yrRain), 7);
        break;
      }
  }
  for (int k : {F::SheetSurface, F::Shallow1Surface, F::Shallow2Surface}) {
    const std::string& t = text(k);
    int entry = -1;
    if (Trim(t).empty()) {
      entry = 0;
    } else if (size_t at = SurfaceLetters(k).find(t[0]); at != std::string_view::npos) {
      entry = static_cast<int>(at) + 1;
    }
    list_[ListSlot(k)] = entry;
  }
  for (int k : {F::SheetLength, F::Shallow1Length, F::Shallow2Length, F::Channel1Length, F::Channel2Length})
    ComputeTravelTimes(k);
}

void TcForm::TakeDamDesignRainfall(const std::optional<std::string>& principal,
                                   const std::optional<std::string>& stability) {
  if (principal) text_[TcBox::Rainfall] = *principal;
  if (stability) text_[TcBox::Rainfall] = *stability;
  CheckTcEntry(F::SheetLength);
  colour_[F::SheetLength] = Colour::White;
}

bool TcForm::RainfallShown() const { return Value(TcBox::Rainfall) > 0; }

void TcForm::LeaveList(int field) {
  const int entry = listEntry(field);
  const std::vector<std::string>& texts = SurfaceListTexts(field);
  text_[static_cast<size_t>(field)] =
      entry >= 0 && entry < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(entry)] : std::string();
  CheckTcEntry(field);
}

void TcForm::EmptySegmentResults(int k) {
  if (IsSheetField(k)) {
    text_[F::SheetTime].clear();
  } else if (IsShallow1Field(k)) {
    text_[F::Shallow1Velocity].clear();
    text_[F::Shallow1Time].clear();
  } else if (IsShallow2Field(k)) {
    text_[TcBox::Shallow2Velocity].clear();
    text_[TcBox::Shallow2Time].clear();
  } else if (IsChannel1Field(k)) {
    text_[F::Channel1Time].clear();
    if (k != F::Channel1Velocity) text_[F::Channel1Velocity].clear();
  } else if (IsChannel2Field(k)) {
    text_[TcBox::Channel2Time].clear();
    if (k != F::Channel2Velocity) text_[F::Channel2Velocity].clear();
  }
}

bool TcForm::CheckTcEntry(int k) {
  // A given channel velocity replaces the long form: its four fields are emptied. Only a
  // velocity that holds text does so, so a key in an empty velocity box loses no entry.
  if (k == F::Channel1Velocity && !Blank(k))
    for (int f = F::Channel1Slope; f <= F::Channel1WettedPerimeter; ++f) text_[static_cast<size_t>(f)].clear();
  if (k == F::Channel2Velocity && !Blank(k))
    for (int f = F::Channel2Slope; f <= F::Channel2WettedPerimeter; ++f) text_[static_cast<size_t>(f)].clear();

  const bool channel = IsChannel1Field(k) || IsChannel2Field(k);
  auto& box = text_[static_cast<size_t>(k)];
  if (Blank(k)) {
    colour_[static_cast<size_t>(k)] = Colour::White;
    if (channel) EmptySegmentResults(k);
    ComputeTravelTimes(k);
    return true;
  }
  if (IsSurfaceField(k)) box = std::string(1, ToUpper(Trim(box))[0]);

  const FieldCheck verdict = CheckTcField(k, box, english_);
  if (!verdict.accepted) {
    colour_[static_cast<size_t>(k)] = Colour::Red;
    text_[F::VelocityTc].clear();
    EmptySegmentResults(k);
    return false;
  }
  if (k == F::SheetSurface) text_[F::SheetN].clear();  // the surface's n takes the place of a typed n
  if (k == F::SheetN) {                                  // a typed n takes the place of the surface
    text_[F::SheetSurface].clear();
    list_[ListSlot(F::SheetSurface)] = 0;
  }
  colour_[static_cast<size_t>(k)] = verdict.colour;
  if (channel) EmptySegmentResults(k);
  ComputeTravelTimes(k);
  return true;
}

void TcForm::ComputeSheet() {
  auto usable = [this](int box) {
    const std::string t = Trim(text(box));
    return !t.empty() && t != ".";
  };
  std::string& out = text_[F::SheetTime];
  if (Blank(TcBox::Rainfall) || Value(TcBox::Rainfall) <= 0 || !usable(F::SheetLength) || !usable(F::SheetSlope) ||
      (Blank(F::SheetN) && Blank(F::SheetSurface))) {
    out.clear();
    return;
  }
  // The n is held in single precision, as the table shows it or as typed.
  double n = Value(F::SheetN);
  const std::string& surface = text(F::SheetSurface);
  if (!surface.empty())
    for (const SheetSurface& s : SheetSurfaceTable)
      if (s.letter == surface[0]) n = LeadingNumber(s.n);
  n = static_cast<float>(n);
  out = ResultText(
      SheetTravelTime(n, Value(F::SheetLength), Value(F::SheetSlope), Value(TcBox::Rainfall), english_));
}

void TcForm::ComputeShallow(int length, int slope, int surface, int velocity, int time) {
  std::string& v = text_[static_cast<size_t>(velocity)];
  std::string& t = text_[static_cast<size_t>(time)];
  if (Blank(length) || Blank(slope) || Blank(surface)) {
    v.clear();
    t.clear();
    return;
  }
  const char kind = text(surface)[0];
  if (kind == 'P' || kind == 'U') v = ResultText(ShallowVelocity(kind, Value(slope), english_));
  const std::string shown = Trim(v);
  // The travel time follows from the velocity as shown, rounded.
  t = shown.empty() || shown == "0" ? std::string() : ResultText(TravelTime(Value(length), Value(velocity)));
}

void TcForm::ComputeChannel(int first, bool velocityField) {
  const int length = first, slope = first + 1, n = first + 2, area = first + 3, wp = first + 4, velocity = first + 5;
  const int time = first == F::Channel1Length ? int{F::Channel1Time} : TcBox::Channel2Time;
  std::string& v = text_[static_cast<size_t>(velocity)];
  std::string& t = text_[static_cast<size_t>(time)];
  auto timeFromVelocity = [&] {
    t = Blank(velocity) || Value(velocity) == 0 ? std::string() : ResultText(TravelTime(Value(length), Value(velocity)));
  };
  if (velocityField) {
    if (Blank(length) || Blank(velocity))
      t.clear();
    else
      timeFromVelocity();
    return;
  }
  // The second channel's long form needs its length too; the first one's takes a blank as 0.
  const bool longForm = !Blank(slope) && !Blank(n) && !Blank(area) && !Blank(wp) &&
                        (first == F::Channel1Length || !Blank(length));
  if (longForm) {
    v = ResultText(ChannelVelocity(Value(slope), Value(n), Value(area), Value(wp), english_));
    timeFromVelocity();
  } else if (Blank(velocity) || Value(velocity) == 0) {
    v.clear();
    t.clear();
  } else {
    timeFromVelocity();
  }
}

void TcForm::ComputeTotal() {
  double sum = 0;
  bool any = false;
  for (int box : {int{F::SheetTime}, int{F::Shallow1Time}, int{F::Channel1Time}, TcBox::Shallow2Time, TcBox::Channel2Time})
    if (!Blank(box)) {
      any = true;
      sum += Value(box);
    }
  text_[F::VelocityTc] = any ? TotalText(sum) : std::string();
}

void TcForm::ComputeTravelTimes(int k) {
  if (IsSheetField(k))
    ComputeSheet();
  else if (IsShallow1Field(k))
    ComputeShallow(F::Shallow1Length, F::Shallow1Slope, F::Shallow1Surface, F::Shallow1Velocity, F::Shallow1Time);
  else if (IsShallow2Field(k))
    ComputeShallow(F::Shallow2Length, F::Shallow2Slope, F::Shallow2Surface, TcBox::Shallow2Velocity,
                   TcBox::Shallow2Time);
  else if (IsChannel1Field(k))
    ComputeChannel(F::Channel1Length, k == F::Channel1Velocity);
  else if (IsChannel2Field(k))
    ComputeChannel(F::Channel2Length, k == F::Channel2Velocity);
  ComputeTotal();
}

int TcForm::NextField(int k) const {
  auto anyText = [this](int from, int to) {
    for (int f = from; f <= to; ++f)
      if (!Blank(f)) return true;
    return false;
  };
  const int next = k + 1;
  if (next == F::Channel2Velocity && anyText(F::Channel2Slope, F::Channel2WettedPerimeter)) return F::SheetLength;
  if (next > F::Channel2Velocity) return F::SheetLength;
  if (next == F::SheetN && !Blank(F::SheetSurface)) return F::SheetSurface;
  if (next == F::SheetSurface && !Blank(F::SheetN)) return F::Shallow1Length;
  if (next == F::Channel1Length) return F::Shallow2Length;
  if (next == F::Channel2Length) return F::Channel1Length;
  if (next == F::Shallow1Velocity) return F::Channel2Length;
  if (next == F::Channel1Velocity && anyText(F::Channel1Slope, F::Channel1WettedPerimeter)) return F::Channel2Length;
  return next;
}

void TcForm::DeleteDetails() {
  for (int k = 2; k < kTcBoxes; ++k) text_[static_cast<size_t>(k)].clear();
  list_ = {0, 0, 0};
}

void TcForm::StoreInto(SubArea& subArea) const {
  auto store = [&](int k) {
    std::string value = text(k);
    if (IsSurfaceField(k) && value.size() > 1) value.resize(1);
    subArea.field.Set(static_cast<size_t>(k), value);
  };
  for (int k = F::SheetLength; k <= F::VelocityTc; ++k) store(k);
  for (int k = F::Shallow2Length; k <= F::Channel2Velocity; ++k) store(k);
}

}  // namespace syl
