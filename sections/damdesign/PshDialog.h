// The base of the principal spillway window's two small dialogs (the climatic-index look-up and
// the channel loss factor): modeless, gone once closed, a grid of captions and boxes above an
// "OK" button, and on OK a hand-back of their result to the principal spillway window, which
// comes to the front again.
#pragma once
#include <QDialog>
#include <QPointer>
#include <functional>

class QGridLayout;
class QPushButton;
class QVBoxLayout;

namespace syl {

class frmPSH;

class PshDialog : public QDialog {
  Q_OBJECT
 public:
  virtual void cmdOK_Click() = 0;

  QPushButton* cmdOK = nullptr;

 protected:
  // `name` is the dialog's object name, `title` its caption.
  PshDialog(frmPSH* psh, const char* name, const char* title);

  // The grid of captions and boxes, filled by the dialog.
  QGridLayout* grid() const { return grid_; }
  // "cmdOK" below the grid, at the right, connected to cmdOK_Click; made once the grid's
  // controls are, so that it comes last in the Tab order.
  void addOkButton();
  // Closes the dialog, then hands the principal spillway window the result (`give`) and brings
  // it to the front; nothing when that window has gone meanwhile.
  void handBack(const std::function<void(frmPSH& psh)>& give);

 private:
  QPointer<frmPSH> psh_;
  QVBoxLayout* outer_;
  QGridLayout* grid_;
};

}  // namespace syl
