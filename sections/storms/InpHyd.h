// The INPUT HYDROGRAPH section: hydrographs supplied to the model, each an
// InputHydrographRecord line followed by its flows as series value lines
// (sections/storms/SeriesLines.h).
//
//   InputHydrographRecord, always 80 columns, ten-column fields:
//     11-20 identifier, 21-30 receiving reach, 31-40 storm (text fields),
//     41-50 start time (hr), 51-60 time increment (hr), 61-70 drainage area (AreaUnit),
//     71-80 base flow (FlowUnit) (real-number fields unless blank).
//
// The header line is padded to 40 columns and one empty line follows the last hydrograph. Only
// hydrographs with at least two flows are written; a section with none is an empty file. When
// the last flow is above 0 the writer closes the hydrograph with a flow "0." in the file only.
#pragma once
#include <string>

#include "toolkit/FieldCheck.h"
#include "toolkit/RecordStore.h"
#include "toolkit/SectionColumns.h"

namespace syl {

namespace HydField {
enum : int {
  Identifier = 1,
  Reach = 2,
  Storm = 3,
  StartTime = 4,
  TimeIncrement = 5,
  DrainageArea = 6,
  BaseFlow = 7,
};
}
constexpr int kHydFields = 7;

constexpr const char* kInpHydHeader = "INPUT HYDROGRAPH:";
constexpr int kInpHydHeaderWidth = 40;

// Field f (1..7) stands in columns 1 + 10 f .. 10 + 10 f.
constexpr Columns HydFieldCols(int f) { return {1 + 10 * f, 10 + 10 * f}; }

// Reads the section into the store, reset to 7 fields and one column. The first line is the
// header whatever it holds. A line with text in columns 11-20 starts a hydrograph (its seven
// fields trimmed, blank where a short line ends); a value line adds its flows to the last
// hydrograph; flows before the first hydrograph belong to none and are dropped; blank lines
// are passed over. A missing or empty file gives no hydrograph.
void ReadInpHydSection(const std::string& path, RecordStore& store);

// The record line of hydrograph k (80 columns for fields of at most 10 characters).
std::string InputHydrographRecordLine(const RecordStore& store, int k);

// True when hydrograph k reaches the file: it has an identifier and at least two flows.
bool InputHydrographWritten(const RecordStore& store, int k);

// Rewrites the section file: the header, every hydrograph that is written with its flow lines,
// and one empty line; an empty file when none is written. False when the file could not be
// written (it then keeps its content).
bool WriteInpHydSection(const std::string& path, const RecordStore& store);

// The limits of the number boxes 4 (start time) to 7 (base flow): times at least 0 hours,
// the increment at least 0.01 hours, the drainage area at least 0.00015 and the base flow at
// least 0, the same for English and metric input; there is no usual range. No limits for any
// other box.
const FieldLimits& HydrographLimits(int index);
// The checks of the boxes 2 (reach) to 7 (base flow); `selected` says whether a hydrograph is
// chosen.
FieldCheck CheckHydrographField(int index, const std::string& text, bool selected);

}  // namespace syl
