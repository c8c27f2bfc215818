// A folder of the test program's own that stands in for the user's home and for the temporary
// folder, so no test reads or writes the real home (Qt keeps its dialog settings under
// ~/.config) and nothing a test leaves behind outlives the program.
#pragma once
#include <string>

namespace syltest {

// Made first thing in main: creates sylvanor-test-XXXXXX in the temporary folder and points
// HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR, USERPROFILE and TMPDIR into it. The folder goes when
// the program ends, however it ends short of being killed; folders of test programs that were
// killed are swept up by the next test program to start.
class TestHome {
 public:
  TestHome();
  ~TestHome();
  TestHome(const TestHome&) = delete;
  TestHome& operator=(const TestHome&) = delete;

  // The folder, with a closing "/"; the home folder in it, without.
  const std::string& root() const { return root_; }
  const std::string& home() const { return home_; }

 private:
  std::string root_;
  std::string home_;
  std::string previousRoot_;  // a home made inside another's (the test of this class)
};

// Removes a folder and everything in it, giving back write permission where a test took it.
void RemoveFolder(const std::string& path);

}  // namespace syltest
