/*
 * Makes and removes a test's scratch folder, and resolves fixture names against one shared root.
 * FixturePath reads that root at each call, so a FixtureRootForTest takes effect at once.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace syltest {

namespace {

// Returned by reference so that FixtureRootForTest can replace the value.
std::string& Root() {
  static std::string root = SYLVANOR_FIXTURES_DIR;
  return root;
}

}  // namespace

TempFolder::TempFolder() {
  std::string tmpl = (fs::temp_directory_path() / "sylvanor-test-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = tmpl + "/";
}

TempFolder::~TempFolder() { RemoveFolder(path_); }

std::string FixturePath(const std::string& relative) { return Root() + "/" + relative; }

bool IsExpectedOutput(const std::string& relative) {
  // Just the last path component counts: "a.expected.d/x.tmp" is not an expected output.
  return fs::path(relative).filename().string().find(".expected.") != std::string::npos;
}

// A refusal is a non-fatal failure, and the path is returned all the same.
std::string Fixture(const std::string& relative) {
  const std::string path = FixturePath(relative);
  if (IsExpectedOutput(relative)) {
    ADD_FAILURE() << "fixture " << relative
                  << " is an expected output (*.expected.*), which the golden refresh rewrites: a test "
                     "compares with it through EXPECT_GOLDEN and never reads it as input";
    return path;
  }
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
      if (IsExpectedOutput(it->path().string()))
        ADD_FAILURE() << "fixture folder " << relative << " is read as input but holds the expected output "
                      << it->path().string() << ", which the golden refresh rewrites";
    }
  }
  return path;
}

// The old root is saved before it is replaced, so nested objects must end in reverse order.
FixtureRootForTest::FixtureRootForTest(const std::string& root) : old_(Root()) { Root() = root; }
FixtureRootForTest::~FixtureRootForTest() { Root() = old_; }

}  // namespace syltest
