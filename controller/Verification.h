// The VERIFICATION section: one Yes flag for each verification report the model is to
// produce, on a "DATA PREP " line (flags 1-30) and a "PROCESSING" line (flags 31-41),
// kept in "~Verif.tmp" while the file is edited.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "toolkit/Sections.h"

namespace syl {

constexpr const char* kVerificationHeader = SectionHeader(kVerif);
constexpr int kVerificationFlagCount = 41;
constexpr int kDataPrepFlags = 30;  // flags 1-30 on the data preparation line, the rest processing

struct VerificationFlags {
  std::array<bool, kVerificationFlagCount + 1> flag{};  // 1-41 used

  bool any() const;
};

// The lines the section file holds: the header (40 columns), the data preparation line
// (80 columns) when a flag of 1-30 is set, the processing line (42 columns) when a flag of
// 31-41 is set, and one empty line. No lines at all when no flag is set.
std::vector<std::string> VerificationLines(const VerificationFlags& v);

// Reads the section file. The first line is the header; on every further line, columns
// 11-20 tell which flags it sets ("DATA PREP" or "PROCESSING", trimmed, any case), and
// a flag is set when its two columns, trimmed, read "Y" in either case. A later line of the
// same kind sets its flags again. A missing or empty file gives no flag set.
VerificationFlags ReadVerification(const std::string& path);

// Rewrites the section file whole (an empty file when no flag is set). False when the file
// could not be written.
bool WriteVerification(const std::string& path, const VerificationFlags& v);

}  // namespace syl
