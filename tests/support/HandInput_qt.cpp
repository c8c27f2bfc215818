#include "support/HandInput.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace syltest {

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
  if (at.isNull()) at = w->rect().center();
  QWidget* target = WidgetReached(w, at);
  QTest::mousePress(target, button, {}, at);
  QTest::qWait(50);
  QTest::mouseRelease(target, button, {}, at);
  QTest::qWait(1);
}

void HandDrag(QWidget* w, QPoint from, const std::vector<QPoint>& path) {
  QPoint at = from;
  QWidget* target = WidgetReached(w, at);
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
