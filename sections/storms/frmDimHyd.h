// The unit hydrograph window: the DIMENSIONLESS UNIT HYDROGRAPH section, one named curve of
// ratios typed into a five-column grid, or loaded from the standard curves of the shared data
// folder.
#pragma once
#include <string>

#include "sections/storms/SeriesWindow.h"

class QComboBox;

namespace syl {

class frmDimHyd : public SeriesWindow {
  Q_OBJECT
 public:
  explicit frmDimHyd(QWidget* parent = nullptr);

  // Reads "~Unit_Hyd.tmp" and fills the list of standard curves.
  void Form_Load() override;

  // Shows the curve held in record 1.
  void ShowUnitHydrograph();
  // Starts a new curve: "0" in the first cell, the entry at the second; the name stays.
  void ClearUnitHydrograph();

  const RecordStore& Curve() const { return store_; }

  ControlArray<QComboBox> cmbInp;  // 0 the name
  QLabel* lblEntered = nullptr;
  QLabel* lblNote = nullptr;
  QPushButton* cmdLoadCur = nullptr;
  QPushButton* cmdDelAll = nullptr;

  // Event handlers.
  // Entering a cell offers Display Data and Delete from three cells in use, and hides neither.
  void MSFlexGrid1_EnterCell() override;
  void cmdLoadCur_Click();
  void cmdDelAll_Click();
  // Display Data: the curve is stored and plotted when the grid holds more than one value.
  void CmdPlot_Click() override;

 protected:
  bool writeSection(const std::string& file) override;
  std::string acceptQuestion() override;
  // Activation: the grid takes the focus.
  void activated() override;
  // The grid is stored as the curve, record 1.
  void storeRecord() override;

 private:
  void buildControls();
  // Display Data is offered from three cells in use.
  void ShowPlotButton() override;
  // The store holds one record, without ratios, and it is the current one.
  void ResetCurve();
  // The ratios Accept writes: the grid's, stored, when it holds more than two values or the
  // ratios read from the section unchanged; else none.
  std::vector<std::string> WrittenRatios();

  // The section's lines as read, when they held text outside the name and ratios, or a name
  // and no ratios.
  std::shared_ptr<const KeptRecord> kept_;
  // The ratios read from the section.
  std::vector<std::string> ratiosRead_;
  // Whether the name shown is one the user typed, not chosen from the list nor read or loaded.
  bool nameTyped_ = false;
};

}  // namespace syl
