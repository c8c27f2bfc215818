// The program's own checks of the rules its code keeps (a value never wider than its field,
// ...). A broken rule is a fault of the program, and what it does is the same in every build:
// the test programs and the fuzz targets turn StopOnBrokenRule on as they start, so that a
// broken rule stops them at once, naming the rule; elsewhere (the editor) the code that checks
// the rule handles it as a failure of the step that broke it and the user is told (the field
// step stops the write, FieldTooWide in toolkit/Globsubs.h).
#pragma once
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace syl {

namespace program_check {
inline std::atomic<bool> stopOnBrokenRule{false};
}  // namespace program_check

// Whether a broken rule stops the process: off unless the process turns it on.
inline bool StopOnBrokenRule() { return program_check::stopOnBrokenRule.load(std::memory_order_relaxed); }
inline void SetStopOnBrokenRule(bool stop) { program_check::stopOnBrokenRule.store(stop, std::memory_order_relaxed); }

// Stops the process, naming the broken rule and where it was checked.
[[noreturn]] inline void ProgramCheckFailed(const char* rule, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken rule: %s\n", file, line, rule);
  std::fflush(stderr);
  std::abort();
}

}  // namespace syl
