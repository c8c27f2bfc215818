// The user profile, the program folder and the shell's special folders.
#pragma once
#include <string>

namespace syl {

constexpr int kFolderCommonAppData = 35;
constexpr int kFolderAppData = 26;

// $USERPROFILE when set, else $HOME.
std::string UserProfile();
// The folder of the running executable, with a closing "/".
std::string ProgramFolder();
// The path of a special folder, empty on failure (or when it does not exist).
std::string GetSpecialFolder(int folderId, int flags = 0);
// The text up to its first NUL character.
std::string TrimAtNull(const std::string& text);

}  // namespace syl
