#include "sections/damdesign/DamDesignWindow.h"

#include <QEvent>
#include <QListWidget>

#include "controller/frmMain.h"

namespace syl {

void DamDesignWindow::changeEvent(QEvent* e) {
  EntryWindow::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void DamDesignWindow::showEvent(QShowEvent* e) {
  EntryWindow::showEvent(e);
  Form_Activate();
}

bool DamDesignWindow::SectionMarked(int section) {
  frmMain* main = frmMain::instance();
  if (!main || !main->CurrentLst || main->CurrentLst->count() <= section - 1) return false;
  return main->CurrentLst->item(section - 1)->text().startsWith('X');
}

}  // namespace syl

#include "moc_DamDesignWindow.cpp"
