// Running the model and the converters: the command, and which companion file a run shows.
#pragma once
#include <array>
#include <string>

#include "toolkit/Session.h"

namespace syl {

// File kinds by display index 0-9 (the View-menu indexes): titles and extensions.
// Indexes 0, 2 and 3 name no file.
extern const std::array<const char*, 10> kDisplayTitles;
extern const std::array<const char*, 10> kDisplayExt;

// FileBase(inputFileName) & the extension of the display index.
std::string DisplayPath(const std::string& inputFileName, int displayIndex);

// True when the file holds more than one line: its first line ends and anything, even an
// empty line end, follows. A missing or empty file, or one line, gives false.
bool HasMoreThanOneLine(const std::string& path);

// The program as the messages name it once started: its file name, a blank and the
// input path in double quotes.
std::string QuotedCommand(const std::string& program, const std::string& inputFileName);

// After a run that ended with exit code 0: sets DisplayFile, DisplayIndex and DisplayTitle
// from the error file beside the input (more than one line: the error file; else the
// printed-page file when DisplayTitle was not blank, the input file when it was). Returns
// true when that file is to be shown: in mode "DAT", or for the printed-page and error files.
bool ChooseRunDisplay(Session& s, const std::string& mode);

// ---- window side (ProgramRunner_qt.cpp) ------------------------------------------------

// Starts `program` from the program folder on the quoted InputFileName and waits for it.
// Mode "DAT" runs it in the folder of InputFileName (the editor's current folder stays
// there); otherwise in the editor's current folder. A program that cannot be started or
// ends with a non-zero exit code gives "Unable to run program ..., check data." and
// nothing more; otherwise the telling result file is shown. `program` comes back as the
// quoted command. Returns the exit code (-1: not started).
int RunProgram(const std::string& mode, std::string& program);

}  // namespace syl
