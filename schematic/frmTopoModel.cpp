/*
 * Shows the watershed network as a picture and lets the user zoom, pan, drag, copy and print it.
 * Coming here from another window of the program loads the input file into the model, lays it out
 * and frames it; resizing and the Labels and Sub-Areas switches lay the loaded model out again.
 * The mouse changes the view window, and Redraw derives the user scale from it, so a position in
 * units taken before a Redraw belongs to the old scale. The picture has two layers: links, split
 * flows and the rubber band go into a stored image, while icons, labels and the legend are painted
 * over it at each repaint.
 */
#include "schematic/frmTopoModel.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QToolBar>
#include <QToolTip>
#include <cmath>
#include <exception>

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "plots/CopySub.h"
#include "plots/clsPrintDialog.h"
#include "schematic/IconFile.h"
#include "schematic/TopoPictures.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"

namespace syl {

namespace {

// At 15 twips a pixel the design size comes to 692 x 414 pixels. It holds only when there is no
// main window to take the size from.
constexpr double kDesignWidthTwips = 10380;
constexpr double kDesignHeightTwips = 6210;
constexpr double kToolbarTwips = 385;
constexpr double kPictureLessTwips = 770;  // the toolbar and the window's own title and menu
const QColor kDiversionColour(96, 96, 96);

int Px(double twips) { return static_cast<int>(std::lround(twips / frmTopoModel::kTwipsPerPixel)); }

MsgIcon IconOf(SchematicMessageIcon icon) {
  switch (icon) {
    case SchematicMessageIcon::Critical: return MsgIcon::Critical;
    case SchematicMessageIcon::Exclamation: return MsgIcon::Warning;
    case SchematicMessageIcon::None: break;
  }
  return MsgIcon::None;
}

void Show(const SchematicMessage& m) { MsgBox(m.text, MsgButtons::OK, IconOf(m.icon), m.title); }

// A window the user passes through without leaving this one: a message box, a dialog, a menu.
bool Passing(const QWidget* w) {
  const Qt::WindowType type = w->windowType();
  return w->isModal() || type == Qt::Dialog || type == Qt::Popup || type == Qt::ToolTip;
}

}  // namespace

// ---- the picture --------------------------------------------------------------------------

SchematicPicture::SchematicPicture(frmTopoModel& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
  // Qt need not erase the widget before painting, because paintEvent covers it with the stored
  // image; this avoids flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, move events arrive only while a button is held, which is all the rubber band
  // and dragging need.
  setMouseTracking(false);
}

// Wipes the lines and any rubber band and fits the image to the widget. The image is at least 1 x
// 1 pixel, because a QImage of no size is null and cannot be painted on.
void SchematicPicture::Clear(const QColor& background) {
  if (image_.size() != size()) image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image_.fill(background);
  update();
}

void SchematicPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
  owner_.PaintControls(p);
}

bool SchematicPicture::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const QString tip = owner_.ToolTipAt(help->pos());
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), tip, this);
    return true;
  }
  return QWidget::event(e);
}

void SchematicPicture::mousePressEvent(QMouseEvent* e) { owner_.MouseDown(owner_.ToUnits(e->position())); }

void SchematicPicture::mouseMoveEvent(QMouseEvent* e) {
  // The comparison is exact: with a second button held as well, the move is passed on as not left
  // alone and MouseMove ignores it.
  owner_.MouseMove(e->buttons() == Qt::LeftButton, owner_.ToUnits(e->position()));
}

void SchematicPicture::mouseReleaseEvent(QMouseEvent* e) { owner_.MouseUp(owner_.ToUnits(e->position())); }

// ---- the window ---------------------------------------------------------------------------

