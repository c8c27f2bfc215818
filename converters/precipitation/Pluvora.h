// Pluvora_sm and Pluvora_ns: convert a NOAA Atlas 14 precipitation-frequency table (csv)
// into an input file holding an identifier section, a RAINFALL DISTRIBUTION section with
// one 24-hour rain table per return period and a STORM ANALYSIS section with one storm per
// return period. Pluvora_sm smooths each return period's depths first and writes a
// smoothing report; Pluvora_ns builds its distributions from the depths as read.
//
// The data arrays live in conv::housekeeping, indexed from 1: return period 1-9 (1, 2, 5,
// 10, 25, 50, 100, 200, 500 years) and duration 1-10 (5, 10, 15, 30, 60 minutes, 2, 3, 6,
// 12, 24 hours).
#pragma once
#include <array>
#include <string>

namespace conv::pluvora {

enum class Variant { Smoothed, NonSmoothed };

constexpr int kPeriods = 9;
constexpr int kDurations = 10;

// Names by return period and by duration (index 0 unused), as the messages and the
// smoothing report write them.
extern const std::array<const char*, kPeriods + 1> frequency_name;
extern const std::array<const char*, kDurations + 1> duration_name;
extern const std::array<int, kPeriods + 1> storm_year;

// The whole program: reads the table named by argv[1] ("NOAA_text.csv" without one) and
// writes the .inp, .err and (Pluvora_sm) .dff files beside it. Returns the exit status: 0 on
// every path it handles, 1 (with a line on standard error) when an output file cannot be
// created or written.
int Pluvora_main(Variant variant, int argc, const char* const* argv);
inline int Pluvora_main_sm(int argc, const char* const* argv) {
  return Pluvora_main(Variant::Smoothed, argc, argv);
}
inline int Pluvora_main_ns(int argc, const char* const* argv) {
  return Pluvora_main(Variant::NonSmoothed, argc, argv);
}

// Creates the error file (and, for Pluvora_sm, the smoothing report with its heading),
// opens the table and creates the input file. False when the table cannot be opened
// (reported in the error file; no input file is created).
bool Open_NOAA_text_file(Variant variant);

// Writes the identifier section and the RAINFALL DISTRIBUTION header, reads the depths of
// records 15 to 24 into duration_precip and checks them. False when the program is to stop:
// the table ended before its 24-hour row, its 5-minute row was altered, or the depths do not
// rise (all reported in the error file).
bool Read_NOAA_text_file(Variant variant);

// The ordering check: each depth must exceed that of the next shorter duration and that of
// the next shorter return period by more than 0.009 inch. Reports every failing pair; false
// when there was any.
bool Check_Raw_Data();

// Rain table identifiers ("100_yr_sm", "100_yr_tbl") and storm identifiers ("100_yr_sm",
// "100_yr_stm") of a return period.
std::string Rain_table_identifier(Variant variant, int period);
std::string Storm_identifier(Variant variant, int period);

// Writes the rain table of a return period from dist_24_hour.
void Write_Sylvanor_rain_table(Variant variant, int period);

// Writes the STORM ANALYSIS header, the nine storm lines and the closing two-blank line.
void Write_Sylvanor_storm_analysis(Variant variant);

}  // namespace conv::pluvora
