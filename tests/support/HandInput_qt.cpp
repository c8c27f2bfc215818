#include "support/HandInput.h"

#include <QTest>
#include <QWidget>

namespace syltest {

void HandClick(QWidget* w, QPoint at) {
  QTest::mousePress(w, Qt::LeftButton, {}, at);
  QTest::qWait(50);
  QTest::mouseRelease(w, Qt::LeftButton, {}, at);
  QTest::qWait(1);
}

void HandDrag(QWidget* w, QPoint from, const std::vector<QPoint>& path) {
  QTest::mousePress(w, Qt::LeftButton, {}, from);
  QTest::qWait(50);
  for (const QPoint& p : path) {
    QTest::mouseMove(w, p);
    QTest::qWait(10);
  }
  QTest::mouseRelease(w, Qt::LeftButton, {}, path.empty() ? from : path.back());
  QTest::qWait(1);
}

}  // namespace syltest
