// Control arrays: the members of a window's numbered controls (txtInp(5), Opt1(13)), by index.
// A window fills an array once while it builds its controls; afterwards every index it asks for
// must exist. Asking for a missing member is a programming error: debug builds stop on it at
// the line that asked, instead of carrying on with a null control.
#pragma once
#include <cassert>
#include <initializer_list>
#include <map>
#include <utility>

namespace syl {

template <typename T>
class ControlArray {
 public:
  using Members = std::map<int, T*>;

  ControlArray() = default;
  ControlArray(std::initializer_list<std::pair<const int, T*>> members) : members_(members) {}

  // Makes `control` member `index` (once, while the window is built); returns it.
  T* add(int index, T* control) {
    assert(control && "a control array member is a control");
    assert(!members_.count(index) && "a control array index is given once");
    members_[index] = control;
    return control;
  }

  // Member `index`, which must exist.
  T* operator[](int index) const { return at(index); }
  T* at(int index) const {
    auto it = members_.find(index);
    assert(it != members_.end() && "no control at this index of the control array");
    return it == members_.end() ? nullptr : it->second;
  }
  // Member `index`, or nullptr where the array has none: for callers that ask on purpose
  // whether a member exists.
  T* find(int index) const {
    auto it = members_.find(index);
    return it == members_.end() ? nullptr : it->second;
  }
  bool contains(int index) const { return members_.count(index) != 0; }
  int size() const { return static_cast<int>(members_.size()); }

  // Members in index order, as (index, control) pairs.
  typename Members::const_iterator begin() const { return members_.begin(); }
  typename Members::const_iterator end() const { return members_.end(); }

 private:
  Members members_;
};

}  // namespace syl
