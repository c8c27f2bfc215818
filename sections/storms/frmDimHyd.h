// The unit hydrograph window: the DIMENSIONLESS UNIT HYDROGRAPH section, one named curve of
// ratios typed into a five-column grid, or loaded from the standard curves of the shared data
// folder.
#pragma once
#include <memory>
#include <string>

#include "toolkit/EntryWindow.h"
#include "toolkit/RecordStore.h"
#include "toolkit/SeriesGridView.h"

class QAction;
class QComboBox;
class QEvent;
class QMenu;

namespace syl {

class GridTable;

class frmDimHyd : public EntryWindow {
  Q_OBJECT
 public:
  explicit frmDimHyd(QWidget* parent = nullptr);

  // Reads "~Unit_Hyd.tmp" and fills the list of standard curves.
  void Form_Load() override;
  // The grid takes the focus.
  void Form_Activate();

  // Shows the curve held in record 1.
  void ShowUnitHydrograph();
  // Starts a new curve: "0" in the first cell, the entry at the second; the name stays.
  void ClearUnitHydrograph();

  int ValueCount = 0;  // grid cells in use
  bool EntryOk = true;
  bool CellTyping = false;
  const RecordStore& Curve() const { return store_; }

  ControlArray<QComboBox> cmbInp;  // 0 the name
  QLabel* lblEntered = nullptr;
  QLabel* lblNote = nullptr;
  GridTable* MSFlexGrid1 = nullptr;
  QPushButton* cmdLoadCur = nullptr;
  QPushButton* cmdDelAll = nullptr;
  QPushButton* CmdPlot = nullptr;
  QMenu* mnuPopUp = nullptr;
  ControlArray<QAction> mnuDelInsItem;  // 1 Insert Point, 2 Delete Point

  // Event handlers.
  void MSFlexGrid1_KeyPress(int& keyAscii);
  void MSFlexGrid1_EnterCell();
  void MSFlexGrid1_LostFocus();
  void MSFlexGrid1_MouseDown(int button, int x, int y);
  void mnuDelInsItem_Click(int index);
  void cmdLoadCur_Click();
  void cmdDelAll_Click();
  void CmdPlot_Click();

 protected:
  bool writeSection(const std::string& file) override;
  bool event(QEvent* e) override;

 private:
  void buildControls();
  // Display Data is offered from three cells in use.
  void ShowPlotButton();
  // The store holds one record, without ratios, and it is the current one.
  void ResetCurve();

  RecordStore store_;
  GridState g_;
  std::unique_ptr<SeriesGridView> series_;
};

}  // namespace syl
