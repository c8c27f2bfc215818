// Sequential text files addressed by unit number, as the converters use them: one table
// read line by line, and output files written line by line with CR LF line ends.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace conv {

// A failure of the file run time (an output file that cannot be created or written).
// The converter programs end with a non-zero status and a line on standard error for it.
class RunTimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most of one line a read ever keeps; the rest of a longer line counts as cut.
constexpr std::size_t kLineLimit = 64 * 1024;

// True for a control byte (0-31 and 127): never written into an output file.
inline bool Is_Control(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u < 32 || u == 127;
}

// Opens an existing regular file for reading, without waiting. False when it cannot be
// opened (missing, no permission) or is no regular file (a folder, a FIFO, a device).
bool Open_Input_Unit(int unit, const std::string& path);

// Creates (or replaces) a file for writing. Throws RunTimeError when it cannot be created,
// and when the path names the table being converted (housekeeping.input_file_name), which
// would otherwise be destroyed before it is read.
void Create_Output_Unit(int unit, const std::string& path);

// Writes one line followed by CR LF. Nothing happens on a unit that is not open for writing.
void Write_Line(int unit, std::string_view text);

// Reads the next line into `line`, without its line end (LF or CR LF; a missing last line
// end is accepted), keeping at most `keep` characters of it; the rest of a longer line is
// skipped. False, with `line` untouched, at the end of the file or on a unit not open for
// reading; a read error counts as the end of the file. At most kLineLimit characters are
// kept, whatever `keep` asks.
bool Read_Line(int unit, std::string& line, std::size_t keep);

// Closes a unit. Throws RunTimeError when data written to it could not be stored.
void Close_Unit(int unit);

// Closes every open unit, ignoring failures.
void Close_All_Units() noexcept;

}  // namespace conv
