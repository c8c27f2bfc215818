// The time of concentration of a sub-area by the lag equation, from its watershed length, its
// average watershed slope (entered, or computed from the contour lines) and its runoff curve
// number adjusted for the antecedent runoff condition; with the checks of the lag window's boxes.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "toolkit/FieldCheck.h"

namespace syl {

// ---- curve-number adjustment for antecedent runoff condition ---------------------------------

// One row of the curve numbers of the three antecedent runoff conditions: ARC II is the curve
// number as entered, ARC I its dry and ARC III its wet counterpart.
struct ArcRow {
  double arc2 = 0;
  double arc1 = 0;
  double arc3 = 0;
};
constexpr int kArcRows = 71;  // ARC II 30 to 100
using ArcTable = std::array<ArcRow, kArcRows>;

// Fills the table with its fixed rows 0 (ARC II 30) to 70 (ARC II 100).
void LoadArcTable(ArcTable& table);

// The curve number cn adjusted as the sub-area window's boxes ask: `reduction` ("CN Reduction:")
// lowers it by its value and takes precedence whenever it is not blank, even when it reads as 0;
// otherwise `arc` ("CN Adjustment Based on ARC:"), from 1 (dry) through 2 (as entered) to 3 (wet),
// interpolates in the table within and between its rows, for 30 <= cn <= 100 and an ARC of 1
// to 3 only. Both texts are read as their leading number, which stops at an inner blank. The
// result is neither rounded nor bounded.
double AdjustCurveNumber(const ArcTable& table, double cn, std::string_view reduction, std::string_view arc);

// ---- the lag window's boxes ------------------------------------------------------------------

// The boxes are numbered by the sub-area fields they show: the entries are the rows of the
// LAG TC line (kLagTcLine in SubArea.h), in its order, and the result is field 48.
namespace LagBox {
enum : int {
  Identifier = 1,
  Length = 44,           // watershed length
  Slope = 45,            // watershed slope, %, entered
  ContourLength = 46,    // total length of the contour lines
  ContourInterval = 47,  // contour interval
  Tc = 48,               // the computed time of concentration, hours
};
}  // namespace LagBox

// The limits of an entry box (its row of kLagTcLine; no usual range).
const FieldLimits& LagLimits(int box);

// Whether an entry box takes entries under the option chosen: the slope with the slope entered,
// the contour length and interval with the slope from the contours, every other box always.
bool LagBoxEnabled(int box, bool contourOption);

// The box Enter or Tab leads to from box `box`: the next one the option leaves enabled, in the
// line's order, the first after the last: 44, 45, 44 with the entered slope and 44, 46, 47, 44
// with the slope from the contours.
int NextLagBox(int box, bool contourOption);

// The caption label of an entry box and its help entry's number ("ARTL n"): 12 to 15 for the
// length, slope, contour length and interval, the field's own number for any other.
int LagLabelOf(int box);

// ---- the computation -------------------------------------------------------------------------

// The texts of the slope label.
extern const char* const kSlopeLabelAtOption;    // "Watershed Slope (%)" and 25 blanks
extern const char* const kSlopeLabelComputed;    // "Watershed Slope (%)" and 30 blanks
extern const char* const kSlopeLabelValue;       // "Watershed Slope (%) :" and 14 blanks, the slope follows
                                                 // (written as the Tc box is)
extern const char* const kSlopeLabelNoArea;      // "... :         Unable to compute"

// Hours from the lag equation, L^0.8 (1000 / CN' - 9)^0.7 / (K Y^0.5), with K 1140 for a length
// in feet and 440.7639 in metres. NaN when it has no value: a length, slope or curve number not
// above 0, a curve-number term not above 0, or a result that is not finite.
double LagTime(double length, double slopePercent, double adjustedCN, bool englishUnits);

// The average slope in percent from the contour lines: 100 x interval x length over the area
// (square miles or square kilometres, converted to square feet or square metres).
double ContourSlope(double interval, double contourLength, double area, bool englishUnits);

// What the computation reads: the lag window's boxes, the sub-area window's boxes 4, 5, 50 and 51
// as they stand, and the land-use results the land-use window published for the sub-area.
struct LagInputs {
  std::string length{}, slope{}, contourLength{}, contourInterval{};  // boxes 44-47
  bool contourOption = false;
  std::string area{}, curveNumber{}, arc{}, reduction{};  // the sub-area window's boxes 4, 5, 50, 51
  double weightedCN = 0;
  double landUseArea = 0;
  bool englishUnits = true;
};

struct LagResult {
  std::string tc;          // the Tc box's text, empty when there is no value or it would not fit
  bool labelSet = false;   // the slope label changes to `label`
  std::string label;
};

// ComputeLagTc: the slope label and the Tc box after a computation. Values are read from the
// boxes whatever their colours. A curve number of 0 (blank, zero or not a number) takes the
// published weighted curve number and land-use area in place of boxes 5 and 4.
LagResult ComputeLag(const ArcTable& table, const LagInputs& in);

}  // namespace syl
