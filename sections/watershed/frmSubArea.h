// The sub-area window: one sub-area of the SUB-AREA section at a time, with its receiving
// reach, rain gage, drainage area, curve number, time of concentration, output codes and
// curve-number adjustment, and the buttons that open its three detail windows (land uses, time
// of concentration by the velocity method and by the lag method).
//
// The detail windows are registered by their own code:
//     frmSubArea::RegisterDetailWindow(SubAreaDetail::Lag, [](frmSubArea& owner) -> QWidget* {
//       auto* w = new frmTcLag(owner);  // works on SubAreaData().CurrentSubArea
//       ShowFormTopLeft(w);
//       return w;
//     });
// A detail window finds its sub-area by SubAreaData().CurrentSubArea.handle, reads boxes 4, 5,
// 50 and 51 through BoxText, and may set box 6 through SetTimeOfConcentration. Its close()
// must leave without writing (its own Cancel): this window closes the detail windows it opened
// that way when it closes itself. While the window a button opened is shown, a second press
// brings it forward as it stands. Until a detail window is registered its button opens nothing.
#pragma once
#include <QPointer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "sections/watershed/SubAreaRules.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/IdentifierBox.h"
#include "toolkit/RecordBoxes_qt.h"

class QFrame;
class QRadioButton;

namespace syl {

class frmSubArea : public EntryWindow {
  Q_OBJECT
 public:
  // Opens a detail window for `owner` and returns it (shown), or nullptr.
  using DetailOpener = std::function<QWidget*(frmSubArea& owner)>;
  // Registers the opener of a detail window; an empty one removes it.
  static void RegisterDetailWindow(SubAreaDetail which, DetailOpener opener);
  // Registers the land-use window's "Return to Sub-Area", run unseen before the lag window opens
  // while "Land Use Details" is shown: it brings the land-use rows and the current sub-area's
  // weighted curve number and land-use area up to date and writes the section. It answers false
  // when the section could not be written; the lag window then does not open.
  static void RegisterLandUseReturn(std::function<bool(frmSubArea& owner)> finish);

  explicit frmSubArea(QWidget* parent = nullptr);
  ~frmSubArea() override;

  // Reads "~SubArea.tmp" into the sub-area table and fills the lists.
  void Form_Load() override;

  // For the detail windows: the text of a box as it stands (4, 5, 6, 50, 51; 1-3 the combos'
  // accepted names), and setting box 6.
  std::string BoxText(int box) const { return boxes_.text(box); }
  void SetTimeOfConcentration(const std::string& text);

  void ShowSubArea(int i);
  void StoreSubArea();
  // Checks box `box` and paints it; a refused entry lowers box by one.
  void CheckSubAreaEntry(int& box);
  void UpdateSubAreaButtons();
  // Enter: moves the focus to the next place of the Enter order.
  void AdvanceSubAreaFocus(int& box, int& keyAscii);

  // The current sub-area (named in the identifier combo) and the one the boxes show; 0 for none.
  int CurrentSubArea() const { return current_; }
  int DisplayedSubArea() const { return displayed_; }

  ControlArray<IdentifierBox> cmbInp;  // 1 sub-area, 2 reach, 3 rain gage
  ControlArray<QLineEdit> txtInp;      // the number boxes, by field (kSubAreaFieldTable)
  ControlArray<QRadioButton> Opt1;     // 1-15: code group g (field g+6) is 3g-2 Yes, 3g-1 No, 3g Blank
  ControlArray<QPushButton> cmdSub;    // 0 "Land Use Details", 1 "Tc Velocity", 2 "Tc Lag"
  QPushButton* cmdDelCur = nullptr;

  // Event handlers, by the control's index.
  void cmbInp_GotFocus(int index);
  void cmbInp_KeyPress(int index, int& keyAscii);
  void cmbInp_LostFocus(int index);
  void txtInp_KeyPress(int index, int& keyAscii);
  void txtInp_LostFocus(int index);
  void opt1_GotFocus(int index);
  void opt1_MouseDown(int index);
  void cmdSub_Click(int index);
  void cmdDelCur_Click();

 protected:
  bool writeSection(const std::string& file) override;
  void activated() override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void buildControls();
  // Entry box `box`: an identifier box or a text box.
  QWidget* EntryBox(int box) const { return boxes_.widget(box); }
  void EmptyBoxes(bool withName);
  void Paint(int box, int colour);
  void OpenDetail(SubAreaDetail which);
  // Closes the open detail windows, which leave without writing.
  void CloseDetails();

  std::vector<QPointer<QWidget>> details_;
  std::array<QPointer<QWidget>, 3> shownDetail_;  // the last window of each kind opened
  SubAreaButtons shown_;
  int current_ = 0;
  int displayed_ = 0;
  // An empty section starts with its first, still unmade, sub-area current: entries are taken
  // but have nowhere to go until an identifier makes it.
  bool emptySlot_ = false;
  bool leaving_ = false;      // Enter moves the focus on from a box it has handled
  bool lastRefused_ = false;  // the last combo left was refused
  const RecordBoxes boxes_{cmbInp, txtInp};
};

}  // namespace syl
