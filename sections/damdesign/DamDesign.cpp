#include "sections/damdesign/DamDesign.h"

#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"

namespace syl {

void AddRealField(std::string& line, const std::string& text) { AddField(line, Trim(text), kDamFieldWidth, true); }

std::string FixedWidth(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

std::vector<std::string> ReadSectionLines(const std::string& path, int count) {
  std::vector<std::string> lines;
  LineReader in(path);
  if (!in.isOpen()) return lines;
  std::string line;
  while (static_cast<int>(lines.size()) < count && in.next(line)) lines.push_back(line);
  return lines;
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

KeptInStep RewriteLineColumns(const std::string& path, int lineNo, Columns c, const std::string& value,
                              bool keepAfter) {
  std::vector<std::string> lines;
  {
    LineReader in(path);
    if (!in.isOpen()) return KeptInStep::TooShort;
    std::string line;
    while (in.next(line)) lines.push_back(line);
    if (in.failed()) return KeptInStep::TooShort;
  }
  if (lines.size() < static_cast<size_t>(lineNo)) return KeptInStep::TooShort;
  std::string& target = lines[static_cast<size_t>(lineNo - 1)];
  const size_t before = static_cast<size_t>(c.first - 1);
  const size_t after = static_cast<size_t>(c.last);
  std::string rest = keepAfter && target.size() > after ? target.substr(after) : std::string();
  target = FixedWidth(target.substr(0, std::min(before, target.size())), before) +
           FixedWidth(value, static_cast<size_t>(c.width())) + rest;
  ReplacingWriter out(path);
  if (!out.isOpen()) return KeptInStep::Failed;
  for (const std::string& l : lines) out.line(l);
  return out.commit() ? KeptInStep::Rewritten : KeptInStep::Failed;
}

}  // namespace syl
