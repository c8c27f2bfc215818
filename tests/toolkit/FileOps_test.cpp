#include "toolkit/FileOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempFolder.h"

using namespace syl;

namespace {

struct Case {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;  // as the reader hands them out
};

const std::string kLong(300, 'x');

const Case kCases[] = {
    {"empty file", "", {}},
    {"CR LF lines", "ab\r\ncd\r\n", {"ab", "cd"}},
    {"LF lines", "ab\ncd\n", {"ab", "cd"}},
    {"no line end at the end", "ab\r\ncd", {"ab", "cd"}},
    {"CR at the end", "ab\r\ncd\r", {"ab", "cd"}},
    {"a lone CR at the end", "ab\n\r", {"ab", ""}},
    {"empty lines of both kinds", "\r\n\n\r\n", {"", "", ""}},
    {"CR inside a line", "a\rb\r\r\n\r\rc\n", {"a\rb\r", "\r\rc"}},
    {"NUL bytes and a long line", std::string("n\0l\r\n", 5) + kLong + "\n" + kLong + "\r\nend",
     {std::string("n\0l", 3), kLong, kLong, "end"}},
};

std::string Crlf(const std::vector<std::string>& lines, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += lines[i] + "\r\n";
  return out;
}

}  // namespace

// Lines and their copies come out the same whatever the block size, so blocks that end inside a
// line, between CR and LF or inside a run being copied change nothing. Each reader reads with the
// block size it asks for (the file's length plus one, when that is less), whatever larger blocks
// earlier readers left spare.
TEST(LineSpanReader, LinesAndCopiesDoNotDependOnTheBlockSize) {
  syltest::TempFolder dir;
  const std::string path = dir / "lines.txt";
  for (const Case& c : kCases) {
    ASSERT_TRUE(WriteFileBytes(path, c.bytes));
    const size_t n = c.lines.size();
    for (size_t block : {1, 2, 3, 5, 8, 13, 64, 128 * 1024}) {
      const std::string where = std::string(c.name) + ", block " + std::to_string(block);
      const size_t used = std::min(block, c.bytes.size() + 1);
      {
        LineReader in(path);  // the string reader has the same lines
        std::vector<std::string> lines;
        for (std::string line; in.next(line);) lines.push_back(line);
        EXPECT_EQ(c.lines, lines) << c.name;
      }
      // Copying starts after `first` lines; after line j the run is kept through line j - lag,
      // so the lines after the kept ones are carried across the blocks read meanwhile.
      for (size_t first : {size_t{0}, size_t{1}}) {
        for (size_t lag : {0, 1, 2}) {
          if (first > n) continue;
          LineSpanReader in(path, block);
          ASSERT_EQ(used, in.blockSize()) << where;
          std::string_view line;
          for (size_t i = 0; i < first; ++i) ASSERT_TRUE(in.next(line)) << where;
          std::string copied;
          in.startCopy([&](std::string_view bytes) { copied += bytes; });
          std::vector<std::int64_t> ends;
          for (size_t i = first; i < n; ++i) {
            ASSERT_FALSE(in.atEnd()) << where;
            ASSERT_TRUE(in.next(line)) << where;
            EXPECT_EQ(c.lines[i], line) << where << ", line " << i;
            ends.push_back(in.lineEnd());
            if (ends.size() > lag) in.keepThrough(ends[ends.size() - 1 - lag]);
          }
          EXPECT_TRUE(in.atEnd()) << where;
          EXPECT_FALSE(in.next(line)) << where;
          in.endCopy();
          EXPECT_EQ(Crlf(c.lines, first, std::max(first, n - std::min(n, lag))), copied)
              << where << ", from line " << first << ", lag " << lag;
          EXPECT_FALSE(in.failed()) << where;
        }
        if (first > n) continue;
        LineSpanReader in(path, block);  // the rest kept at once
        ASSERT_EQ(used, in.blockSize()) << where;
        std::string_view line;
        for (size_t i = 0; i < first; ++i) ASSERT_TRUE(in.next(line)) << where;
        std::string copied;
        in.startCopy([&](std::string_view bytes) { copied += bytes; });
        in.keepRest();
        EXPECT_TRUE(in.atEnd()) << where;
        in.endCopy();
        EXPECT_EQ(Crlf(c.lines, first, n), copied) << where << ", the rest from line " << first;
      }
    }
  }
}

TEST(LineSpanReader, MissingFilesFoldersAndReadErrors) {
  syltest::TempFolder dir;
  std::string_view line;
  for (const std::string& path : {dir / "missing.txt", dir.path()}) {
    LineSpanReader in(path);
    EXPECT_FALSE(in.isOpen()) << path;
    EXPECT_TRUE(in.atEnd()) << path;
    EXPECT_FALSE(in.next(line)) << path;
    EXPECT_FALSE(in.failed()) << path;
  }
  LineSpanReader in("/proc/self/mem");  // opens, but reading its first byte fails
  EXPECT_TRUE(in.isOpen());
  EXPECT_FALSE(in.next(line));
  EXPECT_TRUE(in.failed());
}

