#include "toolkit/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

namespace {

// The blocks given up last, the smallest first. A block given up after the thread's spares are
// gone (by an object that outlives them) goes back to the system.
thread_local bool sparesGone = false;
struct SpareBlocks {
  static constexpr size_t kKept = 4;
  std::vector<std::pair<std::unique_ptr<char[]>, size_t>> blocks;
  ~SpareBlocks() { sparesGone = true; }
};
thread_local SpareBlocks spares;

}  // namespace

const size_t FileBlock::kSpareBlockLimit = LineSpanReader::kBlockSize + LineSpanReader::kWindow;

size_t FileBlock::SpareBytes() {
  if (sparesGone) return 0;
  size_t bytes = 0;
  for (const auto& b : spares.blocks) bytes += b.second;
  return bytes;
}

FileBlock::FileBlock(size_t size) {
  if (sparesGone) {
    bytes_ = std::make_unique_for_overwrite<char[]>(size);
    size_ = size;
    return;
  }
  auto& blocks = spares.blocks;
  auto fits = std::find_if(blocks.begin(), blocks.end(), [&](const auto& b) { return b.second >= size; });
  if (fits != blocks.end()) {
    bytes_ = std::move(fits->first);
    size_ = fits->second;
    blocks.erase(fits);
  } else {
    bytes_ = std::make_unique_for_overwrite<char[]>(size);
    size_ = size;
  }
}

FileBlock::~FileBlock() {
  if (!bytes_ || sparesGone || size_ > kSpareBlockLimit) return;
  auto& blocks = spares.blocks;
  if (blocks.size() == SpareBlocks::kKept) {
    if (blocks.front().second >= size_) return;  // the ones kept are larger
    blocks.erase(blocks.begin());
  }
  auto at = std::find_if(blocks.begin(), blocks.end(), [&](const auto& b) { return b.second >= size_; });
  blocks.emplace(at, std::move(bytes_), size_);
}

FileBlock& FileBlock::operator=(FileBlock&& other) noexcept {
  if (this != &other) {
    FileBlock old(std::move(*this));
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

LineSpanReader::LineSpanReader(const std::string& path, size_t blockSize) {
  if (FolderExists(path)) return;
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  struct stat st;
  if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode))
    blockSize = std::min<size_t>(blockSize, static_cast<size_t>(st.st_size) + 1);
  capacity_ = std::max<size_t>(blockSize, 1);
  buf_ = FileBlock(capacity_ + kWindow);
}

LineSpanReader::~LineSpanReader() {
  if (fd_ >= 0) ::close(fd_);
}

// Reads on into the block. What is still wanted stays: the line being looked for and, while
// copying, the run's lines not yet passed on (the kept ones are passed on first).
bool LineSpanReader::fill() {
  if (fd_ < 0 || eof_ || error_) return false;
  size_t wanted = pos_;
  if (copying_) {
    passKept();
    wanted = static_cast<size_t>(from_ - base_);
  }
  if (wanted > 0) {
    std::memmove(buf_.data(), buf_.data() + wanted, size_ - wanted);
    size_ -= wanted;
    pos_ -= wanted;
    base_ += static_cast<std::int64_t>(wanted);
  }
  if (size_ == capacity_) {  // a line longer than the block
    capacity_ *= 2;
    FileBlock grown(capacity_ + kWindow);
    std::memcpy(grown.data(), buf_.data(), size_);
    buf_ = std::move(grown);
  }
  window_ = size_;  // no LF between pos_ and here
  lfs_ = 0;
  ssize_t n;
  do {
    n = ::read(fd_, buf_.data() + size_, capacity_ - size_);
  } while (n < 0 && errno == EINTR);
  if (n < 0) error_ = true;
  if (n == 0) eof_ = true;
  if (n <= 0) return false;
  size_ += static_cast<size_t>(n);
  lfs_ = LfBits(window_);
  return true;
}

// The block holds no further LF: the next line ends in the bytes still to be read, or it is the
// file's last line, without a line end.
bool LineSpanReader::nextAfterBlock(std::string_view& line) {
  line = std::string_view();
  if (fd_ < 0) return false;
  if (fill()) return next(line);
  if (pos_ >= size_) return false;
  const char* block = buf_.data();
  const bool cr = block[size_ - 1] == '\r';
  line = std::string_view(block + pos_, size_ - pos_ - (cr ? 1 : 0));
  if (copying_) fixes_.push_back({base_ + static_cast<std::int64_t>(size_), cr ? Fix::EndOfFileAfterCr : Fix::EndOfFile});
  pos_ = size_;
  return true;
}

void LineSpanReader::keepRest() {
  if (fd_ < 0) return;
  char last = '\n';  // the last byte kept: a LF when no byte was
  do {
    if (pos_ >= size_) continue;
    if (copying_) {
      // Only the line ends without a CR need a look: a window at a time, each CR moved onto the
      // byte after it.
      bool afterCr = last == '\r';  // the byte before the window is a CR
      for (size_t at = pos_; at < size_; at += kWindow) {
        const std::uint64_t crs = Bits(at, '\r');
        for (std::uint64_t lone = Bits(at, '\n') & ~(crs << 1 | std::uint64_t{afterCr}); lone != 0; lone &= lone - 1)
          noteLoneLf(at + static_cast<size_t>(std::countr_zero(lone)));
        afterCr = (crs >> (kWindow - 1)) != 0;
      }
    }
    last = buf_.data()[size_ - 1];
    pos_ = window_ = size_;
    lfs_ = 0;
    kept_ = lineEnd();
  } while (fill());
  // The last line, when it has no line end.
  if (last != '\n' && copying_) fixes_.push_back({lineEnd(), last == '\r' ? Fix::EndOfFileAfterCr : Fix::EndOfFile});
}

