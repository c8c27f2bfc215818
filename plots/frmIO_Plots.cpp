#include "plots/frmIO_Plots.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"

namespace syl {

namespace {

constexpr double kTwips = frmIO_Plots::kTwipsPerPixel;
// The toolbar's height, and the frame, title and menu allowances of the window's outer size.
constexpr double kToolbarTwips = 420;
constexpr double kFrameWidthTwips = 120;
constexpr double kFrameHeightTwips = 665;
// The window's size when it opens (outer, twips): larger than the design size of 9450 x 6405,
// so that twelve tick labels of an axis stand apart on today's screens.
constexpr double kDesignWidth = 12000;
constexpr double kDesignHeight = 8000;

int Px(double twips) { return static_cast<int>(std::lround(twips / kTwips)); }
QRect PxRect(double left, double top, double width, double height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}
QPointF PxPoint(PointF p) { return QPointF(p.x / kTwips, p.y / kTwips); }
QColor ToColour(Rgb c) { return QColor(c.r, c.g, c.b); }

QFont SmallBold() {
  QFont f("Arial");
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(7.5);
  f.setBold(true);
  return f;
}

// Paints the figures and texts of a sketch (twips) on an image (pixels).
void Paint(QImage& image, const Sketch& sketch, const QFont& textFont) {
  QPainter p(&image);
  for (const Figure& f : sketch.figures) {
    QPen pen(ToColour(f.colour), f.width, f.dotted ? Qt::DotLine : Qt::SolidLine,
             f.width > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(f.filled ? QBrush(ToColour(f.colour)) : Qt::NoBrush);
    switch (f.kind) {
      case Figure::Kind::Line:
        p.drawLine(PxPoint(f.points[0]), PxPoint(f.points[1]));
        break;
      case Figure::Kind::Polyline: {
        QPolygonF poly;
        for (const PointF& pt : f.points) poly << PxPoint(pt);
        p.drawPolyline(poly);
        break;
      }
      case Figure::Kind::Rect:
        p.drawRect(QRectF(PxPoint(f.points[0]), PxPoint(f.points[1])));
        break;
      case Figure::Kind::Circle: {
        double r = f.radius / kTwips;
        p.drawEllipse(PxPoint(f.points[0]), r, r);
        break;
      }
    }
  }
  p.setPen(Qt::black);
  p.setFont(textFont);
  for (const PlotText& t : sketch.texts)
    p.drawText(QRectF(t.x / kTwips, t.y / kTwips, 400, 100), Qt::AlignLeft | Qt::AlignTop, ToQ(t.text));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QFont& font) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFont(font);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

// Carriage returns become line ends for the label.
QString LabelText(const std::string& text) {
  QString q = ToQ(text);
  q.replace('\r', '\n');
  return q;
}

}  // namespace

PlotPicture::PlotPicture(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PlotPicture::Clear() {
  image_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
  image_.fill(Qt::white);
}

void PlotPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.drawImage(0, 0, image_);
}

frmIO_Plots* frmIO_Plots::Display(const PlotRequest& request, QWidget* owner) {
  if (auto refusal = PlotRefusal(request)) {
    MsgBox(*refusal, MsgButtons::OK, MsgIcon::Warning, kPlotErrorTitle);
    return nullptr;
  }
  auto* form = new frmIO_Plots(request, owner);
  form->setAttribute(Qt::WA_DeleteOnClose);
  if (request.PlotType == kPlotOutputHydrographs || request.PlotType == kPlotPeakFlow) {
    ShowFormTopLeft(form);
    return form;
  }
  // Modal over its owner until the user closes it.
  form->setWindowModality(Qt::ApplicationModal);
  QPointer<frmIO_Plots> alive(form);
  QEventLoop loop;
  connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
  form->show();
  form->move(0, 0);
  if (alive) loop.exec();
  return nullptr;
}

frmIO_Plots::frmIO_Plots(PlotRequest request, QWidget* parent)
    : QMainWindow(parent, parent ? Qt::Window : Qt::WindowFlags()), request_(std::move(request)) {
  setObjectName("frmIO_Plots");
  setWindowTitle("Input / Output Plots");
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);

  body_ = new QWidget(this);
  setCentralWidget(body_);
  Graphtools = new QToolBar(body_);
  Graphtools->setObjectName("Graphtools");
  Graphtools->setGeometry(0, 0, Px(kDesignWidth - kFrameWidthTwips), Px(kToolbarTwips));

  Graph1 = new PlotPicture(body_);
  Graph1->setObjectName("Graph1");
  Picture1 = new PlotPicture(Graph1);
  Picture1->setObjectName("Picture1");
  Picture2 = new PlotPicture(Graph1);
  Picture2->setObjectName("Picture2");
  Picture3 = new PlotPicture(Graph1);
  Picture3->setObjectName("Picture3");

