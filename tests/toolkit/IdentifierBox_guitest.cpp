#include "toolkit/IdentifierBox.h"

#include <string>
#include <vector>

#include "platform/Text.h"
#include "support/GuiTest.h"

using namespace syl;

using Names = std::vector<std::string>;

// The list is sorted without regard to letter case (names equal but for case keep their order),
// or kept as given; a new name joins it once, at its place; the typed text stays throughout.
TEST(IdentifierBox, ListsKeepTheirOrderAndTheTypedText) {
  IdentifierBox box(nullptr, "cmbInp_1");
  box.setEditText("typed");
  box.setList({"b2", "A1", "a1", "C3", "B1"});
  EXPECT_EQ((Names{"A1", "a1", "B1", "b2", "C3"}), box.list());
  EXPECT_EQ("typed", box.text());

  box.addToList(" b1 ");  // already listed, in another case
  box.addToList("   ");
  box.addToList(" Bz ");
  EXPECT_EQ((Names{"A1", "a1", "B1", "b2", "Bz", "C3"}), box.list());
  EXPECT_EQ("typed", box.text());

  box.removeFromList("c3");  // letter case counts
  box.removeFromList("b2");
  EXPECT_EQ((Names{"A1", "a1", "B1", "Bz", "C3"}), box.list());
  EXPECT_EQ("typed", box.text());
  EXPECT_EQ(5, box.count());
  EXPECT_EQ("Bz", FromQ(box.itemText(3)));

  IdentifierBox unsorted(nullptr, "cmbInp_5");
  unsorted.setSorted(false);
  unsorted.setList({"II", "A", "I"});
  unsorted.addToList("B");
  EXPECT_EQ((Names{"II", "A", "I", "B"}), unsorted.list());
}

// A box is as wide as its length, however long the names of its list: the list is not measured.
TEST(IdentifierBox, WidthFollowsTheLengthNotTheList) {
  IdentifierBox empty(nullptr, "cmbInp_1"), filled(nullptr, "cmbInp_2");
  filled.setList({"short", std::string(60, 'W')});
  syltest::ShowAndExpose(&empty);
  syltest::ShowAndExpose(&filled);
  EXPECT_EQ(empty.sizeHint().width(), filled.sizeHint().width());
  EXPECT_LT(filled.width(), filled.fontMetrics().horizontalAdvance(QString(60, 'W')));
}
