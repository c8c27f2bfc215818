#include "sections/watershed/SubAreaRules.h"

#include "toolkit/FieldCheck.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

namespace F = SubAreaField;

bool HoldsText(std::string_view s) { return !IsBlankText(s); }

}  // namespace

SubAreaEntry CheckSubAreaBox(int box, const std::string& text, bool hasCurrent, bool englishUnits) {
  SubAreaEntry r;
  if (!HoldsText(text)) {
    r.blank = true;
    r.colour = Colour::White;
    return r;
  }
  if (box == F::CnAdjustArc) r.emptiesBox = F::CnReduction;
  if (box == F::CnReduction) r.emptiesBox = F::CnAdjustArc;
  // The box numbers are the field numbers.
  FieldCheck c = CheckField(LimitsOf(kSubAreaFieldTable, box), text, englishUnits);
  if (box != F::Identifier && !hasCurrent) c = Refused();
  r.accepted = c.accepted;
  r.colour = c.colour;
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
    // Velocity-method segments give the time of concentration: any field of theirs, as the
    // writer counts them, so that no box takes a time the file would not keep.
    if (HasSegments(*a)) {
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
    if (FieldPresent(*a, F::LagLength)) {
      s.landUse = s.lag = true;
      s.velocity = s.timeOfConcentration = false;
    } else if (FieldPresent(*a, F::VelocityTc) || HasSegments(*a)) {
      s.landUse = s.velocity = true;
      s.lag = s.timeOfConcentration = false;
    } else if (FieldPresent(*a, F::Identifier)) {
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
