// Field, record and file-name routines of the converter library.

#include "LibraryFixture.h"
#include "converters/common/fields.h"

using conv::housekeeping;

namespace {

class ConverterFields : public ConverterLibrary {};

const std::string kTail = " on record 5 of HEC-RAS Data";

struct RealCase {
  std::string field;
  float expected;
  std::vector<std::string> messages;
};

TEST_F(ConverterFields, ConvertRealChecksAndConverts) {
  auto msg = [](const std::string& what, const std::string& field) {
    return what + " (" + field + ") for Depth" + kTail;
  };
  const std::string range = ") outside acceptable range (0.0 - 99.0) for Depth" + kTail;
  const std::vector<RealCase> cases = {
      {"12.5", 12.5f, {}},
      {"+12.5", 12.5f, {}},
      {"   7.5   ", 7.5f, {}},
      {"5.", 5.0f, {}},
      {".5", 0.5f, {}},
      {"99.0", 99.0f, {}},
      {"0.0", 0.0f, {}},
      // Outside the range: reported, and returned as converted.
      {"99.01", 99.01f, {"Value (99.01" + range}},
      {"-.5", -0.5f, {"Value (-.5" + range}},
      // Refused fields give the default, with every message that applies, in order.
      {"", 0.0f, {"Blank numeric field (Depth)" + kTail}},
      {"12", 0.0f, {msg("No decimal point in", "12")}},
      {"1.2.3", 0.0f, {msg("Multiple decimal points in", "1.2.3")}},
      {"1 2.5", 0.0f, {msg("Imbedded blank(s) in", "1 2.5")}},
      {"12.5-", 0.0f, {msg("Imbedded sign(s) (+ or -) in", "12.5-")}},
      {"1.5E3", 0.0f, {msg("Non-numeric character(s) in", "1.5E3")}},
      {"abc", 0.0f, {msg("Non-numeric character(s) in", "abc"), msg("No decimal point in", "abc")}},
      {"x1 .2.-", 0.0f,
       {msg("Non-numeric character(s) in", "x1 .2.-"), msg("Multiple decimal points in", "x1 .2.-"),
        msg("Imbedded blank(s) in", "x1 .2.-"), msg("Imbedded sign(s) (+ or -) in", "x1 .2.-")}},
      // A control character is shown as "?" in the message.
      {"1.5\t", 0.0f, {msg("Non-numeric character(s) in", "1.5?")}},
      // A sign or a point without a digit is no number.
      {"-", 0.0f, {msg("Non-numeric character(s) in", "-"), msg("No decimal point in", "-")}},
      {"-.", 0.0f, {msg("Non-numeric character(s) in", "-.")}},
      // Only the first 20 characters are read.
      {"00000000000000000001.5", 1.0f, {}},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE("field [" + c.field + "]");
    float v = conv::Convert_Real(c.field, false, 0.0f, 1.0f, "Depth", "0.0", "99.0", "0.0",
                                 "99.0", false);
    EXPECT_EQ(v, c.expected);
    EXPECT_EQ(Written(), c.messages);
  }
}

TEST_F(ConverterFields, ConvertRealDefaultsMultiplierAndUsualRange) {
  // A blank allowed field gives the default silently; a value equal to the default is
  // never out of range.
  EXPECT_EQ(conv::Convert_Real("   ", true, 2.5f, 1.0f, "Depth", "0.0", "1.0", "", "", false), 2.5f);
  EXPECT_EQ(conv::Convert_Real("2.5", false, 2.5f, 1.0f, "Depth", "0.0", "1.0", "", "", false), 2.5f);
  EXPECT_EQ(Written(), std::vector<std::string>{});

  // With a multiplier the converted value is cited.
  EXPECT_EQ(conv::Convert_Real("3.5", false, 0.0f, 2.0f, "Depth", "0.0", "5.0", "", "", false), 7.0f);
  EXPECT_EQ(Written(), std::vector<std::string>{
                           "Value (7.00000) converted from 3.5 outside acceptable range (0.0 - "
                           "5.0) for Depth" + kTail});

  // Outside the usual range: a warning, in its broken form, and the value kept.
  EXPECT_EQ(conv::Convert_Real("150.5", false, 0.0f, 1.0f, "Depth", "0.0", "1000.0", "0.",
                               "100.", true),
            150.5f);
  EXPECT_EQ(Written(), std::vector<std::string>{
                           "Value (150.5) outside usual range (0. - 100.) for 'Depth'" + kTail});
  EXPECT_EQ(conv::Convert_Real("150.5", false, 0.0f, 2.0f, "Depth", "0.0", "1000.0", "0.",
                               "100.", true),
            301.0f);
  EXPECT_EQ(Written(), std::vector<std::string>{"Value (301.000) converted from 150.5 outside "
                                                "usual range (0. - 100.) for 'Depth'" + kTail});
}

struct IntegerCase {
  std::string field;
  std::int32_t i4;
  std::int16_t i2;
  std::int8_t i1;
  bool error;
};

TEST_F(ConverterFields, ConvertIntegerResultsAndFlag) {
  const std::vector<IntegerCase> cases = {
      {"  42", 42, 42, 42, false},
      {"+7", 7, 7, 7, false},
      {"200", 200, 200, -128, false},
      {"250", 250, 250, -128, true},      // above the maximum
      {"-5", -5, -5, -5, true},           // below the minimum
      {"40000", 40000, -32768, -128, true},
      {"", 0, 0, 0, true},                // blank, not allowed: the default where it fits
      {"3.0", 0, -32768, -128, true},     // any decimal point
      {"7-", 0, -32768, -128, true},
      {"1 2", 0, -32768, -128, true},
      {"1a", 0, -32768, -128, true},
      {"-", 0, -32768, -128, true},
      {"99999999999", 0, -32768, -128, true},  // beyond 4 bytes
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE("field [" + c.field + "]");
    conv::Integer_Result r = conv::Convert_Integer(c.field, false, 0, "1", "200", "", "", false);
    EXPECT_EQ(r.i4, c.i4);
    EXPECT_EQ(r.i2, c.i2);
    EXPECT_EQ(r.i1, c.i1);
    EXPECT_EQ(r.error, c.error);
  }
  EXPECT_FALSE(conv::Convert_Integer("", true, 7, "1", "200", "", "", false).error);
  EXPECT_TRUE(conv::Convert_Integer("150", false, 0, "1", "200", "1", "100", true).error);
  EXPECT_EQ(ErrorText(), "");  // it reports nothing itself
}

TEST_F(ConverterFields, CheckStringAcceptsPrintableText) {
  struct Case {
    std::string field;
    std::string expected;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"  1200.5", "1200.5  ", {}},
      {"ABCDEFGHIJ", "ABCDEFGH", {}},
      {"        ", "        ", {"Blank text field (River Station)" + kTail}},
      {"12\t4", "        ",
       {"Unacceptable character(s) in (12?4) for River Station field" + kTail}},
      {"\xe9t\xe9", "        ",
       {"Unacceptable character(s) in (\xe9t\xe9) for River Station field" + kTail}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("field [" + c.field + "]");
    EXPECT_EQ(conv::Check_String(c.field, false, " ", "River Station", 8), c.expected);
    EXPECT_EQ(Written(), c.messages);
  }
}

TEST(ConverterRealToAlpha, FixedScientificWholeAndOverflow) {
  struct Case {
    float value;
    int decimals, width;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {1234.567f, 2, 10, "   1234.57"},
      {-50.25f, 2, 10, "    -50.25"},
      {102.9f, 2, 10, "    102.90"},
      {0.0f, 2, 10, "       0.0"},
      {0.0f, 2, 2, "0."},
      {0.0f, 2, 1, "0"},
      {1.0e7f, 2, 10, "10000000.0"},
      {1.0e8f, 2, 10, "100000000."},
      {0.05f, 5, 4, ".050"},            // the 0 before the point dropped to fit
      {0.0005f, 6, 8, "0.000500"},
      {0.25f, 5, 7, "0.25000"},
      {2.5f, 5, 20, "             2.50000"},
      // Scientific: would show as zero, or the point does not fit.
      {0.004f, 2, 10, "0.4000E-02"},
      {-0.004f, 2, 10, "-0.400E-02"},
      {1.0e12f, 2, 10, ".10000E+13"},
      {-1.0e12f, 2, 10, "-0.100E+13"},
      {999999.6f, 3, 6, ".1E+07"},
      // Whole-number form: only the point does not fit.
      {123456.0f, 3, 6, "123456"},
      {-12345.4f, 3, 6, "-12345"},
      // Too wide for any form.
      {-5.0e9f, 3, 6, "******"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.width));
    EXPECT_EQ(conv::Real_to_Alpha(c.value, c.decimals, c.width), c.expected);
  }
  EXPECT_EQ(conv::Fixed_Field(10000000.0, 10, 2), "**********");
  EXPECT_EQ(conv::Fixed_Field(0.000009f, 10, 6), "  0.000009");
}

