// The base of every entry window (EntryWindow, below) and the pieces its frame is built from:
// the header, the field captions, unit captions and boxes, the yellow context help box and the
// two closing buttons, with the steps that the windows' caption, context help and Accept share.
// toolkit/README.md shows how a window is built on them.
#pragma once
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/ControlRouter.h"
#include "toolkit/RecordFields.h"
#include "toolkit/ListControls.h"

class QBoxLayout;
class QComboBox;
class QEvent;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace syl {

class FilesReplacedTogether;

// The measures of a window's frame.
struct EntryLook {
  int margin = 16;        // left and right margins of the window
  int headerGrow = 6;     // points the header's type is above the window's
  bool headerItalic = true;
  int buttonWidth = 200;  // least width of the closing buttons
  int buttonHeight = 32;  // least height of the closing buttons; 0 keeps the style's
};
// The compact frame of the small option windows: narrower margins, a smaller upright header
// and lower buttons.
inline constexpr EntryLook kCompactLook{14, 4, false, 190, 0};

// The window's outer column.
QVBoxLayout* MakeEntryLayout(QWidget* form, const EntryLook& look);

// "lblHeader": the window's name in large bold blue type, added to `layout`. A click on it
// reaches the window's event filter (help topic 0).
QLabel* AddHeader(QWidget* form, QBoxLayout* layout, const QString& caption, const EntryLook& look);

// "lblInput_<index>": the caption of field `index`; a click on it reaches the window's event filter.
QLabel* AddInputLabel(QWidget* form, ControlArray<QLabel>& labels, int index, const QString& caption);
// "lblInUnit_<index>": the unit of field `index`, kept wide enough for `widest` when one is given.
QLabel* AddUnitLabel(QWidget* form, ControlArray<QLabel>& units, int index, const char* widest = nullptr);
// "txtInp_<index>": the box of field `index`, of at most maxLength characters (0: no limit of
// its own); its keys and focus changes reach the window's event filter.
QLineEdit* AddEntryBox(QWidget* form, ControlArray<QLineEdit>& boxes, int index, int maxLength = 0);
// An editable list box named `name` that neither completes nor inserts what is typed: Enter and
// leaving the box are answered by the window.
QComboBox* MakeEntryCombo(QWidget* parent, const QString& name);
// The least size of a button: `width` pixels wide, or, with a `captionPadding` from 0 on, as wide
// as its caption and that many pixels more; at least `height` pixels high (0: the style's height).
struct ButtonSize {
  int width = 0;
  int captionPadding = -1;
  int height = 0;
};
// A button named `name` that Enter pressed in the window's other controls does not press (not
// a default button), at least `minWidth` wide when one is given, or of the least size given.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const ButtonSize& size);
inline QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int minWidth = 0) {
  return MakeButton(parent, name, caption, ButtonSize{.width = minWidth});
}
// The width of a box that shows `digits` digits.
int DigitsWidth(const QWidget* box, int digits, int margin = 18);

// "txtHelp", the yellow read-only context help box, hidden until a caption is clicked:
// in an area of fixed size, which is returned for the layout;
QWidget* MakeHelpArea(QWidget* form, int width, int height, QTextEdit*& txtHelp);
// or of fixed height, keeping its place in the layout while hidden.
QTextEdit* MakeHelpBox(QWidget* form, int height);

// "cmdCancel" and "cmdFinished" with the window's own captions, added to `layout` in that order.
void AddCloseButtons(QWidget* form, QBoxLayout* layout, const char* cancelCaption, const char* finishedCaption,
                     const EntryLook& look, QPushButton*& cmdCancel, QPushButton*& cmdFinished);
// The bottom row: `help` (the help area or box) at the left, the closing buttons stacked at the
// right and level with its bottom. A help area of fixed width leaves the room between them
// empty; a help box takes it.
QHBoxLayout* HelpAndButtonsRow(QWidget* form, QWidget* help, const char* cancelCaption, const char* finishedCaption,
                               const EntryLook& look, QPushButton*& cmdCancel, QPushButton*& cmdFinished);

// The caption at load: `title` & "   Current File - " & InputFileName. From then on the
// caption follows the session's file name (ShowSessionFileName).
void SetEntryCaption(QWidget* form, const std::string& title);
// InputFileName has changed while windows stay open (Save As): every open window whose caption
// names the session's file names the new one.
void ShowSessionFileName();

// At load: the window's help code becomes the current one, with no topic shown.
void ResetEntryHelp(const char* code, QTextEdit* txtHelp);
// Shows the topic of caption `index`, or closes it when it is the one shown. The code is set
// again first: another open window may have changed it.
void ToggleEntryHelp(const char* code, int index, QTextEdit* txtHelp);

