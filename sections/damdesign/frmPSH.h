// The principal spillway window: the climate, design storm and runoff data of the Principal
// Spillway Data section, with the climatic-index look-up and the channel loss factor dialog.
// The rules between the fields live in PshForm (sections/damdesign/Psh.h); this window shows
// its state and hands it the user's typing, keys and choices.
#pragma once
#include <QPointer>
#include <string>

#include "sections/damdesign/Psh.h"
#include "sections/damdesign/DamDesignWindow.h"

class QFrame;
class QRadioButton;

namespace syl {

class frmClimaticIndex;
class frmChannelLossFactor;

class frmPSH : public DamDesignWindow {
  Q_OBJECT
 public:
  explicit frmPSH(QWidget* parent = nullptr);

  // Reads "~PSH.tmp" through the field rules.
  void Form_Load() override;
  // Units, and the 2-year 24-hour rainfall of the stability/freeboard section.
  void Form_Activate() override;

  // Event handlers, by the control's index.
  void txtInp_Change(int index, const std::string& text);
  void txtInp_KeyPress(int index, int& keyAscii);
  void txtInp_LostFocus(int index);
  void Opt_Click(int index);
  void Opt_KeyPress(int index, int& keyAscii);
  void Command1_Click();  // "Calculate"
  void Command2_Click();  // "Look Up"
  // Checks and colours field `index`.
  void Data_Entered(int index);

  // What the dialogs hand back on their OK.
  void LookedUp(const std::string& climaticIndex);
  void Calculated(const ChannelLoss& result);

  const PshForm& Fields() const { return form_; }

  ControlArray<QLineEdit> txtInp;   // 0-13
  ControlArray<QRadioButton> Opt;   // 1, 2 (index source); 4, 5 (volume basis)
  ControlArray<QFrame> Frame;       // 1-5
  ControlArray<QLabel> Label2;      // 2 drainage area, 3 calculated mark
  QLabel* txtInpLabel3 = nullptr;   // the computed climatic index
  QLabel* lblTemperatureUnit = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPointer<frmClimaticIndex> LookUp;
  QPointer<frmChannelLossFactor> LossDialog;

 protected:
  bool writeSection(const std::string& file) override;
  bool writeLinkedSections(std::string& failedFile) override;

 private:
  void buildControls();
  // Shows the fields' state in the controls.
  void Show();
  void SetUnitLabels();
  // Row 12 of the section list marks the stability/freeboard section as holding data.
  static bool StabilityMarked();

  PshForm form_;
};

}  // namespace syl
