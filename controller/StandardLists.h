// The standard data lists of the shared data folder: the rainfall distributions of
// "rftype.txt" with their rain-table files, and the dimensionless unit hydrographs of "duh.txt".
#pragma once
#include <array>
#include <string>
#include <vector>

#include "toolkit/FileOps.h"

namespace syl {

constexpr int kMaxRainTypes = 101;
constexpr int kMaxDuh = 21;

// Rainfall distributions in file order: the name and the file of its rain table.
extern std::array<std::string, kMaxRainTypes> RainTypeName;
extern std::array<std::string, kMaxRainTypes> RainTypeFile;
extern int RainTypeCount;

// Dimensionless unit hydrographs in file order: the name as read and its curve file.
extern std::array<std::string, kMaxDuh> DuhName;
extern std::array<std::string, kMaxDuh> DuhFile;
extern int DuhCount;

// The rain-table identifiers the storm lists treat as standard, in capitals.
extern const std::array<const char*, 50> kStandardRainTables;
// True when the name, in capitals, is one of the standard identifiers.
bool IsStandardRainTableName(const std::string& name);

// Paths in the shared data folder of the session.
std::string RainTypesFile();       // .../Sylvanor/rftype.txt
std::string DuhListFile();         // .../Sylvanor/duh.txt
std::string RainTableFolder();     // .../Sylvanor/RainfallDistributions/
std::string DuhCurveFolder();      // .../Sylvanor/DimensionlessUnitHydrographs/

// Reads the list files into the lists; a missing file leaves them as they are.
void LoadRainTypes();
void LoadDuhList();

// Rereads rftype.txt as LoadRainTypes does and returns the table file of the last entry
// whose name is exactly `name`; "" when none is, or the file is missing.
std::string RainTableFileOf(const std::string& name);

// The name of the first distribution whose table file is exactly `file`; "" when none.
std::string RainTypeNameOfFile(const std::string& file);

// The record line a standard table brings into the RAINFALL DISTRIBUTION section: 10 blanks,
// the identifier in columns 11-20 (a table's identifier, no wider: TableIdentifier or the
// columns of a record line), 10 blanks and the time increment of the table file's record line
// (its columns 31-40). Whatever that line holds after column 40 stays behind.
std::string StandardTableRecord(const std::string& identifier, const std::string& tableRecord);

// The identifier a standard table has in the section and in the storms that name it: its name
// cut to the field's 10 columns, trimmed.
std::string TableIdentifier(const std::string& name);

// Appends the standard table of the distribution `name` ("II" stands for "Type II") to the
// RAINFALL DISTRIBUTION temporary file, unless the file already holds a table of that name.
// A name rftype.txt does not list (exactly) changes nothing; for a listed one the file is
// rewritten without its blank lines, through a new file put in its place. False when the file
// could not be read or written (it then stays as it was).
bool AddRainfallDistribution(const std::string& name);
// The same for several names at once, in their order, each table appended once: the lists and
// the section are read once and the section written once.
bool AddRainfallDistributions(const std::vector<std::string>& names);
// The RAINFALL DISTRIBUTION temporary file after the Accept of a window that names rain tables
// (storm analysis, stability/freeboard), `named` being every table named now: a standard table
// (its identifier the name of a distribution rftype.txt lists, cut to 10 columns) that none of
// the names names goes; a table the user entered stays, named or not, and goes only by its own
// Delete in the rainfall distribution window; then the standard table of every named
// distribution the file lacks is appended, as AddRainfallDistributions does. A file left without
// a table is emptied. False when the file could not be read or written (it then stays as it was).
bool SettleRainTables(const std::vector<std::string>& named);
// The same file's new lines, added to `files` to be written with those of the section that names
// the tables (FilesReplacedTogether): nothing added when it has nothing to write; named
// unreadable when it could not be read.
void AddSettledRainTables(const std::vector<std::string>& named, FilesReplacedTogether& files);
// True when a table named `name` ("II" standing for "Type II") is a standard table: its
// identifier, cut to 10 columns, is that of a distribution rftype.txt lists.
bool IsStandardRainTable(const std::string& name);

// The rain-table identifiers offered by the storm and stability/freeboard windows: the
// distributions of rftype.txt, the tables of the RAINFALL DISTRIBUTION temporary file and the
// non-standard tables the storms name. No blanks, no repeats (without regard to case).
std::vector<std::string> RainTableListNames();
// The identifiers of the tables in the RAINFALL DISTRIBUTION temporary file, in file order.
std::vector<std::string> RainTableComboNames();
// Rereads duh.txt and returns its names in file order, as read.
std::vector<std::string> UnitHydrographComboNames();

// Reads the comma-separated fields of a list file. A field ends at a comma or at the end of
// a line; a field in double quotes may hold commas and loses its quotes; an unquoted field
// loses its leading and trailing blanks.
class ListFieldReader {
 public:
  explicit ListFieldReader(const std::string& path) : in_(path) {}
  bool isOpen() const { return in_.isOpen(); }
  // True when no field is left.
  bool atEnd();
  // The next field; "" (and false) past the end of the file.
  bool next(std::string& field);

 private:
  bool fetchLine();
  LineReader in_;
  std::string line_;
  size_t pos_ = 0;
  bool lineOpen_ = false;  // fields of line_ remain to be read
};

}  // namespace syl
