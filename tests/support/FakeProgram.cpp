/*
 * Links one fake executable under several program names and steers it through environment
 * variables, which child processes inherit. Each start is read back from a shared log. The
 * variables are process-wide, so two live objects would overwrite each other's settings.
 */
#include "support/FakeProgram.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "toolkit/FileOps.h"

namespace syltest {

FakePrograms::FakePrograms(const std::vector<std::string>& names) {
  for (const auto& n : names) {
    std::error_code ec;
    std::filesystem::create_symlink(FAKE_PROGRAM_PATH, dir_ / n, ec);
    if (ec) throw std::runtime_error("cannot link the fake program as " + n);
  }
  log_ = dir_ / "starts.log";
  setenv("FAKE_PROGRAM_LOG", log_.c_str(), 1);
}

FakePrograms::~FakePrograms() {
  // Clears the per-extension variables but sets the exit code again, so that one is unset only
  // afterwards.
  behave({}, 0);
  unsetenv("FAKE_PROGRAM_EXIT");
  unsetenv("FAKE_PROGRAM_LOG");
}

void FakePrograms::behave(const std::map<std::string, std::string>& files, int exitCode) {
  for (const auto& name : set_) unsetenv(name.c_str());
  set_.clear();
  for (const auto& [ext, contents] : files) {
    std::string name = "FAKE_PROGRAM_WRITE_" + ext;
    setenv(name.c_str(), contents.c_str(), 1);
    set_.push_back(name);
  }
  setenv("FAKE_PROGRAM_EXIT", std::to_string(exitCode).c_str(), 1);
}

std::vector<FakeStart> FakePrograms::starts() const {
  std::vector<FakeStart> out;
  syl::LineReader in(log_);
  std::string line;
  FakeStart cur;
  int field = 0;
  while (in.next(line)) {
    // Lines "prog", "/tmp", "-x", "--" give one start with one argument; a record lacking its
    // closing "--" is left out.
    if (line == "--") {
      out.push_back(cur);
      cur = FakeStart{};
      field = 0;
    } else if (field == 0) {
      cur.program = line;
      ++field;
    } else if (field == 1) {
      cur.folder = line;
      ++field;
    } else {
      cur.args.push_back(line);
    }
  }
  return out;
}

}  // namespace syltest
