// The stability/freeboard window: the design class, the rain tables, the P-100 and PMP or the
// design rainfalls, the areal correction factors and the 2-year 24-hour rainfall of the
// Stability Freeboard Data section. The rules between the fields live in SdhForm
// (sections/damdesign/Sdh.h); this window shows its state and hands it the user's typing,
// picks and keys. Its Accept keeps the principal spillway's 2-year rainfall and the rain
// tables of the RAINFALL DISTRIBUTION section in step.
#pragma once
#include <string>

#include "sections/damdesign/Sdh.h"
#include "sections/damdesign/DamDesignWindow.h"

class QComboBox;
class QGroupBox;

namespace syl {

class frmSDH : public DamDesignWindow {
  Q_OBJECT
 public:
  explicit frmSDH(QWidget* parent = nullptr);

  // Reads "~SDH.tmp" and fills the rain-table lists.
  void Form_Load() override;
  // Units, and the 2-year 24-hour rainfall of the principal spillway section.
  void Form_Activate() override;

  // Event handlers, by the control's index.
  void cmbInp_Click(int index);
  void cmbInp_KeyPress(int index, int& keyAscii);
  void txtInp_KeyPress(int index, int& keyAscii);
  void txtInp_LostFocus(int index);
  // The design-class rule, and the check of box i.
  void SetDesignClassFrames();
  void CheckEntry(int i);

  const SdhForm& Fields() const { return form_; }

  ControlArray<QLineEdit> txtInp;  // 0-11
  ControlArray<QComboBox> cmbInp;  // 1 design class, 2 stability and 3 freeboard rain table
  QGroupBox* fraRainTable = nullptr;
  QGroupBox* fraP100Pmp = nullptr;
  QGroupBox* fraDesignRainfall = nullptr;

 protected:
  bool writeSection(const std::string& file) override;
  bool writeLinkedSections(std::string& failedFile) override;

 private:
  void buildControls();
  // The controls' texts into the fields, and the fields' state into the controls.
  void Pull();
  void Show();
  void MoveFocus(SdhControl to);
  void SetUnitLabels();
  // Row 11 of the section list marks the principal spillway section as holding data.
  static bool SpillwayMarked();

  SdhForm form_;
};

}  // namespace syl
