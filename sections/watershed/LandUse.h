// The land-use side of a sub-area: the grid of land uses with their curve numbers for the
// hydrologic soil groups A to D, into whose area cells the user types the areas; the
// accumulated area and the area-weighted curve number of the grid; and the land-use window's
// own working copies of every sub-area's block of land-use rows, which it publishes into the
// sub-area table on "Return to Sub-Area".
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "controller/LocalLandUse.h"
#include "sections/watershed/SubArea.h"

namespace syl {

// Grid columns: 0 the land-use name, 1/3/5/7 the areas on soil groups A/B/C/D, 2/4/6/8 the
// curve numbers of those groups. Data rows are counted from 1 (row 0 is the heading).
constexpr int kLandUseGridCols = 9;
constexpr int kFirstAreaCol = 1;
constexpr int kLastAreaCol = 7;
// The longest land-use name a "LAND AREA" line holds (columns 31-65).
constexpr int kLandUseNameWidth = 35;
// The longest area text the user types into a cell.
constexpr int kAreaTextLength = 10;

// What a cell allows, which is also how it is painted.
enum class LandUseCellKind {
  Fixed,       // not entered: names and curve numbers of standard land uses, area cells without
               // a standard curve number, area cells of a local land use whose name is too long
  LocalText,   // name and curve numbers of a local land use: a click passes on to an area cell
  Area,        // an area cell the user types into
};
// Their colours: two greys (the entry rules hang on the kind, not on these), and the green of
// the current cell on the white of the others.
constexpr int kFixedCellColour = 0xC8C8C8;
constexpr int kLocalCellColour = 0xE4E4E4;

// The soil-group letter of an area column (1 "A", 3 "B", 5 "C", 7 "D").
char SoilGroupOfColumn(int col);
// The area column of a stored soil group: its trimmed, upper-cased text "A", "B", "C" or "D"
// (a blank group is "A"); 0 for any other text.
int AreaColumnOfGroup(std::string_view group);

// The grid's summary: the accumulated area and the sum of curve number times area, both from
// every area cell of the grid, with the texts of the two summary labels.
struct LandUseSummary {
  double area = 0;       // the sum of the areas, rounded to 5 decimals
  double cnAreaSum = 0;  // the sum of area x curve number (read in single precision)
  std::string areaText;  // the area in its shortest form
  std::string weightedCnText;  // sum / area rounded to 1 decimal; blank unless both are above 0
};

// Rounds to `decimals` places, a value halfway going to the even last digit (70.25 -> 70.2).
// The value is first taken at 15 significant digits, so 0.1 + 0.2 is 0.3.
double RoundDecimals(double x, int decimals);

struct LandUseGridRow {
  std::string name;
  std::array<std::string, 4> cn;    // curve numbers for A-D as text, "" where none
  std::array<std::string, 4> area;  // areas on A-D as typed
  bool local = false;
};

// The grid: the local land uses first in the order of the local file, then the standard ones.
class LandUseGrid {
 public:
  // Rows from the local entries, then the 81 rows of StandardLandUse (which must be loaded).
  void Load(const std::vector<LocalLandUseEntry>& local);

  int Rows() const { return static_cast<int>(rows_.size()); }
  const LandUseGridRow& Row(int row) const { return rows_[static_cast<size_t>(row - 1)]; }
  // The text of a cell; "" outside the data rows.
  std::string Text(int row, int col) const;
  LandUseCellKind Kind(int row, int col) const;
  bool Enterable(int row, int col) const { return Kind(row, col) == LandUseCellKind::Area; }

  // Sets the text of an area cell.
  void SetArea(int row, int col, std::string text);
  // Blanks every area cell.
  void ClearAreas();
  // The first data row from `from` on, then from the top, whose trimmed name equals the trimmed
  // `name`; 0 when none.
  int FindRow(std::string_view name, int from = 1) const;

  LandUseSummary Summary() const;

