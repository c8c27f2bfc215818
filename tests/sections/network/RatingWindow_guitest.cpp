// What the rating window base gives both rating windows (stream cross sections, structure
// ratings), run for each on its own fixture: deleting a record, Accept's writing and its
// failure, the Enter past the last box without a current row, Enter and Tab typed by hand, and
// "Display Data"; and a rating window of the tests' own with the settings neither has.
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "plots/frmIO_Plots.h"
#include "sections/network/CrossSection.h"
#include "sections/network/Structure.h"
#include "sections/network/frmStruct.h"
#include "sections/network/frmXsect.h"
#include "support/HandInput.h"
#include "support/ModalPlot.h"
#include "support/RatingWindowFixture.h"
#include "toolkit/FileOps.h"
#include "toolkit/RecordStore.h"
#include "toolkit/Session.h"

using namespace syl;
using syltest::Fixture;
using syltest::ProcessEvents;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each window's section, its boxes, its fixtures and texts, and the records of its start fixture
// the tests take: `first` (three rows, its first record box showing firstShows) and `other`, the
// only other one.
template <typename Form>
struct RatingCase;

template <>
struct RatingCase<frmXsect> {
  static constexpr int kSection = kXsect;
  static constexpr const auto& kBoxes = kCrossSectionBoxes;
  static constexpr int kRecordBox = CrossSectionField::Bankfull;
  static constexpr const char* kFolder = "xsect/";
  static constexpr const char* kTitle = "Stream Cross Section";
  static constexpr const char* kDeleteRecord = "Delete Current Cross Section ?";
  static constexpr const char* kFirst = "XS1";
  static constexpr const char* kFirstShows = "105.";
  static constexpr const char* kOther = "XS2";
  // A value typed into the first record box, and into the last box (the slope, left blank).
  static constexpr const char* kRecordTyped = "106";
  static constexpr const char* kLastTyped = "";
  // "Display Data": the record, its number, the key and the next value typed, and the plot.
  static constexpr const char* kPlotted = "XS1";
  static constexpr int kPlottedRecord = 1;
  static constexpr const char* kPlotKey = "103";
  static constexpr const char* kPlotValue = "30";
  static constexpr int kPlotType = kPlotCrossSection;
  static Rows PlotRows() {
    return {{"100.", "0.", "0.", "0."}, {"101.", "10.", "20.", "30."}, {"102.", "25.", "45.", "40."}, {"103", "30", "", ""}};
  }
  // Typed over the second and third values of the first record's row 2 ("10.", "20.").
  static constexpr const char* kOverSecond = "11";
  static constexpr const char* kOverThird = "21";
};

template <>
struct RatingCase<frmStruct> {
  static constexpr int kSection = kStruct;
  static constexpr const auto& kBoxes = kStructureBoxes;
  static constexpr int kRecordBox = StructureField::StartElevation;
  static constexpr const char* kFolder = "struct/";
  static constexpr const char* kTitle = "Structure Rating";
  static constexpr const char* kDeleteRecord = "Delete Current Structure Data ?";
  static constexpr const char* kFirst = "DAM1";
  static constexpr const char* kFirstShows = "100.";
  static constexpr const char* kOther = "POND2";
  static constexpr const char* kRecordTyped = "101";
  static constexpr const char* kLastTyped = "9";
  static constexpr const char* kPlotted = "POND2";
  static constexpr int kPlottedRecord = 2;
  static constexpr const char* kPlotKey = "52";
  static constexpr const char* kPlotValue = "9";
  static constexpr int kPlotType = kPlotStructureRating;
  static Rows PlotRows() { return {{"50.", "0.", "0."}, {"51.", "5.", "1."}, {"52", "9", ""}}; }
  // Typed over the second and third values of the first record's row 2 ("12.", "3.").
  static constexpr const char* kOverSecond = "13";
  static constexpr const char* kOverThird = "4";
};

