// A program folder in which the fake program plays the model and the converters.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace syltest {

// One start of the fake program, as its log recorded it.
struct FakeStart {
  std::string program;  // the path it was started as
  std::string folder;   // its working folder
  std::vector<std::string> args;
};

class FakePrograms {
 public:
  // Links the fake program into a fresh folder under each of these names.
  explicit FakePrograms(const std::vector<std::string>& names = {"Sylvacore", "Sylvaconv", "Sectora",
                                                                 "Pluvora_sm", "Pluvora_ns"});
  ~FakePrograms();

  // The program folder, with a closing "/".
  const std::string& folder() const { return dir_.path(); }

  // The next starts write these files beside their argument (extension -> contents) and exit
  // with this code.
  void behave(const std::map<std::string, std::string>& files, int exitCode = 0);
  // Every start since the folder was made.
  std::vector<FakeStart> starts() const;

 private:
  TempFolder dir_;
  std::string log_;
  std::vector<std::string> set_;
};

}  // namespace syltest
