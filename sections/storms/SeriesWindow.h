// The frame the three series windows share (input hydrograph, rainfall distribution, unit
// hydrograph): the window's own record store, the five-column value grid with its
// "Insert/Delete" menu, the grid's handlers, Display Data and the pieces of the frame they lay
// out alike. A window adds its boxes, texts and buttons, its Display Data rule, its answer to a
// press on an empty grid, the record it stores and plots, and its Accept.
//
// RecordSeriesWindow adds what the two windows of several records (input hydrographs, rain
// tables) share: the identifier list and entry boxes, Enter or Tab in an entry, Display Data of
// the chosen record, the frame of Delete, the load's first steps and Accept.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/EntryWindow.h"
#include "toolkit/IdentifierBox.h"
#include "toolkit/RecordBoxes_qt.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"
#include "toolkit/SeriesGridView.h"

class QAction;
class QBoxLayout;
class QGridLayout;
class QLayout;
class QMenu;

namespace syl {

class GridTable;

class SeriesWindow : public EntryWindow {
  Q_OBJECT
 public:
  static constexpr int kVisibleRows = 9;  // the grid rows a series window shows

  int ValueCount = 0;  // grid cells in use
  bool EntryOk = true;
  bool CellTyping = false;
  const GridState& Grid() const { return g_; }
  const RecordStore& Records() const { return store_; }

  GridTable* MSFlexGrid1 = nullptr;
  QPushButton* CmdPlot = nullptr;
  QMenu* mnuPopUp = nullptr;
  ControlArray<QAction> mnuDelInsItem;  // 1 Insert Point, 2 Delete Point

  // The grid's handlers: a key typed into the grid, a cell entered, the grid left, a press on it
  // (a right press on a value offers Insert / Delete Point), an item of that menu.
  void MSFlexGrid1_KeyPress(int& keyAscii);
  virtual void MSFlexGrid1_EnterCell();
  virtual void MSFlexGrid1_LostFocus();
  void MSFlexGrid1_MouseDown(int button, int x, int y);
  void mnuDelInsItem_Click(int index);
  // Display Data.
  virtual void CmdPlot_Click() = 0;

 protected:
  // `plotType` is the plot Display Data asks for.
  SeriesWindow(const char* objectName, int section, const char* caption, const char* helpCode, int plotType,
               QWidget* parent);

  // What the window tells the shared steps:
  // the boxes and the grid stored into the current record (the window's own store routine);
  virtual void storeRecord() = 0;
  // Display Data's rule: shows or hides the button by what the grid and boxes hold;
  virtual void ShowPlotButton() = 0;
  // a press on a grid that holds no value; nothing by default.
  virtual void EmptyGridPressed() {}

  // Building the frame:
  // the window's `fields` on the left of a row of `outer`, and on its right a column of
  // buttons at least `width` wide, each keeping its place while hidden: the window's own
  // (object name, caption) in order, then "Display Data" (CmdPlot, connected to
  // CmdPlot_Click). Returns the window's own buttons.
  std::vector<QPushButton*> addActionButtons(QVBoxLayout* outer, QLayout* fields, int width,
                                             std::initializer_list<std::pair<const char*, const char*>> buttons);
  // below them the note on editing the grid (wrapped), the grid of `rows` rows with its menu
  // (a separator first when asked) and the view that types into it, the help box, and the
  // closing buttons with their captions. Returns the note.
  struct GridFrame {
    const char* noteName;
    const char* note;
    int rows;
    bool separatorFirst;
    const char* cancelCaption;
    const char* acceptCaption;
  };
  QLabel* addSeriesGrid(QVBoxLayout* outer, const GridFrame& frame);
  // Routes the grid's key, cell, focus and mouse handlers (after addSeriesGrid).
  void routeSeriesGrid();
  // The grid state a load starts from: values rising or falling, their upper bound, the rows
  // shown; no cell in use, none typed into.
  void resetSeries(bool ascending, double max);

  // Display Data of record k: stored and handed to the plot window; for no record (k 0) the
  // message `none` instead.
  void plotRecord(int k, const char* none);

  RecordStore store_;
  GridState g_;
  std::unique_ptr<SeriesGridView> series_;

 private:
  const int plotType_;
};

// The section a record window edits: its reader into the record store and its writer, and its
// field table (SeriesFieldsInOrder, sections/storms/SeriesLines.h): the record's fields the
// window shows in entries, in the order Enter and Tab go through them, then the values' row,
// whose number names the grid's caption, unit label and help entry.
struct RecordSection {
  void (*read)(const std::string& path, RecordStore& store);
  bool (*write)(const std::string& path, const RecordStore& store);
  RecordFields table;
  // Accept's question before a write that leaves out text records' lines held outside their
  // fields (KeptLines.h); none when the section keeps no such text.
  std::string (*textLeftOut)(const RecordStore& store) = nullptr;
};

class RecordSeriesWindow : public SeriesWindow {
  Q_OBJECT
 public:
  static constexpr int kIdentifierBox = 1;    // cmbInp's index of the identifier
  static constexpr int kIdentifierField = 1;  // the record store's field of the identifier

  int LastInput = 0;       // the entry box left last, 0 none
  bool Accepting = false;  // set by Accept: a blank entry is passed over by the checks

