// The error file's layout and the composed texts of the message catalogue.
#include <functional>

#include "LibraryFixture.h"
#include "converters/common/messages.h"

using conv::housekeeping;

namespace {

// Each element gets CR LF, the last one included, so an empty element becomes a bare CR LF. That
// is how the cases spell the empty line that ends every message.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// std::string takes the count first. The parentheses matter, since braces would select the
// constructor from a list of characters.
std::string Rep(char c, std::size_t n) { return std::string(n, c); }

// One message handed to a writer and the exact lines it must leave in the error file.
struct WrapCase {
  const char* what;
  std::string message;
  // Selects write_warning instead of write_error. The two differ for a text that fits on one line
  // and agree for one that must be broken.
  bool warning;
  std::vector<std::string> lines;
};

// Adds nothing to the shared fixture but a suite name. The cases of one test run on a single
// fixture object, so whatever a case leaves behind is still there for the next.
class ConverterMessages : public ConverterLibrary {};

TEST_F(ConverterMessages, WrapsAtBlanksWithinTheColumnLimits) {
  // Indent of a continuation line. With at most 71 characters of text after it, such a line ends
  // at column 80, while a first line (one blank and 80 characters) reaches column 81.
  const std::string nine = Rep(' ', 9);
  // The blank at a break stays at the end of the upper line: 75 x's, a blank and "abcde" make 81
  // characters, so the cut falls after character 76. In the fifth case 60 b's, a blank and 10 c's
  // fill all 71 places, but the blank after them lies outside, so the c's move down too.
  const std::vector<WrapCase> cases = {
      {"80 characters fit on one line of 81 columns",
       Rep('x', 75) + " abcd", false, {" " + Rep('x', 75) + " abcd", ""}},
      {"81 characters break at the last blank within the first 80",
       Rep('x', 75) + " abcde", false, {" " + Rep('x', 75) + " ", nine + "abcde", ""}},
      {"trailing blanks do not count",
       Rep('x', 75) + " abcd" + Rep(' ', 30), false, {" " + Rep('x', 75) + " abcd", ""}},
      {"no blank within 80: the first line is the leading blank alone, then cuts of 71",
       Rep('y', 100), false, {" ", nine + Rep('y', 71), nine + Rep('y', 29), ""}},
      {"a continuation ending just before a blank breaks at the last blank inside it",
       Rep('a', 79) + " " + Rep('b', 60) + " " + Rep('c', 10) + " " + Rep('d', 5), false,
       {" " + Rep('a', 79) + " ", nine + Rep('b', 60) + " ", nine + Rep('c', 10) + " ddddd", ""}},
      {"two blanks survive a break between them",
       Rep('a', 79) + "  " + Rep('b', 5), false,
       {" " + Rep('a', 79) + " ", nine + " " + Rep('b', 5), ""}},
      {"a short warning takes the broken form: 81 columns, an empty continuation",
       "***** Warning: check it", true,
       {" ***** Warning: check it" + Rep(' ', 57), nine, ""}},
      {"a long warning breaks like an error",
       Rep('x', 75) + " abcde", true, {" " + Rep('x', 75) + " ", nine + "abcde", ""}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The writers take no argument: the text must be in housekeeping before the call.
    housekeeping.message = c.message;
    if (c.warning) conv::write_warning();
    else conv::write_error();
    // The writer empties the text, so an old message cannot run into the next one.
    EXPECT_TRUE(housekeeping.message.empty());
    EXPECT_EQ(ErrorText(), Lines(c.lines));
  }
}

struct TextCase {
  conv::Catalogue catalogue;
  // Held as a function because the table is built before any catalogue is chosen; the call must
  // wait until the loop has set it.
  std::function<void()> issue;
  std::vector<std::string> expected;  // empty: the catalogue has no such message
};

TEST_F(ConverterMessages, ComposesTheCatalogueTexts) {
  using conv::Catalogue;
  const Catalogue R = Catalogue::River, P = Catalogue::Precipitation;
  const std::string tail = " on record 5 of HEC-RAS Data";
  // Several numbers mean different things in the two catalogues, so they appear under both.
  // Padding is part of the check: "300     " is cited trimmed, but "12 A    " keeps its four
  // blanks before "indicate". Number 4 of Err_Pass_A4 cites its third argument before its second,
  // unlike number 3.
  const std::vector<TextCase> cases = {
      {R, [] { conv::Err_No_Pass(1); },
       {"Unexpected end of file encountered after record 5 of HEC-RAS Data"}},
      {R, [] { conv::Err_No_Pass(3); }, {}},
      {P, [] { conv::Err_No_Pass(2); },
       {"Number of profiles is less than 2.  Rerun HEC-RAS with more than 1 profile or select "
        "more than one for the HEC-RAS output table.  Sylvanor XSECTN table has a minimum "
        "limit of 2."}},
      {P, [] { conv::Err_No_Pass(3); },
       {"NOAA 14 data file has been altered.  Please import a NOAA 14 data file with the "
        "original format."}},
      {R, [] { conv::Err_Pass_A1(3, "Total Area"); }, {"Blank numeric field (Total Area)" + tail}},
      {R, [] { conv::Err_Pass_A1(4, "River Station"); },
       {"Blank text field (River Station)" + tail}},
      {R, [] { conv::Err_Pass_A1(5, "12 A    "); },
       {"Blank data fields for River Station 12 A     indicate this River Station is not a "
        "channel/valley cross section. Only channel/valley cross sections may be included in "
        "the HEC-RAS output table."}},
      {P, [] { conv::Err_Pass_A1(5, "12 A    "); }, {}},
      {R, [] { conv::Err_Pass_A1I1(1, "300     ", 150); },
       {"Elevation of successive profiles not increasing for River Station 300 on profile "
        "number 150"}},
      {R, [] { conv::Err_Pass_A1I1(3, "300", 70000); },
       {"Area of successive profiles not increasing for River Station 300 on profile number "
        "70000"}},
      {R, [] { conv::Err_Pass_A1I1(4, "300", 2); },
       {"Energy Grade Slope less than 0.00001  for River Station 300 on profile number 2"}},
      {P, [] { conv::Err_Pass_A1I1(4, "300", 2); },
       {"Friction Slope less than 0.00001  for River Station 300 on profile number 2"}},
      {R, [] { conv::Err_Pass_A1I1(5, "300", 2); },
       {"Top width of successive profiles may not decrease for River Station 300 on profile "
        "number 2"}},
      {P, [] { conv::Err_Pass_A1I1(5, "ignored", 25); },
       {"Slope Multiplier for 25 year storm is less than 0.4.  Rainfall data too irregular to "
        "develop a rainfall distribution."}},
      {R, [] { conv::Err_Pass_A2(1, "1 2.5     ", "Total Area"); },
       {"Imbedded blank(s) in (1 2.5) for Total Area" + tail}},
      {R, [] { conv::Err_Pass_A2(2, "12.5-", "Total Area"); },
       {"Imbedded sign(s) (+ or -) in (12.5-) for Total Area" + tail}},
      {R, [] { conv::Err_Pass_A2(6, "12.5", "Count"); },
       {"Decimal point in integer field (12.5) for Count" + tail}},
      {R, [] { conv::Err_Pass_A2(7, "numeric", "Total Area"); },
       {"Blank numeric field (Total Area)" + tail}},
      {R, [] { conv::Err_Pass_A2(8, "Rating_Table", "/data/run 1/HECRAS.out   "); },
       {"Cannot find Rating_Table input data file (/data/run 1/HECRAS.out)"}},
      {R, [] { conv::Err_Pass_A2(9, "A\x7f" "B", "River Station"); },
       {"Unacceptable character(s) in (A?B) for River Station field" + tail}},
      {R, [] { conv::Err_Pass_A4(1, "  ID1  ", "reach ", "storm", " S2 "); },
       {"Identifier (ID1) for reach  used with storm (S2) not found"}},
      {R, [] { conv::Err_Pass_A4(2, "99.01   ", "0.0", "99.0", "Total Area"); },
       {"Value (99.01) outside acceptable range (0.0 - 99.0) for Total Area" + tail}},
      {R, [] { conv::Err_Pass_A4(3, "2-Year", "10-min", "5-min", " "); }, {}},
      {P, [] { conv::Err_Pass_A4(3, "2-Year    ", "10-min    ", "5-min     ", " "); },
       {"Return period (2-Year) precipitation (10-min) must be greater than (5-min)"}},
      {P, [] { conv::Err_Pass_A4(4, "10-min    ", "1-Year    ", "2-Year    ", " "); },
       {"Duration (10-min) precipitation (2-Year) must be greater than (1-Year)"}},
      {R, [] { conv::Err_Pass_A4R1(1, "3.5", "0.0", "5.0", "Depth", 7.0f); },
       {"Value (7.00000) converted from 3.5 outside acceptable range (0.0 - 5.0) for Depth" +
        tail}},
  };
  housekeeping.group = "HEC-RAS Data        ";  // held blank-filled, cited trimmed
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE("case " + std::to_string(k));
    // Must precede the call, which picks its text by the catalogue in force.
    housekeeping.catalogue = cases[k].catalogue;
    cases[k].issue();
    // Whole lists are compared, so an empty expectation proves that nothing was written. Long
    // texts are expected in one piece; line breaks are the other test's concern.
    EXPECT_EQ(Written(), cases[k].expected);
  }
}

}  // namespace
