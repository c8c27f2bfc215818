/*
 * Paints a fixed 1060 by 770 picture of programs, files, displays and the flows between them, and
 * shows it in a scrollable window with a Close button. SystemDiagram places everything in absolute
 * pixels and passes the shapes to Program, File, Graphics and Arrow, which share one painter.
 * These helpers leave their pen, brush and font behind, so each sets its own before it draws. The
 * window calls SystemDiagram once, in its constructor, and keeps the result as a pixmap.
 */
#include "controller/frmDiagram.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <vector>

namespace syl {

namespace {

constexpr int kWidth = 1060;
constexpr int kHeight = 770;

const QColor kInk(30, 30, 60);
const QColor kProgramFill(200, 222, 255);
const QColor kProgramLine(30, 60, 150);
const QColor kFileFill(255, 246, 200);
const QColor kFileLine(130, 100, 20);
const QColor kGraphicsFill(210, 243, 210);
const QColor kGraphicsLine(30, 110, 40);

// Size and weight are set on each call, so a bold heading does not carry over to the next label,
// while the font family does. The pen stays at kInk afterwards.
void Label(QPainter& p, const QRect& r, const QString& text, int pointSize, bool bold = false) {
  QFont f = p.font();
  f.setPointSize(pointSize);
  f.setBold(bold);
  p.setFont(f);
  p.setPen(kInk);
  p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// Puts the name in the upper half of the box and the role in the lower. With an empty role the
// name has the whole box, which is how the legend draws a blank sample.
void Program(QPainter& p, const QRect& r, const QString& name, const QString& role) {
  p.setPen(QPen(kProgramLine, 2));
  p.setBrush(kProgramFill);
  p.drawRoundedRect(r, 12, 12);
  QRect top = r.adjusted(4, 4, -4, -r.height() / 2);
  QRect bottom = r.adjusted(4, r.height() / 2 - 2, -4, -4);
  // The name on one line: a long name takes a smaller type.
  int size = 10;
  // Tries 10, 9 and 8 points in bold and stops at the first size that leaves 10 pixels of the
  // width free. If none does, size ends at 7, which is used unmeasured.
  for (; size > 7; --size) {
    QFont f = p.font();
    f.setPointSize(size);
    f.setBold(true);
    if (QFontMetrics(f).horizontalAdvance(name) <= r.width() - 10) break;
  }
  if (role.isEmpty()) {
    Label(p, r.adjusted(4, 4, -4, -4), name, size, true);
  } else {
    Label(p, top, name, size, true);
    Label(p, bottom, role, 8);
  }
}

// A page with its top right corner folded down.
void File(QPainter& p, const QRect& r, const QString& text) {
  const int fold = 14;
  QPainterPath page;
  page.moveTo(r.left(), r.top());
  page.lineTo(r.right() - fold, r.top());
  page.lineTo(r.right(), r.top() + fold);
  page.lineTo(r.right(), r.bottom());
  page.lineTo(r.left(), r.bottom());
  page.closeSubpath();
  p.setPen(QPen(kFileLine, 1.5));
  p.setBrush(kFileFill);
  p.drawPath(page);
  QPainterPath corner;
  corner.moveTo(r.right() - fold, r.top());
  corner.lineTo(r.right() - fold, r.top() + fold);
  corner.lineTo(r.right(), r.top() + fold);
  p.setBrush(Qt::NoBrush);
  p.drawPath(corner);
  Label(p, r.adjusted(3, 3, -6, -3), text, 8);
}

// A screen: a pointed left side and a rounded right side.
void Graphics(QPainter& p, const QRect& r, const QString& text) {
  const int tip = 16;
  QPainterPath shape;
  // The outline runs clockwise from the tip at mid-height. The arc lies in a square as wide as the
  // box is high, against the right edge; it starts at 90 degrees, the top, and its negative sweep
  // takes it clockwise to the bottom. A box 62 high must be wider than 16 + 31 = 47.
  shape.moveTo(r.left(), r.center().y());
  shape.lineTo(r.left() + tip, r.top());
  shape.lineTo(r.right() - r.height() / 2, r.top());
  shape.arcTo(QRectF(r.right() - r.height(), r.top(), r.height(), r.height()), 90, -180);
  shape.lineTo(r.left() + tip, r.bottom());
  shape.closeSubpath();
  p.setPen(QPen(kGraphicsLine, 2));
  p.setBrush(kGraphicsFill);
  p.drawPath(shape);
  Label(p, r.adjusted(tip, 3, -r.height() / 3, -3), text, 8);
}

// The line from tip back towards `from` is cut to 10 pixels and turned 24 degrees to either side
// about the tip, giving a head about 9 long and 8 wide. The two points must differ, or there is no
// direction to turn.
void Head(QPainter& p, QPointF tip, QPointF from) {
  QLineF back(tip, from);
  back.setLength(10);
  QLineF left = back, right = back;
  left.setAngle(back.angle() + 24);
  right.setAngle(back.angle() - 24);
  QPolygonF head;
  head << tip << left.p2() << right.p2();
  p.setPen(QPen(kInk, 1));
  p.setBrush(kInk);
  p.drawPolygon(head);
}

// An arrow along the points, its head at the last (and at the first when both ways).
void Arrow(QPainter& p, const std::vector<QPoint>& pts, bool dotted, bool bothWays = false) {
  // A dotted line marks a program being started, a solid one data. At least two points are needed,
  // because the last segment gives the head its direction.
  QPen pen(kInk, dotted ? 1.6 : 1.8, dotted ? Qt::DotLine : Qt::SolidLine);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  for (size_t i = 1; i < pts.size(); ++i) p.drawLine(pts[i - 1], pts[i]);
  // The heads come after the lines because Head switches the painter to a solid pen and a filled
  // brush.
  Head(p, pts.back(), pts[pts.size() - 2]);
  if (bothWays) Head(p, pts.front(), pts[1]);
}

// One program column, placed by the x of its centre. An empty product leaves out the product file
// and its two arrows; the model uses that, as its four output files are drawn separately.
struct Column {
  int centre;
  QString program, role, source, product;
};

}  // namespace

QImage SystemDiagram() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // The controller / editor across the top.
  const QRect editor(25, 18, 1020, 62);
  Program(p, editor, "Sylvanor Controller / Editor",
          "edits the input file, starts the converters and the model, shows files, plots and the schematic");

