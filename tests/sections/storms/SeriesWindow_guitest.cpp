// A series window with records of the tests' own, built on the base with the settings neither
// the input hydrograph nor the rain table window has: no "Display Data", an identifier list of
// another section's names, a name that chooses no record and a code field.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "sections/storms/RainDist.h"
#include "sections/storms/SeriesWindow.h"
#include "support/Golden.h"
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

// A rain table with a Yes/No code between its name and its time increment, in column 21: its
// field number (4) is its code group's.
namespace P {
enum : int { Name = 1, Step = 2, Values = 3, Flag = 4 };
}
constexpr FieldSpec kCodeProbeTable[] = {
    {P::Name, 1, FieldKind::Identifier, {}, {11, 20}},
    {P::Flag, 4, FieldKind::Code, {}, {21, 21}},
    {P::Step, 2, FieldKind::Real, {}, {31, 40}, &kRainIncrementLimits, nullptr, true, "hr"},
    {P::Values, 3, FieldKind::SeriesValues, {}, SeriesValueColumns(1), &kRainPointLimits},
};
static_assert(SeriesFieldsInOrder(kCodeProbeTable));
constexpr SeriesLayout kCodeProbeLayout{.header = kRainDistHeader,
                                        .headerWidth = kRainDistHeaderWidth,
                                        .table = kCodeProbeTable,
                                        .recordName = "probe",
                                        .recordsName = "probes"};
constexpr FieldCaption kCodeProbeCaptions[] = {
    {P::Name, "Name:"}, {P::Flag, "Flag:"}, {P::Step, "Step:"}, {P::Values, "Values"}};
constexpr SeriesWindowSetup CodeProbeSetup() {
  SeriesWindowSetup s = ProbeSetup(nullptr);
  s.layout = &kCodeProbeLayout;
  s.captions = kCodeProbeCaptions;
  return s;
}
static_assert(SeriesCaptionsComplete(CodeProbeSetup()));
// A frame text left out, or a unit of the unit system without the widest unit to make room for,
// stops the build.
constexpr SeriesWindowSetup WithoutGridNote() {
  SeriesWindowSetup s = ProbeSetup(nullptr);
  s.frame.gridNote = nullptr;
  return s;
}
static_assert(!SeriesCaptionsComplete(WithoutGridNote()));
constexpr FieldSpec kLengthTable[] = {kCodeProbeTable[0], {2, 2, FieldKind::Real, {}, {31, 40}, &kRainIncrementLimits,
                                     &UnitLabelSet::LengthUnit}, {3, 3, FieldKind::SeriesValues, {}, SeriesValueColumns(1),
                                     &kRainPointLimits}};
constexpr SeriesLayout kLengthLayout{
    .header = kRainDistHeader, .headerWidth = kRainDistHeaderWidth, .table = kLengthTable, .recordName = "probe", .recordsName = "probes"};
constexpr SeriesWindowSetup LengthSetup(const char* widestUnit) {
  SeriesWindowSetup s = ProbeSetup(nullptr);
  s.layout = &kLengthLayout;
  s.frame.widestUnit = widestUnit;
  return s;
}
static_assert(!SeriesCaptionsComplete(LengthSetup(nullptr)));
static_assert(SeriesCaptionsComplete(LengthSetup("ft")));

// The probe with the grid rules of the input hydrograph's window: a new record starts with its
// "0" and the open cell after it, and a grid is stored whatever it holds.
constexpr SeriesWindowSetup TwoCellSetup() {
  SeriesWindowSetup s = ProbeSetup(OtherNames);
  s.grid = {.ascending = true, .newRecordCells = 2, .emptyRecordStartsAnew = true, .storesShortSeries = true};
  return s;
}
static_assert(SeriesCaptionsComplete(TwoCellSetup()));

class Probe : public RecordSeriesWindow {
 public:
  explicit Probe(void (*loadList)(NameList&) = OtherNames)
      : RecordSeriesWindow("frmProbe", kRainDist, "Probe", "PR", ProbeSetup(loadList), nullptr) {}
  explicit Probe(const SeriesWindowSetup& setup) : RecordSeriesWindow("frmProbe", kRainDist, "Probe", "PR", setup, nullptr) {}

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
    return Show(new Probe(loadList));
  }
  // The probe of `setup` on the rain table fixture.
  QPointer<Probe> Open(const SeriesWindowSetup& setup) {
    CopyFile(Fixture("raindist/two.tmp"), temp(kRainDist));
    return Show(new Probe(setup));
  }
  // The probe with a code field on the section file as it stands.
  QPointer<Probe> OpenCodeProbe() { return Show(new Probe(CodeProbeSetup())); }
  // Record `name` chosen and deleted, the question answered Yes.
  void Delete(const QPointer<Probe>& w, const QString& name) {
    Choose(w->cmbInp[1], name);
    prompter->expect("Delete Current Probe ?", MsgResult::Yes, "Probe", MsgIcon::Question);
    syltest::Click(w->cmdDelCur);
    ProcessEvents();
  }
  QPointer<Probe> Show(Probe* probe) {
    QPointer<Probe> w = probe;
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

  Delete(w, "Other");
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
  Delete(w, "Other");
  EXPECT_EQ((std::vector<std::string>{"Mine"}), w->cmbInp[1]->list());
  w->cmdCancel_Click();
  ProcessEvents();
  prompter->verifyDone();
}

