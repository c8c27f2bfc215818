// The base of the rating windows (cross sections, structure ratings): a record chosen in an
// identifier box, its own fields in text boxes, and its rating rows in a table grid kept sorted
// on its first column and edited through a row of text boxes. The base holds what these windows
// share, so that a rating window supplies only its controls, its checks and its texts:
// - the record store, the grid state and the grid "MSFlexGrid1" (heading row, 10 data rows);
// - the Enter / Tab frame (AdvanceRatingEntry): the next box, the record's hidden boxes passed
//   over, the rating row's boxes held on its key box while that is blank, and after the last box
//   the next grid row;
// - a click in a rating box while the key box is blank, which moves the focus to the key box;
// - the grid's mouse: a press picks a row, a right-button release offers to delete the current
//   data row (from the heading row too) and trims the grid's surplus empty row, any other
//   button's release puts the focus into the key box;
// - "Display Data" (CmdPlot): shown when the grid holds more than one row, and its plot request;
// - showing a record's rows and storing them back, and a key or value typed into the grid;
// - the pieces of the frame the windows lay out alike (boxes, comments, the separator, the
//   delete and plot buttons) and the routing of the controls to the window's handlers, with
//   Enter or Tab in a box checking it (CheckEntry) before moving on.
//
// The text boxes are txtInp(2..lastBox); the record's identifier is cmbInp(1), whose accepted
// text the window keeps as its box 1.
#pragma once
#include <QString>
#include <QStringList>
#include <string>

#include "toolkit/EntryWindow.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/IdentifierBox.h"
#include "toolkit/RecordStore.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace syl {

struct RatingWindowSpec {
  int lastRecordBox;              // the last box of the record's own fields (boxes after it are skipped)
  int keyBox;                     // the rating row's first box, whose column keeps the rows sorted
  int lastBox;                    // the rating row's last box
  int plotType;                   // "Display Data"'s plot type
  int plotColumns;                // rating columns handed to the plot
  const char* title;              // the title of the window's messages
  const char* deleteRowMessage;   // the question before a rating row is deleted
  // A right-button release that offers no row (the current row holds no data) puts the focus
  // into the key box, as any other release does; otherwise it leaves the focus where it is.
  bool keyBoxAfterRightOffData = false;
};

class RatingWindow : public EntryWindow {
  Q_OBJECT
 public:
  RatingWindow(const char* name, int section, const char* caption, const char* helpCode, const RatingWindowSpec& setup,
               QWidget* parent = nullptr);

  ControlArray<IdentifierBox> cmbInp;  // 1
  ControlArray<QLineEdit> txtInp;      // the window's boxes
  QTableWidget* MSFlexGrid1 = nullptr;
  QPushButton* CmdPlot = nullptr;      // "Display Data"
  QPushButton* cmdDelCur = nullptr;
  QLabel* lblComment1 = nullptr;
  QLabel* lblComment2 = nullptr;

  // The controls' handlers, routed by routeRatingControls.
  void cmbInp_GotFocus(int index);
  virtual void cmbInp_KeyPress(int index, int& keyAscii) { AdvanceEntry(index, keyAscii); }
  virtual void cmbInp_LostFocus(int index) = 0;
  // Enter or Tab: the box is checked, then the focus moves on; the loss of the focus that move
  // causes is not checked a second time.
  virtual void txtInp_KeyPress(int index, int& keyAscii);
  void txtInp_LostFocus(int index);
  virtual void cmdDelCur_Click() = 0;
  virtual void CmdPlot_Click() = 0;

  // Enter or Tab (other keys are left alone): moves the focus on and swallows the key.
  void AdvanceRatingEntry(int& index, int& keyAscii);
  // A click in a rating box while the key box is blank: the focus goes to the key box.
  void RatingBox_MouseUp(int index);
  // The grid's mouse; mouseRow is the grid row under the mouse (0 the heading, -1 none).
  void MSFlexGrid1_MouseDown(Qt::MouseButton button, int mouseRow);
  void MSFlexGrid1_MouseUp(Qt::MouseButton button, int mouseRow);

  // "Display Data" is shown when the grid holds more than one data row (it is never hidden here).
  void ShowPlotWhenRows();
  void HidePlot();

  const RecordStore& Records() const { return store_; }
  const GridState& Grid() const { return g_; }

 protected:
  // Checks box `index` and paints it; a refused (or held) entry lowers index by one.
  virtual void CheckEntry(int& index) = 0;
  // Enter or Tab moving on from box `index` (AdvanceRatingEntry unless the window adds to it).
  virtual void AdvanceEntry(int& index, int& keyAscii) { AdvanceRatingEntry(index, keyAscii); }

  // Building the frame:
  // box `index` (10 characters, 10 digits wide, white), its text centred when asked;
  QLineEdit* addRatingBox(int index, bool centred = false);
  // "lblComment_<n>", a wrapped comment;
  QLabel* makeComment(int n, const char* text);
  // "linSeparator", a sunken line with a little room above and below;
  void addSeparator(QVBoxLayout* layout);
  // "cmdDelCur" with its caption, as wide as the caption and `padding` more;
  QPushButton* makeDeleteButton(const char* caption, int padding);
  // "CmdPlot", "Display Data";
  QPushButton* makePlotButton();
  // the grid with its centred headings: 10 data rows, columns of colWidth pixels, a heading
  // row of headingHeight pixels;
  QTableWidget* makeGrid(const QStringList& headings, int colWidth, int headingHeight);
  // and last, the controls routed to their handlers, the buttons connected, and the tab order:
  // the identifier, the boxes, delete, plot, Cancel, Accept.
  void routeRatingControls();

  // Box `index` shows text, white.
  void setBox(int index, const std::string& text);
  // An entry of rating box `box` that the window's check gave `accepted`, with a record chosen
  // or not: the key box finds or inserts its row and makes it current (a refused key, or no
  // record, leaves no current row); another box's accepted text goes into the current row's
  // cell. Returns the column of the cell written, 0 when none was.
  int EnterRatingValue(int box, const std::string& text, bool accepted, bool chosen);
  QtGrid grid() const { return QtGrid(MSFlexGrid1, 1); }

  // At load: the store reset by the window's reader, the grid state at its load values, the
  // first data row current and "Display Data" hidden.
  void resetGrid();
  // Shows record k's rows (those with a key), one blank row after them, and makes that blank row
  // current with its boxes empty and white; "Display Data" when more than one row.
  void ShowRatingRows(int k);
  // Makes GridRow the highlighted row, copies it into the rating boxes (white) and scrolls so
  // that a row below the ninth shows near the bottom.
  void SelectRatingRow();
  void ScrollToRatingRow();
  // Stores the grid's rows as those of RecCurrent (when above 0), then makes `chosen` current.
  void StoreRatingRows(int chosen);
  // "Display Data" for record k (0: "None Selected"): the plot of a copy of its identifier and rows.
  void DisplayRatingPlot(int k);
  // After a rating row was deleted with the right button (the grid already closed up): a window
  // that stores its record at once does so here.
  virtual void RatingRowDeleted() {}

  RecordStore store_;
  GridState g_;
  const RatingWindowSpec spec_;

 private:
  // Whether box i is one of the rating row's boxes.
  bool isRatingBox(int i) const { return i >= spec_.keyBox && i <= spec_.lastBox; }
  bool keyBoxBlank() const;

  // The box whose Enter or Tab was just checked.
  int leavingByKey_ = 0;
};

}  // namespace syl
