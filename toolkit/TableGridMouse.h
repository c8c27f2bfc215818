// Hands a table grid's mouse presses and releases, on its cells and on its heading row, to the
// window's handlers with the button and the grid row under the mouse (0 the heading row, -1 no
// row), so that a window can select a row on a press and offer it for deletion on a right
// release:
//
//   new TableGridMouse(this, MSFlexGrid1,
//                      [this](Qt::MouseButton b, int row) { MSFlexGrid1_MouseDown(b, row); },
//                      [this](Qt::MouseButton b, int row) { MSFlexGrid1_MouseUp(b, row); },
//                      [this] { return closing(); });
//
// A click reaches the viewports of the grid and of its heading, not the widgets around them:
// both viewports are watched, and the grid itself does nothing with the buttons.
#pragma once
#include <QObject>
#include <functional>

class QTableView;
class QWidget;

namespace syl {

class TableGridMouse : public QObject {
 public:
  using Handler = std::function<void(Qt::MouseButton button, int row)>;
  // Watches the grid (whose heading is grid row 0); nothing is delivered while `closing` says so.
  TableGridMouse(QObject* owner, QTableView* table, Handler down, Handler up, std::function<bool()> closing);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableView* table_;
  Handler down_;
  Handler up_;
  std::function<bool()> closing_;
};

}  // namespace syl
