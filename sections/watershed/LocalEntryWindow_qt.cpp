/*
 * Builds the name row and Delete button that the two entry windows share, and routes the name
 * box's events. Taking the focus restores the name from the hidden copy, while leaving the box is
 * handed to the derived window, which picks the entry. The handlers read both boxes, so addNameRow
 * must run before any of them.
 */
#include "sections/watershed/LocalEntryWindow_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/MsgBox.h"
#include "toolkit/KeyCodes.h"

namespace syl {

LocalEntryWindow::LocalEntryWindow(const char* name, const char* caption, const char* helpCode,
                                   const char* deleteQuestion, const char* deleteTitle, QWidget* parent)
    : EntryWindow(name, kUserDataFile, caption, helpCode, parent),
      deleteQuestion_(deleteQuestion),
      deleteTitle_(deleteTitle) {
  // CustomizeWindowHint drops the default title-bar buttons, so just the title and the close
  // button remain.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void LocalEntryWindow::addNameRow(QVBoxLayout* outer, QLabel* caption, int maxName) {
  auto* nameRow = new QHBoxLayout;
  nameRow->setSpacing(8);
  nameRow->addWidget(caption);
  IdentifierBox* name = cmbInp.add(1, new IdentifierBox(this, "cmbInp_1", maxName, "\""));
  name->setFixedWidth(DigitsWidth(name, maxName, 40));
  nameRow->addWidget(name);
  nameRow->addStretch();
  outer->addLayout(nameRow);

  // The hidden copy of the name, with the name's check colour.
  QLineEdit* copy = AddEntryBox(this, txtInp, 1);
  copy->setVisible(false);
  // EnterLocalName copies this colour to the name box, so it needs a value before the first focus.
  SetBackColor(copy, Colour::White);

  router().route(cmbInp, {.KeyPress = [this](int i, int& key) { cmbInp_KeyPress(i, key); },
                          .GotFocus = [this](int i) { cmbInp_GotFocus(i); },
                          .LostFocus = [this](int i) { cmbInp_LostFocus(i); }});
}

QPushButton* LocalEntryWindow::makeDeleteButton(const char* caption, int minWidth) {
  cmdDelCur = MakeButton(this, "cmdDelCur", caption, minWidth);
  connect(cmdDelCur, &QPushButton::clicked, this, &LocalEntryWindow::cmdDelCur_Click);
  return cmdDelCur;
}

void LocalEntryWindow::cmbInp_GotFocus(int) { EnterLocalName(cmbInp[1], txtInp[1]); }

void LocalEntryWindow::cmbInp_KeyPress(int index, int& keyAscii) {
  // Enter runs the leaving step first, so the entry is already chosen when nameEntered moves the
  // focus on.
  if (keyAscii != kKeyEnter) return;
  cmbInp_LostFocus(index);
  nameEntered(index, keyAscii);
}

void LocalEntryWindow::cmdDelCur_Click() {
  IdentifierBox* box = cmbInp[1];
  // The blank test comes first, so no question appears when there is no name to delete.
  if (!Trim(box->text()).empty() &&
      MsgBox(deleteQuestion_, MsgButtons::YesNo, MsgIcon::Question, deleteTitle_) == MsgResult::Yes)
    deleteChosen();
  box->setFocus(Qt::OtherFocusReason);
}

}  // namespace syl

#include "moc_LocalEntryWindow_qt.cpp"
