// Reading and writing numbers the way the input file and the entry boxes hold them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace syl {

// True when the text, after optional blanks on either side, is an optional sign,
// digits with at most one decimal point (at least one digit), and an optional
// exponent ("E" or "D", optional sign, digits).
bool IsNumeric(std::string_view text);

// The number a numeric text holds, or nothing when the text is not numeric.
std::optional<double> ParseNumber(std::string_view text);

// Leading-number reading: blanks are skipped anywhere before and inside the number,
// the longest numeric prefix is read and the rest ignored; 0 when no number leads.
double LeadingNumber(std::string_view text);

// Leading-number reading that stops at the first blank inside the number: blanks before it
// are skipped, then the longest numeric prefix is read ("1 5" reads 1); 0 when none leads.
double LeadingNumberUnspaced(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double x);

// `x` rounded to `decimals` places (a half to the even neighbour) in its shortest decimal text,
// never in exponent form: 1.5, 2, 0.00001. "NaN" or "Infinity" for a value that is not finite.
std::string FormatRounded(double x, int decimals);

// The widest text a computed result box shows: the ten columns of a record field.
constexpr size_t kResultBoxLength = 10;

// What a computed result box shows for the value x: `text`, the value written, when x is a
// finite number and the text fits the box; empty otherwise, as for a result that has no value.
std::string FitResultBox(double x, std::string text);

// What a computed result box shows for x rounded to `decimals` places (a half to the even
// neighbour): the plain decimal text of the rounded value without trailing zeros (0.3, 1.613,
// 27), or empty when it is not finite or does not fit the box.
std::string ResultBoxText(double x, int decimals);

// The general text form of a number: up to `digits` significant digits, no trailing
// zeros, a leading "-" only, scientific form ("1E-05", "1.5E+16") for very small or
// very large magnitudes.
std::string FormatGeneral(double x, int digits = 15);

// Trims blanks (spaces and tabs) from both ends.
std::string Trim(std::string_view text);
// The text without its leading and trailing blanks, as a view into it.
std::string_view TrimmedView(std::string_view text);
// Whether the text holds nothing but blanks.
inline bool IsBlankText(std::string_view text) { return TrimmedView(text).empty(); }
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string ToUpper(std::string_view text);
// Whether the two texts are equal when both are upper-cased (ToUpper).
bool SameNoCase(std::string_view a, std::string_view b);

}  // namespace syl
