// The lag-method window: a sub-area's time of concentration from its watershed length, its
// average watershed slope (entered, or computed from the contour lines and the drainage area)
// and its curve number as adjusted in the sub-area window. It edits the sub-area's fields of the
// LAG TC line (kLagTcLine: 44 to 47 and any added there) and shows the result, field 48; Accept
// stores them in the sub-area table and writes the SUB-AREA section.
#pragma once
#include <QPointer>
#include <array>
#include <iterator>
#include <string>

#include "sections/watershed/LagTc.h"
#include "sections/watershed/SubArea.h"
#include "toolkit/EntryWindow.h"

class QFrame;
class QRadioButton;

namespace syl {

class frmSubArea;

class frmTcLag : public EntryWindow {
  Q_OBJECT
 public:
  // `owner`: the sub-area window whose boxes 4, 5, 50 and 51 the computation reads (none: blank).
  explicit frmTcLag(frmSubArea* owner = nullptr, QWidget* parent = nullptr);

  // Takes the sub-area the sub-area window handed over, its lag fields and the ARC table.
  void Form_Load() override;

  void ShowLagData();
  void CheckLagEntry(int index);
  void ComputeLagTc();
  void StoreLagData();
  void LagEntryKeyPress(int index, int& keyAscii);

  void txtInp_LostFocus(int index);
  void Opt_Click(int index);
  void cmdDelCur_Click();
  void lblHeader_MouseDown() override;
  void lblInput_MouseDown(int index) override;

  // The sub-area the window was opened for (0: none, or deleted meanwhile).
  int CurrentSubArea() const;
  bool ContourOption() const;

  ControlArray<QLineEdit> txtInp;   // by field: the LAG TC line's and 48
  ControlArray<QRadioButton> Opt;   // 1 slope entered, 2 slope from the contours
  ControlArray<QFrame> Frame;       // 0 holds box 45, 1 boxes 46 and 47 and the slope label
  QPushButton* cmdDelCur = nullptr;

 protected:
  // The text of a sub-area's lines that the write would leave out (MergedDetailsTextLeftOut).
  std::string acceptQuestion() override;
  bool writeSection(const std::string& file) override;

 private:
  void SetOption(bool contour);
  void Paint(int box, int colour);
  std::string Box(int box) const;
  // StoreLagData for Accept: while no entry box holds other text than the window showed, the
  // sub-area's lag fields stay as it held them (a slope beside contour values, which the window
  // empties as it settles the option, stays with them).
  void StoreAcceptedData();

  QPointer<frmSubArea> owner_;
  SubAreaHandle handle_ = 0;
  std::string identifier_;
  // The window's working copy of the sub-area's fields it shows, by field number.
  std::array<std::string, kSubAreaFields + 1> lagData_{};
  // The entries of the LAG TC line as the sub-area held them when the window loaded, and as the
  // window then showed them, in the line's order.
  std::array<std::string, std::size(kLagTcLine)> loaded_{}, shown_{};
  ArcTable arc_{};
  bool contourOption_ = false;  // the option settled last
  bool leaving_ = false;  // Enter or Tab moves on from a box it has checked
};

// Registers the window as the sub-area window's "Tc Lag".
void RegisterTcLagWindow();

}  // namespace syl
