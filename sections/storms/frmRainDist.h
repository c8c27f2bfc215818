// The rainfall distribution window: the rain tables of the RAINFALL DISTRIBUTION section, each
// a name, a time increment and its mass rainfall points typed into a five-column grid.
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

class frmRainDist : public EntryWindow {
  Q_OBJECT
 public:
  explicit frmRainDist(QWidget* parent = nullptr);

  // Reads "~RainDist.tmp" into the window's own record store and fills the identifier list;
  // a list of one table shows that table.
  void Form_Load() override;

  // Removes a rain table's name from the identifier list (exact match) while the window is
  // open; the storm window's Delete Storms calls it for the tables of the storms it deletes.
  void RemoveRainTableName(const std::string& name);
  // The same on the rainfall distribution window that is loaded, when one is.
  static void RemoveFromLoadedWindow(const std::string& name);

  // Stores the boxes and the grid into the table that is current.
  void StoreRainTable();
  void ShowRainTable(int k);
  // Checks box `index` (1 identifier, 2 time increment); a refused entry lowers index by one.
  void CheckRainEntry(int& index);
  // Enter or Tab in a box: check, then on to the next entry; the key is consumed.
  void RainEntryKeyPress(int index, int& keyAscii);

  int SelectedTable = 0;  // the table shown, 0 none
  int ValueCount = 0;     // grid cells in use
  int LastInput = 0;      // the entry box left last
  bool Accepting = false;
  bool EntryOk = true;
  bool CellTyping = false;
  const RecordStore& Tables() const { return store_; }
  const GridState& Grid() const { return g_; }

  ControlArray<IdentifierBox> cmbInp;  // 1
  ControlArray<QLineEdit> txtInp;      // 2
  ControlArray<QLabel> Label4;         // 0
  QLabel* Label3 = nullptr;
  GridTable* MSFlexGrid1 = nullptr;
  QPushButton* cmdDelCur = nullptr;
  QPushButton* CmdPlot = nullptr;
  QMenu* mnuPopUp = nullptr;
  ControlArray<QAction> mnuDelInsItem;  // 1 Insert Point, 2 Delete Point

  // Event handlers.
  void cmbInp_GotFocus(int index);
  void cmbInp_KeyPress(int index, int& keyAscii);
  void cmbInp_LostFocus(int index);
  void txtInp_KeyPress(int index, int& keyAscii);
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
  // Blanks the grid: every cell empty and white, no cell selected, nothing in use.
  void ClearGrid();
  // Display Data is offered for a table of more than two values and a time increment above 0.
  void ShowPlotButton();
  // The grid cleared and no table current: the display of a blank identifier.
  void ClearDisplay();

  RecordStore store_;
  GridState g_;
  std::unique_ptr<SeriesGridView> series_;
};

}  // namespace syl
