// The program's own checks of the rules its code keeps (a value never wider than its field,
// ...): a broken rule stops the program at once, naming the rule, in every build but a plain
// Release one: the debug and sanitizer builds the tests run in and the fuzz targets' builds.
// The build defines SYLVANOR_CHECKS where they are on (CMakeLists.txt).
#pragma once
#include <cstdio>
#include <cstdlib>

namespace syl {

#ifdef SYLVANOR_CHECKS
inline constexpr bool kProgramChecks = true;
#else
inline constexpr bool kProgramChecks = false;
#endif

[[noreturn]] inline void ProgramCheckFailed(const char* rule, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken rule: %s\n", file, line, rule);
  std::fflush(stderr);
  std::abort();
}

}  // namespace syl

// Stops the program when `condition` is false and checks are on; `rule` says what holds.
#define SYL_CHECK(condition, rule)                                                                   \
  do {                                                                                               \
    if (::syl::kProgramChecks && !(condition)) ::syl::ProgramCheckFailed(rule, __FILE__, __LINE__); \
  } while (0)
