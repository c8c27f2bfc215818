// The VERIFICATION section: one Yes flag for each verification report the model is to
// produce, on a "DATA PREP " line (flags 1-30) and a "PROCESSING" line (flags 31-41),
// kept in "~Verif.tmp" while the file is edited.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/KeptLines.h"
#include "toolkit/SectionLead.h"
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
// With `kept`, the lines as read when they hold text outside the flags (KeptLines.h), else null;
// with `lead`, the header line's text after the title (SectionLead.h).
VerificationFlags ReadVerification(const std::string& path, std::shared_ptr<const KeptRecord>* kept = nullptr,
                                   SectionLead* lead = nullptr);

// Rewrites the section file whole (an empty file when no flag is set). False when the file
// could not be written. The lines `kept` as read stand for the flag lines while `v` builds them
// as it did when they were read; the header keeps the text `lead` read after its title.
bool WriteVerification(const std::string& path, const VerificationFlags& v, const KeptRecord* kept = nullptr,
                       const SectionLead* lead = nullptr);
// Accept's question before a write of `v` that leaves out the text `kept` held outside the
// flags, or, when no flag is set, the text `lead` read after the header's title; empty when none.
std::string VerificationTextLeftOut(const KeptRecord* kept, const VerificationFlags& v,
                                    const SectionLead* lead = nullptr);

}  // namespace syl
