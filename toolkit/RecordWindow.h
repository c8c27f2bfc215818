// The base of the record windows without a grid (stream reach, sub-area): records chosen by the
// identifier typed or picked in a list box, each shown in boxes, list boxes and Yes/No/Blank code
// groups. The base holds what these windows share, so that a record window supplies only its
// controls' layout and the rules of its fields:
// - the controls by box number: the identifier and the other list boxes (cmbInp), the text boxes
//   (txtInp), the code groups' options (Opt1), "cmdDelCur", and their routing to the handlers;
// - the load: the caption and help code, the unit labels, no record chosen and every code group
//   at Blank, then the window's section and lists (loadSection);
// - choosing a record by leaving the identifier box: the record shown is stored, the name chooses
//   a record to show, starts a new one (its boxes emptied) or chooses none, by the window's
//   ChoiceRules; a new record's name joins the identifier's list, and a found one's where the
//   window says so;
// - showing a record (its fields in their boxes, white; its codes chosen, none for a letter no
//   option stands for) and storing the boxes back into it;
// - a name typed into another list box joining its list;
// - the check of a box left or entered (the window's checkEntry) and Enter (and Tab, where the
//   window says so) moving on in the entry order, or staying on a refused entry;
// - Delete with its question, and Accept's storing of the record shown before the section is
//   written.
//
// The window's fields are rows of its section's field table (RecordFields.h), and the window
// names subsets of the table for each of the base's loops (RecordWindowSetup). The setup names
// fields; the base reaches a field's box, caption and unit label by the box number of its row
// (a code group's caption by its field number). The records live in the record table the window hands to the base
// (RecordTable): its own RecordStore, or a table it shares with other windows.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/EntryWindow.h"
#include "toolkit/IdentifierBox.h"
#include "toolkit/RecordBoxes_qt.h"
#include "toolkit/RecordChoice.h"
#include "toolkit/RecordFields.h"
#include "toolkit/RecordStore.h"

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace syl {

// How Enter moves on from a box.
enum class EnterStyle {
  // Enter or Tab in a text box moves the focus on, and the box is checked as it loses the focus,
  // so a refused entry is left behind, red. Enter in a list box runs its leaving steps first
  // (the check among them) and stays on a refused entry; they run once more as the focus leaves.
  MoveThenCheck,
  // Enter checks the box first (a list box's leaving steps) and stays on a refused entry; the
  // focus loss of the move runs nothing again. Tab follows the Tab order, checking the box as
  // any focus loss does.
  CheckThenMove,
};

struct RecordWindowSetup {
  // The boxes the user sees, in the order Enter and Tab go through them, the identifier's box
  // among them (usually first); the field whose box names the record.
  RecordFields entries;
  int identifier;
  // A record's fields the boxes and code groups show (shown), and those stored back from them
  // (stored: not the identifier, which keeps the name as it was typed). Fields no shown control
  // holds pass through in boxes that are never shown.
  RecordFields shown;
  RecordFields stored;
  // What a new record empties: its boxes and code groups (Blank). Delete empties these and the
  // identifier's box. Emptied boxes keep their colours unless emptiedBoxesTurnWhite.
  RecordFields newRecordEmpties;
  // How a typed name chooses its record.
  ChoiceRules choice;
  // The fields' captions, and the widest unit a unit label shows (its least width).
  std::span<const FieldCaption> captions;
  const char* widestUnit;
  // Delete's question ("Delete Current Reach ?"), asked with the window's caption as its title.
  const char* deleteQuestion;
  // Whether the identifier's list names the window's own records: Delete then takes the deleted
  // record's name out of it. A list of another section's names (stream reaches a record is
  // chosen from) keeps every name.
  bool listOwnRecords;
  // Whether a name that finds a record joins the identifier's list too (a new record's name
  // always does).
  bool foundNameJoinsList;
  // The field whose list box a chosen code option hands the focus to; 0 (a window without code
  // groups may leave it out): the identifier's.
  int optionHandsFocusTo = 0;
  // How Enter moves on, and what a record's emptied boxes look like (see EnterStyle).
  EnterStyle enter;
  bool emptiedBoxesTurnWhite;
};

class RecordWindow : public EntryWindow {
  Q_OBJECT
 public:
  // The record the boxes show: a record number, kNoRecord, or kNotChosen before the first choice.
  static constexpr int kNotChosen = -1;
  static constexpr int kNoRecord = 0;
  int CurrentRecord() const { return current_; }

  // The controls by box number (the field table's): list boxes and text boxes share one
  // numbering; the code groups' options are numbered by group (group g is 3g-2 Yes, 3g-1 No, 3g
  // Blank).
  ControlArray<IdentifierBox> cmbInp;
  ControlArray<QLineEdit> txtInp;
  ControlArray<QRadioButton> Opt1;
  QPushButton* cmdDelCur = nullptr;

  // The load: see the top of this file.
  void Form_Load() final;

  // Event handlers, by the control's index.
  // A list box entered shows its accepted name, selected.
  void cmbInp_GotFocus(int index);
  // Enter in a list box: the box is left (cmbInp_LostFocus's steps), then the focus moves on
  // unless the entry was refused.
  void cmbInp_KeyPress(int index, int& keyAscii);
  // A list box left: its text accepted (a longer name of its list refused, IdentifierBox::leave);
  // the identifier's box chooses the record, another list box's name joins its list; then the
  // box is checked.
  void cmbInp_LostFocus(int index);
  // Enter (and Tab, where the window says so) in a text box: checked, then on to the next box.
  void txtInp_KeyPress(int index, int& keyAscii);
  void txtInp_LostFocus(int index);
  // The options never keep the focus: it passes on once the click that chose is done.
  void opt1_GotFocus(int index);
  void opt1_MouseDown(int index);
  // Delete: see the top of this file.
  void cmdDelCur_Click();

 protected:
  // `records` may be a member of the window yet to be made: the base uses it from the load on.
  RecordWindow(const char* name, int section, const char* caption, const char* helpCode, const RecordWindowSetup& setup,
               RecordTable& records, QWidget* parent = nullptr);

  // What the window tells the base:
  // its section read and its lists filled, at the load;
  virtual void loadSection() = 0;
  // box `box` checked as it stands and painted; false when its entry is refused;
  virtual bool checkEntry(int box) = 0;
  // the section written from its records, at Accept (after the record shown is stored);
  virtual bool writeRecords(const std::string& file) = 0;
  // the box Enter moves on to from `box`: the next in the entry order by default;
  virtual int nextBox(int box) const;
  // a name typed into list box `index` (not the identifier's) joins its list, and the lists that
  // share it where the window has such;
  virtual void nameEntered(int index, const std::string& name);
  // steps of the window's own: after a list box is entered, a record is shown, a choice is made
  // (any: shown, started or none) and a record is deleted.
  virtual void listBoxEntered(int /*index*/) {}
  virtual void recordShown(int /*k*/) {}
  virtual void recordChosen() {}
  virtual void recordDeleted() {}

  // Steps a window calls:
  // shows record k (see the top of this file), and stores the boxes into the record shown;
  void showRecord(int k);
  void storeRecord();
  // the boxes and code groups of `rows` emptied (Blank), the boxes white when the window says so;
  void emptyBoxes(RecordFields rows);

  // The boxes by number: a list box or a text box, its text (a list box's accepted name) and
  // its colour.
  QWidget* entryBox(int box) const { return boxes_.widget(box); }
  std::string entryText(int box) const { return boxes_.text(box); }
  void paintEntry(int box, int colour) const { boxes_.paint(box, colour); }

  // Building the frame:
  // a grid of field rows: 8 pixels between its columns, `rowSpacing` between its rows;
  static QGridLayout* makeFieldGrid(int rowSpacing);
  // the box of field f: a list box for an identifier, else a text box (white); each takes what
  // the field's columns hold;
  QWidget* addFieldBox(const FieldSpec& f);
  // the row of field f in `grid` at `row`: its caption, its box (at the left of column 1) and,
  // when it has a unit, its unit label in column 2;
  struct FieldRow {
    QLabel* caption;
    QWidget* box;
    QLabel* unit;  // nullptr without a unit
  };
  FieldRow addFieldRow(QGridLayout* grid, int row, const FieldSpec& f);
  // code group f in its frame "fraCode_<frameNumber>" with its caption (when it has one) in the
  // next row of `grid`; a group never shown is hidden, caption and frame, and takes no row;
  QFrame* addCodeRow(QGridLayout* grid, int& row, const FieldSpec& f, int frameNumber);
  // "cmdDelCur" with its caption, as wide as the caption and 32 pixels more, connected;
  QPushButton* makeDeleteButton(const QString& caption);
  // and last, the Tab order (the entry boxes, then `after`), the controls routed to their
  // handlers and the frame finished.
  void finishRecordFrame(const std::vector<QWidget*>& after);

  const RecordWindowSetup setup_;
  RecordTable& records_;
  int current_ = kNotChosen;

 private:
  // The identifier's box left with `name`: see the top of this file.
  void chooseRecord(const std::string& name);
  // A list box left (cmbInp_LostFocus's steps); false when its entry was refused.
  bool leaveListBox(int index);
  // Moves the focus on from `box` and consumes the key; a refused entry keeps it.
  void moveOn(int box, bool accepted, int& keyAscii);
  bool writeSection(const std::string& file) final;

  // The box of field `field` among the entries.
  int entryBoxOf(int field) const;

  const RecordBoxes boxes_{cmbInp, txtInp, &Opt1};
  const int identifierBox_ = entryBoxOf(setup_.identifier);
  // Set while Enter moves the focus on from a box it has checked (EnterStyle::CheckThenMove):
  // that box's focus loss is not handled a second time.
  bool leaving_ = false;
};

}  // namespace syl
