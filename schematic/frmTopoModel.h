// The window "Sylvanor Watershed Schematic": the watershed network of the saved input file drawn
// as a tree growing upward from the outlet, on a picture drawn in picture units.
//
// The main window's View item "Schematic" opens it (RegisterSchematicWindow). Every activation
// reloads the saved file (InputFileName), turns Legend, Labels and Sub-Areas on, takes the main
// window's size and fits the view; when there is nothing to draw it hides and shows the main
// window again. The toolbar picks the mouse mode (Frame, Zoom In, Zoom Out, Drag, Pan, Pointer);
// File has Print, Save Icons and Exit, Edit has Copy, View the three switches.
#pragma once
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <string>

#include "schematic/Schematic.h"
#include "schematic/SchematicView.h"

class QAction;
class QMenu;
class QToolBar;

namespace syl {

class frmTopoModel;

// The picture box `TopoPic`: an image holding the background, the links, the diversions and the
// rubber band, with the icons, labels and legend painted over it as the controls they stand for.
class SchematicPicture : public QWidget {
 public:
  SchematicPicture(frmTopoModel& owner, QWidget* parent);
  QImage& image() { return image_; }
  // The image at the box's size, filled with the background colour.
  void Clear(const QColor& background);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  frmTopoModel& owner_;
  QImage image_;
};

class frmTopoModel : public QMainWindow {
  Q_OBJECT
 public:
  // `owner` is the window the schematic takes its size from and gives way to (the main window).
  explicit frmTopoModel(QWidget* owner = nullptr, QWidget* parent = nullptr);

  static constexpr double kTwipsPerPixel = 15.0;
  static constexpr int kIconPixels = 16;
  static constexpr int kLightOrange = 0x0080C0FF;  // colour words: &H00BBGGRR
  static constexpr int kWhite = 0x00FFFFFF;
  static constexpr int kFormGrey = 0x00E0E0E0;

  // Reloads the saved file, lays the network out and fits the view; hides the window and shows
  // the main window when nothing can be drawn.
  void Form_Activate();
  // Lays out the toolbar and the picture and builds again.
  void Form_Resize();

  // Shows the view window on the picture (with its margin) and draws links and diversions.
  void Redraw();
  // Fits the view window to all icons, in pointer mode, and redraws.
  void FrameAll();
  // Lays the network out; on success places the legend and fits the view.
  bool Build();
  // Places, captions and shows or hides the legend.
  void DrawLegend();

  void SetZoomInMode();
  void SetZoomOutMode();
  void SetPanMode();
  void SetDragMode();
  void SetPointerMode();
  // The toolbar's keys: "Frame", "ZoomIn", "ZoomOut", "Drag", "Pan", "Pointer".
  void GraphToolBar_ButtonClick(const QString& key);

  // Puts the picture on the clipboard (on a white background) and returns the bitmap put there.
  QImage mnuCopy_Click();
  void mnuPrint_Click();
  void mnuSaveIcons_Click();
  void mnuExit_Click() { close(); }
  void mnuLegend_Click();
  void mnuLabels_Click();
  void mnuSubAreas_Click();

  // Mouse handlers on the picture, positions in picture units; `leftAlone` when the left button
  // alone is held.
  void MouseDown(PlotPoint at);
  void MouseMove(bool leftAlone, PlotPoint at);
  void MouseUp(PlotPoint at);

  // Picture units to the picture's pixels and back.
  QPointF ToPixels(PlotPoint p) const;
  PlotPoint ToUnits(QPointF pixel) const;
  // The icons' size in the current units.
  IconSize CurrentIconSize() const;

  SchematicModel model;
  ViewWindow view;
  PictureScale scale;
  std::array<LegendEntry, 5> legend{};

  int ZoomKind = kZoomNone;
  bool PanActive = false;
  bool DragActive = false;
  bool BandReady = true;
  PlotPoint BandStart, BandEnd, BandCorner, DragAnchor;

  QToolBar* GraphToolBar = nullptr;
  SchematicPicture* TopoPic = nullptr;
  std::array<QPixmap, 17> ImageList1;  // 1-16; 0 unused
  QMenu* mnuFile = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnuSaveIcons = nullptr;
  QAction* mnuExit = nullptr;
  QMenu* mnuEdit = nullptr;
  QAction* mnuCopy = nullptr;
  QMenu* mnuView = nullptr;
  QAction* mnuLegend = nullptr;
  QAction* mnuLabels = nullptr;
  QAction* mnuSubAreas = nullptr;

  // The picture's background colour word (light orange, white while copying or printing).
  int BackColor = kLightOrange;

  // Painting of the controls over the picture, and the tool tip of the icon under a pixel.
  void PaintControls(QPainter& p);
  QString ToolTipAt(QPoint pixel) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> owner_;
  void BuildToolbar();
  void BuildMenus();
  void ShowCheckMarks();
  void GiveWayToMain(bool close);
  void TakeMainWindowSize();
  void DrawBand(PlotPoint a, PlotPoint b);
  void WatchActivation();
  void SetBackground(int colourWord);

  bool bandMoved_ = false;  // the first move after a press has started the rubber band
  bool activating_ = false;
  bool loaded_ = false;     // a network load has run, so a resize builds
  // Whether the window last activated in the program was this one, or a dialog, a menu or
  // another passing window: coming back from one of those is not an activation.
  bool lastFocusOurs_ = false;
  bool lastFocusPassing_ = false;
};

}  // namespace syl
