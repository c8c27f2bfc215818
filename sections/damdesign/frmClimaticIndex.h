// The climatic-index look-up: a station chosen by state, county and station name from the
// station table in the program folder gives its climatic index to the principal spillway window.
#pragma once
#include <QDialog>
#include <QPointer>
#include <string>

#include "sections/damdesign/ClimaticIndex.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace syl {

class frmPSH;

class frmClimaticIndex : public QDialog {
  Q_OBJECT
 public:
  explicit frmClimaticIndex(frmPSH* psh);

  // Reads the station table and opens on its first state, county and station. False after
  // "Unable to read file: " & path when the table cannot be read: the dialog is not to be shown.
  bool Form_Load();

  void stateChanged();
  void countyChanged();
  void stationChanged();
  void cmdOK_Click();

  QComboBox* stateCombo = nullptr;
  QComboBox* countyCombo = nullptr;
  QComboBox* stationCombo = nullptr;
  QLabel* outputText = nullptr;
  QPushButton* cmdOK = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();

  QPointer<frmPSH> psh_;
  StationLookup lookup_;
};

}  // namespace syl
