// Mouse input as a hand gives it: the button pressed, held for about 50 ms while the event
// loop runs, then released. Focus hand-offs and deferred calls run in between, as they do for
// a user.
#pragma once
#include <QPoint>
#include <vector>

class QWidget;

namespace syltest {

// Presses the left button at `at` (the widget's centre by default), waits, releases.
void HandClick(QWidget* w, QPoint at = QPoint());

// Presses the left button at `from`, waits, moves through `path` with the button held (a short
// wait at each point) and releases at the last point of the path (at `from` when it is empty).
void HandDrag(QWidget* w, QPoint from, const std::vector<QPoint>& path);

}  // namespace syltest
