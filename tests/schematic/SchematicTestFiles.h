// Small input files for the schematic tests, written field by field in the fixed columns.
#pragma once
#include <string>
#include <vector>

#include "toolkit/FileOps.h"

namespace syltest {

// A record line: columns 1-10 blank, then ten-column fields from column 11.
inline std::string RecordLine(const std::vector<std::string>& fields) {
  std::string line(10, ' ');
  for (const std::string& f : fields) line += f + std::string(f.size() < 10 ? 10 - f.size() : 0, ' ');
  return line;
}
inline std::string Reach(const std::string& name, const std::string& receiving, const std::string& structure = "") {
  return RecordLine({name, receiving, "XS1", structure, "1200.", "1300."});
}
inline std::string SubArea(const std::string& name, const std::string& receiving) {
  return RecordLine({name, receiving, "G1", "0.25", "75"});
}
inline std::string SplitFlow(const std::string& target) { return RecordLine({"", "SPLIT FLOW", target, "XS5"}); }

inline void WriteInput(const std::string& path, const std::vector<std::string>& lines) {
  syl::LineWriter out(path);
  out.line("Sylvanor: Version 3.30");
  out.line("Schematic test");
  out.line("");
  out.line("  ");
  for (const std::string& l : lines) out.line(l);
  out.close();
}

}  // namespace syltest
