/*
 * Works out a sub-area's time of concentration from the travel times of sheet, shallow and channel
 * flow, and runs the window's boxes around those formulas. Every box is held as text in text_,
 * with its colour in colour_ and the chosen surface entries in list_, and the formulas read their
 * inputs back from that text. Load must come before ShowTcData, which finds the list entries from
 * the loaded text and recomputes the results. After that an edit goes through CheckTcEntry, which
 * settles which boxes replace each other before ComputeTravelTimes renews the segment and the
 * total. StoreInto writes the stored fields back to a sub-area.
 */
#include "sections/watershed/TcVelocity.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace F = SubAreaField;

// The rows must stay in the order of the letters in SurfaceLetters, because a letter's position
// there is used to pick the row's list text. The n is text that ComputeSheet parses when the
// surface is used.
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

// Entry 0 of both surface lists, so a surface letter at position p stands at entry p + 1.
constexpr const char* kBlankEntry = " ";

// Whether field k is a channel's given velocity: in its short form, not in its long one.
bool IsGivenVelocity(const TcSegment& s, int k) {
  const SubAreaLine& l = kSubAreaLines[s.line];
  return HoldsField(l.shortForm, k) && !HoldsField(l.fields, k);
}

// The fields a channel's given velocity takes the place of: the long form's that the short
// form lacks (slope, n, end area, wetted perimeter).
template <typename Each>
void ForEachHydraulicField(const TcSegment& s, Each each) {
  const SubAreaLine& l = kSubAreaLines[s.line];
  // A line without a short form has no given velocity. Going on would pass every field of the line
  // to the callback.
  if (l.shortForm.empty()) return;
  for (const FieldSpec& f : l.fields)
    if (!HoldsField(l.shortForm, f.field)) each(f.field);
}

// The sub-area fields the window loads and stores: its entries, the results a sub-area keeps
// and the total.
const std::vector<int>& StoredFields() {
  // Built once, on the first call. A segment's velocity or time joins the entries only if it is a
  // computed sub-area field and not a segment field already; the other result boxes live in the
  // window alone and are recomputed.
  static const std::vector<int> fields = [] {
    std::vector<int> v(kTcEntries.begin(), kTcEntries.end());
    for (const TcSegment& s : kTcSegments)
      for (int box : {s.velocity, s.time})
        if (!IsSegmentField(box) && std::find(std::begin(kComputedSubAreaFields), std::end(kComputedSubAreaFields), box) !=
                                   std::end(kComputedSubAreaFields))
          v.push_back(box);
    v.push_back(F::VelocityTc);
    return v;
  }();
  return fields;
}

}  // namespace

