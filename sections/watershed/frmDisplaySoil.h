// The read-only list of the user's local soils, sorted by name, with a find-as-you-type box.
#pragma once
#include <QWidget>
#include <vector>

#include "sections/watershed/LocalSoil.h"
#include "toolkit/ControlArray.h"
#include "toolkit/RecordStore.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace syl {

class GridTable;

class frmDisplaySoil : public QWidget {
  Q_OBJECT
 public:
  explicit frmDisplaySoil(QWidget* parent = nullptr);

  // Reads the local soil file once into the grid, sorted on the names.
  void Form_Load();
  // The find box changed: trims it and selects the first soil whose name begins with it.
  void txtInp_Change();
  void cmdCancel_Click();

  // The window's own grid state: GridRowCount, GridRow (the last row found) and GridSelRow.
  const GridState& Grid() const { return g_; }

  GridTable* MSFlexGrid1 = nullptr;
  ControlArray<QLabel> lblInput;  // 1
  ControlArray<QLineEdit> txtInp;  // 1: the find box
  QPushButton* cmdCancel = nullptr;

 private:
  std::vector<LocalSoilItem> rows_;  // the data rows as the grid shows them
  GridState g_;
};

// Shows the soil list at the top-left corner, loading it when it is not open; an open one is
// shown again as it stands. The sub-area land-use window's "Display  Local Soils" calls it.
frmDisplaySoil* ShowDisplaySoil();

}  // namespace syl
