// The stream cross section window: the cross sections of the STREAM CROSS SECTION section, each
// with its bankfull and low-ground elevations and its rating rows (elevation, discharge, end
// area, top width, energy-grade slope) in a grid kept sorted by elevation. The window reads
// "~Xsect.tmp" when it loads and rewrites it on Accept.
//
// Its procedures are the rating-window base's steps over the cross section's field table:
// ShowCrossSection is ShowRecord, StoreCrossSection StoreRecord, CheckCrossSectionEntry
// CheckEntry with the cross section's rules (checkBox, valueInOrder, acceptedColour),
// AdvanceCrossSectionEntry AdvanceRatingEntry, CurrentCrossSection the store's RecSelected; the
// event handlers keep their names there.
#pragma once
#include "sections/network/RatingWindow.h"

namespace syl {

class frmXsect : public RatingWindow {
  Q_OBJECT
 public:
  explicit frmXsect(QWidget* parent = nullptr);

 protected:
  // CheckCrossSectionBox in the window's unit system, on the current grid row.
  std::optional<FieldCheck> checkBox(int box, const std::string& text, bool chosen) override;
  // Discharge, end area and top width rise strictly with the elevation; the slope in any order.
  bool valueInOrder(int box, const std::string& text, const std::string* previous,
                    const std::string* next) const override;
  // The first row's slope takes its colour from the usual range, and keeps the focus on the first
  // Enter (on every Enter while blank).
  int acceptedColour(int box, const FieldCheck& check, bool& hold) const override;
};

}  // namespace syl
