#include "support/TestHome.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace syltest {

namespace fs = std::filesystem;

namespace {

constexpr const char* kOwnerFile = "owner.pid";

// The folder to remove when the program is ended early; static storage, read by the handlers.
char gRoot[4096];

void RemoveRoot() {
  if (!gRoot[0]) return;
  std::error_code ec;
  fs::remove_all(gRoot, ec);
  gRoot[0] = '\0';
}

// Termination asked from outside (Ctrl+C, a closed terminal). Crashes are left to the sweep
// below: a handler could dead-lock in a broken heap, and the sanitizers report crashes themselves.
void RemoveRootOnSignal(int sig) {
  RemoveRoot();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// Folders of earlier test programs that ended without removing them (killed at a time-out):
// only folders that name their owner, and only when that owner is gone.
void SweepOrphans(const fs::path& temp) {
  std::error_code ec;
  for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().rfind("sylvanor-test-", 0) != 0) continue;
    std::ifstream owner(it->path() / kOwnerFile);
    long pid = 0;
    if (!(owner >> pid) || pid <= 0) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    RemoveFolder(it->path().string());
  }
}

std::string MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0) throw std::runtime_error("cannot create " + path);
  return path;
}

}  // namespace

void RemoveFolder(const std::string& path) {
  std::error_code ec;
  if (fs::remove_all(path, ec) != static_cast<std::uintmax_t>(-1) && !ec) return;
  // A test may have taken write permission from a folder inside: give it back and try again.
  for (fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (it->is_directory(ignored)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path, ec);
}

TestHome::TestHome() {
  const fs::path temp = fs::temp_directory_path();
  SweepOrphans(temp);
  std::string tmpl = (temp / "sylvanor-test-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary folder");
  root_ = tmpl + "/";
  std::ofstream(root_ + kOwnerFile) << ::getpid() << '\n';

  home_ = MakeFolder(root_ + "home");
  const std::string config = MakeFolder(home_ + "/.config");
  const std::string runtime = MakeFolder(root_ + "runtime");
  const std::string tmp = MakeFolder(root_ + "tmp");
  setenv("HOME", home_.c_str(), 1);
  setenv("USERPROFILE", home_.c_str(), 1);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  setenv("TMPDIR", tmp.c_str(), 1);

  previousRoot_ = gRoot;
  std::strncpy(gRoot, root_.c_str(), sizeof gRoot - 1);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::signal(sig, RemoveRootOnSignal);
#if defined(__SANITIZE_ADDRESS__)
  // A sanitizer that stops the program on a finding ends it without running destructors.
  __sanitizer_set_death_callback(RemoveRoot);
#endif
}

TestHome::~TestHome() {
  std::strncpy(gRoot, previousRoot_.c_str(), sizeof gRoot - 1);
  RemoveFolder(root_);
}

}  // namespace syltest