  QFont title("Comic Sans MS");
  title.setStyleHint(QFont::SansSerif);
  title.setPointSizeF(13.5);
  title.setBold(true);
  Label1 = MakeLabel(Graph1, "Label1", title);
  QPalette blue = Label1->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  Label1->setPalette(blue);
  Label2 = MakeLabel(Graph1, "Label2", SmallBold());
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label3 = MakeLabel(Graph1, "Label3", SmallBold());
  Label4 = MakeLabel(Graph1, "Label4", SmallBold());
  for (int i = 1; i <= 10; ++i) {
    Legend[i] = MakeLabel(Graph1, "Legend", SmallBold());
    Legend[i]->setObjectName(QString("Legend_%1").arg(i));
    Legend[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Legend[i]->hide();
  }

  // Load: the design layout, the choices, then the set-up. Showing the window resizes it, which
  // lays it out for its size and sets up again.
  PlaceControls();
  ResetChoices();
  resize(Px(kDesignWidth - kFrameWidthTwips), Px(kDesignHeight - kFrameHeightTwips));
  move(0, 0);
  SetupPlot();
  body_->installEventFilter(this);
}

void frmIO_Plots::ResetChoices() {
  ZoomMode = false;
  PlotLines = request_.PlotType != kPlotPeakFlow;
  PlotPoints = true;
  PlotGrid = false;
}

void frmIO_Plots::PlaceControls() {
  const PlotLayout& l = layout_;
  Graphtools->setGeometry(0, 0, std::max(body_->width(), Px(l.graphW)), Px(kToolbarTwips));
  Graph1->setGeometry(PxRect(0, kToolbarTwips, l.graphW, l.graphH));
  Picture1->setGeometry(PxRect(l.pic1Left, l.pic1Top, l.pic1W, l.pic1H));
  Picture2->setGeometry(PxRect(l.pic2Left, l.pic2Top, l.pic2W, l.pic2H));
  Picture3->setGeometry(PxRect(l.pic3Left, l.pic3Top, l.pic3W, l.pic3H));
  Label1->move(Px(l.label1Left), Px(l.label1Top));
  Label4->move(Px(l.label4Left), Px(l.label4Top));
  Label3->move(Px(l.label3Left), Px(l.label3Top));
  for (int i = 1; i <= 10; ++i) Legend[i]->move(Px(l.legendLeft), Px(240 + 360.0 * i));
  for (PlotPicture* p : {Graph1, Picture1, Picture2, Picture3}) p->Clear();
}

bool frmIO_Plots::eventFilter(QObject* watched, QEvent* event) {
  if (watched == body_ && event->type() == QEvent::Resize) OnResize();
  return QMainWindow::eventFilter(watched, event);
}

void frmIO_Plots::OnResize() {
  const double width = body_->width() * kTwips + kFrameWidthTwips;
  const double height = body_->height() * kTwips + kFrameHeightTwips;
  if (!ResizeLayout(layout_, width, height)) return;
  PlaceControls();
  ResetChoices();
  SetupPlot();
}

void frmIO_Plots::SetupPlot() {
  setup_ = syl::SetupPlot(request_);
  Label1->setText(ToQ(setup_.Title));
  Label2->setText(ToQ(setup_.FileLabel));
  Label3->setText(LabelText(StackedTitle(setup_.YTitle)));
  Label4->setText(ToQ(setup_.XTitle));
  Legend[1]->clear();
  for (int i = 1; i <= 10; ++i) {
    bool shown = setup_.LegendVisible && i <= setup_.model.NumSeries;
    if (shown) Legend[i]->setText(ToQ(setup_.Legend[i - 1]));
    Legend[i]->adjustSize();
    Legend[i]->setVisible(shown);
  }
  for (QLabel* l : {Label1, Label2, Label3, Label4}) l->adjustSize();
  // The file name ends inside the drawing surface however long it is.
  const int graphW = Px(layout_.graphW);
  Label2->move(std::max(0, std::min(Px(layout_.label2Left), graphW - Label2->width() - 4)), Px(layout_.label2Top));
  // The vertical title is centred on the height the layout gave it, and kept on the surface.
  Label3->move(Px(layout_.label3Left), std::max(0, Px(layout_.label3Top) - Label3->height() / 2));

  XMin = setup_.DataXMin;
  XMax = setup_.DataXMax;
  YMin = setup_.DataYMin;
  YMax = setup_.DataYMax;
  Draw();
}

void frmIO_Plots::Draw() {
  PlotFrame frame;
  frame.PlotRight = layout_.PlotRight();
  frame.PictureBottom = layout_.PictureBottom();
  chart_ = DrawChart(setup_.model, XMin, XMax, YMin, YMax, frame, {PlotLines, PlotPoints, PlotGrid});
  XMin = chart_.axes.XMin;
  XMax = chart_.axes.XMax;
  YMin = chart_.axes.YMin;
  YMax = chart_.axes.YMax;

  for (PlotPicture* p : {Graph1, Picture1, Picture2, Picture3}) p->Clear();
  Paint(Picture1->image(), chart_.area, SmallBold());
  Paint(Picture2->image(), chart_.legend, SmallBold());
  {
    QPainter p(&Graph1->image());
    for (int i = 1; i <= 10; ++i) {
      if (!chart_.legendLine[i]) continue;
      p.setPen(QPen(ToColour(kSeriesColours[i]), 4, Qt::SolidLine, Qt::FlatCap));
      const double y = (360 + 360.0 * i) / kTwips;
      p.drawLine(QPointF(layout_.leglineX1 / kTwips, y), QPointF(layout_.leglineX2 / kTwips, y));
    }
  }
  for (PlotPicture* p : {Graph1, Picture1, Picture2, Picture3}) p->update();
}

}  // namespace syl
