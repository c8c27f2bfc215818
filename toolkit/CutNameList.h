// The names a message lists, joined by ", " and cut after the first few with ", ...".
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace syl {

class CutNameList {
 public:
  // A message names this many at most.
  static constexpr std::size_t kNamed = 20;

  explicit CutNameList(std::size_t limit = kNamed) : limit_(limit) {}

  // Adds a name: joined by ", " while the text holds anything, the first past the limit as
  // ", ..." and every later one not at all. Every name counts.
  void add(std::string_view name);

  const std::string& text() const { return text_; }
  // Whether the text holds anything yet: an empty name added first adds nothing to it.
  bool hasText() const { return !text_.empty(); }
  // The names added, those past the cut included.
  std::size_t count() const { return count_; }

 private:
  std::size_t limit_;
  std::size_t count_ = 0;
  std::string text_;
};

}  // namespace syl
