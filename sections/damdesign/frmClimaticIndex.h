// The climatic-index look-up: a station chosen by state, county and station name from the
// station table in the program folder gives its climatic index to the principal spillway window.
#pragma once
#include <string>

#include "sections/damdesign/ClimaticIndex.h"
#include "sections/damdesign/PshDialog.h"

class QComboBox;
class QLabel;

namespace syl {

class frmClimaticIndex : public PshDialog {
  Q_OBJECT
 public:
  explicit frmClimaticIndex(frmPSH* psh);

  // Reads the station table and opens on its first state, county and station. False after
  // "Unable to read file: " & path when the table cannot be read: the dialog is not to be shown.
  bool Form_Load();

  void stateChanged();
  void countyChanged();
  void stationChanged();
  void cmdOK_Click() override;

  QComboBox* stateCombo = nullptr;
  QComboBox* countyCombo = nullptr;
  QComboBox* stationCombo = nullptr;
  QLabel* outputText = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();

  StationLookup lookup_;
};

}  // namespace syl