TEST(ConverterText, IsBlankLooksAtEveryCharacter) {
  // Texts of blanks shorter and longer than a whole record, and with one other character at
  // their start, middle or end.
  for (std::size_t n : {0u, 1u, 155u, 255u, 256u, 257u, 512u, 700u}) {
    const std::string blanks(n, ' ');
    EXPECT_TRUE(conv::Is_Blank(blanks)) << n;
    if (n == 0) continue;
    for (std::size_t at : {std::size_t{0}, n / 2, n - 1}) {
      std::string text = blanks;
      text[at] = at % 2 ? '\t' : 'x';
      EXPECT_FALSE(conv::Is_Blank(text)) << n << " at " << at;
    }
  }
}

TEST_F(ConverterFields, ReadRecordStopsAtTheEndOfTheFile) {
  const std::string path = dir_ / "table.txt";
  convtest::WriteFile(path, "abc\r\n" + std::string(200, 'L') + "\nlast");
  ASSERT_TRUE(conv::Open_Input_Unit(12, path));
  housekeeping.rec_no = 0;

  std::string record;
  conv::Read_Record(12, record);
  EXPECT_EQ(record, "abc" + std::string(152, ' '));
  conv::Read_Record(12, record);
  EXPECT_EQ(record, std::string(155, 'L'));
  conv::Read_Record(12, record);
  EXPECT_EQ(record, "last" + std::string(151, ' '));
  EXPECT_EQ(housekeeping.rec_no, 3);
  EXPECT_EQ(housekeeping.eof, 0);

  // The end of the file: no record, no message, the record keeps its content.
  conv::Read_Record(12, record);
  EXPECT_LT(housekeeping.eof, 0);
  EXPECT_EQ(housekeeping.rec_no, 3);
  EXPECT_EQ(record, "last" + std::string(151, ' '));
  EXPECT_EQ(ErrorText(), "");

  // Every further call reports it, naming the last record the file holds.
  conv::Read_Record(12, record);
  conv::Read_Record(12, record);
  EXPECT_EQ(Written(), (std::vector<std::string>{
                           "Unexpected end of file encountered after record 3 of HEC-RAS Data",
                           "Unexpected end of file encountered after record 3 of HEC-RAS Data"}));
  EXPECT_EQ(record, "last" + std::string(151, ' '));
}

