/*
 * Shows a plot request as a chart window and lets the user zoom, copy, save and print it. Display
 * refuses or opens, and the constructor builds the controls. SetupPlot turns the request into a
 * series model, labels and a layout, and Draw then paints that model on the images of the picture
 * boxes. Resizing, reloading, zooming and the plot switches all end in Draw, which works from the
 * axis ends XMin to YMax. Layout, mouse positions and sketches are in twips, and the Px helpers
 * convert them where Qt needs pixels. Saving and printing both start from the bitmap that
 * Copy_Click returns.
 */
#include "plots/frmIO_Plots.h"

#include <QAction>
#include <QBuffer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "plots/CopySub.h"
#include "plots/PlotInteraction.h"
#include "plots/PlotPictures.h"
#include "plots/clsPrintDialog.h"
#include "plots/frmGraphPP.h"
#include "toolkit/FileOps.h"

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

// Rounds to the nearest whole pixel: 665 twips are 44.33 pixels and give 44.
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwips)); }
// Position and size are rounded separately, so the right or bottom edge can lie a pixel away from
// the rounded sum of the two.
QRect PxRect(double left, double top, double width, double height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}
// Keeps the fraction of a pixel, unlike Px, so curves are not stepped to whole pixels before the
// painter sees them.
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
    // The pen width is used as pixels and is not divided by kTwips as the coordinates are. Lines
    // wider than one pixel get round ends.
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
        // A rectangle is held as two corner points, not as a corner and a size.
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

// The window of the output plots while it is open.
QPointer<frmIO_Plots>& SharedOutputPlot() {
  // The QPointer turns null by itself when the window is deleted on closing, so the next output
  // plot finds no window and opens a new one.
  static QPointer<frmIO_Plots> window;
  return window;
}

}  // namespace

// The attribute tells Qt not to erase the background first, which obliges paintEvent to cover
// every pixel itself.
PlotPicture::PlotPicture(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PlotPicture::Clear() {
  // A side of zero would give a null image that no painter can open, so each side is at least one
  // pixel. Clear has to follow a change of size, because the image does not grow with the box.
  image_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
  image_.fill(Qt::white);
}

void PlotPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The image can be smaller than the box between a resize and the next Clear; the white fill
  // covers what it leaves open.
  p.fillRect(rect(), Qt::white);
  p.drawImage(0, 0, image_);
}

frmIO_Plots* frmIO_Plots::OutputPlot() { return SharedOutputPlot(); }

frmIO_Plots* frmIO_Plots::Display(const PlotRequest& request, QWidget* owner) {
  // The request is tested before any window is touched, so a refused one leaves an open output
  // plot as it was.
  if (auto refusal = PlotRefusal(request)) {
    MsgBox(*refusal, MsgButtons::OK, MsgIcon::Warning, kPlotErrorTitle);
    return nullptr;
  }
  if (request.PlotType == kPlotOutputHydrographs || request.PlotType == kPlotPeakFlow) {
    // One output plot window, owned by no other window: an open one is set up again from the
    // new request and brought to the front.
    if (frmIO_Plots* open = OutputPlot()) {
      open->Reload(request);
      ShowFormTopLeft(open);
      open->raise();
      open->activateWindow();
      return open;
    }
    // With no parent to delete it, this window depends on WA_DeleteOnClose for its release.
    auto* form = new frmIO_Plots(request);
    form->setAttribute(Qt::WA_DeleteOnClose);
    SharedOutputPlot() = form;
    ShowFormTopLeft(form);
    return form;
  }
  auto* form = new frmIO_Plots(request, owner);
  form->setAttribute(Qt::WA_DeleteOnClose);
  // Modal over its owner until the user closes it.
  form->setWindowModality(Qt::ApplicationModal);
  // Closing deletes the window, and its destroyed signal ends the loop. The guard covers a window
  // that is already gone before the loop starts: the signal would have passed and the loop would
  // never end. A modal plot returns nullptr after a normal close too, so that result alone does
  // not mean a refusal.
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
  BuildToolbar();
  BuildMenus();

  Graph1 = new PlotPicture(body_);
  Graph1->setObjectName("Graph1");
  // The three pictures and the labels are children of Graph1, so their layout positions count from
  // its corner and not from the window's.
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
  // Must come before SetupPlot, whose Draw reads the line, point and grid choices.
  ResetChoices();
  // The inner size is the outer one less the allowances: (12000 - 120) / 15 = 792 pixels wide and
  // (8000 - 665) / 15 = 489 high, with the menu bar's height added on top.
  resize(Px(kDesignWidth - kFrameWidthTwips),
         Px(kDesignHeight - kFrameHeightTwips) + menuBar()->sizeHint().height());
  move(0, 0);
  SetupPlot();
  // The filters go on last, so no resize or mouse event reaches the handlers before there is a
  // chart with axes to work on.
  body_->installEventFilter(this);
  Picture1->installEventFilter(this);
}

