#include "sections/watershed/frmSubArea.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "toolkit/Session.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "sections/watershed/SubArea.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/HelpList.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/RecordChoice.h"
#include "toolkit/CodeGroups_qt.h"

namespace syl {

namespace {

namespace F = SubAreaField;

constexpr const char* kCaption = "Sub-Area";
constexpr const char* kHelpCode = "AR";

// The captions of the fields the window makes captions for, by field: every one it shows, and
// the peak summary code, whose caption is made but never shown.
constexpr FieldCaption kCaptions[] = {
    {F::Identifier, "Sub-Area Identifier:"},
    {F::Reach, "Sub-Area Reach Identifier:"},
    {F::RainGage, "Sub-Area Rain Gage Identifier:"},
    {F::DrainageArea, "Sub-Area Drainage Area:"},
    {F::CurveNumber, "Sub-Area Weighted Curve Number:"},
    {F::CnAdjustArc, "CN Adjustment Based on ARC:"},
    {F::CnReduction, "CN Reduction:"},
    {F::Tc, "Sub-Area Time of Concentration:"},
    {F::PeakCode, "Sub-Area Peak Output Code:"},
    {F::HydrographCode, "Sub-Area Hydrograph Output Code:"},
    {F::PeakSummaryCode, "Sub-Area Peak Summary Output Code"},
    {F::HydrographFileCode, "Sub-Area Hydrograph File Code:"},
};
constexpr const char* CaptionOf(int field) { return syl::CaptionOf(kCaptions, field); }
static_assert(EveryShownFieldCaptioned(kSubAreaFieldTable, kCaptions), "a field the window shows has its caption");
constexpr int BoxOf(int field) { return FindField(kSubAreaFieldTable, field)->box; }

// The widest unit a unit label shows.
constexpr const char* kWidestUnit = "sq km";

// The entry boxes the user sees, in the order Enter and Tab go through them: the table's.
constexpr auto kEntryBoxes =
    FieldSubset(kSubAreaFieldTable, [](const FieldSpec& f) { return f.shown && f.kind != FieldKind::Code; });
constexpr auto kIdentifierBoxes =
    FieldSubset(kSubAreaFieldTable, [](const FieldSpec& f) { return f.kind == FieldKind::Identifier; });
constexpr auto kNumberBoxes = FieldSubset(kSubAreaFieldTable, [](const FieldSpec& f) { return f.kind == FieldKind::Real; });
constexpr auto kCodeGroups = FieldSubset(kSubAreaFieldTable, [](const FieldSpec& f) { return f.kind == FieldKind::Code; });
static_assert(kEntryBoxes.size() + kCodeGroups.size() == std::size(kSubAreaFieldTable),
              "the window has a box for every field of the table that is no code, and shows it");
// A sub-area's fields the window stores from its boxes: all but its name.
constexpr auto kSubAreaBoxes =
    FieldSubset(kSubAreaFieldTable, [](const FieldSpec& f) { return f.field != F::Identifier; });
// The CN ADJUST line's boxes stand side by side in one row, with a blank row above and below it;
// the other boxes each in a row of their own.
constexpr bool SharesRow(const FieldSpec& f) { return f.line == kCnAdjustKeyword; }
// The drainage area's box centres its text.
constexpr bool Centred(const FieldSpec& f) { return f.field == F::DrainageArea; }

// The boxes the sub-area's rules show and hide (UpdateSubAreaButtons), with their captions and
// unit labels: the drainage area and curve number, which land uses give, and the time of
// concentration, which a Tc method gives.
constexpr int kAreaAndCurveNumber[] = {F::DrainageArea, F::CurveNumber};
constexpr int kTimeOfConcentration[] = {F::Tc};
constexpr bool Among(std::span<const int> fields, int field) {
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}
constexpr bool ShownByRules(int field) {
  return Among(kAreaAndCurveNumber, field) || Among(kTimeOfConcentration, field);
}

// The sub-area box: a name found nowhere starts a sub-area; a blank one is looked up too (a
// sub-area whose name was emptied), and chooses none when none has it.
constexpr ChoiceRules kSubAreaChoice{.seekBlank = true};

// The detail windows' openers and the land-use window's unseen return, as registered.
std::array<frmSubArea::DetailOpener, 3>& Openers() {
  static std::array<frmSubArea::DetailOpener, 3> openers;
  return openers;
}
std::function<bool(frmSubArea&)>& LandUseReturn() {
  static std::function<bool(frmSubArea&)> finish;
  return finish;
}

}  // namespace

void frmSubArea::RegisterDetailWindow(SubAreaDetail which, DetailOpener opener) {
  Openers()[static_cast<size_t>(which)] = std::move(opener);
}

void frmSubArea::RegisterLandUseReturn(std::function<bool(frmSubArea&)> finish) {
  LandUseReturn() = std::move(finish);
}

frmSubArea::frmSubArea(QWidget* parent) : EntryWindow("frmSubArea", kSubArea, kCaption, kHelpCode, parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setHelpOnActivation();
  buildControls();
}

void frmSubArea::buildControls() {
  QVBoxLayout* outer = beginFrame("Sub-Area:");
  auto* rule = new QFrame(this);
  rule->setObjectName("linHeader");
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  outer->addWidget(rule);

  // Hidden boxes keep their place, so the window does not move about as a sub-area is chosen.
  auto keepPlace = [](QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
    return w;
  };
  // Each box takes what its field's columns hold.
  auto addBox = [&](const FieldSpec& f) {
    QLineEdit* box = addEntryBox(txtInp, f.box, TypedLength(f));
    box->setFixedWidth(DigitsWidth(box, 10));
    SetBackColor(box, Colour::White);
    if (Centred(f)) box->setAlignment(Qt::AlignCenter);
    keepPlace(box);
    return box;
  };
  auto addCombo = [&](const FieldSpec& f) {
    auto* box = cmbInp.add(f.box, new IdentifierBox(this, QString("cmbInp_%1").arg(f.box), TypedLength(f)));
    box->setFixedWidth(DigitsWidth(box, 10) + 24);
    return box;
  };
  auto addLabel = [&](const FieldSpec& f) { return keepPlace(addInputLabel(f.box, CaptionOf(f.field))); };

  auto* body = new QHBoxLayout;
  body->setSpacing(24);

  // Left column: the combos and boxes in the table's order, the help box below them.
  auto* left = new QVBoxLayout;
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(8);
  grid->setColumnStretch(3, 1);
  int row = 0;                     // the next row free
  QHBoxLayout* shared = nullptr;   // the row of boxes side by side being filled
  auto endShared = [&] {
    if (!shared) return;
    shared->addStretch();
    shared = nullptr;
    grid->setRowMinimumHeight(row++, 8);
  };
  for (const FieldSpec& f : kEntryBoxes) {
    if (SharesRow(f)) {
      if (shared) {
        shared->addSpacing(16);
      } else {
        grid->setRowMinimumHeight(row++, 8);
        shared = new QHBoxLayout;
        shared->setSpacing(8);
        grid->addLayout(shared, row++, 0, 1, 4);
      }
      shared->addWidget(addLabel(f));
      shared->addWidget(addBox(f));
      continue;
    }
    endShared();
    grid->addWidget(addLabel(f), row, 0);
    QWidget* box = f.kind == FieldKind::Identifier ? static_cast<QWidget*>(addCombo(f)) : addBox(f);
    grid->addWidget(box, row, 1, Qt::AlignLeft);
    if (HasUnit(f)) {
      QLabel* unit = addUnitLabel(f.box, kWidestUnit);
      keepPlace(unit);
      grid->addWidget(unit, row, 2);
    }
    ++row;
  }
  endShared();
  left->addLayout(grid);
  addHelpBelow(left, 130);
  body->addLayout(left, 1);

  // Right column: Delete at the top, the output codes, the detail buttons, Cancel and Accept.
  auto* right = new QVBoxLayout;
  right->setSpacing(8);
  auto* top = new QHBoxLayout;
  top->addStretch();
  cmdDelCur = MakeButton(this, "cmdDelCur", "Delete Sub-Area", {.captionPadding = 32, .height = 32});
  top->addWidget(cmdDelCur);
  right->addLayout(top);
  right->addSpacing(6);

  auto* codes = new QGridLayout;
  codes->setHorizontalSpacing(8);
  codes->setVerticalSpacing(6);
  int codeRow = 0;
  for (const FieldSpec& f : kCodeGroups) {
    // The frames are numbered from 0.
    QFrame* frame = MakeCodeFrame(this, f.box - 1, Opt1, f.box);
    QLabel* caption = CaptionOf(f.field) ? addInputLabel(f.field, CaptionOf(f.field)) : nullptr;
    if (!f.shown) {
      // The peak summary and the fourth code pass through unseen.
      frame->setVisible(false);
      if (caption) caption->setVisible(false);
      continue;
    }
    codes->addWidget(caption, codeRow, 0);
    codes->addWidget(frame, codeRow, 1, Qt::AlignLeft);
    ++codeRow;
  }
  right->addLayout(codes);
  right->addStretch();

  auto* details = new QHBoxLayout;
  details->setSpacing(8);
  details->addStretch();
  const char* detailCaptions[] = {"Land Use Details", "Tc Velocity", "Tc Lag"};
  for (int i = 0; i < 3; ++i) {
    QPushButton* b = MakeButton(this, QString("cmdSub_%1").arg(i), detailCaptions[i], {.captionPadding = 28, .height = 32});
    b->setFocusPolicy(Qt::ClickFocus);
    keepPlace(b)->setVisible(false);
    details->addWidget(b);
    cmdSub.add(i, b);
    connect(b, &QPushButton::clicked, this, [this, i] { cmdSub_Click(i); });
  }
  right->addLayout(details);
  right->addSpacing(6);
  auto* closing = new QHBoxLayout;
  closing->addStretch();
  addCloseButtons(closing, "  No Changes  (Close)", "Accept Changes  (Close)");
  right->addLayout(closing);
  body->addLayout(right);
  outer->addLayout(body);

  // The buttons are reached by the mouse: Tab goes round the entries alone.
  for (QPushButton* b : {cmdDelCur, cmdCancel, cmdFinished}) {
    b->setFocusPolicy(Qt::ClickFocus);
    b->setAutoDefault(false);
  }
  std::vector<QWidget*> order;
  for (const FieldSpec& f : kEntryBoxes) order.push_back(EntryBox(f.box));
  setTabChain(order);

  connect(cmdDelCur, &QPushButton::clicked, this, &frmSubArea::cmdDelCur_Click);
  RouteRecordControls(this, router());
  finishFrame();
}

void frmSubArea::Form_Load() {
  loadFrame();
  showFieldUnits(kNumberBoxes.rows());

  SubAreaTable& t = SubAreaData();
  t.Read(sectionFile());
  // A missing or empty file starts with the first sub-area to be made as the current one.
  emptySlot_ = t.Count() == 0 && FileLength(sectionFile()) <= 0;
  current_ = displayed_ = 0;

  NameList subAreas, reaches, gages;
  loadSubAreaList(subAreas);
  loadReachList(reaches, false);
  loadRainGageList(gages);
  cmbInp[BoxOf(F::Identifier)]->setList(subAreas);
  cmbInp[BoxOf(F::Reach)]->setList(reaches);
  cmbInp[BoxOf(F::RainGage)]->setList(gages);
  for (const FieldSpec& f : kCodeGroups) ChooseGroupOption(Opt1, f.box, kBlankOption);
}

// ---- for the detail windows ----------------------------------------------------------------

void frmSubArea::SetTimeOfConcentration(const std::string& text) { txtInp[BoxOf(F::Tc)]->setText(ToQ(text)); }

// ---- the window's procedures ---------------------------------------------------------------

void frmSubArea::Paint(int box, int colour) { boxes_.paint(box, colour); }

// Empties the identifier boxes (the sub-area's own too, `withName`) and the number boxes,
// paints them white and sets every code group to Blank.
void frmSubArea::EmptyBoxes(bool withName) {
  for (const FieldSpec& f : kIdentifierBoxes) {
    if (f.field == F::Identifier && !withName) continue;
    cmbInp[f.box]->setAccepted("");
    cmbInp[f.box]->setColour(Colour::White);
  }
  for (const FieldSpec& f : kNumberBoxes) {
    txtInp[f.box]->clear();
    SetBackColor(txtInp[f.box], Colour::White);
  }
  for (const FieldSpec& f : kCodeGroups) ChooseGroupOption(Opt1, f.box, kBlankOption);
}

void frmSubArea::ShowSubArea(int i) {
  // A code letter no option stands for leaves its group without a choice; the field keeps it.
  const SubAreaTable& t = SubAreaData();
  for (const FieldSpec& f : kNumberBoxes) {
    txtInp[f.box]->setText(ToQ(t.Field(f.field, i)));
    SetBackColor(txtInp[f.box], Colour::White);
  }
  for (const FieldSpec& f : kIdentifierBoxes) {
    cmbInp[f.box]->setAccepted(t.Field(f.field, i));
    cmbInp[f.box]->setColour(Colour::White);
  }
  for (const FieldSpec& f : kCodeGroups) ChooseGroupCode(Opt1, f.box, t.Field(f.field, i));
  displayed_ = i;
  UpdateSubAreaButtons();
}

void frmSubArea::StoreSubArea() {
  SubAreaTable& t = SubAreaData();
  if (displayed_ > 0 && displayed_ <= t.Count()) {
    StoreRecordFields(kSubAreaBoxes.rows(), boxes_, Opt1, t, displayed_);
  }
  displayed_ = current_;
}

void frmSubArea::CheckSubAreaEntry(int& box) {
  std::string text = BoxText(box);
  SubAreaEntry e = CheckSubAreaBox(box, text, current_ > 0 || emptySlot_, session().EnglishUnits);
  if (e.blank) {
    Paint(box, Colour::White);
  } else {
    if (e.emptiesBox) {
      txtInp[e.emptiesBox]->clear();
      SetBackColor(txtInp[e.emptiesBox], Colour::White);
    }
    Paint(box, e.colour);
    if (e.accepted && current_ > 0) SubAreaData().SetField(kEntryBoxes.findBox(box)->field, current_, text);
    if (!e.accepted) --box;
  }
  // A number box brings the buttons up to date; one refused gives its number up first.
  if (box > kIdentifierBoxes.back().box) UpdateSubAreaButtons();
}

void frmSubArea::UpdateSubAreaButtons() {
  static const SubArea kUnmade{};
  SubAreaButtonInputs in;
  in.current = current_ > 0 ? &SubAreaData().At(current_) : emptySlot_ ? &kUnmade : nullptr;
  in.identifierText = cmbInp[BoxOf(F::Identifier)]->text();
  in.box4 = BoxText(BoxOf(F::DrainageArea));
  in.box5 = BoxText(BoxOf(F::CurveNumber));
  in.box6 = BoxText(BoxOf(F::Tc));
  in.areaUnit = FromQ(lblInUnit[BoxOf(F::DrainageArea)]->text());
  shown_ = syl::UpdateSubAreaButtons(shown_, in);
  // The boxes the rules show and hide, each group as its rule says: their boxes, then their
  // captions, then their unit labels.
  auto show = [this](std::span<const int> fields, bool visible) {
    for (int f : fields) txtInp[BoxOf(f)]->setVisible(visible);
    for (int f : fields) lblInput[BoxOf(f)]->setVisible(visible);
    for (int f : fields)
      if (QLabel* unit = lblInUnit.find(BoxOf(f))) unit->setVisible(visible);
  };
  show(kAreaAndCurveNumber, shown_.areaAndCurveNumber);
  show(kTimeOfConcentration, shown_.timeOfConcentration);
  cmdSub[0]->setVisible(shown_.landUse);
  cmdSub[1]->setVisible(shown_.velocity);
  cmdSub[2]->setVisible(shown_.lag);
}

void frmSubArea::AdvanceSubAreaFocus(int& box, int& keyAscii) {
  if (keyAscii != kKeyEnter) return;
  keyAscii = 0;
  int next = kEntryBoxes.boxAfter(box);
  if (ShownByRules(kEntryBoxes.findBox(next)->field)) {
    // The first box the rules show and hide from there on in the Enter order that is shown, else
    // the identifier.
    int found = BoxOf(F::Identifier);
    for (const FieldSpec* f = kEntryBoxes.findBox(next); f != kEntryBoxes.end(); ++f)
      if (ShownByRules(f->field) && !txtInp[f->box]->isHidden()) {
        found = f->box;
        break;
      }
    next = found;
  }
  box = next;
  // The box left has been handled already: its focus loss is not handled again.
  leaving_ = true;
  EntryBox(next)->setFocus(Qt::TabFocusReason);
  leaving_ = false;
}

// ---- event handlers ------------------------------------------------------------------------

void frmSubArea::cmbInp_GotFocus(int index) {
  cmbInp[index]->enter();
  UpdateSubAreaButtons();
}

// Enter runs the leaving of the combo, then moves on unless the entry was refused.
void frmSubArea::cmbInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter) return;
  int box = index;
  cmbInp_LostFocus(index);
  if (lastRefused_)
    keyAscii = 0;
  else
    AdvanceSubAreaFocus(box, keyAscii);
}

