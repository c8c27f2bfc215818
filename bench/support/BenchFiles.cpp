/*
 * Makes and removes the scratch folder and works through a file in two ways: CountLines goes
 * through LineReader, while CountNewlines and CopyBlocks use system calls on blocks of one shared
 * size.
 */
#include "BenchFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "toolkit/FileOps.h"

namespace syl::bench {

namespace {
constexpr size_t kBlock = 64 * 1024;
}

ScratchFolder::ScratchFolder(const std::string& name) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
  // mkdtemp replaces the X's in tmpl itself, so the name is taken from tmpl only after the call.
  if (!::mkdtemp(tmpl.data())) std::abort();
  folder = tmpl + "/";
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal is ignored instead of throwing from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

std::int64_t CountLines(const std::string& path) {
  std::int64_t n = 0;
  LineReader in(path);
  std::string line;
  while (in.next(line)) ++n;
  return n;
}

std::int64_t CountNewlines(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return -1;
  std::vector<char> buf(kBlock);
  std::int64_t count = 0;
  ssize_t n;
  while ((n = ::read(fd, buf.data(), buf.size())) > 0)
    for (const char *p = buf.data(), *end = p + n; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))); ++p)
      ++count;
  ::close(fd);
  // A last line without a newline is not counted: "a\nb" gives 1.
  return count;
}

bool CopyBlocks(const std::string& from, const std::string& to) {
  ::unlink(to.c_str());
  int in = ::open(from.c_str(), O_RDONLY);
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  bool ok = in >= 0 && out >= 0;
  std::vector<char> buf(kBlock);
  ssize_t n;
  // A short write counts as a failure and is not resumed.
  while (ok && (n = ::read(in, buf.data(), buf.size())) > 0)
    if (::write(out, buf.data(), n) != n) ok = false;
  if (in >= 0) ::close(in);
  // Closing can report a write error held back until then, so its result counts too.
  if (out >= 0 && ::close(out) != 0) ok = false;
  return ok;
}

}  // namespace syl::bench
