// The detail windows of a sub-area whose record line holds text past its last field (columns
// 81-93, as a file edited by hand may have it): Accept with nothing changed keeps the text; a
// changed detail field names it before it goes, No writes nothing and keeps the window, Yes
// writes the sub-area without it.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "platform/Forms.h"
#include "sections/watershed/SubArea.h"
#include "sections/watershed/frmLandUse.h"
#include "sections/watershed/frmSubArea.h"
#include "sections/watershed/frmTc.h"
#include "sections/watershed/frmTcLag.h"
#include "support/HandInput.h"
#include "support/WindowFixture.h"
#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::ProcessEvents;

namespace {

const std::string kQuestion =
    "The text outside the fields of sub-area SA1 (note here) will not be written.\rAccept without it?";
const std::string kHeader = "SUB-AREA:" + std::string(31, ' ') + "\r\n";
const std::string kRecordLine = "          SA1       R1        G1" + std::string(43, ' ') + "\r\n";

class DetailTextLeftOut : public syltest::WindowFixture {
 protected:
  // On the fixture: "Accept" of the detail window behind button `button` of the sub-area window
  // with nothing changed writes the file as read; then, `change` made in that window opened
  // again, Accept asks the question (titled `caption`), No keeps the window and the file, and Yes
  // writes `changed`, which the sub-area window's Accept then writes without asking again.
  template <typename Form>
  void Check(int button, const std::string& caption, const std::function<void(Form*)>& change,
             const std::string& changed) {
    QPointer<frmSubArea> s = openOnFixture<frmSubArea>(kSubArea, "subarea/note.tmp", [] {
      session().UnitLabels.AreaUnit = "sq mi";
      session().InputFileName = "/data/basin.inp";
    });
    ASSERT_NE(nullptr, s);
    Choose(s->cmbInp[1], "SA1");
    const std::string read = written(kSubArea);

    QPointer<Form> w = OpenDetail<Form>(s, button);
    ASSERT_NE(nullptr, w);
    Accept(w);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    EXPECT_EQ(read, written(kSubArea));

    w = OpenDetail<Form>(s, button);
    ASSERT_NE(nullptr, w);
    change(w);
    session().DataChanged = false;
    prompter->expect(kQuestion, MsgResult::No, caption, MsgIcon::Question);
    Accept(w);
    prompter->verifyDone();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(session().DataChanged);
    EXPECT_EQ(read, written(kSubArea));

    prompter->expect(kQuestion, MsgResult::Yes, caption, MsgIcon::Question);
    Accept(w);
    prompter->verifyDone();
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    EXPECT_TRUE(session().DataChanged);
    EXPECT_EQ(changed, written(kSubArea));

    // The text is gone: the sub-area window's Accept does not name it again.
    ASSERT_FALSE(s.isNull());
    Accept(s);
    prompter->verifyDone();
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(changed, written(kSubArea));
  }

  template <typename Form>
  Form* OpenDetail(frmSubArea* s, int button) {
    syltest::ShowAndExpose(s);
    EXPECT_TRUE(s->cmdSub[button]->isVisible()) << button;
    syltest::HandClick(s->cmdSub[button]);
    ProcessEvents();
    return syltest::ShownWindow<Form>();
  }
};

}  // namespace

TEST_F(DetailTextLeftOut, LandUse) {
  Check<frmLandUse>(0, "Sub-Area Land Use", [](frmLandUse* w) {
    const int meadow = w->Grid().FindRow("Meadow");
    // Soil group B: "2" typed after the area shown, 1.
    syltest::TypeIntoCell(w->MSFlexGrid1, meadow - 1, 3, "2");
  }, kHeader + kRecordLine + "                    LAND AREA Meadow                             B    1.2       \r\n\r\n");
}

TEST_F(DetailTextLeftOut, Velocity) {
  Check<frmTc>(1, "Time of Concentration", [](frmTc* w) {
    syltest::TypeInto(w->txtInp[12], "100");  // the sheet-flow length
    syltest::PressEnter(w->txtInp[12]);
    ProcessEvents();
  }, kHeader + kRecordLine + "                    SHEET     100.                                    \r\n"
                 "                    LAND AREA Meadow                             B    1.        \r\n\r\n");
}

TEST_F(DetailTextLeftOut, Lag) {
  // The lag window has no caption of its own: its messages bear the application's name.
  Check<frmTcLag>(2, "Sylvanor", [](frmTcLag* w) {
    for (auto [box, value] : {std::pair{LagBox::Length, "1200"}, {LagBox::Slope, "5"}}) {
      syltest::TypeInto(w->txtInp[box], value);
      syltest::PressEnter(w->txtInp[box]);
      ProcessEvents();
    }
  }, kHeader + kRecordLine + "                    LAND AREA Meadow                             B    1.        \r\n"
                 "                    LAG TC    1200.     5.        \r\n\r\n");
}
