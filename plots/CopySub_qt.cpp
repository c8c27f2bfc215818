/*
 * Paints a widget or a ready image onto a white bitmap, puts that bitmap on the clipboard and
 * hands the same one back. GraphBitmapSize or SchematicBitmapSize decides how large it is. The
 * widget form of CopyTopoToClipboard only renders its picture and measures the window's frame,
 * then leaves the rest to the image form.
 */
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QWidget>

#include "plots/CopySub.h"
#include "plots/PlotInteraction.h"

namespace syl {

namespace {

constexpr double kTwipsPerPixel = 15.0;

void PutOnClipboard(const QImage& bitmap) {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();
  clipboard->setImage(bitmap);
}

}  // namespace

QImage CopyToClipboard(QWidget* picture) {
  if (!picture) return QImage();
  const BitmapSize size = GraphBitmapSize(picture->width() * kTwipsPerPixel, picture->height() * kTwipsPerPixel,
                                          kTwipsPerPixel, kTwipsPerPixel);
  if (size.width <= 0 || size.height <= 0) return QImage();
  QImage bitmap(size.width, size.height, QImage::Format_RGB32);
  // A new QImage holds uninitialised memory, and the painting need not cover all of it.
  bitmap.fill(Qt::white);
  picture->render(&bitmap, QPoint(0, 0), QRegion(0, 0, size.width, size.height));
  PutOnClipboard(bitmap);
  return bitmap;
}

QImage CopyTopoToClipboard(const QImage& topo, double windowWidthTwips, double windowHeightTwips) {
  const BitmapSize size = SchematicBitmapSize(windowWidthTwips, windowHeightTwips, kTwipsPerPixel, kTwipsPerPixel);
  if (size.width <= 0 || size.height <= 0) return QImage();
  QImage bitmap(size.width, size.height, QImage::Format_RGB32);
  bitmap.fill(Qt::white);
  {
    // The painter has its own block so that it has finished with the bitmap before the clipboard
    // gets it.
    QPainter p(&bitmap);
    p.drawImage(0, 0, topo);
  }
  PutOnClipboard(bitmap);
  return bitmap;
}

QImage CopyTopoToClipboard(QWidget* topoPic, const QWidget* window) {
  if (!topoPic || !window) return QImage();
  const QSize outer = window->frameGeometry().size();
  QImage topo(topoPic->size(), QImage::Format_RGB32);
  topo.fill(Qt::white);
  topoPic->render(&topo);
  return CopyTopoToClipboard(topo, outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel);
}

}  // namespace syl