void frmSubArea::cmbInp_LostFocus(int index) {
  if (leaving_) return;
  IdentifierBox* box = cmbInp[index];
  const std::string text = box->leave();
  if (!Trim(text).empty()) box->addToList(text);

  if (index == BoxOf(F::Identifier)) {
    StoreSubArea();
    SubAreaTable& t = SubAreaData();
    const auto find = [&t](std::string_view name) { return t.FindByIdentifier(name); };
    current_ = FollowChoice(ChooseRecord(text, find, kSubAreaChoice),
                            {.show =
                                 [this](int k) {
                                   current_ = k;  // the buttons shown follow the current sub-area
                                   ShowSubArea(k);
                                 },
                             .startNew =
                                 [&] {
                                   current_ = t.Append(text);
                                   emptySlot_ = false;
                                   EmptyBoxes(false);
                                   return current_;
                                 },
                             .none = [this] { emptySlot_ = false; }});
  }
  displayed_ = current_;
  int checked = index;
  CheckSubAreaEntry(checked);
  lastRefused_ = checked != index;
}

void frmSubArea::txtInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter) return;
  int box = index;
  CheckSubAreaEntry(box);
  if (box != index) {
    keyAscii = 0;  // refused: the focus stays
    return;
  }
  AdvanceSubAreaFocus(box, keyAscii);
}

