// What the two rating window benchmarks (stream cross sections, structure ratings) share: a
// section of many records, each a record line followed by its rating lines, generated into a
// section workspace, and the window's benchmarks on it beside the two baselines.
#pragma once

#include <cstdio>
#include <string>

#include "BenchSupport.h"

namespace syl::bench {

// The text printf makes of a format and its values (lines of at most 127 characters).
template <typename... Values>
std::string Printed(const char* format, Values... values) {
  char line[128];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

// A generated rating section: its header (padded to 40 columns), then kRatingRecords record
// lines each followed by kRatingRows rating lines, then the closing empty line. Both rating
// benchmarks time sections of that size, 200,000 lines, so that they compare.
constexpr int kRatingRecords = 20000;
constexpr int kRatingRows = 9;  // with its record line, ten lines a record

struct RatingSectionShape {
  int section;
  const char* header;
  // Record i's line (from 0), and a record's rating line r (from 0), as the window writes them.
  std::string (*recordLine)(int i);
  std::string (*ratingLine)(int r);
};

class RatingWorkspace : public SectionWorkspace {
 public:
  explicit RatingWorkspace(const RatingSectionShape& shape);
};

// Registers "LineCountBaseline", "ByteCopyBaseline", "OpenWindow" and "AcceptWrite" of the rating
// window Form on the section `shape` describes (generated once, when the first of them runs) and
// runs them: a rating benchmark's main.
template <typename Form>
int RunRatingBenchmarks(int argc, char** argv, const RatingSectionShape& shape) {
  const std::function<SectionWorkspace&()> shared = [shape]() -> SectionWorkspace& {
    static RatingWorkspace w(shape);
    return w;
  };
  RegisterBaselines(shared);
  RegisterOpenWindow<Form>(shared);
  RegisterAcceptWrite<Form>(shared);
  return RunWithWindows(argc, argv);
}

}  // namespace syl::bench
