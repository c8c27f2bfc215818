// The record-window base on a window of its own: records of a name chosen from another
// section's list and one number, no code groups, kept in the window's own store; its fields are
// numbered apart from its boxes.
#include "toolkit/RecordWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "support/WindowFixture.h"
#include "toolkit/FieldCheck.h"
#include "toolkit/FileOps.h"
#include "toolkit/Numbers.h"
#include "toolkit/Sections.h"

using namespace syl;
using syltest::ProcessEvents;

namespace {

enum ProbeField { Name = 3, Length = 5 };
enum ProbeBox { NameBox = 1, LengthBox = 2 };
constexpr FieldLimits kLengthLimits = RangeLimits(Same(1.0, 100.0));
constexpr FieldSpec kProbeTable[] = {
    {Name, NameBox, FieldKind::Identifier, {}, {11, 20}},
    {Length, LengthBox, FieldKind::Real, {}, {21, 30}, &kLengthLimits},
};
constexpr auto kProbeBoxes = FieldSubset(kProbeTable, [](const FieldSpec&) { return true; });
constexpr auto kProbeRecord = FieldSubset(kProbeTable, [](const FieldSpec& f) { return f.field != Name; });
constexpr FieldCaption kProbeCaptions[] = {{Name, "Reach:"}, {Length, "Length:"}};

constexpr RecordWindowSetup ProbeSetup(bool listOwnRecords) {
  return {.entries = kProbeBoxes.rows(),
          .identifier = Name,
          .shown = kProbeRecord.rows(),
          .stored = kProbeRecord.rows(),
          .newRecordEmpties = kProbeRecord.rows(),
          .choice = {},
          .captions = kProbeCaptions,
          .widestUnit = nullptr,
          .deleteQuestion = "Delete Current Probe ?",
          .listOwnRecords = listOwnRecords,
          .foundNameJoinsList = true,
          .enter = EnterStyle::CheckThenMove,
          .emptiedBoxesTurnWhite = true};
}

// The window writes "<name><length>" lines into the stream reach's temporary file.
class Probe : public RecordWindow {
 public:
  explicit Probe(bool listOwnRecords)
      : RecordWindow("frmProbe", kReach, "Probe", "PR", ProbeSetup(listOwnRecords), store_) {
    QVBoxLayout* outer = beginFrame("Probe:");
    QGridLayout* grid = makeFieldGrid(8);
    for (int row = 0; const FieldSpec& f : kProbeBoxes) addFieldRow(grid, row++, f);
    outer->addLayout(grid);
    outer->addWidget(makeDeleteButton("Delete"));
    auto* buttons = new QHBoxLayout;
    addCloseButtons(buttons, "Cancel", "Accept");
    outer->addLayout(buttons);
    finishRecordFrame({cmdDelCur, cmdCancel, cmdFinished});
  }

 protected:
  void loadSection() override { cmbInp[NameBox]->setList({"R1", "R2"}); }
  bool checkEntry(int box) override {
    if (box == NameBox) return true;
    const FieldCheck c = CheckField(kLengthLimits, entryText(box));
    paintEntry(box, c.colour);
    return c.accepted;
  }
  bool writeRecords(const std::string& file) override {
    std::vector<std::string> lines;
    for (int k = 1; k <= store_.RecCount(); ++k) {
      std::string line;
      for (const FieldSpec& f : kProbeTable) PutField(line, f, Trim(store_.Field(f.field, k)));
      lines.push_back(line);
    }
    return WriteLines(file, lines);
  }

 private:
  RecordStore store_;
};

class RecordWindowBase : public syltest::WindowFixture {
 protected:
  Probe* Open(bool listOwnRecords) {
    auto* w = new Probe(listOwnRecords);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Form_Load();
    syltest::ShowAndExpose(w);
    return w;
  }
};

}  // namespace

// A window without code groups keeps, shows and writes its records through the base alone: a
// name starts a record and joins the list, the boxes of a new record are emptied, a record named
// again is shown, and Accept stores the record shown before it writes.
TEST_F(RecordWindowBase, RecordsWithoutCodeGroupsAreChosenShownAndWritten) {
  ASSERT_TRUE(startEditor());
  QPointer<Probe> w = Open(true);
  EXPECT_EQ("Length:", FromQ(w->lblInput[LengthBox]->text()));
  Choose(w->cmbInp[NameBox], "R7");
  Enter(w->txtInp[LengthBox], "5");
  EXPECT_EQ(Colour::Cyan, BackColor(w->txtInp[LengthBox]));
  Choose(w->cmbInp[NameBox], "R1");
  EXPECT_EQ("", FromQ(w->txtInp[LengthBox]->text()));
  Enter(w->txtInp[LengthBox], "200");  // refused: it stays, red, and is written as typed
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[LengthBox]));
  EXPECT_EQ(w->txtInp[LengthBox], QApplication::focusWidget());
  Choose(w->cmbInp[NameBox], "r7");
  EXPECT_EQ("5", FromQ(w->txtInp[LengthBox]->text()));
  EXPECT_EQ(Colour::White, BackColor(w->txtInp[LengthBox]));
  EXPECT_EQ((std::vector<std::string>{"R1", "R2", "R7"}), Items(w->cmbInp[NameBox]));
  Enter(w->txtInp[LengthBox], "6");
  Accept(w);
  ProcessEvents();
  EXPECT_TRUE(w.isNull() || !w->isVisible());
  EXPECT_EQ("          R7        6.        \r\n"
            "          R1        200.      \r\n",
            ReadFileBytes(temp(kReach)));
}

// Delete asks, then takes the record out of the file; the name leaves the identifier's list only
// when the list is the window's own records, not when it lists another section's names.
TEST_F(RecordWindowBase, DeleteLeavesAListOfAnotherSectionsNamesWhole) {
  ASSERT_TRUE(startEditor());
  for (const bool own : {true, false}) {
    QPointer<Probe> w = Open(own);
    Choose(w->cmbInp[NameBox], "R1");
    Enter(w->txtInp[LengthBox], "5");
    Choose(w->cmbInp[NameBox], "R2");
    Enter(w->txtInp[LengthBox], "6");
    prompter->expect("Delete Current Probe ?", MsgResult::Yes, "Probe", MsgIcon::Question);
    syltest::Click(w->cmdDelCur);
    ProcessEvents();
    EXPECT_EQ(w->cmbInp[NameBox], QApplication::focusWidget()) << own;
    EXPECT_EQ("", FromQ(w->txtInp[LengthBox]->text())) << own;
    const std::vector<std::string> listed = own ? std::vector<std::string>{"R1"} : std::vector<std::string>{"R1", "R2"};
    EXPECT_EQ(listed, Items(w->cmbInp[NameBox])) << own;
    Accept(w);
    ProcessEvents();
    EXPECT_EQ("          R1        5.        \r\n", ReadFileBytes(temp(kReach))) << own;
  }
}
