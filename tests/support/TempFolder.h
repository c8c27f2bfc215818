// A fresh folder for one test, removed with everything in it afterwards.
#pragma once
#include <string>

namespace syltest {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, with a closing "/".
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

// The path of a file or folder under tests/fixtures that a test reads. An expected output (a
// file named "*.expected.*", or a folder holding one) is refused with a test failure: the
// refresh of the golden files rewrites those, so they can never be a test's input.
std::string Fixture(const std::string& relative);
// The path of any fixture, not checked (the golden files' own comparisons).
std::string FixturePath(const std::string& relative);
// Whether a fixture's file name marks it as a pure expected output: "reach/accepted.expected.tmp".
bool IsExpectedOutput(const std::string& relative);

// Points Fixture and the golden files at another folder while it lives (their own tests).
class FixtureRootForTest {
 public:
  explicit FixtureRootForTest(const std::string& root);
  ~FixtureRootForTest();
  FixtureRootForTest(const FixtureRootForTest&) = delete;
  FixtureRootForTest& operator=(const FixtureRootForTest&) = delete;

 private:
  std::string old_;
};

}  // namespace syltest
