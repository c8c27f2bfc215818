/*
 * Stores the series points in one flat block and answers questions about counts and missing
 * values. Reads outside the block are harmless, while writes go through Cell, which enlarges it by
 * way of Reshape.
 */
#include "plots/PlotModel.h"

#include <algorithm>

namespace syl {

void PlotTable::Reshape(int seriesBound, int pointBound) {
  std::vector<float> cells(static_cast<size_t>(seriesBound + 1) * static_cast<size_t>(pointBound + 1), 0.0f);
  // At still uses the old bounds here, so the members may change only after this copy.
  for (int s = 0; s <= std::min(seriesBound, seriesBound_); ++s)
    for (int p = 0; p <= std::min(pointBound, pointBound_); ++p)
      cells[static_cast<size_t>(s) * (pointBound + 1) + p] = At(s, p);
  cells_ = std::move(cells);
  seriesBound_ = seriesBound;
  pointBound_ = pointBound;
}

void PlotTable::Shape(int seriesBound, int pointBound) {
  // Bounds of -1 leave Reshape nothing to copy, so every cell starts at 0.
  seriesBound_ = pointBound_ = -1;
  cells_.clear();
  Reshape(std::max(seriesBound, 0), std::max(pointBound, 0));
}

void PlotTable::GrowPoints(int pointBound) {
  if (pointBound > pointBound_) Reshape(std::max(seriesBound_, 0), pointBound);
}

float PlotTable::At(int series, int point) const {
  if (series < 0 || point < 0 || series > seriesBound_ || point > pointBound_) return 0.0f;
  return cells_[static_cast<size_t>(series) * (pointBound_ + 1) + point];
}

float& PlotTable::Cell(int series, int point) {
  // Growing replaces the storage, so a reference returned earlier must not be kept across a call
  // that grows the table. Indexes must not be negative.
  if (series > seriesBound_ || point > pointBound_)
    Reshape(std::max({series, seriesBound_, 0}), std::max({point, pointBound_, 0}));
  return cells_[static_cast<size_t>(series) * (pointBound_ + 1) + point];
}

int SeriesModel::CountOf(int i) const {
  int xs = XSeriesOf(i);
  return xs >= 0 && xs < static_cast<int>(PlotCount.size()) ? PlotCount[xs] : 0;
}

bool SeriesModel::IsMissing(int series, int point) const {
  return !std::isfinite(PlotX.At(XSeriesOf(series), point)) || !std::isfinite(PlotY.At(series, point));
}

void FillTimeColumn(PlotTable& values, int series, int count, double start, double step, float& low, float& high) {
  // Each time is computed from start in double precision, so rounding errors do not build up along
  // the column.
  for (int i = 1; i <= count; ++i) values.Cell(series, i) = static_cast<float>(start + step * (i - 1));
  low = MinOf(low, values.At(series, 1));
  high = MaxOf(high, values.At(series, count));
}

}  // namespace syl
