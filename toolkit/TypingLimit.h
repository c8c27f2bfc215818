// A limit on what the user types or pastes into a box, for boxes whose text goes into a file
// where a longer text or some character would spoil the layout (a double quote in a quoted
// item). Text the window puts into the box itself (a name read from a file) is shown whole, and
// the user's edits of such a longer text are not held to the limit: what writes it checks it.
#pragma once
#include <string>

class QLineEdit;

namespace syl {

// From now on the box takes at most maxChars characters as typed or pasted (0: no limit; a
// paste that would pass it is refused) and none of the characters of `refused` (a paste drops
// them, keeping the rest).
void LimitTyping(QLineEdit* box, int maxChars, const std::string& refused = {});

}  // namespace syl
