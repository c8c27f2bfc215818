#include "sections/network/frmReaches.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <utility>

#include "toolkit/Session.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "sections/network/Reach.h"
#include "toolkit/CodeGroups_qt.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/Globsubs.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/RecordChoice.h"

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
constexpr const char* CaptionOf(int field) { return syl::CaptionOf(kCaptions, field); }
static_assert(EveryShownFieldCaptioned(kReachFieldTable, kCaptions), "a field the window shows has its caption");

// The widest unit a unit label shows.
constexpr const char* kWidestUnit = "cu m/sec/sq km";

// The entry boxes the user sees, in the order Enter and Tab go through them: the table's.
constexpr const auto& kEntryBoxes = kReachEntryBoxes;
constexpr auto kIdentifierBoxes =
    FieldSubset(kReachFieldTable, [](const FieldSpec& f) { return f.kind == FieldKind::Identifier; });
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
constexpr ChoiceRules kReachChoice{.seekBlank = true, .noRecord = kOutlet};

}  // namespace

frmReaches::frmReaches(QWidget* parent) : EntryWindow("frmReaches", kReach, kCaption, kHelpCode, parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  buildControls();
}

void frmReaches::buildControls() {
  QVBoxLayout* outer = beginFrame("Stream Reach:");

  // Each box takes what its field's columns hold.
  auto addBox = [&](const FieldSpec& f) {
    QLineEdit* box = addEntryBox(txtInp, f.box, TypedLength(f));
    box->setFixedWidth(DigitsWidth(box, 10));
    SetBackColor(box, Colour::White);
    return box;
  };
  auto addCombo = [&](const FieldSpec& f) {
    auto* box = cmbInp.add(f.box, new IdentifierBox(this, QString("cmbInp_%1").arg(f.box), TypedLength(f)));
    box->setFixedWidth(DigitsWidth(box, 10) + 24);
    return box;
  };
  // Rows of captions, boxes and unit labels; their unit column as wide as the widest unit.
  auto addFieldRows = [&](QGridLayout* grid, auto pick) {
    int row = 0;
    for (const FieldSpec& f : kEntryBoxes) {
      if (!pick(f)) continue;
      grid->addWidget(addInputLabel(f.field, CaptionOf(f.field)), row, 0);
      QWidget* box = f.kind == FieldKind::Identifier ? static_cast<QWidget*>(addCombo(f)) : addBox(f);
      grid->addWidget(box, row, 1, Qt::AlignLeft);
      if (HasUnit(f)) {
        grid->addWidget(addUnitLabel(f.field, kWidestUnit), row, 2);
        grid->setColumnMinimumWidth(2, lblInUnit[f.field]->minimumWidth());
      }
      ++row;
    }
  };

  auto* body = new QHBoxLayout;
  body->setSpacing(18);

  // Left column: identifiers, lengths and base flow, the help box below them.
  auto* left = new QVBoxLayout;
  auto* leftGrid = new QGridLayout;
  leftGrid->setHorizontalSpacing(8);
  leftGrid->setVerticalSpacing(8);
  addFieldRows(leftGrid, [](const FieldSpec& f) { return !InSplitColumn(f); });
  left->addLayout(leftGrid);
  addHelpBelow(left, 150);
  body->addLayout(left);

  // Between the columns: the Delete button at the top.
  auto* middle = new QVBoxLayout;
  // The caption's blanks wrapped it in a narrow button; on one line they are closed up.
  cmdDelCur = MakeButton(this, "cmdDelCur", QString("    Delete      Reach").simplified(),
                         {.captionPadding = 32, .height = 32});
  middle->addWidget(cmdDelCur);
  middle->addStretch();
  body->addLayout(middle);

  // Right column: the output codes above a dotted line, the split flow below it.
  auto* right = new QVBoxLayout;
  right->setSpacing(8);
  auto* codeGrid = new QGridLayout;
  codeGrid->setHorizontalSpacing(8);
  codeGrid->setVerticalSpacing(6);
  auto* sharedSet = new QButtonGroup(this);
  int codeRow = 0;
  for (const FieldSpec& f : kCodeGroups) {
    if (InSharedCodeSet(f)) {
      AddHiddenCodeOptions(this, sharedSet, Opt1, f.box);
      continue;
    }
    QFrame* frame = fraCode.add(f.box, MakeCodeFrame(this, f.box, Opt1, f.box));
    if (!f.shown) {
      frame->setVisible(false);
      continue;
    }
    codeGrid->addWidget(addInputLabel(f.field, CaptionOf(f.field)), codeRow, 0);
    codeGrid->addWidget(frame, codeRow, 1, Qt::AlignLeft);
    ++codeRow;
  }
  right->addLayout(codeGrid);

  auto* dotted = new QLabel(this);
  dotted->setObjectName("linDotted");
  dotted->setFixedHeight(4);
  dotted->setStyleSheet("border-top: 2px dotted #606060;");
  right->addSpacing(4);
  right->addWidget(dotted);
  right->addSpacing(4);

  auto* splitGrid = new QGridLayout;
  splitGrid->setHorizontalSpacing(8);
  splitGrid->setVerticalSpacing(8);
  addFieldRows(splitGrid, InSplitColumn);
  right->addLayout(splitGrid);
  right->addStretch();

  // The values the window cannot show pass through in boxes that are never shown.
  for (const FieldSpec& f : kReachFieldTable)
    if (!f.shown && f.kind != FieldKind::Code) addBox(f)->setVisible(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  addCloseButtons(buttons, "     No Changes   (Close)", "Accept Changes   (Close)");
  right->addLayout(buttons);
  body->addLayout(right);
  outer->addLayout(body);

  // The Tab key follows the Enter order.
  std::vector<QWidget*> order;
  for (const FieldSpec& f : kEntryBoxes) order.push_back(EntryBox(f.box));
  order.insert(order.end(), {cmdDelCur, cmdCancel, cmdFinished});
  setTabChain(order);

  connect(cmdDelCur, &QPushButton::clicked, this, &frmReaches::cmdDelCur_Click);
  RouteRecordControls(this, router());
  finishFrame();
}

void frmReaches::Form_Load() {
  loadFrame();
  showFieldUnits(kEntryBoxes.rows());

  ReadReachSection(sectionFile(), store_);
  current_ = kNotChosen;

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

  // Blank in every group; group 4 is left without a choice, since group 6's takes it.
  for (const FieldSpec& f : kCodeGroups) ChooseGroupOption(Opt1, f.box, kBlankOption);
}

void frmReaches::ClearReachBoxes() {
  for (const FieldSpec& f : kNewReachEmpties) {
    if (f.kind == FieldKind::Code)
      ChooseGroupOption(Opt1, f.box, kBlankOption);
    else if (IdentifierBox* box = cmbInp.find(f.box))
      box->setAccepted("");
    else
      txtInp[f.box]->clear();
  }
}

void frmReaches::StoreReach() {
  if (current_ <= 0) return;
  // Every code group with a choice gives its code, the hidden ones included; a group without one
  // (group 4 once group 6 has a choice) leaves its code as read.
  StoreRecordFields(kReachBoxes.rows(), boxes_, Opt1, store_, current_);
}

void frmReaches::ShowReach(int k) {
  // The boxes show the reach's fields in white (those never shown keep their colour); the code
  // groups, in order, take its codes: group 6's choice clears group 4's (one exclusive set), and
  // a letter no option stands for leaves its group as it is.
  for (const FieldSpec& f : kReachBoxes) {
    const std::string_view text = store_.Field(f.field, k);
    if (f.kind == FieldKind::Code) {
      if (const int option = CodeOption(text); option >= 0) ChooseGroupOption(Opt1, f.box, option);
    } else {
      boxes_.setText(f.box, text);
      if (f.shown) boxes_.paint(f.box, Colour::White);
    }
  }
  // A share the file holds without a split flow is shown red: Accept leaves it out.
  if (ShareLeftOut(store_, k)) boxes_.paint(BoxOf(RF::SplitDrainageArea), Colour::Red);
  current_ = k;
}

ReachCheckContext frmReaches::CheckContext() const {
  ReachCheckContext ctx;
  ctx.englishUnits = session().EnglishUnits;
  ctx.noReach = current_ == kNoReach;
  ctx.splitReach = FieldText(BoxOf(RF::SplitReach));
  ctx.splitCrossSection = FieldText(BoxOf(RF::SplitCrossSection));
  ctx.startSplitFlow = FieldText(BoxOf(RF::StartSplitFlow));
  ctx.endSplitFlow = FieldText(BoxOf(RF::EndSplitFlow));
  return ctx;
}

void frmReaches::CheckReachEntry(int& index) {
  const FieldSpec* f = kEntryBoxes.findBox(index);
  if (!f) return;
  const ReachCheckContext ctx = CheckContext();
  const int colour = ReachEntryColour(f->field, FieldText(index), ctx);
  boxes_.paint(index, colour);
  // The split-flow boxes decide whether the share is written.
  if (f->line == kSplitFlowKeyword && f->field != RF::SplitDrainageArea) PaintShare(ctx);
  if (colour == Colour::Red) index = kEntryBoxes.boxBefore(index);
}

void frmReaches::PaintShare(const ReachCheckContext& ctx) {
  const int box = BoxOf(RF::SplitDrainageArea);
  const std::string share = FieldText(box);
  if (ShareWithoutSplitFlow(share, ctx))
    boxes_.paint(box, Colour::Red);
  else if (!IsBlankText(share) && BackColor(EntryBox(box)) == Colour::Red)
    boxes_.paint(box, ReachEntryColour(RF::SplitDrainageArea, share, ctx));
}

void frmReaches::MoveToNextReachField(int& index, int& keyAscii) {
  if (!kEntryBoxes.findBox(index) || (keyAscii != kKeyEnter && keyAscii != kKeyTab)) return;
  const int next = kEntryBoxes.boxAfter(index);
  EntryBox(next)->setFocus(Qt::TabFocusReason);
  index = next;
  keyAscii = 0;
}

void frmReaches::cmbInp_GotFocus(int index) {
  cmbInp[index]->enter();
}

void frmReaches::cmbInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter) return;
  cmbInp_LostFocus(index);
  MoveToNextReachField(index, keyAscii);
}

