// The print preview of a plot: a fixed window with a File menu and the picture of the graph.
//
// One preview serves the whole session: Loaded() makes it the first time and gives the same
// window after that, until the user closes it with File > Exit (which unloads it). The plot
// window sets its caption, its size and its picture, then shows it modally (Preview) or keeps
// it hidden (Print).
#pragma once
#include <QDialog>
#include <QImage>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

namespace syl {

class frmGraphPP : public QDialog {
  Q_OBJECT
 public:
  // The preview window, made (at the top-left corner of the screen, hidden) when none is loaded.
  static frmGraphPP* Loaded();
  // True while a preview window is loaded, shown or not.
  static bool IsLoaded();

  // Shows the picture from the window's top-left corner below the menu, and sizes the window's
  // inside to `size` (pixels).
  void ShowPicture(const QImage& picture, QSize size);

  QMenuBar* menuBar = nullptr;
  QMenu* mnuFile = nullptr;
  QAction* mnuExit = nullptr;
  QLabel* GraphicsPicture = nullptr;

 private:
  frmGraphPP();
  void mnuExit_Click();
};

}  // namespace syl
