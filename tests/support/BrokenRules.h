// The test programs stop on a broken rule of the program (their mains turn StopOnBrokenRule
// on). A test of how the editor handles one (the field step stopping a write) turns it off
// for its own time with a BrokenRulesHandled.
#pragma once
#include "toolkit/ProgramCheck.h"

namespace syltest {

class BrokenRulesHandled {
 public:
  BrokenRulesHandled() { syl::SetStopOnBrokenRule(false); }
  ~BrokenRulesHandled() { syl::SetStopOnBrokenRule(true); }
  BrokenRulesHandled(const BrokenRulesHandled&) = delete;
  BrokenRulesHandled& operator=(const BrokenRulesHandled&) = delete;
};

}  // namespace syltest
