/*
 * Supplies the texts and program names for the three imports and handles two files around a
 * conversion. OnlyWarnings scans the error file and stops at the first message that is not a
 * warning, while DropTrailingRainHeader rewrites a file that ends in a bare rainfall header. Both
 * read line by line, so file size does not matter to memory.
 */
#include "controller/Imports.h"

#include <string_view>

#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"
#include "toolkit/Sections.h"

namespace syl {

namespace {

const ImportSpec kOldData = {"Convert Old Sylvanor data ?", "Data Files (*.dat)|*.dat|All files (*.*)|*.*", "*.dat",
                             "Open old Sylvanor file", "DAT"};
const ImportSpec kHecRas = {"reformatted HEC-RAS cross section data ?",
                            "Text Files (*.txt)|*.txt|All files (*.*)|*.*", "*.txt", "Open HEC-RAS file", ""};
const ImportSpec kNoaa = {"Import NOAA Data?", "Data Files (*.csv)|*.csv|All files (*.*)|*.*", "*.csv",
                          "Open NOAA Data file", ""};

constexpr std::string_view kWarningMark = "***** Warning";
constexpr std::string_view kRainHeader = SectionHeader(kRainDist);

}  // namespace

const char* const kSmoothQuestion =
    "Do you want to smooth the NOAA Atlas Data?\r\n"
    "For more information about NOAA data smoothing -\r\n"
    "Press Cancel button then open Help from main window!";

// Any item other than the first two gets the NOAA texts; ImportProgramOf falls back the same way.
const ImportSpec& ImportSpecOf(int item) {
  switch (item) {
    case kConvertOldData: return kOldData;
    case kImportHecRas: return kHecRas;
    default: return kNoaa;
  }
}

ImportProgram ImportProgramOf(int item, bool smoothed) {
  switch (item) {
    case kConvertOldData: return {"Sylvaconv", "Sylvanor Input Converter (Sylvaconv)"};
    case kImportHecRas: return {"Sectora", "HEC-RAS Reformatter (Sectora)"};
    default:
      if (smoothed) return {"Pluvora_sm", "NOAA Atlas 14 Data Converter (Pluvora_sm)"};
      return {"Pluvora_ns", "NOAA Altas 14 Data Converter (Pluvora_ns)"};
  }
}

bool OnlyWarnings(const std::string& path) {
  LineReader in(path);
  if (!in.isOpen()) return true;
  std::string line;
  while (in.next(line)) {
    if (Trim(std::string_view(line).substr(0, 5)).empty()) continue;  // continuation or empty line
    std::string t = Trim(line);
    if (t.size() < kWarningMark.size()) continue;
    if (std::string_view(t).substr(0, kWarningMark.size()) != kWarningMark) return false;
  }
  return true;
}

bool DropTrailingRainHeader(const std::string& path) {
  // On Linux, fopen can open a folder for reading, so the probe below would not rule one out.
  if (FolderExists(path)) return false;
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  if (!probe) return false;
  std::fclose(probe);

  // First pass: is the last line the header? The file is read again to copy it, so that
  // only one line is held at a time.
  std::string line, last;
  std::int64_t lines = 0;
  {
    LineReader in(path);
    while (in.next(line)) {
      // Swapping keeps the latest line without copying it; the next read overwrites what lands in
      // `line`.
      last.swap(line);
      ++lines;
    }
    if (in.failed()) return false;
  }
  // An empty file has no last line to compare and goes on to the rewrite.
  if (lines > 0 && Trim(last) != kRainHeader) return true;

  std::string work = path + "~";
  {
    LineReader in(path);
    LineWriter out(work);
    if (!out.isOpen()) return false;
    // Stops one short of the count: of three lines, the first two are copied. With no lines,
    // nothing is.
    for (std::int64_t i = 0; i + 1 < lines && in.next(line); ++i) out.line(line);
    out.line("");  // the header's place, or the one line of an empty file
    if (in.failed() || !out.close()) {
      DeleteFile(work);
      return false;
    }
  }
  // The original stays in place until the finished copy is renamed over it, so a failure before
  // this only costs the work file.
  if (!RenameFile(work, path)) {
    DeleteFile(work);
    return false;
  }
  return true;
}

}  // namespace syl
