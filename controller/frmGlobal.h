// The GLOBAL OUTPUT entry window: print precision, minimum display flow, print time
// increment and the default output codes of sub-areas and reaches.
#pragma once
#include "controller/GlobalOutput.h"
#include "toolkit/EntryWindow.h"

class QRadioButton;

namespace syl {

class frmGlobal : public EntryWindow {
  Q_OBJECT
 public:
  explicit frmGlobal(QWidget* parent = nullptr);

  // Reads "~Global.tmp" into the boxes and options.
  void Form_Load() override;
  // Checks and colours value box `index` (1-3); a refused entry decreases index by one.
  void ValidateGlobalField(int& index);

  ControlArray<QLabel> lblStatic;  // 1 "Sub-Area", 2 "Reach"
  ControlArray<QLineEdit> txtInp;  // 1-3
  // Yes/No pairs: 0/1 peak output, 2/3 hydrograph output, 4/5 peak summary (hidden),
  // 8/9 hydrograph file; even "Yes", odd "No".
  ControlArray<QRadioButton> Opt1;  // sub-areas
  ControlArray<QRadioButton> Opt2;  // reaches

  void txtInp_KeyPress(int index, int& keyAscii);
  void Opt1_GotFocus(int index);

 protected:
  bool writeSection(const std::string& file) override;
  std::string acceptQuestion() override;

 private:
  void buildControls();
  // What the boxes and options hold.
  GlobalOutput Entered();

  // The section's lines as read, when they held text outside its fields (KeptLines.h).
  std::shared_ptr<const KeptRecord> kept_;
  SectionLead lead_;  // the header line's text after the title
};

}  // namespace syl
