// Texts that core tests hand to a section's checks and compare with what its writer gives.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace syltest {

// `x` with all the digits a double holds, so that a check reads back exactly the value given
// (a bound, or a hair beyond one).
inline std::string ExactText(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

// The lines as the file holds them, each ended by CR LF.
inline std::string CrLfBytes(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

}  // namespace syltest
