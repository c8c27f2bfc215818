/*
 * Reads, checks and rebuilds the identifier section: a fixed-column record, up to two descriptions
 * and any later lines. ReadIdentifierSection keeps the lines as read beside the trimmed values,
 * and the functions that choose what to write go back to them so that untouched text returns
 * unchanged. The column constants for the unit codes, minimum value and screen code serve the
 * reader, the builder and the search for text outside the fields, so a change to one reaches all
 * three.
 */
#include "controller/Identifier.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "controller/RainfallData.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SectionColumns.h"
#include "toolkit/SectionFile.h"
#include "toolkit/UnitLabels.h"

namespace syl {

namespace {

// The identifier record's fields in their columns: the version text, the unit codes, the
// minimum value and the screen code; the state and county follow column 80, as long as they are.
constexpr Columns kVersionCols{1, static_cast<int>(std::char_traits<char>::length(kVersionText))};
constexpr Columns kInputUnitCols{41, 50};
constexpr Columns kOutputUnitCols{51, 60};
constexpr Columns kMinimumValueCols{61, 70};
constexpr Columns kScreenCodeCols{71, 80};
// The place text has no fixed width, so its last column is the largest int.
constexpr Columns kPlaceCols{81, std::numeric_limits<int>::max()};
constexpr Columns kPlaceCommaCol{81, 81};

// The columns the record's fields take in `record`, read as `place`. Past column 80 they take the
// state and county only when the record restores them; else the window writes a lone comma
// there, and any other text past column 80 is the user's, outside the fields.
std::vector<Columns> IdentifierRecordColumns(std::string_view record, const StateCounty& place) {
  std::vector<Columns> taken{kVersionCols, kInputUnitCols, kOutputUnitCols, kMinimumValueCols, kScreenCodeCols};
  if (!place.state.empty())
    taken.push_back(kPlaceCols);
  else if (record.size() > 80 && record[80] == ',')
    taken.push_back(kPlaceCommaCol);
  return taken;
}

}  // namespace

StateCounty ParseStateCounty(const std::string& record) {
  StateCounty out;
  // A two-letter code and its comma already fill columns 81-83, so a record of 82 columns or fewer
  // cannot hold a place.
  if (record.size() <= 82) return out;
  // The comma is searched from column 82 to the next-to-last column.
  size_t p = 0;  // its column, from 1
  for (size_t i = 81; i + 1 < record.size(); ++i) {
    if (record[i] == ',') {
      p = i + 1;
      break;
    }
  }
  // The comma's column tells how the state was written. "Ohio,Ross" from column 81 puts it in
  // column 85, and substr(80, 4) takes the name itself; "OH,Ross" puts it in column 83, and the
  // two letters are looked up as a code. A comma in column 82, or none, restores nothing.
  if (p >= 84) {
    out.state = record.substr(80, p - 81);
  } else if (p == 83) {
    int s = StateIndexOfCode(record.substr(80, 2));
    // An unknown code leaves the state empty, and the county is then not restored either.
    if (s >= 0) out.state = kStateNames[s];
  }
  if (!out.state.empty() && record.size() >= 84) {
    // p counts from 1, so as an index it points just past the comma.
    out.county = Trim(record.substr(p));
    out.hasCounty = true;
  }
  return out;
}

IdentifierSection ReadIdentifierSection(const std::string& path) {
  IdentifierSection sec;
  LineReader in(path);
  std::string record;
  if (!in.isOpen() || !in.next(record)) return sec;
  sec.inputMetric = ColumnValue(record, kInputUnitCols) == "1";
  sec.outputMetric = ColumnValue(record, kOutputUnitCols) == "1";
  sec.minimumValue = ColumnValue(record, kMinimumValueCols);
  sec.noScreenOutput = ColumnValue(record, kScreenCodeCols) == "1";
  sec.place = ParseStateCounty(record);
  sec.record = record;
  for (size_t i = 0; i < sec.descriptions.size(); ++i) {
    // The section may end after the record or the first description; whatever was not reached
    // keeps its empty default.
    if (!in.next(sec.descriptionLines[i])) return sec;
    sec.descriptions[i] = Trim(sec.descriptionLines[i]);
  }
  std::string line;
  while (in.next(line)) sec.laterLines.push_back(line);
  while (!sec.laterLines.empty() && IsBlankLine(sec.laterLines.back())) sec.laterLines.pop_back();
  return sec;
}

std::shared_ptr<const KeptRecord> KeepIdentifierRecord(const IdentifierSection& loaded,
                                                       const std::function<std::string()>& built) {
  ReadRecordLines read;
  read.Start();
  // The columns taken depend on the place parsed from this same record, so loaded.record and
  // loaded.place must come from one read.
  read.Add(loaded.record, TextOutside(loaded.record, IdentifierRecordColumns(loaded.record, loaded.place)));
  if (!read.HoldsOutside()) return nullptr;
  return read.Keep({built()});
}

std::string IdentifierRecordToWrite(const KeptRecord* kept, const std::string& built) {
  return LinesToWrite(kept, {built}).front();
}

std::string IdentifierTextLeftOut(const KeptRecord* kept, const std::string& built) {
  return OneRecordSectionQuestion(kept, {built}, "", "the identifier record");
}

std::string DescriptionToWrite(const IdentifierSection& loaded, size_t i, const std::string& shown) {
  // The comparison uses the trimmed text, so typing the same text again also brings back the line
  // with its outer blanks. An index above 1 throws from at().
  return shown == loaded.descriptions.at(i) ? loaded.descriptionLines.at(i) : shown;
}

bool IsConvertedPrecipitation(const std::string& description1) {
  // 21 is the length of kConvertedPrecipitation, and the two must change together. A shorter line
  // compares unequal.
  return description1.compare(0, 21, kConvertedPrecipitation) == 0;
}

std::string BuildIdentifierRecord(bool inputMetric, bool outputMetric, const std::string& minimumValue,
                                  bool noScreenOutput, const std::string& state, const std::string& county) {
  std::string line;
  // The version text is padded to 40 columns so that the input unit code starts in column 41; the
  // four fields after it end at column 80, where the state text must follow.
  AddField(line, kVersionText, kInputUnitCols.first - 1, false);
  AddField(line, inputMetric ? "1" : "0", kInputUnitCols.width(), false);
  AddField(line, outputMetric ? "1" : "0", kOutputUnitCols.width(), false);
  AddField(line, minimumValue, kMinimumValueCols.width(), true);
  AddField(line, noScreenOutput ? "1" : "0", kScreenCodeCols.width(), false);
  line += state + "," + county;
  return line;
}

bool WriteIdentifierSection(const std::string& path, const std::string& record, const std::string& description1,
                            const std::string& description2, const std::vector<std::string>& later) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  out.line(record);
  // A blank description is left out, not written as an empty line, so a second description entered
  // alone is read back as the first.
  for (const std::string* d : {&description1, &description2})
    if (!Trim(*d).empty()) out.line(*d);
  for (const std::string& line : later) out.line(line);
  return out.commit();
}

