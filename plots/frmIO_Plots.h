// The plot window "Input / Output Plots": one x-y chart of up to ten series, drawn on images
// (15 twips a pixel) from the plot request it was opened with.
//
// How to open it: build a PlotRequest (plots/PlotRequest.h) and call
//     frmIO_Plots::Display(request, this);
// Types 1-5 (the entry windows' "Display Data") show modal and the call returns when the user
// closes the plot; types 6 and 7 (the graphics output window) show modeless at the top-left
// corner and the call returns the window. A request without values, or with a time increment
// that is not a number, shows its "Plot Error" message instead and opens nothing (nullptr).
#pragma once
#include <QImage>
#include <QMainWindow>
#include <QWidget>
#include <array>

#include "plots/PlotDrawing.h"
#include "plots/PlotRequest.h"
#include "plots/PlotSetup.h"

class QLabel;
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
  // Opens the plot of `request` (see above). `owner` is the window the plot belongs to.
  static frmIO_Plots* Display(const PlotRequest& request, QWidget* owner = nullptr);

  explicit frmIO_Plots(PlotRequest request, QWidget* parent = nullptr);

  // Rebuilds the chart from the request and draws it.
  void SetupPlot();
  // Clears and redraws everything from the series model and the axis ends.
  void Draw();

  const PlotRequest& Request() const { return request_; }
  const PlotSetup& Setup() const { return setup_; }
  const PlotAxes& Axes() const { return chart_.axes; }
  const PlotLayout& Layout() const { return layout_; }

  // Axis ends (data units): set from the data extents by the set-up, rounded by Draw.
  double XMin = 0, XMax = 1, YMin = 0, YMax = 1;
  // The Plot Lines, Plot Points and Plot Grid choices and the zoom mode.
  bool PlotLines = true;
  bool PlotPoints = true;
  bool PlotGrid = false;
  bool ZoomMode = false;

  static constexpr double kTwipsPerPixel = 15.0;

  QToolBar* Graphtools = nullptr;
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

  PlotRequest request_;
  PlotSetup setup_;
  DrawnChart chart_;
  PlotLayout layout_;
  QWidget* body_ = nullptr;
};

}  // namespace syl
