// The items of the user's small data files (local land uses, local soils): one entry a line,
// each item quoted ("Open Space") or bare (61), separated by commas.
#pragma once
#include <string>

#include "toolkit/FileOps.h"

namespace syl {

// Reads the items of such a file in sequence. An item is the text between two double quotes
// or, when it does not begin with one (blanks before it are skipped), the text up to the next
// comma or line end. Commas and line ends both separate items, so an entry's items may spread
// over lines; a line that holds nothing where an item would begin is no item. A missing or
// unreadable file has no items.
class DataItemReader {
 public:
  explicit DataItemReader(const std::string& path) : in_(path) {}

  // The next item; false at the end of the file.
  bool next(std::string& item);

 private:
  LineReader in_;
  std::string line_;
  size_t pos_ = 0;
  bool haveLine_ = false;
  bool afterComma_ = false;
};

// The text between two double quotes, as the data files hold a quoted item.
inline std::string QuotedItem(const std::string& text) { return "\"" + text + "\""; }

}  // namespace syl
