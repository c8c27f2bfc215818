// The window guide (toolkit/README.md) quotes code from the files it names; a newcomer copies
// those lines first. Every quoted line must still stand in its file, in the order quoted, and
// every file or folder the guide names must exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What is wrong with the guide `guide`, whose quotes name files under `top`: a code block that
// names no file, a file that is missing, a quoted line that no longer stands in its file after
// the line quoted before it, and a path in backquotes that names nothing.
std::vector<std::string> GuideFaults(const std::string& guide, const fs::path& top) {
  std::vector<std::string> faults;
  const std::vector<std::string> lines = LinesOf(guide);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (Trimmed(lines[i]).rfind("```", 0) != 0) continue;
    const size_t open = i++;
    const std::string at = "line " + std::to_string(open + 1) + ": ";
    if (i >= lines.size() || Trimmed(lines[i]).rfind("// file: ", 0) != 0) {
      faults.push_back(at + "a code block that names no file");
      while (i < lines.size() && Trimmed(lines[i]).rfind("```", 0) != 0) ++i;
      continue;
    }
    const std::string path = Trimmed(lines[i]).substr(9);
    std::vector<std::string> file;
    if (fs::is_regular_file(top / path))
      for (const std::string& line : LinesOf(FileText(top / path))) file.push_back(Trimmed(line));
    else
      faults.push_back(at + path + " does not exist");
    size_t from = 0;  // the quoted lines stand in the file in this order
    for (++i; i < lines.size() && Trimmed(lines[i]).rfind("```", 0) != 0; ++i) {
      const std::string quoted = Trimmed(lines[i]);
      if (quoted.empty() || quoted == "..." || file.empty()) continue;
      size_t k = from;
      while (k < file.size() && file[k] != quoted) ++k;
      if (k == file.size()) {
        faults.push_back("line " + std::to_string(i + 1) + ": \"" + quoted + "\" does not stand in " + path +
                         (from > 0 ? " after the line quoted before it" : ""));
      } else {
        from = k + 1;
      }
    }
  }
  // Paths in backquotes: a name with a folder, ending in a file name with an extension or in
  // "/" for a folder. Patterns (<folder>, Xxx, *) name no one file.
  static const std::regex kPath(R"(`([A-Za-z0-9_.-]+/[A-Za-z0-9_./-]*)`)");
  for (auto m = std::sregex_iterator(guide.begin(), guide.end(), kPath); m != std::sregex_iterator(); ++m) {
    const std::string path = (*m)[1];
    if (path.find("Xxx") != std::string::npos) continue;
    const bool folder = path.back() == '/';
    const bool named = folder ? fs::is_directory(top / path) : fs::is_regular_file(top / path);
    if (!named && (folder || path.find('.', path.rfind('/')) != std::string::npos))
      faults.push_back("`" + path + "` names no " + (folder ? "folder" : "file"));
  }
  return faults;
}

}  // namespace

TEST(WindowGuide, EveryQuotedLineStandsInTheFileItNames) {
  const fs::path top = SYLVANOR_SOURCE_DIR;
  const std::string guide = FileText(top / "toolkit/README.md");
  ASSERT_NE(std::string::npos, guide.find("// file: ")) << "the guide quotes no file";
  for (const std::string& fault : GuideFaults(guide, top)) ADD_FAILURE() << "toolkit/README.md " << fault;
}

TEST(WindowGuide, TheCheckFindsWhatNoLongerStands) {
  syltest::TempFolder dir;
  const fs::path top = dir.path();
  fs::create_directories(top / "src");
  std::ofstream(top / "src/a.cpp") << "int a() {\n  return 1;\n}\nint b() {\n  return 2;\n}\n";
  const std::string block = "```cpp\n// file: src/a.cpp\n";
  struct Case {
    const char* what;
    std::string guide;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"lines abridged, indented differently", block + "int a() {\n...\n    return 2;\n```\n`src/a.cpp` `src/`\n", {}},
      {"a line changed", block + "int a() {\n  return 3;\n```\n",
       {"line 4: \"return 3;\" does not stand in src/a.cpp after the line quoted before it"}},
      {"lines out of order", block + "int b() {\nint a() {\n```\n",
       {"line 4: \"int a() {\" does not stand in src/a.cpp after the line quoted before it"}},
      {"a file gone", "```cpp\n// file: src/gone.cpp\nint a() {\n```\n", {"line 1: src/gone.cpp does not exist"}},
      {"a block that names no file", "```cpp\nint a() {\n```\n", {"line 1: a code block that names no file"}},
      {"a path that names nothing", "See `src/b.cpp`, `lib/`, `src/Xxx.h` and `a/b`.\n",
       {"`src/b.cpp` names no file", "`lib/` names no folder"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.faults, GuideFaults(c.guide, top)) << c.what;
}
