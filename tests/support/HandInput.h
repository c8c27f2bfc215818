// Mouse input as a hand gives it: the button pressed, held for about 50 ms while the event
// loop runs, then released. Focus hand-offs and deferred calls run in between, as they do for
// a user.
//
// The events go where a real press at that point arrives: to the deepest visible widget under
// it in the window (QWidget::childAt), which for a table, its heading, a list or a scroll area
// is a viewport, never the widget around it. A point at which a real press would reach neither
// the widget named nor a widget inside it fails the test.
#pragma once
#include <Qt>
#include <QPoint>
#include <vector>

class QAbstractItemView;
class QString;
class QWidget;

namespace syltest {

// Presses `button` at `at` of `w` (its centre by default), waits, releases.
void HandClick(QWidget* w, QPoint at = QPoint(), Qt::MouseButton button = Qt::LeftButton);

// Double-clicks the left button at `at` of `w` (its centre by default) as a hand does: press,
// release, press, release, about 50 ms apart. The events enter through the window system, as the
// screen's do: Qt turns the second press into a double-click, and a popup that the first press
// opened takes the second press where it covers the point, or closes at a press outside it.
void HandDoubleClick(QWidget* w, QPoint at = QPoint());

// Presses the left button at `from`, waits, moves through `path` with the button held (a short
// wait at each point) and releases at the last point of the path (at `from` when it is empty).
// As with a real mouse, the moves and the release go to the widget that took the press.
void HandDrag(QWidget* w, QPoint from, const std::vector<QPoint>& path);

// Clicks cell (row, col) of `view` (0-based, scrolled into sight first) as a hand does, types
// `text` into it and presses Tab, letting the event loop run after each step.
void TypeIntoCell(QAbstractItemView* view, int row, int col, const QString& text);

// The widget a real press at `at` of `w` reaches, and `at` in its coordinates.
QWidget* WidgetReached(QWidget* w, QPoint& at);

}  // namespace syltest