  // The three converters, each between its source file and the input file it makes, and the model.
  const int programTop = 150, programHeight = 56, fileTop = 268, fileHeight = 60;
  const Column columns[] = {
      {145, "Pluvora_sm / Pluvora_ns", "precipitation converter", "NOAA Atlas 14 precipitation csv file",
       "Converted input file (.inp) and error file (.err)"},
      {405, "Sectora", "HEC-RAS reformatter", "HEC-RAS cross-section table (.txt)",
       "Converted input file (.inp) and error file (.err)"},
      {665, "Sylvaconv", "old input converter", "Old Sylvanor input file (.dat)",
       "Converted input file (.inp) and error file (.err)"},
      {925, "Sylvacore", "Sylvanor model", "Sylvanor input file (.inp)", ""},
  };
  // At centre 145 the program spans x 55 to 234, the source 25 to 134 and the product 155 to 264.
  // The solid arrows run at 80, 200 and 255, so the last one passes to the right of the program on
  // its way up to the editor.
  for (const Column& c : columns) {
    QRect program(c.centre - 90, programTop, 180, programHeight);
    Program(p, program, c.program, c.role);
    // The editor starts each program.
    Arrow(p, {{c.centre, editor.bottom() + 1}, {c.centre, programTop - 1}}, true);
    QRect source(c.centre - 120, fileTop, 110, fileHeight);
    File(p, source, c.source);
    if (!c.product.isEmpty()) {
      Arrow(p, {{c.centre - 65, fileTop - 1}, {c.centre - 65, programTop + programHeight + 1}}, false);
      QRect product(c.centre + 10, fileTop, 110, fileHeight);
      File(p, product, c.product);
      Arrow(p, {{c.centre + 55, programTop + programHeight + 1}, {c.centre + 55, fileTop - 1}}, false);
      // The editor opens the converted file.
      Arrow(p, {{c.centre + 110, fileTop - 1}, {c.centre + 110, editor.bottom() + 1}}, false);
    }
  }

  // The smoothing report of the precipitation converter, below it between its two files.
  const QRect report(85, 370, 120, 50);
  File(p, report, "Smoothing report (.dff)");
  Arrow(p, {{145, programTop + programHeight + 1}, {145, report.top() - 1}}, false);

  // The model: the editor saves the input file the model reads; the model writes its output files.
  const int model = 925;
  Arrow(p, {{model - 110, editor.bottom() + 1}, {model - 110, fileTop - 1}}, false, true);
  Arrow(p, {{model - 65, fileTop - 1}, {model - 65, programTop + programHeight + 1}}, false);
  const char* outputs[] = {"Debug file (.dbg)", "Error file (.err)", "Hydrograph file (.hyd)",
                           "Printed page file (.out)"};
  const int outLeft = model + 10, outTop = 250, outHeight = 48, outStep = 60;
  p.setPen(QPen(kInk, 1.8));
  // One trunk leaves the model at x 925 and ends at y 454, the middle of the fourth output file
  // (250 + 3 * 60 + 24); the short arrows in the loop branch off it.
  p.drawLine(QPoint(model, programTop + programHeight + 1), QPoint(model, outTop + 3 * outStep + outHeight / 2));
  for (int i = 0; i < 4; ++i) {
    QRect out(outLeft + 12, outTop + i * outStep, 98, outHeight);
    File(p, out, outputs[i]);
    Arrow(p, {{model, out.center().y()}, {out.left() - 1, out.center().y()}}, false);
  }

