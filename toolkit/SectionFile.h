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
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/SectionColumns.h"

namespace syl {

// Calls fn with every record line of a section file: every line after the first (the header),
// except lines that are blank or empty. A blank line inside a section is passed over rather than
// taken as its end, so no record after it is lost. A missing or empty file gives no call.
// Returns false when the file could not be opened or reading stopped on a read error.
bool ForEachRecordLine(const std::string& path, const std::function<void(const std::string&)>& fn);

// True when the file has a line after its first (an empty second line counts): a section file
// that holds more than its header.
bool HasSecondLine(const std::string& path);

// The first line of a file; empty when the file is missing or empty.
std::string FirstLine(const std::string& path);

// True when the text holds nothing but blanks (spaces and tabs); an empty text is blank.
bool IsBlankLine(std::string_view text);

}  // namespace syl
