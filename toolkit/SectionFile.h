// Helpers for the section files the editor keeps while an input file is open ("~Reach.tmp",
// "~Global.tmp", ...): the small reading rules every section reader shares, in one place.
// Column slicing is ColumnText / ColumnValue (toolkit/SectionColumns.h); writing a section goes
// through ReplacingWriter (toolkit/FileOps.h), so a failed write leaves the old file.
//
// A section reader is usually
//     ForEachRecordLine(path, [&](const std::string& line) {
//       if (IsMainLine(line)) { ... ColumnValue(line, ReachCols::Identifier) ... }
//       else if (SubRecordKeyword(line) == kBaseFlowKeyword) { ... }
//     });
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/SectionColumns.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace syl {

// Calls fn with every record line of a section file: every line after the first (the header),
// except lines that are blank or empty. A blank line inside a section is passed over rather than
// taken as its end, so no record after it is lost. A missing or empty file gives no call.
// Returns false when the file could not be opened or reading stopped on a read error. The
// header line goes to `header` when one is given.
bool ForEachRecordLine(const std::string& path, const std::function<void(const std::string&)>& fn,
                       std::string* header = nullptr);

// True when the file has a line after its first (an empty second line counts): a section file
// that holds more than its header.
bool HasSecondLine(const std::string& path);

// The first line of a file; empty when the file is missing or empty.
std::string FirstLine(const std::string& path);

// True when the text holds nothing but blanks (spaces and tabs); an empty text is blank.
bool IsBlankLine(std::string_view text);
// How many blanks (spaces and tabs) the text begins with: its size when it is blank.
inline size_t BlankPrefix(std::string_view text) {
  // Record lines begin with 10 or 20 spaces: they are looked for 16 at a time, then 8.
  const char* p = text.data();
  size_t n = 0;
#if defined(__SSE2__)
  const __m128i spaces = _mm_set1_epi8(' ');
  for (; n + 16 <= text.size(); n += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n));
    if (const unsigned others = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, spaces))) & 0xFFFF) {
      n += static_cast<size_t>(std::countr_zero(others));  // the first byte that is no space
      if (p[n] != '\t') return n;
      break;
    }
  }
#endif
  constexpr std::uint64_t kEightSpaces = 0x2020202020202020;
  for (std::uint64_t word; n + 8 <= text.size(); n += 8) {
    std::memcpy(&word, p + n, 8);
    if (const std::uint64_t others = word ^ kEightSpaces; others != 0) {
      if constexpr (std::endian::native == std::endian::little) {
        n += static_cast<size_t>(std::countr_zero(others)) / 8;
        if (p[n] != '\t') return n;
      }
      break;
    }
  }
  while (n < text.size() && (p[n] == ' ' || p[n] == '\t')) ++n;
  return n;
}

}  // namespace syl
