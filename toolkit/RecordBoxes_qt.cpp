/*
 * Routes each operation on a box number to the control that has it. An identifier box is looked
 * for first, so it wins over a text box of the same number. Code fields go to the option groups
 * instead, which must have been given to the constructor.
 */
#include "toolkit/RecordBoxes_qt.h"

#include <QLineEdit>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/IdentifierBox.h"

namespace syl {

QWidget* RecordBoxes::widget(int box) const {
  if (IdentifierBox* list = lists_.find(box)) return list;
  return boxes_[box];
}

// Unlike the other box steps, this one also looks the text box up with find, so a number without a
// control reads as empty text.
std::string RecordBoxes::text(int box) const {
  if (IdentifierBox* list = lists_.find(box)) return list->accepted();
  if (QLineEdit* b = boxes_.find(box)) return FromQ(b->text());
  return std::string();
}

void RecordBoxes::setText(int box, std::string_view text) const {
  if (IdentifierBox* list = lists_.find(box))
    list->setAccepted(text);
  else
    boxes_[box]->setText(ToQ(text));
}

void RecordBoxes::paint(int box, int colour) const {
  if (IdentifierBox* list = lists_.find(box))
    list->setColour(colour);
  else
    SetBackColor(boxes_[box], colour);
}

void RecordBoxes::show(const FieldSpec& f, std::string_view text) const {
  if (InBox(f))
    setText(f.box, text);
  else
    ChooseGroupCode(*groups_, f.box, text);
}

// A code group is set to its blank option rather than left without a choice, so it still has a
// code to store.
void RecordBoxes::empty(const FieldSpec& f) const {
  if (InBox(f))
    setText(f.box, "");
  else
    ChooseGroupOption(*groups_, f.box, kBlankOption);
}

}  // namespace syl