// The end of Accept once the section file has been written or has failed to be: written, the
// session is marked changed; otherwise "Unable to write file: " & file is shown and false
// returned, and the window keeps its entries.
bool SectionWritten(bool written, const std::string& file);
// The same for a data file of the user's (not part of the input file): the session is left
// as it is.
bool DataFileWritten(bool written, const std::string& file);
// The end of a write that a value too wide for its field stopped (FieldTooWide): the message
// names the section and the value and says that the section was not written; the session is
// left as it is and the window keeps its entries.
void FieldTooWideStopped(const FieldTooWide& stopped);

// An entry window: the editor of one section's temporary file.
//
// The base holds what every entry window has: the header and field captions, whose clicks show
// the window's help topics; the help box; the closing buttons with Cancel and Accept; the
// closing guard; and the event router of the window's control arrays. A window adds its
// controls and handlers (named as its documented behaviour names them) and two steps:
// - Form_Load(), its load, which the opener calls once the window is made (LoadedWindow);
// - writeSection(file), Accept's writing of the section file, false when it failed.
// Accept (cmdFinished_Click) writes the section, unless the window refuses it (acceptRefusal)
// or the user answers No to what it asks first (acceptQuestion), with the sections it keeps in
// step (writeTogether), reports the result (SectionWritten: the session is marked changed, or
// "Unable to write file: " & the file that failed is shown and the window stays open with its
// entries) and closes. A value that reaches the field step too wide for its columns stops the
// write there (FieldTooWideStopped: the message, and the window stays open with its entries,
// the session as it was). Cancel
// (cmdCancel_Click) and the title bar's close button close without writing. Once closing has
// begun no handler runs.
class EntryWindow : public QWidget {
  Q_OBJECT
 public:
  // `name` is the window's object name ("frmReaches"); `section` the number of the section whose
  // temporary file Accept writes; `caption` the caption before "   Current File - ";
  // `helpCode` the code of its help topics ("RC").
  EntryWindow(const char* name, int section, const char* caption, const char* helpCode, QWidget* parent = nullptr);
  // The `section` of a window that edits a data file of the user's instead of a section (the
  // local land uses and soils): Accept writes acceptFile() and leaves DataChanged as it is.
  static constexpr int kUserDataFile = 0;
  ~EntryWindow() override;

  // The window's load: reads the section and fills the controls.
  virtual void Form_Load() = 0;

  // Accept. A window whose accept is more than writing its section (publishing into a table
  // shared with other windows first, or writing nothing when nothing changed) overrides it.
  virtual void cmdFinished_Click();
  void cmdCancel_Click();
  // The help of the header (topic 0) and of caption `index`; a second click closes it. A window
  // whose captions give no help for some indexes overrides lblInput_MouseDown.
  virtual void lblHeader_MouseDown();
  virtual void lblInput_MouseDown(int index);

  // The window's activation, whenever it comes to the front and not once closing has begun: a
  // window that keeps its help code current (setHelpOnActivation) makes it HelpKey again, since
  // another window may have changed it, then the window's own step (activated) runs.
  void Form_Activate();

  const std::string& sectionFile() const;
  bool closing() const { return router_.closing(); }

  QLabel* lblHeader = nullptr;
  ControlArray<QLabel> lblInput;   // field captions, by field index
  ControlArray<QLabel> lblInUnit;  // unit captions, by field index
  QTextEdit* txtHelp = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdFinished = nullptr;

 protected:
  // Accept's writing step: writes the section to `file`; false when it could not be written.
  virtual bool writeSection(const std::string& file) = 0;
  // The file Accept writes: the section's temporary file, or the data file a kUserDataFile
  // window names.
  virtual std::string acceptFile() const { return sectionFile(); }
  // Whether Accept has anything to write: a window that was opened without a record to edit
  // answers false, and Accept then closes it as Cancel does.
  virtual bool acceptWrites() const { return true; }
  // What Accept shows instead of writing, when what the window holds cannot be written as it
  // stands (a section that would not come back whole from the saved file): the message, which
  // names what to fill. Empty when Accept may write. Refused, Accept shows the message (titled
  // with the window's caption) and writes nothing; the window stays open with its entries.
  virtual std::string acceptRefusal() { return {}; }
  // What Accept asks before writing, when the write would leave out something the window holds
  // (a value the section has no place for): the question, which names what would go. Empty when
  // there is nothing to ask. Answered No, Accept writes nothing and the window stays open.
  virtual std::string acceptQuestion() { return {}; }
  // Runs `write` (Accept's writing, true when done) with the window's section named for the
  // field step: its result, or nothing when a value too wide for its field stopped it
  // (FieldTooWideStopped has then told the user).
  template <typename Write>
  std::optional<bool> writeOrStop(Write&& write) {
    try {
      const WritingSection own(section_);
      return write();
    } catch (const FieldTooWide& stopped) {
      FieldTooWideStopped(stopped);
      return std::nullopt;
    }
  }
  // Accept's writing for a window that keeps other sections in step with its own: its
  // writeSection adds the lines of its section and of the others to `files`, every line built
  // before any file is replaced, and returns this. The files are replaced together, so that a
  // stopped or failed write leaves them all as they were; the one that could not be read or
  // written is the file Accept's message names.
  bool writeTogether(FilesReplacedTogether& files);

