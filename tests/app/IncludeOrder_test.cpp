// The folders include one another downward only, in the order
//   platform, converters < toolkit < controller < plots < sections, schematic < app;
// only app, the top, knows every window. Within sections, a subsystem's folder includes only
// folders ranked below its own, never one of the same rank:
//   network, storms < damdesign < watershed
// Tests, benchmarks and fuzz targets are free.
//
// An include counts in either form, "..." or <...>, when its path starts with a project folder;
// a quoted path that does not ("../../app/frmMain.h", "Reach.h") is taken from the including
// file's folder, as the compiler takes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The rank of a top-level folder in the order; -1 for a folder outside it.
int Rank(const std::string& folder) {
  static const std::map<std::string, int> ranks = {
      {"platform", 0}, {"converters", 0}, {"toolkit", 1}, {"controller", 2}, {"plots", 3},
      {"sections", 4}, {"schematic", 4}, {"app", 5}};
  auto it = ranks.find(folder);
  return it == ranks.end() ? -1 : it->second;
}

// The rank of a subsystem's folder within sections; -1 for one the table lacks.
int SubsystemRank(const std::string& folder) {
  static const std::map<std::string, int> ranks = {
      {"network", 0},    // the stream network: only the folders below sections
      {"storms", 0},     // storms and hydrographs: the same, and not the stream network
      {"damdesign", 1},  // the dam-design hydrographs build on the storms
      {"watershed", 2},  // the time of concentration window takes the principal spillway's rainfall
  };
  auto it = ranks.find(folder);
  return it == ranks.end() ? -1 : it->second;
}

// The first two folders of a path from the top ("sections", "network").
std::pair<std::string, std::string> Folders(const fs::path& path) {
  auto part = path.begin();
  std::string top = part != path.end() ? (part++)->string() : std::string();
  std::string sub = part != path.end() && std::next(part) != path.end() ? part->string() : std::string();
  return {top, sub};
}

// The project file an include line names, as a path from the top ("app/frmMain.h"); empty for
// a library header and for a line that is no include. `from` is the including file's folder,
// from the top ("sections/network").
fs::path IncludedPath(const fs::path& from, const std::string& line) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::smatch m;
  if (!std::regex_search(line, m, include)) return {};
  const fs::path named = fs::path(m[2].str()).lexically_normal();
  if (named.empty()) return {};
  if (Rank(named.begin()->string()) >= 0) return named;
  if (m[1] == "<") return {};
  const fs::path resolved = (from / named).lexically_normal();
  if (resolved.empty() || *resolved.begin() == "..") return {};  // outside the project
  return resolved;
}

// An include that runs upward: from `file` (a path from the top) to a folder ranked above its
// own, or from a sections subsystem to another one not ranked below it.
bool RunsUpward(const fs::path& file, const std::string& line) {
  const fs::path to = IncludedPath(file.parent_path(), line);
  if (to.empty()) return false;
  const auto [fromTop, fromSub] = Folders(file);
  const auto [toTop, toSub] = Folders(to);
  if (Rank(fromTop) < 0 || Rank(toTop) < 0) return false;
  if (fromTop != toTop) return Rank(toTop) > Rank(fromTop);
  if (fromTop != "sections" || fromSub.empty() || toSub.empty() || fromSub == toSub) return false;
  return SubsystemRank(toSub) >= SubsystemRank(fromSub);
}

// Includes that run against the order today ("file: include line"), each waiting to be turned
// around. None may join them, and one that no longer stands must leave the list.
const std::set<std::string>& KnownUpward() {
  static const std::set<std::string> known = {};
  return known;
}

