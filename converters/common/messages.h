// The converters' numbered message catalogue and the error file it is written to.
//
// Each Err_* routine composes the message of the given number into housekeeping.message
// and writes it with write_error; a number that the catalogue in use does not hold writes
// nothing. Placeholders <n> (the current record number) and <group> are filled from
// housekeeping. The number itself never reaches the error file.
#pragma once
#include <cstdint>
#include <string_view>

namespace conv {

// 1 unexpected end of file; 2 fewer than 2 profiles (issued by the river table);
// 3 altered precipitation table (precipitation converters only).
void Err_No_Pass(int number);

// 3 blank numeric field (a = name); 4 blank text field (a = name);
// 5 blank overbank fields (a = station, all its characters; river table).
void Err_Pass_A1(int number, std::string_view a);

// 1-5 profile tests of the river table (a = station, i = profile number);
// precipitation: 4 friction slope (a, i), 5 slope multiplier (i = storm year, a unused).
void Err_Pass_A1I1(int number, std::string_view a, std::int64_t i);

// 1-6, 9 field faults (a = field, b = name); 7 blank field (a = kind, b = name);
// 8 input file not found (a = file kind, b = path).
void Err_Pass_A2(int number, std::string_view a, std::string_view b);

// 1 identifier not found (a = identifier, b, c, d); 2 value outside the acceptable range
// (a = field, b = minimum, c = maximum, d = name); precipitation: 3 (a = period,
// b = duration, c = shorter duration), 4 (a = duration, b = shorter period, c = period).
void Err_Pass_A4(int number, std::string_view a, std::string_view b, std::string_view c,
                 std::string_view d);

// 1 converted value outside the acceptable range (a = field, b = minimum, c = maximum,
// d = name, r = converted value).
void Err_Pass_A4R1(int number, std::string_view a, std::string_view b, std::string_view c,
                   std::string_view d, float r);

// At most this many messages reach the error file in one run; the next one is replaced by
// kMessagesLeftOut and the rest are dropped, so a table of thousands of bad rows cannot
// fill the disk.
constexpr int kMaxMessages = 200;
inline constexpr const char* kMessagesLeftOut =
    "Further messages were left out: only the first 200 are written";

// Writes housekeeping.message to the error file and empties it: a first line from
// column 2 within 80 columns, continuation lines from column 10 of at most 71 characters,
// broken at blanks where there is one, then an empty line. Past kMaxMessages only the
// notice kMessagesLeftOut is written, once.
void write_error();

// The same, always in the broken form (a short warning gets a first line padded to
// 81 columns and an empty continuation line).
void write_warning();

}  // namespace conv
