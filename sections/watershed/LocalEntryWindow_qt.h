// The steps the local land-use and local soil windows share. Each window edits a table of named
// entries (LocalEntries.h): its identifier box chooses the entry, the hidden box txtInp(1) keeps
// the name of the entry being edited with its check colour, and the window remembers the entry
// chosen (current) and the one its controls show (shown). The windows derive from
// LocalEntryWindow, below.
#pragma once
#include <QLineEdit>
#include <QPointer>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/IdentifierBox.h"
#include "toolkit/Numbers.h"
#include "toolkit/RecordChoice.h"
#include "sections/watershed/LocalEntries.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace syl {

// The identifier box taking the focus: the name being edited, in its colour, selected.
inline void EnterLocalName(IdentifierBox* box, QLineEdit* copy) {
  box->setAccepted(FromQ(copy->text()));
  box->setColour(BackColor(copy));
  box->lineEdit()->selectAll();
}

// Leaving the identifier box: the entry shown is stored (store()), then the typed name chooses
// its entry, which is shown (show(k)); a new name joins the list and the table as an empty
// entry, shown with empty controls (clear()). A blank name chooses none.
template <typename Entry, typename Store, typename Show, typename Clear>
void LeaveLocalName(IdentifierBox* box, QLineEdit* copy, std::vector<Entry>& entries, int& current, int& shown,
                    Store store, Show show, Clear clear) {
  const std::string typed = box->text();
  copy->setText(ToQ(typed));
  store();
  current = FollowChoice(ChooseRecord(typed, [&](std::string_view name) { return FindLocalEntry(entries, name); }),
                         {.show =
                              [&](int k) {
                                current = k;
                                show(k);
                              },
                          .startNew =
                              [&] {
                                box->addToList(typed);
                                entries.push_back(Entry{typed, {}});
                                current = static_cast<int>(entries.size());
                                clear();
                                return current;
                              }});
  box->setColour(BackColor(copy));
  shown = current;
}

// The chosen entry deleted (its place kept, blank), its name out of the list and the controls
// emptied (clear()).
template <typename Entry, typename Clear>
void DeleteLocalEntry(IdentifierBox* box, QLineEdit* copy, std::vector<Entry>& entries, int current, int& shown,
                      Clear clear) {
  if (current > 0) entries[static_cast<size_t>(current - 1)] = Entry{};
  box->removeShownFromList();
  copy->clear();
  shown = 0;
  box->setAccepted("");
  box->setColour(BackColor(copy));
  clear();
}

// The base of the two windows: the name row and its box's handlers, and Delete. The entry table
// is the window's own (its entries differ), so leaving the name box and deleting the chosen
// entry are the window's, each a call of LeaveLocalName or DeleteLocalEntry.
class LocalEntryWindow : public EntryWindow {
  Q_OBJECT
 public:
  // `caption` is the window's caption; Delete asks `deleteQuestion` under `deleteTitle` ("" for
  // the application's title).
  LocalEntryWindow(const char* name, const char* caption, const char* helpCode, const char* deleteQuestion,
                   const char* deleteTitle, QWidget* parent = nullptr);

  void cmbInp_GotFocus(int index);
  virtual void cmbInp_LostFocus(int index) = 0;
  // Enter in the name box: the box is left, then the focus moves on as the window's Enter from
  // the name does (nameEntered).
  void cmbInp_KeyPress(int index, int& keyAscii);
  // A name that is not blank is deleted (deleteChosen) once the user answers Yes; the focus
  // returns to the name box in any case.
  void cmdDelCur_Click();

  // The entry found or created by the last name look-up, and the entry the controls show; 0 = none.
  int CurrentEntry = 0;
  int ShownEntry = 0;

  ControlArray<IdentifierBox> cmbInp;  // 1: the name
  ControlArray<QLineEdit> txtInp;      // 1: the hidden copy of the name; then the window's boxes
  QPushButton* cmdDelCur = nullptr;

 protected:
  // Enter or Tab from the name: the window's move, the key consumed.
  virtual void nameEntered(int& index, int& keyAscii) = 0;
  // Delete, answered Yes: the chosen entry and its name go (DeleteLocalEntry).
  virtual void deleteChosen() = 0;

  // Building the frame: the name row in `outer`, `caption` before the name box of at most
  // `maxName` characters (none of them a double quote, which would split the file's quoted
  // items), with the hidden copy of the name (white); the box is routed to its handlers.
  void addNameRow(QVBoxLayout* outer, QLabel* caption, int maxName);
  // "cmdDelCur" with its caption, connected to Delete.
  QPushButton* makeDeleteButton(const char* caption, int minWidth = 0);

 private:
  const char* deleteQuestion_;
  const char* deleteTitle_;
};

// The window of its kind, loaded once and shown at the top left; a closed one waiting for its
// deletion goes first and a fresh one loads.
template <typename Form>
Form* ShowLocalWindow(QPointer<Form>& form) {
  if (form && !form->isVisible()) delete form.data();  // closed, waiting for its deletion
  if (!form) {
    form = LoadedWindow<Form>();
    form->setAttribute(Qt::WA_DeleteOnClose);
  }
  ShowFormTopLeft(form);
  return form;
}

}  // namespace syl
