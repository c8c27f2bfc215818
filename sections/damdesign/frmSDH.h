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

  // Form_Load fills the rain-table lists and reads "~SDH.tmp"; Form_Activate takes the 2-year
  // 24-hour rainfall of the principal spillway section (DamDesignWindow).

  // Event handlers, by the control's index.
  void cmbInp_Click(int index);
  void cmbInp_KeyPress(int index, int& keyAscii);
  void txtInp_KeyPress(int index, int& keyAscii) override;
  void txtInp_LostFocus(int index) override;
  // The design-class rule, and the check of box i.
  void SetDesignClassFrames();
  void CheckEntry(int i);

  const SdhForm& Fields() const { return form_; }

  // txtInp: 0-11.
  ControlArray<QComboBox> cmbInp;  // 1 design class, 2 stability and 3 freeboard rain table
  QGroupBox* fraRainTable = nullptr;
  QGroupBox* fraP100Pmp = nullptr;
  QGroupBox* fraDesignRainfall = nullptr;

 protected:
  // Lines the open would lose, in this section or, through the 2-year rainfall, in the
  // principal spillway section, are not written.
  std::string acceptRefusal() override;
  std::vector<std::string> sectionLines() override;
  // Accept turns alternative rain-table names into their shown names first, and writes the
  // section with the principal spillway's 2-year rainfall and the rain tables of the two storms.
  bool writeSection(const std::string& file) override;
  void setFieldUnits(const UnitLabelSet& units) override;
  // The rain-table lists, then the fields.
  void loadFields(const std::vector<std::string>& lines) override;
  // Box 11 from the principal spillway section, when it is marked.
  std::optional<std::string> takeOtherRainfall() override;

 private:
  void buildControls();
  // The controls' texts into the fields, and the fields' state into the controls (the frames
  // in use, the boxes' and the lists' texts and colours).
  void Pull();
  void Show();
  void MoveFocus(SdhControl to);

  SdhForm form_;
};

}  // namespace syl
