// The steps the local land-use and local soil windows share. Each window edits a table of named
// entries (LocalEntries.h): its identifier box chooses the entry, the hidden box txtInp(1) keeps
// the name of the entry being edited with its check colour, and the window remembers the entry
// chosen (current) and the one its controls show (shown).
#pragma once
#include <QLineEdit>
#include <QPointer>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/IdentifierBox.h"
#include "toolkit/Numbers.h"
#include "sections/watershed/LocalEntries.h"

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
  current = FindLocalEntry(entries, typed);
  if (current > 0) {
    show(current);
  } else if (!Trim(typed).empty()) {
    box->addToList(typed);
    entries.push_back(Entry{typed, {}});
    current = static_cast<int>(entries.size());
    clear();
  }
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