frmTopoModel::frmTopoModel(QWidget* owner, QWidget* parent) : QMainWindow(parent), owner_(owner) {
  setObjectName("frmTopoModel");
  setWindowTitle("Sylvanor Watershed Schematic");
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ColourOf(kFormGrey));
  setPalette(pal);
  setAutoFillBackground(true);

  auto* body = new QWidget(this);
  setCentralWidget(body);
  // The list is 1-based like the picture numbers, and it must be filled before BuildToolbar takes
  // its icons from it.
  for (int i = 1; i <= kTopoPictureCount; ++i) ImageList1[static_cast<size_t>(i)] = TopoPicture(i);
  GraphToolBar = new QToolBar(body);
  GraphToolBar->setObjectName("GraphToolBar");
  TopoPic = new SchematicPicture(*this, body);
  TopoPic->setObjectName("TopoPic");
  BuildMenus();
  BuildToolbar();

  // The window's load: the main window's size, centred on the screen.
  resize(Px(kDesignWidthTwips), Px(kDesignHeightTwips));
  TakeMainWindowSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height()) / 2));
  }
  SetPointerMode();
  BandReady = true;
  scale = PictureScale{};
  Form_Resize();
  // Installed last, so that no activation is handled before the menus, toolbar and picture exist.
  WatchActivation();
}

void frmTopoModel::BuildToolbar() {
  struct Button {
    const char* key;
    const char* tip;
  } const buttons[] = {{"Frame", "Frame"}, {"ZoomIn", "Zoom In"}, {"ZoomOut", "Zoom Out"},
                       {"Drag", "Drag"},   {"Pan", "Pan"},         {"Pointer", "Pointer"}};
  GraphToolBar->setMovable(false);
  GraphToolBar->setIconSize(QSize(kTopoPictureSize, kTopoPictureSize));
  // Pictures 6 to 11 are handed out in the order of the table above, so the buttons and the image
  // list must keep the same order. The object name set below is the key that
  // GraphToolBar_ButtonClick compares.
  int picture = 6;
  for (const Button& b : buttons) {
    QAction* a = GraphToolBar->addAction(QIcon(ImageList1[static_cast<size_t>(picture++)]), b.tip);
    a->setObjectName(b.key);
    a->setToolTip(b.tip);
    if (QWidget* button = GraphToolBar->widgetForAction(a)) button->setObjectName(QString(b.key) + "Button");
  }
  connect(GraphToolBar, &QToolBar::actionTriggered, this,
          [this](QAction* a) { GraphToolBar_ButtonClick(a->objectName()); });
}

