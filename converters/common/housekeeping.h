// State shared by the converter library and the converter programs: one copy per run.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace conv {

// Which converter's message catalogue is in use: the river-table converter carries a few
// messages of its own in place of the precipitation converters' ones.
enum class Catalogue { Precipitation, River };

struct Housekeeping {
  // Path of the table to convert, and the paths of the files written beside it
  // (set by Get_Filenames). Held without any length limit.
  std::string input_file_name;
  std::string output_file_name;
  std::string error_file_name;
  std::string information_file_name;

  int input_unit_number = 12;        // the table being converted
  int output_unit_number = 13;       // the input file written
  int error_unit_number = 14;        // the error file
  int information_unit_number = 15;  // the smoothing report

  // Data-set name that the record-citing messages name after "of".
  std::string group;
  Catalogue catalogue = Catalogue::Precipitation;

  // The message being composed; empty between messages.
  std::string message;
  // Messages written to the error file so far (the cap notice included).
  int messages_written = 0;

  // Status of the last read of the input table: 0 after a record was read, negative
  // once a read met the end of the file.
  int eof = 0;
  // Records of the input table read so far.
  int rec_no = 0;

  // Precipitation data, indexed from 1 (element 0 unused): return period 1-9
  // (1, 2, 5, 10, 25, 50, 100, 200, 500 years), duration 1-10 (5, 10, 15, 30, 60 minutes,
  // 2, 3, 6, 12, 24 hours).
  std::array<std::array<float, 11>, 10> duration_precip{};
  std::array<std::array<float, 11>, 10> inc_int{};
  std::array<float, 11> ratio{};
  std::array<float, 20> raw_dist{};
  std::array<float, 242> dist_24_hour{};
  float max_6_min_ratio = 0.0f;
};

extern Housekeeping housekeeping;

// Closes every open unit and puts the state back to its values at program start.
void Reset_Housekeeping();

}  // namespace conv
