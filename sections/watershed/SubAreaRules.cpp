#include "sections/watershed/SubAreaRules.h"

#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

namespace F = SubAreaField;

bool HoldsText(const std::string& s) { return !Trim(s).empty(); }
bool Present(const SubArea& a, int f) { return HoldsText(a.field[static_cast<size_t>(f)]); }

struct BoxLimits {
  int box;
  double min, max;            // refused outside
  double usualMin, usualMax;  // yellow outside
};
// The same in English and metric units.
constexpr BoxLimits kLimits[] = {
    {F::DrainageArea, 0.00015, 1000000, 0.00015, 25},
    {F::CurveNumber, 30, 100, 30, 100},
    {F::Tc, 0.01, 50, 0.01, 24},
    {F::CnAdjustArc, 1, 3, 1, 3},
    {F::CnReduction, 1, 14, 1, 14},
};

}  // namespace

SubAreaEntry CheckSubAreaBox(int box, const std::string& text, bool hasCurrent) {
  SubAreaEntry r;
  if (!HoldsText(text)) {
    r.blank = true;
    r.colour = Colour::White;
    return r;
  }
  if (box == F::CnAdjustArc) r.emptiesBox = F::CnReduction;
  if (box == F::CnReduction) r.emptiesBox = F::CnAdjustArc;
  bool hard = true;
  bool usual = true;
  for (const BoxLimits& l : kLimits) {
    if (l.box != box) continue;
    CheckRange(false, l.min, l.max, text, hard);
    if (hard) CheckRange(false, l.usualMin, l.usualMax, text, usual);
  }
  if (box != F::Identifier && !hasCurrent) hard = false;
  r.accepted = hard;
  r.colour = !hard ? Colour::Red : usual ? Colour::Cyan : Colour::Yellow;
  return r;
}

SubAreaButtons UpdateSubAreaButtons(SubAreaButtons s, const SubAreaButtonInputs& in) {
  const bool box4 = HoldsText(in.box4);
  const bool box5 = HoldsText(in.box5);
  const bool box6 = HoldsText(in.box6);
  if (const SubArea* a = in.current) {
    // Land uses give the area and the curve number.
    if (a->firstLandUse > 0) {
      s.areaAndCurveNumber = false;
      s.landUse = s.velocity = s.lag = true;
    } else {
      s.areaAndCurveNumber = true;
      if (box4 || box5) s.landUse = false;
    }
    // Velocity-method segments give the time of concentration.
    if (Present(*a, F::SheetLength) || Present(*a, F::Shallow1Length) || Present(*a, F::Channel1Length)) {
      s.landUse = s.velocity = s.lag = true;
      s.timeOfConcentration = false;
    } else {
      s.timeOfConcentration = true;
      if (box6) {
        s.velocity = s.lag = false;
      } else if (box4 && box5) {
        s.velocity = s.lag = true;
      }
    }
    // The lag method holds for small areas only.
    bool tooLarge = false;
    if (box4) {
      double sqmi = LeadingNumber(in.box4);
      if (in.areaUnit != "sq mi") sqmi *= kSquareMilesPerSquareKm;
      tooLarge = sqmi > kLagMaxSquareMiles;
      if (tooLarge) s.lag = false;
    }
    if (Present(*a, F::LagLength)) {
      s.landUse = s.lag = true;
      s.velocity = s.timeOfConcentration = false;
    } else if (Present(*a, F::VelocityTc) || Present(*a, F::SheetLength) || Present(*a, F::Shallow1Length) ||
               Present(*a, F::Channel1Length) || Present(*a, F::Shallow2Length) || Present(*a, F::Channel2Length)) {
      s.landUse = s.velocity = true;
      s.lag = s.timeOfConcentration = false;
    } else if (Present(*a, F::Identifier)) {
      s.landUse = s.velocity = true;
      if (!tooLarge) s.lag = true;
    }
  }
  if (!HoldsText(in.identifierText)) s.landUse = s.velocity = s.lag = false;
  if (box4) s.landUse = false;
  if (box6 && s.timeOfConcentration) s.velocity = s.lag = false;
  return s;
}

}  // namespace syl
