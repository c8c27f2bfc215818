/*
 * Builds the frame the small dialogs share and delivers their result only after closing, working
 * from a local copy of the window pointer.
 */
#include "sections/damdesign/PshDialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "sections/damdesign/frmPSH.h"
#include "toolkit/EntryWindow.h"

namespace syl {

PshDialog::PshDialog(frmPSH* psh, const char* name, const char* title) : QDialog(psh), psh_(psh) {
  setObjectName(name);
  setWindowTitle(title);
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  outer_ = new QVBoxLayout(this);
  grid_ = new QGridLayout;
  grid_->setHorizontalSpacing(10);
  outer_->addLayout(grid_);
}

void PshDialog::addOkButton() {
  cmdOK = MakeButton(this, "cmdOK", "OK", 100);
  outer_->addWidget(cmdOK, 0, Qt::AlignRight);
  connect(cmdOK, &QPushButton::clicked, this, &PshDialog::cmdOK_Click);
}

void PshDialog::handBack(const std::function<void(frmPSH& psh)>& give) {
  // Copied before close(), after which WA_DeleteOnClose may take the dialog and its members away;
  // the QPointer turns null if the window goes.
  QPointer<frmPSH> psh = psh_;
  close();
  if (!psh) return;
  give(*psh);
  psh->show();
  psh->raise();
  psh->activateWindow();
}

}  // namespace syl

#include "moc_PshDialog.cpp"