TEST(ConverterGetFilenames, NamesTheOutputsBesideTheTable) {
  struct Case {
    std::string input, base;
  };
  const std::string long_folder = "/" + std::string(1500, 'f');
  const std::vector<Case> cases = {
      {"/data/river/table.txt", "/data/river/table"},
      {"HECRAS.out", "HECRAS"},
      {"/data/a.b.out", "/data/a.b"},
      {"/data/table", "/data/table"},
      {"/data/table  ", "/data/table"},
      // A dot in a folder name is not the file's.
      {"/data/run.old/basin", "/data/run.old/basin"},
      {".hecras", ".hecras"},
      {"/data/.hecras", "/data/"},
      // Long paths are never cut.
      {long_folder + "/table.txt", long_folder + "/table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 60));
    conv::Reset_Housekeeping();
    housekeeping.input_file_name = c.input;
    conv::Get_Filenames();
    EXPECT_EQ(housekeeping.error_file_name, c.base + ".err");
    EXPECT_EQ(housekeeping.output_file_name, c.base + ".inp");
    EXPECT_EQ(housekeeping.information_file_name, "");
    conv::Get_Filenames(true);
    EXPECT_EQ(housekeeping.information_file_name, c.base + ".dff");
  }
  conv::Reset_Housekeeping();
}

}  // namespace
