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
  return read.Keep(std::move(built));
}

std::string DamDesignTextLeftOut(const KeptRecord* kept, const RecordLines& built, const std::string& title) {
  return OneRecordTextLeftOut(kept, built, "", "the " + title + " section");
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
void PutColumns(std::vector<std::string>& lines, int lineNo, Columns c, const std::string& value, bool keepAfter) {
  std::string& target = lines[static_cast<size_t>(lineNo - 1)];
  const size_t before = static_cast<size_t>(c.first - 1);
  const size_t after = static_cast<size_t>(c.last);
  std::string rest = keepAfter && target.size() > after ? target.substr(after) : std::string();
  std::string line = target.substr(0, std::min(before, target.size()));
  PadRight(static_cast<int>(before), line);
  AddField(line, value, c.width(), false);
  target = line + rest;
}

}  // namespace

KeptInStep RewriteLineColumns(const std::string& path, int lineNo, Columns c, const std::string& value,
                              bool keepAfter) {
  std::optional<std::vector<std::string>> read = AllLines(path, lineNo);
  if (!read) return KeptInStep::TooShort;
  std::vector<std::string>& lines = *read;
  PutColumns(lines, lineNo, c, value, keepAfter);
  ReplacingWriter out(path);
  if (!out.isOpen()) return KeptInStep::Failed;
  for (const std::string& l : lines) out.line(l);
  return out.commit() ? KeptInStep::Rewritten : KeptInStep::Failed;
}

KeptInStep WriteRainfallAt(const std::string& path, const RainfallPlace& place, const std::string& rainfall) {
  return RewriteLineColumns(path, place.line, place.columns, rainfall, place.keepAfter);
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
  PutColumns(*lines, place.line, place.columns, rainfall, place.keepAfter);
  if (!LostAtOpen(*lines)) return {};
  return std::string("Fill in the Description or ") + place.lineThree + " of the " + place.title +
         " section, or leave the 2-Yr 24-Hr Rainfall blank: that section takes it after two blank lines, where it "
         "would be lost when the file is opened again.";
}

}  // namespace syl
