/*
 * Supplies the path, command text and choice of result file that surround a program run. The
 * display index ties these together, selecting an extension and a title from two parallel arrays.
 * ChooseRunDisplay probes the error file after a run and records its choice in the Session, so it
 * must run before anything is shown.
 */
#include "controller/ProgramRunner.h"

#include <cstdio>

#include "toolkit/PathOps.h"
#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"

namespace syl {

const std::array<const char*, 10> kDisplayTitles = {"",
                                                    "Sylvanor Input File",
                                                    "",
                                                    "",
                                                    "Sylvanor Printed Page File",
                                                    "Sylvanor Error File",
                                                    "Sylvanor Debug File",
                                                    "Sylvanor Hydrograph File",
                                                    "Sylvanor Ledra File",
                                                    "Smoothed NOAA File"};

const std::array<const char*, 10> kDisplayExt = {"", "inp", "", "", "out", "err", "dbg", "hyd", "ecn", "dff"};

std::string DisplayPath(const std::string& inputFileName, int displayIndex) {
  const char* ext = displayIndex >= 0 && displayIndex <= 9 ? kDisplayExt[displayIndex] : "";
  return FileBase(inputFileName) + ext;
}

bool HasMoreThanOneLine(const std::string& path) {
  if (FolderExists(path)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bool more = false;
  for (int c; (c = std::fgetc(f)) != EOF;) {
    if (c == '\n') {
      // One byte past the first line end settles the answer: a single ended line gives false, and
      // the same line followed by an empty one gives true.
      more = std::fgetc(f) != EOF;
      break;
    }
  }
  std::fclose(f);
  return more;
}

std::string QuotedCommand(const std::string& program, const std::string& inputFileName) {
  return program + " \"" + inputFileName + "\"";
}

bool ChooseRunDisplay(Session& s, const std::string& mode) {
  std::string base = FileBase(s.InputFileName);
  s.DisplayFile = base;
  // The choice depends on the old DisplayTitle, so that is tested before it is overwritten below.
  // Without error lines, a blank title gives index 1, shown only in mode DAT.
  if (HasMoreThanOneLine(base + "err"))
    s.DisplayIndex = 5;
  else
    s.DisplayIndex = Trim(s.DisplayTitle).empty() ? 1 : 4;
  s.DisplayTitle = kDisplayTitles[s.DisplayIndex];
  return (mode == "DAT" || s.DisplayIndex > 1) && !Trim(s.DisplayTitle).empty();
}

}  // namespace syl