 private:
  std::vector<LandUseGridRow> rows_;
};

// The result of the cell-entry rules: where the current cell goes.
struct LandUseCellMove {
  bool refused = false;  // the current cell goes back to where it was
  int row = 0, col = 0;
};
// The cell-entry rules for a move onto (row, col) from (fromRow, fromCol): the heading row and
// cells that take no entry are refused; a name or curve-number cell of a local land use passes
// to the area column on its left, or on its right when the move came from that left column of
// the same row, held within the area columns.
LandUseCellMove EnterLandUseCell(const LandUseGrid& grid, int row, int col, int fromRow, int fromCol);
// The cell Tab, Enter and the apostrophe move to from (row, col): two columns right, or from the
// last area column to the first of the next row (the cell itself on the last row).
void NextLandUseCell(const LandUseGrid& grid, int& row, int& col);
// True for the keys that move the current cell (Tab, Enter, apostrophe).
bool IsLandUseMoveKey(int keyAscii);
// The text of an area cell after a key: Backspace takes the last character off the trimmed text,
// "." is added when the text holds none, a digit is added, any other key changes nothing; a
// trimmed text longer than 10 characters is cut to its first 10.
std::string TypeAreaKey(const std::string& text, int keyAscii);

// One sub-area as the land-use window works on it.
struct LandUseWorkArea {
  std::string id;
  SubAreaHandle handle = 0;
  int first = 0;  // first and last row of its block in the working rows; both 0 for none
  int last = 0;
  bool offered = false;  // drainage area and curve number both blank: the window offers it
  bool stored = false;   // the window stored or deleted its block: its land uses are the window's to write
};

// The land-use window's working copies of the sub-areas' blocks and of the land-use rows.
class LandUseWork {
 public:
  // Copies of every sub-area's identifier, handle and block, and of the land-use rows.
  void Load(const SubAreaTable& t);

  int Count() const { return static_cast<int>(areas_.size()); }
  const LandUseWorkArea& Area(int s) const { return areas_[static_cast<size_t>(s - 1)]; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  const LandUseRow& Row(int r) const { return rows_[static_cast<size_t>(r - 1)]; }
  // The sub-area offered under identifier `id` (trimmed; the last such); 0 when none.
  int FindOffered(std::string_view id) const;

  // True when the row has a place in the grid: its land use is a grid row and its soil group
  // one of A, B, C, D (or blank).
  static bool Placeable(const LandUseGrid& grid, const LandUseRow& row);

  // Fills the grid's area cells from sub-area s's rows (the grid cleared first). Rows of one land
  // use on one soil group show the later row's area; rows that have no place are not shown.
  void Show(int s, LandUseGrid& grid) const;
  // Turns the grid into sub-area s's block: the grid's areas row by row, soil groups A to D in
  // each (none when the grid's curve-number sum is not above 0), then the block's rows that have
  // no place in the grid, unchanged. A block that grows takes new rows at its end, the later
  // blocks moving down; one that shrinks leaves its last rows owned by none. An empty result
  // leaves the sub-area without a block.
  void Store(int s, const LandUseGrid& grid);
  // Removes sub-area s's block: its rows after the first go, later blocks moving up; the first
  // row stays, owned by none.
  void DeleteDetails(int s);

  // Publishes into the table, each sub-area found by its handle (one deleted meanwhile is
  // skipped, one added meanwhile untouched): the land-use rows and every block, and for the
  // chosen sub-area (0 none) its weighted curve number and land-use area. False, with nothing
  // published, when there are no working rows or no sub-areas.
  bool Publish(SubAreaTable& t, int chosen, double weightedCN, double landUseArea) const;
  // Whether Publish publishes: there are working rows and sub-areas.
  bool Publishable() const { return !rows_.empty() && !areas_.empty(); }
  // The numbers in `t` of the sub-areas whose blocks the window stored or deleted (found by
  // their handles; one deleted meanwhile is left out).
  std::vector<int> StoredSubAreas(const SubAreaTable& t) const;

 private:
  void InsertRow(int s, int at);

  std::vector<LandUseWorkArea> areas_;
  std::vector<LandUseRow> rows_;
};

}  // namespace syl
