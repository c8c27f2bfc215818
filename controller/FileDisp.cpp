/*
 * Splits a file or a text into lines and passes them to a PrintSink through a Pager, which both
 * functions share and which alone decides when newPage is called.
 */
#include "controller/FileDisp.h"

#include <algorithm>

#include "toolkit/FileOps.h"

namespace syl {

namespace {

// Keeps count of the lines on the current page; makes no blank page.
class Pager {
 public:
  // At least one line a page, so a zero or negative count still prints.
  Pager(int linesPerPage, PrintSink& sink) : perPage_(std::max(1, linesPerPage)), sink_(sink) {}

  void line(const std::string& text) {
    // The break waits for the next line, so a full last page is not followed by an empty one:
    // three lines at two a page make one break.
    if (onPage_ >= perPage_) breakPage();
    sink_.printLine(text);
    ++onPage_;
  }

  void breakPage() {
    if (onPage_ == 0) return;
    sink_.newPage();
    onPage_ = 0;
  }

 private:
  int perPage_;
  PrintSink& sink_;
  int onPage_ = 0;
};

}  // namespace

bool PrintFileLines(const std::string& path, int linesPerPage, PrintSink& sink) {
  LineReader in(path);
  if (!in.isOpen()) return false;
  Pager pager(linesPerPage, sink);
  std::string line;
  while (in.next(line)) {
    if (!line.empty() && line[0] == '\f') {
      pager.breakPage();
      continue;
    }
    bool feed = line.find('\f') != std::string::npos;
    // "ab\fc" prints as "abc", and the break comes after the whole line.
    if (feed) line.erase(std::remove(line.begin(), line.end(), '\f'), line.end());
    pager.line("     " + line);
    if (feed) pager.breakPage();
  }
  // A read that fails midway returns false after the earlier lines have already gone to the sink.
  return !in.failed();
}

void PrintTextLines(std::string_view text, int linesPerPage, PrintSink& sink) {
  Pager pager(linesPerPage, sink);
  size_t start = 0;
  // A closing newline adds no empty line: "a\n" prints one line, "a\n\nb" three.
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pager.line(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
}

}  // namespace syl
