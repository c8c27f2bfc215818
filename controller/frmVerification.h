// The VERIFICATION entry window: one check box for each verification report of the model.
#pragma once
#include <QWidget>

#include "toolkit/EntryWindow.h"

class QCheckBox;

namespace syl {

class frmVerification : public QWidget {
  Q_OBJECT
 public:
  explicit frmVerification(QWidget* parent = nullptr);

  // Reads "~Verif.tmp" into the check boxes; runs when the window is made.
  void Form_Load();

  QLabel* lblHeader = nullptr;
  ControlArray<QCheckBox> Check1;  // 1-41, flag i; those without a caption are hidden
  ControlArray<QLabel> lblInput;   // captions of the visible boxes, by flag number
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
