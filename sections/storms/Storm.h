// The STORM ANALYSIS section: one StormRecord line a combination of a storm and a rain gage,
// with the gage's start time, rainfall, rain table, antecedent runoff condition and 2-year
// 24-hour rainfall, and the checks of the storm window's entry fields.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/FieldCheck.h"
#include "toolkit/KeptLines.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionLead.h"
#include "toolkit/Sections.h"

namespace syl {

class ReplacingWriter;

// The fields of a storm line by their index (the window's box index); field i stands in
// columns 10 * i + 1 to 10 * i + 10 and in grid column i - 1.
namespace StormField {
enum : int {
  Storm = 1,
  RainGage = 2,
  StartTime = 3,
  Rainfall = 4,
  RainTable = 5,
  Antecedent = 6,
  Rain2yr = 7,
};
}
constexpr int kStormFields = 7;
// The columns of field i.
constexpr Columns StormFieldColumns(int index) { return {10 * index + 1, 10 * index + 10}; }

constexpr const char* kStormHeader = SectionHeader(kStorm);

// One storm line: the seven fields as texts, cells[i - 1] holding field i.
struct StormRecord {
  std::array<std::string, kStormFields> cells;
  std::string& field(int index) { return cells[static_cast<size_t>(index - 1)]; }
  const std::string& field(int index) const { return cells[static_cast<size_t>(index - 1)]; }
  // True when every field is blank after trimming.
  bool blank() const;
};

// Reads the section's lines after the header, each field trimmed; a shorter line gives blank
// fields. Blank lines are passed over, so a blank line inside the section loses no storm after
// it and never becomes a storm row. A missing or empty file gives none.
std::vector<StormRecord> ReadStormSection(const std::string& path);
// The same lines handed one at a time to `each`, as their seven trimmed fields (views into the
// line, valid during the call), for a reader that keeps them its own way; with `kept`, the lines
// that hold text outside the fields are kept there as read, named by their storm and rain gage;
// with `lead`, the header line's text after the title is kept there (SectionLead.h).
using StormFields = std::array<std::string_view, kStormFields>;
void ForEachStormLine(const std::string& path, const std::function<void(const StormFields&)>& each,
                      KeptByLines* kept = nullptr, SectionLead* lead = nullptr);

// The section header (40 columns) and a storm line: 10 blanks, then the seven fields in
// 10-column fields, the start time, the rainfall and the 2-year rainfall as real numbers.
std::string StormHeaderLine();
std::string StormLine(const StormRecord& storm);

// Rewrites the section file: the header and one line a storm that is not all blank, in order,
// and nothing after the last line; an empty file when no storm is left. False when the file
// could not be written (the old one then stays). A storm that builds the line a line `kept` as
// read built is written as that line was read; the header line keeps the text `lead` read after
// the title.
bool WriteStormSection(const std::string& path, const std::vector<StormRecord>& storms,
                       const KeptByLines* kept = nullptr, const SectionLead* lead = nullptr);
// The lines WriteStormSection writes (none when no storm is left), into `out` as each is built.
void WriteStormLines(ReplacingWriter& out, const std::vector<StormRecord>& storms, const KeptByLines* kept = nullptr,
                     const SectionLead* lead = nullptr);
// Accept's question before a write of `storms` that leaves out text a line `kept` held outside
// its fields, naming each storm (storm and rain gage) and its text, or, when no storm is
// written, the text `lead` read after the header's title; empty when none.
std::string StormTextLeftOut(const std::vector<StormRecord>& storms, const KeptByLines& kept,
                             const SectionLead* lead = nullptr);

// The limits of the entry fields 1-7: the storm and rain-table identifiers may not be blank;
// start time at least 0 hours; rainfall 0.01-70 in (usual 0.1-48) and 2-year rainfall 0.5-12 in
// (usual 1-6), in millimetres the same depths (0.25-1778 mm, usual 2.54-1219.2; 12.7-304.8 mm,
// usual 25.4-152.4).
const FieldLimits& StormLimits(int index);
// The check of entry field `index` in the input unit system: red refused; the rainfall boxes
// yellow outside the usual range and cyan otherwise (a blank included); every other box white
// when blank, cyan otherwise.
FieldCheck CheckStormField(int index, const std::string& text, bool englishUnits);

// The antecedent runoff condition option a box's text chooses: a value not above 0 (blank
// included) chooses option 2 and the box then reads "2"; any other value chooses the option of
// its whole number (halves to even), none (0) when that is not 1, 2 or 3.
struct AntecedentChoice {
  int option;
  bool writeTwo;  // the box is set to "2"
};
AntecedentChoice AntecedentOption(const std::string& text);

}  // namespace syl
