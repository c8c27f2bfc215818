// Starting a child program and waiting for it.
#pragma once
#include <string>
#include <vector>

namespace syl {

// The exit code given for a program that could not be started.
constexpr int kNotStarted = -1;

// Starts `program` (a path, not looked up on PATH) with `args` as its arguments, passed
// as they are: no shell sees them, so blanks, quotes and "$" reach the program unchanged.
// The child runs in `workDir` (the editor's current folder when empty), inherits the
// editor's environment and standard handles, and is waited for without a time limit.
// Returns its exit code; kNotStarted when it could not be started; 128 + the signal number
// when a signal ended it.
int ExecCmd(const std::string& program, const std::vector<std::string>& args,
            const std::string& workDir = std::string());

// Shows the wait pointer over the whole application while it lives.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace syl
