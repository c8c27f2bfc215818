// The base of the rating windows (cross sections, structure ratings): a record chosen in an
// identifier box, its own fields in text boxes, and its rating rows in a table grid kept sorted
// on its first column and edited through a row of text boxes. The base holds what these windows
// share, so that a rating window is its captions, its setup (RatingWindowSetup) and the rules of
// its fields (checkBox, and where it has them valueInOrder and acceptedColour):
// - the frame, built from the setup: the heading, the identifier and the record's boxes with
//   "cmdDelCur" beside the identifier, a separator, the rating row's boxes under their note with
//   the help box below, the grid "MSFlexGrid1" (heading row, 10 data rows) under its note with
//   "Display Data" below it, the closing buttons; the Tab order and the controls' routing;
// - the record store and the grid state;
// - the load: the section read, the unit labels, the grid at its load values, the identifier
//   list filled and no record chosen;
// - choosing a record by leaving the identifier box (a new identifier adds a record), showing a
//   record and storing the screen back into it, deleting it with "cmdDelCur", and Accept's
//   writing of the section;
// - the check of a box (CheckEntry): the window's check of the box, the key box finding or
//   inserting its row, a value accepted going into its cell and held to the order of its column,
//   the box painted and a refused entry keeping the focus;
// - the Enter / Tab frame (AdvanceRatingEntry): the next box, its text selected, the record's
//   hidden boxes passed over, the rating row's boxes held on its key box while that is blank,
//   and after the last box the next grid row;
// - a click in a rating box while the key box is blank, which moves the focus to the key box;
// - the grid's mouse: a press picks a row, a right-button release offers to delete the current
//   data row (from the heading row too) and trims the grid's surplus empty row, any other
//   button's release puts the focus into the key box;
// - "Display Data" (CmdPlot), for a window that has a plot: shown when the grid holds more than
//   one row, and its plot request;
// - Accept's question when the write would leave out rating rows the grid could not show (rows
//   of a hand-edited file without a key, in a record the window showed).
//
// The window's boxes are the shown rows of the section's field table (RatingLayout's): the
// record's identifier in cmbInp(1), whose accepted text the window keeps as its box 1, then the
// record's own fields and the rating row's values in text boxes txtInp, each numbered as its
// field, in the table's order, which is the order of their rows and the order Enter and Tab go
// through them. The record the identifier box names is the store's RecSelected (0: none).
#pragma once
#include <QString>
#include <span>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/EntryWindow.h"
#include "toolkit/FieldCheck.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/IdentifierBox.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/RatingSection.h"
#include "toolkit/RecordBoxes_qt.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Session.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace syl {

// "Display Data"'s plot type for a window without the button.
constexpr int kNoRatingPlot = 0;

// What paints the identifier box.
enum class IdentifierColour {
  // Leaving it checks it as box 1's entry (the window's checkBox) and paints it.
  Checked,
  // Enter or Tab in it paints it cyan when it holds a name, else white.
  ByEnter,
};

// Where the closing buttons stand: one above the other under the grid, or side by side at the
// window's foot.
enum class ClosingButtons { UnderTheGrid, AtTheFoot };

// "Display Data": its plot type (kNoRatingPlot: the window has no such button) and the rating
// columns it hands the plot, from the first (0: all).
struct RatingPlot {
  int type = kNoRatingPlot;
  int columns = 0;
};

// Delete: its button's caption (as wide as the caption and `padding` pixels more), the question
// before a record is deleted and the one before a rating row is. Questions are titled with the
// window's caption.
struct RatingDelete {
  const char* caption;
  int padding = 32;
  const char* recordQuestion;
  const char* rowQuestion;
};

// The frame: the heading, the notes above the rating boxes and above the grid, the closing
// buttons' captions and where they stand, the least width in pixels of the record rows' unit
// labels (0: as their units), and whether the boxes show their text centred.
struct RatingFrame {
  const char* heading;
  const char* ratingNote;
  const char* gridNote;
  const char* cancelCaption;
  const char* acceptCaption = "Accept Changes  (Close)";
  ClosingButtons closing = ClosingButtons::AtTheFoot;
  int recordUnitWidth = 0;
  bool centredBoxes = false;
};

struct RatingWindowSetup {
  // The window's boxes, the identifier first, in the order Enter and Tab go through them: a named
  // subset of the section's field table. Those of the record line are the record's boxes; those of
  // the rating line the rating row's, the first of them its key box, whose column keeps the rows
  // sorted.
  RecordFields boxes;
  // The boxes' captions (every box's) and the grid's column headings (every rating value's), by
  // field (RatingSetupComplete checks them).
  std::span<const FieldCaption> captions;
  std::span<const FieldCaption> headings;
  // The section's layout (its reader and writer, and the record's fields), and what fills the
  // identifier list (nullptr: the identifiers of the section's records). Whether that list names
  // the window's own records: Delete then takes the deleted record's name out of it; a list of
  // another section's names keeps every name.
  const RatingLayout& (*layout)();
  void (*loadList)(NameList& list) = nullptr;
  bool listOwnRecords = true;
  // The boxes a new record empties, and the grid row it makes current (0: none, the grid cleared).
  RecordFields newRecordEmpties;
  int newRecordGridRow = 0;
  IdentifierColour identifierColour = IdentifierColour::ByEnter;
  RatingPlot plot = {};
  RatingDelete del;
  RatingFrame frame;
  // A record and records as Accept's questions name them ("cross section", "cross sections").
  const char* recordNoun = "record";
  const char* recordsNoun = "records";
};

