// A check shared by the tests of the series sections' codecs.
#pragma once
#include <gtest/gtest.h>

#include "toolkit/FieldCheck.h"
#include "toolkit/RecordFields.h"

namespace syltest {

// Every number among `rows` is held by `check` (field, text: the section's check of a chosen
// record's entry) to its row's limits, whatever its name: the verdict and colour CheckField gives.
template <typename Check>
void ExpectNumbersHeldToTheirLimits(syl::RecordFields rows, Check check) {
  for (const syl::FieldSpec& f : rows) {
    if (f.kind != syl::FieldKind::Real) continue;
    for (const char* text : {"-0.5", "0", "0.001", "0.5", "5000", "x", " "}) {
      const syl::FieldCheck expected = syl::CheckField(*f.limits, text);
      const syl::FieldCheck r = check(f.field, text);
      EXPECT_EQ(expected.accepted, r.accepted) << f.field << " '" << text << "'";
      EXPECT_EQ(expected.colour, r.colour) << f.field << " '" << text << "'";
    }
  }
}

}  // namespace syltest
