// What every benchmark shares that needs no window: a scratch folder and the physical baselines
// of a file's bytes (a line count and a plain byte copy). The converter benchmarks link this
// alone; BenchSupport.h adds the session and window harness on top.
#pragma once

#include <cstdint>
#include <string>

namespace syl::bench {

// A fresh folder under the temporary folder ("<name>-XXXXXX/"), removed with all it holds.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string folder;  // ends in '/'
};

// The lines of a file as the section readers see them.
std::int64_t CountLines(const std::string& path);
// The line ends of a file counted in 64 KB blocks, as `wc -l` does; -1 when it cannot be read.
std::int64_t CountNewlines(const std::string& path);
// The bytes of a file copied in 64 KB blocks into a new file, with no layer between.
bool CopyBlocks(const std::string& from, const std::string& to);

}  // namespace syl::bench