bool IsSurfaceField(int field) {
  const FieldSpec* row = TcEntryRow(field);
  return row && row->kind == FieldKind::Code;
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

// A field without a row or without limits gets the static empty limits, so the returned reference
// stays valid in either case.
const FieldLimits& TcLimits(int field) {
  static constexpr FieldLimits kNone{};
  const FieldSpec* row = TcEntryRow(field);
  return row && row->limits ? *row->limits : kNone;
}

FieldCheck CheckTcField(int field, std::string_view text, bool englishUnits) {
  if (IsSurfaceField(field)) {
    // Only the first letter counts, after trimming and upper-casing: " paved" passes as P, while
    // "X" is refused. A blank surface is accepted and left white.
    const std::string t = ToUpper(Trim(text));
    if (t.empty()) return {true, Colour::White};
    return SurfaceLetters(field).find(t[0]) != std::string_view::npos ? FieldCheck{true, Colour::Cyan} : Refused();
  }
  return CheckField(TcLimits(field), text, englishUnits);
}

// ---- formulas -----------------------------------------------------------------------------

double SheetTravelTime(double n, double length, double slope, double rain2yr, bool englishUnits) {
  // The formula works in feet and inches, so metric input is converted first; the result is in
  // hours either way. With n 0.24, length 100 ft, slope 0.01 and 3 in of rain it gives about 0.324
  // h.
  if (!englishUnits) {
    length /= kMetresPerFoot;
    rain2yr *= kInchesPerMm;
  }
  return 0.007 * std::pow(n * length, 0.8) / (std::sqrt(rain2yr) * std::pow(slope, 0.4));
}

double ShallowVelocity(char surface, double slope, bool englishUnits) {
  // Any letter but P takes the unpaved factor, so the caller has to rule out other letters. The
  // factors give feet per second: a paved slope of 0.04 gives 20.3282 * 0.2, about 4.07 ft/s.
  const double k = surface == 'P' ? 20.3282 : 16.1345;
  const double v = k * std::sqrt(slope);
  return englishUnits ? v : kMetresPerFoot * v;
}

double ChannelVelocity(double slope, double n, double endArea, double wettedPerimeter, bool englishUnits) {
  // The hydraulic radius, brought to feet because the factor 1.49 belongs to the English form of
  // Manning's equation. With radius 1 ft, slope 0.01 and n 0.05 the velocity is 1.49 * 0.1 / 0.05
  // = 2.98 ft/s.
  double r = endArea / wettedPerimeter;
  if (!englishUnits) r /= kMetresPerFoot;
  const double v = 1.49 * std::pow(r, 2.0 / 3.0) * std::sqrt(slope) / n;
  return englishUnits ? v : kMetresPerFoot * v;
}

// Hours, from a length and a velocity in the same length unit, so no conversion is needed: 3600 ft
// at 2 ft/s take 0.5 h. The velocity must not be 0.
double TravelTime(double length, double velocity) { return length / velocity / 3600; }

double RoundTo3(double x) { return RoundHalfEven(x * 1000) / 1000; }

std::string ResultText(double x) { return ResultBoxText(x, 3); }

// Asking for 15 digits keeps the binary residue of the addition out of the text; in 0.1 + 0.2 it
// first appears in the 17th digit.
std::string TotalText(double sum) { return FitResultBox(sum, FormatGeneral(sum, 15)); }

// ---- the window's boxes -------------------------------------------------------------------

bool TcForm::Blank(int box) const { return Trim(text(box)).empty(); }
double TcForm::Value(int box) const { return LeadingNumber(text(box)); }

void TcForm::Load(const SubArea& subArea) {
  text_[TcBox::Identifier] = subArea.field.View(F::Identifier);
  for (int k : StoredFields()) {
    std::string value(subArea.field.View(static_cast<size_t>(k)));
    if (IsSurfaceField(k)) {
      if (value.empty()) {
        value = kBlankEntry;
      } else {
        // A stored letter becomes its list text: B is at position 1, so entry 2, "B Fallow (no
        // residue)". A letter not in the list stays as it is, and ShowTcData then selects no entry
        // for it.
        const size_t at = SurfaceLetters(k).find(value[0]);
        if (at != std::string_view::npos) value = SurfaceListTexts(k)[at + 1];
      }
    }
    text_[static_cast<size_t>(k)] = std::move(value);
  }
}

void TcForm::ShowTcData(std::string_view rainGage, const std::vector<RainGage>& gages) {
  // Without gages the rainfall box keeps its text; with gages but no matching name it ends up
  // empty. Names match regardless of case and outer spaces, and the first match wins. This has to
  // precede the recomputation below, since the sheet time depends on the rainfall.
  if (!gages.empty()) {
    const std::string wanted = ToUpper(Trim(rainGage));
    text_[TcBox::Rainfall].clear();
    for (const RainGage& g : gages)
      if (ToUpper(Trim(g.GageName)) == wanted) {
        text_[TcBox::Rainfall] = FormatGeneral(static_cast<double>(g.Gage2yrRain), 7);
        break;
      }
  }
  for (int k : kTcEntries) {
    if (!IsSurfaceField(k)) continue;
    const std::string& t = text(k);
    // -1 means that no list entry fits the text, 0 is the blank entry.
    int entry = -1;
    if (Trim(t).empty()) {
      entry = 0;
    } else if (size_t at = SurfaceLetters(k).find(t[0]); at != std::string_view::npos) {
      entry = static_cast<int>(at) + 1;
    }
    list_[ListSlot(k)] = entry;
  }
  // The first long-form field stands for its whole segment. It never counts as a given velocity,
  // so a channel tries its long form first and falls back on the velocity in its box.
  for (const TcSegment& s : kTcSegments) ComputeTravelTimes(kSubAreaLines[s.line].fields.front().field);
}

void TcForm::TakeDamDesignRainfall(const std::optional<std::string>& principal,
                                   const std::optional<std::string>& stability) {
  // When both values are present the stability one stays, being written last.
  if (principal) text_[TcBox::Rainfall] = *principal;
  if (stability) text_[TcBox::Rainfall] = *stability;
  // Checking the sheet length serves to recompute the sheet time and the total with the new
  // rainfall. The colour this check sets is then taken off again.
  CheckTcEntry(F::SheetLength);
  colour_[F::SheetLength] = Colour::White;
}

bool TcForm::RainfallShown() const { return Value(TcBox::Rainfall) > 0; }

void TcForm::LeaveList(int field) {
  const int entry = listEntry(field);
  const std::vector<std::string>& texts = SurfaceListTexts(field);
  // An entry outside the list, such as -1, gives an empty text. Otherwise the check below cuts the
  // list text to its letter, "C Cultivated < 20% residue" to "C".
  text_[static_cast<size_t>(field)] =
      entry >= 0 && entry < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(entry)] : std::string();
  CheckTcEntry(field);
}

