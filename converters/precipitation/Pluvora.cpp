#include "converters/precipitation/Pluvora.h"

#include <cstdio>
#include <string_view>

#include "converters/common/fields.h"
#include "converters/common/housekeeping.h"
#include "converters/common/messages.h"
#include "converters/common/units.h"
#include "converters/precipitation/Distribution.h"
#include "converters/precipitation/Smoothing.h"

namespace conv::pluvora {

const std::array<const char*, kPeriods + 1> frequency_name = {
    "",        "1-Year",  "2-Year",   "5-Year",   "10-Year",
    "25-Year", "50-Year", "100-Year", "200-Year", "500-Year"};
const std::array<const char*, kDurations + 1> duration_name = {
    "", "5-min", "10-min", "15-min", "30-min", "60-min", "2-hr", "3-hr", "6-hr", "12-hr", "24-hr"};
const std::array<int, kPeriods + 1> storm_year = {0, 1, 2, 5, 10, 25, 50, 100, 200, 500};

namespace {

const char* const kVersionLine = "Sylvanor: Version 3.30";
const char* const kDefaultTable = "NOAA_text.csv";
const char* const kGroup = "NOAA 14 Data";
constexpr std::size_t kLineWidth = 80;

// Column of the first depth in each duration row: after the row's label, its colon, its
// comma and one blank.
constexpr std::array<std::size_t, kDurations + 1> kFirstValueColumn = {0, 9, 10, 10, 10, 10,
                                                                       8, 8, 8,  9,  9};

// The smallest rise of a depth over its shorter neighbour, in inches.
constexpr float kMinimumStep = 0.009f;

int input() { return housekeeping.input_unit_number; }
int output() { return housekeeping.output_unit_number; }

// Reads the next record of the table. At the end of the file the end is reported once
// ("Unexpected end of file ... after record <n>") and false returned; later calls read
// nothing and return false.
bool next_record(std::string& record) {
  if (housekeeping.eof < 0) return false;
  Read_Record(input(), record);
  if (housekeeping.eof < 0) {
    Err_No_Pass(1);
    return false;
  }
  return true;
}

// Copies `text` into `line` from column `column` (counted from 1).
void put(std::string& line, std::size_t column, std::string_view text) {
  line.replace(column - 1, text.size(), text);
}

// The depths of one duration row: nine comma-separated values from the row's first value
// column. A value runs up to the character before the next comma; without a further comma
// it runs to the end of the record (and the values after it are blank).
void read_depths(const std::string& record, int duration) {
  std::size_t start = kFirstValueColumn[duration];  // counted from 1
  for (int p = 1; p <= kPeriods; ++p) {
    std::string_view field;
    if (start <= record.size()) {
      const std::size_t comma = record.find(',', start - 1);
      const std::size_t end = comma == std::string::npos ? record.size() : comma;
      field = std::string_view(record).substr(start - 1, end - (start - 1));
      start = end + 2;
    }
    const std::string name = std::to_string(storm_year[p]) + "-year Precip";
    housekeeping.duration_precip[p][duration] =
        Convert_Real(field, false, 0.0f, 1.0f, name, "0.0", "99.0", "0.", "99.", false);
  }
}

// A right-justified depth of the storm section: 6 columns, at most 3 decimals.
std::string storm_depth(float depth) { return Real_to_Alpha(depth, 3, 6); }

}  // namespace

std::string Rain_table_identifier(Variant variant, int period) {
  return std::to_string(storm_year[period]) + (variant == Variant::Smoothed ? "_yr_sm" : "_yr_tbl");
}

std::string Storm_identifier(Variant variant, int period) {
  return std::to_string(storm_year[period]) + (variant == Variant::Smoothed ? "_yr_sm" : "_yr_stm");
}

bool Open_NOAA_text_file(Variant variant) {
  Create_Output_Unit(housekeeping.error_unit_number, housekeeping.error_file_name);
  if (variant == Variant::Smoothed) {
    Create_Output_Unit(housekeeping.information_unit_number, housekeeping.information_file_name);
    Write_Smoothing_Heading();
  }
  if (!Open_Input_Unit(input(), housekeeping.input_file_name)) {
    Err_Pass_A2(8, "NOAA text file", housekeeping.input_file_name);
    return false;
  }
  Create_Output_Unit(output(), housekeeping.output_file_name);
  return true;
}

bool Read_NOAA_text_file(Variant variant) {
  const bool smoothed = variant == Variant::Smoothed;
  std::string record(kRecordLength, ' ');
  std::string line;

  Write_Line(output(), kVersionLine);

  // Records 1-5: the description line with the project area's name from record 5.
  if (!next_record(record)) return false;
  line.assign(kLineWidth, ' ');
  put(line, 1,
      smoothed ? "NOAA 14 precipitation, smoothed values"
               : "NOAA 14 precipitation, non-smoothed values");
  for (int r = 2; r <= 5; ++r)
    if (!next_record(record)) return false;
  put(line, smoothed ? 41 : 45, Columns(record, 15, 49));
  Write_Line(output(), line);

  // Records 6-9: the location line.
  if (!next_record(record)) return false;
  line.assign(kLineWidth, ' ');
  if (Columns(record, 17, 20) != "None") put(line, 40, Columns(record, 17, 52));
  if (!next_record(record)) return false;
  if (record[12] == ':') {
    if (!(record[14] == '-' && record[15] == '"')) put(line, 40, Columns(record, 15, 50));
  } else if (!(record[15] == '_' && record[16] == '"')) {
    put(line, 40, Columns(record, 16, 51));
  }
  const std::size_t quote = line.find('"');
  if (quote != std::string::npos) line[quote] = ' ';
  if (!next_record(record)) return false;
  put(line, 1, "Lat (dd): ");
  put(line, 11, Columns(record, 11, 17));
  // Line 3 is written once record 9 was asked for; without it the longitude stays blank.
  const bool longitude = next_record(record);
  put(line, 19, "Lon (dd): ");
  if (longitude) put(line, 29, Columns(record, 12, 20));
  Write_Line(output(), line);
  if (!longitude) return false;

  // Records 10-14: skipped. The section header is written even when the table ends among
  // records 12-14 (the end is reported at once, and reading stops at record 15).
  if (!next_record(record) || !next_record(record)) return false;
  for (int r = 12; r <= 14; ++r) next_record(record);
  Write_Line(output(), "  ");
  Write_Line(output(), "RAINFALL DISTRIBUTION:");

  // Records 15-24: the duration rows, 5 minutes first.
  if (!next_record(record)) return false;
  if (record[7] != ' ') {
    Err_No_Pass(3);
    return false;
  }
  for (int d = 1; d <= kDurations; ++d) {
    read_depths(record, d);
    if (d < kDurations && !next_record(record)) return false;
  }
  return Check_Raw_Data();
}

bool Check_Raw_Data() {
  const auto& D = housekeeping.duration_precip;
  bool failed = false;
  for (int p = 1; p <= kPeriods; ++p)
    for (int d = 2; d <= kDurations; ++d)
      if (D[p][d] - D[p][d - 1] < kMinimumStep) {
        Err_Pass_A4(3, frequency_name[p], duration_name[d], duration_name[d - 1], " ");
        failed = true;
      }
  for (int d = 1; d <= kDurations; ++d)
    for (int p = 2; p <= kPeriods; ++p)
      if (D[p][d] - D[p - 1][d] < kMinimumStep) {
        Err_Pass_A4(4, duration_name[d], frequency_name[p - 1], frequency_name[p], " ");
        failed = true;
      }
  return !failed;
}

void Write_Sylvanor_rain_table(Variant variant, int period) {
  const auto& Q = housekeeping.dist_24_hour;
  std::string line(kLineWidth, ' ');
  put(line, 11, Fit(Rain_table_identifier(variant, period), 10));
  put(line, 31, "0.1");
  Write_Line(output(), line);
  if (!(Q[2] > 0.0f)) return;

  for (int first = 1; first <= 240; first += 5) {
    line.assign(kLineWidth, ' ');
    for (int k = 0; k < 5; ++k) {
      const float q = Q[first + k];
      // Ordinates near 0 and 1 get one decimal more.
      const std::string text =
          q < 0.001f || q > 0.999f ? Real_to_Alpha(q, 6, 8) : Real_to_Alpha(q, 5, 7);
      put(line, 21 + 10 * k, text);
    }
    Write_Line(output(), line);
  }
  line.assign(kLineWidth, ' ');
  put(line, 21, "1.0");
  Write_Line(output(), line);
}

void Write_Sylvanor_storm_analysis(Variant variant) {
  Write_Line(output(), Fit("STORM ANALYSIS:", kLineWidth));
  for (int p = 1; p <= kPeriods; ++p) {
    std::string line(kLineWidth, ' ');
    put(line, 11, Fit(Storm_identifier(variant, p), 10));
    put(line, 41, storm_depth(housekeeping.duration_precip[p][kDurations]));
    put(line, 51, Fit(Rain_table_identifier(variant, p), 10));
    put(line, 61, "2");
    if (p == 1) put(line, 71, storm_depth(housekeeping.duration_precip[2][kDurations]));
    Write_Line(output(), line);
  }
  Write_Line(output(), "  ");
}

int Pluvora_main(Variant variant, int argc, const char* const* argv) {
  const bool smoothed = variant == Variant::Smoothed;
  Reset_Housekeeping();
  housekeeping.group = kGroup;
  housekeeping.catalogue = Catalogue::Precipitation;
  housekeeping.input_file_name =
      argc > 1 && argv[1] && !Is_Blank(argv[1]) ? argv[1] : kDefaultTable;
  try {
    Get_Filenames(smoothed);
    bool completed = false;
    if (Open_NOAA_text_file(variant) && Read_NOAA_text_file(variant)) {
      for (int p = 1; p <= kPeriods; ++p) {
        if (smoothed) {
          Smooth_RF_data(p);
          Compute_RF_table_sm(p);
        } else {
          Compute_RF_table_ns(p);
        }
        Write_Sylvanor_rain_table(variant, p);
      }
      Write_Line(output(), "  ");
      Write_Sylvanor_storm_analysis(variant);
      completed = true;
    }
    Close_Unit(input());
    Close_Unit(housekeeping.error_unit_number);
    if (smoothed && completed) Write_Smoothing_Notes();
    Close_Unit(housekeeping.information_unit_number);
    Close_Unit(output());
  } catch (const RunTimeError& e) {
    Close_All_Units();
    std::fprintf(stderr, "%s: %s\n", smoothed ? "Pluvora_sm" : "Pluvora_ns", e.what());
    return 1;
  }
  return 0;
}

}  // namespace conv::pluvora
