// Where windows open under a real window manager. The check needs an X display with a window
// manager (tools/check-window-placement runs it under Xvfb with openbox); offscreen it is skipped.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

#include "platform/Forms.h"

namespace {

TEST(WindowPlacement, FrameOpensAtTheTopLeftOfTheAvailableArea) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display with a window manager";
  const QPoint corner = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
  auto form = std::make_unique<QLabel>("a window placed by the editor");
  form->setWindowTitle("Placement");
  form->resize(320, 200);

  // First shown, shown again after the user moved it, and shown again after it was hidden.
  for (const char* when : {"first", "moved", "hidden"}) {
    SCOPED_TRACE(when);
    if (std::string(when) == "moved") form->move(corner + QPoint(300, 200));
    if (std::string(when) == "hidden") form->hide();
    syl::ShowFormTopLeft(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), 5000));
    // The manager decorates the window after mapping it; wait until the frame is there.
    QTRY_VERIFY_WITH_TIMEOUT(form->frameGeometry() != form->geometry(), 5000);
    QTest::qWait(200);
    EXPECT_EQ(corner, form->frameGeometry().topLeft());
  }
}

}  // namespace
