// The stream cross section window: the cross sections of the STREAM CROSS SECTION section, each
// with its bankfull and low-ground elevations and its rating rows (elevation, discharge, end
// area, top width, energy-grade slope) in a grid kept sorted by elevation.
#pragma once
#include <string>

#include "sections/network/RatingWindow.h"

namespace syl {

class frmXsect : public RatingWindow {
  Q_OBJECT
 public:
  explicit frmXsect(QWidget* parent = nullptr);

  // Reads "~Xsect.tmp" into the window's own record store and fills the identifier list.
  void Form_Load() override;

  void ShowCrossSection(int k);
  // Checks box `index` and paints it; a refused or held entry lowers index by one.
  void CheckCrossSectionEntry(int& index);
  void StoreCrossSection();

  // The cross section the identifier box names; 0 = none.
  int CurrentCrossSection() const { return current_; }

  void cmbInp_LostFocus(int index) override;
  void cmdDelCur_Click() override;
  void CmdPlot_Click() override;

 protected:
  bool writeSection(const std::string& file) override;
  void CheckEntry(int& index) override { CheckCrossSectionEntry(index); }

 private:
  void buildControls();

  int current_ = 0;
  // Box 1: the identifier of the cross section shown, as it is stored.
  std::string identifier_;
};

}  // namespace syl
