// Importing foreign data through the converters: what each import asks and starts, and how
// the converters' error file and converted file are read back.
#pragma once
#include <string>

namespace syl {

// The File menu items of the three imports.
enum ImportItem : int { kConvertOldData = 6, kImportHecRas = 7, kImportNoaa = 8 };

struct ImportSpec {
  const char* question;  // given to ConfirmCloseCurrent
  const char* filter;
  const char* fileName;
  const char* dialogTitle;
  const char* mode;  // "DAT": the converter runs in the source's folder
};

// The fixed texts of an import by its File item (6, 7 or 8).
const ImportSpec& ImportSpecOf(int item);

struct ImportProgram {
  const char* program;   // the program file in the program folder
  const char* runTitle;  // named in the " - NOT FOUND" message
};

// The converter an import starts; `smoothed` chooses between the two NOAA converters.
ImportProgram ImportProgramOf(int item, bool smoothed);

// The question asked before a NOAA import, once the source is chosen.
extern const char* const kSmoothQuestion;

// True when the error file holds nothing but warnings: every line that has text within its
// first five columns and is, trimmed, at least 13 characters long begins "***** Warning".
// A missing or empty file holds nothing but warnings.
bool OnlyWarnings(const std::string& path);

// Replaces a last line that reads, trimmed, "RAINFALL DISTRIBUTION:" by an empty line (an
// empty file becomes one empty line); a file ending in any other line is left untouched.
// The file is streamed and rewritten beside itself before it takes the old one's place.
// False when the file cannot be read or rewritten.
bool DropTrailingRainHeader(const std::string& path);

}  // namespace syl
