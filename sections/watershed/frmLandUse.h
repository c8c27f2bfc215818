// The land-use window: a sub-area's areas of land uses on the hydrologic soil groups, typed
// into a grid of every known land use, give its accumulated area and weighted curve number.
// "Return to Sub-Area" keeps them as the sub-area's land-use rows in the sub-area table and
// writes the SUB-AREA section; the close box drops every change.
#pragma once
#include <string>

#include "sections/watershed/LandUse.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/IdentifierBox.h"

class QAction;
class QMenu;
class QTableWidget;

namespace syl {

class frmSubArea;

class frmLandUse : public EntryWindow {
  Q_OBJECT
 public:
  explicit frmLandUse(QWidget* parent = nullptr);

  // Fills the grid (local land uses, then the standard ones), copies the sub-areas' blocks and
  // shows the sub-area the sub-area window handed over.
  void Form_Load() override;
  // "Return to Sub-Area": stores the grid, then Accept's steps: asks first when the write would
  // leave out text of a sub-area's lines (acceptQuestion; No keeps the window), publishes the
  // blocks and the chosen sub-area's weighted curve number and area, writes the section and
  // closes. With no working rows it closes without publishing or writing. A failed write shows
  // its message and keeps the window.
  void cmdFinished_Click() override;
  // The same, reporting whether the window could leave (false: the write failed or was
  // answered No).
  bool ReturnToSubArea();

  void ShowLandUse(int subArea);
  void StoreLandUseGrid();
  void UpdateLandUseSummary();
  void ClearLandUseGrid();
  void HighlightLandUseCell();

  void cmbInp_GotFocus(int index);
  void cmbInp_KeyPress(int index, int& keyAscii);
  void cmbInp_LostFocus(int index);
  void MSFlexGrid1_EnterCell();
  void MSFlexGrid1_KeyPress(int& keyAscii);
  void MSFlexGrid1_MouseDown(int button, int x, int y);
  void mnuDelInsItem_Click(int index);
  void cmdDelCur_Click();
  void CmdPopup_Click();
  void lblHeader_MouseDown() override;
  void lblInput_MouseDown(int index) override;

  int ChosenSubArea = 0;
  int ShownSubArea = 0;
  int GridRow = 1, GridCol = 1;
  int GridSelRow = 0, GridSelCol = 0;
  const LandUseGrid& Grid() const { return grid_; }
  const LandUseWork& Work() const { return work_; }

  ControlArray<IdentifierBox> cmbInp;  // 1
  ControlArray<QLabel> txtlbl;         // 27 accumulated area, 28 weighted curve number
  ControlArray<QLabel> lblComment;     // 0, 2
  QTableWidget* MSFlexGrid1 = nullptr;
  QPushButton* cmdDelCur = nullptr;
  QPushButton* CmdPopup = nullptr;
  QMenu* mnupopup = nullptr;
  ControlArray<QAction> mnuDelInsItem;  // 2 "Delete Value"

 protected:
  bool acceptWrites() const override;
  std::string acceptQuestion() override;
  bool writeSection(const std::string& file) override;

 private:
  // Publishes the blocks, and the chosen sub-area's weighted curve number and area as the
  // labels show them, into `t` (LandUseWork::Publish).
  bool publish(SubAreaTable& t) const;
  // Makes (row, col) the grid's current cell; with `enter` the cell-entry rules run for it.
  void MoveCurrentCell(int row, int col, bool enter);
  void PaintCell(int row, int col, int colour);
  void SetCellText(int row, int col, const std::string& text);
  void ShowSummary(const LandUseSummary& s);

  LandUseGrid grid_;
  LandUseWork work_;
  float CellEntryValue = 0;
  bool CellMoveBusy = false;
};

// Registers the window as the sub-area window's "Land Use Details" and its unseen "Return to
// Sub-Area" before the lag window opens.
void RegisterLandUseWindow();

}  // namespace syl
