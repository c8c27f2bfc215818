#include "converters/common/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

#include "converters/common/housekeeping.h"

namespace conv {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

struct Unit {
  std::FILE* file = nullptr;
  std::string path;
  bool output = false;
  bool failed = false;  // a write did not go through
  // Read buffer of an input unit.
  std::vector<char> buffer;
  std::size_t pos = 0;
  std::size_t len = 0;
  bool at_end = false;
};

std::map<int, Unit>& units() {
  static std::map<int, Unit> table;
  return table;
}

Unit* find(int unit) {
  auto it = units().find(unit);
  return it == units().end() ? nullptr : &it->second;
}

// Refills the read buffer; false at the end of the file (or on a read error).
bool refill(Unit& u) {
  if (u.at_end) return false;
  u.len = std::fread(u.buffer.data(), 1, u.buffer.size(), u.file);
  u.pos = 0;
  if (u.len == 0) {
    u.at_end = true;
    return false;
  }
  return true;
}

bool same_file(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  bool same = std::filesystem::equivalent(a, b, ec);
  return !ec && same;
}

}  // namespace

bool Open_Input_Unit(int unit, const std::string& path) {
  Close_Unit(unit);
  if (path.empty()) return false;
  // Opened without blocking, so that a FIFO with no writer cannot hold the program; only
  // a regular file is read (a FIFO, a device such as /dev/zero or a folder never ends or
  // holds no table).
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return false;
  }
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    return false;
  }
  Unit u;
  u.file = f;
  u.path = path;
  u.buffer.resize(kBufferSize);
  units()[unit] = std::move(u);
  return true;
}

void Create_Output_Unit(int unit, const std::string& path) {
  Close_Unit(unit);
  if (same_file(path, housekeeping.input_file_name))
    throw RunTimeError("cannot create file \"" + path + "\": it is the table being converted");
  std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "wb");
  if (!f) {
    int err = errno;
    throw RunTimeError("cannot create file \"" + path + "\": " + std::strerror(err));
  }
  std::setvbuf(f, nullptr, _IOFBF, kBufferSize);
  Unit u;
  u.file = f;
  u.path = path;
  u.output = true;
  units()[unit] = std::move(u);
}

void Write_Line(int unit, std::string_view text) {
  Unit* u = find(unit);
  if (!u || !u->output) return;
  // A control byte of the table (NUL, a stray CR, a tab) would break the fixed columns
  // and the CR LF lines of the file written: it is written as "?".
  std::string_view out = text;
  std::string shown;
  if (std::any_of(text.begin(), text.end(), Is_Control)) {
    shown.assign(text);
    std::replace_if(shown.begin(), shown.end(), Is_Control, '?');
    out = shown;
  }
  if (std::fwrite(out.data(), 1, out.size(), u->file) != out.size() ||
      std::fwrite("\r\n", 1, 2, u->file) != 2)
    u->failed = true;
}

bool Read_Line(int unit, std::string& line, std::size_t keep) {
  Unit* u = find(unit);
  if (!u || u->output) return false;
  if (u->pos >= u->len && !refill(*u)) return false;

  // Keep one character more than asked, so that a CR just before the line end can be
  // told apart from the line's own text. The line is built in the caller's string, whose
  // room serves again for the next line.
  keep = std::min(keep, kLineLimit);
  line.clear();
  std::size_t length = 0;  // characters of the line, line end excluded
  char last = '\0';
  for (;;) {
    if (u->pos >= u->len && !refill(*u)) break;
    const char* start = u->buffer.data() + u->pos;
    std::size_t avail = u->len - u->pos;
    const char* nl = static_cast<const char*>(std::memchr(start, '\n', avail));
    std::size_t take = nl ? static_cast<std::size_t>(nl - start) : avail;
    if (take > 0) {
      if (line.size() <= keep) line.append(start, std::min(take, keep + 1 - line.size()));
      length += take;
      last = start[take - 1];
    }
    u->pos += take;
    if (nl) {
      ++u->pos;
      break;
    }
  }
  if (length > 0 && last == '\r') --length;
  line.resize(std::min(length, keep));
  return true;
}

void Close_Unit(int unit) {
  auto it = units().find(unit);
  if (it == units().end()) return;
  Unit u = std::move(it->second);
  units().erase(it);
  bool ok = !u.failed;
  if (u.output && std::fflush(u.file) != 0) ok = false;
  if (std::fclose(u.file) != 0 && u.output) ok = false;
  if (u.output && !ok) throw RunTimeError("cannot write file \"" + u.path + "\"");
}

void Close_All_Units() noexcept {
  for (auto& [number, u] : units()) std::fclose(u.file);
  units().clear();
}

}  // namespace conv
