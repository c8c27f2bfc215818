#include "controller/StandardLists.h"

#include <optional>
#include <unordered_set>
#include <utility>

#include "toolkit/PathOps.h"
#include "toolkit/Session.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"

namespace syl {

std::array<std::string, kMaxRainTypes> RainTypeName;
std::array<std::string, kMaxRainTypes> RainTypeFile;
int RainTypeCount = 0;

std::array<std::string, kMaxDuh> DuhName;
std::array<std::string, kMaxDuh> DuhFile;
int DuhCount = 0;

const std::array<const char*, 50> kStandardRainTables = {
    "TYPE I",     "TYPE IA",    "TYPE II",    "TYPE III",   "TYPE NO_A",  "TYPE NO_B",  "TYPE NO_C",
    "TYPE NO_D",  "TYPE N10_A", "TYPE N10_B", "TYPE N10_C", "TYPE N10_D", "TYPE 1_ND",  "TYPE 2_ND",
    "TYPE 3_ND",  "TYPE 4_ND",  "TYPE NR_A",  "TYPE NR_B",  "TYPE NR_C",  "TYPE NR_D",  "TYPE N PAC",
    "TYPE AMSAM", "TYPE I(48)", "TYPEII(48)", "TYPE NV-N",  "TYPE NV-S",  "TYPE NV-W",  "TYPE CA-1",
    "TYPE CA-2",  "TYPE CA-3",  "TYPE CA-4",  "TYPE CA-5",  "TYPE CA-6",  "TYPE MSE1",  "TYPE MSE2",
    "TYPE MSE3",  "TYPE MSE4",  "TYPE MSE5",  "TYPE MSE6",  "TYPE_B_6HR", "TYPE HI-1",  "TYPE HI-2",
    "TYPE HI-3",  "TYPE HI-4",  "TYPE HI-5",  "TYPE HI-6",  "TYPE TX-A",  "TYPE TX-B",  "TYPE TX-C",
    "TYPE TX-D"};

namespace {

// Columns first..first+width-1 (from 1) of a line, shorter when the line ends inside them.
std::string Mid(const std::string& line, size_t first, size_t width) {
  if (first - 1 >= line.size()) return std::string();
  return line.substr(first - 1, width);
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads rftype.txt into the lists as the start-up does. `onEntry` sees every stored entry.
// False when the file does not exist (the lists are then left as they were).
template <typename OnEntry>
bool ReadRainTypes(OnEntry onEntry) {
  const std::string path = RainTypesFile();
  if (!FileExists(path)) return false;
  ListFieldReader in(path);
  if (!in.isOpen()) return false;
  int i = 0;
  while (i < kMaxRainTypes && !in.atEnd()) {
    std::string name, file;
    in.next(name);
    in.next(file);
    if (Trim(name).empty() || Trim(file).empty()) break;
    RainTypeName[i] = name;
    RainTypeFile[i] = file;
    onEntry(name, file);
    ++i;
  }
  RainTypeCount = i;
  return true;
}

// Offers the trimmed columns of every line after the header whose columns are not blank.
void OfferColumns(const std::string& path, size_t first, UniqueNames& list, bool skipStandard) {
  LineReader in(path);
  if (!in.isOpen()) return;
  std::string line;
  if (!in.next(line)) return;  // the header
  while (in.next(line)) {
    std::string id = Trim(Mid(line, first, 10));
    if (id.empty()) continue;
    if (skipStandard && IsStandardRainTableName(id)) continue;
    list.add(id);
  }
}

}  // namespace

bool ListFieldReader::fetchLine() {
  if (!in_.next(line_)) return false;
  pos_ = 0;
  lineOpen_ = true;
  return true;
}

bool ListFieldReader::atEnd() { return !lineOpen_ && !fetchLine(); }

bool ListFieldReader::next(std::string& field) {
  field.clear();
  if (!lineOpen_ && !fetchLine()) return false;
  while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
  if (pos_ < line_.size() && line_[pos_] == '"') {
    size_t close = line_.find('"', pos_ + 1);
    if (close == std::string::npos) {
      field = line_.substr(pos_ + 1);
      lineOpen_ = false;
      return true;
    }
    field = line_.substr(pos_ + 1, close - pos_ - 1);
    size_t comma = line_.find(',', close + 1);
    if (comma == std::string::npos)
      lineOpen_ = false;
    else
      pos_ = comma + 1;
    return true;
  }
  size_t comma = line_.find(',', pos_);
  if (comma == std::string::npos) {
    field = Trim(line_.substr(pos_));
    lineOpen_ = false;
  } else {
    field = Trim(line_.substr(pos_, comma - pos_));
    pos_ = comma + 1;
  }
  return true;
}

bool IsStandardRainTableName(const std::string& name) {
  static const std::unordered_set<std::string> standard(kStandardRainTables.begin(), kStandardRainTables.end());
  return standard.count(ToUpper(name)) > 0;
}

std::string RainTypesFile() { return session().SharedDataDir + "Sylvanor/rftype.txt"; }
std::string DuhListFile() { return session().SharedDataDir + "Sylvanor/duh.txt"; }
std::string RainTableFolder() { return session().SharedDataDir + "Sylvanor/RainfallDistributions/"; }
std::string DuhCurveFolder() { return session().SharedDataDir + "Sylvanor/DimensionlessUnitHydrographs/"; }

void LoadRainTypes() {
  ReadRainTypes([](const std::string&, const std::string&) {});
}

void LoadDuhList() {
  const std::string path = DuhListFile();
  if (!FileExists(path)) return;
  ListFieldReader in(path);
  if (!in.isOpen()) return;
  int i = 0;
  while (i < kMaxDuh && !in.atEnd()) {
    std::string name;
    in.next(name);
    if (Trim(name).empty()) break;
    DuhName[i] = name;
    DuhFile[i] = name == "<standard>" ? "standard.duh" : name + ".duh";
    ++i;
  }
  DuhCount = i;
}

std::string RainTableFileOf(const std::string& name) {
  std::string tableFile;
  ReadRainTypes([&](const std::string& entryName, const std::string& entryFile) {
    if (entryName == name) tableFile = entryFile;
  });
  return tableFile;
}

std::string RainTypeNameOfFile(const std::string& file) {
  for (int i = 0; i < RainTypeCount; ++i)
    if (RainTypeFile[i] == file) return RainTypeName[i];
  return std::string();
}

std::string StandardTableRecord(const std::string& identifier, const std::string& tableRecord) {
  std::string line(10, ' ');
  AddField(line, identifier, 10, false);
  AddField(line, "", 10, false);
  return line + Mid(tableRecord, 31, 10);
}

std::string TableIdentifier(const std::string& name) { return Trim(name.substr(0, 10)); }

namespace {

// "I", "IA", "II" and "III" stand for "Type I" and so on.
std::string RainTypeOfName(const std::string& name) {
  return (name == "I" || name == "IA" || name == "II" || name == "III") ? "Type " + name : name;
}

// Appends the lines a standard table file brings into the RAINFALL DISTRIBUTION section: its
// first line longer than 30 characters becomes the table's record line under `identifier`,
// every other non-blank line is copied as it is. A missing file brings nothing.
void AppendStandardTable(std::vector<std::string>& lines, const std::string& identifier, const std::string& tableFile) {
  const std::string source = RainTableFolder() + tableFile;
  if (!EndsWith(tableFile, ".tbl") || !FileExists(source)) return;
  LineReader table(source);
  std::string line;
  bool recordSeen = false;
  while (table.next(line)) {
    if (Trim(line).empty()) continue;
    if (!recordSeen && line.size() > 30) {
      recordSeen = true;
      std::string id = Mid(line, 11, 10);
      if (Trim(id) != identifier) id = TableIdentifier(identifier);
      lines.push_back(StandardTableRecord(id, line));
      continue;
    }
    lines.push_back(line);
  }
}

// The section's new lines: the standard table of every listed distribution among `names` that
// it lacks appended; with `prune`, first every standard table that none of the names names
// dropped, keeping the tables the user entered; its blank lines left out. Nothing in `lines`
// when there is nothing to write; false when the section file could not be read.
bool UpdatedRainTables(const std::vector<std::string>& names, bool prune,
                       std::optional<std::vector<std::string>>& lines) {
  lines.reset();
  const WritingSection section(kRainDist);
  std::vector<std::pair<std::string, std::string>> types;  // name, table file, in list order
  ReadRainTypes([&](const std::string& n, const std::string& f) { types.emplace_back(n, f); });
  // The listed distributions among the names, each once, in the order first named.
  std::vector<std::pair<std::string, std::string>> listed;  // name, table file
  std::unordered_set<std::string> named;                   // their identifiers in the section
  {
    std::unordered_set<std::string> seen;
    for (const std::string& name : names) {
      const std::string mapped = RainTypeOfName(Trim(name));
      if (!seen.insert(mapped).second) continue;
      std::string file;
      for (const auto& [n, f] : types)
        if (n == mapped) file = f;  // the last entry of that name
      if (file.empty()) continue;
      listed.emplace_back(mapped, file);
      named.insert(TableIdentifier(mapped));
    }
  }
  if (listed.empty() && !prune) return true;

  const std::string temp = session().TempFile[kRainDist];
  std::unordered_set<std::string> standard;
  for (const auto& [n, f] : types) standard.insert(TableIdentifier(n));
  std::vector<std::string>& written = lines.emplace();
  std::unordered_set<std::string> present;
  bool anyTable = false, keeping = true;
  if (FileExists(temp)) {
    LineReader in(temp);
    if (!in.isOpen()) return false;
    std::string line;
    for (bool header = true; in.next(line); header = false) {
      if (Trim(line).empty()) continue;
      if (!header && IsMainLine(line)) {
        const std::string id = ColumnValue(line, kIdentifierCols);
        keeping = !prune || !standard.count(id) || named.count(id);
        if (keeping) {
          anyTable = true;
          present.insert(id);
        }
      }
      if (keeping) written.push_back(line);
    }
    if (in.failed()) return false;
  }
  // A header left without a table goes too: the section is empty.
  if (prune && !anyTable) written.clear();
  for (const auto& [name, file] : listed) {
    if (!present.insert(TableIdentifier(name)).second) continue;
    if (written.empty()) written.emplace_back(SectionHeader(kRainDist));
    AppendStandardTable(written, name, file);
  }
  if (written.empty() && !FileExists(temp)) lines.reset();  // no section, and none to make
  return true;
}

// Rewrites the section with the lines UpdatedRainTables gives.
bool UpdateRainTables(const std::vector<std::string>& names, bool prune) {
  std::optional<std::vector<std::string>> lines;
  if (!UpdatedRainTables(names, prune, lines)) return false;
  return !lines || WriteLines(session().TempFile[kRainDist], *lines);
}

}  // namespace

bool AddRainfallDistributions(const std::vector<std::string>& names) { return UpdateRainTables(names, false); }

bool AddRainfallDistribution(const std::string& name) { return AddRainfallDistributions({name}); }

bool SettleRainTables(const std::vector<std::string>& named) { return UpdateRainTables(named, true); }

void AddSettledRainTables(const std::vector<std::string>& named, FilesReplacedTogether& files) {
  const std::string& temp = session().TempFile[kRainDist];
  std::optional<std::vector<std::string>> lines;
  if (!UpdatedRainTables(named, true, lines))
    files.unreadable(temp);
  else if (lines)
    files.add(temp, std::move(*lines));
}

bool IsStandardRainTable(const std::string& name) {
  const std::string id = TableIdentifier(RainTypeOfName(Trim(name)));
  bool standard = false;
  ReadRainTypes([&](const std::string& n, const std::string&) { standard = standard || TableIdentifier(n) == id; });
  return !id.empty() && standard;
}

std::vector<std::string> RainTableListNames() {
  std::vector<std::string> list;
  UniqueNames unique(list);
  const std::string types = RainTypesFile();
  if (FileExists(types)) {
    ListFieldReader in(types);
    while (in.isOpen() && !in.atEnd()) {
      std::string name, file;
      in.next(name);
      in.next(file);
      if (Trim(name).empty()) break;
      unique.add(name);
    }
  }
  const Session& s = session();
  OfferColumns(s.TempFile[kRainDist], 11, unique, /*skipStandard=*/false);
  OfferColumns(s.TempFile[kStorm], 51, unique, /*skipStandard=*/true);
  return list;
}

std::vector<std::string> RainTableComboNames() {
  std::vector<std::string> list;
  UniqueNames unique(list);
  OfferColumns(session().TempFile[kRainDist], 11, unique, /*skipStandard=*/false);
  return list;
}

std::vector<std::string> UnitHydrographComboNames() {
  LoadDuhList();
  return std::vector<std::string>(DuhName.begin(), DuhName.begin() + DuhCount);
}

}  // namespace syl
