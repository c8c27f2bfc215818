// The record field writer, the entry checks and the field colours every entry window shares.
#pragma once
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace syl {

// Field colours as colour words (red in the low byte, then green, then blue).
namespace Colour {
constexpr int Red = 255;
constexpr int Yellow = 65535;
constexpr int Cyan = 16776960;
constexpr int White = 16777215;
constexpr int Green = 65280;
}  // namespace Colour

// The text a field of `width` columns holds for `value`: a real number's trimmed, with a
// trailing "." where AddDecimalPoint adds one (a number that reads the same with it); any other
// value as it stands, leading blanks and all.
std::string FieldText(std::string_view value, int width, bool isReal);

// Appends value as a field of `width` columns: its FieldText, left-justified, blank-padded.
// The one field step of every fixed-column writer of the program, which neither cuts a value
// nor moves the fields after it: no writer hands it a value wider than its columns (a value
// from outside the program is fitted first, FitNumberField, or refused with a message). One
// that did is a broken rule: it stops the process where StopOnBrokenRule is on (the tests and
// the fuzz targets); elsewhere AddField throws FieldTooWide, the line is left as it was, and
// the write that built it stops before its file is replaced.
void AddField(std::string& line, std::string_view value, int width, bool isReal);
void AddField(std::string& line, double value, int width, bool isReal);

// A value that reached the field step wider than its columns, where the process does not stop
// on it. It leaves the write that built it, whose ReplacingWriter then leaves the file as it
// was; what catches it tells the user (what(): the message, naming the section and the value)
// and reports the write as not done: an entry window's Accept keeps the window open with its
// entries, the save keeps the old input file.
class FieldTooWide : public std::exception {
 public:
  FieldTooWide(std::string value, int width, int section);
  const std::string& value() const { return value_; }
  int width() const { return width_; }
  // The section whose line was being built (WritingSection), 0 when none was named.
  int section() const { return section_; }
  // 'The value "..." is wider than its 10 columns of the STREAM REACH section.'
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string value_;
  int width_;
  int section_;
  std::string message_;
};

// Names the section whose lines are built while it lives, for FieldTooWide's message: a writer
// of a section (or what calls a writer of lines of no one section) makes one; the innermost
// counts.
class WritingSection {
 public:
  explicit WritingSection(int section);
  ~WritingSection();
  WritingSection(const WritingSection&) = delete;
  WritingSection& operator=(const WritingSection&) = delete;

 private:
  int outer_;
};

// The value to hand AddField for a number read from a user's data file, so that it stands in
// its `width` columns as the same number: the value itself when its FieldText fits; else the
// number in fewer characters, in plain decimal form rounded to as many decimals as fit, where
// that is the same single-precision number the model reads it as ("77.500" gives "77.5",
// "80.000" "80", "3.4512345678" in 10 columns "3.45123457"). Nothing when no such text fits:
// a text that is no number, or one whose digits that count would be lost ("77.555" in 5
// columns, "123456789012" in 10).
std::optional<std::string> FitNumberField(std::string_view value, int width, bool isReal);

void AddDecimalPoint(std::string& text, int width);
void PadRight(int width, std::string& text);

void CheckTextLength(int minLen, int maxLen, std::string_view text, bool& ok, std::string& result);
void CheckInteger(bool allowBlank, int min, int max, std::string_view text, bool& ok, int& value);
void CheckMinimum(bool allowBlank, double min, std::string_view text, bool& ok);
void CheckAboveMinimum(bool allowBlank, double min, std::string_view text, bool& ok);
void CheckNumeric(bool allowBlank, std::string_view text, bool& ok);
void CheckRange(bool allowBlank, double min, double max, std::string_view text, bool& ok);

// The one colour rule of entry boxes (CheckField in toolkit/FieldCheck.h applies it): red when
// the hard check refused the text, else blankColour for a blank text, yellow outside the usual
// range, cyan inside.
int FieldColour(std::string_view text, bool hardOk, bool usualOk, int blankColour = Colour::White);

// Lists of names kept free of duplicates (compared trimmed and without regard to case).
// Adds the trimmed item unless it is blank or already listed. One look through the list: to add
// many names, use UniqueNames.
void AddUniqueItem(std::vector<std::string>& list, std::string_view item);

// Adds names to a list as AddUniqueItem does, keeping a hash set of the listed names (trimmed,
// upper-cased) so that building a list of n names takes time in proportion to n. The set is
// built from what the list holds when the UniqueNames is made; add to the list only through it
// while it lives.
class UniqueNames {
 public:
  explicit UniqueNames(std::vector<std::string>& list);
  // AddUniqueItem; true when the item was added.
  bool add(std::string_view item);
  // Removes the first entry whose key (trimmed, upper-cased) is key's; false when none is.
  bool removeKey(std::string_view key);

 private:
  std::vector<std::string>& list_;
  std::unordered_set<std::string> keys_;
};
// Removes the first entry equal to text exactly; false when none is equal.
bool RemoveListItem(std::vector<std::string>& list, std::string_view text);

}  // namespace syl
