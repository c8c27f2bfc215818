// File access shared by every reader and writer: byte-exact text lines, CR LF on output.
#pragma once
#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A block of bytes for a file reader or writer, at least as large as asked for. Files are read
// and written one after another a large block at a time; the last blocks given up are kept for
// the next reader or writer, since a block that goes back to the system costs a page fault for
// each of its pages when it is taken again (and, in a build with AddressSanitizer, a fresh mapping
// of the whole block). Only blocks up to a reader's usual size (kSpareBlockLimit) are kept: a block
// grown for one very long line goes back to the system when it is given up.
class FileBlock {
 public:
  FileBlock() = default;
  explicit FileBlock(size_t size);
  ~FileBlock();
  FileBlock(FileBlock&& other) noexcept : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)) {}
  FileBlock& operator=(FileBlock&& other) noexcept;

  char* data() const { return bytes_.get(); }
  size_t size() const { return size_; }

  // The largest block kept for the next reader or writer, and the bytes this thread keeps now.
  static const size_t kSpareBlockLimit;
  static size_t SpareBytes();

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_ = 0;
};

// Reads a text file a large block at a time and hands out its lines as views into the block, so
// that reading a line copies none of its bytes. A line ends at LF, CR LF or the end of the file;
// the line end is not part of the line. Bytes are kept as they are.
//
// The lines read can also be copied out of the block as the file holds them, each ended by CR LF:
// after startCopy(sink) the lines that next() hands out form a run; keep() takes the run through
// the last line handed out, keepThrough(end) through an earlier one (`end` being what lineEnd()
// said after it), keepWhile() through each line it hands out and its test accepts, keepRest()
// through the end of the file. The kept lines reach the sink a block at a time, in pieces as
// large as the file allows, and the rest at endCopy(); lines handed out after the last kept one
// are left out. A line that ends in CR LF is passed on as it stands; any other line end reaches
// the sink as CR LF.
class LineSpanReader {
 public:
  // The block a file is read into, and the window of bytes beyond it: line ends are found a
  // window of 64 bytes at a time, as the bits of a word.
  static constexpr size_t kBlockSize = 1024 * 1024;
  static constexpr size_t kWindow = 64;
  using Sink = std::function<void(std::string_view bytes)>;

  // The block grows to hold a line longer than blockSize; a smaller file gets a block of its size.
  explicit LineSpanReader(const std::string& path, size_t blockSize = kBlockSize);
  ~LineSpanReader();
  LineSpanReader(const LineSpanReader&) = delete;
  LineSpanReader& operator=(const LineSpanReader&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  // The bytes read into the block at a time: the block size asked for, or the file's length plus
  // one when that is less, doubled for each line that was longer. A spare block larger than that
  // is used only that far, so a file is read the same way whatever blocks are spare.
  size_t blockSize() const { return capacity_; }
  // True when reading stopped because of a read error rather than the end of the file.
  bool failed() const { return error_; }
  // True when no line is left.
  bool atEnd() { return pos_ >= size_ && !fill(); }
  // The next line, valid until the next call of a member that is not const; false at the end.
  bool next(std::string_view& line) {
    while (lfs_ == 0) {
      if (window_ + kWindow >= size_) return nextAfterBlock(line);
      window_ += kWindow;
      lfs_ = LfBits(window_);
    }
    const size_t lf = window_ + static_cast<size_t>(std::countr_zero(lfs_));
    lfs_ &= lfs_ - 1;
    const char* start = buf_.data() + pos_;
    size_t length = lf - pos_;
    if (length > 0 && start[length - 1] == '\r')
      --length;
    else if (copying_)
      noteLoneLf(lf);
    line = std::string_view(start, length);
    pos_ = lf + 1;
    return true;
  }

  void startCopy(Sink sink);
  // Where the last line handed out ends in the file, its line end included.
  std::int64_t lineEnd() const { return base_ + static_cast<std::int64_t>(pos_); }
  void keep() { kept_ = lineEnd(); }
  void keepThrough(std::int64_t end) { kept_ = end; }
  // Where the lines kept so far end in the file.
  std::int64_t keptEnd() const { return kept_; }
  // Hands out the lines to `accept` (a test of a std::string_view) and keeps each it accepts, up to
  // the first it does not accept: that line is handed out, not kept, and put in `refused`. False
  // when the file ended first. The same as next() and keep() in a loop, only without their cost
  // for every line of a long run.
  template <typename Accept>
  bool keepWhile(Accept&& accept, std::string_view& refused);
  // Keeps every line left, to the end of the file, without handing them out.
  void keepRest();
  void endCopy();

 private:
  // A line end that does not reach the sink as it stands: a LF without CR before it, or the end
  // of the file after a last line without a line end (which may end in CR).
  enum class Fix : char { LoneLf, EndOfFile, EndOfFileAfterCr };
  struct LineEndFix {
    std::int64_t at;  // where CR LF (or the missing LF) goes in
    Fix kind;
  };
  // The bytes equal to c among the block's bytes from `at` on, bit i for byte at + i, up to the
  // end of the block.
  std::uint64_t Bits(size_t at, char c) const {
    const char* p = buf_.data() + at;
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(c);
    for (int i = 0; i < 4; ++i) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
      bits |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)))} << (16 * i);
    }
