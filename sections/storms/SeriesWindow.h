// The frame the three series windows share (input hydrograph, rainfall distribution, unit
// hydrograph): the window's own record store, the five-column value grid with its
// "Insert/Delete" menu, the grid's handlers, Display Data and the pieces of the frame they lay
// out alike. A window adds its boxes, texts and buttons, its Display Data rule, its answer to a
// press on an empty grid, the record it stores and plots, and its Accept.
//
// RecordSeriesWindow, below, is the whole of a series window with records, built from its setup.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sections/storms/SeriesSection.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/FieldCheck.h"
#include "toolkit/IdentifierBox.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/RecordBoxes_qt.h"
#include "toolkit/RecordChoice.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"
#include "toolkit/SeriesGridView.h"

class QAction;
class QBoxLayout;
class QGridLayout;
class QLayout;
class QMenu;
class QRadioButton;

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
  // (object name, caption) in order, then, unless `plot` is false, "Display Data" (CmdPlot,
  // connected to CmdPlot_Click). Returns the window's own buttons.
  std::vector<QPushButton*> addActionButtons(QVBoxLayout* outer, QLayout* fields, int width,
                                             std::initializer_list<std::pair<const char*, const char*>> buttons,
                                             bool plot = true);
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

// "Display Data"'s plot type for a series window without the button.
constexpr int kNoSeriesPlot = 0;

// How the identifier box takes a typed name.
enum class SeriesIdentifier {
  // Trimmed and cut to the box's length without a word. A record found keeps its identifier as
  // stored. Enter or Tab on a blank name clears the window, nothing of it stored, and is refused
  // (the record chosen stays chosen until the box is left); leaving the box with a blank name
  // chooses no record and leaves the window as it is.
  Trimmed,
  // As typed: a longer name is refused with a message (IdentifierBox::leave), and the record shown
  // takes the name as typed whenever it is stored. Enter or Tab on a blank name stores the record
  // shown, then clears the window, no record chosen, and is refused; leaving the box with a blank
  // name clears it too.
  AsTyped,
};

// A list of the window's other than the identifier's: the field whose list box it fills, and
// what fills it.
struct SeriesList {
  int field;
  void (*load)(NameList& list);
};

// Delete (cmdDelCur).
struct SeriesDelete {
  const char* caption;   // the button's
  const char* question;  // asked, titled with the window's caption
  // Whether the question names the record: the question, the identifier trimmed and "?".
  bool namesRecord = false;
  // Whether the record's values leave their first entry behind in the store as a free entry
  // (RecordStore::DeleteRecordRange) or all go (RemoveRecordEntries).
  bool leavesFreeEntry = false;
  // Whether the grid is left with a blank first cell and the entry at the second, or cleared.
  bool blankFirstCell = false;
  // Whether "Display Data" hides whatever the answer, or follows its rule.
  bool hidesPlot = false;
};

// The grid of a series window with records: whether the values must rise (else fall), and the
// cells a new record starts with in use: its first value "0" in the first cell, and 2 for the
// open cell after it too. A record chosen with no values shows its fields and that "0", or, with
// emptyRecordStartsAnew, is started as a new record. With storesShortSeries the grid is stored
// whatever it holds; else a grid of one value (or none) is stored only over values the record had.
// Either way a record too short to write is named at Accept when the user typed anything of it
// (its name, a field), never for the first "0" alone.
struct SeriesGridRules {
  bool ascending;
  int newRecordCells;
  bool emptyRecordStartsAnew = false;
  bool storesShortSeries = false;
};

// "Display Data": its plot type (kNoSeriesPlot: no such button). It shows for more than two
// cells in use and the number of the field's entry above 0 (the time increment); with
// onGridLeave leaving the grid applies that rule too.
struct SeriesPlot {
  int type = kNoSeriesPlot;
  int field = 0;
  bool onGridLeave = false;
};

// The frame's texts and sizes: the heading; the rows of the entries (vertical spacing in pixels,
// and the widest unit their unit labels make room for: nullptr, as their own, which only fixed
// units have at the build); the label beside the values' caption (object name, text); the grid's
// rows and the note above it; the closing buttons' captions.
struct SeriesFrame {
  const char* heading;
  int entrySpacing;
  const char* widestUnit = nullptr;
  const char* valuesNoteName;
  const char* valuesNote;
  int gridRows;
  const char* gridNote;
  const char* cancelCaption;
  const char* acceptCaption = "Accept Changes (Close)";
};

