// The folders include one another downward only, in the order
//   platform, converters < toolkit < controller < plots < sections, schematic < app;
// only app, the top, knows every window. Tests, benchmarks and fuzz targets are free.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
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

// The top-level folder a project include names (`#include "toolkit/Session.h"`), or "".
std::string IncludedFolder(const std::string& line) {
  static const std::regex include(R"(^\s*#\s*include\s*"([^/"]+)/)");
  std::smatch m;
  return std::regex_search(line, m, include) ? m[1].str() : std::string();
}

// An include that runs upward: from `folder` to a folder ranked above it.
bool RunsUpward(const std::string& folder, const std::string& line) {
  const std::string to = IncludedFolder(line);
  return !to.empty() && Rank(folder) >= 0 && Rank(to) > Rank(folder);
}

TEST(IncludeOrder, RuleTellsUpwardFromDownward) {
  struct Case {
    const char* folder;
    const char* line;
    bool upward;
  } cases[] = {
      {"toolkit", "#include \"controller/Session.h\"", true},
      {"controller", "#include \"toolkit/Session.h\"", false},
      {"sections", "#include \"app/frmMain.h\"", true},
      {"sections", "  #  include \"schematic/Schematic.h\"", false},
      {"schematic", "#include \"sections/network/Reach.h\"", false},
      {"plots", "#include \"sections/network/RatingWindow.h\"", true},
      {"converters", "#include \"toolkit/Numbers.h\"", true},
      {"app", "#include \"sections/storms/frmStorm.h\"", false},
      {"toolkit", "#include <QWidget>", false},
      {"toolkit", "// #include \"app/frmMain.h\" in a comment", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.upward, RunsUpward(c.folder, c.line)) << c.folder << ": " << c.line;
}

TEST(IncludeOrder, NoFileIncludesAFolderAboveItsOwn) {
  const fs::path top = SYLVANOR_SOURCE_DIR;
  std::vector<std::string> upward;
  int files = 0;
  for (const char* folder : {"platform", "converters", "toolkit", "controller", "plots", "sections", "schematic", "app"}) {
    ASSERT_TRUE(fs::is_directory(top / folder)) << (top / folder);
    for (const auto& entry : fs::recursive_directory_iterator(top / folder)) {
      const fs::path& p = entry.path();
      if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
      ++files;
      std::ifstream in(p);
      std::string line;
      for (int n = 1; std::getline(in, line); ++n)
        if (RunsUpward(folder, line))
          upward.push_back(fs::relative(p, top).string() + ":" + std::to_string(n) + ": " + line);
    }
  }
  EXPECT_GT(files, 100);
  std::string list;
  for (const std::string& u : upward) list += "\n  " + u;
  EXPECT_TRUE(upward.empty()) << "includes that run upward:" << list;
}

}  // namespace
