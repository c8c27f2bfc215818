// The GLOBAL OUTPUT entry window: print precision, minimum display flow, print time
// increment and the default output codes of sub-areas and reaches.
#pragma once
#include <QWidget>

#include "toolkit/EntryWindow.h"

class QRadioButton;

namespace syl {

class frmGlobal : public QWidget {
  Q_OBJECT
 public:
  explicit frmGlobal(QWidget* parent = nullptr);

  // Reads "~Global.tmp" into the boxes and options; runs when the window is made.
  void Form_Load();
  // Checks and colours value box `index` (1-3); a refused entry decreases index by one.
  void ValidateGlobalField(int& index);

  QLabel* lblHeader = nullptr;
  ControlArray<QLabel> lblInput;   // 1-5, 8 (6 hidden)
  ControlArray<QLabel> lblInUnit;  // 2, 3
  ControlArray<QLabel> lblStatic;  // 1 "Sub-Area", 2 "Reach"
  ControlArray<QLineEdit> txtInp;  // 1-3
  // Yes/No pairs: 0/1 peak output, 2/3 hydrograph output, 4/5 peak summary (hidden),
  // 8/9 hydrograph file; even "Yes", odd "No".
  ControlArray<QRadioButton> Opt1;  // sub-areas
  ControlArray<QRadioButton> Opt2;  // reaches
  QTextEdit* txtHelp = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdFinished = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void cmdFinished_Click();
  void cmdCancel_Click();
};

}  // namespace syl
