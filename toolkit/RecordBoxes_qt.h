// The entry controls of a record window by box number: its identifier boxes (cmbInp) and text
// boxes (txtInp) share one numbering, the box a field's row names (RecordFields.h), and its code
// groups (Opt1) are numbered by group. A field is shown, emptied and stored through these steps
// whatever its control, so that every window with records does it alike.
#pragma once
#include <string>
#include <string_view>

#include "toolkit/CodeGroups_qt.h"
#include "toolkit/ControlArray.h"
#include "toolkit/Globsubs.h"
#include "toolkit/RecordFields.h"

class QLineEdit;
class QRadioButton;
class QWidget;

namespace syl {

class IdentifierBox;

class RecordBoxes {
 public:
  // `groups`: the window's code group options (Opt1), nullptr for a window without code fields
  // (the rating windows, whose setups RatingSetupComplete holds to that).
  RecordBoxes(const ControlArray<IdentifierBox>& lists, const ControlArray<QLineEdit>& boxes,
              const ControlArray<QRadioButton>* groups = nullptr)
      : lists_(lists), boxes_(boxes), groups_(groups) {}

  // Box `box`: its identifier box, else its text box.
  QWidget* widget(int box) const;
  // Its text: an identifier box's accepted name, a text box's text; empty when there is no box.
  std::string text(int box) const;
  // Shows `text` in it (an identifier box takes it as its accepted name).
  void setText(int box, std::string_view text) const;
  // Paints it in `colour`.
  void paint(int box, int colour) const;

  // Field f's control shows a record's `text`: a code group the option its code chooses (none
  // for a letter no option stands for, CodeOption), a box or list box the text. Colours stay.
  void show(const FieldSpec& f, std::string_view text) const;
  // Field f's control emptied: a code group at Blank, a box or list box without text.
  void empty(const FieldSpec& f) const;
  // The code code group `group`'s chosen option stands for ('Y', 'N', ' '), 0 when none is chosen.
  char code(int group) const { return GroupCode(*groups_, group); }

 private:
  const ControlArray<IdentifierBox>& lists_;
  const ControlArray<QLineEdit>& boxes_;
  const ControlArray<QRadioButton>* groups_;
};

// Whether field f is shown in a box or list box (one that takes the focus and a colour), not in
// a code group.
constexpr bool InBox(const FieldSpec& f) { return f.kind != FieldKind::Code; }

// The window's `rows` into record k of `store` (a RecordStore or any store with Field and
// SetField): each box's text, and each code group's code when it has a choice (StoredCode: Blank
// over a blank code keeps it); a group without a choice leaves its code as read.
template <typename Store>
void StoreRecordFields(RecordFields rows, const RecordBoxes& boxes, Store& store, int k) {
  for (const FieldSpec& f : rows) {
    if (InBox(f))
      store.SetField(f.field, k, boxes.text(f.box));
    else if (const char c = boxes.code(f.box))
      store.SetField(f.field, k, StoredCode(c, store.Field(f.field, k)));
  }
}

}  // namespace syl
