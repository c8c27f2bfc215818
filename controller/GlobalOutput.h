// The GLOBAL OUTPUT section: run-wide printing options of the model, one header line and one
// 56-column record, kept in "~Global.tmp" while the file is edited.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/FieldCheck.h"
#include "toolkit/KeptLines.h"
#include "toolkit/SectionLead.h"
#include "toolkit/Sections.h"

namespace syl {

constexpr const char* kGlobalOutputHeader = SectionHeader(kGlobal);

// The four Yes/No output codes, for sub-areas and for reaches alike. The peak summary code
// has no visible control; a Yes read from the file is written back as "Y", a No as a blank.
enum GlobalCode : int { kPeakOutputCode = 0, kHydrographOutputCode, kPeakSummaryCode, kHydrographFileCode };
constexpr int kGlobalCodes = 4;

struct GlobalOutput {
  std::string precision;      // hydrograph print precision, columns 11-20
  std::string minimumFlow;    // minimum hydrograph display flow, columns 21-30
  std::string timeIncrement;  // print time increment in hours, columns 31-40
  std::array<bool, kGlobalCodes> subArea{};  // Yes chosen, by GlobalCode
  std::array<bool, kGlobalCodes> reach{};

  // Something counts as entered when a value is not blank or any Yes is chosen
  // (the hidden peak summary codes included).
  bool entered() const;
};

// The record line, field by field: 10 blanks, the three values (the last two as real
// numbers), then the sub-area codes in columns 41-45 and the reach codes in columns 51-55
// (the peak summary code, column 43 or 53, "Y" or blank).
std::string GlobalOutputRecord(const GlobalOutput& g);

// Reads the section file: a missing or empty file, or a header alone, gives the defaults
// (values blank, every code No). Lines after the record are ignored. With `kept`, the record
// lines as read when they hold text outside the record's fields (KeptLines.h), else null; with
// `lead`, the header line's text after the title (SectionLead.h).
GlobalOutput ReadGlobalOutput(const std::string& path, std::shared_ptr<const KeptRecord>* kept = nullptr,
                              SectionLead* lead = nullptr);

// Parses a record line (columns counted from 1; a short line reads blank).
GlobalOutput ParseGlobalOutputRecord(std::string_view record);

// Rewrites the section file: the header (40 columns) and the record when something is
// entered, else an empty file; the lines `kept` as read when `g` builds the record as it did
// when they were read, the header with the text `lead` read after its title. False when the file
// could not be written.
bool WriteGlobalOutput(const std::string& path, const GlobalOutput& g, const KeptRecord* kept = nullptr,
                       const SectionLead* lead = nullptr);
// Accept's question before a write of `g` that leaves out the text `kept` held outside the
// record's fields, or, when nothing is entered, the text `lead` read after the header's title;
// empty when none.
std::string GlobalOutputTextLeftOut(const KeptRecord* kept, const GlobalOutput& g, const SectionLead* lead = nullptr);

// The limits of the value box 1 (precision: a whole number 0-3), 2 (minimum display flow) or
// 3 (time increment); any other index accepts anything. The ranges are the same in both unit
// systems.
const FieldLimits& GlobalLimits(int index);

// The check of a value box: whether the entry is accepted, and the colour of the box (red
// refused, yellow outside the usual range, cyan accepted, also when blank).
struct GlobalFieldCheck {
  bool ok;
  int colour;
};
GlobalFieldCheck CheckGlobalField(int index, std::string_view text);

}  // namespace syl
