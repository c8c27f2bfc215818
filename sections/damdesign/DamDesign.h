// What the two dam-design sections (principal spillway, stability/freeboard) share: their
// four positional lines read by position, ten-column real fields, their limits, and the 2-year 24-hour rainfall that each section keeps in step in the other's
// line 4.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "toolkit/FieldCheck.h"
#include "toolkit/KeptLines.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionLead.h"

namespace syl {

// The width of every number field of the two sections, and the length of their description.
constexpr int kDamFieldWidth = 10;
constexpr int kDamDescriptionLength = 60;

// A limits row with a hard and a typical range whose blank is white.
constexpr FieldLimits DamLimits(UnitBounds hard, UnitBounds usual) {
  return {.kind = CheckKind::Range, .hard = hard, .hasUsual = true, .usual = usual, .blankColour = Colour::White};
}

// Appends the trimmed text as a real-number field of ten columns ("2" becomes "2.").
void AddRealField(std::string& line, const std::string& text);

// The first `count` lines of a section file as it stands (fewer when it is shorter); empty when
// it is missing, empty or cannot be read. Lines are positional: a blank line is kept.
std::vector<std::string> ReadSectionLines(const std::string& path, int count = 4);

// The lines of a four-line section as read (its every line), kept when they hold text outside
// its fields (the description's columns 11-70 on line 2, columns 11-80 on lines 3 and 4, nothing
// on a later line) or values in fields of lines 3 and 4 that `built`, the lines the window builds
// from them as read, leaves blank (values the window sets aside), every such value when `built`
// is none (nothing entered): while the fields still build the same, the lines are written as
// read (KeptLines.h).
std::shared_ptr<const KeptRecord> KeepDamDesignLines(const std::vector<std::string>& lines, RecordLines built);
// Accept's question before a write of `built` that leaves out such text or values, naming the
// section by its title, and with `lead` the text its header line held after the title when
// `built` is empty (the section written empty); empty when none, also when the lines are written
// as read.
std::string DamDesignTextLeftOut(const KeptRecord* kept, const RecordLines& built, const std::string& title,
                                 const SectionLead* lead = nullptr);

// The trimmed text of columns `c` of line `lineNo` of a section file; nothing when the file
// has fewer lines, the line ends before column c.first + 1 or the columns are blank.
std::optional<std::string> LineColumnsValue(const std::string& path, int lineNo, Columns c);

// Puts `value`, as typed (a box of the columns' width), blank-padded, into those columns
// of line `lineNo` of a section file, the columns before them kept (blank-padded when the line
// is shorter) and those after them too. Every other line stays as it is. A file with fewer lines
// (or none to read) is left alone.
enum class KeptInStep { Rewritten, TooShort, Failed };
KeptInStep RewriteLineColumns(const std::string& path, int lineNo, Columns c, const std::string& value);

// What messages name as filling line 3 of each section (line 2 is the Description), by the
// captions the windows show.
inline constexpr const char* kPshLineThreeFill = "the Areal Correction Factors";
inline constexpr const char* kSdhLineThreeFill = "the Design Class";

// Where a dam-design section keeps the 2-year 24-hour rainfall of the other: columns of one of
// its lines.
struct RainfallPlace {
  int line;
  Columns columns;
  const char* title;      // the section, as messages name it
  const char* lineThree;  // what fills its line 3, as messages name it
};
inline constexpr RainfallPlace kPshRainfallPlace{PshRainfallCols::Line, PshRainfallCols::Rain2yr24hr,
                                                 "Principal Spillway Data", kPshLineThreeFill};
inline constexpr RainfallPlace kSdhRainfallPlace{SdhRainfallCols::Line, SdhRainfallCols::Rain2yr24hr,
                                                 "Stability Freeboard Data", kSdhLineThreeFill};
// Puts the rainfall, as typed, into its place in a section file (RewriteLineColumns).
KeptInStep WriteRainfallAt(const std::string& path, const RainfallPlace& place, const std::string& rainfall);
// The lines WriteRainfallAt writes, for a write of several files together; nothing when it
// would leave the file alone.
std::optional<std::vector<std::string>> LinesWithRainfall(const std::string& path, const RainfallPlace& place,
                                                          const std::string& rainfall);
// The lines of a section kept as read (KeepDamDesignLines) after its window took the other
// section's 2-year rainfall, which its writer puts in `place`: that rainfall, as the writer
// writes it, in its place in the lines as read and in the lines built from them, so that a
// section the user does not change is written as read with the rainfall taken. (A section whose
// fields built no lines builds them all with the rainfall: what it kept is named before it
// goes.) Null for null.
std::shared_ptr<const KeptRecord> KeepTakenRainfall(const std::shared_ptr<const KeptRecord>& kept,
                                                    const RainfallPlace& place, const std::string& rainfall);

// Accept's refusal of a four-line section whose line 4 the open would lose (LostAtOpen), lines 2
// and 3 being blank: the message that names what fills them, the Description and `lineThree`,
// and what line 4 holds, `lineFour`, which would be lost; empty when the section would be read
// whole.
std::string LostAtOpenRefusal(const std::vector<std::string>& lines, const std::string& lineThree,
                              const std::string& lineFour);
// The same for the other section, which takes the window's 2-year rainfall at Accept: the
// message, naming what fills that section's lines 2 and 3, when putting the rainfall into its
// place in that section's file would leave it on a line the open loses, in a section read whole
// until then; empty otherwise (also when the file is not rewritten).
std::string RainfallRefusal(const std::string& path, const RainfallPlace& place, const std::string& rainfall);

// The 2-year 24-hour rainfall a window takes from the other section at each activation: taken
// the first time, and afterwards only when it differs from the value last taken, so that a
// value typed meanwhile survives the window coming back to the front.
class RainfallTaken {
 public:
  bool Take(const std::string& value) {
    if (last_ && *last_ == value) return false;
    last_ = value;
    return true;
  }

 private:
  std::optional<std::string> last_;
};

}  // namespace syl
