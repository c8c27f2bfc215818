/*
 * Keeps the state shared by the windows and derives folder paths, temporary files and the section
 * list from it. setFolders has to run before the folder, clean-up and list functions, which work
 * on the paths it fills in. A section counts as holding data when its temporary file is not empty.
 */
#include "toolkit/Session.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"

namespace syl {

Session& session() {
  static Session s;
  return s;
}

void Session::setFolders(const std::string& userProfile, const std::string& programFolder) {
  std::string profile = userProfile;
  while (profile.size() > 1 && profile.back() == '/') profile.pop_back();
  // Closing slashes are stripped above, so "/home/u/" and "/home/u" give the same folder.
  UserDir = profile + "/Application Data/Ostrel/";
  TempDir = UserDir + "temp/";
  LastDir = UserDir;
  AppDir = programFolder;
  if (AppDir.empty() || AppDir.back() != '/') AppDir += '/';
  HelpListFile = AppDir + "SylvanorHelp.lst";
  // The program folder is not writable here: the user's own data files live in the per-user folder.
  LocalLandUseFile = UserDir + "Local_Land_Use_Data.txt";
  LocalSoilFile = UserDir + "Local_Soil_HSG.txt";
  for (size_t i = 1; i < kTempFileNames.size(); ++i) TempFile[i] = TempDir + kTempFileNames[i];
  for (size_t i = 1; i < kSectionTitles.size(); ++i) SectionTitle[i] = kSectionTitles[i];
}

bool Session::createUserFolders() const {
  // The temp folder lies inside this one, so this one is made first.
  if (!FolderExists(UserDir)) MakeFolder(UserDir);
  if (!FolderExists(TempDir)) MakeFolder(TempDir);
  return FolderExists(UserDir) && FolderExists(TempDir);
}

void Session::deleteTempFiles() const {
  std::error_code ec;
  // The error code replaces exceptions: a missing folder or a failed step just ends the loop.
  for (std::filesystem::directory_iterator it(TempDir, ec), end; !ec && it != end; it.increment(ec)) {
    const auto& p = it->path();
    if (p.extension() == ".tmp") DeleteFile(p.string());
  }
}

SectionListRows BuildSectionList(const Session& s) {
  auto hasData = [&](int section) { return FileLength(s.TempFile[section]) > 0; };
  // The list groups of the sections that hold data.
  std::vector<ListGroup> held;
  for (const SectionRow& r : kSections)
    if (r.list.group != ListGroup::None && hasData(r.section)) held.push_back(r.list.group);
  // A group's row is blanked when any other group holds data, so if two groups do, the rows of
  // both are blank.
  auto blank = [&](ListGroup group) {
    return group != ListGroup::None && std::any_of(held.begin(), held.end(), [&](ListGroup h) { return h != group; });
  };
  SectionListRows rows;
  for (size_t row = 0; row < rows.size(); ++row) {
    const SectionRow& r = *FindSection(kListSections[row]);
    TouchFile(s.TempFile[r.section]);
    if (blank(r.list.group))
      rows[row] = std::string(20, ' ');
    else
      rows[row] = (hasData(r.section) ? "X   " : "     ") + (r.list.text ? r.list.text : s.SectionTitle[r.section]);
  }
  return rows;
}

bool SectionRowOpens(const SectionListRows& rows, int section) {
  const int row = ListRowOf(section);
  if (row == kNoListRow) return false;
  // `rows` must come from BuildSectionList, whose blank text is what closes a grouped row. Rows
  // outside the groups open even without data.
  if (FindSection(section)->list.group != ListGroup::None) return !Trim(rows[static_cast<size_t>(row)]).empty();
  return true;
}

}  // namespace syl
