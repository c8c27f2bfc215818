// The editor's session for the fuzz targets of the core readers: the per-user folders and
// the shared data folder inside the process's own workspace.
#pragma once
#include "FuzzSupport.h"
#include "toolkit/Session.h"
#include "sections/watershed/StandardLandUse.h"

namespace sylfuzz {

inline syl::Session& CoreSession() {
  static const bool ready = [] {
    const Workspace& w = Workspace::get();
    syl::Session& s = syl::session();
    s.setFolders(std::getenv("USERPROFILE"), w / "bin");
    s.SharedDataDir = w / "shared/";
    if (!s.createUserFolders()) std::abort();
    std::filesystem::create_directories(w / "shared/Sylvanor/RainfallDistributions");
    syl::LoadStandardLandUse();
    return true;
  }();
  (void)ready;
  return syl::session();
}

}  // namespace sylfuzz
