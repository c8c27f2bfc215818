// The input hydrograph window: the hydrographs of the INPUT HYDROGRAPH section, each an
// identifier with its receiving reach, storm, start time, time increment, drainage area and base
// flow, and its flows typed into a five-column grid.
#pragma once
#include <memory>
#include <string>

#include "toolkit/EntryWindow.h"
#include "toolkit/IdentifierBox.h"
#include "toolkit/RecordStore.h"
#include "toolkit/SeriesGridView.h"

class QAction;
class QMenu;

namespace syl {

class GridTable;

class frmInpHyd : public EntryWindow {
  Q_OBJECT
 public:
  explicit frmInpHyd(QWidget* parent = nullptr);

  // Reads "~InpHyd.tmp" into the window's own record store and fills the three lists.
  void Form_Load() override;

  void ShowInputHydrograph(int k);
  // Starts the selected hydrograph anew: no flows, boxes 2-7 empty, "0" in the first cell.
  void StartInputHydrograph();
  // Stores the boxes and the grid into the current hydrograph.
  void StoreInputHydrograph();
  // Checks entry `index` (1-3 the lists, 4-7 the boxes); a refused entry lowers index by one.
  void CheckHydrographEntry(int& index);
  // Enter or Tab in an entry: check, then on to the next entry; the key is consumed.
  void HydrographEntryKeyPress(int index, int& keyAscii);

  int SelectedHydrograph = 0;  // the hydrograph chosen, 0 none
  int ValueCount = 0;          // grid cells in use
  int LastInput = 0;           // the box left last
  bool Accepting = false;
  bool EntryOk = true;
  bool CellTyping = false;
  const RecordStore& Hydrographs() const { return store_; }

  ControlArray<IdentifierBox> cmbInp;  // 1 identifier, 2 reach, 3 storm
  ControlArray<QLineEdit> txtInp;      // 4 start time, 5 time increment, 6 drainage area, 7 base flow
  ControlArray<QLabel> Label2;         // 1
  ControlArray<QLabel> Label4;         // 0
  GridTable* MSFlexGrid1 = nullptr;
  QPushButton* cmdDelCur = nullptr;
  QPushButton* CmdPlot = nullptr;
  QMenu* mnuPopUp = nullptr;
  ControlArray<QAction> mnuDelInsItem;  // 1 Insert Point, 2 Delete Point

  // Event handlers.
  void cmbInp_GotFocus(int index);
  void cmbInp_LostFocus(int index);
  void txtInp_LostFocus(int index);
  void MSFlexGrid1_KeyPress(int& keyAscii);
  void MSFlexGrid1_EnterCell();
  void MSFlexGrid1_LostFocus();
  void MSFlexGrid1_MouseDown(int button, int x, int y);
  void mnuDelInsItem_Click(int index);
  void cmdDelCur_Click();
  void CmdPlot_Click();

 protected:
  bool writeSection(const std::string& file) override;

 private:
  void buildControls();
  // Display Data is offered for more than two cells in use and a time increment above 0.
  void ShowPlotButton();
  // A blank identifier confirmed: every entry blank and white, the grid cleared, none current.
  void ClearWindow();
  // Choosing or adding a hydrograph when the identifier list is left.
  void ChooseHydrograph();

  RecordStore store_;
  GridState g_;
  std::unique_ptr<SeriesGridView> series_;
};

}  // namespace syl