#else
    for (size_t i = 0; i < kWindow; ++i) bits |= std::uint64_t{p[i] == c} << i;
#endif
    if (at + kWindow > size_) bits &= (std::uint64_t{1} << (size_ - at)) - 1;  // the window runs past the block
    return bits;
  }
  std::uint64_t LfBits(size_t at) const { return Bits(at, '\n'); }
  bool nextAfterBlock(std::string_view& line);
  void noteLoneLf(size_t lf);
  bool fill();
  void passKept();

  int fd_ = -1;
  bool error_ = false;
  bool eof_ = false;
  FileBlock buf_;  // the block, and a window's bytes beyond it so that a window can always be read
  size_t capacity_ = 0;        // the bytes of the block read into (blockSize())
  size_t size_ = 0;            // bytes of the block read
  size_t pos_ = 0;             // where the next line starts
  size_t window_ = 0;          // the window being searched: no LF between pos_ and it
  std::uint64_t lfs_ = 0;      // the window's LFs not yet handed out
  std::int64_t base_ = 0;      // file offset of the block's first byte
  bool copying_ = false;
  Sink sink_;
  std::int64_t from_ = 0;      // the run's bytes not yet passed on start here
  std::int64_t kept_ = 0;      // ... and the kept ones end here
  std::vector<LineEndFix> fixes_;
};

template <typename Accept>
bool LineSpanReader::keepWhile(Accept&& accept, std::string_view& refused) {
  for (;;) {
    // The lines the block holds, with the reader's place in locals.
    const char* block = buf_.data();
    size_t pos = pos_, window = window_;
    std::uint64_t lfs = lfs_;
    size_t keptPos = 0;  // where the last line accepted here ends; 0 when none was
    for (;;) {
      if (lfs == 0) {
        if (window + kWindow >= size_) break;
        window += kWindow;
        lfs = LfBits(window);
        continue;
      }
      const size_t lf = window + static_cast<size_t>(std::countr_zero(lfs));
      lfs &= lfs - 1;
      size_t length = lf - pos;
      if (length > 0 && block[lf - 1] == '\r')
        --length;
      else if (copying_)
        noteLoneLf(lf);
      const std::string_view line(block + pos, length);
      pos = lf + 1;
      if (!accept(line)) {
        pos_ = pos;
        window_ = window;
        lfs_ = lfs;
        if (keptPos != 0) kept_ = base_ + static_cast<std::int64_t>(keptPos);
        refused = line;
        return true;
      }
      keptPos = pos;
    }
    pos_ = pos;
    window_ = window;
    lfs_ = lfs;
    if (keptPos != 0) kept_ = base_ + static_cast<std::int64_t>(keptPos);
    // The block is used up: the next line is read on, or it is the last.
    std::string_view line;
    if (!next(line)) return false;
    if (!accept(line)) {
      refused = line;
      return true;
    }
    keep();
  }
}