void TcForm::EmptySegmentResults(int k) {
  const TcSegment* s = SegmentOf(k);
  if (!s) return;
  text_[static_cast<size_t>(s->time)].clear();
  // A velocity of 0 marks a segment without a velocity box. When k is the velocity box itself it
  // is spared, or the entry just typed would be lost.
  if (s->velocity != 0 && k != s->velocity) text_[static_cast<size_t>(s->velocity)].clear();
}

bool TcForm::CheckTcEntry(int k) {
  const TcSegment* segment = SegmentOf(k);
  // A given channel velocity replaces the long form: its four fields are emptied. Only a
  // velocity that holds text does so, so a key in an empty velocity box loses no entry.
  if (segment && IsGivenVelocity(*segment, k) && !Blank(k))
    ForEachHydraulicField(*segment, [this](int f) { text_[static_cast<size_t>(f)].clear(); });

  // A channel's results are emptied before recomputing because ComputeChannel falls back on
  // whatever velocity stands in the box. After the slope is blanked, a velocity computed earlier
  // would otherwise pass for a given one and still yield a time.
  const bool channel = segment && segment->flow == TcFlow::Channel;
  auto& box = text_[static_cast<size_t>(k)];
  if (Blank(k)) {
    colour_[static_cast<size_t>(k)] = Colour::White;
    if (channel) EmptySegmentResults(k);
    ComputeTravelTimes(k);
    return true;
  }
  // The blank case has returned above, so there is a first character to take.
  if (IsSurfaceField(k)) box = std::string(1, ToUpper(Trim(box))[0]);

  const FieldCheck verdict = CheckTcField(k, box, english_);
  if (!verdict.accepted) {
    // The refused text stays in its box. The total goes along with the segment's results, as it
    // may include the time just emptied, and nothing is recomputed here.
    colour_[static_cast<size_t>(k)] = Colour::Red;
    text_[F::VelocityTc].clear();
    EmptySegmentResults(k);
    return false;
  }
  // Blank entries have already returned, so emptying one box of this pair does not clear the
  // other.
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
    // A lone decimal point holds text but no number, so it counts as missing.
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
  // A surface overrides the typed n. Its first character is the letter both in the full list text
  // that Load leaves and in the single letter that CheckTcEntry leaves; the blank entry matches no
  // row, so the typed n holds.
  const std::string& surface = text(F::SheetSurface);
  if (!surface.empty())
    for (const SheetSurface& s : SheetSurfaceTable)
      if (s.letter == surface[0]) n = LeadingNumber(s.n);
  n = static_cast<float>(n);
  out = ResultText(
      SheetTravelTime(n, Value(F::SheetLength), Value(F::SheetSlope), Value(TcBox::Rainfall), english_));
}

void TcForm::ComputeShallow(const TcSegment& s) {
  const int length = s.shallow.length, slope = s.shallow.slope, surface = s.shallow.surface, velocity = s.velocity;
  std::string& v = text_[static_cast<size_t>(velocity)];
  std::string& t = text_[static_cast<size_t>(s.time)];
  if (Blank(length) || Blank(slope) || Blank(surface)) {
    v.clear();
    t.clear();
    return;
  }
  const char kind = text(surface)[0];
  // With any other letter the velocity box keeps its text, and the time below follows from that.
  if (kind == 'P' || kind == 'U') v = ResultText(ShallowVelocity(kind, Value(slope), english_));
  const std::string shown = Trim(v);
  // The travel time follows from the velocity as shown, rounded.
  t = shown.empty() || shown == "0" ? std::string() : ResultText(TravelTime(Value(length), Value(velocity)));
}

