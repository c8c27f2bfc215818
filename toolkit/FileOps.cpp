#include "toolkit/FileOps.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace syl {

namespace fs = std::filesystem;

bool FileExists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return FolderExists(path);
}

bool DeleteFile(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  return !fs::exists(fs::symlink_status(path, ec));
}

bool CopyFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}

bool RenameFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

std::int64_t FileLength(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

bool TouchFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  return std::fclose(f) == 0;
}

LineReader::LineReader(const std::string& path) {
  if (!FolderExists(path)) f_ = std::fopen(path.c_str(), "rb");
}

LineReader::~LineReader() {
  if (f_) std::fclose(f_);
}

bool LineReader::fill() {
  buf_.resize(1 << 16);
  size_t n = std::fread(buf_.data(), 1, buf_.size(), f_);
  if (n == 0 && std::ferror(f_)) error_ = true;
  buf_.resize(n);
  pos_ = 0;
  return n > 0;
}

bool LineReader::next(std::string& line) {
  line.clear();
  if (!f_) return false;
  bool any = false;
  for (;;) {
    if (pos_ >= buf_.size() && !fill()) break;
    any = true;
    const char* start = buf_.data() + pos_;
    size_t avail = buf_.size() - pos_;
    const void* nl = std::memchr(start, '\n', avail);
    if (nl) {
      size_t len = static_cast<const char*>(nl) - start;
      line.append(start, len);
      pos_ += len + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    line.append(start, avail);
    pos_ = buf_.size();
  }
  if (any && !line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

bool LineReader::failed() const { return error_ || (f_ && std::ferror(f_)); }

LineWriter::LineWriter(const std::string& path, bool append) {
  f_ = std::fopen(path.c_str(), append ? "ab" : "wb");
  // Lines are gathered in a large buffer of our own and written a block at a time: input files
  // run to millions of short lines, and a stdio call for each piece of each line costs more than
  // the bytes themselves.
  if (f_) {
    std::setvbuf(f_, nullptr, _IONBF, 0);
    buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  }
}

LineWriter::~LineWriter() { close(); }

void LineWriter::put(const char* data, size_t size) {
  if (used_ + size > kBufferSize) flush();
  if (size > kBufferSize) {
    if (std::fwrite(data, 1, size, f_) != size) error_ = true;
    return;
  }
  std::memcpy(buffer_.get() + used_, data, size);
  used_ += size;
}

void LineWriter::flush() {
  if (used_ && std::fwrite(buffer_.get(), 1, used_, f_) != used_) error_ = true;
  used_ = 0;
}

void LineWriter::line(std::string_view text) {
  if (!f_) return;
  put(text.data(), text.size());
  put("\r\n", 2);
}

bool LineWriter::close() {
  if (!f_) return !error_;
  flush();
  if (std::fclose(f_) != 0) error_ = true;
  f_ = nullptr;
  return !error_;
}

ReplacingWriter::ReplacingWriter(const std::string& target) : target_(target) {
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(target_, ec))) {
    fs::path real = fs::weakly_canonical(target_, ec);
    if (!ec) target_ = real.string();
  }
  if (FolderExists(target_)) return;
  if (FileExists(target_) && ::access(target_.c_str(), W_OK) != 0) return;
  work_ = target_ + "~new";
  out_ = std::make_unique<LineWriter>(work_);
  if (!out_->isOpen()) out_.reset();
}

ReplacingWriter::~ReplacingWriter() {
  if (out_ && !done_) {
    out_->close();
    DeleteFile(work_);
  }
}

bool ReplacingWriter::commit() {
  if (!out_ || done_) return false;
  done_ = true;
  bool ok = out_->close();
  if (ok && FileExists(target_)) {
    std::error_code ec;
    fs::permissions(work_, fs::status(target_, ec).permissions(), ec);
  }
  if (ok) ok = RenameFile(work_, target_);
  if (!ok) DeleteFile(work_);
  return ok;
}

std::string ReadFileBytes(const std::string& path) {
  std::string out;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  ReplacingWriter out(path);
  if (!out.isOpen()) return false;
  for (const std::string& line : lines) out.line(line);
  return out.commit();
}

bool WriteFileBytes(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace syl
