// The stream reach window: the reaches of the STREAM REACH section with their receiving
// reach, cross section, structure, lengths, output codes, base flow and split flow.
#pragma once
#include <string>

#include "sections/network/Reach.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/IdentifierBox.h"
#include "toolkit/RecordBoxes_qt.h"
#include "toolkit/RecordStore.h"

class QFrame;
class QRadioButton;

namespace syl {

class frmReaches : public EntryWindow {
  Q_OBJECT
 public:
  explicit frmReaches(QWidget* parent = nullptr);

  // Reads "~Reach.tmp" into the window's own record store and fills the lists.
  void Form_Load() override;

  void ClearReachBoxes();
  void StoreReach();
  void ShowReach(int k);
  // Checks box `index` and paints it; a refused entry sets index to the box before it in the
  // entry order, so that the move to the next box keeps the focus where it is.
  void CheckReachEntry(int& index);
  // Paints the share of the drainage area red while it has no split flow, which leaves it out of
  // the file; a share painted so takes its own check's colour once a split flow is given again.
  void PaintShare(const ReachCheckContext& ctx);
  // Enter or Tab: moves the focus to the next field and consumes the key.
  void MoveToNextReachField(int& index, int& keyAscii);

  // The reach the boxes show: a reach number, kNoReach, or kNotChosen before the first choice.
  static constexpr int kNotChosen = -1;
  static constexpr int kNoReach = 0;
  int CurrentReach() const { return current_; }
  const RecordStore& Reaches() const { return store_; }

  // Boxes by field number (kReachFieldTable): the identifiers in list boxes, the numbers in text
  // boxes (those of the reach loss hidden).
  ControlArray<IdentifierBox> cmbInp;
  ControlArray<QLineEdit> txtInp;
  ControlArray<QRadioButton> Opt1;     // the code groups: group g is 3g-2 Yes, 3g-1 No, 3g Blank
  ControlArray<QFrame> fraCode;        // the frames of code groups 1, 2, 3 (hidden) and 5
  QPushButton* cmdDelCur = nullptr;

  // Event handlers, by the control's index.
  void cmbInp_GotFocus(int index);
  void cmbInp_KeyPress(int index, int& keyAscii);
  void cmbInp_LostFocus(int& index);
  void txtInp_KeyPress(int index, int& keyAscii);
  void txtInp_LostFocus(int index);
  void opt1_GotFocus(int index);
  void opt1_MouseDown(int index);
  void cmdDelCur_Click();

 protected:
  bool writeSection(const std::string& file) override;
  // Accept asks before it leaves out a share of the drainage area that has no split flow.
  std::string acceptQuestion() override;

 private:
  void buildControls();
  // Entry box `index` (an identifier box or a text box) and its text (an identifier box's
  // accepted name).
  QWidget* EntryBox(int index) const { return boxes_.widget(index); }
  std::string FieldText(int index) const { return boxes_.text(index); }
  // What a check knows of the boxes shown.
  ReachCheckContext CheckContext() const;

  RecordStore store_;
  int current_ = kNotChosen;
  const RecordBoxes boxes_{cmbInp, txtInp};
};

}  // namespace syl