void frmSubArea::txtInp_LostFocus(int index) {
  if (leaving_) return;
  CheckSubAreaEntry(index);
}

// The options never keep the focus: it passes to the identifier once the click that chose is done.
void frmSubArea::opt1_GotFocus(int) { router().handOffFocus(cmbInp[BoxOf(F::Identifier)]); }

void frmSubArea::opt1_MouseDown(int index) { Opt1[index]->setChecked(true); }

void frmSubArea::cmdSub_Click(int index) {
  StoreSubArea();
  SubAreaTable& t = SubAreaData();
  t.CurrentSubArea = current_ > 0 ? SubAreaRef{current_, t.At(current_).handle} : SubAreaRef{};
  if (current_ <= 0) return;
  auto which = static_cast<SubAreaDetail>(index);
  if (which == SubAreaDetail::Lag && !cmdSub[0]->isHidden() && LandUseReturn() && !LandUseReturn()(*this)) return;
  OpenDetail(which);
}

// One window of each kind: a second press shows the open one again, in front, as it stands.
void frmSubArea::OpenDetail(SubAreaDetail which) {
  QPointer<QWidget>& shown = shownDetail_[static_cast<size_t>(which)];
  if (shown && shown->isVisible()) {
    ShowFormTopLeft(shown);
    return;
  }
  const DetailOpener& open = Openers()[static_cast<size_t>(which)];
  if (!open) return;
  QWidget* w = open(*this);
  if (!w) return;
  shown = w;
  w->installEventFilter(this);
  details_.emplace_back(w);
}

