// The session every window shares: the current input file, its section temporary files,
// the unit system and the folders the editor works in.
#pragma once
#include <array>
#include <string>

namespace syl {

// Section numbers index TempFile, SectionTitle and the rows of the section list.
enum Section : int {
  kUnitHyd = 1,
  kGlobal = 2,
  kInpHyd = 3,
  kRainDist = 4,
  kXsect = 5,
  kReach = 6,
  kStorm = 7,
  kStruct = 8,
  kSubArea = 9,
  kIdentifier = 10,
  kVerif = 11,
  kPSH = 12,
  kSDH = 13,
  kCurveNum = 14,
  kFileName = 15,
};

constexpr const char* kUntitled = "> Untitled <";
constexpr const char* kVersionText = "Sylvanor: Version 3.30";

// Names of the temporary files in TempDir, by section number (0 unused).
extern const std::array<const char*, 16> kTempFileNames;
// Section titles 1-14 as the section list shows them and as input-file headers are matched.
extern const std::array<const char*, 15> kSectionTitles;

struct UnitLabelSet {
  std::string AreaUnit, FlowUnit, LengthUnit, DepthUnit, SmallAreaUnit, UnitPeakUnit, RateUnit,
      VolumeUnit, VelocityUnit, StorageUnit, OutAreaUnit, OutFlowUnit, OutUnitPeakUnit;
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

  std::array<std::string, 21> TempFile{};     // 1-15 used
  std::array<std::string, 15> SectionTitle{};  // 1-14 used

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

// The text of a section-list row: "X   " or five blanks before the title; 20 blanks for the
// storm-analysis row while dam-design data exist, and for the dam-design rows while storm
// analysis holds data. Creates every missing temporary file of sections 1-13.
std::array<std::string, 13> BuildSectionList(const Session& s);

// True when the row's section may be opened from the list (its row is not blank).
bool SectionRowOpens(const std::array<std::string, 13>& rows, int section);

}  // namespace syl
