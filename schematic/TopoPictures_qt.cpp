#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "plots/PlotPictures.h"
#include "schematic/TopoPictures.h"

namespace syl {

namespace {

const QColor kInk(32, 32, 32);
const QColor kWater(40, 110, 210);
const QColor kConcrete(150, 150, 150);
const QColor kGround(110, 170, 70);
const QColor kOutlet(200, 40, 40);
const QColor kDiversion(96, 96, 96);

// The plot window's pictures: 5 Zoom In, 6 Zoom Out, 7 the arrow pointer.
constexpr int kPlotZoomIn = 5, kPlotZoomOut = 6, kPlotPointer = 7;

// Four arrowheads around a centre: the Drag picture and pointer.
void FourWayArrow(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kInk);
  p.drawLine(8, 2, 8, 13);
  p.drawLine(2, 8, 13, 8);
  p.drawPolygon(QPolygon({QPoint(8, 0), QPoint(5, 3), QPoint(11, 3)}));
  p.drawPolygon(QPolygon({QPoint(8, 15), QPoint(5, 12), QPoint(11, 12)}));
  p.drawPolygon(QPolygon({QPoint(0, 8), QPoint(3, 5), QPoint(3, 11)}));
  p.drawPolygon(QPolygon({QPoint(15, 8), QPoint(12, 5), QPoint(12, 11)}));
}

// Cross hairs around an open centre: the Pan picture and pointer.
void CrossHairs(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRect(3, 3, 10, 10));
  p.drawLine(8, 0, 8, 5);
  p.drawLine(8, 11, 8, 15);
  p.drawLine(0, 8, 5, 8);
  p.drawLine(11, 8, 15, 8);
  p.drawPoint(8, 8);
}

}  // namespace

QPixmap TopoPicture(int index) {
  switch (index) {
    case 7:
    case 12:
      return ImageListPicture(kPlotZoomIn);
    case 8:
    case 13:
      return ImageListPicture(kPlotZoomOut);
    case 11:
      return ImageListPicture(kPlotPointer);
    default:
      break;
  }
  if (index < 1 || index > kTopoPictureCount) return QPixmap();
  QPixmap pm(kTopoPictureSize, kTopoPictureSize);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  switch (index) {
    case 1:  // channel reach: water in a trapezoidal channel
      p.setPen(QPen(kInk, 1));
      p.setBrush(kWater);
      p.drawPolygon(QPolygon({QPoint(0, 2), QPoint(15, 2), QPoint(11, 13), QPoint(4, 13)}));
      p.setPen(QPen(Qt::white, 1));
      p.drawLine(3, 6, 12, 6);
      break;
    case 2:  // structure reach: a dam wall holding water back
      p.setPen(QPen(kInk, 1));
      p.setBrush(kWater);
      p.drawRect(0, 5, 8, 9);
      p.setBrush(kConcrete);
      p.drawPolygon(QPolygon({QPoint(7, 1), QPoint(10, 1), QPoint(15, 14), QPoint(7, 14)}));
      break;
    case 3:  // outlet: a red triangle pointing down
      p.setPen(QPen(kInk, 1));
      p.setBrush(kOutlet);
      p.drawPolygon(QPolygon({QPoint(0, 1), QPoint(15, 1), QPoint(8, 14), QPoint(7, 14)}));
      break;
    case 4:  // sub-area: a patch of land with a drainage line
      p.setPen(QPen(kInk, 1));
      p.setBrush(kGround);
      p.drawPolygon(QPolygon({QPoint(1, 4), QPoint(6, 0), QPoint(14, 2), QPoint(15, 10), QPoint(9, 15), QPoint(2, 12)}));
      p.setPen(QPen(kWater, 1));
      p.drawLine(4, 5, 8, 9);
      p.drawLine(12, 4, 8, 9);
      p.drawLine(8, 9, 8, 14);
      break;
    case 5: {  // diversion: a dotted grey shaft and an open arrowhead, as drawn
      p.setPen(QPen(kDiversion, 1));
      for (int x = 1; x < 10; x += 2) p.drawPoint(x, 8);
      p.drawPolyline(QPolygon({QPoint(10, 8), QPoint(10, 4), QPoint(15, 8), QPoint(10, 12), QPoint(10, 8)}));
      break;
    }
    case 6:  // Frame: a view frame around a small network
      p.setPen(QPen(kInk, 1));
      p.drawPolyline(QPolygon({QPoint(0, 4), QPoint(0, 0), QPoint(4, 0)}));
      p.drawPolyline(QPolygon({QPoint(11, 0), QPoint(15, 0), QPoint(15, 4)}));
      p.drawPolyline(QPolygon({QPoint(15, 11), QPoint(15, 15), QPoint(11, 15)}));
      p.drawPolyline(QPolygon({QPoint(4, 15), QPoint(0, 15), QPoint(0, 11)}));
      p.setPen(QPen(kWater, 1));
      p.drawLine(5, 5, 8, 10);
      p.drawLine(11, 5, 8, 10);
      p.fillRect(4, 4, 3, 3, kWater);
      p.fillRect(10, 4, 3, 3, kWater);
      p.fillRect(7, 10, 3, 3, kOutlet);
      break;
    case 9:
    case 14:
      FourWayArrow(p);
      break;
    case 10:
    case 15:
      CrossHairs(p);
      break;
    case 16: {  // a small schematic: two reaches draining into an outlet
      p.fillRect(0, 0, 16, 16, QColor(255, 192, 128));
      p.setPen(QPen(kInk, 1));
      p.drawLine(3, 5, 8, 11);
      p.drawLine(12, 5, 8, 11);
      p.fillRect(1, 2, 4, 4, kWater);
      p.fillRect(10, 2, 4, 4, kWater);
      p.setBrush(kOutlet);
      p.drawPolygon(QPolygon({QPoint(5, 11), QPoint(11, 11), QPoint(8, 15)}));
      break;
    }
    default:
      break;
  }
  return pm;
}

QCursor TopoCursor(int index) {
  switch (index) {
    case 12:
    case 13:
      return QCursor(TopoPicture(index), 6, 6);  // the lens centre
    case 14:
    case 15:
      return QCursor(TopoPicture(index), 8, 8);
    default:
      return QCursor();
  }
}

}  // namespace syl
