#include "toolkit/DataItems.h"

namespace syl {

namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool DataItemReader::next(std::string& item) {
  item.clear();
  for (;;) {
    if (!haveLine_) {
      if (!in_.next(line_)) return false;
      haveLine_ = true;
      pos_ = 0;
      afterComma_ = false;
    }
    while (pos_ < line_.size() && IsBlankChar(line_[pos_])) ++pos_;
    if (pos_ >= line_.size()) {
      haveLine_ = false;
      if (afterComma_) return true;  // an empty item before the line end
      continue;
    }
    break;
  }
  if (line_[pos_] == '"') {
    size_t close = line_.find('"', pos_ + 1);
    if (close == std::string::npos) {
      item.assign(line_, pos_ + 1);
      haveLine_ = false;
      return true;
    }
    item.assign(line_, pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
  } else {
    size_t comma = line_.find(',', pos_);
    item.assign(line_, pos_, comma == std::string::npos ? std::string::npos : comma - pos_);
    pos_ = comma == std::string::npos ? line_.size() : comma;
  }
  // Whatever stands between the item and its separator is not part of any item.
  size_t comma = line_.find(',', pos_);
  if (comma == std::string::npos) {
    haveLine_ = false;
  } else {
    pos_ = comma + 1;
    afterComma_ = true;
  }
  return true;
}

}  // namespace syl