void frmTopoModel::BuildMenus() {
  auto item = [this](QMenu* menu, const char* name, const char* caption, void (frmTopoModel::*handler)()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  mnuFile = menuBar()->addMenu("&File");
  mnuFile->setObjectName("mnuFile");
  mnuPrint = item(mnuFile, "mnuPrint", "&Print", &frmTopoModel::mnuPrint_Click);
  mnuSaveIcons = item(mnuFile, "mnuSaveIcons", "&Save Icons", &frmTopoModel::mnuSaveIcons_Click);
  mnuFile->addSeparator();
  mnuExit = item(mnuFile, "mnuExit", "E&xit", &frmTopoModel::mnuExit_Click);

  mnuEdit = menuBar()->addMenu("&Edit");
  mnuEdit->setObjectName("mnuEdit");
  mnuCopy = mnuEdit->addAction("&Copy");
  mnuCopy->setObjectName("mnuCopy");
  // Connected through a lambda because this handler returns the copied image, while `item` takes
  // only handlers returning nothing.
  connect(mnuCopy, &QAction::triggered, this, [this] { mnuCopy_Click(); });

  mnuView = menuBar()->addMenu("&View");
  mnuView->setObjectName("mnuView");
  mnuLegend = item(mnuView, "mnuLegend", "L&egend", &frmTopoModel::mnuLegend_Click);
  mnuLabels = item(mnuView, "mnuLabels", "L&abels", &frmTopoModel::mnuLabels_Click);
  mnuSubAreas = item(mnuView, "mnuSubAreas", "&Sub-Areas", &frmTopoModel::mnuSubAreas_Click);
  for (QAction* a : {mnuLegend, mnuLabels, mnuSubAreas}) a->setCheckable(true);
  ShowCheckMarks();
}

// Sets the marks from the model, which holds the real switches. A click already flips a checkable
// action by itself; setting it again keeps the two in step, and setChecked does not emit
// triggered, so no handler runs again.
void frmTopoModel::ShowCheckMarks() {
  mnuLegend->setChecked(model.ShowLegend);
  mnuLabels->setChecked(model.ShowLabels);
  mnuSubAreas->setChecked(model.ShowSubAreas);
}

// Activation is the window becoming the program's active window from another of its windows
// (or at its first showing); coming back from a message box, a dialog or a menu of its own, or
// from another program, is not. Every window's activation passes through here to tell them apart.
void frmTopoModel::WatchActivation() { qApp->installEventFilter(this); }

bool frmTopoModel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
    auto* now = static_cast<QWidget*>(watched);
    if (now->isWindow()) {
      // Judged from the window activated before this one. Main window to schematic loads the
      // network; schematic to message box and back does not, since the box was a passing window.
      // After a visit to another program the last window recorded is still this one, so that does
      // not load either.
      const bool comeBack = lastFocusOurs_ || lastFocusPassing_;
      // Both marks are stored before Form_Activate runs, because message boxes opened in there
      // send activations through this filter again.
      lastFocusOurs_ = now == this;
      lastFocusPassing_ = Passing(now);
      if (now == this && !comeBack && isVisible()) Form_Activate();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmTopoModel::TakeMainWindowSize() {
  if (!owner_) return;
  // resize() sets the size without the frame, so the frame is taken off the main window's outer
  // size. With an outer size of 800 x 600 and a frame of 16 x 39, the inside becomes 784 x 561.
  const QSize frame = frameGeometry().size() - geometry().size();
  resize(owner_->frameGeometry().size() - frame);
}

// Leaves the schematic, closed or only hidden, and brings the main window forward. The activation
// of the main window is recorded by the event filter, so the next visit here loads the network
// afresh.
void frmTopoModel::GiveWayToMain(bool closeWindow) {
  if (closeWindow)
    close();
  else
    hide();
  if (owner_) {
    owner_->show();
    owner_->activateWindow();
  }
}

void frmTopoModel::Form_Activate() {
  // Message boxes shown below run their own event loop, so another activation can arrive before
  // this one has finished. The flag also keeps Form_Resize from building while the tables are
  // being replaced; Done clears it on every way out, including the early returns.
  if (activating_) return;
  activating_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{activating_};

  TopoPic->Clear(ColourOf(BackColor));
  // BuildSchematic reports unplaced elements only while this is false and gives NotConnected as
  // long as it is true. Clearing it here allows one report for each load.
  model.BuildFailed = false;
  const std::string path = session().InputFileName;
  if (Trim(path).empty()) {
    GiveWayToMain(false);
    return;
  }
  if (!isMinimized()) TakeMainWindowSize();
  Form_Resize();  // the picture at the size just taken, without a build of the old tables
  // The icon size in units depends on the picture's pixel size, so the load has to follow the
  // resizing above.
  const LoadResult load = LoadNetwork(model, path, CurrentIconSize());
  loaded_ = true;
  ShowCheckMarks();
  if (load.message) Show(*load.message);
  if (load.outcome == LoadOutcome::DuplicateName) {
    GiveWayToMain(true);
    return;
  }
  if (!Build()) GiveWayToMain(false);
}

void frmTopoModel::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  Form_Resize();
}

void frmTopoModel::Form_Resize() {
  // Resize events can arrive from within the constructor, before the picture exists.
  if (!TopoPic) return;
  TopoPic->Clear(ColourOf(BackColor));
  if (isMinimized()) return;
  QWidget* body = centralWidget();
  const int toolbar = Px(kToolbarTwips);
  const int width = std::max(1, body->width());
  GraphToolBar->setGeometry(0, 0, width, toolbar);
  // The picture fills the window below the toolbar, never reaching past its lower edge.
  int height = Px(frameGeometry().height() * kTwipsPerPixel - kPictureLessTwips);
  height = std::min(height, body->height() - toolbar);
  TopoPic->setGeometry(0, toolbar, width, std::max(1, height));
  TopoPic->Clear(ColourOf(BackColor));
  // Builds only once a network is loaded and the window is showing. During an activation
  // Form_Activate does the build itself, after the load.
  if (loaded_ && !activating_ && isVisible()) Build();
}

// Lays out the loaded model and shows it framed. Success also returns the mouse to pointer mode
// and drops the user's zoom, since FrameAll does both; on failure the picture is left blank and
// the caller decides whether to leave the window.
bool frmTopoModel::Build() {
  const BuildResult r = BuildSchematic(model, CurrentIconSize());
  if (r.message) Show(*r.message);
  if (!r.ok()) {
    TopoPic->Clear(ColourOf(BackColor));
    return false;
  }
  DrawLegend();
  FrameAll();
  return true;
}

void frmTopoModel::DrawLegend() {
  // The width decides between long and short captions, so this runs again with every build. At 15
  // twips a pixel, 534 pixels give 8010 twips and long captions, 533 give 7995 and short ones.
  legend = LegendEntries(TopoPic->width() * kTwipsPerPixel);
  TopoPic->update();
}

// ---- view ---------------------------------------------------------------------------------

QPointF frmTopoModel::ToPixels(PlotPoint p) const {
  // With 1000 units from 0 across 500 pixels, x = 250 falls on pixel 125. ToUnits is the inverse
  // under the same scale.
  return QPointF((p.x - scale.ScaleLeft) * TopoPic->width() / scale.ScaleWidth,
                 (p.y - scale.ScaleTop) * TopoPic->height() / scale.ScaleHeight);
}

PlotPoint frmTopoModel::ToUnits(QPointF pixel) const {
  // The divisor is held to at least 1, so a picture without width or height does not divide by
  // zero.
  return {scale.ScaleLeft + pixel.x() * scale.ScaleWidth / std::max(1, TopoPic->width()),
          scale.ScaleTop + pixel.y() * scale.ScaleHeight / std::max(1, TopoPic->height())};
}

IconSize frmTopoModel::CurrentIconSize() const {
  // Icons have a fixed pixel size, so their size in units changes with every zoom and must be
  // asked for again after the scale changes.
  return UnitsOfPixels(scale, TopoPic->width(), TopoPic->height(), kIconPixels);
}

void frmTopoModel::Redraw() {
  TopoPic->Clear(ColourOf(BackColor));
  // The order matters: the scale comes from the view, the icon size from the new scale, and label
  // places and line ends from that icon size. With the old icon size, lines would miss the icons
  // after a zoom.
  scale = RedrawScale(view, scale);
  const IconSize icon = CurrentIconSize();
  PlaceLabelsBesideIcons(model, icon);

  QPainter p(&TopoPic->image());
  // A pen of width 0 is cosmetic in Qt: one pixel wide at any scale.
  p.setPen(QPen(Qt::black, 0));
  for (const DrawnLine& l : LinkLines(model, model.RootElement, icon)) p.drawLine(ToPixels(l.from), ToPixels(l.to));
  for (const DiversionShape& d : DiversionShapes(model, icon)) {
    p.setPen(QPen(kDiversionColour, 0, Qt::DotLine));
    p.drawLine(ToPixels(d.shaft.from), ToPixels(d.shaft.to));
    p.setPen(QPen(kDiversionColour, 0, Qt::SolidLine));
    QPolygonF head;
    for (const PlotPoint& q : d.head) head << ToPixels(q);
    p.drawPolyline(head);
  }
  p.end();
  TopoPic->update();
}

void frmTopoModel::FrameAll() {
  SetPointerMode();
  // The icon size used for framing still comes from the scale before this view; Redraw then works
  // it out again for the new one.
  view = FrameView(model, CurrentIconSize());
  Redraw();
}

// Paints the layer above the stored image: icons first, labels over them, and the legend last.
// Positions are rounded to whole pixels the same way as in ToolTipAt.
void frmTopoModel::PaintControls(QPainter& p) {
  QFont font = p.font();
  font.setPointSizeF(8);
  p.setFont(font);
  p.setPen(Qt::black);
  const auto pixel = [this](double x, double y) {
    const QPointF at = ToPixels({x, y});
    return QPoint(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
  };
  const int line = p.fontMetrics().height();
  for (int i = 1; i <= model.IconCount; ++i) {
    const SchematicIcon& ic = model.Icons[static_cast<size_t>(i)];
    if (ic.visible && ic.picture >= 1 && ic.picture <= 4)
      p.drawPixmap(pixel(ic.x, ic.y), ImageList1[static_cast<size_t>(ic.picture)]);
  }
  for (int i = 1; i <= model.IconCount; ++i) {
    const SchematicLabel& lb = model.Labels[static_cast<size_t>(i)];
    if (!lb.visible) continue;
    const QPoint at = pixel(lb.x, lb.y);
    // The very wide box keeps a label from being cut at a box edge, however long its caption is.
    p.drawText(QRect(at.x(), at.y(), 10000, line), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               ToQ(lb.caption));
  }
  if (!model.ShowLegend) return;
  // Pixels for one unit of the legend's 0-100 scale: a picture 800 pixels wide gives 8.
  const double w = TopoPic->width() / 100.0, h = TopoPic->height() / 100.0;
  // The captions are labels of a fixed width that ends at the picture's right edge: the
  // legend's letters are made smaller where the widest caption would be cut there.
  int widest = 0;
  for (const LegendEntry& e : legend) widest = std::max(widest, p.fontMetrics().horizontalAdvance(ToQ(e.caption)));
  const double room = legend[0].labelWidth * w;
  if (widest > room && widest > 0) {
    // Shrinks in proportion, but not below 5 points: with 60 pixels of room and a widest caption
    // of 80, 8 points become 6.
    font.setPointSizeF(std::max(5.0, font.pointSizeF() * room / widest));
    p.setFont(font);
  }
  for (const LegendEntry& e : legend) {
    if (e.picture < 1) continue;
    const auto at = [](double v) { return static_cast<int>(std::lround(v)); };
    p.drawPixmap(at(e.iconX * w), at(e.iconY * h), ImageList1[static_cast<size_t>(e.picture)]);
    p.drawText(QRect(at(e.labelX * w), at(e.labelY * h), at(e.labelWidth * w), line),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQ(e.caption));
  }
}

QString frmTopoModel::ToolTipAt(QPoint pixel) const {
  // Searches from the last icon back because later icons are painted over earlier ones, so the tip
  // belongs to the icon seen on top.
  for (int i = model.IconCount; i >= 1; --i) {
    const SchematicIcon& ic = model.Icons[static_cast<size_t>(i)];
    if (!ic.visible) continue;
    const QPointF at = ToPixels({ic.x, ic.y});
    const QRectF box(QPointF(std::lround(at.x()), std::lround(at.y())), QSizeF(kIconPixels, kIconPixels));
    if (box.contains(pixel)) return ToQ(ic.toolTip);
  }
  return QString();
}

// ---- mouse modes --------------------------------------------------------------------------

void frmTopoModel::SetZoomInMode() {
  ZoomKind = kZoomIn;
  PanActive = DragActive = false;
  BandReady = true;
  TopoPic->setCursor(TopoCursor(12));
}

void frmTopoModel::SetZoomOutMode() {
  ZoomKind = kZoomOut;
  PanActive = DragActive = false;
  BandReady = true;
  TopoPic->setCursor(TopoCursor(13));
}

void frmTopoModel::SetPanMode() {
  ZoomKind = kZoomNone;
  PanActive = true;
  DragActive = false;
  BandReady = false;
  TopoPic->setCursor(TopoCursor(15));
}

void frmTopoModel::SetDragMode() {
  ZoomKind = kZoomNone;
  PanActive = false;
  DragActive = true;
  TopoPic->setCursor(TopoCursor(14));
}

void frmTopoModel::SetPointerMode() {
  ZoomKind = kZoomNone;
  PanActive = DragActive = false;
  BandReady = false;
  TopoPic->unsetCursor();
}

void frmTopoModel::GraphToolBar_ButtonClick(const QString& key) {
  if (key == "Frame") FrameAll();
  else if (key == "ZoomIn") SetZoomInMode();
  else if (key == "ZoomOut") SetZoomOutMode();
  else if (key == "Pan") SetPanMode();
  else if (key == "Drag") SetDragMode();
  else if (key == "Pointer") SetPointerMode();
}

// The rubber band is drawn inverting, so drawing the same box again wipes it.
void frmTopoModel::DrawBand(PlotPoint a, PlotPoint b) {
  QPainter p(&TopoPic->image());
  // With a black pen this operation inverts the pixels beneath. The second drawing restores them
  // only if it covers the same pixels, so the scale must not change between the two.
  p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  p.setPen(QPen(Qt::black, 0, Qt::DotLine));
  const QPointF pa = ToPixels(a), pb = ToPixels(b);
  p.drawRect(QRect(QPoint(std::lround(pa.x()), std::lround(pa.y())), QPoint(std::lround(pb.x()), std::lround(pb.y())))
                 .normalized());
  p.end();
  TopoPic->update();
}

void frmTopoModel::MouseDown(PlotPoint at) {
  // BandReady is false once a box is being drawn, so pressing another button in the middle of it
  // does not move its start.
  if (ZoomKind != kZoomNone && BandReady) {
    BandStart = BandEnd = at;
    bandMoved_ = false;
  }
  if (DragActive) DragAnchor = at;
}

// In a zoom mode, wipes the last box and draws the new one. Press at A, move to B, then to C: A-B
// is drawn, A-B is drawn again to wipe it, then A-C is drawn, and MouseUp wipes A-C.
void frmTopoModel::MouseMove(bool leftAlone, PlotPoint at) {
  if (!leftAlone) return;
  if (ZoomKind != kZoomNone) {
    if (BandReady) {
      BandReady = false;
      BandCorner = BandStart;
    } else if (bandMoved_) {
      DrawBand(BandStart, BandCorner);
    }
    BandCorner = at;
    DrawBand(BandStart, at);
    bandMoved_ = true;
  } else if (DragActive) {
    view = DragView(view, DragAnchor, at);
    // The mouse's pixel is worked out before Redraw, while `at` still fits the scale. With the
    // anchor at x = 300 and the mouse at 320, the view moves by -20, and the same pixel then
    // stands for about 300 again.
    const QPointF mouse = ToPixels(at);
    Redraw();
    // The point under the mouse in the new scale: the picture keeps following the mouse.
    DragAnchor = ToUnits(mouse);
  }
}

void frmTopoModel::MouseUp(PlotPoint at) {
  if (ZoomKind != kZoomNone) {
    // After a click without a move, start and end are the same point, which ZoomView treats as a
    // click around that point. Pan also acts on release, while Drag has already done its work in
    // MouseMove.
    BandEnd = at;
    if (bandMoved_) DrawBand(BandStart, BandCorner);
    bandMoved_ = false;
    view = ZoomView(view, ZoomKind, BandStart, BandEnd);
    BandReady = true;
    Redraw();
  } else if (PanActive) {
    view = PanView(view, at);
    Redraw();
  }
}

// ---- commands -----------------------------------------------------------------------------

void frmTopoModel::SetBackground(int colourWord) {
  BackColor = colourWord;
  Redraw();
}

QImage frmTopoModel::mnuCopy_Click() {
  QApplication::clipboard()->clear();
  // The background is part of the stored image, so it takes a full Redraw to make the copy white
  // and another to bring the colour back.
  SetBackground(kWhite);
  const QImage bitmap = CopyTopoToClipboard(TopoPic, this);
  SetBackground(kLightOrange);
  return bitmap;
}

void frmTopoModel::mnuPrint_Click() {
  bool failed = false;
  // Records that the background was changed, so it is restored after a failure or an exception
  // too. Cancelling the dialog returns before that, with nothing to restore.
  bool white = false;
  try {
    clsPrintDialog dialog;
    dialog.flags = kPrintPageNums | kPrintNoSelection;
    dialog.SetMin(1);
    dialog.CancelError = true;
    if (!dialog.ShowPrinter()) return;
    QApplication::clipboard()->clear();
    white = true;
    SetBackground(kWhite);
    const QImage bitmap = CopyTopoToClipboard(TopoPic, this);
    QPrinter& printer = Printer();
    QPainter painter;
    if (!painter.begin(&printer)) {
      failed = true;
    } else {
      // The bitmap at its size on the screen: 15 twips a pixel is 96 pixels an inch.
      const double toPrinter = printer.resolution() / (1440.0 / kTwipsPerPixel);
      // At 600 dots an inch the factor is 600 / 96 = 6.25, so 96 bitmap pixels take one inch on
      // paper.
      painter.scale(toPrinter, toPrinter);
      painter.drawText(0, painter.fontMetrics().ascent(), " ");
      painter.drawImage(0, 0, bitmap);
      // The painter is ended before the printer's state is read, so errors raised while finishing
      // the job are counted too.
      failed = !painter.end() || printer.printerState() == QPrinter::Error;
    }
  } catch (const std::exception&) {
    failed = true;
  }
  if (white) SetBackground(kLightOrange);
  if (failed) MsgBox("Unable to print graph, check printer.", MsgButtons::OK, MsgIcon::Warning, "Printer Error");
}

// Writes the sixteen pictures as Icon1.ico to Icon16.ico into the current directory. It stops with
// a message at the first failure; files already written stay.
void frmTopoModel::mnuSaveIcons_Click() {
  const QDir here = QDir::current();
  for (int n = 1; n <= kTopoPictureCount; ++n) {
    const QString path = here.absoluteFilePath(QString("Icon%1.ico").arg(n));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoded in memory first, because the icon's bytes are adjusted before they go to disk.
    bool ok = buffer.open(QIODevice::WriteOnly) && ImageList1[static_cast<size_t>(n)].toImage().save(&buffer, "ICO");
    std::string icon = bytes.toStdString();
    ClearIconMaskPadding(icon);
    // QSaveFile replaces an existing file only on commit, so a failed write leaves the old icon as
    // it was.
    QSaveFile file(path);
    ok = ok && file.open(QIODevice::WriteOnly) &&
         file.write(icon.data(), static_cast<qint64>(icon.size())) == static_cast<qint64>(icon.size()) && file.commit();
    if (!ok) {
      MsgBox("Unable to write file: " + PathFromQ(path), MsgButtons::OK, MsgIcon::Warning, "Sylvanor System");
      return;
    }
  }
}

void frmTopoModel::mnuLegend_Click() {
  model.ShowLegend = !model.ShowLegend;
  ShowCheckMarks();
  // The legend is painted over the image and does not affect the layout, so the user's zoom is
  // kept. The Labels and Sub-Areas switches change what BuildSchematic stores in the model and
  // therefore need a full Build, which frames the picture again.
  DrawLegend();
}

void frmTopoModel::mnuLabels_Click() {
  model.ShowLabels = !model.ShowLabels;
  ShowCheckMarks();
  Build();
}

void frmTopoModel::mnuSubAreas_Click() {
  model.ShowSubAreas = !model.ShowSubAreas;
  ShowCheckMarks();
  Build();
}

}  // namespace syl
