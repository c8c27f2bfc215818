/*
 * Finds folders from the environment and the running executable. GetSpecialFolder builds on the
 * other functions and returns a path only when the folder exists.
 */
#include "platform/Folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace syl {

std::string UserProfile() {
  if (const char* p = std::getenv("USERPROFILE"); p && *p) return p;
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  return "/";
}

std::string ProgramFolder() {
  char buf[4096];
  // readlink writes no closing NUL, so the string below is built from the count it returns.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  std::string exe(buf, static_cast<size_t>(n));
  // Keeps the last slash: "/opt/x/bin/app" gives "/opt/x/bin/".
  return exe.substr(0, exe.rfind('/') + 1);
}

std::string GetSpecialFolder(int folderId, int /*flags*/) {
  std::string path;
  if (folderId == kFolderCommonAppData) {
    if (const char* p = std::getenv("SYLVANOR_COMMON_APPDATA"); p && *p)
      path = p;
    else
      path = ProgramFolder() + "../share/sylvanor";
  } else if (folderId == kFolderAppData) {
    path = UserProfile() + "/Application Data";
  } else {
    return "";
  }
  std::error_code ec;
  // The error code overloads report a failure through ec instead of throwing.
  if (!std::filesystem::is_directory(path, ec)) return "";
  std::filesystem::path canon = std::filesystem::weakly_canonical(path, ec);
  return TrimAtNull(ec ? path : canon.string());
}

std::string TrimAtNull(const std::string& text) {
  size_t nul = text.find('\0');
  return nul == std::string::npos ? text : text.substr(0, nul);
}

}  // namespace syl
