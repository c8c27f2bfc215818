// Mouse input as a hand gives it: the button pressed, held for about 50 ms while the event
// loop runs, then released. Focus hand-offs and deferred calls run in between, as they do for
// a user.
#pragma once
#include <QPoint>

class QWidget;

namespace syltest {

// Presses the left button at `at` (the widget's centre by default), waits, releases.
void HandClick(QWidget* w, QPoint at = QPoint());

}  // namespace syltest
