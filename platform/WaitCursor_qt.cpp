#include <QApplication>
#include <QCursor>

#include "platform/ProcessRunner.h"

namespace syl {

WaitCursor::WaitCursor() {
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  // The editor waits without its event loop: let the window system take the pointer now,
  // leaving the user's input queued.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace syl
