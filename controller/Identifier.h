// The identifier section: the identifier record (version, unit codes, minimum hydrograph
// value, screen output code, state and county after column 80) and up to two description
// lines; the unit labels the identifier window sets for the rest of the editor.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/FieldCheck.h"
#include "toolkit/KeptLines.h"
#include "toolkit/Session.h"

namespace syl {

// A first description line that starts so marks a section written by the precipitation converters.
constexpr const char* kConvertedPrecipitation = "NOAA 14 precipitation";

// The state and county restored from the part of the record after column 80.
struct StateCounty {
  std::string state;   // the state text for the State box; empty when none is restored
  std::string county;  // the county text for the County box
  bool hasCounty = false;
};

struct IdentifierSection {
  bool inputMetric = false;
  bool outputMetric = false;
  std::string minimumValue;  // trimmed columns 61-70
  bool noScreenOutput = false;
  StateCounty place;
  std::array<std::string, 2> descriptions;      // trimmed, "" when absent: what the boxes show
  std::array<std::string, 2> descriptionLines;  // the same lines as read, whatever their length
  std::string record;                           // the record as read
  // The lines after the second description, as read (trailing blank lines left out): no box
  // shows them, and Accept writes them back whatever else it writes.
  std::vector<std::string> laterLines;
};

// A description box holds 80 characters as typed. A longer line read from the file is shown whole
// and kept whole: neither the check nor Accept cuts it.
constexpr int kDescriptionLength = 80;

// Reads the identifier record's state and county (see IdentifierSection).
StateCounty ParseStateCounty(const std::string& record);

// Reads the section from its temporary file; a missing or empty file gives the defaults.
IdentifierSection ReadIdentifierSection(const std::string& path);

// True when a first description line marks a converted precipitation file.
bool IsConvertedPrecipitation(const std::string& description1);

// The identifier record as the window writes it: the version text (kVersionText, as the open
// and the converters write it), input and output unit codes,
// the minimum value as a real-number field, the screen code, then state "," county.
std::string BuildIdentifierRecord(bool inputMetric, bool outputMetric, const std::string& minimumValue,
                                  bool noScreenOutput, const std::string& state, const std::string& county);

// The record `loaded` kept as read (KeptLines.h) when it holds text outside its fields (columns
// 23-40, between the version text and the unit codes, and text past column 80 that restores no
// state and county, a comma in column 81 aside), with the record `built` gives as the window
// builds it once loaded (called only then); else null.
std::shared_ptr<const KeptRecord> KeepIdentifierRecord(const IdentifierSection& loaded,
                                                       const std::function<std::string()>& built);
// The record Accept writes when the window builds `built`: the record as read while `kept` and it
// still builds it, else `built`.
std::string IdentifierRecordToWrite(const KeptRecord* kept, const std::string& built);
// Accept's question before a write of `built` that leaves out the text `kept` held outside the
// record's fields; empty when none.
std::string IdentifierTextLeftOut(const KeptRecord* kept, const std::string& built);

// The line Accept writes for description box i (0 or 1) when it shows `shown`: the line as read
// while the box still shows what the load put there, so that a line the user did not touch comes
// back byte for byte; else `shown` as it stands.
std::string DescriptionToWrite(const IdentifierSection& loaded, size_t i, const std::string& shown);

// Rewrites the section: the record, then each description whose trimmed text is not empty,
// unchanged, then the `later` lines as they stand. False when the file could not be written.
bool WriteIdentifierSection(const std::string& path, const std::string& record, const std::string& description1,
                            const std::string& description2, const std::vector<std::string>& later = {});

// The unit labels of the input and output unit systems.
UnitLabelSet UnitLabelsFor(bool inputEnglish, bool outputEnglish);
// Sets the session's unit labels and EnglishUnits.
void SetUnitLabels(Session& s, bool inputEnglish, bool outputEnglish);

// The result of checking one of the identifier window's boxes (3 minimum hydrograph value,
// 5 and 6 the description lines).
struct IdentifierFieldCheck {
  bool accepted = true;
  bool recolour = false;  // false: the box keeps its colour
  int colour = 0;
  bool replaceText = false;  // the box receives `text`
  std::string text;
};
IdentifierFieldCheck CheckIdentifierField(int index, const std::string& text);
// The limits of the minimum hydrograph value: 0.001 to 100, usually up to 5, in the input flow
// unit whichever it is.
const FieldLimits& MinimumHydrographValueLimits();

}  // namespace syl
