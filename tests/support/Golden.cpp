#include "support/Golden.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

namespace fs = std::filesystem;

namespace syltest {

namespace {

std::string CurrentTest() {
  const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
  return t ? std::string(t->test_suite_name()) + "." + t->name() : std::string("(no test)");
}

// Creates a file holding `bytes` beside `model` (a hidden name of its own, so that processes
// writing beside one another never share one); its path, or "" on failure.
std::string WriteBeside(const std::string& model, const std::string& bytes, mode_t mode) {
  const fs::path m(model);
  std::string tmpl = (m.parent_path() / ("." + m.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return "";
  bool ok = ::fchmod(fd, mode) == 0;
  for (size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok) ::unlink(tmpl.c_str());
  return ok ? tmpl : "";
}

// Puts a new file in the fixture's place in one step, with the old file's permissions: a test
// reading it meanwhile sees either the old bytes or the new ones.
bool ReplaceWhole(const std::string& path, const std::string& bytes) {
  struct stat st {};
  const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  const std::string work = WriteBeside(path, bytes, mode);
  if (work.empty()) return false;
  if (::rename(work.c_str(), path.c_str()) == 0) return true;
  ::unlink(work.c_str());
  return false;
}

// The bytes the first check of each expected output gave in this test program, and its test.
struct Given {
  std::string test;
  std::string bytes;
};

// The first check of `path` in this test program, recorded by the check `mine` when it is the first.
const Given& FirstGiven(const std::string& path, const Given& mine) {
  static std::mutex lock;
  static std::map<std::string, Given> given;
  std::lock_guard<std::mutex> hold(lock);
  return given.try_emplace(path, mine).first->second;
}

// Whether a fixture file stands at `path`.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

bool RefreshingGolden() {
  const char* v = std::getenv("SYLVANOR_REFRESH_GOLDEN");
  return v && std::strcmp(v, "1") == 0;
}

std::string ExpectedBytes(const std::string& fixture) {
  const std::string path = FixturePath(fixture);
  if (!Exists(path)) ADD_FAILURE() << "expected output " << fixture << " does not exist";
  return syl::ReadFileBytes(path);
}

Golden Golden::Check(const std::string& fixture, std::string actual, const char* file, int line) {
  Golden g;
  g.fixture = fixture;
  const std::string path = FixturePath(fixture);
  const bool missing = !Exists(path);
  g.expected = syl::ReadFileBytes(path);
  g.actual = std::move(actual);
  const bool refreshing = RefreshingGolden();
  if (!refreshing || !IsExpectedOutput(fixture)) {
    if (refreshing) g.note = " (a fixture that tests read: compared, never refreshed)";
    if (missing) {
      // Nothing to compare with: empty output would pass against it.
      g.refreshed = true;
      if (IsExpectedOutput(fixture))
        ADD_FAILURE_AT(file, line) << "golden file " << fixture
                                   << " does not exist: SYLVANOR_REFRESH_GOLDEN=1 creates it from the bytes the "
                                      "test gives; review them before they are kept";
      else
        ADD_FAILURE_AT(file, line) << "golden file " << fixture
                                   << " does not exist, and the refresh makes only expected outputs: name one "
                                      "*.expected.*";
    }
    return g;
  }
  g.refreshed = true;
  const Given mine{CurrentTest(), g.actual};
  const Given first = FirstGiven(path, mine);
  if (first.bytes != mine.bytes) {
    ADD_FAILURE_AT(file, line) << "golden file " << fixture << ": " << mine.test << " gives other bytes than "
                               << first.test << " gave in this refresh; the fixture keeps the bytes of "
                               << first.test;
  } else if (missing || g.expected != g.actual) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (ReplaceWhole(path, g.actual))
      std::printf("%s golden file %s\n", missing ? "created" : "refreshed", path.c_str());
    else
      ADD_FAILURE_AT(file, line) << "cannot " << (missing ? "create " : "refresh ") << path;
  }
  return g;
}

}  // namespace syltest
