// The output code groups of the record windows: a one-column code chosen among three options,
// Yes, No and Blank, which stand for the codes "Y", "N" and " ". Group g (counted from 1) is made
// of the options numbered 3g-2 (Yes), 3g-1 (No) and 3g (Blank) of the window's Opt1.
#pragma once
#include <string>
#include <string_view>

namespace syl {

constexpr int kCodeOptions = 3;  // Yes, No, Blank
constexpr int kBlankOption = 2;

// The option (0 Yes, 1 No, 2 Blank) a stored code chooses, by its first character upper-cased:
// "Y" Yes, "N" No, an empty code or a blank Blank; -1 for any other letter, which no option
// stands for.
int CodeOption(std::string_view code);
// The code option k (0-2) stands for: 'Y', 'N' or ' '.
char OptionCode(int option);
// The text a code group's choice `code` ('Y', 'N', or ' ' for Blank) stores over a record's
// code `stored`: the letter, except that Blank leaves a code already blank as it is, since every
// blank code is written alike. A record shown and stored back unchanged so keeps its texts.
std::string StoredCode(char code, std::string_view stored);
// The Opt1 index of option k (0-2) of group g.
constexpr int CodeOptionIndex(int group, int option) { return 3 * group - 2 + option; }

}  // namespace syl
