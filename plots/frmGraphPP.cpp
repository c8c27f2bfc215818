/*
 * Holds the picture of a plot in one window that is made on demand and deleted on closing, after
 * which Loaded makes a fresh one.
 */
#include "plots/frmGraphPP.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>

namespace syl {

namespace {
// QPointer turns null by itself when the window is deleted; a plain pointer would be left pointing
// at freed memory.
QPointer<frmGraphPP> gPreview;
}

frmGraphPP* frmGraphPP::Loaded() {
  if (!gPreview) gPreview = new frmGraphPP;
  return gPreview;
}

bool frmGraphPP::IsLoaded() { return !gPreview.isNull(); }

frmGraphPP::frmGraphPP()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
  setObjectName("frmGraphPP");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Print Preview");
  menuBar = new QMenuBar(this);
  mnuFile = menuBar->addMenu("&File");
  mnuFile->setObjectName("mnuFile");
  mnuExit = mnuFile->addAction("E&xit");
  mnuExit->setObjectName("mnuExit");
  connect(mnuExit, &QAction::triggered, this, &frmGraphPP::mnuExit_Click);

  GraphicsPicture = new QLabel(this);
  GraphicsPicture->setObjectName("GraphicsPicture");
  GraphicsPicture->setAutoFillBackground(true);
  QPalette white = GraphicsPicture->palette();
  white.setColor(QPalette::Window, Qt::white);
  GraphicsPicture->setPalette(white);
  GraphicsPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  move(0, 0);
}

void frmGraphPP::ShowPicture(const QImage& picture, QSize size) {
  // The window has no layout, so the bar is placed by hand, with the height from its size hint.
  const int top = menuBar->sizeHint().height();
  menuBar->setGeometry(0, 0, size.width(), top);
  GraphicsPicture->setPixmap(QPixmap::fromImage(picture));
  // The label takes the picture's size, not the window's: what reaches past the window's edge is
  // cut off, and the menu's height counts within size.
  GraphicsPicture->setGeometry(0, top, picture.width(), picture.height());
  setFixedSize(size);
  move(0, 0);
}

void frmGraphPP::mnuExit_Click() { close(); }

}  // namespace syl
