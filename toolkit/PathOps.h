// Naming of companion files and small path operations, on "/" paths.
#pragma once
#include <string>

namespace syl {

// The path up to and including the last "." of its file-name part; the path and a "."
// when the file name has none. Every companion file is FileBase(path) & extension.
std::string FileBase(const std::string& path);
// The path up to and including its last "/" (leading and trailing blanks ignored when
// searching); unchanged when it holds none.
std::string FolderOf(const std::string& path);
// The path before its last "/"; empty when it has none or that "/" is its first character.
std::string ParentFolder(const std::string& path);
// A drive prefix ("C:") when the path starts with one; empty for every Linux path.
std::string DrivePart(const std::string& path);
// The part after the last "/" (all of it when there is none).
std::string FileNameOf(const std::string& path);
// Removes the blank lines of a text file in place.
void StripBlankLines(const std::string& path);

}  // namespace syl