template <typename Form>
class RatingWindowTest : public syltest::RatingWindowFixture<Form> {
 protected:
  using Case = RatingCase<Form>;
  RatingWindowTest()
      : syltest::RatingWindowFixture<Form>(Case::kSection, std::string(Case::kFolder) + "start.tmp",
                                           Case::kBoxes.rows()) {}
  // The rating row's first box (its key) and the window's last box.
  static int KeyBox() {
    for (const FieldSpec& f : Case::kBoxes)
      if (IsRatingValue(f)) return f.box;
    return 0;
  }
  static int LastBox() { return Case::kBoxes.back().box; }
  static std::string Golden(const char* name) { return std::string(Case::kFolder) + name + ".expected.tmp"; }
  void ExpectDeleteQuestion(MsgResult answer) {
    this->prompter->expect(Case::kDeleteRecord, answer, Case::kTitle, MsgIcon::Question);
  }
};

using RatingWindows = ::testing::Types<frmXsect, frmStruct>;
TYPED_TEST_SUITE(RatingWindowTest, RatingWindows);

}  // namespace

TYPED_TEST(RatingWindowTest, DeleteRecordThenAccept) {
  using Case = RatingCase<TypeParam>;
  TypeParam* w = this->Open();
  ASSERT_NE(nullptr, w);
  this->Choose(w->cmbInp[1], Case::kFirst);
  this->ExpectDeleteQuestion(MsgResult::No);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_FALSE(w->CmdPlot->isVisible());  // hidden on No as well, the record staying
  EXPECT_EQ(Case::kFirstShows, this->Text(w->txtInp[Case::kRecordBox]));
  EXPECT_EQ(3, w->Grid().GridRowCount);

  this->ExpectDeleteQuestion(MsgResult::Yes);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ(w->cmbInp[1], this->Focus());
  EXPECT_EQ("", this->Text(w->txtInp[Case::kRecordBox]));
  EXPECT_EQ((std::vector<std::string>{Case::kOther}), w->cmbInp[1]->list());
  EXPECT_EQ(0, w->Grid().GridRowCount);
  EXPECT_EQ("", this->Cell(w->MSFlexGrid1, 1, 0));
  this->AcceptAndCompare(w, this->Golden("deleted"));
}

TYPED_TEST(RatingWindowTest, EveryRecordDeletedLeavesAnEmptyFile) {
  using Case = RatingCase<TypeParam>;
  TypeParam* w = this->Open();
  ASSERT_NE(nullptr, w);
  for (const char* name : {Case::kFirst, Case::kOther}) {
    this->Choose(w->cmbInp[1], name);
    this->ExpectDeleteQuestion(MsgResult::Yes);
    syltest::Click(w->cmdDelCur);
    ProcessEvents();
  }
  QPointer<TypeParam> alive(w);
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(alive.isNull());
  EXPECT_TRUE(FileExists(this->temp(Case::kSection)));
  EXPECT_EQ(0, FileLength(this->temp(Case::kSection)));
}

TYPED_TEST(RatingWindowTest, AFileThatCannotBeWrittenKeepsTheWindowOpen) {
  using Case = RatingCase<TypeParam>;
  QPointer<TypeParam> w = this->Open();
  ASSERT_NE(nullptr, w);
  this->Choose(w->cmbInp[1], Case::kFirst);
  this->Enter(w->txtInp[Case::kRecordBox], Case::kRecordTyped);
  this->BlockSectionFile();
  syltest::Click(w->cmdFinished);
  ProcessEvents();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(session().DataChanged);
  EXPECT_EQ(Case::kRecordTyped, this->Text(w->txtInp[Case::kRecordBox]));
  syltest::Click(w->cmdCancel);
  ProcessEvents();
  EXPECT_TRUE(w.isNull());

  // Opened again, the window starts with no record chosen.
  std::filesystem::remove(this->temp(Case::kSection));  // the empty folder that stood in its place
  CopyFile(Fixture(std::string(Case::kFolder) + "start.tmp"), this->temp(Case::kSection));
  TypeParam* again = this->template openSection<TypeParam>(Case::kSection);
  ASSERT_NE(nullptr, again);
  this->Enter(again->txtInp[Case::kRecordBox], Case::kRecordTyped);
  EXPECT_EQ(Colour::Red, BackColor(again->txtInp[Case::kRecordBox]));
  syltest::Click(again->cmdCancel);
}

