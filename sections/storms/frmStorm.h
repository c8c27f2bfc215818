// The storm analysis window: the STORM ANALYSIS section shown in its grid, one storm line (a
// storm and rain gage combination) a row, edited through a row of seven entry fields. The grid
// is the section: the window keeps no record store.
#pragma once
#include <string>
#include <vector>

#include "toolkit/EntryWindow.h"
#include "toolkit/IdentifierBox.h"
#include "toolkit/KeptLines.h"
#include "toolkit/RecordStore.h"
#include "toolkit/TableGrid.h"

class QRadioButton;

namespace syl {

class GridTable;
class QtGrid;
struct StormRecord;

class frmStorm : public EntryWindow {
  Q_OBJECT
 public:
  explicit frmStorm(QWidget* parent = nullptr);

  // Reads "~Storm.tmp" into the grid and fills the identifier lists.
  void Form_Load() override;

  // Checks field `index`, paints its box and keeps the grid row in step with the fields; a
  // refused field lowers index by one.
  void CheckStormEntry(int& index);
  // Enter: on to the next field (storm, rain gage, start, rainfall, rain table, 2-year
  // rainfall, storm again).
  void FocusNextStormField(int& index, int keyAscii);

  const GridState& Grid() const { return g_; }
  bool EntryOk = true;

  ControlArray<IdentifierBox> cmbInp;  // 1, 2, 5
  ControlArray<QLineEdit> txtInp;      // 3, 4, 7 shown; 6 hidden (the condition)
  ControlArray<QRadioButton> Opt1;     // 1-3
  ControlArray<QLabel> lblComment;     // 0, 1
  GridTable* MSFlexGrid1 = nullptr;
  QPushButton* cmdDeleteStorms = nullptr;

  // Event handlers, by the control's index.
  void cmbInp_GotFocus(int index);
  void cmbInp_KeyPress(int index, int& keyAscii);
  void cmbInp_LostFocus(int& index);
  void txtInp_KeyPress(int index, int& keyAscii);
  void txtInp_LostFocus(int& index);
  void opt1_MouseDown(int index);
  void opt1_GotFocus(int index);
  void MSFlexGrid1_MouseDown(Qt::MouseButton button, int row);
  void MSFlexGrid1_MouseUp(Qt::MouseButton button, int row);
  void cmdDeleteStorms_Click();

 protected:
  bool writeSection(const std::string& file) override;
  std::string acceptQuestion() override;

 private:
  void buildControls();
  QtGrid grid() const;
  BoxSetter boxes();
  // The text of field `index`: an identifier box's accepted name or a text box's text.
  std::string FieldText(int index) const;
  void PaintField(int index, int colour);
  // Chooses the condition option that box 6 names.
  void SetAntecedentOption();
  // Finds the row of the storm and rain gage the fields name and shows it; GridRow -999 when
  // no row holds the combination.
  void LookUpCombination();
  // Writes the fields into row GridRow, a new row when there is none.
  void StoreStormRow();
  std::vector<StormRecord> StormRows() const;

  GridState g_;
  // The storm lines read that held text outside their fields, as read (ForEachStormLine).
  KeptByLines kept_;
};

}  // namespace syl
