/*
 * Checks the environment a TestHome sets up and its clearing of folders left by dead processes.
 * The first test looks at the home already in force when it runs, so the program's main must have
 * made one. The second builds another inside a scratch folder, and must put the environment
 * variables back itself because the destructor does not.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "support/TestHome.h"

namespace {

namespace fs = std::filesystem;

// An unset variable reads as empty, which then fails the prefix checks.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The folders a user's programs would write to all lie in the test program's own folder.
TEST(TestHome, TheHomeFoldersLieInTheTestProgramsOwnFolder) {
  const fs::path tmp = Env("TMPDIR");
  // TMPDIR is the "tmp" folder directly under the root, so its parent is the root.
  const fs::path root = tmp.parent_path();
  ASSERT_EQ(0u, root.filename().string().rfind("sylvanor-test-", 0)) << root;
  std::ifstream owner(root / "owner.pid");
  long pid = 0;
  owner >> pid;
  EXPECT_EQ(::getpid(), pid);
  for (const char* name : {"HOME", "USERPROFILE", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
    const std::string value = Env(name);
    EXPECT_EQ(0u, value.rfind(root.string() + "/", 0)) << name << "=" << value;
    EXPECT_TRUE(fs::is_directory(value)) << name;
  }
  EXPECT_EQ(Env("HOME") + "/.config", Env("XDG_CONFIG_HOME"));
  // A TempFolder follows TMPDIR, so it must land there too.
  EXPECT_EQ(0u, syltest::TempFolder().path().rfind(tmp.string() + "/", 0));
}

// A test program that was killed leaves its folder; the next one removes it, and only it.
TEST(TestHome, SweepsTheFoldersOfTestProgramsThatAreGone) {
  syltest::TempFolder scratch;
  pid_t child = ::fork();
  // _exit skips the destructors and exit handlers the child shares with its parent. The wait
  // matters as well: until it is reaped, an ended child still counts as an existing process.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);  // a process that is gone
  // An owner of 0 writes no owner.pid.
  auto folder = [&](const std::string& name, long owner) {
    fs::create_directories(scratch / (name + "/home/.config"));
    if (owner) std::ofstream(scratch / name + "/owner.pid") << owner << '\n';
    return scratch / name;
  };
  // Just the first folder meets both conditions, the name prefix and a dead owner; the other three
  // each miss one.
  const std::string orphan = folder("sylvanor-test-orphan", child);
  const std::string running = folder("sylvanor-test-running", ::getpid());
  const std::string unowned = folder("sylvanor-test-unowned", 0);
  const std::string other = folder("other-orphan", child);

  const char* names[] = {"HOME", "USERPROFILE", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR"};
  std::string saved[5];
  for (int i = 0; i < 5; ++i) saved[i] = Env(names[i]);
  // The sweep looks in TMPDIR, so it now sees the scratch folder instead of the real one.
  setenv("TMPDIR", scratch.path().c_str(), 1);
  std::string made;
  {
    // The constructor sweeps before it makes its own folder.
    syltest::TestHome home;
    made = home.root();
    EXPECT_TRUE(fs::is_directory(made));
  }
  for (int i = 0; i < 5; ++i) setenv(names[i], saved[i].c_str(), 1);

  EXPECT_FALSE(fs::exists(made)) << "its own folder goes with it";
  EXPECT_FALSE(fs::exists(orphan));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(unowned));
  EXPECT_TRUE(fs::exists(other));
}

}  // namespace
