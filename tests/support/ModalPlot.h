// Looking at the plot window a command shows modally.
#pragma once
#include <functional>

namespace syl {
class frmIO_Plots;
}

namespace syltest {

// Runs `open`, which shows the plot window and returns once it is closed. When the plot is shown
// and exposed, `check` looks at it and the plot is closed as the user would; a plot that stays
// open is closed after five seconds. True when the plot was shown and checked; `timedOut`, when
// given, tells whether the time limit closed it.
bool CheckModalPlot(const std::function<void()>& open, const std::function<void(syl::frmIO_Plots*)>& check,
                    bool* timedOut = nullptr);

}  // namespace syltest
