#include "sections/network/frmReaches.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/network/Reach.h"
#include "toolkit/CodeGroups_qt.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"

namespace syl {

namespace {

namespace RF = ReachField;

constexpr const char* kCaption = "Stream Reach";
constexpr const char* kHelpCode = "RC";

// The captions of the fields the window shows, by field.
constexpr FieldCaption kCaptions[] = {
    {RF::Identifier, "Stream Reach Identifier:"},
    {RF::Receiving, "Stream Receiving  Reach Identifier:"},
    {RF::CrossSection, "Reach Cross Section   Identifier:"},
    {RF::Structure, "Reach Structure Identifier:"},
    {RF::ChannelLength, "Reach Channel Length:"},
    {RF::ValleyLength, "Reach Valley Length:"},
    {RF::BaseFlow, "Constant Base Flow:"},
    {RF::PeakCode, "Reach Peak Output Code:"},
    {RF::HydrographCode, "Reach Hydrograph Output Code:"},
    {RF::HydrographFileCode, "Reach Hydrograph File Code:"},
    {RF::SplitReach, "Split Flow Reach Identifier:"},
    {RF::SplitCrossSection, "Split Flow Cross Section Identifier:"},
    {RF::StartSplitFlow, "Starting Split Flow:"},
    {RF::EndSplitFlow, "Ending Split Flow:"},
    {RF::SplitDrainageArea, "Split Flow Drainage Area:"},
};
static_assert(EveryShownFieldCaptioned(kReachFieldTable, kCaptions), "a field the window shows has its caption");

// The entry boxes the user sees, in the order Enter and Tab go through them: the table's.
constexpr const auto& kEntryBoxes = kReachEntryBoxes;
constexpr auto kCodeGroups =
    FieldSubset(kReachFieldTable, [](const FieldSpec& f) { return f.kind == FieldKind::Code; });
// A reach's fields the window shows from its record and stores back: all but its name, which the
// reach box keeps as typed.
constexpr auto kReachBoxes =
    FieldSubset(kReachFieldTable, [](const FieldSpec& f) { return f.field != RF::Identifier; });
// Codes 4 and 6 stand directly on the window, without frames: their six options are one
// exclusive set, and a new reach leaves their choice as it is.
constexpr bool InSharedCodeSet(const FieldSpec& f) { return f.field == RF::FourthCode || f.field == RF::SixthCode; }
// What a new reach empties: its boxes, and its code groups in frames, which choose Blank.
constexpr auto kNewReachEmpties =
    FieldSubset(kReachFieldTable, [](const FieldSpec& f) { return f.field != RF::Identifier && !InSharedCodeSet(f); });
// The right column shows the split flow below the codes; the left one the other fields.
constexpr bool InSplitColumn(const FieldSpec& f) { return f.line == kSplitFlowKeyword; }
constexpr int BoxOf(int field) { return FindField(kReachFieldTable, field)->box; }

// Identifier boxes that share their lists: a name typed into either joins both.
constexpr std::pair<int, int> kSharedLists[] = {{RF::Receiving, RF::SplitReach},
                                                {RF::CrossSection, RF::SplitCrossSection}};

// The reach box: a name found nowhere starts a reach, but the outlet is no reach of its own.
constexpr std::string_view kOutlet[] = {"OUTLET"};

constexpr RecordWindowSetup kReachWindow{
    .entries = kEntryBoxes.rows(),
    .identifier = RF::Identifier,
    .shown = kReachBoxes.rows(),
    .stored = kReachBoxes.rows(),
    .newRecordEmpties = kNewReachEmpties.rows(),
    .choice = {.seekBlank = true, .noRecord = kOutlet},
    .captions = kCaptions,
    .widestUnit = "cu m/sec/sq km",
    .deleteQuestion = "Delete Current Reach ?",
    .listOwnRecords = true,
    // A name found joins the list only when it is a new reach's.
    .foundNameJoinsList = false,
    // The choices pass the focus to the split-flow reach box.
    .optionHandsFocusTo = RF::SplitReach,
    .enter = EnterStyle::MoveThenCheck,
    .emptiedBoxesTurnWhite = false,
};

}  // namespace

frmReaches::frmReaches(QWidget* parent)
    : RecordWindow("frmReaches", kReach, kCaption, kHelpCode, kReachWindow, reaches_, parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  buildControls();
}

void frmReaches::buildControls() {
  QVBoxLayout* outer = beginFrame("Stream Reach:");

  // Rows of captions, boxes and unit labels; their unit column as wide as the widest unit.
  auto addFieldRows = [&](QGridLayout* grid, auto pick) {
    int row = 0;
    for (const FieldSpec& f : kEntryBoxes) {
      if (!pick(f)) continue;
      if (const FieldRow r = addFieldRow(grid, row++, f); r.unit)
        grid->setColumnMinimumWidth(2, r.unit->minimumWidth());
    }
  };

  auto* body = new QHBoxLayout;
  body->setSpacing(18);

  // Left column: identifiers, lengths and base flow, the help box below them.
  auto* left = new QVBoxLayout;
  QGridLayout* leftGrid = makeFieldGrid(8);
  addFieldRows(leftGrid, [](const FieldSpec& f) { return !InSplitColumn(f); });
  left->addLayout(leftGrid);
  addHelpBelow(left, 150);
  body->addLayout(left);

  // Between the columns: the Delete button at the top.
  auto* middle = new QVBoxLayout;
  // The caption's blanks wrapped it in a narrow button; on one line they are closed up.
  middle->addWidget(makeDeleteButton(QString("    Delete      Reach").simplified()));
  middle->addStretch();
  body->addLayout(middle);

  // Right column: the output codes above a dotted line, the split flow below it.
  auto* right = new QVBoxLayout;
  right->setSpacing(8);
  QGridLayout* codeGrid = makeFieldGrid(6);
  auto* sharedSet = new QButtonGroup(this);
  int codeRow = 0;
  for (const FieldSpec& f : kCodeGroups) {
    if (InSharedCodeSet(f))
      AddHiddenCodeOptions(this, sharedSet, Opt1, f.box);
    else
      fraCode.add(f.box, addCodeRow(codeGrid, codeRow, f, f.box));
  }
  right->addLayout(codeGrid);

  auto* dotted = new QLabel(this);
  dotted->setObjectName("linDotted");
  dotted->setFixedHeight(4);
  dotted->setStyleSheet("border-top: 2px dotted #606060;");
  right->addSpacing(4);
  right->addWidget(dotted);
  right->addSpacing(4);

  QGridLayout* splitGrid = makeFieldGrid(8);
  addFieldRows(splitGrid, InSplitColumn);
  right->addLayout(splitGrid);
  right->addStretch();

  // The values the window cannot show pass through in boxes that are never shown.
  for (const FieldSpec& f : kReachFieldTable)
    if (!f.shown && f.kind != FieldKind::Code) addFieldBox(f)->setVisible(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  addCloseButtons(buttons, "     No Changes   (Close)", "Accept Changes   (Close)");
  right->addLayout(buttons);
  body->addLayout(right);
  outer->addLayout(body);

  // The Tab key follows the Enter order, then the buttons.
  finishRecordFrame({cmdDelCur, cmdCancel, cmdFinished});
}

void frmReaches::loadSection() {
  ReadReachSection(sectionFile(), reaches_);

  // Each list read and sorted once: the reach list is the receiving-reach list without "OUTLET".
  NameList receiving, crossSections, structures;
  loadReachList(receiving, false);
  loadCrossSectionList(crossSections);
  loadStructureList(structures);
  SortNames(receiving);
  SortNames(crossSections);
  NameList reaches = receiving;
  const auto outlet = std::find_if(reaches.begin(), reaches.end(),
                                   [](const std::string& name) { return ToUpper(Trim(name)) == "OUTLET"; });
  if (outlet != reaches.end()) reaches.erase(outlet);
  cmbInp[BoxOf(RF::Identifier)]->setSortedList(std::move(reaches));
  cmbInp[BoxOf(RF::Receiving)]->setSortedList(receiving);
  cmbInp[BoxOf(RF::SplitReach)]->setSortedList(std::move(receiving));
  cmbInp[BoxOf(RF::CrossSection)]->setSortedList(crossSections);
  cmbInp[BoxOf(RF::SplitCrossSection)]->setSortedList(std::move(crossSections));
  cmbInp[BoxOf(RF::Structure)]->setList(structures);
}

void frmReaches::recordShown(int k) {
  if (ShareLeftOut(reaches_, k)) paintEntry(BoxOf(RF::SplitDrainageArea), Colour::Red);
}

void frmReaches::recordChosen() {
  if (CurrentRecord() > 0) return;
  IdentifierBox* box = cmbInp[BoxOf(RF::Identifier)];
  box->setEditText(QString());
  box->setAccepted("");
}

void frmReaches::nameEntered(int index, const std::string& name) {
  RecordWindow::nameEntered(index, name);
  for (const auto& [a, b] : kSharedLists)
    if (index == a || index == b) cmbInp[index == a ? b : a]->addToList(name);
}

ReachCheckContext frmReaches::CheckContext() const {
  ReachCheckContext ctx;
  ctx.englishUnits = session().EnglishUnits;
  ctx.noReach = CurrentRecord() == kNoReach;
  ctx.splitReach = entryText(BoxOf(RF::SplitReach));
  ctx.splitCrossSection = entryText(BoxOf(RF::SplitCrossSection));
  ctx.startSplitFlow = entryText(BoxOf(RF::StartSplitFlow));
  ctx.endSplitFlow = entryText(BoxOf(RF::EndSplitFlow));
  return ctx;
}

bool frmReaches::checkEntry(int box) {
  const FieldSpec* f = kEntryBoxes.findBox(box);
  if (!f) return true;
  const ReachCheckContext ctx = CheckContext();
  const int colour = ReachEntryColour(f->field, entryText(box), ctx);
  paintEntry(box, colour);
  // The split-flow boxes decide whether the share is written.
  if (f->line == kSplitFlowKeyword && f->field != RF::SplitDrainageArea) PaintShare(ctx);
  return colour != Colour::Red;
}

void frmReaches::PaintShare(const ReachCheckContext& ctx) {
  const int box = BoxOf(RF::SplitDrainageArea);
  const std::string share = entryText(box);
  if (ShareWithoutSplitFlow(share, ctx))
    paintEntry(box, Colour::Red);
  else if (!IsBlankText(share) && BackColor(entryBox(box)) == Colour::Red)
    paintEntry(box, ReachEntryColour(RF::SplitDrainageArea, share, ctx));
}

std::string frmReaches::acceptQuestion() {
  storeRecord();
  return ReachAcceptQuestion(reaches_);
}

bool frmReaches::writeRecords(const std::string& file) { return WriteReachSection(file, reaches_); }

}  // namespace syl