void frmIO_Plots::BuildToolbar() {
  for (int i = 1; i <= 10; ++i) ImageList1[i] = ImageListPicture(i);
  struct Button {
    const char* key;
    const char* tip;
    const char* description;
    int picture;
  } const buttons[] = {
      {"SaveAs", "Save As", "Save As button", 1},       {"Preview", "Preview ", "Print Preview Button", 2},
      {"Print", "Print", "Print button", 3},            {"Copy", "Copy", "Copy button", 4},
      {"ZoomIn", "Zoom In", "Zoom In button", 5},       {"ZoomOut", "Zoom Out", "Zoomed Out button", 6},
      {"Pointer", "Pointer", "", 7},
  };
  Graphtools->setMovable(false);
  Graphtools->setIconSize(QSize(16, 16));
  for (const Button& b : buttons) {
    QAction* a = Graphtools->addAction(QIcon(ImageList1[b.picture]), b.tip);
    // The object name is the command key: the connection below passes it to
    // Graphtools_ButtonClick, so renaming an action here cuts its button off from its command.
    a->setObjectName(b.key);
    a->setToolTip(b.tip);
    if (QWidget* button = Graphtools->widgetForAction(a)) {
      button->setObjectName(QString(b.key) + "Button");
      button->setAccessibleName(b.tip);
      button->setAccessibleDescription(b.description);
    }
  }
  connect(Graphtools, &QToolBar::actionTriggered, this, [this](QAction* a) { Graphtools_ButtonClick(a->objectName()); });
}

void frmIO_Plots::BuildMenus() {
  // Adds one menu entry and connects it to a handler; a null handler leaves the entry without
  // effect.
  auto item = [this](QMenu* menu, const char* name, const char* caption, void (frmIO_Plots::*handler)()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (handler) connect(a, &QAction::triggered, this, handler);
    return a;
  };
  menufile = menuBar()->addMenu("&File");
  menufile->setObjectName("menufile");
  saveas = item(menufile, "saveas", "&Save As", &frmIO_Plots::saveas_Click);
  preview = item(menufile, "preview", "&Print Preview", &frmIO_Plots::preview_Click);
  print = item(menufile, "print", "P&rint", &frmIO_Plots::print_Click);
  menuexit = item(menufile, "menuexit", "E&xit", &frmIO_Plots::menuexit_Click);

  editfile = menuBar()->addMenu("&Edit");
  editfile->setObjectName("editfile");
  // Copy_Click returns an image and does not fit the helper's void handler type, so it is
  // connected through a lambda.
  copy = editfile->addAction("&Copy");
  copy->setObjectName("copy");
  connect(copy, &QAction::triggered, this, [this] { Copy_Click(); });
  zoomin = item(editfile, "zoomin", "&Zoom In", &frmIO_Plots::zoomin_Click);
  zoomout = item(editfile, "zoomout", "Zoom &Out", &frmIO_Plots::zoomout_Click);
  Pointer = item(editfile, "Pointer", "&Pointer", &frmIO_Plots::Pointer_Click);
  editfile->addSeparator()->setObjectName("blank");
  plotpoints = item(editfile, "plotpoints", "Plot Points", &frmIO_Plots::plotpoints_Click);
  plotlines = item(editfile, "plotlines", "Plot Lines", &frmIO_Plots::plotlines_Click);
  plotgrid = item(editfile, "plotgrid", "Plot Grid", &frmIO_Plots::plotgrid_Click);
  // Qt flips the check mark itself on a click, and Draw then sets it from the flag. Setting it
  // there does not fire triggered, so the handler is not called again.
  for (QAction* a : {plotpoints, plotlines, plotgrid}) a->setCheckable(true);

  // Contents, Index and About have no action.
  help = menuBar()->addMenu("&Help");
  help->setObjectName("help");
  contents = item(help, "contents", "&Contents", nullptr);
  index = item(help, "index", "&Index", nullptr);
  about = item(help, "about", "&About", nullptr);
}

