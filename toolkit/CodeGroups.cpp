/*
 * Converts between codes and option indexes through one table, whose order fixes the numbering.
 */
#include "toolkit/CodeGroups.h"

#include <cctype>

#include "toolkit/Numbers.h"

namespace syl {

namespace {
constexpr char kCodes[kCodeOptions] = {'Y', 'N', ' '};
}

int CodeOption(std::string_view code) {
  const char c = code.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(code[0])));
  for (int k = 0; k < kCodeOptions; ++k)
    if (kCodes[k] == c) return k;
  return -1;
}

// The option must be a valid index, so CodeOption's -1 must be handled first.
char OptionCode(int option) { return kCodes[option]; }

// Blank stored text keeps its own width when the code is blank.
std::string StoredCode(char code, std::string_view stored) {
  return code == ' ' && IsBlankText(stored) ? std::string(stored) : std::string(1, code);
}

}  // namespace syl
