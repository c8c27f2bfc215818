#include "support/Golden.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/TempFolder.h"
#include "toolkit/FileOps.h"

namespace syltest {

bool RefreshingGolden() {
  const char* v = std::getenv("SYLVANOR_REFRESH_GOLDEN");
  return v && *v && std::strcmp(v, "0") != 0;
}

Golden Golden::Check(const std::string& fixture, std::string actual) {
  Golden g;
  g.fixture = fixture;
  const std::string path = Fixture(fixture);
  g.expected = syl::ReadFileBytes(path);
  g.actual = std::move(actual);
  if (RefreshingGolden()) {
    g.refreshed = true;
    if (g.expected != g.actual) {
      EXPECT_TRUE(syl::WriteFileBytes(path, g.actual)) << "cannot refresh " << path;
      std::printf("refreshed golden file %s\n", path.c_str());
    }
  }
  return g;
}

}  // namespace syltest