// Puts zoom mode and the plot switches back to their starting values; peak flow plots start with
// points only. It reads the type from request_ and draws nothing, so a new request must be stored
// before it and SetupPlot must follow.
void frmIO_Plots::ResetChoices() {
  ZoomMode = false;
  DragState = 0;
  if (Picture1) Picture1->unsetCursor();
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
  // Legend rows are 360 twips (24 pixels) apart: the first starts at 600 twips, or 40 pixels. Draw
  // puts the line samples 120 twips lower, at 360 + 360 * i, so the two formulas must change
  // together.
  for (int i = 1; i <= 10; ++i) Legend[i]->move(Px(l.legendLeft), Px(240 + 360.0 * i));
  // Clearing comes after the new geometry because each image takes its size from its box.
  for (PlotPicture* p : {Graph1, Picture1, Picture2, Picture3}) p->Clear();
}

// Watches the body for resizes and the plot area for the mouse. Resize events still go on to the
// body, while the three mouse events handled here stop at this filter.
bool frmIO_Plots::eventFilter(QObject* watched, QEvent* event) {
  if (watched == body_ && event->type() == QEvent::Resize) OnResize();
  if (watched == Picture1) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
      auto* me = static_cast<QMouseEvent*>(event);
      float x = static_cast<float>(me->position().x() * kTwips);
      float y = static_cast<float>(me->position().y() * kTwips);
      // A move event has no single button of its own, so the set of buttons held down is passed
      // instead.
      const int button = static_cast<int>(type == QEvent::MouseMove ? me->buttons() : me->button());
      if (type == QEvent::MouseButtonPress) MouseDown(button, x, y);
      if (type == QEvent::MouseMove) MouseMove(button, x, y);
      if (type == QEvent::MouseButtonRelease) MouseUp(button, x, y);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Rebuilds the outer size in twips that the layout expects: a body of 792 x 489 pixels gives 12000
// x 8000. If ResizeLayout reports false, the chart and its zoom stay; otherwise the set-up starts
// again at the data extents and the plot switches are reset.
void frmIO_Plots::OnResize() {
  const double width = body_->width() * kTwips + kFrameWidthTwips;
  const double height = body_->height() * kTwips + kFrameHeightTwips;
  if (!ResizeLayout(laidOut_, width, height)) return;
  ResetChoices();
  SetupPlot();
}

void frmIO_Plots::Reload(const PlotRequest& request) {
  request_ = request;
  ResetChoices();
  SetupPlot();
}

// The order matters: legend texts are measured first, the layout is fitted to the widest, the
// controls are placed, and only then are the labels that depend on their own size moved. Axis ends
// return to the data extents, so any zoom is lost.
void frmIO_Plots::SetupPlot() {
  setup_ = syl::SetupPlot(request_);
  Label1->setText(ToQ(setup_.Title));
  Label2->setText(ToQ(setup_.FileLabel));
  Label3->setText(LabelText(StackedTitle(setup_.YTitle)));
  Label4->setText(ToQ(setup_.XTitle));
  Legend[1]->clear();
  double widestLegend = 0;  // twips
  // Legend labels count from 1 but the set-up's texts from 0. Labels beyond the number of series
  // are hidden and do not count towards the widest.
  for (int i = 1; i <= 10; ++i) {
    bool shown = setup_.LegendVisible && i <= setup_.model.NumSeries;
    if (shown) Legend[i]->setText(ToQ(setup_.Legend[i - 1]));
    Legend[i]->adjustSize();
    Legend[i]->setVisible(shown);
    if (shown) widestLegend = std::max(widestLegend, Legend[i]->width() * kTwips);
  }
  // The legend takes from the plot area what its widest text needs to end on the surface.
  layout_ = FitLegend(laidOut_, widestLegend, kTwips);
  // Each set-up fits layout_ afresh from laidOut_, so the room taken for one legend does not add
  // up over several requests.
  PlaceControls();
  for (QLabel* l : {Label1, Label2, Label3, Label4}) l->adjustSize();
  // The file name ends inside the drawing surface however long it is.
  const int graphW = Px(layout_.graphW);
  // On a surface 792 pixels wide a name of 120 pixels starts at 668 at most (792 - 120 - 4). A
  // name wider than the surface starts at 0.
  Label2->move(std::max(0, std::min(Px(layout_.label2Left), graphW - Label2->width() - 4)), Px(layout_.label2Top));
  // The vertical title is centred on the height the layout gave it, and kept on the surface.
  Label3->move(Px(layout_.label3Left), std::max(0, Px(layout_.label3Top) - Label3->height() / 2));

  XMin = setup_.DataXMin;
  XMax = setup_.DataXMax;
  YMin = setup_.DataYMin;
  YMax = setup_.DataYMax;
  Draw();
}

// Repaints all pictures from the stored model without reading the request again, so it is enough
// after a change of axis ends or switches.
void frmIO_Plots::Draw() {
  bandShown_ = false;  // the picture is drawn anew
  PlotFrame frame;
  frame.PlotRight = layout_.PlotRight();
  frame.PictureBottom = layout_.PictureBottom();
  chart_ = DrawChart(setup_.model, XMin, XMax, YMin, YMax, frame, {PlotLines, PlotPoints, PlotGrid});
  // The ends that DrawChart settled on replace the ones asked for, so the members match the axes
  // on the screen.
  XMin = chart_.axes.XMin;
  XMax = chart_.axes.XMax;
  YMin = chart_.axes.YMin;
  YMax = chart_.axes.YMax;

  for (PlotPicture* p : {Graph1, Picture1, Picture2, Picture3}) p->Clear();
  Paint(Picture1->image(), chart_.area, SmallBold());
  Paint(Picture2->image(), chart_.legend, SmallBold());
  {
    // The block ends the painter on Graph1's image before the pictures are asked to repaint.
    QPainter p(&Graph1->image());
    for (int i = 1; i <= 10; ++i) {
      if (!chart_.legendLine[i]) continue;
      p.setPen(QPen(ToColour(kSeriesColours[i]), 4, Qt::SolidLine, Qt::FlatCap));
      const double y = (360 + 360.0 * i) / kTwips;
      p.drawLine(QPointF(layout_.leglineX1 / kTwips, y), QPointF(layout_.leglineX2 / kTwips, y));
    }
  }
  for (PlotPicture* p : {Graph1, Picture1, Picture2, Picture3}) p->update();
  // The switches' check marks show the choices drawn.
  plotpoints->setChecked(PlotPoints);
  plotlines->setChecked(PlotLines);
  plotgrid->setChecked(PlotGrid);
}

// ---- commands -----------------------------------------------------------------------------

void frmIO_Plots::Graphtools_ButtonClick(const QString& key) {
  if (key == "SaveAs") saveas_Click();
  else if (key == "Preview") PrintGraph(2);
  else if (key == "Print") PrintGraph(1);
  else if (key == "Copy") Copy_Click();
  else if (key == "ZoomIn") zoomin_Click();
  else if (key == "ZoomOut") zoomout_Click();
  else if (key == "Pointer") Pointer_Click();
}

QImage frmIO_Plots::Copy_Click() { return CopyToClipboard(Graph1); }

void frmIO_Plots::saveas_Click() {
  // The copy is taken before the dialog opens, so the clipboard is replaced even when the user
  // cancels.
  const QImage bitmap = Copy_Click();
  FileDialogRequest request;
  request.save = true;
  request.title = "Save As";
  request.filter = "All Files (*.*)|*.*|Bitmap Files (*.bmp)|*.bmp";
  request.filterIndex = 2;
  std::optional<std::string> path = ChooseFile(request);
  if (!path || path->empty()) return;
  // The bitmap just copied is saved, under the name as typed (no extension is added).
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The bitmap is encoded in memory first; if that fails, the file is not touched and the message
  // below appears.
  const bool encoded = !bitmap.isNull() && bitmap.save(&buffer, "BMP");
  if (!encoded || !WriteFileBytes(*path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))))
    MsgBox("Unable to write file: " + *path, MsgButtons::OK, MsgIcon::Warning, "Sylvanor System");
}

