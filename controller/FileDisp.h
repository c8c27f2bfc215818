// Laying a text file out for the printer, page by page.
#pragma once
#include <string>
#include <string_view>

namespace syl {

// Receives the printed lines and the page breaks.
class PrintSink {
 public:
  virtual ~PrintSink() = default;
  virtual void printLine(const std::string& text) = 0;
  virtual void newPage() = 0;
};

// Prints a file line by line, each line after five blanks. A line whose first character is a
// form feed starts a new page and is not printed; a line holding a form feed further on is
// printed (without the form feed) and a new page starts after it. A page that holds
// `linesPerPage` lines starts a new one before the next line. No blank page is made: a page
// break before anything was printed, or right after another one, makes none.
// Returns false when the file could not be read.
bool PrintFileLines(const std::string& path, int linesPerPage, PrintSink& sink);

// Prints a text as it stands, line by line ("\n" ends a line), starting a new page when one
// is full.
void PrintTextLines(std::string_view text, int linesPerPage, PrintSink& sink);

}  // namespace syl
