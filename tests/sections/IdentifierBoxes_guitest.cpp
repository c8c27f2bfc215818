// The identifier list boxes of the record windows, driven as the user does: each takes as many
// characters, typed or pasted, as its field's columns hold.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <vector>

#include "controller/Identifier.h"
#include "sections/network/frmReaches.h"
#include "sections/network/frmStruct.h"
#include "sections/network/frmXsect.h"
#include "sections/storms/frmInpHyd.h"
#include "sections/storms/frmRainDist.h"
#include "sections/storms/frmStorm.h"
#include "sections/watershed/frmLandUse.h"
#include "sections/watershed/frmSubArea.h"
#include "support/WindowFixture.h"
#include "toolkit/IdentifierBox.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::ProcessEvents;

namespace {

class IdentifierBoxes : public syltest::WindowFixture {};

}  // namespace

// Every identifier field of these windows holds 10 columns: typing stops there, a longer paste
// is refused whole, and the box, left with Enter, keeps what it took.
TEST_F(IdentifierBoxes, TypingAndPastingStopAtTheFieldsColumns) {
  ASSERT_TRUE(startEditor());
  SetUnitLabels(session(), true, true);
  struct WindowCase {
    const char* name;
    std::function<EntryWindow*()> open;
    std::vector<int> boxes;  // cmbInp's indexes
  };
  const WindowCase windows[] = {
      {"reach", [this] { return openSection<frmReaches>(kReach); }, {1, 2, 3, 4, 14, 15}},
      {"cross section", [this] { return openSection<frmXsect>(kXsect); }, {1}},
      {"structure", [this] { return openSection<frmStruct>(kStruct); }, {1}},
      {"sub-area", [this] { return openSection<frmSubArea>(kSubArea); }, {1, 2, 3}},
      {"input hydrograph", [this] { return openSection<frmInpHyd>(kInpHyd); }, {1, 2, 3}},
      {"rain table", [this] { return openSection<frmRainDist>(kRainDist); }, {1}},
      {"storm", [this] { return openSection<frmStorm>(kStorm); }, {1, 2, 5}},
      {"land use", [] { return LoadedWindow<frmLandUse>(); }, {1}},
  };
  for (const WindowCase& c : windows) {
    QPointer<EntryWindow> w = c.open();
    ASSERT_NE(nullptr, w) << c.name;
    syltest::ShowAndExpose(w);
    for (int index : c.boxes) {
      auto* box = w->findChild<IdentifierBox*>(QString("cmbInp_%1").arg(index));
      ASSERT_NE(nullptr, box) << c.name << " " << index;
      const std::string where = std::string(c.name) + " box " + std::to_string(index);
      TypeInCombo(box, "ABCDEFGHIJKL");
      EXPECT_EQ("ABCDEFGHIJ", Text(box)) << where;
      QApplication::clipboard()->setText("PASTED_NAME");
      box->lineEdit()->selectAll();
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ("ABCDEFGHIJ", Text(box)) << where;
      // A paste that fits is taken (Ctrl+V in the structure window is the grid's).
      QApplication::clipboard()->setText("PASTED");
      QTest::keyClick(box, Qt::Key_End);
      for (int k = 0; k < 6; ++k) QTest::keyClick(box, Qt::Key_Backspace);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      syltest::PressEnter(box);
      ProcessEvents();
      EXPECT_EQ(std::string(c.name) == "structure" ? "ABCD" : "ABCDPASTED", Text(box)) << where;
    }
    w->cmdCancel_Click();
    ProcessEvents();
  }
}