TEST(IncludeOrder, RuleTellsUpwardFromDownward) {
  struct Case {
    const char* file;
    const char* line;
    bool upward;
  } cases[] = {
      {"toolkit/Session.h", "#include \"controller/Session.h\"", true},
      {"controller/Session.cpp", "#include \"toolkit/Session.h\"", false},
      {"sections/network/Reach.h", "#include \"app/frmMain.h\"", true},
      {"sections/network/Reach.h", "  #  include \"schematic/Schematic.h\"", false},
      {"schematic/Schematic.cpp", "#include \"sections/network/Reach.h\"", false},
      {"plots/PlotRequest.cpp", "#include \"sections/network/RatingWindow.h\"", true},
      {"converters/Convert.cpp", "#include \"toolkit/Numbers.h\"", true},
      {"app/frmMain.cpp", "#include \"sections/storms/frmStorm.h\"", false},
      {"toolkit/Session.h", "#include <QWidget>", false},
      {"toolkit/Session.h", "#include <vector>", false},
      {"toolkit/Session.h", "// #include \"app/frmMain.h\" in a comment", false},
      // Angle brackets naming a project folder.
      {"toolkit/Session.h", "#include <app/frmMain.h>", true},
      {"app/frmMain.cpp", "#include <toolkit/Session.h>", false},
      // Paths from the including file's folder.
      {"sections/network/Reach.cpp", "#include \"../../app/frmMain.h\"", true},
      {"toolkit/Session.cpp", "#include \"./../plots/PlotRequest.h\"", true},
      {"sections/network/Reach.cpp", "#include \"../../toolkit/Session.h\"", false},
      {"sections/network/Reach.cpp", "#include \"Reach.h\"", false},
      {"sections/network/Reach.cpp", "#include \"moc_Reach.cpp\"", false},
      {"app/main.cpp", "#include \"../../elsewhere/app/frmMain.h\"", false},
      // The subsystems of sections.
      {"sections/watershed/frmTc.cpp", "#include \"sections/damdesign/Psh.h\"", false},
      {"sections/watershed/frmTc.cpp", "#include \"../damdesign/Psh.h\"", false},
      {"sections/damdesign/Psh.cpp", "#include \"sections/storms/Storm.h\"", false},
      {"sections/damdesign/Psh.cpp", "#include \"sections/watershed/SubArea.h\"", true},
      {"sections/damdesign/Psh.cpp", "#include \"../watershed/SubArea.h\"", true},
      {"sections/storms/Storm.cpp", "#include \"sections/damdesign/Psh.h\"", true},
      {"sections/storms/Storm.cpp", "#include <sections/network/Reach.h>", true},
      {"sections/network/Reach.cpp", "#include \"sections/storms/Storm.h\"", true},
      {"sections/network/Reach.cpp", "#include \"sections/network/Reach.h\"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.upward, RunsUpward(c.file, c.line)) << c.file << ": " << c.line;
}

TEST(IncludeOrder, NoFileIncludesAFolderAboveItsOwn) {
  const fs::path top = SYLVANOR_SOURCE_DIR;
  std::vector<std::string> upward;
  std::set<std::string> known;
  int files = 0;
  for (const char* folder : {"platform", "converters", "toolkit", "controller", "plots", "sections", "schematic", "app"}) {
    ASSERT_TRUE(fs::is_directory(top / folder)) << (top / folder);
    for (const auto& entry : fs::recursive_directory_iterator(top / folder)) {
      const fs::path& p = entry.path();
      if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
      ++files;
      const fs::path file = fs::relative(p, top);
      std::ifstream in(p);
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        if (!RunsUpward(file, line)) continue;
        if (KnownUpward().count(file.generic_string() + ": " + line))
          known.insert(file.generic_string() + ": " + line);
        else
          upward.push_back(file.generic_string() + ":" + std::to_string(n) + ": " + line);
      }
    }
  }
  EXPECT_GT(files, 100);
  std::string list;
  for (const std::string& u : upward) list += "\n  " + u;
  EXPECT_TRUE(upward.empty()) << "includes that run upward:" << list;
  for (const std::string& k : KnownUpward()) EXPECT_TRUE(known.count(k)) << "no longer stands: " << k;
}

// A subsystem folder the table lacks would be free to be included from anywhere.
TEST(IncludeOrder, EverySubsystemFolderHasItsRank) {
  int folders = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(SYLVANOR_SOURCE_DIR) / "sections")) {
    if (!entry.is_directory()) continue;
    ++folders;
    EXPECT_GE(SubsystemRank(entry.path().filename().string()), 0) << entry.path().filename();
  }
  EXPECT_GT(folders, 0);
}

}  // namespace
