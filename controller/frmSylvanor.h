// The identifier window: unit systems, minimum hydrograph value, the state and county of the
// watershed with their standard storms, and the watershed description.
#pragma once
#include <string>

#include "controller/Identifier.h"
#include "toolkit/EntryWindow.h"

class QRadioButton;

namespace syl {

class frmSylvanor : public EntryWindow {
  Q_OBJECT
 public:
  explicit frmSylvanor(QWidget* parent = nullptr);

  // Reads "~Sylvanorid.tmp" and the state rainfall table.
  void Form_Load() override;
  // Sets the session's unit labels and EnglishUnits from the unit options, and the flow unit label.
  void SetUnitLabels();
  // Checks and colours box `index` (3, 5 or 6); a refused entry decreases index by one.
  void ValidateIdentifierField(int& index);
  // Fills the County list with the counties of the named state.
  void FillCountyCombo(const std::string& state);

  // The list positions of the chosen state and county; -1 when none is chosen.
  int StateListIndex() const { return stateIndex_; }
  int CountyListIndex() const { return countyIndex_; }

  // lblInput 1-7 (7 hidden), lblInUnit 3.
  ControlArray<QRadioButton> opt1;  // input units: 0 English, 1 Metric
  ControlArray<QRadioButton> opt2;  // output units: 0 English, 1 Metric
  ControlArray<QRadioButton> opt4;  // screen output (hidden): 0 screen output, 1 none
  ControlArray<QLineEdit> txtInp;   // 3 minimum value, 5 and 6 descriptions; 1, 2, 4 hidden
  QComboBox* State = nullptr;
  QComboBox* County = nullptr;

  // Event handlers; keys arrive as character codes (toolkit/KeyCodes.h).
  void txtInp_KeyPress(int index, int& keyAscii);
  void opt1_GotFocus(int index);
  void State_GotFocus();
  void State_KeyPress(int& keyAscii);
  void State_LostFocus();
  void County_GotFocus();
  void County_KeyPress(int& keyAscii);
  void County_LostFocus();

 protected:
  bool writeSection(const std::string& file) override;
  // A county chosen whose depths cannot be written as the same numbers: the message naming
  // the depth; Accept then writes nothing.
  std::string acceptRefusal() override;
  // The text the record held outside its fields, which a changed record loses.
  std::string acceptQuestion() override;

 private:
  // The record as the window's boxes build it.
  std::string builtRecord();
  void buildControls();
  void stateTextChanged();
  void countyTextChanged();
  void selectState(int index);
  void selectCounty(int index);
  void setStateText(const std::string& text);
  void setCountyText(const std::string& text);
  void clearDescriptions();
  bool placeVisible() const;

  std::string stateAtFocus_;
  std::string countyAtFocus_;
  std::string stateText_;   // the texts the boxes held at their last change
  std::string countyText_;
  int stateIndex_ = -1;     // chosen list positions
  int countyIndex_ = -1;
  int loadedState_ = -1;    // the positions loading found and selected
  int loadedCounty_ = -1;
  IdentifierSection loaded_;  // the section as the load read it
  std::shared_ptr<const KeptRecord> kept_;  // its record as read, when it holds text outside its fields
};

}  // namespace syl
