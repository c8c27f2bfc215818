/*
 * Generates the section line by line from the shape's two callbacks, then measures it.
 */
#include "RatingBench.h"

#include "toolkit/FileOps.h"

namespace syl::bench {

RatingWorkspace::RatingWorkspace(const RatingSectionShape& shape) : SectionWorkspace(shape.section, "sylvanor-rating-bench") {
  std::string header = shape.header;
  // Also cuts a header longer than 40.
  header.resize(40, ' ');
  LineWriter out(file);
  out.line(header);
  for (int i = 0; i < kRatingRecords; ++i) {
    out.line(shape.recordLine(i));
    for (int r = 0; r < kRatingRows; ++r) out.line(shape.ratingLine(r));
  }
  out.line("");
  // Closed before measuring, so that buffered lines are in the file.
  out.close();
  Measure();
}

}  // namespace syl::bench
