// Stands in for the model and the converters in window tests. Its environment tells it what
// to do:
//   FAKE_PROGRAM_LOG          a file to which it appends its program path, its working folder
//                             and its arguments, one a line, then a line "--"
//   FAKE_PROGRAM_WRITE_<ext>  contents of the file FileBase(first argument) & ext
//                             (written byte for byte; an empty value makes an empty file)
//   FAKE_PROGRAM_EXIT         its exit code (0 when unset)
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "toolkit/PathOps.h"
#include "toolkit/FileOps.h"

extern char** environ;

int main(int argc, char** argv) {
  if (const char* log = std::getenv("FAKE_PROGRAM_LOG"); log && *log) {
    std::string text = std::string(argv[0]) + "\n";
    char cwd[4096];
    text += (::getcwd(cwd, sizeof cwd) ? cwd : "?");
    text += "\n";
    for (int i = 1; i < argc; ++i) text += std::string(argv[i]) + "\n";
    text += "--\n";
    std::string old = syl::ReadFileBytes(log);
    syl::WriteFileBytes(log, old + text);
  }
  if (argc > 1) {
    const std::string prefix = "FAKE_PROGRAM_WRITE_";
    std::string base = syl::FileBase(argv[1]);
    for (char** e = environ; *e; ++e) {
      std::string entry = *e;
      if (entry.compare(0, prefix.size(), prefix) != 0) continue;
      size_t eq = entry.find('=');
      if (eq == std::string::npos) continue;
      std::string ext = entry.substr(prefix.size(), eq - prefix.size());
      syl::WriteFileBytes(base + ext, entry.substr(eq + 1));
    }
  }
  const char* code = std::getenv("FAKE_PROGRAM_EXIT");
  return code ? std::atoi(code) : 0;
}
