#include "support/Golden.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

namespace {

namespace fs = std::filesystem;
using syl::ReadFileBytes;
using syl::WriteFileBytes;
using syltest::TempFolder;

// Sets an environment variable (or removes it, for none) while it lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A fixture folder of the test's own, Fixture and the golden files pointed at it, and the
// refresh switch set as told.
struct GoldenRoot {
  explicit GoldenRoot(const char* refresh)
      : root(dir / "fixtures"), pointed(root), switchSet("SYLVANOR_REFRESH_GOLDEN", refresh) {
    syl::MakeFolder(root + "/a");
  }
  std::string path(const std::string& fixture) const { return root + "/" + fixture; }
  std::vector<std::string> files(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(path(folder))) names.push_back(e.path().filename().string());
    return names;
  }

  TempFolder dir;
  std::string root;
  syltest::FixtureRootForTest pointed;
  ScopedEnv switchSet;
};

TEST(GoldenRefresh, OnlyTheValueOneRewritesAnExpectedOutput) {
  const struct {
    const char* value;  // null: unset
    bool on;
  } cases[] = {{"1", true},       {nullptr, false}, {"", false},    {"0", false},  {"false", false},
               {"true", false},   {"yes", false},   {"on", false},  {" 1", false}, {"1 ", false},
               {"01", false},     {"2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? std::string("\"") + c.value + "\"" : "unset");
    GoldenRoot g(c.value);
    WriteFileBytes(g.path("a/x.expected.tmp"), "old\r\n");
    EXPECT_EQ(c.on, syltest::RefreshingGolden());
    if (c.on) {
      EXPECT_GOLDEN("a/x.expected.tmp", "new\r\n");
    } else {
      EXPECT_NONFATAL_FAILURE(EXPECT_GOLDEN("a/x.expected.tmp", "new\r\n"), "golden file a/x.expected.tmp");
    }
    EXPECT_EQ(c.on ? "new\r\n" : "old\r\n", ReadFileBytes(g.path("a/x.expected.tmp")));
  }
}

TEST(GoldenRefresh, AnExpectedOutputIsReplacedWholeWithItsPermissions) {
  GoldenRoot g("1");
  const std::string file = g.path("a/x.expected.tmp");
  WriteFileBytes(file, "old bytes\r\n");
  ASSERT_EQ(0, ::chmod(file.c_str(), 0640));
  const int reader = ::open(file.c_str(), O_RDONLY);  // a test reading the fixture meanwhile
  ASSERT_GE(reader, 0);
  EXPECT_GOLDEN("a/x.expected.tmp", "new bytes, longer\r\n");
  char buf[64] = {};
  EXPECT_EQ("old bytes\r\n", std::string(buf, static_cast<size_t>(::read(reader, buf, sizeof buf))));
  ::close(reader);
  EXPECT_EQ("new bytes, longer\r\n", ReadFileBytes(file));
  struct stat st {};
  ASSERT_EQ(0, ::stat(file.c_str(), &st));
  EXPECT_EQ(0640u, st.st_mode & 07777);
  EXPECT_EQ(std::vector<std::string>{"x.expected.tmp"}, g.files("a"));  // no work file left
}

TEST(GoldenRefresh, AFixtureThatTestsReadIsComparedAndNeverRewritten) {
  GoldenRoot g("1");
  WriteFileBytes(g.path("a/stored.tmp"), "read   \r\n");
  EXPECT_NONFATAL_FAILURE(EXPECT_GOLDEN("a/stored.tmp", "read\r\n"), "a/stored.tmp (a fixture that tests read");
  EXPECT_EQ("read   \r\n", ReadFileBytes(g.path("a/stored.tmp")));
  EXPECT_GOLDEN("a/stored.tmp", "read   \r\n");
  EXPECT_EQ(std::vector<std::string>{"stored.tmp"}, g.files("a"));
}

