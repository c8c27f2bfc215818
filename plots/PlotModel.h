// The series model that every plot fills and the plot window draws: up to ten series of
// single-precision points, the point counts, and the two small helpers that build a time
// axis and put a pair of values in order.
#pragma once
#include <cmath>
#include <limits>
#include <vector>

namespace syl {

// A two-index table of single-precision values (series, point), both indexes from 0. Reading
// a cell outside the table gives 0; writing one grows the table to reach it.
class PlotTable {
 public:
  // Makes the table anew with series 0..seriesBound and points 0..pointBound, all 0.
  void Shape(int seriesBound, int pointBound);
  // Grows the point index to pointBound, keeping the contents; new cells are 0.
  void GrowPoints(int pointBound);

  int SeriesBound() const { return seriesBound_; }
  int PointBound() const { return pointBound_; }

  float At(int series, int point) const;
  float& Cell(int series, int point);

  bool operator==(const PlotTable&) const = default;

 private:
  void Reshape(int seriesBound, int pointBound);
  int seriesBound_ = -1;
  int pointBound_ = -1;
  std::vector<float> cells_;  // series-major
};

// The value that marks a point that could not be read: it gets no marker, no line touching it,
// and the axis extents pass it over.
inline constexpr float kMissingValue = std::numeric_limits<float>::quiet_NaN();

struct SeriesModel {
  int PlotType = 0;   // 1 unit hydrograph ... 7 peak flow against drainage area
  int NumSeries = 0;  // 1 to 10
  int NumStorms = 1;
  int NumAlternates = 1;
  // Point count of each series; index 0 unused. A series beyond its end shares the count and
  // the X values of series 1 (the rating plots' elevations).
  std::vector<int> PlotCount{0};
  PlotTable PlotX;
  PlotTable PlotY;

  // The series whose count and X values series i uses.
  int XSeriesOf(int i) const { return i < static_cast<int>(PlotCount.size()) ? i : 1; }
  int CountOf(int i) const;
  // True when the point has no usable value (marked missing, or too large for the table).
  bool IsMissing(int series, int point) const;
};

// The larger (b when b > a, else a) and the smaller (b when b < a, else a) of two values.
inline float MaxOf(float a, float b) { return b > a ? b : a; }
inline float MinOf(float a, float b) { return b < a ? b : a; }

// Writes values(series, i) = start + step * (i - 1) for i = 1..count, then widens low with the
// series' point 1 and high with its point `count` (with a count of 0 that is point 0, which
// nothing writes).
void FillTimeColumn(PlotTable& values, int series, int count, double start, double step, float& low, float& high);

// Mode 1 puts a and b in rising order, mode 2 in falling order; any other mode leaves them.
// Each takes the other's value in its own type.
template <typename A, typename B>
void SortPair(int mode, A& a, B& b) {
  bool swap = (mode == 1 && a > b) || (mode == 2 && a < b);
  if (!swap) return;
  A oldA = a;
  a = static_cast<A>(b);
  b = static_cast<B>(oldA);
}

}  // namespace syl
