#include "sections/damdesign/DamDesignWindow.h"

#include <QEvent>

namespace syl {

void DamDesignWindow::changeEvent(QEvent* e) {
  EntryWindow::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void DamDesignWindow::showEvent(QShowEvent* e) {
  EntryWindow::showEvent(e);
  Form_Activate();
}

}  // namespace syl

#include "moc_DamDesignWindow.cpp"