// Within one test program, two checks of one expected output with different bytes fail the
// refresh, and the fixture keeps the first bytes given.
TEST(GoldenRefresh, TwoChecksGivingOneFixtureDifferentBytesFail) {
  GoldenRoot g("1");
  WriteFileBytes(g.path("a/x.expected.tmp"), "first\r\n");
  EXPECT_GOLDEN("a/x.expected.tmp", "first\r\n");  // needs no rewrite, but is recorded
  EXPECT_GOLDEN("a/x.expected.tmp", "first\r\n");
  EXPECT_NONFATAL_FAILURE(EXPECT_GOLDEN("a/x.expected.tmp", "second\r\n"),
                          "golden file a/x.expected.tmp: GoldenRefresh.TwoChecksGivingOneFixtureDifferentBytesFail "
                          "gives other bytes than GoldenRefresh.TwoChecksGivingOneFixtureDifferentBytesFail gave");
  EXPECT_EQ("first\r\n", ReadFileBytes(g.path("a/x.expected.tmp")));

  // The first bytes given are the ones kept, whether or not the fixture held them.
  WriteFileBytes(g.path("a/y.expected.tmp"), "old\r\n");
  EXPECT_GOLDEN("a/y.expected.tmp", "new\r\n");
  EXPECT_NONFATAL_FAILURE(EXPECT_GOLDEN("a/y.expected.tmp", "old\r\n"), "golden file a/y.expected.tmp");
  EXPECT_EQ("new\r\n", ReadFileBytes(g.path("a/y.expected.tmp")));
}

// A check against a fixture that does not exist fails, empty output too, so that a writer that
// writes nothing cannot pass it; the refresh creates an expected output, folder and all, and
// never a fixture that tests read.
TEST(GoldenRefresh, AMissingFixtureFailsUntilTheRefreshCreatesIt) {
  for (const char* output : {"", "new\r\n"}) {
    SCOPED_TRACE(*output ? "output" : "no output");
    {
      GoldenRoot g(nullptr);
      EXPECT_NONFATAL_FAILURE(EXPECT_GOLDEN("a/x.expected.tmp", output),
                              "golden file a/x.expected.tmp does not exist: SYLVANOR_REFRESH_GOLDEN=1 creates it");
      EXPECT_NONFATAL_FAILURE(EXPECT_GOLDEN("a/read.tmp", output), "golden file a/read.tmp does not exist");
      EXPECT_EQ(std::vector<std::string>{}, g.files("a"));
    }
    GoldenRoot g("1");
    EXPECT_GOLDEN("new/x.expected.tmp", output);
    EXPECT_EQ(output, ReadFileBytes(g.path("new/x.expected.tmp")));
    EXPECT_NONFATAL_FAILURE(EXPECT_GOLDEN("a/read.tmp", output), "golden file a/read.tmp does not exist");
    EXPECT_EQ(std::vector<std::string>{}, g.files("a"));
  }
  GoldenRoot g(nullptr);
  EXPECT_NONFATAL_FAILURE(syltest::ExpectedBytes("a/x.expected.tmp"), "expected output a/x.expected.tmp does not exist");
}

TEST(GoldenFixtures, AnExpectedOutputIsNeverATestsInput) {
  GoldenRoot g(nullptr);
  WriteFileBytes(g.path("a/in.tmp"), "x");
  WriteFileBytes(g.path("a/out.expected.tmp"), "x");
  syl::MakeFolder(g.path("b/c"));
  WriteFileBytes(g.path("b/c/in.txt"), "x");

  EXPECT_EQ(g.path("a/in.tmp"), syltest::Fixture("a/in.tmp"));
  EXPECT_EQ(g.path("b/"), syltest::Fixture("b/"));
  EXPECT_NONFATAL_FAILURE(syltest::Fixture("a/out.expected.tmp"), "fixture a/out.expected.tmp is an expected output");
  EXPECT_NONFATAL_FAILURE(syltest::Fixture("a"), "a/out.expected.tmp, which the golden refresh rewrites");
  EXPECT_EQ("x", syltest::ExpectedBytes("a/out.expected.tmp"));  // read to build an expectation
}

}  // namespace
