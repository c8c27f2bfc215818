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

  // Removes a rain table's name from the identifier list (exact match) on the rainfall
  // distribution window that is loaded, when one is; the storm window's Delete Storms calls it
  // for the tables of the storms it deletes.
  static void RemoveFromLoadedWindow(const std::string& name);

  const RecordStore& Tables() const { return store_; }

  // cmbInp and txtInp: the list and boxes of the fields of kRainTableFieldTable by their numbers
  // (1 the identifier, 2 the time increment, ...); lblInput of the points' grid by the number of
  // its row (3).
  QLabel* Label3 = nullptr;

 protected:
  // The time increment: without a chosen table any text is refused (a blank one accepted), with
  // one its row's limits (CheckRainTableField).
  FieldCheck checkField(int field, const std::string& text, bool chosen) const override;
};

}  // namespace syl
