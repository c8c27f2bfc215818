// Field and record routines of the converters: reading the table record by record,
// checking and converting fixed-column fields, writing numbers into fixed-width text,
// and naming the output files.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace conv {

// Length of a record: shorter lines are filled with blanks, longer ones cut.
constexpr std::size_t kRecordLength = 155;

// ---- small text helpers --------------------------------------------------------------

// Columns `first` to `last` (counted from 1) of a record (a record as Read_Record gives it
// holds every column up to kRecordLength; of a shorter text, the columns it has).
std::string_view Columns(std::string_view record, std::size_t first, std::size_t last);
// True when the text holds only blanks (or nothing).
bool Is_Blank(std::string_view text);
std::string_view Trim_Right(std::string_view text);
std::string_view Left_Adjust(std::string_view text);
// The text filled with blanks or cut to `width` characters.
std::string Fit(std::string_view text, std::size_t width);
// `text` right-justified in `width` columns (cut on the left when longer).
std::string Right_Justify(std::string_view text, std::size_t width);

// A value written with `decimals` decimals, right-justified in `width` columns; the 0
// before the point of a value below 1 is dropped when it does not fit, and a value too
// wide for the columns fills them with asterisks.
std::string Fixed_Field(double value, int width, int decimals);

// ---- records ---------------------------------------------------------------------------

// Reads the next record of `unit` into `record` (kRecordLength characters). Sets
// housekeeping.eof negative at the end of the file (the record keeps its content) and
// counts each record read in housekeeping.rec_no. Called again after the end of the file,
// it reports "Unexpected end of file" and reads nothing.
void Read_Record(int unit, std::string& record);

// ---- fields ----------------------------------------------------------------------------

// A text field: not blank (unless allowed), printable characters only. The result is the
// left-adjusted field, or the default text when the field is refused, `width` characters.
std::string Check_String(std::string_view field, bool blank_allowed,
                         std::string_view default_text, std::string_view name,
                         std::size_t width);

// A real field: digits, one decimal point, a leading sign. Faults are reported and give
// the default; a value outside the acceptable range is reported and returned as converted.
float Convert_Real(std::string_view field, bool blank_allowed, float default_value,
                   float multiplier, std::string_view name, std::string_view minimum,
                   std::string_view maximum, std::string_view usual_minimum,
                   std::string_view usual_maximum, bool check_usual);

// An acceptable range of a real field: the limit texts the messages cite and their values,
// read once (in the field's single precision) where the range is set up.
struct Real_Range {
  std::string_view minimum, maximum;
  float low, high;
  Real_Range(std::string_view minimum_text, std::string_view maximum_text);
};

// Convert_Real without the usual-range check, against a range read beforehand: for the
// fields of every row of a long table.
float Convert_Real(std::string_view field, bool blank_allowed, float default_value,
                   float multiplier, std::string_view name, const Real_Range& range);

struct Integer_Result {
  std::int32_t i4;  // the value (the default when the field is refused)
  std::int16_t i2;  // the value when it fits, else -32768
  std::int8_t i1;   // the value when it fits, else -128
  bool error;       // the field is blank (not allowed), not a whole number, or out of range
};

// A whole-number field: the character rules of Convert_Real without any decimal point.
// Reports nothing; the caller looks at the error flag.
Integer_Result Convert_Integer(std::string_view field, bool blank_allowed,
                               std::int32_t default_value, std::string_view minimum,
                               std::string_view maximum, std::string_view usual_minimum,
                               std::string_view usual_maximum, bool check_usual);

// `value` right-justified in `width` columns with at most `max_decimals` decimals: fixed
// form where the value shows, scientific form (0.ddddE+nn) where it would show as zero or
// does not fit, a whole number where exactly the point does not fit; asterisks when even
// that is too wide.
std::string Real_to_Alpha(float value, int max_decimals, int width);

// Derives error_file_name and output_file_name (and, when asked, information_file_name)
// from housekeeping.input_file_name: the path before the last "." of its file-name part,
// followed by ".err", ".inp" and ".dff"; the whole path when the file name has no ".".
void Get_Filenames(bool with_information_file = false);

}  // namespace conv
