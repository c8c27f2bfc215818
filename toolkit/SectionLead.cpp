/*
 * Cuts the text after column 40 off a section's header on reading and puts it back on writing, or
 * joins it with the lines before the first record into one text for the question.
 */
#include "toolkit/SectionLead.h"

#include "toolkit/Globsubs.h"
#include "toolkit/KeptLines.h"
#include "toolkit/SectionFile.h"
#include "toolkit/Sections.h"

namespace syl {

void SectionLead::ReadHeader(std::string_view header) {
  // A second read drops the earlier header's text, but before_ stays until Clear.
  tail_.clear();
  // The open puts the title in columns 1-40 and leaves the columns after them as they stand.
  if (header.size() > kTitleWidth && !IsBlankLine(header.substr(kTitleWidth))) tail_.assign(header.substr(kTitleWidth));
}

std::string SectionLead::HeaderLine(std::string header) const {
  if (tail_.empty()) return header;
  // Pads or cuts to 40 so the tail starts at column 41 again: "STREAM REACH:" (13 characters) gets
  // 27 blanks.
  header.resize(kTitleWidth, ' ');
  return header + tail_;
}

std::string SectionLead::PaddedTitle(std::string_view title, int width) {
  std::string header;
  AddField(header, title, width, false);
  return header;
}

std::string SectionLead::Text() const {
  std::string text = TextOutside(tail_, {});
  for (const std::string& line : before_) {
    const std::string runs = TextOutside(line, {});
    if (runs.empty()) continue;
    if (!text.empty()) text += ' ';
    text += runs;
  }
  return text;
}

void SectionLead::LeftOut(bool written, std::string_view records, LeftOutQuestion& question) const {
  if (!written) question.TextNoRecordOwns(records, Text());
}

const SectionLead& LeadOrNone(const SectionLead* lead) {
  // Static, so the returned reference stays valid after the call.
  static const SectionLead none;
  return lead ? *lead : none;
}

}  // namespace syl
