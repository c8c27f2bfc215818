// The main window's rules that are not about its controls: the menu items by name, which View
// items a file set offers, the session reset and the last session's file name.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "toolkit/Session.h"

namespace syl {

// File menu items by their fixed indexes (the imports are in Imports.h).
enum FileItem : int {
  kFileNew = 1,
  kFileOpen = 2,
  kFileReOpen = 3,
  kFileLocalLandUse = 11,
  kFileLocalSoil = 12,
  kFileSave = 14,
  kFileSaveAs = 15,
  kFileExit = 18,
};

// View menu items by their fixed indexes, which are also the file display's indexes.
enum ViewItem : int {
  kViewSchematic = 0,
  kViewInputFile = 1,
  kViewPrintedPage = 4,
  kViewErrorFile = 5,
  kViewDebugFile = 6,
  kViewHydrograph = 7,
  kViewSmoothedNoaa = 9,
};
// The View items, in menu order.
constexpr std::array<int, 7> kViewItems = {kViewSchematic, kViewInputFile,  kViewPrintedPage, kViewErrorFile,
                                           kViewDebugFile, kViewHydrograph, kViewSmoothedNoaa};

// Help menu items by their fixed indexes.
enum HelpItem : int {
  kHelpDiagram = 1,
  kHelpOverview = 3,
  kHelpFacilities = 4,
  kHelpGettingStarted = 5,
  kHelpAbout = 8,
  kHelpSmoothing = 12,
};

// Which View items the session's files offer.
struct ViewOffer {
  std::array<bool, 10> enabled{};  // by View index; every item not offered is off
  // Whether the View menu's visibility is decided: not while the session has unsaved changes.
  bool decidesMenu = false;
  bool showMenu = false;  // the View menu is shown (when decidesMenu)
};

// The schematic while the stream reach section holds a record line; with no unsaved changes,
// also the input file of a named session and each companion file (printed page, error, debug,
// hydrograph, smoothing report) that holds more than one line.
ViewOffer OfferedViewItems(const Session& s);

// Replaces the session by an empty untitled one: every temporary file goes.
void ResetSession(Session& s);

// The file name "~filename.tmp" keeps for "ReOpen Last Session": kUntitled for an empty line,
// nothing when the file holds no line.
std::optional<std::string> LastSessionFileName(const Session& s);
// Empties "~filename.tmp" and deletes it: the next "ReOpen Last Session" finds no file name.
void ClearLastSessionFileName(const Session& s);

// Points SharedDataDir into the common application-data folder; false when that folder is unknown.
bool SetSharedDataDir(Session& s, std::string commonFolder);
// The fatal message (text and title) given when the common application-data folder is unknown.
extern const char* const kNoSharedDataText;
extern const char* const kNoSharedDataTitle;

}  // namespace syl