  // The user's own land uses and soils, read and written by the editor.
  const QRect landUse(185, 462, 180, 56), soil(445, 462, 180, 56);
  File(p, landUse, "Local land use file (Local_Land_Use_Data.txt)");
  File(p, soil, "Local soil file (Local_Soil_HSG.txt)");
  // The lines at x 275 and 535 use the gaps between columns: the first product ends at 264 and the
  // second source starts at 285, and the next gap runs from 524 to 545.
  Arrow(p, {{275, editor.bottom() + 1}, {275, landUse.top() - 1}}, false, true);
  Arrow(p, {{535, editor.bottom() + 1}, {535, soil.top() - 1}}, false, true);

  // Displays and plots.
  const int gTop = 610, gHeight = 62;
  const QRect schematic(575, gTop, 190, gHeight), display(790, gTop, 130, gHeight), plots(935, gTop, 112, gHeight);
  Graphics(p, schematic, "Watershed schematic");
  Graphics(p, display, "File display");
  Graphics(p, plots, "Output plots");
  const int lastOut = outTop + 3 * outStep + outHeight;
  // The input file feeds the schematic and the file display, the output files feed the display and
  // the plots. The two bent lines turn at y 570 and 585, so their level parts stay distinct.
  Arrow(p, {{model - 95, fileTop + fileHeight + 1}, {model - 95, 570}, {670, 570}, {670, gTop - 1}}, false);
  Arrow(p, {{model - 45, fileTop + fileHeight + 1}, {model - 45, gTop - 1}}, false);
  Arrow(p, {{outLeft + 30, lastOut + 1}, {outLeft + 30, 585}, {model - 25, 585}, {model - 25, gTop - 1}}, false);
  Arrow(p, {{outLeft + 80, lastOut + 1}, {outLeft + 80, gTop - 1}}, false);

  // The legend.
  const QRect legend(25, 560, 510, 190);
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(QColor(248, 248, 248));
  p.drawRect(legend);
  Label(p, QRect(legend.left(), legend.top() + 6, legend.width(), 20), "Legend", 10, true);
  // The text is centred on height y, so callers pass the middle of the sample beside it. Bold is
  // turned off because the heading left it on.
  auto legendText = [&](int x, int y, const QString& text) {
    QFont f = p.font();
    f.setPointSize(9);
    f.setBold(false);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRect(x, y - 12, 200, 24), Qt::AlignLeft | Qt::AlignVCenter, text);
  };
  const int l = legend.left() + 20;
  Arrow(p, {{l, 615}, {l + 60, 615}}, false);
  legendText(l + 72, 615, "Data flow");
  Arrow(p, {{l, 655}, {l + 60, 655}}, true);
  legendText(l + 72, 655, "Program flow (starts a program)");
  const int r = legend.left() + 290;
  Program(p, QRect(r, 596, 70, 34), "", "");
  legendText(r + 82, 613, "Program");
  File(p, QRect(r + 8, 640, 54, 40), "");
  legendText(r + 82, 660, "File");
  Graphics(p, QRect(r, 692, 70, 36), "");
  legendText(r + 82, 710, "Graphics output");
  return image;
}

namespace {

// The picture on the Close button: a door standing open.
QIcon CloseIcon() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 60, 20), 2));
  p.setBrush(QColor(235, 225, 200));
  p.drawRect(6, 3, 18, 26);
  QPolygon door;
  door << QPoint(6, 3) << QPoint(16, 7) << QPoint(16, 31) << QPoint(6, 29);
  p.setBrush(QColor(170, 110, 50));
  p.drawPolygon(door);
  p.setBrush(QColor(240, 200, 60));
  p.drawEllipse(QPoint(13, 18), 1, 1);
  return QIcon(pm);
}

}  // namespace

frmDiagram::frmDiagram(QWidget* parent) : QWidget(parent) {
  setObjectName("frmDiagram");
  setWindowTitle("Sylvanor System Diagram");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);

  imgDiagram = new QLabel;
  imgDiagram->setObjectName("imgDiagram");
  // The pixmap is set before setWidget, which takes ownership of the label and sizes it to its
  // size hint, here the full picture.
  imgDiagram->setPixmap(QPixmap::fromImage(SystemDiagram()));
  picDiagram = new QScrollArea(this);
  picDiagram->setWidget(imgDiagram);
  picDiagram->setAlignment(Qt::AlignCenter);
  picDiagram->setFrameShape(QFrame::NoFrame);
  layout->addWidget(picDiagram, 1);

  cmdClose = new QPushButton(CloseIcon(), "Close", this);
  cmdClose->setObjectName("cmdClose");
  cmdClose->setIconSize(QSize(24, 24));
  cmdClose->setMinimumWidth(110);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(cmdClose);
  layout->addLayout(row);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

  // Room for the picture, the margins and the button row. On a smaller screen the size is cut to
  // the free area and the picture scrolls.
  QSize want(kWidth + 16, kHeight + cmdClose->sizeHint().height() + 24);
  if (QScreen* screen = QGuiApplication::primaryScreen()) want = want.boundedTo(screen->availableSize());
  resize(want);
}

}  // namespace syl
