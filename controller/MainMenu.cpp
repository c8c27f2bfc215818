/*
 * Works out what the main window can offer and looks after session bookkeeping, using the Session
 * and the files beside its input. OfferedViewItems only probes files and returns flags, leaving
 * the menus to its caller. The other functions read or change the session's names, folder and
 * temporary files.
 */
#include "controller/MainMenu.h"

#include <utility>

#include "toolkit/PathOps.h"
#include "toolkit/FileOps.h"
#include "toolkit/SectionFile.h"

namespace syl {

const char* const kNoSharedDataText =
    "The Common AppData directory on this machine cannot be located! Sylvanor is aborting!";
const char* const kNoSharedDataTitle = "Fatal error, unable to locate Almora Rainfall Data on this machine";

ViewOffer OfferedViewItems(const Session& s) {
  ViewOffer offer;
  bool any = false;
  if (HasSecondLine(s.TempFile[kReach])) {
    offer.enabled[kViewSchematic] = true;
    any = true;
  }
  // With unsaved changes the files on disk may not match the session, so at most the schematic is
  // offered. decidesMenu stays false, and showMenu then carries no answer.
  if (s.DataChanged) return offer;
  if (s.InputFileName != kUntitled) {
    offer.enabled[kViewInputFile] = true;
    any = true;
  }
  const std::string base = FileBase(s.InputFileName);
  for (auto [index, ext] : {std::pair{kViewPrintedPage, "out"},
                            {kViewErrorFile, "err"},
                            {kViewDebugFile, "dbg"},
                            {kViewHydrograph, "hyd"},
                            {kViewSmoothedNoaa, "dff"}}) {
    if (HasSecondLine(base + ext)) {
      offer.enabled[index] = true;
      any = true;
    }
  }
  offer.decidesMenu = true;
  offer.showMenu = any;
  return offer;
}

void ResetSession(Session& s) {
  s.InputFileName = kUntitled;
  s.deleteTempFiles();
  s.Untaken.clear();
  s.UntakenFrom.clear();
}

std::optional<std::string> LastSessionFileName(const Session& s) {
  LineReader in(s.TempFile[kFileName]);
  std::string line;
  if (!in.next(line)) return std::nullopt;
  return line.empty() ? std::string(kUntitled) : line;
}

void ClearLastSessionFileName(const Session& s) {
  // Emptied before the deletion, so that LastSessionFileName finds no line even if the file cannot
  // be removed.
  WriteFileBytes(s.TempFile[kFileName], "");
  DeleteFile(s.TempFile[kFileName]);
}

bool SetSharedDataDir(Session& s, std::string commonFolder) {
  if (commonFolder.empty()) return false;
  if (commonFolder.back() != '/') commonFolder += '/';
  s.SharedDataDir = commonFolder + "Ostrel/Shared Engineering Data/";
  return true;
}

}  // namespace syl
