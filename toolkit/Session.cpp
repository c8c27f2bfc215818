#include "toolkit/Session.h"

#include <filesystem>

#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"

namespace syl {

const std::array<const char*, 16> kTempFileNames = {
    "",           "~Unit_Hyd.tmp", "~Global.tmp",     "~InpHyd.tmp", "~RainDist.tmp", "~Xsect.tmp",
    "~Reach.tmp", "~Storm.tmp",    "~Struct.tmp",     "~SubArea.tmp", "~Sylvanorid.tmp",
    "~Verif.tmp", "~PSH.tmp",      "~SDH.tmp",        "~CurveNum.tmp", "~filename.tmp"};

const std::array<const char*, 15> kSectionTitles = {"",
                                                     "Dimensionless Unit Hydrograph:",
                                                     "Global Output:",
                                                     "Input Hydrograph:",
                                                     "Rainfall Distribution:",
                                                     "Stream Cross Section:",
                                                     "Stream Reach:",
                                                     "Storm Analysis:",
                                                     "Structure Rating:",
                                                     "Sub-Area:",
                                                     kVersionText,
                                                     "Verification:",
                                                     "Principal Spillway Data:",
                                                     "Stability Freeboard Data:",
                                                     "Local Land Use:"};

Session& session() {
  static Session s;
  return s;
}

void Session::setFolders(const std::string& userProfile, const std::string& programFolder) {
  std::string profile = userProfile;
  while (profile.size() > 1 && profile.back() == '/') profile.pop_back();
  UserDir = profile + "/Application Data/Ostrel/";
  TempDir = UserDir + "temp/";
  LastDir = UserDir;
  AppDir = programFolder;
  if (AppDir.empty() || AppDir.back() != '/') AppDir += '/';
  HelpListFile = AppDir + "SylvanorHelp.lst";
  // The program folder is not writable here: the user's own data files live in the per-user folder.
  LocalLandUseFile = UserDir + "Local_Land_Use_Data.txt";
  LocalSoilFile = UserDir + "Local_Soil_HSG.txt";
  for (int i = 1; i <= 15; ++i) TempFile[i] = TempDir + kTempFileNames[i];
  for (int i = 1; i <= 14; ++i) SectionTitle[i] = kSectionTitles[i];
}

bool Session::createUserFolders() const {
  if (!FolderExists(UserDir)) MakeFolder(UserDir);
  if (!FolderExists(TempDir)) MakeFolder(TempDir);
  return FolderExists(UserDir) && FolderExists(TempDir);
}

void Session::deleteTempFiles() const {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(TempDir, ec), end; !ec && it != end; it.increment(ec)) {
    const auto& p = it->path();
    if (p.extension() == ".tmp") DeleteFile(p.string());
  }
}

std::array<std::string, 13> BuildSectionList(const Session& s) {
  auto hasData = [&](int i) { return FileLength(s.TempFile[i]) > 0; };
  bool storm = hasData(kStorm);
  bool damDesign = hasData(kPSH) || hasData(kSDH);
  std::array<std::string, 13> rows;
  for (int i = 1; i <= 13; ++i) {
    TouchFile(s.TempFile[i]);
    std::string marker = hasData(i) ? "X   " : "     ";
    std::string& row = rows[i - 1];
    if (i == kStorm && damDesign)
      row = std::string(20, ' ');
    else if ((i == kPSH || i == kSDH) && storm)
      row = std::string(20, ' ');
    else if (i == kIdentifier)
      row = marker + "Sylvanor Identifier:";
    else
      row = marker + s.SectionTitle[i];
  }
  return rows;
}

bool SectionRowOpens(const std::array<std::string, 13>& rows, int section) {
  if (section < 1 || section > 13) return false;
  if (section == kStorm || section == kPSH || section == kSDH) return !Trim(rows[section - 1]).empty();
  return true;
}

}  // namespace syl
