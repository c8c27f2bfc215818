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

// The record of the bytes that the tests of one refresh run gave for a fixture: the first
// test's name, a line end, the bytes.
struct Record {
  std::string test;
  std::string bytes;
};

// Records the bytes given for the fixture at `path`, or the record already made; false (and a
// record given back) when the run could not keep one.
bool RecordOnce(const std::string& path, const Record& mine, Record& kept) {
  const char* run = std::getenv("SYLVANOR_GOLDEN_RUN");
  std::error_code ec;
  if (!run || !*run || !fs::is_directory(run, ec)) {
    static std::mutex lock;
    static std::map<std::string, Record> records;
    std::lock_guard<std::mutex> hold(lock);
    kept = records.try_emplace(path, mine).first->second;
    return true;
  }
  // One file per fixture under the run folder, at the fixture's own path; created whole by
  // link(), which fails when another test made it first.
  const fs::path record = fs::path(run) / fs::path(path).relative_path();
  fs::create_directories(record.parent_path(), ec);
  const std::string work = WriteBeside(record.string(), mine.test + "\n" + mine.bytes, 0644);
  if (work.empty()) return false;
  const int linked = ::link(work.c_str(), record.c_str());
  const int error = errno;
  ::unlink(work.c_str());
  if (linked == 0) {
    kept = mine;
    return true;
  }
  if (error != EEXIST) return false;
  const std::string text = syl::ReadFileBytes(record.string());
  const size_t end = text.find('\n');
  if (end == std::string::npos) return false;
  kept = {text.substr(0, end), text.substr(end + 1)};
  return true;
}

}  // namespace

bool RefreshingGolden() {
  const char* v = std::getenv("SYLVANOR_REFRESH_GOLDEN");
  return v && std::strcmp(v, "1") == 0;
}

std::string ExpectedBytes(const std::string& fixture) { return syl::ReadFileBytes(FixturePath(fixture)); }

Golden Golden::Check(const std::string& fixture, std::string actual, const char* file, int line) {
  Golden g;
  g.fixture = fixture;
  const std::string path = FixturePath(fixture);
  g.expected = syl::ReadFileBytes(path);
  g.actual = std::move(actual);
  if (!RefreshingGolden()) return g;

  if (!IsExpectedOutput(fixture)) {
    g.note = " (a fixture that tests read: compared, never refreshed)";
    return g;
  }
  g.refreshed = true;
  const Record mine{CurrentTest(), g.actual};
  Record kept;
  if (!RecordOnce(path, mine, kept)) {
    ADD_FAILURE_AT(file, line) << "golden file " << fixture << ": cannot keep the refresh run's record of it";
  } else if (kept.bytes != mine.bytes) {
    ADD_FAILURE_AT(file, line) << "golden file " << fixture << ": " << mine.test << " gives other bytes than "
                               << kept.test << " gave in this refresh run; the fixture keeps the bytes of "
                               << kept.test;
  } else if (g.expected != g.actual) {
    if (ReplaceWhole(path, g.actual))
      std::printf("refreshed golden file %s\n", path.c_str());
    else
      ADD_FAILURE_AT(file, line) << "cannot refresh " << path;
  }
  return g;
}

}  // namespace syltest
