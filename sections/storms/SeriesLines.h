// Series value lines: the point tables of the rain tables, input hydrographs and unit
// hydrographs, five values a line after their owner's record line.
//
//   columns 1-20 blank, then up to five values, each left-justified in 10 columns; nothing
//   follows the last value, so a line of n values is 20 + 10 n characters long.
//
// Blank values are never written: a line of blanks would read as the end of a section.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/RecordStore.h"

namespace syl {

constexpr int kSeriesLineValues = 5;
constexpr int kSeriesValueWidth = 10;

// A value line: columns 11-20 blank after trimming and columns 21-70 not all blank.
bool IsSeriesValueLine(std::string_view line);

// The non-blank values of fields 1-5 (columns 21-70) of a value line, trimmed, in order; a
// blank field is skipped and the fields after it are still read. Columns 1-20 and everything
// after column 70 are not read.
std::vector<std::string> SeriesLineValues(std::string_view line);

// Appends a value line's values to record k of a store being read; refused (nothing stored)
// when k is no record, as for value lines before the first record line.
void AppendSeriesValues(std::string_view line, RecordStore& store, int k);

// Record k's values as the store holds them (entries RecFirstRow..RecLastRow, column 1).
std::vector<std::string> SeriesValues(const RecordStore& store, int k);

// The number of values that are not blank after trimming: the values a writer writes.
int WrittenValueCount(const std::vector<std::string>& values);

// True when the last value that is not blank, read as a number, is above 0: the hydrograph
// writers then close the series with a "0." in the file only.
bool EndsAboveZero(const std::vector<std::string>& values);

// Writes values as value lines, five a line, each a real-number field: values blank after
// trimming are left out before the series is cut into fives. `closing`, when not empty, is
// written as one more value after the series (in the last line, or alone on a new line when
// that line is full); it is never part of the series itself.
void WriteSeriesValueLines(const std::vector<std::string>& values, const std::function<void(const std::string&)>& line,
                           std::string_view closing = {});

}  // namespace syl
