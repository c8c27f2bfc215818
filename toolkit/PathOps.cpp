/*
 * Takes "/" paths apart by searching for the last slash or dot, and rewrites a text file without
 * its blank lines. The path functions work on the text alone; only StripBlankLines touches the
 * disk, through a working copy named like the file with "~" added.
 */
#include "toolkit/PathOps.h"

#include <algorithm>
#include <cctype>

#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"

namespace syl {

std::string FileBase(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.rfind('.');
  // A dot before the file name belongs to a folder: "/a.b/run" gives "/a.b/run.", while
  // "/a/run.dat" gives "/a/run.".
  if (dot == std::string::npos || dot < nameStart) return path + ".";
  return path.substr(0, dot + 1);
}

std::string FolderOf(const std::string& path) {
  // Positions are taken in the trimmed text and applied to the text as passed: leading
  // blanks shift them, as they always have.
  std::string t = Trim(path);
  size_t slash = t.rfind('/');
  if (slash == std::string::npos) return path;
  return path.substr(0, std::min(path.size(), slash + 1));
}

std::string ParentFolder(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return "";
  return path.substr(0, slash);
}

std::string DrivePart(const std::string& path) {
  if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':')
    return path.substr(0, 2);
  return "";
}

std::string FileNameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void StripBlankLines(const std::string& path) {
  std::string work = path + "~";
  DeleteFile(work);
  if (!FileExists(path)) return;
  // The original is deleted only once the copy has succeeded; a failed copy leaves it untouched.
  if (!CopyFile(path, work)) return;
  DeleteFile(path);
  {
    LineReader in(work);
    LineWriter out(path);
    std::string line;
    while (in.next(line))
      if (!Trim(line).empty()) out.line(line);
    out.close();
  }
  // The inner block has ended the reader's life by now, so the copy is no longer in use.
  DeleteFile(work);
}

}  // namespace syl