void frmIO_Plots::menuexit_Click() { close(); }

// Only arms the zoom: the box is dragged through the mouse handlers, and MouseUp switches the mode
// off again after one box.
void frmIO_Plots::zoomin_Click() {
  ZoomMode = true;
  Picture1->setCursor(ZoomCursor());
}

void frmIO_Plots::zoomout_Click() {
  ZoomMode = false;
  Picture1->unsetCursor();
  // At the full extents already, there is nothing to redraw; zoom mode has still been left.
  if (AtDataExtents({XMin, XMax, YMin, YMax}, setup_.DataXMin, setup_.DataXMax, setup_.DataYMin, setup_.DataYMax))
    return;
  XMin = setup_.DataXMin;
  XMax = setup_.DataXMax;
  YMin = setup_.DataYMin;
  YMax = setup_.DataYMax;
  Draw();
}

// Leaves zoom mode but keeps the current axis ends, unlike Zoom Out.
void frmIO_Plots::Pointer_Click() {
  Picture1->unsetCursor();
  ZoomMode = false;
}

void frmIO_Plots::plotpoints_Click() {
  PlotPoints = !PlotPoints;
  Draw();
}

void frmIO_Plots::plotlines_Click() {
  PlotLines = !PlotLines;
  Draw();
}

void frmIO_Plots::plotgrid_Click() {
  PlotGrid = !PlotGrid;
  Draw();
}

