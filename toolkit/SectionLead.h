// The text of a section that no record owns: what the header line holds after the title's
// columns (a note such as "my basin, rev 3"), and the lines before the section's first record
// (a comment, a rating row before the first cross section). Opening and saving a file keep them
// as they stand; so does every writer that writes a section from its records.
//
// A reader keeps the header line it read (ReadHeader) and each line it passes over before its
// first record (AddBefore). A writer that writes the section with any record writes its header
// and those lines as read through Write (or HeaderLine, for a section written whole from its
// lines): they belong to no record, so no change of a record can clash with them. A section
// written without any record has no place for them: Accept names them first (LeftOut).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace syl {

class LeftOutQuestion;

class SectionLead {
 public:
  void Clear() {
    tail_.clear();
    before_.clear();
  }
  // The section's header line as read: the text it holds after the title's columns (1-40) is kept.
  void ReadHeader(std::string_view header);
  // A line before the section's first record, kept as read.
  void AddBefore(std::string_view line) { before_.emplace_back(line); }

  // Whether the section holds such text.
  bool Empty() const { return tail_.empty() && before_.empty(); }
  // The lines before the first record, as read.
  const std::vector<std::string>& Before() const { return before_; }

  // The header line to write: `header` as the writer builds it (the title in columns 1-40 and
  // blanks after it), its columns after the title's replaced by those read when they held text.
  std::string HeaderLine(std::string header) const;
  // The lines of a section written whole from its lines (its header first, none when it is
  // written empty), the header line as HeaderLine gives it.
  std::vector<std::string> WithHeaderLine(std::vector<std::string> lines) const {
    if (!lines.empty()) lines.front() = HeaderLine(std::move(lines.front()));
    return lines;
  }
  // The section's first lines before its first record: the header line built from `title`
  // (padded to `width`) as HeaderLine gives it, then the lines before the first record.
  template <typename Out>
  void Write(Out& out, std::string_view title, int width) const {
    out.line(HeaderLine(PaddedTitle(title, width)));
    for (const std::string& line : before_) out.line(line);
  }

  // The text a write of the section without any record leaves out, its runs joined by one
  // blank; empty when it holds none.
  std::string Text() const;
  // Into Accept's question, before the section is written without any record (`written` false),
  // that text, `records` naming the section's records ("reaches"): "The text outside the reaches
  // (my basin, rev 3) will not be written."; nothing when a record is written or there is no
  // such text.
  void LeftOut(bool written, std::string_view records, LeftOutQuestion& question) const;

 private:
  static std::string PaddedTitle(std::string_view title, int width);
  std::string tail_;                 // the header line from column 41, when it holds text
  std::vector<std::string> before_;  // the lines before the first record
};

// `lead`, or for null a lead that holds nothing, for a reader or writer whose caller keeps none.
const SectionLead& LeadOrNone(const SectionLead* lead);

}  // namespace syl
