/*
 * Reads section files line by line through LineReader, opening the file anew on each call, so no
 * position carries over between calls.
 */
#include "toolkit/SectionFile.h"


#include "toolkit/FileOps.h"

namespace syl {

bool IsBlankLine(std::string_view text) { return BlankPrefix(text) == text.size(); }

bool ForEachRecordLine(const std::string& path, const std::function<void(const std::string&)>& fn,
                       std::string* header) {
  LineReader in(path);
  if (!in.isOpen()) return false;
  std::string line;
  // An empty file returns true without calling fn, and `header` keeps its old value.
  if (!in.next(line)) return !in.failed();  // the header
  if (header) *header = line;
  while (in.next(line))
    if (!IsBlankLine(line)) fn(line);
  return !in.failed();
}

bool HasSecondLine(const std::string& path) {
  LineReader in(path);
  std::string line;
  // Only the second read's success counts, not its text.
  return in.isOpen() && in.next(line) && in.next(line);
}

std::string FirstLine(const std::string& path) {
  LineReader in(path);
  std::string line;
  if (in.isOpen()) in.next(line);
  return line;
}

}  // namespace syl
