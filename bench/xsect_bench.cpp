// The stream cross section window on a "~Xsect.tmp" of 200,000 lines (20,000 cross sections of
// nine rating rows): opening the window (reading the section and filling its identifier list)
// and Accept (storing the screen and writing the section), beside a line count and a plain byte
// copy of the same file.
#include "sections/network/CrossSection.h"
#include "sections/network/frmXsect.h"
#include "support/RatingBench.h"
#include "toolkit/Session.h"

int main(int argc, char** argv) {
  return syl::bench::RunRatingBenchmarks<syl::frmXsect>(
      argc, argv,
      {.section = syl::kXsect,
       .header = syl::kCrossSectionHeader,
       .recordLine = [](int i) {
         return syl::bench::Printed("          XS%-8d%-10.1f          %-10.1f%20s", i, 100.0 + i % 50, 90.0 + i % 50,
                                    "");
       },
       .ratingLine = [](int r) {
         return syl::bench::Printed("                    %-10.1f%-10.1f%-10.1f%-10.1f%-10.4f", 90.0 + r, 10.0 * r,
                                    12.5 * r, 8.0 + r, 0.002);
       }});
}
