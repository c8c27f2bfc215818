/*
 * Works on a modal plot from two timers, which fire in the event loop that runs while `open`
 * blocks. One polls for an exposed plot window, checks it and closes it; the other closes any plot
 * left after five seconds.
 */
#include "support/ModalPlot.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "plots/frmIO_Plots.h"
#include "support/GuiTest.h"

namespace syltest {

bool CheckModalPlot(const std::function<void()>& open, const std::function<void(syl::frmIO_Plots*)>& check,
                    bool* timedOut) {
  bool checked = false;
  bool late = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    syl::frmIO_Plots* w = VisibleWindow<syl::frmIO_Plots>();
    if (checked || !w || !w->windowHandle() || !w->windowHandle()->isExposed()) return;
    // Set before the check, which may itself run the event loop and let this timer fire again.
    checked = true;
    check(w);
    w->close();
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    late = true;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* w = qobject_cast<syl::frmIO_Plots*>(t)) w->close();
  });
  poll.start();
  watchdog.start(5000);
  open();
  poll.stop();
  watchdog.stop();
  if (timedOut) *timedOut = late;
  return checked;
}

std::optional<syl::PlotRequest> ShownPlotRequest(const std::function<void()>& open) {
  std::optional<syl::PlotRequest> seen;
  // The request is stored during the check, as the window is closed right after it.
  CheckModalPlot(open, [&](syl::frmIO_Plots* p) { seen = p->Request(); });
  return seen;
}

}  // namespace syltest
