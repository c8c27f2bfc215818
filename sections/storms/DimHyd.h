// The DIMENSIONLESS UNIT HYDROGRAPH section and the standard unit-hydrograph files (".duh"),
// which have the same layout:
//
//   line 1: "DIMENSIONLESS UNIT HYDROGRAPH:", 10 blanks and the curve's name from column 41,
//           padded to 80 columns (a longer name is written whole);
//   then the ratios as series value lines (sections/storms/SeriesLines.h).
//
// When the last ratio is above 0 the writer closes the curve with a ratio "0." in the file
// only. Nothing follows the last value line.
#pragma once
#include <string>
#include <vector>

#include "toolkit/RecordStore.h"
#include "toolkit/Sections.h"

namespace syl {

constexpr const char* kDimHydHeader = SectionHeader(kUnitHyd);
constexpr int kDimHydHeaderWidth = 80;
constexpr int kDimHydNameColumn = 41;
// The ratios of discharge to peak discharge lie in 0..1.
constexpr double kUnitHydrographRatioMax = 1;

// A curve as read: its name when the header line carries one, and its ratios in record 1 of a
// store of one field and one column (RecCurrent 1).
struct UnitHydrographCurve {
  bool named = false;
  std::string name;
  RecordStore store;
  int ValueCount() const;
  // Its lines as read, when they hold text outside its name and ratios, or a name and no ratios
  // (which the writer leaves out) (KeptLines.h).
  std::shared_ptr<const KeptRecord> kept;
};

// Reads a section file or a ".duh" file. The header line gives the name (columns 41 on,
// trimmed) when it is longer than 40 characters. Every later line whose columns 21-70 are not
// blank gives its non-blank fields as ratios, whatever stands in columns 1-20; blank lines are
// passed over. False when the file is missing, cannot be opened or reading fails: the curve is
// then empty. An empty file reads as a curve without name or ratios.
bool ReadUnitHydrograph(const std::string& path, UnitHydrographCurve& curve);

// The header line of a curve named `name`.
std::string UnitHydrographHeader(const std::string& name);

// The lines the writer builds: the header and the ratios' value lines (ratios blank after
// trimming left out); none when there are no ratios.
RecordLines UnitHydrographLines(const std::string& name, const std::vector<std::string>& ratios);

// Rewrites the file with the header and the ratios, or empty when there are no ratios; the lines
// `kept` as read when they build as they did then. False when the file could not be written (it
// then keeps its content).
bool WriteUnitHydrograph(const std::string& path, const std::string& name, const std::vector<std::string>& ratios,
                         const KeptRecord* kept = nullptr);
// Accept's question before a write of `name` and `ratios` that leaves out the text the lines
// `kept` held outside the name and ratios, or a name the user typed (`nameTyped`) without the
// ratios to write it with; empty when none.
std::string UnitHydrographTextLeftOut(const KeptRecord* kept, const std::string& name,
                                      const std::vector<std::string>& ratios, bool nameTyped = false);

}  // namespace syl
