// The session every window shares: the current input file, its section temporary files,
// the unit system and the folders the editor works in.
#pragma once
#include <array>
#include <string>

#include "toolkit/Sections.h"
#include "toolkit/UnitLabels.h"

namespace syl {

constexpr const char* kUntitled = "> Untitled <";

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