  ControlArray<IdentifierBox> cmbInp;  // kIdentifierBox, then the window's other lists
  ControlArray<QLineEdit> txtInp;      // the window's text boxes, numbered after its lists
  ControlArray<QLabel> Label4;         // 0 the note above the grid
  QPushButton* cmdDelCur = nullptr;

  // Event handlers.
  // The box shows its accepted name again, selected to be typed over.
  void cmbInp_GotFocus(int index);
  // Enter or Tab in an entry: check, then on to the next entry (the window's entry key
  // procedure); the key is consumed.
  void cmbInp_KeyPress(int index, int& keyAscii) { advanceEntry(index, keyAscii); }
  void txtInp_KeyPress(int index, int& keyAscii) { advanceEntry(index, keyAscii); }
  virtual void cmbInp_LostFocus(int index) = 0;
  // Leaving a text box keeps its index for Accept (LastInput); the window may check it too.
  virtual void txtInp_LostFocus(int index) { LastInput = index; }
  virtual void cmdDelCur_Click() = 0;
  // Display Data: the grid takes the focus; the chosen record is stored and plotted, or
  // "None Selected" is shown.
  void CmdPlot_Click() override;

 protected:
  RecordSeriesWindow(const char* objectName, int section, const char* caption, const char* helpCode, int plotType,
                     const RecordSection& records, QWidget* parent);

  // What the window tells the shared steps, besides those of SeriesWindow:
  // the record chosen, 0 none;
  virtual int selectedRecord() const = 0;
  // entry `index` checked (the window's check routine): a refused entry lowers index by one.
  virtual void checkEntry(int& index) = 0;

  // The entries, by their box number: the row of the field an entry shows (nullptr for none),
  // the entry itself (its list or its text box), its text (a list's accepted name), what it
  // shows (a list as its accepted name) and its colour.
  const FieldSpec* entryField(int box) const { return FindBox(entries_, box); }
  QWidget* entry(int box) const { return boxes_.widget(box); }
  std::string entryText(int box) const { return boxes_.text(box); }
  void setEntryText(int box, std::string_view text) { boxes_.setText(box, text); }
  void paintEntry(int box, int colour) { boxes_.paint(box, colour); }

  // Building the frame: the rows of `fields`, for each entry in turn its caption (by field), its
  // list (cmbInp) or its text box of 10 characters (txtInp, centred, white), and beside a number
  // its unit label, at least as wide as `widestUnit` (none: no least width), showing the field's
  // fixed unit. The unit labels of the session's units are filled at the load (loadRecords).
  void addEntryRows(QGridLayout* fields, std::span<const FieldCaption> captions, const char* widestUnit);
  // The grid's caption (the values' row's) and, when the row has a unit, its unit label, into
  // `heading`.
  void addValuesCaption(QBoxLayout* heading, std::span<const FieldCaption> captions, const char* widestUnit);

  // The identifier box left with `name`: the record the name chooses (ChooseRecord: the last of
  // that identifier in any letter case; a blank name chooses none) becomes `selected`, then
  // current. A record found is shown (show); a new name joins the list and the store and the
  // window starts it (start); for none the window does `none`.
  void chooseRecord(const std::string& name, int& selected, const std::function<void(int)>& show,
                    const std::function<void()>& start, const std::function<void()>& none = nullptr);
  // Enter or Tab (other keys are typed): entry `index` is checked, the focus goes on to the
  // entry after it in the table's order (stays, when it was refused), and the key is consumed.
  // After the last entry the grid's second cell is selected, then Display Data's rule.
  void advanceEntry(int index, int& keyAscii);
  // The note above the grid (Label4(0)), the grid of `rows` rows and the rest of the frame's
  // foot (SeriesWindow::addSeriesGrid).
  void addRecordGrid(QVBoxLayout* outer, const char* note, int rows, const char* cancelCaption,
                     const char* acceptCaption);
  // The Tab order (the entries, then the grid); the buttons and boxes routed to their handlers,
  // with the grid's; the frame finished.
  void routeRecordControls();
  // The load after resetSeries: the unit labels filled from the session's units, no entry left
  // and Accept not begun, the grid cleared, the section read with no record current and the
  // grid's cell at row 0, column 0.
  void loadRecords();
  // Delete: the record shown is stored; when the identifier box is not blank and the user
  // answers Yes to `question` (titled with the window's caption), its entry leaves the list and
  // `remove` deletes the record. Whatever the answer, no list entry stays chosen, the box takes
  // the focus and no record is current until the box is left again.
  void deleteRecord(const std::string& question, const std::function<void()>& remove);
  // Accept: Accepting set, the entry left last checked again, the current record stored and the
  // section written. The window stays open after a failed write: its entries are then checked
  // as before.
  bool writeSection(const std::string& file) override;
  std::string acceptQuestion() override;
  // A press on an empty grid sends the focus to the identifier.
  void EmptyGridPressed() override;

 private:
  const char* title_;  // the window's caption, the title of its questions
  const RecordSection records_;
  const RecordFields entries_;  // the record line's rows
  const RecordBoxes boxes_{cmbInp, txtInp};
};

}  // namespace syl
