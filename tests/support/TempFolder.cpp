#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/TestHome.h"

namespace syltest {

TempFolder::TempFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "sylvanor-test-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = tmpl + "/";
}

TempFolder::~TempFolder() { RemoveFolder(path_); }

std::string Fixture(const std::string& relative) { return std::string(SYLVANOR_FIXTURES_DIR) + "/" + relative; }

}  // namespace syltest
