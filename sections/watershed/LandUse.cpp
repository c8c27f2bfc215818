/*
 * Holds the land-use grid, with an area and a curve number per soil group in each row, and the
 * working copies of the sub-areas' land-use rows behind it. LandUseWork::Load copies the rows from
 * the sub-area table, Show puts one sub-area's rows into the grid, Store takes them back and
 * Publish writes all copies to the table. The sub-areas share one row list, each owning a block
 * given by its first and last row number, counted from 1, with 0 for no block. Whatever inserts or
 * erases rows must therefore renumber the blocks behind.
 */
#include "sections/watershed/LandUse.h"

#include <cmath>

#include "controller/StandardLandUse.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

constexpr const char kGroups[] = "ABCD";

bool IsAreaCol(int col) { return col >= kFirstAreaCol && col <= kLastAreaCol && col % 2 == 1; }

// Areas stand in the odd columns, each followed by its group's curve number: column 5 gives index
// 2, group C, whose curve number is in column 6.
size_t GroupIndex(int areaCol) { return static_cast<size_t>((areaCol - 1) / 2); }

}  // namespace

char SoilGroupOfColumn(int col) { return IsAreaCol(col) ? kGroups[GroupIndex(col)] : ' '; }

int AreaColumnOfGroup(std::string_view group) {
  const std::string g = ToUpper(Trim(group));
  // A blank group counts as A. An unknown one gives 0, which Show and Placeable take as having no
  // place in the grid.
  if (g.empty()) return 1;
  if (g.size() != 1) return 0;
  for (int k = 0; k < 4; ++k)
    if (g[0] == kGroups[k]) return 2 * k + 1;
  return 0;
}

double RoundDecimals(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Taken at 15 significant digits first, so that a sum such as 702.4999999999999 that stands
  // for 702.5 is rounded as the half it stands for.
  const double scaled = LeadingNumber(FormatGeneral(x * scale, 15));
  // With one decimal, 70.25 is scaled to 702.5, goes to the even 702 and comes back as 70.2.
  return RoundHalfEven(scaled) / scale;
}

// ---- the grid -------------------------------------------------------------------------------

void LandUseGrid::Load(const std::vector<LocalLandUseEntry>& local) {
  if (StandardLandUse[1][1].empty()) LoadStandardLandUse();
  rows_.clear();
  rows_.reserve(local.size() + kStandardLandUseRows);
  // Local entries go in before the standard ones, so a search from row 1 meets a local entry first
  // when both carry the same name.
  for (const LocalLandUseEntry& e : local) {
    LandUseGridRow r;
    r.name = e.Name;
    r.cn = e.CN;
    r.local = true;
    rows_.push_back(std::move(r));
  }
  for (int i = 1; i <= kStandardLandUseRows; ++i) {
    LandUseGridRow r;
    r.name = StandardLandUse[1][static_cast<size_t>(i)];
    for (size_t k = 0; k < 4; ++k) r.cn[k] = StandardLandUse[k + 2][static_cast<size_t>(i)];
    rows_.push_back(std::move(r));
  }
}

std::string LandUseGrid::Text(int row, int col) const {
  if (row < 1 || row > Rows() || col < 0 || col >= kLandUseGridCols) return std::string();
  const LandUseGridRow& r = Row(row);
  if (col == 0) return r.name;
  return col % 2 == 1 ? r.area[GroupIndex(col)] : r.cn[GroupIndex(col - 1)];
}

LandUseCellKind LandUseGrid::Kind(int row, int col) const {
  if (row < 1 || row > Rows() || col < 0 || col >= kLandUseGridCols) return LandUseCellKind::Fixed;
  const LandUseGridRow& r = Row(row);
  if (!IsAreaCol(col)) return r.local ? LandUseCellKind::LocalText : LandUseCellKind::Fixed;
  if (r.local) {
    // Its "LAND AREA" line could not hold a longer name without shifting group and area.
    return r.name.size() > static_cast<size_t>(kLandUseNameWidth) ? LandUseCellKind::Fixed : LandUseCellKind::Area;
  }
  // A standard row takes no area for a group whose curve number reads as 0; a local row has no
  // such condition.
  return LeadingNumber(r.cn[GroupIndex(col)]) == 0 ? LandUseCellKind::Fixed : LandUseCellKind::Area;
}

void LandUseGrid::SetArea(int row, int col, std::string text) {
  if (row < 1 || row > Rows() || !IsAreaCol(col)) return;
  rows_[static_cast<size_t>(row - 1)].area[GroupIndex(col)] = std::move(text);
}

void LandUseGrid::ClearAreas() {
  for (LandUseGridRow& r : rows_) r.area = {};
}

int LandUseGrid::FindRow(std::string_view name, int from) const {
  const std::string wanted = Trim(name);
  if (from < 1 || from > Rows()) from = 1;
  for (int k = 0; k < Rows(); ++k) {
    // The search begins at `from` itself and wraps round, visiting each row once: with 5 rows and
    // from 4 it goes 4, 5, 1, 2, 3.
    const int row = (from - 1 + k) % Rows() + 1;
    if (Trim(Row(row).name) == wanted) return row;
  }
  return 0;
}

