#include "sections/watershed/frmSubArea.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <span>

#include "toolkit/Session.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/watershed/SubArea.h"
#include "toolkit/FileOps.h"
#include "toolkit/Globsubs.h"
#include "toolkit/HelpList.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/Numbers.h"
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
static_assert(EveryShownFieldCaptioned(kSubAreaFieldTable, kCaptions), "a field the window shows has its caption");
constexpr int BoxOf(int field) { return FindField(kSubAreaFieldTable, field)->box; }

// The entry boxes the user sees, in the order Enter and Tab go through them: the table's.
constexpr auto kEntryBoxes =
    FieldSubset(kSubAreaFieldTable, [](const FieldSpec& f) { return f.shown && f.kind != FieldKind::Code; });
constexpr auto kIdentifierBoxes =
    FieldSubset(kSubAreaFieldTable, [](const FieldSpec& f) { return f.kind == FieldKind::Identifier; });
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

constexpr RecordWindowSetup kSubAreaWindow{
    .entries = kEntryBoxes.rows(),
    .identifier = F::Identifier,
    // The name too is shown as the table holds it.
    .shown = kSubAreaFieldTable,
    .stored = kSubAreaBoxes.rows(),
    // A new sub-area empties every box and code group but its name.
    .newRecordEmpties = kSubAreaBoxes.rows(),
    // A name found nowhere starts a sub-area; a blank one is looked up too (a sub-area whose name
    // was emptied), and chooses none when none has it.
    .choice = {.seekBlank = true},
    .captions = kCaptions,
    .widestUnit = "sq km",
    .deleteQuestion = "Delete Current Sub-Area ?",
    .listOwnRecords = true,
    // Every name typed joins the list, a found sub-area's too.
    .foundNameJoinsList = true,
    .enter = EnterStyle::CheckThenMove,
    .emptiedBoxesTurnWhite = true,
};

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

frmSubArea::frmSubArea(QWidget* parent)
    // The sub-areas live in the table the detail windows share.
    : RecordWindow("frmSubArea", kSubArea, kCaption, kHelpCode, kSubAreaWindow, SubAreaData(), parent) {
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
    if (!w) return w;
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
    return w;
  };
  auto fitBox = [&](const FieldSpec& f) {
    if (f.kind == FieldKind::Identifier) return;
    if (Centred(f)) txtInp[f.box]->setAlignment(Qt::AlignCenter);
    keepPlace(txtInp[f.box]);
  };

  auto* body = new QHBoxLayout;
  body->setSpacing(24);

  // Left column: the combos and boxes in the table's order, the help box below them.
  auto* left = new QVBoxLayout;
  QGridLayout* grid = makeFieldGrid(8);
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
      shared->addWidget(keepPlace(addInputLabel(f.box, CaptionOf(kCaptions, f.field))));
      shared->addWidget(addFieldBox(f));
      fitBox(f);
      continue;
    }
    endShared();
    const FieldRow r = addFieldRow(grid, row++, f);
    keepPlace(r.caption);
    fitBox(f);
    keepPlace(r.unit);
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
  top->addWidget(makeDeleteButton("Delete Sub-Area"));
  right->addLayout(top);
  right->addSpacing(6);

  // The peak summary and the fourth code pass through unseen; the frames are numbered from 0.
  QGridLayout* codes = makeFieldGrid(6);
  int codeRow = 0;
  for (const FieldSpec& f : kCodeGroups) addCodeRow(codes, codeRow, f, f.box - 1);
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
  finishRecordFrame({});
}

void frmSubArea::loadSection() {
  SubAreaTable& t = SubAreaData();
  t.Read(sectionFile());
  // A missing or empty file starts with the first sub-area to be made as the current one.
  emptySlot_ = t.Count() == 0 && FileLength(sectionFile()) <= 0;

  NameList subAreas, reaches, gages;
  loadSubAreaList(subAreas);
  loadReachList(reaches, false);
  loadRainGageList(gages);
  cmbInp[BoxOf(F::Identifier)]->setList(subAreas);
  cmbInp[BoxOf(F::Reach)]->setList(reaches);
  cmbInp[BoxOf(F::RainGage)]->setList(gages);
}

// ---- for the detail windows ----------------------------------------------------------------

void frmSubArea::SetTimeOfConcentration(const std::string& text) { txtInp[BoxOf(F::Tc)]->setText(ToQ(text)); }

// ---- the window's rules ---------------------------------------------------------------------

bool frmSubArea::checkEntry(int box) {
  std::string text = BoxText(box);
  SubAreaEntry e = CheckSubAreaBox(box, text, current_ > 0 || emptySlot_, session().EnglishUnits);
  bool accepted = true;
  if (e.blank) {
    paintEntry(box, Colour::White);
  } else {
    if (e.emptiesBox) {
      txtInp[e.emptiesBox]->clear();
      SetBackColor(txtInp[e.emptiesBox], Colour::White);
    }
    paintEntry(box, e.colour);
    if (e.accepted && current_ > 0) SubAreaData().SetField(kEntryBoxes.findBox(box)->field, current_, text);
    accepted = e.accepted;
  }
  // A number box brings the buttons up to date; one refused gives its number up first.
  if ((accepted ? box : box - 1) > kIdentifierBoxes.back().box) UpdateSubAreaButtons();
  return accepted;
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

// Enter goes on to the next box; of the boxes the rules show and hide, to the first shown from
// there on in the Enter order, else to the identifier.
int frmSubArea::nextBox(int box) const {
  const int next = kEntryBoxes.boxAfter(box);
  if (!ShownByRules(kEntryBoxes.findBox(next)->field)) return next;
  for (const FieldSpec* f = kEntryBoxes.findBox(next); f != kEntryBoxes.end(); ++f)
    if (ShownByRules(f->field) && !txtInp[f->box]->isHidden()) return f->box;
  return BoxOf(F::Identifier);
}

void frmSubArea::listBoxEntered(int) { UpdateSubAreaButtons(); }

void frmSubArea::recordShown(int) { UpdateSubAreaButtons(); }

// Once an identifier has chosen, the unmade first sub-area is no longer current.
void frmSubArea::recordChosen() { emptySlot_ = false; }

void frmSubArea::recordDeleted() { emptySlot_ = false; }

void frmSubArea::cmdSub_Click(int index) {
  storeRecord();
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

std::string frmSubArea::acceptQuestion() {
  storeRecord();
  return SubAreaData().TextLeftOutQuestion();
}

bool frmSubArea::writeRecords(const std::string& file) { return SubAreaData().Write(file); }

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