void frmIO_Plots::PrintGraph(int mode) {
  const QImage bitmap = Copy_Click();
  frmGraphPP* pp = frmGraphPP::Loaded();
  pp->setWindowTitle(windowTitle() + " Print ");
  // The preview gets the graph's size plus 8 x 23 pixels.
  pp->ShowPicture(bitmap, Graph1->size() + QSize(Px(120), Px(340)));
  if (mode == 2) {
    pp->exec();
    return;
  }
  // Print: one page with the graph at its size on the screen (15 twips a pixel is 96 pixels
  // an inch) in the top-left corner of the printable area. The preview stays loaded, hidden.
  bool failed = false;
  try {
    clsPrintDialog dialog;
    dialog.flags = kPrintPageNums | kPrintNoSelection;
    dialog.SetMin(1);
    dialog.CancelError = true;
    // When ShowPrinter returns false nothing is printed and no message is shown.
    if (dialog.ShowPrinter()) {
      QPrinter& printer = Printer();
      QPainter painter;
      if (!painter.begin(&printer)) {
        failed = true;
      } else {
        // Printer dots for each screen pixel: at 600 dots an inch, 600 / 96 = 6.25, so a graph 792
        // pixels wide prints 8.25 inches wide.
        const double scale = printer.resolution() / (1440.0 / kTwips);
        painter.scale(scale, scale);
        painter.drawImage(0, 0, bitmap);
        // Ending the painter can fail after drawing went well, so both its result and the
        // printer's state are checked.
        failed = !painter.end() || printer.printerState() == QPrinter::Error;
      }
    }
  } catch (const std::exception&) {
    failed = true;
  }
  if (failed) MsgBox("Unable to print graph, check printer.", MsgButtons::OK, MsgIcon::Warning, "Printer Error");
}

