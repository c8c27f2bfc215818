/*
 * Builds the About dialog: a picture painted in code, a title, a version line and a Close button.
 * The constructor creates the widgets as children of the dialog, which therefore deletes them,
 * then nests them in layouts and freezes the size. The picture is painted back to front, so the
 * order of its drawing steps decides what covers what.
 */
#include "controller/frmAbout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace syl {

namespace {

// A small watershed: rain falling from a cloud on two hills, a stream winding down to a pond.
QPixmap WatershedPicture(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // All coordinates and pen widths below are on a 100 by 100 canvas; at size 112 the factor is
  // 1.12, so a pen of 1.4 comes out about 1.57 pixels wide.
  p.scale(size / 100.0, size / 100.0);

  QPainterPath frame;
  frame.addRoundedRect(QRectF(1, 1, 98, 98), 10, 10);
  // Cuts sky and hills to the rounded frame, leaving the corners transparent.
  p.setClipPath(frame);
  QLinearGradient sky(0, 0, 0, 60);
  sky.setColorAt(0, QColor(150, 195, 240));
  sky.setColorAt(1, QColor(225, 240, 252));
  p.fillRect(QRectF(0, 0, 100, 100), sky);

  p.setPen(QPen(QColor(60, 110, 200), 1.4));
  // Six slanted streaks, from (22,30)-(19,40) to (62,30)-(59,40), starting level with the cloud's
  // lower edge.
  for (int i = 0; i < 6; ++i) p.drawLine(QPointF(22 + i * 8, 30), QPointF(19 + i * 8, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 252));
  p.drawEllipse(QRectF(18, 14, 26, 16));
  p.drawEllipse(QRectF(32, 8, 28, 22));
  p.drawEllipse(QRectF(50, 15, 24, 15));

  QPainterPath back;
  back.moveTo(0, 62);
  back.cubicTo(20, 40, 40, 42, 58, 58);
  back.cubicTo(70, 46, 88, 40, 100, 50);
  back.lineTo(100, 100);
  back.lineTo(0, 100);
  back.closeSubpath();
  p.setBrush(QColor(70, 140, 70));
  p.drawPath(back);
  QPainterPath front;
  front.moveTo(0, 78);
  front.cubicTo(25, 64, 55, 66, 100, 74);
  front.lineTo(100, 100);
  front.lineTo(0, 100);
  front.closeSubpath();
  p.setBrush(QColor(110, 175, 90));
  p.drawPath(front);

  QPainterPath stream;
  // Starts near the dip of the back hill at (58,58) and must be drawn after both hills to stay
  // visible.
  stream.moveTo(57, 57);
  stream.cubicTo(48, 66, 66, 72, 54, 80);
  stream.cubicTo(46, 86, 56, 90, 52, 92);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 100, 210), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stream);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 100, 210));
  // Covers the stream's end at (52,92).
  p.drawEllipse(QRectF(38, 88, 30, 9));

  // The outline is centred on the clip path, so with clipping on its outer half would be lost.
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(30, 60, 120), 1.5));
  p.drawPath(frame);
  return pm;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setObjectName("frmAbout");
  setWindowTitle("About Sylvanor System Controller / Editor");
  setModal(false);

  picIcon = new QLabel(this);
  picIcon->setObjectName("picIcon");
  picIcon->setPixmap(WatershedPicture(112));

  lblTitle = new QLabel("Sylvanor System Controller / Editor", this);
  lblTitle->setObjectName("lblTitle");
  QFont tf = lblTitle->font();
  tf.setPointSize(tf.pointSize() + 5);
  tf.setBold(true);
  lblTitle->setFont(tf);
  lblTitle->setStyleSheet("color: #0000c0;");

  lblVersion = new QLabel("Version - 3.30.1", this);
  lblVersion->setObjectName("lblVersion");
  QFont vf = lblVersion->font();
  vf.setPointSize(vf.pointSize() + 2);
  lblVersion->setFont(vf);

  cmdClose = new QPushButton("Close", this);
  cmdClose->setObjectName("cmdClose");
  cmdClose->setDefault(true);  // Enter closes; Esc closes through the dialog's reject
  cmdClose->setMinimumWidth(100);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

  auto* text = new QVBoxLayout;
  text->addStretch();
  text->addWidget(lblTitle);
  text->addSpacing(8);
  text->addWidget(lblVersion);
  text->addStretch();
  auto* top = new QHBoxLayout;
  top->setSpacing(20);
  top->addWidget(picIcon, 0, Qt::AlignTop);
  top->addLayout(text, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 14);
  layout->addLayout(top);
  layout->addSpacing(10);
  layout->addLayout(buttons);
  // The size hint comes from the layout, so this must follow the adding of all widgets and
  // spacing.
  setFixedSize(sizeHint());
  cmdClose->setFocus();
}

}  // namespace syl
