// The rules of the sub-area window that are not about its controls: the checks of its boxes
// and which of its boxes and detail buttons a sub-area offers.
#pragma once
#include <string>

#include "sections/watershed/SubArea.h"
#include "toolkit/FieldCheck.h"

namespace syl {

// The verdict on a box of the sub-area window (a row of kSubAreaFieldTable) and its effect on
// the table.
struct SubAreaEntry {
  bool blank = false;     // nothing to check: the box is left white and nothing is stored
  bool accepted = true;   // refused: red, not stored, the focus stays
  int colour = 0;         // red, yellow or cyan; white for a blank box
  int emptiesBox = 0;     // 51 for a non-blank box 50 and 50 for box 51, accepted or not
};

// Checks the text of box `box` in the input unit system; `hasCurrent` tells whether a sub-area
// is named, without which only the identifier is accepted.
SubAreaEntry CheckSubAreaBox(int box, const std::string& text, bool hasCurrent, bool englishUnits);

// What the sub-area window shows of its boxes 4-6 and its detail buttons.
struct SubAreaButtons {
  bool areaAndCurveNumber = true;  // boxes 4 and 5 with their captions and unit label
  bool timeOfConcentration = true; // box 6 with its caption and unit label
  bool landUse = false;            // "Land Use Details"
  bool velocity = false;           // "Tc Velocity"
  bool lag = false;                // "Tc Lag"
};

// What the rules look at besides the table.
struct SubAreaButtonInputs {
  const SubArea* current = nullptr;  // the current sub-area, none when null
  std::string identifierText;        // the identifier combo's text
  std::string box4, box5, box6;      // the boxes as they stand
  std::string areaUnit;              // the area unit label: "sq mi", else taken as sq km
};

// The largest drainage area, in square miles, for which the lag method is offered.
constexpr double kLagMaxSquareMiles = 3.125;
// Square miles in a square kilometre, as the window reckons them.
constexpr double kSquareMilesPerSquareKm = 0.3859;

// UpdateSubAreaButtons: the state after the rules run on `before`. Each rule overrides the ones
// before it, and what no rule touches stays as it was.
SubAreaButtons UpdateSubAreaButtons(SubAreaButtons before, const SubAreaButtonInputs& in);

}  // namespace syl
