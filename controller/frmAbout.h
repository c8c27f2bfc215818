// Help window: the program's name, a picture and its version.
#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace syl {

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* parent = nullptr);

  QLabel* picIcon = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblVersion = nullptr;
  QPushButton* cmdClose = nullptr;  // the default and the cancel button
};

}  // namespace syl