void frmSubArea::cmdDelCur_Click() {
  // What the boxes show is kept first: after a No, the sub-area is shown again from the table.
  StoreSubArea();
  IdentifierBox* box = cmbInp[BoxOf(F::Identifier)];
  if (!Trim(box->text()).empty() &&
      MsgBox("Delete Current Sub-Area ?", MsgButtons::YesNo, MsgIcon::Question, kCaption) == MsgResult::Yes) {
    box->removeShownFromList();
    SubAreaData().Delete(current_);
    current_ = 0;
    emptySlot_ = false;
    EmptyBoxes(true);
  }
  box->setCurrentIndex(-1);
  displayed_ = 0;
  box->setFocus(Qt::OtherFocusReason);
}

bool frmSubArea::writeSection(const std::string& file) {
  StoreSubArea();
  return SubAreaData().Write(file);
}

// ---- activation and closing ----------------------------------------------------------------

// After the help code is made current again (the entry window base), the buttons are brought up
// to date: a detail window may have changed the sub-area.
void frmSubArea::activated() { UpdateSubAreaButtons(); }

// A detail window that closes brings this window's buttons up to date, as its activation would.
bool frmSubArea::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Hide || e->type() == QEvent::Close) {
    for (const QPointer<QWidget>& d : details_)
      if (d == watched) {
        QTimer::singleShot(0, this, [this] {
          if (!closing()) UpdateSubAreaButtons();
        });
        break;
      }
  }
  return EntryWindow::eventFilter(watched, e);
}

frmSubArea::~frmSubArea() { CloseDetails(); }

void frmSubArea::CloseDetails() {
  std::vector<QPointer<QWidget>> open;
  open.swap(details_);
  for (QPointer<QWidget>& d : open)
    if (d) {
      d->removeEventFilter(this);
      d->close();
    }
}

// Closing closes the detail windows first, without their writing: a late detail Accept would
// otherwise write what was cancelled here, and read boxes of a window that is gone.
void frmSubArea::closeEvent(QCloseEvent* e) {
  CloseDetails();
  EntryWindow::closeEvent(e);
}

}  // namespace syl
