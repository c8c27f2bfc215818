// The structure rating window on a "~Struct.tmp" of 200,000 lines (20,000 structures of nine
// rating rows): opening the window (reading the section and filling its identifier list)
// and Accept (storing the screen and writing the section), beside a line count and a plain byte
// copy of the same file.
#include "sections/network/Structure.h"
#include "sections/network/frmStruct.h"
#include "support/RatingBench.h"
#include "toolkit/Session.h"

int main(int argc, char** argv) {
  return syl::bench::RunRatingBenchmarks<syl::frmStruct>(
      argc, argv,
      {.section = syl::kStruct,
       .header = syl::kStructureHeader,
       .recordLine = [](int i) { return syl::bench::Printed("          ST%-8d%-10.1f", i, 100.0 + i % 50); },
       .ratingLine = [](int r) {
         return syl::bench::Printed("                    %-10.1f%-10.1f%-10.2f", 90.0 + r, 10.0 * r, 12.5 * r);
       }});
}
