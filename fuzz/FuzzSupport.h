// What every fuzz target shares: a folder of its own per process, standing in for the user
// profile (USERPROFILE), the per-user folders and the shared data folder, removed at exit;
// and writing the fuzzer's bytes into a file there, since every parser here reads files.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"

namespace sylfuzz {

class Workspace {
 public:
  static Workspace& get() {
    // Never destroyed: the exit handler that removes the folder still needs its name.
    static Workspace* w = new Workspace;
    return *w;
  }
  // The folder, with a closing "/".
  const std::string& dir() const { return dir_; }
  std::string operator/(const std::string& name) const { return dir_ + name; }

 private:
  Workspace() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "sylvanor-fuzz-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl + "/";
    ::setenv("USERPROFILE", (dir_ + "profile").c_str(), 1);
    ::setenv("HOME", (dir_ + "profile").c_str(), 1);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(get().dir_, ec);
    });
  }
  std::string dir_;
};

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Writes `bytes` as they are to `path`, replacing an earlier file.
inline void Put(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

inline std::string Get(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A value written to a field and read back: the same text, or for a real-number field of
// `width` columns the text the field writer gives it ("2" comes back as "2."), which reads as the
// same number. A note or an exponent form ("see note", "3E1") comes back as it was.
inline bool SameWritten(std::string_view first, std::string_view second, bool isReal, std::size_t width = 10) {
  if (first == second) return true;
  if (!isReal || second != syl::FieldText(first, static_cast<int>(width), true)) return false;
  const std::optional<double> number = syl::ParseNumber(first);
  return number && syl::ParseNumber(second) == number;
}

// Ends the run as a finding when a property does not hold.
#define FUZZ_CHECK(condition)                                                          \
  do {                                                                                 \
    if (!(condition)) {                                                                \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                    \
    }                                                                                  \
  } while (0)

// Reads the fuzzer's bytes as the file `name`, writes what was read, reads that and writes it
// again: the two written files hold the same bytes (a section written once settles). With
// `rounds` above 1 the written bytes need that many more writes and reads to settle. Returns
// the first and the second read for the target's own comparison.
//   read(path) -> T, write(path, const T&) -> bool
template <class Read, class Write>
auto ReadWriteRead(std::string_view bytes, const std::string& name, Read read, Write write, int rounds = 1) {
  const Workspace& w = Workspace::get();
  Put(w / name, bytes);
  auto first = read(w / name);
  FUZZ_CHECK(write(w / "written.tmp", first));
  auto second = read(w / "written.tmp");
  std::string before = Get(w / "written.tmp");
  auto latest = second;
  for (int round = 1;; ++round) {
    FUZZ_CHECK(write(w / "rewritten.tmp", latest));
    std::string after = Get(w / "rewritten.tmp");
    if (round >= rounds) {
      FUZZ_CHECK(after == before);
      break;
    }
    before = std::move(after);
    latest = read(w / "rewritten.tmp");
  }
  return std::pair{std::move(first), std::move(second)};
}

// A converter's output file: every line ends CR LF and no other control byte is in it.
inline void CheckConverterOutput(const std::string& path) {
  const std::string bytes = Get(path);
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(bytes[k]);
    if (c == '\r') FUZZ_CHECK(k + 1 < bytes.size() && bytes[k + 1] == '\n');
    else if (c != '\n') FUZZ_CHECK(c >= 32 && c != 127);
  }
}

}  // namespace sylfuzz
