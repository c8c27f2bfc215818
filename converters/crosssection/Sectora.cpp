#include "converters/crosssection/Sectora.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "converters/common/fields.h"
#include "converters/common/housekeeping.h"
#include "converters/common/messages.h"
#include "converters/common/units.h"

namespace conv::sectora {

namespace {

const char* const kVersionLine = "Sylvanor: Version 3.30";
const char* const kSectionHeader = "STREAM CROSS SECTION:";

// Columns of a profile row in the plain layout; the layout with a leading River column
// has every field 17 columns further right.
constexpr std::size_t kRiverShift = 17;

struct NumericField {
  std::size_t first, last;
  const char* name;
  const Real_Range& range;
};

// The acceptable ranges, read once rather than for every field of every row.
const Real_Range kElevationRange("-100.0", "10000.0");
const Real_Range kHydraulicRange("0.0", "1000000.0");
const Real_Range kSlopeRange("0.0", "1.0");

const NumericField kMinChannel{51, 61, "Minimum Channel Elevation", kElevationRange};
const NumericField kLeftOverbank{62, 72, "Left Overbank Elevation", kElevationRange};
const NumericField kRightOverbank{73, 83, "Right Overbank Elevation", kElevationRange};
const NumericField kWaterSurface{84, 94, "Water Surface Elevation", kElevationRange};
const NumericField kDischarge{95, 105, "Total Discharge", kHydraulicRange};
const NumericField kArea{106, 116, "Total Area", kHydraulicRange};
const NumericField kTopWidth{117, 127, "Total Top Width", kHydraulicRange};
const NumericField kSlope{128, 138, "Energy Grade Slope", kSlopeRange};
constexpr std::size_t kStationFirst = 19, kStationLast = 26, kStationWidth = 8;

constexpr float kLeastSlope = 0.00001f;

int input() { return housekeeping.input_unit_number; }
int output() { return housekeeping.output_unit_number; }

// Reads a record that the table must hold; at the end of the file the end is reported
// once ("Unexpected end of file ... after record <n>") and false returned.
bool read_required(std::string& record) {
  const bool already_at_end = housekeeping.eof < 0;
  Read_Record(input(), record);  // repeats the report itself when already at the end
  if (housekeeping.eof < 0) {
    if (!already_at_end) Err_No_Pass(1);
    return false;
  }
  return true;
}

// One river station: the values of its last row and the lists by profile (index 1 to n).
struct Block {
  std::string station = std::string(kStationWidth, ' ');
  float min_channel = 0.0f, left_overbank = 0.0f, right_overbank = 0.0f;
  std::vector<float> wsel, total_q, total_a, total_top, friction_sl;
  explicit Block(int n)
      : wsel(n + 1), total_q(n + 1), total_a(n + 1), total_top(n + 1), friction_sl(n + 1) {}
};

float convert(const std::string& record, const NumericField& f, std::size_t shift) {
  return Convert_Real(Columns(record, f.first + shift, f.last + shift), false, 0.0f, 1.0f,
                      f.name, f.range);
}

void read_row(const std::string& record, std::size_t shift, int i, Block& b) {
  b.station = Check_String(Columns(record, kStationFirst + shift, kStationLast + shift), false,
                           " ", "River Station", kStationWidth);
  if (Is_Blank(Columns(record, kLeftOverbank.first + shift, kRightOverbank.last + shift)))
    Err_Pass_A1(5, b.station);
  b.min_channel = convert(record, kMinChannel, shift);
  b.left_overbank = convert(record, kLeftOverbank, shift);
  b.right_overbank = convert(record, kRightOverbank, shift);
  b.wsel[i] = convert(record, kWaterSurface, shift);
  b.total_q[i] = convert(record, kDischarge, shift);
  b.total_a[i] = convert(record, kArea, shift);
  b.total_top[i] = convert(record, kTopWidth, shift);
  b.friction_sl[i] = convert(record, kSlope, shift);
}

void test_profiles(const Block& b, int n) {
  if (b.friction_sl[1] < kLeastSlope) Err_Pass_A1I1(4, b.station, 1);
  for (int j = 2; j <= n; ++j) {
    if (b.wsel[j - 1] >= b.wsel[j]) Err_Pass_A1I1(1, b.station, j);
    if (b.total_q[j - 1] >= b.total_q[j]) Err_Pass_A1I1(2, b.station, j);
    if (b.total_a[j - 1] >= b.total_a[j]) Err_Pass_A1I1(3, b.station, j);
    if (b.total_top[j - 1] > b.total_top[j]) Err_Pass_A1I1(5, b.station, j);
    if (b.friction_sl[j] < kLeastSlope) Err_Pass_A1I1(4, b.station, j);
  }
}

void write_block(const Block& b, int n) {
  const float bankfull =
      std::min(std::min(b.left_overbank, b.right_overbank), b.wsel[n]);
  std::string line(10, ' ');
  line += b.station;
  line += "  ";
  line += Real_to_Alpha(bankfull, 2, 10);
  line += std::string(20, ' ');
  Write_Line(output(), line);

  const std::string zero = Right_Justify("0.00", 10);
  line.assign(20, ' ');
  line += Fixed_Field(b.min_channel, 10, 2);
  line += zero;
  line += zero;
  line += zero;
  line += Fixed_Field(b.friction_sl[1], 10, 6);
  Write_Line(output(), line);

  for (int i = 1; i <= n; ++i) {
    line.assign(20, ' ');
    line += Fixed_Field(b.wsel[i], 10, 2);
    line += Fixed_Field(b.total_q[i], 10, 2);
    line += Fixed_Field(b.total_a[i], 10, 2);
    line += Fixed_Field(b.total_top[i], 10, 2);
    line += Fixed_Field(b.friction_sl[i], 10, 6);
    Write_Line(output(), line);
  }
}

}  // namespace

bool Open_HECRAS_File() {
  Create_Output_Unit(housekeeping.error_unit_number, housekeeping.error_file_name);
  if (!Open_Input_Unit(input(), housekeeping.input_file_name)) {
    Err_Pass_A2(8, "Rating_Table", housekeeping.input_file_name);
    return false;
  }
  Create_Output_Unit(output(), housekeeping.output_file_name);
  return true;
}

void Write_Sylvanor_Header(std::string& record) {
  Write_Line(output(), kVersionLine);
  for (int title = 1; title <= 2; ++title) {
    Read_Record(input(), record);
    if (housekeeping.eof < 0) return;
    Write_Line(output(), Columns(record, 1, 80));
  }
  Write_Line(output(), "  ");
  Write_Line(output(), kSectionHeader);
}

void Read_HECRAS_output() {
  std::string record(kRecordLength, ' ');
  Write_Sylvanor_Header(record);

  for (int r = 3; r <= 8; ++r)
    if (!read_required(record)) return;
  // The profile count, from the 2-byte result: a refused field leaves -32768 there.
  const Integer_Result count =
      Convert_Integer(Columns(record, 22, 25), false, 0, "2", "9999", "2", "9999", false);
  const int n = count.i2;
  if (n < 2) {
    Err_No_Pass(2);
    return;
  }

  if (!read_required(record) || !read_required(record)) return;  // records 9, 10
  const std::size_t shift = Columns(record, 2, 6) == "River" ? kRiverShift : 0;
  Block block(n);
  if (!read_required(record) || !read_required(record)) return;  // records 11, 12

  // A block whose rows are all blank is no river station: its blank fields are reported,
  // but no cross section without a name is written for it (a table padded with blank
  // lines would otherwise give thousands of them).
  bool all_blank = true;

  // Blocks of n profile rows, each followed by a separator record. The end of the file
  // before the first row of a later block is the normal end of the table; before the first
  // block (a table without any station) or inside a block it is reported, and a block cut
  // short is not written.
  for (bool first_block = true;; first_block = false) {
    for (int i = 1; i <= n; ++i) {
      if (i == 1 && !first_block) {
        Read_Record(input(), record);
        if (housekeeping.eof < 0) return;
      } else if (!read_required(record)) {
        return;
      }
      if (i == 1) all_blank = true;
      all_blank = all_blank && Is_Blank(record);
      read_row(record, shift, i, block);
    }
    // The separator record; a complete last block without one is still converted.
    Read_Record(input(), record);
    const bool last = housekeeping.eof < 0;
    if (!all_blank) {
      test_profiles(block, n);
      write_block(block, n);
    }
    if (last) return;
  }
}

int Sectora_main(int argc, const char* const* argv) {
  Reset_Housekeeping();
  housekeeping.group = "HEC-RAS Data";
  housekeeping.catalogue = Catalogue::River;
  housekeeping.input_file_name =
      argc > 1 && argv[1] && !Is_Blank(argv[1]) ? argv[1] : "HECRAS.out";
  try {
    Get_Filenames();
    if (Open_HECRAS_File()) Read_HECRAS_output();
    Close_Unit(housekeeping.input_unit_number);
    Close_Unit(housekeeping.error_unit_number);
    Close_Unit(housekeeping.output_unit_number);
  } catch (const RunTimeError& e) {
    Close_All_Units();
    std::fprintf(stderr, "Sectora: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace conv::sectora
