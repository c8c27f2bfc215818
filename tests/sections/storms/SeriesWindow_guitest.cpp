// A series window with records of the tests' own, built on the base with the settings neither
// the input hydrograph nor the rain table window has: no "Display Data", an identifier list of
// another section's names and a name that chooses no record.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "sections/storms/RainDist.h"
#include "sections/storms/SeriesWindow.h"
#include "support/WindowFixture.h"
#include "toolkit/FileOps.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;

namespace {

namespace F = RainField;

constexpr FieldCaption kProbeCaptions[] = {{F::Identifier, "Name:"}, {F::TimeIncrement, "Step:"}, {F::Points, "Values"}};
constexpr std::string_view kNoRecord[] = {"OUTLET"};

// Names of another section: R1 and R2.
void OtherNames(NameList& list) { list = {"R1", "R2"}; }

// The probe's setup: its list filled by `loadList`, or without one its own records'.
constexpr SeriesWindowSetup ProbeSetup(void (*loadList)(NameList&)) {
  return {
    .layout = &kRainDistLayout,
    .captions = kProbeCaptions,
    .loadList = loadList,
    .listOwnRecords = loadList == nullptr,
    .choice = {.noRecord = kNoRecord},
    .grid = {.ascending = true, .newRecordCells = 1},
    .del = {.caption = "Delete", .question = "Delete Current Probe ?"},
    .frame = {.heading = "Probe:",
              .entrySpacing = 8,
              .valuesNoteName = "lblNote",
              .valuesNote = "@ Step",
              .gridRows = 12,
              .gridNote = "Values:",
              .cancelCaption = "No Changes",
              .acceptCaption = "Accept Changes"},
  };
}
static_assert(SeriesCaptionsComplete(ProbeSetup(nullptr)));

class Probe : public RecordSeriesWindow {
 public:
  explicit Probe(void (*loadList)(NameList&) = OtherNames)
      : RecordSeriesWindow("frmProbe", kRainDist, "Probe", "PR", ProbeSetup(loadList), nullptr) {}

 protected:
  FieldCheck checkField(int field, const std::string& text, bool chosen) const override {
    return CheckRainTableField(field, text, chosen);
  }
};

class SeriesWindowBase : public syltest::WindowFixture {
 protected:
  // The window on the rain table fixture (tables Mine and Other).
  QPointer<Probe> Open(void (*loadList)(NameList&) = OtherNames) {
    if (!startEditor()) return nullptr;
    CopyFile(Fixture("raindist/two.tmp"), temp(kRainDist));
    QPointer<Probe> w = new Probe(loadList);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Form_Load();
    syltest::ShowAndExpose(w);
    return w;
  }
};

}  // namespace

// Without a plot there is no "Display Data"; "OUTLET" chooses no record; a new name starts a
// record that holds it, written with its values; Delete leaves the list of another section's
// names whole, and the record deleted is not written.
TEST_F(SeriesWindowBase, NoPlotANameOfNoRecordAndADeleteThatKeepsAnotherSectionsNames) {
  QPointer<Probe> w = Open();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(nullptr, w->CmdPlot);
  EXPECT_EQ(nullptr, w->findChild<QPushButton*>("CmdPlot"));
  EXPECT_EQ((std::vector<std::string>{"R1", "R2"}), w->cmbInp[1]->list());

  Choose(w->cmbInp[1], "outlet");
  EXPECT_EQ(0, w->Selected);
  EXPECT_EQ(2, w->Records().RecCount());

  Choose(w->cmbInp[1], "Mine");
  EXPECT_EQ(1, w->Selected);
  EXPECT_EQ(".1", FromQ(w->txtInp[2]->text()));

  Choose(w->cmbInp[1], "R1");
  ASSERT_EQ(3, w->Selected);
  EXPECT_EQ("R1", w->Records().Field(1, 3));  // the new record holds its identifier at once
  Enter(w->txtInp[2], "0.2");
  Cells(w, ".5\n1\n");

  Choose(w->cmbInp[1], "Other");
  prompter->expect("Delete Current Probe ?", MsgResult::Yes, "Probe", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ(w->cmbInp[1], Focus());
  EXPECT_EQ((std::vector<std::string>{"R1", "R2"}), w->cmbInp[1]->list());
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(
      "RAINFALL DISTRIBUTION:                            \r\n"
      "          Mine                .1        \r\n"
      "                    0.        .25       .5        .75       1.        \r\n"
      "          R1                  0.2       \r\n"
      "                    0.        .5        1.        \r\n"
      "\r\n",
      ReadFileBytes(temp(kRainDist)));
}

// Without a list loader the identifier list is the section's own records; Delete takes the
// deleted record's name out of it.
TEST_F(SeriesWindowBase, WithoutALoaderTheListIsTheOwnRecordsAndDeleteTakesTheNameOut) {
  QPointer<Probe> w = Open(nullptr);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ((std::vector<std::string>{"Mine", "Other"}), w->cmbInp[1]->list());
  Choose(w->cmbInp[1], "Other");
  prompter->expect("Delete Current Probe ?", MsgResult::Yes, "Probe", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ((std::vector<std::string>{"Mine"}), w->cmbInp[1]->list());
  w->cmdCancel_Click();
  ProcessEvents();
  prompter->verifyDone();
}