TYPED_TEST(RatingWindowTest, LeavingTheLastBoxWithoutACurrentRowReturnsToTheKeyBox) {
  using Case = RatingCase<TypeParam>;
  TypeParam* w = this->Open();
  ASSERT_NE(nullptr, w);
  this->Choose(w->cmbInp[1], Case::kFirst);
  this->Enter(w->txtInp[this->KeyBox()], "abc");
  EXPECT_EQ(Colour::Red, BackColor(w->txtInp[this->KeyBox()]));
  EXPECT_EQ(kNoRow, w->Grid().GridRow);
  syltest::HandClick(w->txtInp[this->LastBox()]);  // the key box holds text: the click is let through
  ASSERT_EQ(w->txtInp[this->LastBox()], this->Focus());
  this->Enter(w->txtInp[this->LastBox()], Case::kLastTyped);
  EXPECT_EQ(w->txtInp[this->KeyBox()], this->Focus());
  EXPECT_EQ(kNoRow, w->Grid().GridRow);
  EXPECT_EQ(kNoRow, w->Grid().GridSelRow);
  EXPECT_EQ(3, w->Grid().GridRowCount);
  syltest::Click(w->cmdCancel);
}

TYPED_TEST(RatingWindowTest, DisplayDataHandsThePlotACopyOfTheRows) {
  using Case = RatingCase<TypeParam>;
  TypeParam* w = this->Open();
  ASSERT_NE(nullptr, w);
  this->Choose(w->cmbInp[1], Case::kPlotted);
  this->TypeRow(w, {Case::kPlotKey, Case::kPlotValue});
  ASSERT_TRUE(w->CmdPlot->isVisible());

  const bool checked = syltest::CheckModalPlot([&] { syltest::Click(w->CmdPlot); }, [&](frmIO_Plots* p) {
    const PlotRequest& r = p->Request();
    EXPECT_EQ(Case::kPlotType, r.PlotType);
    EXPECT_EQ(Case::kPlotted, r.Identifier);
    EXPECT_EQ(Case::PlotRows(), r.Entries);
  });
  EXPECT_TRUE(checked) << "no plot was shown";
  ProcessEvents();
  // The rows were stored before the plot: the record holds the new row.
  const RecordStore& s = w->Records();
  const int k = Case::kPlottedRecord;
  EXPECT_EQ(static_cast<int>(Case::PlotRows().size()), s.RecLastRow(k) - s.RecFirstRow(k) + 1);
  EXPECT_EQ(0, s.UnpackedCount());  // its fields, shown and stored unchanged, stay packed
  syltest::Click(w->cmdCancel);
}

TYPED_TEST(RatingWindowTest, EnterAndTabSelectTheTextOfTheBoxTheyMoveTo) {
  using Case = RatingCase<TypeParam>;
  TypeParam* w = this->Open();
  ASSERT_NE(nullptr, w);
  this->Choose(w->cmbInp[1], Case::kFirst);
  // A click on row 2 puts its values into the boxes and the focus into the key box; from there
  // the keys go as a hand types them, with nothing selected beforehand.
  this->ClickRow(w->MSFlexGrid1, 2);
  ASSERT_EQ(w->txtInp[this->KeyBox()], this->Focus());
  QTest::keyClick(this->Focus(), Qt::Key_Return);
  QTest::keyClicks(this->Focus(), Case::kOverSecond);
  QTest::keyClick(this->Focus(), Qt::Key_Tab);
  QTest::keyClicks(this->Focus(), Case::kOverThird);
  QTest::keyClick(this->Focus(), Qt::Key_Return);
  ProcessEvents();
  EXPECT_EQ(Case::kOverSecond, this->Cell(w->MSFlexGrid1, 2, 1));
  EXPECT_EQ(Case::kOverThird, this->Cell(w->MSFlexGrid1, 2, 2));
  syltest::Click(w->cmdCancel);
}

