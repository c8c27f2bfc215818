// Option buttons answer a change of choice. A click on the option that is already chosen
// leaves the group as it was, so it sets nothing off: the window's choice handler runs only
// when the user makes another option of the group the chosen one.
#pragma once
#include <functional>

#include "toolkit/ControlArray.h"

class QAbstractButton;
class QObject;

namespace syl {

// Runs `chosen` when the user makes `option` the chosen option of its group, by a click, the
// space bar or an arrow key; a click or key on the option already chosen runs nothing, nor
// does the program setting the option. `context` ends the connection when it goes.
void OnOptionChosen(QAbstractButton* option, QObject* context, std::function<void()> chosen);

// The same for every member of an array of options, `chosen` taking the member's index.
template <typename T>
void OnOptionChosen(const ControlArray<T>& options, QObject* context, const std::function<void(int)>& chosen) {
  for (const auto& [index, option] : options) {
    const int i = index;
    OnOptionChosen(option, context, [chosen, i] { chosen(i); });
  }
}

}  // namespace syl
