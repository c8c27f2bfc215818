#include "controller/LocalLandUse.h"

#include <unordered_map>
#include <unordered_set>

#include "controller/InputFile.h"
#include "toolkit/Session.h"
#include "sections/watershed/StandardLandUse.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"

namespace syl {

namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

// The items of the local land-use file in sequence. An item is the text between two double
// quotes or, when it does not begin with one (blanks before it are skipped), the text up to
// the next comma or line end. Commas and line ends both separate items; a line that holds
// nothing where an entry would begin is no item.
class ItemReader {
 public:
  explicit ItemReader(const std::string& path) : in_(path) {}

  bool next(std::string& item) {
    item.clear();
    for (;;) {
      if (!haveLine_) {
        if (!in_.next(line_)) return false;
        haveLine_ = true;
        pos_ = 0;
        afterComma_ = false;
      }
      while (pos_ < line_.size() && IsBlankChar(line_[pos_])) ++pos_;
      if (pos_ >= line_.size()) {
        haveLine_ = false;
        if (afterComma_) return true;  // an empty item before the line end
        continue;
      }
      break;
    }
    if (line_[pos_] == '"') {
      size_t close = line_.find('"', pos_ + 1);
      if (close == std::string::npos) {
        item.assign(line_, pos_ + 1);
        haveLine_ = false;
        return true;
      }
      item.assign(line_, pos_ + 1, close - pos_ - 1);
      pos_ = close + 1;
    } else {
      size_t comma = line_.find(',', pos_);
      item.assign(line_, pos_, comma == std::string::npos ? std::string::npos : comma - pos_);
      pos_ = comma == std::string::npos ? line_.size() : comma;
    }
    // Whatever stands between the item and its separator is not part of any item.
    size_t comma = line_.find(',', pos_);
    if (comma == std::string::npos) {
      haveLine_ = false;
    } else {
      pos_ = comma + 1;
      afterComma_ = true;
    }
    return true;
  }

 private:
  LineReader in_;
  std::string line_;
  size_t pos_ = 0;
  bool haveLine_ = false;
  bool afterComma_ = false;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The land-use name a SUB-AREA "LAND AREA" line gives, and the columns of a section record.
constexpr Columns kSubAreaLandUseCols{31, 65};
constexpr Columns kLandUseNameCols{11, 50};
constexpr Columns CurveNumberCols(int group) { return {51 + 5 * group, 55 + 5 * group}; }

}  // namespace

std::vector<LocalLandUseEntry> ReadLocalLandUseFile(const std::string& path) {
  std::vector<LocalLandUseEntry> entries;
  ItemReader items(path);
  LocalLandUseEntry e;
  while (items.next(e.Name)) {
    if (Trim(e.Name).empty()) break;  // the end record
    for (auto& cn : e.CN) {
      if (!items.next(cn)) break;
    }
    entries.push_back(e);
    e = LocalLandUseEntry{};
  }
  return entries;
}

bool WriteLocalLandUseEntries(const std::string& path, const std::vector<LocalLandUseEntry>& entries) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  for (const auto& e : entries)
    out.line(Quoted(e.Name) + "," + e.CN[0] + "," + e.CN[1] + "," + e.CN[2] + "," + e.CN[3]);
  return out.commit();
}

bool IsKeptLocalLandUse(const LocalLandUseEntry& entry) {
  if (Trim(entry.Name).empty()) return false;
  for (const auto& cn : entry.CN)
    if (LeadingNumber(cn) >= 30) return true;
  return false;
}

bool WriteLocalLandUseFile(const std::string& path, const std::vector<LocalLandUseEntry>& entries) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  for (const auto& e : entries) {
    if (!IsKeptLocalLandUse(e)) continue;
    out.line(Quoted(e.Name) + "," + Quoted(e.CN[0]) + "," + Quoted(e.CN[1]) + "," + Quoted(e.CN[2]) + "," +
             Quoted(e.CN[3]));
  }
  out.line("\"\"");
  return out.commit();
}

bool BuildLocalLandUseSection(const Session& s) {
  std::vector<LocalLandUseEntry> entries = ReadLocalLandUseFile(s.LocalLandUseFile);
  // Trimmed name -> the first entry of that name, so each LAND AREA line is one look-up and a
  // long sub-area section with a long local file stays linear.
  std::unordered_map<std::string, size_t> index;
  index.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) index.emplace(Trim(entries[i].Name), i);
  std::vector<bool> marked(entries.size(), false);
  bool any = false;

  LineReader sub(s.TempFile[kSubArea]);
  std::string line;
  while (sub.next(line)) {
    if (line.size() < 29 || line.compare(20, 9, "LAND AREA") != 0) continue;
    auto found = index.find(ColumnValue(line, kSubAreaLandUseCols));
    if (found == index.end()) continue;
    marked[found->second] = true;
    any = true;
  }

  ReplacingWriter out(s.TempFile[kCurveNum]);
  if (!out.isOpen()) return false;
  if (!any) {
    out.line(" ");
    out.line("");
    return out.commit();
  }
  out.line("LOCAL LAND USE:");
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!marked[i]) continue;
    std::string record(10, ' ');
    AddField(record, entries[i].Name, 40, false);
    for (const auto& cn : entries[i].CN) AddField(record, cn, 5, true);
    out.line(record);
  }
  out.line("");
  return out.commit();
}

void MergeLocalLandUse(const Session& s) {
  const std::string& section = s.TempFile[kCurveNum];
  if (!FileExists(section)) return;
  std::vector<LocalLandUseEntry> entries = ReadLocalLandUseFile(s.LocalLandUseFile);
  std::unordered_set<std::string> known;  // trimmed, upper-cased names: local and standard ones
  for (const auto& e : entries) known.insert(ToUpper(Trim(e.Name)));
  for (int row = 1; row <= kStandardLandUseRows; ++row) known.insert(ToUpper(Trim(StandardLandUse[1][row])));

  bool added = false;
  LineReader in(section);
  std::string line;
  bool first = true;
  while (in.next(line)) {
    if (first) {  // the section header
      first = false;
      continue;
    }
    if (IsBlankLine(line)) continue;
    LocalLandUseEntry e;
    e.Name = ColumnValue(line, kLandUseNameCols);
    if (e.Name.empty()) continue;
    for (int g = 0; g < 4; ++g) e.CN[g] = ColumnValue(line, CurveNumberCols(g));
    if (!known.insert(ToUpper(e.Name)).second) continue;
    entries.push_back(std::move(e));
    added = true;
  }
  if (added) WriteLocalLandUseEntries(s.LocalLandUseFile, entries);
}

}  // namespace syl