void frmReaches::cmbInp_LostFocus(int& index) {
  IdentifierBox* box = cmbInp[index];
  const std::string text = box->leave();

  // A name typed into another identifier box joins its list, and the list it shares.
  if (!Trim(text).empty() && index != BoxOf(RF::Identifier)) {
    box->addToList(text);
    for (const auto& [a, b] : kSharedLists)
      if (index == a || index == b) cmbInp[index == a ? b : a]->addToList(text);
  }

  if (index == BoxOf(RF::Identifier)) {
    StoreReach();
    current_ = FollowChoice(ChooseRecord(store_, RF::Identifier, text, kReachChoice),
                            {.show = [this](int k) { ShowReach(k); },
                             .startNew =
                                 [&] {
                                   box->addToList(text);
                                   const int k = store_.AddRecord();
                                   store_.SetField(RF::Identifier, k, text);
                                   ClearReachBoxes();
                                   return k;
                                 },
                             // An empty name or the outlet chooses none; the other boxes keep what they show.
                             .none = [box] { box->setEditText(QString()); }});
    box->setAccepted(box->text());
  }
  CheckReachEntry(index);
}

void frmReaches::txtInp_KeyPress(int index, int& keyAscii) { MoveToNextReachField(index, keyAscii); }

void frmReaches::txtInp_LostFocus(int index) { CheckReachEntry(index); }

// The choices never keep the focus: it passes to the split-flow reach box once the click
// that chose is done.
void frmReaches::opt1_GotFocus(int) { router().handOffFocus(cmbInp[BoxOf(RF::SplitReach)]); }

void frmReaches::opt1_MouseDown(int index) { Opt1[index]->setChecked(true); }

void frmReaches::cmdDelCur_Click() {
  IdentifierBox* box = cmbInp[BoxOf(RF::Identifier)];
  if (!Trim(box->text()).empty() &&
      MsgBox("Delete Current Reach ?", MsgButtons::YesNo, MsgIcon::Question, kCaption) == MsgResult::Yes) {
    box->removeShownFromList();
    if (current_ > 0) store_.RemoveRecord(current_);
    current_ = kNoReach;
    for (const FieldSpec& f : kIdentifierBoxes) cmbInp[f.box]->setAccepted("");
    ClearReachBoxes();
  }
  box->setFocus(Qt::OtherFocusReason);
}

std::string frmReaches::acceptQuestion() {
  StoreReach();
  return SharesLeftOutQuestion(store_);
}

bool frmReaches::writeSection(const std::string& file) {
  StoreReach();
  return WriteReachSection(file, store_);
}

}  // namespace syl