UnitLabelSet UnitLabelsFor(bool inputEnglish, bool outputEnglish) {
  UnitLabelSet u;
  for (const UnitLabelRow& r : kUnitLabelRows) {
    // Each table row names the unit system it follows, so input and output labels can differ
    // within one set.
    const bool english = r.follows == UnitSystemOf::Input ? inputEnglish : outputEnglish;
    u.*r.member = std::string(english ? r.english : r.metric);
  }
  return u;
}

void SetUnitLabels(Session& s, bool inputEnglish, bool outputEnglish) {
  s.UnitLabels = UnitLabelsFor(inputEnglish, outputEnglish);
  // EnglishUnits follows the input system alone, even when the output is metric.
  s.EnglishUnits = inputEnglish;
}

const FieldLimits& MinimumHydrographValueLimits() {
  static constexpr FieldLimits kLimits = RangeLimits(Same(0.001, 100.0), Same(0.001, 5.0));
  return kLimits;
}

IdentifierFieldCheck CheckIdentifierField(int index, const std::string& text) {
  IdentifierFieldCheck r;
  const bool blank = Trim(text).empty();
  if (index == 3) {
    if (blank) return r;  // accepted, colour kept
    const FieldCheck c = CheckField(MinimumHydrographValueLimits(), text);
    r.recolour = true;
    r.accepted = c.accepted;
    r.colour = c.colour;
    return r;
  }
  if (index == 5 || index == 6) {
    // Only the second description may be blank; a blank first one is refused and turns red.
    if (index == 6 && blank) return r;
    r.recolour = true;
    if (blank) {
      r.accepted = false;
      r.colour = Colour::Red;
      return r;
    }
    // Trimmed, and whole: a line longer than the box's 80 characters comes only from the file.
    r.colour = Colour::Cyan;
    r.replaceText = true;
    r.text = Trim(text);
  }
  return r;
}

}  // namespace syl
