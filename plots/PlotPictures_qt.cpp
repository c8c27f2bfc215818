/*
 * Paints the toolbar pictures and the zoom cursor with vector strokes on a transparent pixmap, 16
 * pixels square or 32 for the cursor. ImageListPicture picks the drawing by index and builds it
 * from the shared helpers for pages, lenses and signs. Later shapes cover earlier ones, so the
 * order of the calls is part of each picture.
 */
#include <QPainter>
#include <QPainterPath>

#include "plots/PlotPictures.h"

namespace syl {

namespace {

const QColor kInk(32, 32, 32);
const QColor kPaper(255, 255, 255);
const QColor kBlueDisk(40, 70, 160);
const QColor kLens(200, 230, 255);

void Page(QPainter& p, QRectF r) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawRect(r);
  p.setPen(QPen(QColor(120, 120, 120), 1));
  // Text lines start 3 below the top edge and stop short of the bottom one: a page from 0.5 to
  // 13.5 gets five, at 3.5 to 11.5.
  for (double y = r.top() + 3; y < r.bottom() - 1; y += 2) p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// A magnifier whose lens of radius r is centred at c, its handle towards the lower right.
void Magnifier(QPainter& p, QPointF c, double r, double handle) {
  // The handle is drawn before the lens so that the filled lens hides its inner end. The factor
  // 0.7 is close to the cosine of 45 degrees, which starts the handle at the rim.
  p.setPen(QPen(QColor(90, 60, 30), r / 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 0.7 + handle, r * 0.7 + handle));
  p.setPen(QPen(kInk, std::max(1.0, r / 4)));
  p.setBrush(kLens);
  p.drawEllipse(c, r, r);
}

void Sign(QPainter& p, QPointF c, double half, bool plus) {
  p.setPen(QPen(kInk, 1.5));
  p.drawLine(c - QPointF(half, 0), c + QPointF(half, 0));
  if (plus) p.drawLine(c - QPointF(0, half), c + QPointF(0, half));
}

}  // namespace

QPixmap ImageListPicture(int index) {
  if (index < 1 || index > 10 || index == 8 || index == 9) return QPixmap();
  const int size = index == 10 ? 32 : 16;
  QPixmap pm(size, size);
  // A new pixmap has undefined contents, so it is cleared before anything is painted.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case 1: {  // a disk: body, shutter and label
      p.setPen(QPen(kInk, 1));
      p.setBrush(kBlueDisk);
      // The half-pixel corners centre the 1-wide pen on whole pixels, which keeps the edges sharp
      // under antialiasing.
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(kPaper);
      p.drawRect(QRectF(3.5, 9.5, 9, 5));
      break;
    }
    case 2:  // a page under a magnifier
      Page(p, QRectF(1.5, 0.5, 10, 13));
      Magnifier(p, QPointF(9, 9), 3.5, 3);
      break;
    case 3: {  // a printer with a sheet coming out
      p.setPen(QPen(kInk, 1));
      p.setBrush(kPaper);
      p.drawRect(QRectF(4.5, 0.5, 7, 5));
      p.setBrush(QColor(170, 170, 170));
      p.drawRect(QRectF(0.5, 5.5, 15, 6));
      p.setBrush(kPaper);
      p.drawRect(QRectF(3.5, 10.5, 9, 5));
      p.setPen(QPen(QColor(0, 160, 0), 1));
      p.drawPoint(QPointF(13, 7.5));
      break;
    }
    case 4:  // two pages, one over the other
      Page(p, QRectF(0.5, 0.5, 9, 11));
      Page(p, QRectF(5.5, 4.5, 9, 11));
      break;
    case 5:
    case 6:
      Magnifier(p, QPointF(6.5, 6.5), 5, 4);
      // Both indexes share the lens, and only 5 adds the upright stroke that turns the minus into
      // a plus.
      Sign(p, QPointF(6.5, 6.5), 2.5, index == 5);
      break;
    case 7: {  // an arrow pointer
      QPainterPath arrow;
      arrow.moveTo(3, 1);
      arrow.lineTo(3, 13);
      arrow.lineTo(6, 10);
      arrow.lineTo(8.5, 15);
      arrow.lineTo(10.5, 14);
      arrow.lineTo(8, 9);
      arrow.lineTo(12, 9);
      arrow.closeSubpath();
      p.setPen(QPen(kInk, 1));
      p.setBrush(kPaper);
      p.drawPath(arrow);
      break;
    }
    case 10:  // the zoom cursor
      Magnifier(p, QPointF(12, 12), 9, 9);
      Sign(p, QPointF(12, 12), 4.5, true);
      break;
  }
  return pm;
}

// The hot spot must match the lens centre used for picture 10, or clicks would land beside the
// sign.
QCursor ZoomCursor() { return QCursor(ImageListPicture(10), 12, 12); }

}  // namespace syl