void TcForm::ComputeChannel(const TcSegment& s, bool velocityField) {
  const ChannelFields& c = s.channel;
  const int length = c.length, slope = c.slope, n = c.n, area = c.endArea, wp = c.wettedPerimeter, velocity = c.velocity;
  std::string& v = text_[static_cast<size_t>(velocity)];
  std::string& t = text_[static_cast<size_t>(s.time)];
  // Reads the velocity back from its box, so the long form has to write it there first. A blank or
  // zero velocity gives a blank time instead of a division by zero.
  auto timeFromVelocity = [&] {
    t = Blank(velocity) || Value(velocity) == 0 ? std::string() : ResultText(TravelTime(Value(length), Value(velocity)));
  };
  // When the given velocity is the box being handled, the long form is not tried and the velocity
  // text is left alone.
  if (velocityField) {
    if (Blank(length) || Blank(velocity))
      t.clear();
    else
      timeFromVelocity();
    return;
  }
  // The second channel's long form needs its length too; the first one's takes a blank as 0.
  const bool longForm = !Blank(slope) && !Blank(n) && !Blank(area) && !Blank(wp) &&
                        (length == F::Channel1Length || !Blank(length));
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
  // Tells "no times at all" from a sum of 0: with all five boxes blank the total is blank, not 0.
  // The terms are the times as shown, so 0.324 and 0.068 add up to 0.392.
  bool any = false;
  for (int box : {int{F::SheetTime}, int{F::Shallow1Time}, int{F::Channel1Time}, TcBox::Shallow2Time, TcBox::Channel2Time})
    if (!Blank(box)) {
      any = true;
      sum += Value(box);
    }
  text_[F::VelocityTc] = any ? TotalText(sum) : std::string();
}

void TcForm::ComputeTravelTimes(int k) {
  if (const TcSegment* s = SegmentOf(k)) {
    switch (s->flow) {
      case TcFlow::Sheet: ComputeSheet(); break;
      case TcFlow::Shallow: ComputeShallow(*s); break;
      case TcFlow::Channel: ComputeChannel(*s, IsGivenVelocity(*s, k)); break;
    }
  }
  // Runs even when k belongs to no segment, and after the segment's own time is written, which the
  // sum reads.
  ComputeTotal();
}

// The next entry in the lines' order, the first after the last, passing over one box at most:
// a channel's given velocity while a field it takes the place of holds text, the sheet's n
// while its surface holds text, and the surface while the n does.
int TcForm::NextField(int k) const {
  constexpr size_t n = kTcEntries.size();
  auto after = [](int box) {
    const auto at = std::find(kTcEntries.begin(), kTcEntries.end(), box);
    // A box that is not an entry leads to the first entry; the remainder wraps the last one round
    // to the first.
    return at == kTcEntries.end() ? kTcEntries.front() : kTcEntries[static_cast<size_t>(at - kTcEntries.begin() + 1) % n];
  };
  const int next = after(k);
  if (const TcSegment* s = SegmentOf(next); s && IsGivenVelocity(*s, next)) {
    bool longForm = false;
    ForEachHydraulicField(*s, [&](int f) { longForm = longForm || !Blank(f); });
    if (longForm) return after(next);
  }
  // Returns the surface directly, which relies on it following n in the entry order.
  if (next == F::SheetN && !Blank(F::SheetSurface)) return F::SheetSurface;
  if (next == F::SheetSurface && !Blank(F::SheetN)) return after(F::SheetSurface);
  return next;
}

void TcForm::DeleteDetails() {
  // Boxes 0 and 1 keep their text. The sub-area itself is untouched until StoreInto runs.
  for (int k = 2; k < kTcBoxes; ++k) text_[static_cast<size_t>(k)].clear();
  list_.fill(0);
}

void TcForm::StoreInto(SubArea& subArea) const {
  auto store = [&](int k) {
    std::string value = text(k);
    // List texts shrink to the letter that Load expands again, "Paved" to "P". Empty boxes are
    // written too, so a deleted detail also replaces its stored value.
    if (IsSurfaceField(k) && value.size() > 1) value.resize(1);
    subArea.field.Set(static_cast<size_t>(k), value);
  };
  for (int k : StoredFields()) store(k);
}

}  // namespace syl
