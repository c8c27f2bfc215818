#include "sections/damdesign/DamDesign.h"

#include "controller/InputFile.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/SectionFile.h"

namespace syl {

void AddRealField(std::string& line, const std::string& text) { AddField(line, Trim(text), kDamFieldWidth, true); }

std::vector<std::string> ReadSectionLines(const std::string& path, int count) {
  std::vector<std::string> lines;
  LineReader in(path);
  if (!in.isOpen()) return lines;
  std::string line;
  while (static_cast<int>(lines.size()) < count && in.next(line)) lines.push_back(line);
  return lines;
}

namespace {

// The values that lines 3 and 4 as read (`read`) hold in ten-column fields that the lines built
// from them (`built`; none when the fields build no lines) leave blank, and `now` too where
// given: the values a window sets aside (the principal spillway window shows one kind where the
// file holds both; a value of a frame not in use, or a drainage area without its channel loss
// factor, builds no line at all when nothing else is entered), joined by blanks.
std::string ValuesSetAside(const std::vector<std::string>& read, const RecordLines& built, const RecordLines* now) {
  std::string values;
  for (size_t i = 2; i < 4 && i < read.size(); ++i)
    for (int first = 11; first < 81; first += kDamFieldWidth) {
      const Columns c{first, first + kDamFieldWidth - 1};
      const std::string_view value = ColumnValueView(read[i], c);
      if (value.empty() || (i < built.size() && !ColumnValueView(built[i], c).empty())) continue;
      if (now && i < now->size() && !ColumnValueView((*now)[i], c).empty()) continue;
      if (!values.empty()) values += ' ';
      values += value;
    }
  return values;
}

}  // namespace

std::shared_ptr<const KeptRecord> KeepDamDesignLines(const std::vector<std::string>& lines, RecordLines built) {
  // The header is the section's; the description line's field takes its description's columns,
  // the two lines after it fields in columns 11-80; a line after the fourth holds no field.
  static const LineKind kDescriptionLine({{11, 10 + kDamDescriptionLength}}, true);
  static const LineKind kFieldLine({{11, 80}}, false);
  ReadRecordLines read;
  read.Start();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i == 0)
      read.Add(lines[i], std::string_view());
    else
      read.Add(lines[i], i == 1 ? &kDescriptionLine : i < 4 ? &kFieldLine : nullptr);
  }
  // Values the window sets aside are kept as such text is, also when the fields build no lines.
  if (!ValuesSetAside(lines, built, nullptr).empty()) read.SetAside();
  return read.Keep(std::move(built));
}

std::string DamDesignTextLeftOut(const KeptRecord* kept, const RecordLines& built, const std::string& title,
                                 const SectionLead* lead) {
  // Lines that still build as they did are written as read: nothing is left out.
  if (kept && kept->built == built) return {};
  LeftOutQuestion question;
  OneRecordTextLeftOut(kept, built, "", "the " + title + " section", question);
  if (kept && !built.empty()) question.ValuesNotShown(title, ValuesSetAside(kept->read, kept->built, &built));
  LeadOrNone(lead).LeftOut(!built.empty(), title + " fields", question);
  return question.Ask();
}

std::optional<std::string> LineColumnsValue(const std::string& path, int lineNo, Columns c) {
  std::vector<std::string> lines = ReadSectionLines(path, lineNo);
  if (static_cast<int>(lines.size()) < lineNo) return std::nullopt;
  const std::string& line = lines[static_cast<size_t>(lineNo - 1)];
  if (line.size() < static_cast<size_t>(c.first)) return std::nullopt;
  std::string value = ColumnValue(line, c);
  if (value.empty()) return std::nullopt;
  return value;
}

namespace {

// Every line of a section file; nothing when it cannot be read or has fewer than `least` lines.
std::optional<std::vector<std::string>> AllLines(const std::string& path, int least) {
  std::vector<std::string> lines;
  LineReader in(path);
  if (!in.isOpen()) return std::nullopt;
  std::string line;
  while (in.next(line)) lines.push_back(line);
  if (in.failed() || lines.size() < static_cast<size_t>(least)) return std::nullopt;
  return lines;
}

// RewriteLineColumns on the lines of a file.
void PutColumns(std::vector<std::string>& lines, int lineNo, Columns c, const std::string& value) {
  std::string& target = lines[static_cast<size_t>(lineNo - 1)];
  const size_t before = static_cast<size_t>(c.first - 1);
  const size_t after = static_cast<size_t>(c.last);
  std::string rest = target.size() > after ? target.substr(after) : std::string();
  std::string line = target.substr(0, std::min(before, target.size()));
  PadRight(static_cast<int>(before), line);
  AddField(line, value, c.width(), false);
  target = line + rest;
}

}  // namespace

KeptInStep RewriteLineColumns(const std::string& path, int lineNo, Columns c, const std::string& value) {
  std::optional<std::vector<std::string>> read = AllLines(path, lineNo);
  if (!read) return KeptInStep::TooShort;
  std::vector<std::string>& lines = *read;
  PutColumns(lines, lineNo, c, value);
  return WriteLines(path, lines) ? KeptInStep::Rewritten : KeptInStep::Failed;
}

KeptInStep WriteRainfallAt(const std::string& path, const RainfallPlace& place, const std::string& rainfall) {
  return RewriteLineColumns(path, place.line, place.columns, rainfall);
}

std::optional<std::vector<std::string>> LinesWithRainfall(const std::string& path, const RainfallPlace& place,
                                                          const std::string& rainfall) {
  std::optional<std::vector<std::string>> lines = AllLines(path, place.line);
  if (lines) PutColumns(*lines, place.line, place.columns, rainfall);
  return lines;
}

std::shared_ptr<const KeptRecord> KeepTakenRainfall(const std::shared_ptr<const KeptRecord>& kept,
                                                    const RainfallPlace& place, const std::string& rainfall) {
  if (!kept) return kept;
  // The rainfall as the section's writer puts it in its ten columns.
  const std::string text = FieldText(Trim(rainfall), kDamFieldWidth, true);
  auto taken = std::make_shared<KeptRecord>(*kept);
  for (RecordLines* lines : {&taken->read, &taken->built}) {
    if (lines->size() < static_cast<size_t>(place.line)) lines->resize(static_cast<size_t>(place.line));
    PutColumns(*lines, place.line, place.columns, text);
  }
  return taken;
}

std::string LostAtOpenRefusal(const std::vector<std::string>& lines, const std::string& lineThree,
                              const std::string& lineFour) {
  if (!LostAtOpen(lines)) return {};
  return "Fill in the Description or " + lineThree + ": with both blank, " + lineFour +
         " would be lost when the file is opened again.";
}

std::string RainfallRefusal(const std::string& path, const RainfallPlace& place, const std::string& rainfall) {
  std::optional<std::vector<std::string>> lines = AllLines(path, place.line);
  if (!lines || LostAtOpen(*lines)) return {};
  PutColumns(*lines, place.line, place.columns, rainfall);
  if (!LostAtOpen(*lines)) return {};
  return std::string("Fill in the Description or ") + place.lineThree + " of the " + place.title +
         " section, or leave the 2-Yr 24-Hr Rainfall blank: that section takes it after two blank lines, where it "
         "would be lost when the file is opened again.";
}

}  // namespace syl