// ---- mouse --------------------------------------------------------------------------------

void frmIO_Plots::MouseDown(int, float& x, float& y) {
  ClampToPlotArea(x, y, chart_.axes, layout_.PlotRight());
  if (!ZoomMode) return;
  // A press while a box is still showing, as with a second mouse button, inverts that box once
  // more to wipe it before the new start corner overwrites the old.
  if (bandShown_ && DragState == 2) RubberBand(DragStartX, DragStartY, DragLastX, DragLastY);
  bandShown_ = false;
  DragState = 1;
  DragStartX = x;
  DragStartY = y;
}

// The first move after a press only records the far corner; boxes are drawn from the second move
// on.
void frmIO_Plots::MouseMove(int, float& x, float& y) {
  ClampToPlotArea(x, y, chart_.axes, layout_.PlotRight());
  if (!ZoomMode) return;
  if (DragState == 1) {
    DragState = 2;
    DragLastX = x;
    DragLastY = y;
  } else if (DragState == 2) {
    // Inverted twice the old box is wiped (the first move drew none); then the new one is drawn.
    if (bandShown_) RubberBand(DragStartX, DragStartY, DragLastX, DragLastY);
    // The far corner is stored because the next move must invert exactly this box to remove it.
    DragLastX = x;
    DragLastY = y;
    RubberBand(DragStartX, DragStartY, x, y);
    bandShown_ = true;
  }
}

// Outside zoom mode a release reads out the point under the mouse. In zoom mode the start corner
// and the release point become new axis ends, measured on the axes now drawn, so zooming can be
// repeated to go deeper.
void frmIO_Plots::MouseUp(int, float& x, float& y) {
  ClampToPlotArea(x, y, chart_.axes, layout_.PlotRight());
  if (!ZoomMode) {
    ShowPointValue(x, y);
    return;
  }
  const AxisEnds e = ZoomBoxEnds(chart_.axes, DragStartX, DragStartY, x, y);
  XMin = e.XMin;
  XMax = e.XMax;
  YMin = e.YMin;
  YMax = e.YMax;
  ZoomMode = false;
  DragState = 0;
  // The box needs no wiping here, since Draw clears the picture.
  bandShown_ = false;
  Picture1->unsetCursor();
  Draw();
}

void frmIO_Plots::ShowPointValue(float x, float y) {
  // The old read-out is removed first, and an empty result leaves no tooltip. Otherwise the text
  // is shown at once at the mouse and also kept for later hovering.
  Picture1->setToolTip(QString());
  const QString text = ToQ(PointReadOut(setup_.model, chart_.axes, x, y));
  Picture1->setToolTip(text);
  if (!text.isEmpty())
    QToolTip::showText(Picture1->mapToGlobal(QPoint(Px(x), Px(y))), text, Picture1);
}

// Draws or removes the box: exclusive-or with white flips every colour bit, so a second call with
// the same corners restores the picture. It works on the image, which paintEvent then copies to
// the screen.
void frmIO_Plots::RubberBand(float x1, float y1, float x2, float y2) {
  QPainter p(&Picture1->image());
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setPen(QPen(QColor(255, 255, 255), 0, Qt::DotLine));  // one pixel wide at any scale
  p.setBrush(Qt::NoBrush);
  // The outline runs through both corners' pixels.
  const int left = std::min(Px(x1), Px(x2)), right = std::max(Px(x1), Px(x2));
  const int top = std::min(Px(y1), Px(y2)), bottom = std::max(Px(y1), Px(y2));
  // Corners at 10 and 30 give a width of 20, and the outline covers columns 10 to 30.
  p.drawRect(QRect(left, top, right - left, bottom - top));
  p.end();
  Picture1->update();
}

}  // namespace syl
