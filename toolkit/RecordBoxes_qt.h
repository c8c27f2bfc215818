// The entry controls of a record window by box number: its identifier boxes (cmbInp) and text
// boxes (txtInp) share one numbering, the box a field's row names (RecordFields.h), and its code
// groups (Opt1) are numbered by group.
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
  RecordBoxes(const ControlArray<IdentifierBox>& lists, const ControlArray<QLineEdit>& boxes)
      : lists_(lists), boxes_(boxes) {}

  // Box `box`: its identifier box, else its text box.
  QWidget* widget(int box) const;
  // Its text: an identifier box's accepted name, a text box's text; empty when there is no box.
  std::string text(int box) const;
  // Shows `text` in it (an identifier box takes it as its accepted name).
  void setText(int box, std::string_view text) const;
  // Paints it in `colour`.
  void paint(int box, int colour) const;

 private:
  const ControlArray<IdentifierBox>& lists_;
  const ControlArray<QLineEdit>& boxes_;
};

// The window's `rows` into record k of `store` (a RecordStore or any store with Field and
// SetField): each box's text, and each code group's code when it has a choice (StoredCode: Blank
// over a blank code keeps it); a group without a choice leaves its code as read.
template <typename Store>
void StoreRecordFields(RecordFields rows, const RecordBoxes& boxes, const ControlArray<QRadioButton>& groups,
                       Store& store, int k) {
  for (const FieldSpec& f : rows) {
    if (f.kind != FieldKind::Code)
      store.SetField(f.field, k, boxes.text(f.box));
    else if (const char c = GroupCode(groups, f.box))
      store.SetField(f.field, k, StoredCode(c, store.Field(f.field, k)));
  }
}

}  // namespace syl