namespace {

// A rating window over the structure's section without "Display Data", whose identifier list
// names another section's records or, without a loader, its own.
namespace SF = StructureField;
constexpr FieldCaption kProbeCaptions[] = {{SF::Identifier, "Name:"},   {SF::StartElevation, "Start:"},
                                           {SF::Elevation, "Elev:"},    {SF::Discharge, "Flow:"},
                                           {SF::Storage, "Storage:"}};
constexpr FieldCaption kProbeHeadings[] = {{SF::Elevation, "E"}, {SF::Discharge, "Q"}, {SF::Storage, "S"}};
constexpr auto kProbeEmpties =
    FieldSubset(kStructureFieldTable, [](const FieldSpec& f) { return f.kind != FieldKind::Identifier; });
void OtherNames(NameList& list) { list = {"R1", "R2"}; }
constexpr RatingWindowSetup ProbeSetup(void (*loadList)(NameList&)) {
  return {
    .boxes = kStructureBoxes.rows(),
    .captions = kProbeCaptions,
    .headings = kProbeHeadings,
    .layout = StructureLayout,
    .loadList = loadList,
    .listOwnRecords = loadList == nullptr,
    .newRecordEmpties = kProbeEmpties.rows(),
    .newRecordGridRow = 1,
    .del = {.caption = "Delete", .recordQuestion = "Delete Current Probe ?", .rowQuestion = "Delete Probe Row ?"},
    .frame = {.heading = "Probe:",
              .ratingNote = "Rows:",
              .gridNote = "Grid:",
              .cancelCaption = "Cancel",
              .acceptCaption = "Accept"},
  };
}
static_assert(RatingSetupComplete(ProbeSetup(nullptr)));
// A rating window has no code groups: a code field among its boxes stops the build.
constexpr FieldSpec kProbeBoxesWithCode[] = {kStructureFieldTable[0], {SF::StartElevation, 2, FieldKind::Code, {}, {21, 21}}};
static_assert(!RatingSetupComplete([] {
  RatingWindowSetup s = ProbeSetup(nullptr);
  s.boxes = kProbeBoxesWithCode;
  return s;
}()));

class Probe : public RatingWindow {
 public:
  explicit Probe(void (*loadList)(NameList&)) : RatingWindow("frmProbe", kStruct, "Probe", "PR", ProbeSetup(loadList)) {}

 protected:
  std::optional<FieldCheck> checkBox(int box, const std::string& text, bool chosen) override {
    return CheckStructureBox(box, text, {.chosen = chosen});
  }
};

class RatingWindowBase : public syltest::WindowFixture {
 protected:
  // The window on the structure rating fixture.
  QPointer<Probe> Open(void (*loadList)(NameList&)) {
    if (!startEditor()) return nullptr;
    CopyFile(Fixture("struct/start.tmp"), temp(kStruct));
    QPointer<Probe> w = new Probe(loadList);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Form_Load();
    syltest::ShowAndExpose(w);
    return w;
  }
};

}  // namespace

// Without a plot the window has no "Display Data", whatever the grid holds; Delete leaves a list
// of another section's names whole, and the record deleted is not written.
TEST_F(RatingWindowBase, NoPlotAndADeleteThatKeepsAnotherSectionsNames) {
  QPointer<Probe> w = Open(OtherNames);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(nullptr, w->CmdPlot);
  EXPECT_EQ(nullptr, w->findChild<QPushButton*>("CmdPlot"));
  Choose(w->cmbInp[1], "DAM1");
  EXPECT_EQ(3, w->Grid().GridRowCount);
  Choose(w->cmbInp[1], "R1");
  Enter(w->txtInp[SF::StartElevation], "7");
  TypeRatingRow(w, kStructureBoxes.rows(), {"1", "2", "3"});
  TypeRatingRow(w, kStructureBoxes.rows(), {"2", "3", "4"});
  EXPECT_EQ(2, w->Grid().GridRowCount);
  prompter->expect("Delete Current Probe ?", MsgResult::Yes, "Probe", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ(w->cmbInp[1], this->Focus());
  EXPECT_EQ((std::vector<std::string>{"R1", "R2"}), w->cmbInp[1]->list());
  Accept(w);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(ReadFileBytes(Fixture("struct/start.tmp")), ReadFileBytes(temp(kStruct)));
}

// Without a loader the identifier list is the section's own records; Delete takes the name out.
TEST_F(RatingWindowBase, WithoutALoaderTheListIsTheSectionsRecords) {
  QPointer<Probe> w = Open(nullptr);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ((std::vector<std::string>{"DAM1", "POND2"}), w->cmbInp[1]->list());
  Choose(w->cmbInp[1], "POND2");
  prompter->expect("Delete Current Probe ?", MsgResult::Yes, "Probe", MsgIcon::Question);
  syltest::Click(w->cmdDelCur);
  ProcessEvents();
  EXPECT_EQ((std::vector<std::string>{"DAM1"}), w->cmbInp[1]->list());
  syltest::Click(w->cmdCancel);
}
