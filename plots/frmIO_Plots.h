// The plot window "Input / Output Plots": one x-y chart of up to ten series, drawn on images
// (15 twips a pixel) from the plot request it was opened with.
//
// How to open it: build a PlotRequest (plots/PlotRequest.h) and call
//     frmIO_Plots::Display(request, this);
// Types 1-5 (the entry windows' "Display Data") show modal and the call returns when the user
// closes the plot; types 6 and 7 (the graphics output window) share one modeless window at the
// top-left corner, which belongs to no other window and lives until the user closes it: the
// first output plot opens it, later ones are set up in it again, and the call returns it. A
// request without values, or with a time increment that is not a number, shows its "Plot
// Error" message instead and opens nothing (nullptr).
//
// The user works the plot through the toolbar `Graphtools` and the File and Edit menus: Save
// As (a bitmap file), Print Preview and Print (through the preview window frmGraphPP and
// clsPrintDialog), Copy (a bitmap on the clipboard), Zoom In (a box dragged with the mouse on
// the plot area), Zoom Out (back to the data extents), Pointer (a click on the plot area shows
// the value of the point under it as the plot area's tooltip) and the Plot Points, Plot Lines
// and Plot Grid switches.
#pragma once
#include <QImage>
#include <QPixmap>
#include <QMainWindow>
#include <QWidget>
#include <array>

#include "plots/PlotDrawing.h"
#include "plots/PlotRequest.h"
#include "plots/PlotSetup.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace syl {

// A picture box that keeps its drawing: an image the size of the box, painted as it is.
class PlotPicture : public QWidget {
 public:
  explicit PlotPicture(QWidget* parent);
  QImage& image() { return image_; }
  const QImage& image() const { return image_; }
  // Makes the image the size of the box again, all white.
  void Clear();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

class frmIO_Plots : public QMainWindow {
  Q_OBJECT
 public:
  // Opens the plot of `request` (see above). `owner` is the window a modal plot belongs to.
  static frmIO_Plots* Display(const PlotRequest& request, QWidget* owner = nullptr);
  // The shared window of the output plots while it is open, else nullptr.
  static frmIO_Plots* OutputPlot();

  explicit frmIO_Plots(PlotRequest request, QWidget* parent = nullptr);

  // Rebuilds the chart from the request and draws it.
  void SetupPlot();
  // Takes a new request and sets the plot up again from it, as a resize does.
  void Reload(const PlotRequest& request);
  // Clears and redraws everything from the series model and the axis ends.
  void Draw();

  const PlotRequest& Request() const { return request_; }
  const PlotSetup& Setup() const { return setup_; }
  const PlotAxes& Axes() const { return chart_.axes; }
  const PlotLayout& Layout() const { return layout_; }

  // Axis ends (data units): set from the data extents by the set-up, rounded by Draw.
  double XMin = 0, XMax = 1, YMin = 0, YMax = 1;
  // The Plot Lines, Plot Points and Plot Grid choices (Draw shows them as the menu's check marks).
  bool PlotLines = true;
  bool PlotPoints = true;
  bool PlotGrid = false;
  // Zoom In until a zoom box is released, Pointer or Zoom Out is chosen, or the window is
  // loaded or resized.
  bool ZoomMode = false;
  // 0 no zoom box; 1 pressed in zoom mode; 2 the rubber band is being dragged.
  int DragState = 0;
  float DragStartX = 0, DragStartY = 0;  // the corner where the mouse was pressed (twips)
  float DragLastX = 0, DragLastY = 0;    // the rubber band's far corner as last drawn

  // Commands. The toolbar's keys are "SaveAs", "Preview", "Print", "Copy", "ZoomIn", "ZoomOut"
  // and "Pointer"; any other key does nothing.
  void Graphtools_ButtonClick(const QString& key);
  void saveas_Click();
  void preview_Click() { PrintGraph(2); }
  void print_Click() { PrintGraph(1); }
  void menuexit_Click();
  // Puts the graph on the clipboard and returns the bitmap it put there.
  QImage Copy_Click();
  void zoomin_Click();
  void zoomout_Click();
  void Pointer_Click();
  void plotpoints_Click();
  void plotlines_Click();
  void plotgrid_Click();
  // Mode 1 prints the graph after the printer dialog, mode 2 shows it in the preview window
  // until the user closes that.
  void PrintGraph(int mode);

  // The plot area's mouse handlers: positions in twips of the plot area, clamped to it first.
  void MouseDown(int button, float& x, float& y);
  void MouseMove(int button, float& x, float& y);
  void MouseUp(int button, float& x, float& y);
  // The read-out of the point under (x, y), set as the plot area's tooltip.
  void ShowPointValue(float x, float y);

  static constexpr double kTwipsPerPixel = 15.0;

  QToolBar* Graphtools = nullptr;
  // Pictures 1-10 (plots/PlotPictures.h); index 0 unused.
  std::array<QPixmap, 11> ImageList1;
  QMenu* menufile = nullptr;
  QAction* saveas = nullptr;
  QAction* preview = nullptr;
  QAction* print = nullptr;
  QAction* menuexit = nullptr;
  QMenu* editfile = nullptr;
  QAction* copy = nullptr;
  QAction* zoomin = nullptr;
  QAction* zoomout = nullptr;
  QAction* Pointer = nullptr;
  QAction* plotpoints = nullptr;
  QAction* plotlines = nullptr;
  QAction* plotgrid = nullptr;
  QMenu* help = nullptr;
  QAction* contents = nullptr;
  QAction* index = nullptr;
  QAction* about = nullptr;
  PlotPicture* Graph1 = nullptr;
  PlotPicture* Picture1 = nullptr;  // the plot area
  PlotPicture* Picture2 = nullptr;  // the legend marker strip
  PlotPicture* Picture3 = nullptr;
  QLabel* Label1 = nullptr;  // title
  QLabel* Label2 = nullptr;  // file name
  QLabel* Label3 = nullptr;  // Y-axis title, one character a line
  QLabel* Label4 = nullptr;  // X-axis title
  std::array<QLabel*, 11> Legend{};  // 1-10

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceControls();
  void ResetChoices();
  void OnResize();
  void BuildToolbar();
  void BuildMenus();
  void RubberBand(float x1, float y1, float x2, float y2);

  PlotRequest request_;
  PlotSetup setup_;
  DrawnChart chart_;
  PlotLayout laidOut_;  // the layout for the window's size
  PlotLayout layout_;   // laidOut_ with room for the legend texts
  QWidget* body_ = nullptr;
  bool bandShown_ = false;  // the rubber band from the start corner to the last corner is on the picture
};

}  // namespace syl