// Reads a text file line by line with LineSpanReader's line rule, each line into a string.
class LineReader {
 public:
  explicit LineReader(const std::string& path) : in_(path) {}

  bool isOpen() const { return in_.isOpen(); }
  // Reads the next line; false at the end of the file.
  bool next(std::string& line) {
    std::string_view text;
    const bool any = in_.next(text);
    line.assign(text);
    return any;
  }
  // True when reading stopped because of a read error rather than the end of the file.
  bool failed() const { return in_.failed(); }

 private:
  LineSpanReader in_;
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
  // Bytes as they are: lines that already end in CR LF (LineSpanReader's copies).
  void write(std::string_view bytes);
  // Flushes and closes; false when anything failed to be written.
  bool close();

 private:
  void put(const char* data, size_t size);
  void flush();
  static constexpr size_t kBufferSize = 256 * 1024;
  std::FILE* f_ = nullptr;
  FileBlock buffer_;  // kBufferSize of it are used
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
  void write(std::string_view bytes) {
    if (out_) out_->write(bytes);
  }
  // Closes the new file: false when it could not be written whole (commit then fails too). A
  // writer of several files closes each before it renames any (FilesReplacedTogether).
  bool close();
  // Closes the new file and renames it over the target; false when anything failed, the
  // target then being untouched.
  bool commit();
  const std::string& target() const { return target_; }
  // The new file beside the target (empty when none could be made).
  const std::string& newFile() const { return work_; }

 private:
  std::string target_;
  std::string work_;
  std::unique_ptr<LineWriter> out_;
  bool closed_ = false;
  bool written_ = false;  // the new file was closed whole
  bool done_ = false;
};

// Files whose new lines are written together (a section and those its window keeps in step with
// it; the county storms and their rain tables). Each file's lines are written beside its target
// as they are built (start, or add for lines built whole); replace() then, only once all are
// written whole, puts them in their targets' places. So a value too wide for its field
// (FieldTooWide, thrown while the lines are built: the new files go with the object), a file
// whose lines could not be built (unreadable) or a file that cannot be written leaves every file
// as it was.
class FilesReplacedTogether {
 public:
  // `path` is to hold the lines written to the writer returned, from now on; a path started
  // again takes the later lines, in its first place.
  ReplacingWriter& start(const std::string& path);
  // `path` is to hold `lines` (started and written at once).
  void add(const std::string& path, const std::vector<std::string>& lines);
  // The lines of `path` could not be built (its file could not be read): nothing is replaced.
  void unreadable(const std::string& path);
  // The file that holds what `path` is to hold, to be read before the files are replaced: its
  // new file (closed) when it was started and written whole, else `path` itself.
  const std::string& source(const std::string& path);
  // Puts the files in their targets' places, in the order first started; false, naming in
  // `failed` the first file that could not be read, written or put in its place. Only a rename
  // that fails after another succeeded leaves some replaced (replacedAny()).
  bool replace(std::string& failed);
  bool replacedAny() const { return replacedAny_; }

 private:
  std::vector<std::unique_ptr<ReplacingWriter>> files_;
  std::vector<std::string> paths_;  // in step with files_: the paths as started
  std::string unreadable_;
  bool replacedAny_ = false;
};

// Replaces the file by these lines (each ended CR LF) through a ReplacingWriter; false when
// it could not be written, the file then being as it was.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines);

// Reads a whole file as bytes (tests and small files); empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Writes bytes as they are; false on failure.
bool WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace syl
