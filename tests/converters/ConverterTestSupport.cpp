/*
 * Gives the converter tests their file handling, a way to run a converter as a child process, and
 * a reader for wrapped error messages. RunProgram captures both output streams in files inside a
 * TempDir and reads them back once the child has ended. Messages builds on SplitLines, whose empty
 * entries mark where one message stops.
 */
#include "ConverterTestSupport.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace convtest {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "sylvanor-conv-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so the template must be a writable string and
  // afterwards holds the real folder name.
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form reports failure without throwing a filesystem error, which would end the
  // program if it left a destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

std::string Fixture(const std::string& name) {
  return std::string(CONVERTER_FIXTURES_DIR) + "/sectora/" + name;
}

// With "a", "b" and an unended "c", a count of 2 gives "a" and "b" with their line ends; a count
// of 3 gives the whole text.
std::string FirstLines(const std::string& text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t k = 0; k < count; ++k) {
    std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) return text;
    pos = end + 2;
  }
  return text.substr(0, pos);
}

// A closing CR LF adds no empty entry, but a blank line between others does.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

RunResult RunProgram(const std::string& program, const std::string& folder,
              const std::vector<std::string>& args) {
  TempDir capture;
  const std::string out_path = capture / "stdout", err_path = capture / "stderr";
  // The pointers borrow from program and args, which outlive the call to execv; the closing null
  // marks the end of the list.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The folder change comes before execv, so a relative program path is looked up from `folder`.
    // Status 126 means this setup failed, 127 that execv did. _exit skips the parent's exit
    // handlers and destructors, so the child doesn't remove the capture folder.
    if (out < 0 || err < 0 || ::chdir(folder.c_str()) != 0) ::_exit(126);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // A converter that hangs (on a FIFO, say) is ended by the alarm, which outlives exec,
    // instead of holding the test run.
    ::alarm(60);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  RunResult r;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Read only after the wait, and before `capture` is destroyed on return.
  r.out = ReadFile(out_path);
  r.err = ReadFile(err_path);
  return r;
}

std::vector<std::string> Messages(const std::string& error_file_text) {
  // A message's lines end at the blank where it was broken, so joining the first line
  // (after its leading blank) and the continuation lines (after their nine blanks)
  // gives the message back.
  std::vector<std::string> messages;
  std::string current;
  bool open = false;
  for (const std::string& line : SplitLines(error_file_text)) {
    if (line.empty()) {
      if (open) messages.push_back(current);
      current.clear();
      open = false;
    } else if (!open) {
      // The line isn't empty here, so dropping one character is valid.
      current = line.substr(1);
      open = true;
    } else {
      // Needs at least nine characters; substr throws std::out_of_range on a shorter line.
      current += line.substr(9);
    }
  }
  // Keeps a last message that no blank line closes.
  if (open) messages.push_back(current);
  // For an all-blank message find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // text is erased.
  for (std::string& m : messages) m.erase(m.find_last_not_of(' ') + 1);
  return messages;
}

}  // namespace convtest
