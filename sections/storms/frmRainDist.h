// The rainfall distribution window: the rain tables of the RAINFALL DISTRIBUTION section, each
// a name, a time increment and its mass rainfall points typed into a five-column grid.
#pragma once
#include <string>

#include "sections/storms/SeriesWindow.h"

namespace syl {

class frmRainDist : public RecordSeriesWindow {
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
  // Checks entry `index` (the identifier's list or a box, by its field's number); a refused
  // entry lowers index by one.
  void CheckRainEntry(int& index);
  // Enter or Tab in a box: check, then on to the next entry; the key is consumed.
  void RainEntryKeyPress(int index, int& keyAscii) { advanceEntry(index, keyAscii); }

  int SelectedTable = 0;  // the table shown, 0 none
  const RecordStore& Tables() const { return store_; }

  // cmbInp and txtInp: the list and boxes of the fields of kRainTableFieldTable by their numbers
  // (1 the identifier, 2 the time increment, ...); lblInput of the points' grid by the number of
  // its row (3).
  QLabel* Label3 = nullptr;

  // Event handlers.
  void cmbInp_LostFocus(int index) override;
  // Leaving the grid also settles Display Data.
  void MSFlexGrid1_LostFocus() override;
  void cmdDelCur_Click() override;

 protected:
  int selectedRecord() const override { return SelectedTable; }
  void storeRecord() override { StoreRainTable(); }
  void checkEntry(int& index) override { CheckRainEntry(index); }

 private:
  void buildControls();
  // Blanks the grid: every cell empty and white, no cell selected, nothing in use.
  void ClearGrid();
  // Display Data is offered for a table of more than two values and a time increment above 0.
  void ShowPlotButton() override;
  // The grid cleared and no table current: the display of a blank identifier.
  void ClearDisplay();
};

}  // namespace syl
