/*
 * Works on live Qt widgets: a combo list takes each text once, ignoring letter case and outer
 * blanks, and a copy by control index carries a box's text and background colour into the combo.
 */
#include "toolkit/ListControls.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/Forms.h"
#include "support/GuiTest.h"
#include "toolkit/Globsubs.h"

using namespace syl;

TEST(ListControls, ComboListsStayFreeOfDuplicatesAndTakeBoxValues) {
  QComboBox combo;
  combo.setEditable(true);
  AddUniqueItem(&combo, "Reach1");
  AddUniqueItem(&combo, " REACH1 ");
  AddUniqueItem(&combo, "Reach2");
  AddUniqueItem(&combo, "Reach1");
  ASSERT_EQ(2, combo.count());

  combo.setEditText("Reach2");
  // Editing the text selects no item, so the removal has to go by the text.
  RemoveListItem(&combo);
  ASSERT_EQ(1, combo.count());
  EXPECT_EQ("Reach1", combo.itemText(0).toStdString());

  QLineEdit box;
  box.setText("Storm7");
  SetBackColor(&box, Colour::Yellow);
  ControlArray<QLineEdit> txtInp{{3, &box}};
  ControlArray<QComboBox> cmbInp{{3, &combo}};
  CopyControlValue(txtInp, cmbInp, 3);
  EXPECT_EQ("Storm7", combo.currentText().toStdString());
  EXPECT_EQ(Colour::Yellow, BackColor(&combo));
  CopyControlValue(txtInp, cmbInp, 4);  // a missing member is passed over
}