// A series window with records, described: RecordSeriesWindow builds it from this. The window's
// own parts are its captions, this setup and its rules (checkField).
struct SeriesWindowSetup {
  // The section's reader and writer and its field table (SeriesLayout,
  // sections/storms/SeriesSection.h): the record line's fields, shown in entries in the table's
  // order, which is the order Enter and Tab go through them, then the values' row, whose number
  // names the grid's caption, unit label and help entry. The captions of every field, the values'
  // row's too (SeriesCaptionsComplete).
  const SeriesLayout* layout;
  std::span<const FieldCaption> captions;
  // What fills the identifier list (nullptr: the identifiers of the section's records), the lists
  // of the other list boxes, and whether the identifier list names the window's own records:
  // Delete then takes the deleted record's name out of it; a list of another section's names
  // keeps every name. With chooseLoneName a list of one name has that name chosen at the load.
  void (*loadList)(NameList& list) = nullptr;
  std::span<const SeriesList> lists = {};
  bool listOwnRecords = true;
  bool chooseLoneName = false;
  // What a typed name chooses (ChooseRecord's rules: names that stand for no record, such as
  // "OUTLET"), and how the identifier box takes it.
  ChoiceRules choice = {};
  SeriesIdentifier identifier = SeriesIdentifier::AsTyped;
  SeriesGridRules grid;
  // Whether leaving a text box checks it, as Enter and Tab do, and whether a blank entry that
  // Accept passes over turns cyan (else it keeps its colour).
  bool checkOnLeave = false;
  bool paintsPassedOver = false;
  SeriesPlot plot = {};
  SeriesDelete del;
  SeriesFrame frame;
};

// Whether every field of a setup's table has its caption and the frame its texts and grid rows,
// with the widest unit given where a unit label shows the session's unit (a unit of the unit
// system, whose text the build does not know): a check for a static_assert beside the window's
// setup.
constexpr bool SeriesCaptionsComplete(const SeriesWindowSetup& s) {
  const SeriesFrame& frame = s.frame;
  if (!frame.heading || !frame.valuesNoteName || !frame.valuesNote || !frame.gridNote || !frame.cancelCaption ||
      !frame.acceptCaption || frame.gridRows <= 0 || !s.del.caption || !s.del.question)
    return false;
  for (const FieldSpec& f : s.layout->table) {
    if (!CaptionOf(s.captions, f.field)) return false;
    if (f.unit && !frame.widestUnit) return false;
  }
  return true;
}

// The base of the series windows with records (input hydrographs, rain tables): a record chosen
// in an identifier box, its record line's fields in entries, its values in the grid. The base
// holds all these windows share, so that such a window is its captions, its setup
// (SeriesWindowSetup) and its rules (checkField):
// - the frame, built from the setup: the heading, the entries' rows with their unit labels (a
//   code field's row its code group: Yes, No and Blank in a frame, group number the field's),
//   Delete and "Display Data" beside them, the values' caption, the grid under its note, the help box
//   and the closing buttons; the Tab order and the controls' routing;
// - the load: the section read, the unit labels, the lists filled, no record chosen;
// - choosing a record by leaving the identifier box (ChooseRecord with the setup's rules; a new
//   name joins the list and adds a record that holds that name as its identifier), showing it,
//   starting a new one, storing the window into it, clearing the window;
// - the check of an entry (the identifier by the setup's rule, the others by checkField), the
//   colours, Enter and Tab in table order and into the grid, past the code groups, whose options
//   take no focus (a click that chooses one hands it to the identifier box);
// - Delete with its question, "Display Data" and its rule, and Accept's writing of the section.
class RecordSeriesWindow : public SeriesWindow {
  Q_OBJECT
 public:
  static constexpr int kIdentifierBox = 1;    // cmbInp's index of the identifier
  static constexpr int kIdentifierField = 1;  // the record store's field of the identifier

  int LastInput = 0;       // the entry box left last, 0 none
  bool Accepting = false;  // set by Accept: a blank entry is passed over by the checks
  int Selected = 0;        // the record chosen, 0 none

  ControlArray<IdentifierBox> cmbInp;  // kIdentifierBox, then the window's other lists
  ControlArray<QLineEdit> txtInp;      // the window's text boxes, numbered after its lists
  ControlArray<QRadioButton> Opt1;     // the code groups' options: group g is 3g-2 Yes, 3g-1 No, 3g Blank
  ControlArray<QLabel> Label4;         // 0 the note above the grid
  QPushButton* cmdDelCur = nullptr;

  // Reads the section file into the window's own record store, fills the unit labels and the
  // lists; no record is chosen (but a lone name, with chooseLoneName).
  void Form_Load() override;

