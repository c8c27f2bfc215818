// The pieces every entry window is built from: the header, the field captions, unit captions
// and boxes, the yellow context help box and the two closing buttons, with the steps that the
// windows' caption, context help and Accept share.
#pragma once
#include <QString>
#include <string>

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

// The caption at load: `title` & "   Current File - " & InputFileName.
void SetEntryCaption(QWidget* form, const std::string& title);

// At load: the window's help code becomes the current one, with no topic shown.
void ResetEntryHelp(const char* code, QTextEdit* txtHelp);
// The help topic a mouse press asks for: 0 on the header, the field's index on one of `labels`;
// -1 for any other event.
int ClickedCaption(const QObject* watched, const QEvent* event, const QLabel* header,
                   const ControlArray<QLabel>& labels);
// Shows the topic of caption `index`, or closes it when it is the one shown. The code is set
// again first: another open window may have changed it.
void ToggleEntryHelp(const char* code, int index, QTextEdit* txtHelp);

// Focus changes the windows answer: not those of popups or of the window being activated or left.
bool UserFocusChange(const QEvent* event);

// The end of Accept once the section file has been written or has failed to be: written, the
// session is marked changed; otherwise "Unable to write file: " & file is shown and false
// returned, and the window keeps its entries.
bool SectionWritten(bool written, const std::string& file);

}  // namespace syl
