// The stream cross section window: the cross sections of the STREAM CROSS SECTION section, each
// with its bankfull and low-ground elevations and its rating rows (elevation, discharge, end
// area, top width, energy-grade slope) in a grid kept sorted by elevation. The window reads
// "~Xsect.tmp" when it loads and rewrites it on Accept.
#pragma once
#include "sections/network/RatingWindow.h"

namespace syl {

class frmXsect : public RatingWindow {
  Q_OBJECT
 public:
  explicit frmXsect(QWidget* parent = nullptr);

  void ShowCrossSection(int k) { ShowRecord(k); }
  // Checks box `index` and paints it; a refused or held entry sets index to the box before it in
  // the entry order.
  void CheckCrossSectionEntry(int& index);
  void StoreCrossSection() { StoreRecord(); }

  // The cross section the identifier box names; 0 = none.
  int CurrentCrossSection() const { return store_.RecSelected; }

 protected:
  void CheckEntry(int& index) override { CheckCrossSectionEntry(index); }
  // Leaving the identifier box checks the identifier as box 1's entry.
  void IdentifierLeft() override {
    int identifier = 1;
    CheckEntry(identifier);
  }

 private:
  void buildControls();
};

}  // namespace syl