// A code field's row is its code group, group 4 for field 4: its options take no focus, Enter and
// Tab pass over them; a record shows its code (none chosen for a letter no option stands for),
// stores the option chosen, a new record and Delete empty it to Blank, and what Accept wrote comes
// back in a window opened again.
TEST_F(SeriesWindowBase, ACodeFieldIsItsCodeGroup) {
  ASSERT_TRUE(startEditor());
  CopyFile(Fixture("raindist/codes.tmp"), temp(kRainDist));
  QPointer<Probe> w = OpenCodeProbe();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(nullptr, w->txtInp.find(P::Flag));
  ASSERT_NE(nullptr, w->findChild<QFrame*>("fraCode_4"));
  EXPECT_EQ("Flag:", FromQ(w->lblInput[P::Flag]->text()));
  const auto chosen = [&] {
    std::string options;
    for (int i : {10, 11, 12}) options += w->Opt1[i]->isChecked() ? FromQ(w->Opt1[i]->text()) : "-";
    return options;
  };
  EXPECT_EQ("--Blank", chosen());
  for (int i : {10, 11, 12}) EXPECT_EQ(Qt::ClickFocus, w->Opt1[i]->focusPolicy());

  Choose(w->cmbInp[1], "Mine");
  EXPECT_EQ("Yes--", chosen());
  EXPECT_EQ(w->txtInp[P::Step], Focus());  // Enter passes over the options
  Choose(w->cmbInp[1], "Other");
  EXPECT_EQ("---", chosen());  // "X": no option stands for it
  syltest::PressTab(w->txtInp[P::Step]);
  ProcessEvents();
  EXPECT_EQ(w->MSFlexGrid1, Focus());
  Choose(w->cmbInp[1], "Third");
  EXPECT_EQ("--Blank", chosen());
  syltest::HandClick(w->Opt1[11]);
  ProcessEvents();
  EXPECT_EQ("-No-", chosen());
  EXPECT_EQ(w->cmbInp[1], Focus());  // the option hands the focus on
  Choose(w->cmbInp[1], "Mine");
  EXPECT_EQ("Yes--", chosen());
  syltest::HandClick(w->Opt1[12]);
  Choose(w->cmbInp[1], "Third");
  EXPECT_EQ("-No-", chosen());
  Choose(w->cmbInp[1], "New");
  EXPECT_EQ("--Blank", chosen());
  syltest::HandClick(w->Opt1[10]);
  Enter(w->txtInp[P::Step], "0.3");
  Cells(w, ".5\n1\n");
  Choose(w->cmbInp[1], "Mine");
  Choose(w->cmbInp[1], "Other");
  EXPECT_EQ("---", chosen());  // kept as read
  Delete(w, "Other");
  EXPECT_EQ("--Blank", chosen());
  // Mine written with its code blank, Third's "N" and New's "Y" in column 21.
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_GOLDEN("raindist/codes.expected.tmp", ReadFileBytes(temp(kRainDist)));

  w = OpenCodeProbe();
  ASSERT_FALSE(w.isNull());
  for (const auto& [name, options] : {std::pair{"Mine", "--Blank"}, {"Third", "-No-"}, {"New", "Yes--"}}) {
    Choose(w->cmbInp[1], name);
    EXPECT_EQ(options, chosen()) << name;
  }
  w->cmdCancel_Click();
  ProcessEvents();
  prompter->verifyDone();
}

// Whatever cells a new record starts with in use: a record started from a name the list offers
// (another section's) and left untouched asks nothing at Accept, its grid's first "0" being the
// window's; a typed entry, left without Enter, or a typed name is named before the record goes.
TEST_F(SeriesWindowBase, ANewRecordIsNamedForWhatWasTypedNotForItsFirstZero) {
  ASSERT_TRUE(startEditor());
  const std::string question = "The rain table # has fewer than two values and will not be written.\rAccept without it?";
  struct Case {
    const char* what;
    std::function<void(Probe*)> type;
    const char* named;  // none: nothing asked
  };
  // R1 picked from the list, then Enter.
  const auto ChooseFromList = [](Probe* w) {
    PickFromList(w->cmbInp[1], "R1");
    syltest::PressEnter(w->cmbInp[1]);
    ProcessEvents();
    EXPECT_EQ(w->txtInp[2], Focus());
  };
  const Case cases[] = {
      {"a name chosen from the list", ChooseFromList, nullptr},
      {"a step typed without Enter",
       [&](Probe* w) {
         ChooseFromList(w);
         syltest::TypeInto(w->txtInp[2], "0.25");
       },
       "R1"},
      {"a name typed", [](Probe* w) { Choose(w->cmbInp[1], "Z5"); }, "Z5"},
  };
  for (const SeriesWindowSetup& setup : {ProbeSetup(OtherNames), TwoCellSetup()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", new record cells " + std::to_string(setup.grid.newRecordCells));
      QPointer<Probe> w = Open(setup);
      ASSERT_FALSE(w.isNull());
      c.type(w);
      EXPECT_EQ(3, w->Selected);
      if (c.named) {
        std::string asked = question;
        asked.replace(asked.find('#'), 1, c.named);
        EXPECT_TRUE(acceptAskedNoThenYes(w, asked, "Probe", kRainDist));
      } else {
        Accept(w);
        EXPECT_TRUE(w.isNull());
      }
      EXPECT_GOLDEN("raindist/two.expected.tmp", ReadFileBytes(temp(kRainDist)));
    }
  }
}
