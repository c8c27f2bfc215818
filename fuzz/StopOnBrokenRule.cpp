// Linked into every fuzz target: a broken rule of the program (a value reaching the field step
// wider than its columns, ...) stops the run at once as a finding.
#include "toolkit/ProgramCheck.h"

namespace {
const bool stopOnBrokenRule = [] {
  syl::SetStopOnBrokenRule(true);
  return true;
}();
}  // namespace
