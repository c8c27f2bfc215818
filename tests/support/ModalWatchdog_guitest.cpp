/*
 * Tests the helpers that keep a modal dialog from hanging a test. EXPECT_NONFATAL_FAILURE passes
 * when its block raises one failure with the given text.
 */
#include <QDialog>
#include <QTest>
#include <chrono>

#include <gtest/gtest-spi.h>

#include "support/GuiTest.h"

namespace {

using namespace std::chrono_literals;

// Nothing answers this dialog, so exec returns through the watchdog.
TEST(ModalWatchdog, ClosesADialogLeftOpenAndFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        QDialog dialog;
        dialog.setWindowTitle("left open");
        syltest::ModalWatchdog watchdog(200ms);
        EXPECT_EQ(QDialog::Rejected, dialog.exec());
      },
      "modal window \"left open\" (QDialog) was still open after");
}

TEST(ModalWatchdog, AnswersADialogOnceShownOrFailsWhenNoneShows) {
  QDialog dialog;
  bool shown = false;
  // Registered before exec, which blocks until the dialog closes.
  syltest::WhenModalShown<QDialog>([&](QDialog* d) {
    shown = d->isVisible();
    d->accept();
  });
  EXPECT_EQ(QDialog::Accepted, dialog.exec());
  EXPECT_TRUE(shown);

  // The 300 ms wait outlasts the 100 ms limit, so the failure falls inside the block.
  EXPECT_NONFATAL_FAILURE(
      {
        syltest::WhenModalShown<QDialog>([](QDialog* d) { d->accept(); }, 100ms);
        QTest::qWait(300);
      },
      "the dialog to answer did not show within 100 ms");
}

}  // namespace
