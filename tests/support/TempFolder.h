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

// The path of a file under tests/fixtures.
std::string Fixture(const std::string& relative);

}  // namespace syltest
