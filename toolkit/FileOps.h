// File access shared by every reader and writer: byte-exact text lines, CR LF on output.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace syl {

bool FileExists(const std::string& path);    // a regular file (or anything not a folder) exists
bool FolderExists(const std::string& path);  // a folder exists
bool MakeFolder(const std::string& path);    // creates it (and missing parents); true when it exists after
bool DeleteFile(const std::string& path);    // true when the file is gone afterwards
bool CopyFile(const std::string& from, const std::string& to);
bool RenameFile(const std::string& from, const std::string& to);
std::int64_t FileLength(const std::string& path);  // -1 when it cannot be read
// Opens the file for appending and closes it again, creating an empty one when missing.
bool TouchFile(const std::string& path);

// Reads a text file line by line. A line ends at LF, CR LF or the end of the file;
// the line end is not part of the line. Bytes are kept as they are.
class LineReader {
 public:
  explicit LineReader(const std::string& path);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool isOpen() const { return f_ != nullptr; }
  // Reads the next line; false at the end of the file.
  bool next(std::string& line);
  // True when reading stopped because of a read error rather than the end of the file.
  bool failed() const;

 private:
  bool fill();
  std::FILE* f_ = nullptr;
  bool error_ = false;
  std::string buf_;
  size_t pos_ = 0;
};

// Writes a text file, every line ended by CR LF.
class LineWriter {
 public:
  // mode "w" creates or empties the file, "a" appends.
  explicit LineWriter(const std::string& path, bool append = false);
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  bool isOpen() const { return f_ != nullptr; }
  void line(std::string_view text);
  // Flushes and closes; false when anything failed to be written.
  bool close();

 private:
  void put(const char* data, size_t size);
  void flush();
  static constexpr size_t kBufferSize = 256 * 1024;
  std::FILE* f_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  bool error_ = false;
};

// Writes a text file beside its target (target + "~new") and puts it in the target's place
// only once it is complete, so that a failed write leaves the old file as it was. Every
// writer of a section or data file goes through it:
//     ReplacingWriter out(path);
//     if (!out.isOpen()) return false;
//     out.line(...); ...
//     return out.commit();
// Lines not committed (an early return) are thrown away with the new file. A symbolic link is followed
// and its target replaced; the old file's permissions are kept.
class ReplacingWriter {
 public:
  explicit ReplacingWriter(const std::string& target);
  ~ReplacingWriter();
  ReplacingWriter(const ReplacingWriter&) = delete;
  ReplacingWriter& operator=(const ReplacingWriter&) = delete;

  bool isOpen() const { return out_ && out_->isOpen(); }
  void line(std::string_view text) {
    if (out_) out_->line(text);
  }
  // Closes the new file and renames it over the target; false when anything failed, the
  // target then being untouched.
  bool commit();

 private:
  std::string target_;
  std::string work_;
  std::unique_ptr<LineWriter> out_;
  bool done_ = false;
};

// Replaces the file by these lines (each ended CR LF) through a ReplacingWriter; false when
// it could not be written, the file then being as it was.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines);

// Reads a whole file as bytes (tests and small files); empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Writes bytes as they are; false on failure.
bool WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace syl