LandUseSummary LandUseGrid::Summary() const {
  LandUseSummary s;
  double area = 0;
  for (const LandUseGridRow& r : rows_)
    for (size_t k = 0; k < 4; ++k) {
      if (r.area[k].empty()) continue;
      const double a = LeadingNumber(r.area[k]);
      // The curve number is narrowed to single precision before it is multiplied, so a value such
      // as 70.1 enters the sum slightly changed.
      const float cn = static_cast<float>(LeadingNumber(r.cn[k]));
      area += a;
      s.cnAreaSum += static_cast<double>(cn) * a;
    }
  s.area = RoundDecimals(area, 5);
  s.areaText = FormatGeneral(s.area);
  // The divisor is the area already rounded to five decimals. Areas 10 at curve number 70 and 30
  // at 80 give 3100 / 40 = 77.5.
  if (s.area > 0 && s.cnAreaSum > 0) s.weightedCnText = FormatGeneral(RoundDecimals(s.cnAreaSum / s.area, 1));
  return s;
}

// ---- moving and typing ---------------------------------------------------------------------

LandUseCellMove EnterLandUseCell(const LandUseGrid& grid, int row, int col, int fromRow, int fromCol) {
  // The answer for every refused move: the position stays at the cell being left.
  LandUseCellMove m{true, fromRow, fromCol};
  if (row < 1 || row > grid.Rows() || col < 0 || col >= kLandUseGridCols) return m;
  if (grid.Kind(row, col) == LandUseCellKind::Fixed) return m;
  if (col % 2 == 0) {
    // Just local rows get this far with an even column. Stepping right from area column 3 into 4
    // goes on to 5; reaching 4 from elsewhere falls back to its own area, 3. The clamps below
    // bring the name column to the first area and a step past the end to the last.
    col = (row == fromRow && col == fromCol + 1) ? col + 1 : col - 1;
    if (col < kFirstAreaCol) col = kFirstAreaCol;
    if (col > kLastAreaCol) col = kLastAreaCol;
    if (!grid.Enterable(row, col)) return m;
  }
  return LandUseCellMove{false, row, col};
}

void NextLandUseCell(const LandUseGrid& grid, int& row, int& col) {
  if (col >= kLastAreaCol) {
    if (row < grid.Rows()) {
      ++row;
      col = kFirstAreaCol;
    }
  } else {
    // Skips the curve-number column. The kind of the new cell is not tested, so it may be a fixed
    // one.
    col += 2;
  }
}

bool IsLandUseMoveKey(int keyAscii) {
  return keyAscii == kKeyTab || keyAscii == kKeyEnter || keyAscii == kKeyApostrophe;
}

std::string TypeAreaKey(const std::string& text, int keyAscii) {
  std::string t = text;
  if (keyAscii == kKeyBackspace) {
    const std::string trimmed = Trim(t);
    if (!trimmed.empty()) t = trimmed.substr(0, trimmed.size() - 1);
  } else if (keyAscii == '.') {
    if (t.find('.') == std::string::npos) t += '.';
  } else if (keyAscii >= '0' && keyAscii <= '9') {
    t += static_cast<char>(keyAscii);
  }
  const std::string trimmed = Trim(t);
  // A key typed at the full length is dropped here, since the cut keeps the front of the text.
  if (trimmed.size() > static_cast<size_t>(kAreaTextLength)) t = trimmed.substr(0, kAreaTextLength);
  return t;
}

// ---- the working copies --------------------------------------------------------------------

void LandUseWork::Load(const SubAreaTable& t) {
  areas_.clear();
  areas_.reserve(static_cast<size_t>(t.Count()));
  for (int i = 1; i <= t.Count(); ++i) {
    const SubArea& a = t.At(i);
    LandUseWorkArea w;
    w.id = a.field.View(SubAreaField::Identifier);
    w.handle = a.handle;
    w.first = a.firstLandUse;
    w.last = a.lastLandUse;
    // A sub-area is offered while both its drainage area and its curve number are blank.
    w.offered = IsBlankText(a.field.View(SubAreaField::DrainageArea)) && IsBlankText(a.field.View(SubAreaField::CurveNumber));
    areas_.push_back(std::move(w));
  }
  rows_.clear();
  if (t.Count() > 0) {
    rows_.reserve(static_cast<size_t>(t.LandUseRowCount()));
    for (int r = 1; r <= t.LandUseRowCount(); ++r) rows_.push_back(t.Row(r));
  }
}

int LandUseWork::FindOffered(std::string_view id) const {
  const std::string wanted = Trim(id);
  if (wanted.empty()) return 0;
  // Searching from the end makes the last of several offered sub-areas with the same name win.
  for (int s = Count(); s >= 1; --s)
    if (Area(s).offered && Trim(Area(s).id) == wanted) return s;
  return 0;
}

bool LandUseWork::Placeable(const LandUseGrid& grid, const LandUseRow& row) {
  // This must match the two tests by which Show skips a row: Store relies on it to carry over
  // exactly the rows the grid did not receive.
  return AreaColumnOfGroup(row.soilGroup) > 0 && grid.FindRow(row.name) > 0;
}