  // Event handlers.
  // The box shows its accepted name again, selected to be typed over.
  void cmbInp_GotFocus(int index);
  // Enter or Tab in an entry: check, then on to the next entry; the key is consumed.
  void cmbInp_KeyPress(int index, int& keyAscii) { advanceEntry(index, keyAscii); }
  void txtInp_KeyPress(int index, int& keyAscii) { advanceEntry(index, keyAscii); }
  // The identifier box left chooses a record; another list box is checked.
  void cmbInp_LostFocus(int index);
  // Leaving a text box keeps its index for Accept (LastInput), and checks it with checkOnLeave.
  void txtInp_LostFocus(int index);
  // The options never keep the focus: it passes to the identifier box once the click is done.
  void opt1_GotFocus(int index);
  void opt1_MouseDown(int index);
  void MSFlexGrid1_LostFocus() override;
  // After the question (only with an identifier in the box), the chosen record's values and
  // fields go (its identifier stays: it is not written, and typing it again starts it anew), the
  // identifier leaves an own list, the entries and the grid are emptied. Whatever the answer, the
  // identifier box takes the focus and no record is current until it is left again.
  void cmdDelCur_Click();
  // Display Data: the grid takes the focus; the chosen record is stored and plotted, or
  // "None Selected" is shown.
  void CmdPlot_Click() override;

  // Shows record k: its fields in their entries (white) and code groups, its values in the grid.
  void showRecord(int k);
  // Starts the chosen record anew: its identifier the name typed, its other entries empty and
  // white, its code groups at Blank, the new record's "0" in the grid, "Display Data" hidden.
  void startRecord(const std::string& name);
  // Stores the entries and the grid into the current record; the chosen one becomes current.
  void storeRecord() override;
  // Checks entry `index` (a list or a box, by its field's number); a refused entry lowers index
  // by one.
  void checkEntry(int& index);
  // Removes a name from the identifier list (exact match) while the window is open.
  void removeListName(const std::string& name) { cmbInp[kIdentifierBox]->removeFromList(name); }

 protected:
  RecordSeriesWindow(const char* objectName, int section, const char* caption, const char* helpCode,
                     const SeriesWindowSetup& setup, QWidget* parent);

  // The window's rule: the check of entry `field` other than the identifier, holding `text`, with
  // a record chosen or not.
  virtual FieldCheck checkField(int field, const std::string& text, bool chosen) const = 0;

  // The entries, by their box number: the row of the field an entry shows (nullptr for none),
  // the entry itself (its list or its text box), its text (a list's accepted name), what it
  // shows (a list as its accepted name) and its colour.
  const FieldSpec* entryField(int box) const { return FindBox(entries_, box); }
  QWidget* entry(int box) const { return boxes_.widget(box); }
  std::string entryText(int box) const { return boxes_.text(box); }
  void paintEntry(int box, int colour) { boxes_.paint(box, colour); }
  // The label beside the values' caption.
  QLabel* valuesNote() const { return valuesNote_; }

  // Display Data's rule (see SeriesWindowSetup::plotField).
  void ShowPlotButton() override;
  // A press on an empty grid sends the focus to the identifier.
  void EmptyGridPressed() override;
  // Accept: Accepting set, the entry left last checked again, the current record stored and the
  // section written. The window stays open after a failed write: its entries are then checked
  // as before.
  bool writeSection(const std::string& file) override;
  std::string acceptQuestion() override;

 private:
  // The frame (see the top of this class).
  void buildFrame();
  void addEntryRows(QGridLayout* fields);
  void addValuesCaption(QBoxLayout* heading);
  void routeRecordControls();
  // Enter or Tab (other keys are typed): entry `index` is checked, the focus goes on to the
  // entry after it in the table's order (stays, when it was refused), and the key is consumed.
  // After the last entry the grid's second cell is selected, then Display Data's rule.
  void advanceEntry(int index, int& keyAscii);
  // The name typed into the identifier box leaving it, as the box then shows it.
  std::string takeName();
  // The record `name` chooses becomes Selected, then current: shown, started, or none.
  void chooseRecord(const std::string& name);
  // The check of the identifier entry; false when Accept passed it over.
  bool checkIdentifier();
  // A blank identifier confirmed: the grid and the entries cleared, no record current.
  void clearWindow();
  // The entries of the record line but the identifier set to `text` (white), the code groups to
  // the option it chooses.
  void fillEntries(const std::function<std::string(const FieldSpec&)>& text);

  // Record k's start (SeriesRecordStart): whether the window started it and the user typed its
  // name; none for a record read and never started anew.
  SeriesRecordStart& startOf(int k);

  const char* title_;  // the window's caption, the title of its questions
  const SeriesWindowSetup setup_;
  std::vector<SeriesRecordStart> starts_;  // by record number, from 1
  const RecordFields entries_;  // the record line's rows
  const RecordBoxes boxes_{cmbInp, txtInp, &Opt1};
  QLabel* valuesNote_ = nullptr;
};

}  // namespace syl
