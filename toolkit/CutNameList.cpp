/*
 * Builds the text as names arrive: with limit 2, A, B, C, D give "A, B, ...".
 */
#include "toolkit/CutNameList.h"

namespace syl {

void CutNameList::add(std::string_view name) {
  ++count_;
  if (count_ <= limit_) {
    if (!text_.empty()) text_ += ", ";
    text_ += name;
  } else if (count_ == limit_ + 1) {
    text_ += ", ...";
  }
}

}  // namespace syl
