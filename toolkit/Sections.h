// The sections of the input file, one row each in kSections: its number, its title, its
// temporary file, its place in the saved file, how its writers end it and how the section list
// shows it. Everything else that goes by section (the temporary file, title and header by
// number, the list's rows, the save order, the closing line of a section) is made from that table
// at compile time. The build checks that every section number has one row, that titles and
// files are distinct and that each save place is taken once; tests/toolkit/Sections_test.cpp
// checks the rest of each row.
#pragma once
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace syl {

// Section numbers: they index Session::TempFile and Session::SectionTitle, and windows and tests
// name sections by them. A new section takes the next free number, before kSectionEnd.
enum Section : int {
  kUnitHyd = 1,
  kGlobal = 2,
  kInpHyd = 3,
  kRainDist = 4,
  kXsect = 5,
  kReach = 6,
  kStorm = 7,
  kStruct = 8,
  kSubArea = 9,
  kIdentifier = 10,
  kVerif = 11,
  kPSH = 12,
  kSDH = 13,
  kCurveNum = 14,
  kSectionEnd,  // one past the last section number
};

// The one temporary file that belongs to no section: it holds the name of the session's input
// file for "ReOpen Last Session". Its index in Session::TempFile follows the sections'.
constexpr int kFileName = kSectionEnd;
constexpr const char* kFileNameTempFile = "~filename.tmp";

constexpr const char* kVersionText = "Sylvanor: Version 3.30";

// How the writers of a section end its temporary file. The save puts one empty line after every
// section, so a blank line that ends a section in the input file is either that separator or
// the section's own closing line; the open keeps it only where the section's writers write one,
// so that a file saved, opened and saved again keeps every byte.
enum class ClosingLine {
  None,       // they end with the last record: a blank last line is dropped
  Empty,      // they end with one empty line: the blank last line is kept, or an empty one added
  AsWritten,  // some do and some do not: the blank last line is kept when an empty line (the
              // save's) followed it
  Fixed,      // they write a fixed number of lines (kFixedSectionLines), any of which may be
              // blank, and blank in full (an empty line is the save's): the blank lines that end
              // the section within that number, when not empty, are the section's own and kept
};

// The lines, header included, of each section whose closing line is Fixed.
constexpr size_t kFixedSectionLines = 4;

// Rows of the section list that exclude each other: a row of one group is blank (20 blanks) and
// opens nothing while a section of another group holds data.
enum class ListGroup { None, StormAnalysis, DamDesign };

// How the section list shows a section.
struct ListShow {
  bool shown;
  const char* text;  // the row's text after its marker; nullptr: the section's title
  ListGroup group;
};
constexpr ListShow kListed{true, nullptr, ListGroup::None};
constexpr ListShow kNotListed{false, nullptr, ListGroup::None};
constexpr ListShow ListedAs(const char* text) { return {true, text, ListGroup::None}; }
constexpr ListShow ListedIn(ListGroup group) { return {true, nullptr, group}; }

struct SectionRow {
  // Every fact is given: a row that leaves one out does not compile.
  constexpr SectionRow(Section section, const char* title, const char* tempFile, int savePlace, ClosingLine closing,
                       ListShow list)
      : section(section), title(title), tempFile(tempFile), savePlace(savePlace), closing(closing), list(list) {}
  Section section;
  const char* title;     // the header line's text: the open matches it in columns 1-40, any letter case
  const char* tempFile;  // the section's temporary file in Session::TempDir
  int savePlace;         // its place in the saved file, 0 first
  ClosingLine closing;
  ListShow list;
};

// Every section, in the order of the section list's rows (a section the list does not show
// has none).
inline constexpr SectionRow kSections[] = {
  // section      title                             temporary file     save  closing line            list
    {kUnitHyd,    "Dimensionless Unit Hydrograph:", "~Unit_Hyd.tmp",   7,    ClosingLine::None,      kListed},
    {kGlobal,     "Global Output:",                 "~Global.tmp",     10,   ClosingLine::None,      kListed},
    {kInpHyd,     "Input Hydrograph:",              "~InpHyd.tmp",     6,    ClosingLine::Empty,     kListed},
    // Its window writes a closing empty line; the tables the storm, identifier and dam-design
    // windows put there end without.
    {kRainDist,   "Rainfall Distribution:",         "~RainDist.tmp",   8,    ClosingLine::AsWritten, kListed},
    {kXsect,      "Stream Cross Section:",          "~Xsect.tmp",      4,    ClosingLine::Empty,     kListed},
    {kReach,      "Stream Reach:",                  "~Reach.tmp",      2,    ClosingLine::Empty,     kListed},
    {kStorm,      "Storm Analysis:",                "~Storm.tmp",      3,    ClosingLine::None,      ListedIn(ListGroup::StormAnalysis)},
    {kStruct,     "Structure Rating:",              "~Struct.tmp",     5,    ClosingLine::Empty,     kListed},
    {kSubArea,    "Sub-Area:",                      "~SubArea.tmp",    1,    ClosingLine::Empty,     kListed},
    // The identifier record: its header is the version line, and it ends at its first blank line.
    {kIdentifier, kVersionText,                     "~Sylvanorid.tmp", 0,    ClosingLine::None,      ListedAs("Sylvanor Identifier:")},
    {kVerif,      "Verification:",                  "~Verif.tmp",      11,   ClosingLine::Empty,     kListed},
    {kPSH,        "Principal Spillway Data:",       "~PSH.tmp",        12,   ClosingLine::Fixed,     ListedIn(ListGroup::DamDesign)},
    {kSDH,        "Stability Freeboard Data:",      "~SDH.tmp",        13,   ClosingLine::Fixed,     ListedIn(ListGroup::DamDesign)},
    // Rebuilt at the save from the local land uses the sub-areas name.
    {kCurveNum,   "Local Land Use:",                "~CurveNum.tmp",   9,    ClosingLine::Empty,     kNotListed},
};

inline constexpr size_t kSectionCount = std::size(kSections);

// The checks of the table that the build makes: the rest are tests/toolkit/Sections_test.cpp's.
namespace section_table {

constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

constexpr bool EverySectionNumberHasOneRow() {
  for (int n = 1; n < kSectionEnd; ++n) {
    int rows = 0;
    for (const SectionRow& r : kSections) rows += r.section == n;
    if (rows != 1) return false;
  }
  return kSectionCount == kSectionEnd - 1;
}

// The open matches a title in any letter case; a new session deletes the temporary files.
constexpr bool TitlesAndTempFilesDistinct() {
  for (const SectionRow& a : kSections) {
    if (std::string_view(a.tempFile) == kFileNameTempFile) return false;
    for (const SectionRow& b : kSections)
      if (&a != &b && (SameIgnoringCase(a.title, b.title) || std::string_view(a.tempFile) == b.tempFile)) return false;
  }
  return true;
}

// The save writes the sections by their places, 0 to the count of sections - 1: a place given
// twice would leave another empty and drop a section from every saved file.
constexpr bool SavePlacesOnceEach() {
  for (size_t place = 0; place < kSectionCount; ++place) {
    int rows = 0;
    for (const SectionRow& r : kSections) rows += r.savePlace == static_cast<int>(place);
    if (rows != 1) return false;
  }
  return true;
}

}  // namespace section_table

static_assert(section_table::EverySectionNumberHasOneRow(),
              "kSections: every section number from 1 to kSectionEnd - 1 needs exactly one row");
static_assert(section_table::TitlesAndTempFilesDistinct(),
              "kSections: two sections have the same title (letter case aside) or temporary file, or one takes kFileName's");
static_assert(section_table::SavePlacesOnceEach(),
              "kSections: the save places are 0 to the count of sections - 1, each once; a section without "
              "one of its own is left out of the saved file");

// The row of a section number, or nullptr.
constexpr const SectionRow* FindSection(int section) {
  for (const SectionRow& r : kSections)
    if (r.section == section) return &r;
  return nullptr;
}

// The section list: one row for each section it shows, in the order of kSections.
inline constexpr int kListRowCount = [] {
  int rows = 0;
  for (const SectionRow& r : kSections) rows += r.list.shown;
  return rows;
}();
constexpr int kNoListRow = -1;

// The section list's row (0-based) of a section, or kNoListRow.
constexpr int ListRowOf(int section) {
  int row = 0;
  for (const SectionRow& r : kSections) {
    if (!r.list.shown) continue;
    if (r.section == section) return row;
    ++row;
  }
  return kNoListRow;
}

// The sections of the list's rows, by row.
inline constexpr std::array<Section, kListRowCount> kListSections = [] {
  std::array<Section, kListRowCount> sections{};
  size_t row = 0;
  for (const SectionRow& r : kSections)
    if (r.list.shown) sections[row++] = r.section;
  return sections;
}();

// The text of a section's list row after its marker.
constexpr const char* ListTextOf(const SectionRow& r) { return r.list.text ? r.list.text : r.title; }

// The sections in the order the input file holds them.
inline constexpr std::array<Section, kSectionCount> kSaveOrder = [] {
  std::array<Section, kSectionCount> order{};
  for (const SectionRow& r : kSections) order[static_cast<size_t>(r.savePlace)] = r.section;
  return order;
}();

// How a section's writers end its temporary file; None for a number that is no section's.
constexpr ClosingLine ClosingLineOf(int section) {
  const SectionRow* r = FindSection(section);
  return r ? r->closing : ClosingLine::None;
}

// The temporary files by section number, then kFileName's; 0 unused.
inline constexpr std::array<const char*, kFileName + 1> kTempFileNames = [] {
  std::array<const char*, kFileName + 1> names{};
  names.fill("");
  for (const SectionRow& r : kSections) names[r.section] = r.tempFile;
  names[kFileName] = kFileNameTempFile;
  return names;
}();

// The titles by section number; 0 unused.
inline constexpr std::array<const char*, kSectionEnd> kSectionTitles = [] {
  std::array<const char*, kSectionEnd> titles{};
  titles.fill("");
  for (const SectionRow& r : kSections) titles[r.section] = r.title;
  return titles;
}();

// The header line most sections' writers write, by section number: the title in capital letters
// ("STREAM REACH:"). A section's codec takes its header from here (or its title as it stands,
// kSectionTitles), so that the open always knows the header its writers write.
constexpr size_t kTitleWidth = 40;  // the open matches columns 1-40
inline constexpr auto kSectionHeaders = [] {
  std::array<std::array<char, kTitleWidth + 1>, kSectionEnd> headers{};
  for (const SectionRow& r : kSections)
    for (size_t i = 0; r.title[i]; ++i) headers[r.section][i] = section_table::Upper(r.title[i]);
  return headers;
}();
constexpr const char* SectionHeader(Section section) { return kSectionHeaders[section].data(); }

}  // namespace syl
