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

  // Form_Load reads "~PSH.tmp" through the field rules; Form_Activate takes the 2-year 24-hour
  // rainfall of the stability/freeboard section (DamDesignWindow).

  // Event handlers, by the control's index.
  void txtInp_Change(int index, const std::string& text);
  void txtInp_KeyPress(int index, int& keyAscii) override;
  void txtInp_LostFocus(int index) override;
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

  // txtInp: 0-13.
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
  // Lines the open would lose, in this section or, through field 6, in the
  // stability/freeboard section, are not written.
  std::string acceptRefusal() override;
  std::vector<std::string> sectionLines() override;
  // With the section, line 4 of the stability/freeboard section takes field 6.
  bool writeSection(const std::string& file) override;
  // The temperature unit, and the units of the checks and of the drainage-area label.
  void setFieldUnits(const UnitLabelSet& units) override;
  void loadFields(const std::vector<std::string>& lines) override;
  // Field 6 from the stability/freeboard section; the fields shown again in any case.
  std::optional<std::string> takeOtherRainfall() override;

 private:
  void buildControls();
  // The fields' texts, locks and colours, the choices, the captions and the computed index.
  void Show();

  PshForm form_;
};

}  // namespace syl