// Whether every box of a setup has its caption and every rating value among them its grid
// heading, and none is a code field: a rating window shows each field in a text box and has no
// code groups to show a code in (its RecordBoxes holds none). A check for a static_assert beside
// the window's setup.
constexpr bool RatingSetupComplete(const RatingWindowSetup& s) {
  for (const FieldSpec& f : s.boxes) {
    if (!InBox(f)) return false;
    if (!CaptionOf(s.captions, f.field)) return false;
    if (IsRatingValue(f) && !CaptionOf(s.headings, f.field)) return false;
  }
  return true;
}

class RatingWindow : public EntryWindow {
  Q_OBJECT
 public:
  // Builds the frame from the setup (see the top of this file).
  RatingWindow(const char* name, int section, const char* caption, const char* helpCode,
               const RatingWindowSetup& setup, QWidget* parent = nullptr);

  ControlArray<IdentifierBox> cmbInp;  // 1
  ControlArray<QLineEdit> txtInp;      // the window's boxes
  QTableWidget* MSFlexGrid1 = nullptr;
  QPushButton* CmdPlot = nullptr;      // "Display Data"; none without a plot
  QPushButton* cmdDelCur = nullptr;
  QLabel* lblComment1 = nullptr;
  QLabel* lblComment2 = nullptr;

  // Reads the section file into the window's own record store, fills the unit labels and the
  // identifier list; no record is chosen.
  void Form_Load() override;

  // The controls' handlers.
  void cmbInp_GotFocus(int index);
  virtual void cmbInp_KeyPress(int index, int& keyAscii) { AdvanceRatingEntry(index, keyAscii); }
  // The identifier box left: the record shown is stored, and the last record whose identifier is
  // the box's text (in any letter case) is chosen and shown. A text no record has hides "Display
  // Data" and, when not empty, joins the list as a new record with empty boxes and a clear grid.
  void cmbInp_LostFocus(int index);
  // Enter or Tab: the box is checked, then the focus moves on; the loss of the focus that move
  // causes is not checked a second time.
  virtual void txtInp_KeyPress(int index, int& keyAscii);
  void txtInp_LostFocus(int index);
  // After the question (only with an identifier in the box), the chosen record's rows and fields
  // go, the identifier leaves the list (a list of the window's own records) and the boxes and
  // grid are emptied; "Display Data" hides and the focus goes to the identifier box.
  void cmdDelCur_Click();
  // The chosen record stored and plotted; "None Selected" without one.
  void CmdPlot_Click();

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
  // The window's rules:
  // the check of box `box` holding `text` on its own, with a record chosen or not; nothing for a
  // box the check leaves alone (it keeps its colour);
  virtual std::optional<FieldCheck> checkBox(int box, const std::string& text, bool chosen) = 0;
  // whether the accepted value `text` of rating box `box`, just put into its cell, stands in
  // order in its grid column: against the previous row's value and the next data row's (nullptr
  // where there is none); any order by default;
  virtual bool valueInOrder(int /*box*/, const std::string& /*text*/, const std::string* /*previous*/,
                            const std::string* /*next*/) const {
    return true;
  }
  // the colour of an accepted entry of box `box`, whose check gave `check`, and whether it keeps
  // the focus all the same (hold); cyan, moving on, by default.
  virtual int acceptedColour(int /*box*/, const FieldCheck& /*check*/, bool& /*hold*/) const { return Colour::Cyan; }

  // Checks box `index` (the window's checkBox) and paints it: an accepted key finds or inserts
  // its row and makes it current, an accepted value goes into the current row's cell and is held
  // to its column's order (valueInOrder); a refused (or held) entry sets index to the box before
  // it in the entry order, so that the move to the next box keeps the focus. "Display Data" is
  // shown when the grid holds more than one row.
  void CheckEntry(int& index);
  // Stores the screen and writes the section file.
  bool writeSection(const std::string& file) override;
  // Names the rating rows the write would leave out (see the top of this file).
  std::string acceptQuestion() override;

  QtGrid grid() const { return QtGrid(MSFlexGrid1, 1); }

