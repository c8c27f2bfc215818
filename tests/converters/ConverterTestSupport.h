// Helpers for the converter tests: temporary folders, whole-file reading, running a
// built converter, and reading back what the library wrote to the error file.
#pragma once
#include <string>
#include <vector>

namespace convtest {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // The folder, without a closing "/".
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);  // the bytes; "" when the file is missing
void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
std::string Fixture(const std::string& name);  // path under tests/fixtures/converters/sectora

// The first `count` CR LF lines of a text, each with its line end.
std::string FirstLines(const std::string& text, std::size_t count);
// Splits a text at CR LF line ends; a last line without one is kept.
std::vector<std::string> SplitLines(const std::string& text);

struct RunResult {
  int status;          // exit status; -1 when the program ended by a signal
  std::string out;     // what it wrote to standard output
  std::string err;     // what it wrote to standard error
};
// Runs a program in `folder` with the given arguments (no shell); a run of more than a
// minute is ended by a signal (status -1).
RunResult RunProgram(const std::string& program, const std::string& folder,
              const std::vector<std::string>& args);

// The messages of an error file, each put back together from its wrapped lines.
std::vector<std::string> Messages(const std::string& error_file_text);

}  // namespace convtest
