// The stream cross section window: the cross sections of the STREAM CROSS SECTION section, each
// with its bankfull and low-ground elevations and its rating rows (elevation, discharge, end
// area, top width, energy-grade slope) in a grid kept sorted by elevation.
#pragma once
#include <string>

#include "toolkit/RatingWindow.h"

class QLabel;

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

  QLabel* lblComment1 = nullptr;
  QLabel* lblComment2 = nullptr;

  void cmbInp_GotFocus(int index);
  void cmbInp_KeyPress(int index, int& keyAscii);
  void cmbInp_LostFocus(int index);
  void txtInp_KeyPress(int index, int& keyAscii);
  void txtInp_LostFocus(int index);
  void cmdDelCur_Click();
  void CmdPlot_Click();

 protected:
  bool writeSection(const std::string& file) override;

 private:
  void buildControls();
  void setBox(int index, const std::string& text);

  int current_ = 0;
  // Box 1: the identifier of the cross section shown, as it is stored.
  std::string identifier_;
  // The box whose Enter or Tab was just checked: its loss of the focus to the next box is not
  // checked a second time.
  int leavingByKey_ = 0;
};

}  // namespace syl