  // Building the frame, in the window's constructor:
  // the outer column with the header at its top;
  QVBoxLayout* beginFrame(const QString& header, const EntryLook& look = {});
  // a field caption and a unit caption (routed for help clicks), an entry box;
  QLabel* addInputLabel(int index, const QString& caption);
  QLabel* addUnitLabel(int index, const char* widest = nullptr);
  QLineEdit* addEntryBox(ControlArray<QLineEdit>& boxes, int index, int maxLength = 0);
  // the closing buttons, connected to Cancel and Accept: added to `layout`, or in a bottom row
  // beside the help area or box (HelpAndButtonsRow);
  void addCloseButtons(QBoxLayout* layout, const char* cancelCaption, const char* finishedCaption);
  QHBoxLayout* helpAndButtons(QWidget* help, const char* cancelCaption, const char* finishedCaption);
  // or the help box, `height` pixels high, at the foot of a column: a little room above it and the
  // column's spare height below;
  void addHelpBelow(QVBoxLayout* column, int height);
  // the Tab order, from each control to the next;
  void setTabChain(const std::vector<QWidget*>& order);
  // and last the window's fixed size.
  void finishFrame();

  // The first steps of Form_Load: the caption, and the help code made current with no topic shown.
  void loadFrame();
  // The unit labels of `rows` that have a unit (HasUnit) show it (UnitText) in the session's
  // unit system, in Form_Load.
  void showFieldUnits(RecordFields rows);

  // The caption before "   Current File - ", which titles the window's messages.
  const char* caption() const { return caption_; }

  // The router of the window's control arrays (toolkit/ControlRouter.h).
  ControlRouter& router() { return router_; }

  // Activation (Form_Activate): the window's help code made current whenever the window is
  // activated, for a window that asks for it in its constructor; and the window's own step,
  // nothing by default. A window that counts being shown as an activation too (the offscreen
  // platform may send none) calls Form_Activate from its showEvent.
  void setHelpOnActivation() { helpOnActivation_ = true; }
  virtual void activated() {}

  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int section_;
  std::string failedFile_;  // the file writeTogether could not write, when not the section's
  const char* caption_;
  const char* helpCode_;
  EntryLook look_;
  ControlRouter router_;
  bool helpOnActivation_ = false;
};

// Routes a record window's identifier boxes (cmbInp: a key, the focus gained and lost) and
// text boxes (txtInp: a key, the focus lost) to its handlers of those names.
template <typename Form>
void RouteEntryBoxes(Form* form, ControlRouter& r) {
  r.route(form->cmbInp, {.KeyPress = [form](int i, int& key) { form->cmbInp_KeyPress(i, key); },
                         .GotFocus = [form](int i) { form->cmbInp_GotFocus(i); },
                         .LostFocus = [form](int i) { form->cmbInp_LostFocus(i); }});
  r.route(form->txtInp, {.KeyPress = [form](int i, int& key) { form->txtInp_KeyPress(i, key); },
                         .LostFocus = [form](int i) { form->txtInp_LostFocus(i); }});
}

// The same, and its option buttons (Opt1: the focus gained, a mouse press).
template <typename Form>
void RouteRecordControls(Form* form, ControlRouter& r) {
  RouteEntryBoxes(form, r);
  r.route(form->Opt1,
          {.GotFocus = [form](int i) { form->opt1_GotFocus(i); }, .MouseDown = [form](int i) { form->opt1_MouseDown(i); }});
}

// Makes an entry window and loads it, as the section list opens one.
template <typename Form>
Form* LoadedWindow() {
  auto* form = new Form;
  form->Form_Load();
  return form;
}

}  // namespace syl