TEST(LineSpanReader, ABlockGrownForOneLongLineGoesBackToTheSystem) {
  // A file with no line end (a binary file opened by mistake) grows the block to hold its one
  // line; reading it leaves no more kept than the usual blocks the reader keeps for the next file.
  syltest::TempFolder dir;
  const std::string path = dir / "noline.bin";
  const std::string bytes(8 * LineSpanReader::kBlockSize, 'x');
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
  }
  for (int round = 0; round < 2; ++round) {
    LineSpanReader in(path);
    std::string_view line;
    ASSERT_TRUE(in.next(line));
    EXPECT_EQ(bytes.size(), line.size());
    EXPECT_FALSE(in.next(line));
  }
  EXPECT_LE(FileBlock::SpareBytes(), 4 * FileBlock::kSpareBlockLimit);
  {  // A file of usual lines still leaves its block for the next reader.
    const std::string small = dir / "lines.txt";
    std::FILE* f = std::fopen(small.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    for (int i = 0; i < 40000; ++i) std::fputs("a line of text, as an input file holds them\r\n", f);
    std::fclose(f);
    LineSpanReader in(small);
    std::string_view line;
    while (in.next(line)) {
    }
  }
  EXPECT_GE(FileBlock::SpareBytes(), LineSpanReader::kBlockSize);
}

// Writing files one after another takes no new buffer for each: a writer writes through a spare
// block where one is kept, and gives it back when it closes.
TEST(LineWriter, WritesThroughASpareBlockAndGivesItBack) {
  syltest::TempFolder dir;
  { LineWriter first(dir / "first.txt"); }  // leaves its block spare, when none was
  const size_t spare = FileBlock::SpareBytes();
  ASSERT_GT(spare, 0u);
  for (int i = 0; i < 3; ++i) {
    const std::string path = dir / ("file" + std::to_string(i) + ".txt");
    {
      LineWriter out(path);
      EXPECT_LT(FileBlock::SpareBytes(), spare) << path;
      out.line("a line");
      EXPECT_TRUE(out.close());
    }
    EXPECT_EQ(spare, FileBlock::SpareBytes()) << path;
    EXPECT_EQ("a line\r\n", ReadFileBytes(path));
  }
}

// Files written together are replaced only once every one of them is written whole: one that
// cannot be read to build its lines, or written, leaves them all as they were and is named.
TEST(FilesReplacedTogether, EitherEveryFileIsReplacedOrNone) {
  syltest::TempFolder dir;
  const std::string a = dir / "a.tmp", b = dir / "b.tmp", c = dir / "c.tmp";
  struct Blocked {
    const char* what;
    std::string named;  // the file the failure names, "" for none
    bool unreadable;
  };
  for (const Blocked& k : {Blocked{"b cannot be written", b, false}, Blocked{"c cannot be read", c, true},
                           Blocked{"a cannot be written", a, false}, Blocked{"none", "", false}}) {
    WriteFileBytes(a, "old a\r\n");
    WriteFileBytes(b, "old b\r\n");
    if (!k.unreadable && !k.named.empty()) MakeFolder(k.named + "~new");
    FilesReplacedTogether files;
    files.add(a, {"new a"});
    files.add(b, {"first b"});
    files.add(b, {"new b", "b 2"});  // a path added again: its later lines
    if (k.unreadable) files.unreadable(c);
    // Read before the replace: b's new lines while they could be written, c as it stands.
    EXPECT_EQ(k.named == b ? "old b\r\n" : "new b\r\nb 2\r\n", ReadFileBytes(files.source(b))) << k.what;
    EXPECT_EQ(c, files.source(c)) << k.what;
    std::string failed;
    EXPECT_EQ(k.named.empty(), files.replace(failed)) << k.what;
    EXPECT_EQ(k.named, failed) << k.what;
    EXPECT_FALSE(files.replacedAny() && !k.named.empty()) << k.what;
    EXPECT_EQ(k.named.empty() ? "new a\r\n" : "old a\r\n", ReadFileBytes(a)) << k.what;
    EXPECT_EQ(k.named.empty() ? "new b\r\nb 2\r\n" : "old b\r\n", ReadFileBytes(b)) << k.what;
    EXPECT_FALSE(FileExists(a + "~new") || FileExists(b + "~new")) << k.what;
    if (!k.unreadable && !k.named.empty()) std::filesystem::remove(k.named + "~new");
  }
  // Lines written as they are built: a stop while they are built (a value too wide) leaves
  // every file as it was and no new file beside it.
  try {
    FilesReplacedTogether files;
    files.add(a, {"newer a"});
    files.start(b).line("newer b");
    throw std::runtime_error("a value too wide");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ("new a\r\n", ReadFileBytes(a));
  EXPECT_EQ("new b\r\nb 2\r\n", ReadFileBytes(b));
  EXPECT_FALSE(FileExists(a + "~new") || FileExists(b + "~new"));
}