  // Shows record k: its fields in their boxes (white), its rows (those with a key) in the grid
  // with one blank row after them, and that blank row current with its boxes empty and white;
  // "Display Data" when more than one row.
  void ShowRecord(int k);
  // Stores the screen into RecCurrent (when above 0): its identifier and fields, and the grid's
  // rows as its rows; then the chosen record becomes RecCurrent.
  void StoreRecord();
  // Record k's identifier and fields from the screen.
  void storeRecordFields(int k);
  // Where the windows differ, the steps a window adds:
  // after a rating row was deleted with the right button (the grid already closed up): a window
  // that stores its record at once does so here;
  virtual void RatingRowDeleted() {}
  // "cmdDelCur" pressed with the identifier box blank: nothing is deleted ("Display Data" stays
  // as it is unless the window hides it here);
  virtual void NothingToDelete() {}
  // a right-button release in the grid while the current row holds no data: no row is offered
  // (the focus stays where it is unless the window moves it here, as any other release does).
  virtual void RightReleaseOffData() {}
  // The rating row's key box takes the focus, as after a click in the grid.
  void FocusKeyBox();

  RecordStore store_;
  GridState g_;
  const RatingWindowSetup spec_;
  // Box 1: the identifier of the record shown, as it is stored.
  std::string identifier_;
  // The boxes by number (cmbInp(1), then txtInp).
  const RecordBoxes boxes_{cmbInp, txtInp};

 private:
  // The frame (see the top of this file), in the order its controls are made:
  void buildFrame();
  // the record's rows: its identifier's caption and box on the first (row 0), then a row for
  // each of the record's boxes;
  QGridLayout* makeRecordRows();
  // the record's rows ended with "cmdDelCur" beside the identifier, put into the frame, and a
  // separator under them;
  void endRecordRows(QVBoxLayout* outer, QGridLayout* rows);
  // under the separator, side by side: the rating row's boxes under their note with the help box
  // below, and the grid with its headings under its note with "Display Data" below it. Returns
  // the grid's column;
  QVBoxLayout* addRatingColumns(QVBoxLayout* outer);
  // the closing buttons where the setup puts them;
  void addClosingButtons(QVBoxLayout* outer, QVBoxLayout* gridColumn);
  // and last, the controls routed to their handlers, the buttons connected, and the tab order:
  // the identifier, the boxes, delete, plot, Cancel, Accept.
  void routeRatingControls();
  // A row of caption, box `f` and, when it has a unit, its unit label; box `index` (10
  // characters, 10 digits wide, white); "lblComment_<n>", a wrapped comment; "linSeparator", a
  // sunken line with a little room above and below; "CmdPlot", "Display Data"; the grid with its
  // centred headings (10 data rows, columns of colWidth pixels, a heading row of headingHeight
  // pixels).
  void addBoxRow(QGridLayout* rows, int row, const FieldSpec& f);
  // A box row (addBoxRow) from grid row `row` on for each box `pick` keeps, in order.
  void addBoxRows(QGridLayout* rows, int row, bool (*pick)(const FieldSpec&));
  QLineEdit* addRatingBox(const FieldSpec& f);
  QLabel* makeComment(int n, const char* text);
  void addSeparator(QVBoxLayout* layout);
  QPushButton* makePlotButton();
  QTableWidget* makeGrid(int colWidth, int headingHeight);
  // At load: the grid state at its load values, the first data row current and "Display Data"
  // hidden.
  void resetGrid();
  // Record k's rows in the grid (see ShowRecord); the rows it cannot show are noted for Accept's
  // question.
  void ShowRatingRows(int k);
  // An entry of rating box `box` that the window's check gave `accepted`, with a record chosen
  // or not: the key box finds or inserts its row and makes it current (a refused key, or no
  // record, leaves no current row); another box's accepted text goes into the current row's
  // cell. Returns the column of the cell written, 0 when none was.
  int EnterRatingValue(int box, const std::string& text, bool accepted, bool chosen);
  // Makes GridRow the highlighted row, copies it into the rating boxes (white) and scrolls so
  // that a row below the ninth shows near the bottom.
  void SelectRatingRow();
  void ScrollToRatingRow();
  // Box `index` shows text, white.
  void setBox(int index, std::string_view text);
  // A new record chosen: the boxes newRecordEmpties names emptied (white), the grid cleared and
  // newRecordGridRow made current.
  void EmptyForNewRecord();
  // "Display Data" for record k (0: "None Selected"): the plot of a copy of its identifier and rows.
  void DisplayRatingPlot(int k);
  // The rating row's first box (its key box) and last box.
  int keyBox() const;
  int lastBox() const;
  // Whether box `index` is one of the rating row's after its key box.
  bool afterKeyBox(int index) const;
  bool keyBoxBlank() const;

  // The box whose Enter or Tab was just checked.
  int leavingByKey_ = 0;
  // The rows without a key of the records shown, which a store of the grid leaves out.
  std::vector<UnshownRatingRow> unshown_;
};

}  // namespace syl
