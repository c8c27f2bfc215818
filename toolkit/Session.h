// The session every window shares: the current input file, its section temporary files,
// the unit system and the folders the editor works in.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "toolkit/Sections.h"
#include "toolkit/UnitLabels.h"

namespace syl {

constexpr const char* kUntitled = "> Untitled <";

// A run of lines of an opened file that the open took into no temporary file: a section it did
// not recognise (with the lines skipped with it), a header it did not read, or an earlier
// occurrence of a section the file gives again.
struct UntakenRun {
  std::string head;    // the run's head; for an earlier occurrence, its section's title
  std::string first;   // its first line as read; for an earlier occurrence, its first record line
  std::size_t lines = 0;  // its lines that hold text
  bool repeated = false;  // an earlier occurrence of a section given again
};

struct Session {
  std::string InputFileName = kUntitled;
  bool DataChanged = false;
  bool UnknownSections = false;
  bool EnglishUnits = true;

  std::string TempDir;        // per-user temp folder, with a closing "/"
  std::string LastDir;        // initial folder of the next file dialog
  std::string AppDir;         // program folder, with a closing "/"
  std::string SharedDataDir;  // shared engineering data, with a closing "/"
  std::string UserDir;        // per-user folder, with a closing "/"
  std::string HelpListFile;
  std::string LocalLandUseFile;
  std::string LocalSoilFile;
  std::string OutFileName;
  std::string IdentifierCaption = "Sylvanor Identifier:";
  std::string RunTitle;

  // By section number, and kFileName's; 0 unused. From kTempFileNames and kSectionTitles.
  std::array<std::string, kTempFileNames.size()> TempFile{};
  std::array<std::string, kSectionTitles.size()> SectionTitle{};

  UnitLabelSet UnitLabels;
  // What the last open did not take of the file `UntakenFrom`: a save over that file asks
  // before it leaves them out.
  std::vector<UntakenRun> Untaken;
  std::string UntakenFrom;

  // Display state of the file display window.
  int DisplayIndex = 0;
  std::string DisplayFile;
  std::string DisplayTitle;

  bool isNamed() const { return !InputFileName.empty() && InputFileName != kUntitled; }
  bool isRunnable() const { return !DataChanged && isNamed() && !UnknownSections; }

  // Sets the folders from the user profile and the program folder, and fills TempFile and
  // SectionTitle. Creates nothing.
  void setFolders(const std::string& userProfile, const std::string& programFolder);
  // Creates the per-user folder and its temp folder when missing; false when either is missing after.
  bool createUserFolders() const;
  // Deletes every "*.tmp" file in TempDir, ignoring failures.
  void deleteTempFiles() const;
};

// The one session of the running program.
Session& session();

// The section list's rows, in the order of kSections.
using SectionListRows = std::array<std::string, kListRowCount>;

// The text of each section-list row: "X   " or five blanks before the section's list text; 20
// blanks for a row of a list group while a section of another group holds data (storm analysis
// and dam design). Creates every missing temporary file of the sections the list shows.
SectionListRows BuildSectionList(const Session& s);

// True when the section has a row that may be opened from the list (a row of a list group only
// while it is not blank).
bool SectionRowOpens(const SectionListRows& rows, int section);

}  // namespace syl
