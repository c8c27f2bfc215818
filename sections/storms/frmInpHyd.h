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

  int& SelectedHydrograph = Selected;  // the hydrograph chosen, 0 none
  const RecordStore& Hydrographs() const { return store_; }

  // cmbInp and txtInp: the lists and boxes of the fields of kInpHydFieldTable by their numbers
  // (1 identifier, 2 reach, 3 storm, 4 start time, 5 time increment, 6 drainage area, 7 base
  // flow, ...); lblInput and lblInUnit of the flows' grid by the number of its row (8).
  ControlArray<QLabel> Label2;  // 1

 protected:
  // The reach is required, the storm may be blank, a number is held to its row's limits; without
  // a hydrograph chosen a typed entry is refused (CheckHydrographField).
  FieldCheck checkField(int field, const std::string& text, bool chosen) const override;
};

}  // namespace syl