void LandUseWork::Show(int s, LandUseGrid& grid) const {
  grid.ClearAreas();
  if (s < 1 || s > Count()) return;
  const LandUseWorkArea& a = Area(s);
  if (a.first <= 0) return;
  int searchRow = 1;
  for (int r = a.first; r <= a.last && r <= RowCount(); ++r) {
    const LandUseRow& row = Row(r);
    const int col = AreaColumnOfGroup(row.soilGroup);
    if (col == 0) continue;
    const int found = grid.FindRow(row.name, searchRow);
    if (found == 0) continue;
    // Searching on from the row just found keeps further soil groups of the same name on that row,
    // even when another row shares the name.
    searchRow = found;
    grid.SetArea(found, col, row.area);
  }
}

void LandUseWork::InsertRow(int s, int at) {
  rows_.insert(rows_.begin() + (at - 1), LandUseRow{});
  for (int j = 1; j <= Count(); ++j) {
    // Block s is left out because Store extends its end itself. Inserting at 4 turns another block
    // 4-6 into 5-7.
    if (j == s) continue;
    LandUseWorkArea& o = areas_[static_cast<size_t>(j - 1)];
    if (o.first > 0 && o.first >= at) {
      ++o.first;
      ++o.last;
    }
  }
}

void LandUseWork::Store(int s, const LandUseGrid& grid) {
  if (s < 1 || s > Count()) return;
  LandUseWorkArea& a = areas_[static_cast<size_t>(s - 1)];
  a.stored = true;

  // The new rows are gathered apart first, because writing them overwrites the old rows that may
  // have to be carried over.
  std::vector<LandUseRow> block;
  if (grid.Summary().cnAreaSum > 0) {
    for (int row = 1; row <= grid.Rows(); ++row)
      for (int col = kFirstAreaCol; col <= kLastAreaCol; col += 2) {
        const std::string text = grid.Text(row, col);
        if (Trim(text).empty()) continue;
        block.push_back(LandUseRow{grid.Text(row, 0), std::string(1, SoilGroupOfColumn(col)), text});
      }
  }
  // Rows the grid could not show are carried over as they are.
  if (a.first > 0)
    for (int r = a.first; r <= a.last && r <= RowCount(); ++r)
      if (!Placeable(grid, Row(r))) block.push_back(Row(r));

  if (block.empty()) {
    a.first = a.last = 0;
    return;
  }
  // p is the row last written, or -1 without a block. Three rows for block 3-4 overwrite 3 and 4,
  // then insert 5 and move later blocks down; without a block they go to the end of the list. A
  // shorter result just draws the end in, and the surplus rows stay in the list.
  int p = a.first > 0 ? a.first - 1 : -1;
  for (LandUseRow& row : block) {
    int target;
    if (p < 0) {
      rows_.emplace_back();
      target = RowCount();
      a.first = a.last = target;
    } else {
      target = p + 1;
      if (target > a.last) {
        InsertRow(s, target);
        ++a.last;
      }
    }
    rows_[static_cast<size_t>(target - 1)] = std::move(row);
    p = target;
  }
  a.last = p;
}

void LandUseWork::DeleteDetails(int s) {
  if (s < 1 || s > Count()) return;
  LandUseWorkArea& a = areas_[static_cast<size_t>(s - 1)];
  a.stored = true;
  const int f = a.first, l = a.last, d = l - f;
  if (f > 0 && l >= f && d > 0) {
    // For block 3-6 this erases rows 4 to 6, and a block 7-8 becomes 4-5. Row 3 stays in the list
    // without an owner.
    rows_.erase(rows_.begin() + f, rows_.begin() + l);  // rows f + 1 .. l
    for (int j = 1; j <= Count(); ++j) {
      LandUseWorkArea& o = areas_[static_cast<size_t>(j - 1)];
      if (j != s && o.first > l) {
        o.first -= d;
        o.last -= d;
      }
    }
  }
  a.first = a.last = 0;
}

bool LandUseWork::Publish(SubAreaTable& t, int chosen, double weightedCN, double landUseArea) const {
  if (!Publishable()) return false;
  for (const LandUseWorkArea& a : areas_) {
    // Looked up by handle, not position, so a sub-area that has moved in the table is still found
    // and one that is gone is skipped.
    const int i = t.FindByHandle(a.handle);
    if (i == 0) continue;
    t.At(i).firstLandUse = a.first;
    t.At(i).lastLandUse = a.last;
  }
  if (chosen >= 1 && chosen <= Count()) {
    if (const int i = t.FindByHandle(Area(chosen).handle)) {
      t.At(i).weightedCN = weightedCN;
      t.At(i).landUseArea = landUseArea;
    }
  }
  // The rows must be replaced together with the block numbers set above, which count positions in
  // this list.
  t.Rows() = rows_;
  return true;
}

std::vector<int> LandUseWork::StoredSubAreas(const SubAreaTable& t) const {
  std::vector<int> stored;
  for (const LandUseWorkArea& a : areas_)
    if (a.stored)
      if (const int i = t.FindByHandle(a.handle)) stored.push_back(i);
  return stored;
}

}  // namespace syl
