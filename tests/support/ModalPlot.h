// Looking at the plot window a command shows modally.
#pragma once
#include <functional>
#include <optional>

#include "plots/PlotRequest.h"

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
// The request of the plot window `open` shows (closed as CheckModalPlot closes it); none when no
// plot was shown.
std::optional<syl::PlotRequest> ShownPlotRequest(const std::function<void()>& open);

}  // namespace syltest
