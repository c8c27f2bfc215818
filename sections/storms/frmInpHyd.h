// The input hydrograph window: the hydrographs of the INPUT HYDROGRAPH section, each an
// identifier with its receiving reach, storm, start time, time increment, drainage area and base
// flow, and its flows typed into a five-column grid.
#pragma once
#include <string>

#include "sections/storms/SeriesWindow.h"

namespace syl {

class frmInpHyd : public RecordSeriesWindow {
  Q_OBJECT
 public:
  explicit frmInpHyd(QWidget* parent = nullptr);

  // Reads "~InpHyd.tmp" into the window's own record store and fills the three lists.
  void Form_Load() override;

  void ShowInputHydrograph(int k);
  // Starts the selected hydrograph anew: no flows, every box but the identifier empty, "0" in
  // the first cell.
  void StartInputHydrograph();
  // Stores the boxes and the grid into the current hydrograph.
  void StoreInputHydrograph();
  // Checks entry `index` (a list or a box, by its field's number); a refused entry lowers index
  // by one.
  void CheckHydrographEntry(int& index);
  // Enter or Tab in an entry: check, then on to the next entry; the key is consumed.
  void HydrographEntryKeyPress(int index, int& keyAscii) { advanceEntry(index, keyAscii); }

  int SelectedHydrograph = 0;  // the hydrograph chosen, 0 none
  const RecordStore& Hydrographs() const { return store_; }

  // cmbInp and txtInp: the lists and boxes of the fields of kInpHydFieldTable by their numbers
  // (1 identifier, 2 reach, 3 storm, 4 start time, 5 time increment, 6 drainage area, 7 base
  // flow, ...); lblInput and lblInUnit of the flows' grid by the number of its row (8).
  ControlArray<QLabel> Label2;  // 1

  // Event handlers.
  void cmbInp_LostFocus(int index) override;
  // The box is checked too.
  void txtInp_LostFocus(int index) override;
  void cmdDelCur_Click() override;

 protected:
  int selectedRecord() const override { return SelectedHydrograph; }
  void storeRecord() override { StoreInputHydrograph(); }
  void checkEntry(int& index) override { CheckHydrographEntry(index); }

 private:
  void buildControls();
  // Display Data is offered for more than two cells in use and a time increment above 0.
  void ShowPlotButton() override;
  // A blank identifier confirmed: every entry blank and white, the grid cleared, none current.
  void ClearWindow();
  // Choosing or adding a hydrograph when the identifier list is left.
  void ChooseHydrograph();
};

}  // namespace syl