void LineSpanReader::noteLoneLf(size_t lf) { fixes_.push_back({base_ + static_cast<std::int64_t>(lf), Fix::LoneLf}); }

void LineSpanReader::startCopy(Sink sink) {
  sink_ = std::move(sink);
  copying_ = true;
  from_ = kept_ = lineEnd();
  fixes_.clear();
}

// Passes the kept lines on to the sink, the block's bytes as they stand between the line ends
// that need a CR LF of their own.
void LineSpanReader::passKept() {
  auto bytes = [&](std::int64_t from, std::int64_t to) {
    if (to > from) sink_(std::string_view(buf_.data() + (from - base_), static_cast<size_t>(to - from)));
  };
  size_t done = 0;
  for (; done < fixes_.size() && fixes_[done].at < kept_ + (fixes_[done].kind == Fix::LoneLf ? 0 : 1); ++done) {
    const LineEndFix& fix = fixes_[done];
    bytes(from_, fix.at);
    if (fix.kind == Fix::LoneLf) {
      sink_("\r");
      from_ = fix.at;  // the LF goes with the bytes after it
    } else {
      sink_(fix.kind == Fix::EndOfFile ? "\r\n" : "\n");
      from_ = fix.at;
    }
  }
  fixes_.erase(fixes_.begin(), fixes_.begin() + static_cast<std::ptrdiff_t>(done));
  bytes(from_, kept_);
  from_ = kept_;
}

void LineSpanReader::endCopy() {
  if (copying_) passKept();
  copying_ = false;
  sink_ = nullptr;
  fixes_.clear();
}

LineWriter::LineWriter(const std::string& path, bool append) {
  f_ = std::fopen(path.c_str(), append ? "ab" : "wb");
  // Lines are gathered in a large buffer of our own and written a block at a time: input files
  // run to millions of short lines, and a stdio call for each piece of each line costs more than
  // the bytes themselves. The buffer is a spare block where one is kept: a save writes a file for
  // every section, most of them small.
  if (f_) {
    std::setvbuf(f_, nullptr, _IONBF, 0);
    buffer_ = FileBlock(kBufferSize);
  }
}

LineWriter::~LineWriter() { close(); }

void LineWriter::put(const char* data, size_t size) {
  if (used_ + size > kBufferSize) flush();
  if (size > kBufferSize) {
    if (std::fwrite(data, 1, size, f_) != size) error_ = true;
    return;
  }
  std::memcpy(buffer_.data() + used_, data, size);
  used_ += size;
}

void LineWriter::flush() {
  if (used_ && std::fwrite(buffer_.data(), 1, used_, f_) != used_) error_ = true;
  used_ = 0;
}

void LineWriter::write(std::string_view bytes) {
  if (!f_) return;
  if (bytes.size() < kBufferSize / 8) {
    put(bytes.data(), bytes.size());
    return;
  }
  // A large piece goes to the file from where it stands.
  flush();
  if (std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size()) error_ = true;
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

bool ReplacingWriter::close() {
  if (!out_ || done_) return false;
  if (!closed_) {
    closed_ = true;
    written_ = out_->close();
  }
  return written_;
}

bool ReplacingWriter::commit() {
  if (!out_ || done_) return false;
  bool ok = close();
  done_ = true;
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

ReplacingWriter& FilesReplacedTogether::start(const std::string& path) {
  size_t i = 0;
  while (i < paths_.size() && paths_[i] != path) ++i;
  if (i == paths_.size()) {
    paths_.push_back(path);
    files_.emplace_back();
  }
  files_[i].reset();  // the new file started before goes first: the next one takes its name
  files_[i] = std::make_unique<ReplacingWriter>(path);
  return *files_[i];
}

void FilesReplacedTogether::add(const std::string& path, const std::vector<std::string>& lines) {
  ReplacingWriter& out = start(path);
  for (const std::string& line : lines) out.line(line);
  out.close();
}

void FilesReplacedTogether::unreadable(const std::string& path) {
  if (unreadable_.empty()) unreadable_ = path;
}

const std::string& FilesReplacedTogether::source(const std::string& path) {
  for (size_t i = 0; i < paths_.size(); ++i)
    if (paths_[i] == path) return files_[i]->close() ? files_[i]->newFile() : path;
  return path;
}

bool FilesReplacedTogether::replace(std::string& failed) {
  // Every new file written whole before any takes its target's place; on a failure the new
  // files not yet in place go at once.
  auto fail = [&](size_t i) {
    failed = i < paths_.size() ? paths_[i] : unreadable_;
    files_.clear();
    paths_.clear();
    return false;
  };
  if (!unreadable_.empty()) return fail(paths_.size());
  for (size_t i = 0; i < files_.size(); ++i)
    if (!files_[i]->close()) return fail(i);
  for (size_t i = 0; i < files_.size(); ++i) {
    if (!files_[i]->commit()) return fail(i);
    replacedAny_ = true;
  }
  return true;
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
