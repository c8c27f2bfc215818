/*
 * Sends mouse and key input to whatever widget really lies under a point, so a covered target is
 * noticed. WidgetReached makes that lookup; HandClick and HandDrag send to the widget it returns,
 * while HandDoubleClick uses it as a check and hands its events to the window. The short waits run
 * the event loop between steps.
 */
#include "support/HandInput.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace syltest {

// On entry `at` is in w's coordinates, on return in those of the returned widget, so the two must
// be used together. Reaching w or a descendant is fine; another widget records a failure, yet the
// input still goes there.
QWidget* WidgetReached(QWidget* w, QPoint& at) {
  QWidget* window = w->window();
  const QPoint inWindow = w->mapTo(window, at);
  QWidget* reached = window->childAt(inWindow);
  if (!reached) reached = window;
  if (reached != w && !w->isAncestorOf(reached))
    ADD_FAILURE() << "a press at (" << at.x() << ", " << at.y() << ") of " << w->metaObject()->className() << " \""
                  << w->objectName().toStdString() << "\" reaches " << reached->metaObject()->className() << " \""
                  << reached->objectName().toStdString() << "\"";
  at = reached->mapFrom(window, inWindow);
  return reached;
}

void HandClick(QWidget* w, QPoint at, Qt::MouseButton button) {
  // A null QPoint is (0, 0), so a press on the very corner cannot be asked for: it becomes the
  // centre.
  if (at.isNull()) at = w->rect().center();
  QWidget* target = WidgetReached(w, at);
  QTest::mousePress(target, button, {}, at);
  QTest::qWait(50);
  QTest::mouseRelease(target, button, {}, at);
  QTest::qWait(1);
}

void TypeIntoCell(QAbstractItemView* view, int row, int col, const QString& text) {
  const QModelIndex at = view->model()->index(row, col);
  // Scrolling comes first because visualRect depends on the scroll position.
  view->scrollTo(at);
  HandClick(view->viewport(), view->visualRect(at).center());
  QCoreApplication::processEvents();
  QTest::keyClicks(view, text);
  QTest::keyClick(view, Qt::Key_Tab);
  QCoreApplication::processEvents();
}

void HandDoubleClick(QWidget* w, QPoint at) {
  if (at.isNull()) at = w->rect().center();
  // The lookup rewrites its point, so it gets a copy: the mappings below need `at` in w's
  // coordinates.
  QPoint reached = at;
  WidgetReached(w, reached);
  QWidget* window = w->window();
  // A press may close the window and destroy its handle; the QPointer then turns null, and the
  // loop stops.
  QPointer<QWindow> handle = window->windowHandle();
  ASSERT_NE(nullptr, handle) << "the window is not shown";
  const QPointF local = w->mapTo(window, at);
  const QPointF global = w->mapToGlobal(at);
  // The clicks' times, on the clock QTest keeps for its events: far enough from the last press
  // that the first press is a single one, then 50 ms apart.
  int time = QTest::lastMouseTimestamp + QTest::mouseDoubleClickInterval;
  // With the first press at t, its release is at t+50, the second press at t+100 and the last
  // release at t+150.
  for (int press = 0; press < 2; ++press) {
    qt_handleMouseEvent(handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, time);
    QTest::qWait(50);
    time += 50;
    if (!handle) return;
    qt_handleMouseEvent(handle, local, global, {}, Qt::LeftButton, QEvent::MouseButtonRelease, {}, time);
    QTest::qWait(press == 0 ? 50 : 1);
    time += 50;
    if (!handle) return;
  }
  QTest::lastMouseTimestamp = time + QTest::mouseDoubleClickInterval;
}

void HandDrag(QWidget* w, QPoint from, const std::vector<QPoint>& path) {
  QPoint at = from;
  QWidget* target = WidgetReached(w, at);
  // If (5, 5) of w lies on a child placed at (2, 3), `at` becomes (3, 2) and the shift (-2, -3).
  // Moves keep going to the widget that took the press.
  const QPoint shift = at - from;  // from w's coordinates to the target's
  QTest::mousePress(target, Qt::LeftButton, {}, at);
  QTest::qWait(50);
  for (const QPoint& p : path) {
    QTest::mouseMove(target, p + shift);
    QTest::qWait(10);
  }
  QTest::mouseRelease(target, Qt::LeftButton, {}, (path.empty() ? from : path.back()) + shift);
  QTest::qWait(1);
}

}  // namespace syltest
