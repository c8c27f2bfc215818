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

}  // namespace syltest
