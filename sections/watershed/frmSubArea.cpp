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
#include <array>
#include <cctype>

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

namespace syl {

namespace {

namespace F = SubAreaField;

constexpr const char* kCaption = "Sub-Area";
constexpr const char* kHelpCode = "AR";
constexpr int kBoxLength = 10;
constexpr int kGroups = 5;  // output codes of fields 7-11

// The boxes that hold numbers, by field.
constexpr int kTextBoxes[] = {F::DrainageArea, F::CurveNumber, F::Tc, F::CnAdjustArc, F::CnReduction};

// The detail windows' openers and the land-use window's unseen return, as registered.
std::array<frmSubArea::DetailOpener, 3>& Openers() {
  static std::array<frmSubArea::DetailOpener, 3> openers;
  return openers;
}
std::function<bool(frmSubArea&)>& LandUseReturn() {
  static std::function<bool(frmSubArea&)> finish;
  return finish;
}

// The place after `box` in the Enter order: identifier, reach, rain gage, drainage area, curve
// number, box 50, box 51, time of concentration, and back to the identifier.
int NextInEnterOrder(int box) {
  switch (box) {
    case 1: return 2;
    case 2: return 3;
    case 3: return F::DrainageArea;
    case F::DrainageArea: return F::CurveNumber;
    case F::CurveNumber: return F::CnAdjustArc;
    case F::CnAdjustArc: return F::CnReduction;
    case F::CnReduction: return F::Tc;
    default: return 1;
  }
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
  auto addBox = [&](int index) {
    QLineEdit* box = addEntryBox(txtInp, index, kBoxLength);
    box->setFixedWidth(DigitsWidth(box, 10));
    SetBackColor(box, Colour::White);
    keepPlace(box);
    return box;
  };
  auto addCombo = [&](int index) {
    auto* box = cmbInp.add(index, new IdentifierBox(this, QString("cmbInp_%1").arg(index), kBoxLength));
    box->setFixedWidth(DigitsWidth(box, 10) + 24);
    return box;
  };
  auto addLabel = [&](int index, const char* caption) { return keepPlace(addInputLabel(index, caption)); };

  auto* body = new QHBoxLayout;
  body->setSpacing(24);

  // Left column: the combos and boxes, the help box below them.
  auto* left = new QVBoxLayout;
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(8);
  const char* comboCaptions[] = {"Sub-Area Identifier:", "Sub-Area Reach Identifier:",
                                 "Sub-Area Rain Gage Identifier:"};
  for (int i = 1; i <= 3; ++i) {
    grid->addWidget(addLabel(i, comboCaptions[i - 1]), i - 1, 0);
    grid->addWidget(addCombo(i), i - 1, 1, Qt::AlignLeft);
  }
  grid->addWidget(addLabel(F::DrainageArea, "Sub-Area Drainage Area:"), 3, 0);
  grid->addWidget(addBox(F::DrainageArea), 3, 1, Qt::AlignLeft);
  txtInp[F::DrainageArea]->setAlignment(Qt::AlignCenter);
  grid->addWidget(keepPlace(addUnitLabel(F::DrainageArea, "sq km")), 3, 2);
  grid->addWidget(addLabel(F::CurveNumber, "Sub-Area Weighted Curve Number:"), 4, 0);
  grid->addWidget(addBox(F::CurveNumber), 4, 1, Qt::AlignLeft);
  grid->setColumnStretch(3, 1);

  auto* adjust = new QHBoxLayout;
  adjust->setSpacing(8);
  adjust->addWidget(addLabel(F::CnAdjustArc, "CN Adjustment Based on ARC:"));
  adjust->addWidget(addBox(F::CnAdjustArc));
  adjust->addSpacing(16);
  adjust->addWidget(addLabel(F::CnReduction, "CN Reduction:"));
  adjust->addWidget(addBox(F::CnReduction));
  adjust->addStretch();
  grid->setRowMinimumHeight(5, 8);
  grid->addLayout(adjust, 6, 0, 1, 4);
  grid->setRowMinimumHeight(7, 8);

  grid->addWidget(addLabel(F::Tc, "Sub-Area Time of Concentration:"), 8, 0);
  grid->addWidget(addBox(F::Tc), 8, 1, Qt::AlignLeft);
  QLabel* hr = addUnitLabel(F::Tc, "sq km");
  keepPlace(hr);
  hr->setText("hr");
  grid->addWidget(hr, 8, 2);
  left->addLayout(grid);
  addHelpBelow(left, 130);
  body->addLayout(left, 1);

  // Right column: Delete at the top, the output codes, the detail buttons, Cancel and Accept.
  auto* right = new QVBoxLayout;
  right->setSpacing(8);
  auto* top = new QHBoxLayout;
  top->addStretch();
  cmdDelCur = new QPushButton("Delete Sub-Area", this);
  cmdDelCur->setObjectName("cmdDelCur");
  cmdDelCur->setMinimumSize(cmdDelCur->fontMetrics().horizontalAdvance(cmdDelCur->text()) + 32, 32);
  top->addWidget(cmdDelCur);
  right->addLayout(top);
  right->addSpacing(6);

  auto* codes = new QGridLayout;
  codes->setHorizontalSpacing(8);
  codes->setVerticalSpacing(6);
  const char* choiceCaptions[] = {"Yes", "No", "Blank"};
  const char* groupCaptions[] = {"Sub-Area Peak Output Code:", "Sub-Area Hydrograph Output Code:",
                                 "Sub-Area Peak Summary Output Code", nullptr, "Sub-Area Hydrograph File Code:"};
  int row = 0;
  for (int g = 0; g < kGroups; ++g) {
    auto* frame = new QFrame(this);
    frame->setObjectName(QString("fraCode_%1").arg(g));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* set = new QButtonGroup(frame);
    groups_.push_back(set);
    auto* line = new QHBoxLayout(frame);
    line->setContentsMargins(8, 2, 8, 2);
    for (int k = 0; k < 3; ++k) {
      int index = 3 * g + 1 + k;
      auto* o = new QRadioButton(choiceCaptions[k], frame);
      o->setObjectName(QString("Opt1_%1").arg(index));
      o->setFocusPolicy(Qt::ClickFocus);
      set->addButton(o);
      line->addWidget(o);
      Opt1.add(index, o);
    }
    QLabel* caption = groupCaptions[g] ? addInputLabel(kFirstCodeField + g, groupCaptions[g]) : nullptr;
    if (g == 2 || g == 3) {
      // The peak summary and the fourth code pass through unseen.
      frame->setVisible(false);
      if (caption) caption->setVisible(false);
      continue;
    }
    codes->addWidget(caption, row, 0);
    codes->addWidget(frame, row, 1, Qt::AlignLeft);
    ++row;
  }
  right->addLayout(codes);
  right->addStretch();

  auto* details = new QHBoxLayout;
  details->setSpacing(8);
  details->addStretch();
  const char* detailCaptions[] = {"Land Use Details", "Tc Velocity", "Tc Lag"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(detailCaptions[i], this);
    b->setObjectName(QString("cmdSub_%1").arg(i));
    b->setMinimumSize(b->fontMetrics().horizontalAdvance(b->text()) + 28, 32);
    b->setFocusPolicy(Qt::ClickFocus);
    b->setAutoDefault(false);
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
  setTabChain({cmbInp[1], cmbInp[2], cmbInp[3], txtInp[F::DrainageArea], txtInp[F::CurveNumber],
               txtInp[F::CnAdjustArc], txtInp[F::CnReduction], txtInp[F::Tc]});

  connect(cmdDelCur, &QPushButton::clicked, this, &frmSubArea::cmdDelCur_Click);
  RouteRecordControls(this, router());
  finishFrame();
}

void frmSubArea::Form_Load() {
  Session& s = session();
  loadFrame();
  lblInUnit[F::DrainageArea]->setText(ToQ(s.UnitLabels.AreaUnit));

  SubAreaTable& t = SubAreaData();
  t.Read(sectionFile());
  // A missing or empty file starts with the first sub-area to be made as the current one.
  emptySlot_ = t.Count() == 0 && FileLength(sectionFile()) <= 0;
  current_ = displayed_ = 0;

  NameList subAreas, reaches, gages;
  loadSubAreaList(subAreas);
  loadReachList(reaches, false);
  loadRainGageList(gages);
  cmbInp[1]->setList(subAreas);
  cmbInp[2]->setList(reaches);
  cmbInp[3]->setList(gages);
  for (int g = 0; g < kGroups; ++g) ChooseGroup(g, ' ');
}

// ---- for the detail windows ----------------------------------------------------------------

std::string frmSubArea::BoxText(int box) const {
  if (IdentifierBox* c = cmbInp.find(box)) return c->accepted();
  if (QLineEdit* b = txtInp.find(box)) return FromQ(b->text());
  return std::string();
}

void frmSubArea::SetTimeOfConcentration(const std::string& text) { txtInp[F::Tc]->setText(ToQ(text)); }

// ---- the window's procedures ---------------------------------------------------------------

char frmSubArea::GroupCode(int g) const {
  const char codes[] = {'Y', 'N', ' '};
  for (int k = 0; k < 3; ++k)
    if (Opt1[3 * g + 1 + k]->isChecked()) return codes[k];
  return 0;
}

void frmSubArea::ChooseGroup(int g, char code) {
  int k = code == 'Y' ? 0 : code == 'N' ? 1 : code == ' ' ? 2 : -1;
  if (k >= 0) {
    Opt1[3 * g + 1 + k]->setChecked(true);
    return;
  }
  // A letter the window has no option for: none is chosen, and the field keeps the letter.
  QButtonGroup* set = groups_[static_cast<size_t>(g)];
  set->setExclusive(false);
  for (QAbstractButton* b : set->buttons()) b->setChecked(false);
  set->setExclusive(true);
}

void frmSubArea::Paint(int box, int colour) {
  if (IdentifierBox* c = cmbInp.find(box))
    c->setColour(colour);
  else
    SetBackColor(txtInp[box], colour);
}

// Empties the boxes from `from` (1 or 2) on and the adjustment boxes, paints them white and
// sets every code group to Blank.
void frmSubArea::EmptyBoxes(int from) {
  for (int k = from; k <= 3; ++k) {
    cmbInp[k]->setAccepted("");
    cmbInp[k]->setColour(Colour::White);
  }
  for (int box : kTextBoxes) {
    txtInp[box]->clear();
    SetBackColor(txtInp[box], Colour::White);
  }
  for (int g = 0; g < kGroups; ++g) ChooseGroup(g, ' ');
}

void frmSubArea::ShowSubArea(int i) {
  const SubAreaTable& t = SubAreaData();
  for (int box : kTextBoxes) {
    txtInp[box]->setText(ToQ(t.Field(box, i)));
    SetBackColor(txtInp[box], Colour::White);
  }
  for (int k = 1; k <= 3; ++k) {
    cmbInp[k]->setAccepted(t.Field(k, i));
    cmbInp[k]->setColour(Colour::White);
  }
  for (int g = 0; g < kGroups; ++g) {
    const std::string_view code = t.Field(kFirstCodeField + g, i);
    ChooseGroup(g, code.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(code[0]))));
  }
  displayed_ = i;
  UpdateSubAreaButtons();
}

void frmSubArea::StoreSubArea() {
  SubAreaTable& t = SubAreaData();
  if (displayed_ > 0 && displayed_ <= t.Count()) {
    int i = displayed_;
    t.SetField(F::Reach, i, cmbInp[2]->accepted());
    t.SetField(F::RainGage, i, cmbInp[3]->accepted());
    for (int box : kTextBoxes) t.SetField(box, i, FromQ(txtInp[box]->text()));
    for (int g = 0; g < kGroups; ++g)
      if (char c = GroupCode(g)) t.SetField(kFirstCodeField + g, i, StoredCode(c, t.Field(kFirstCodeField + g, i)));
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
    if (e.accepted && current_ > 0) SubAreaData().SetField(box, current_, text);
    if (!e.accepted) --box;
  }
  if (box > 3) UpdateSubAreaButtons();
}

void frmSubArea::UpdateSubAreaButtons() {
  static const SubArea kUnmade{};
  SubAreaButtonInputs in;
  in.current = current_ > 0 ? &SubAreaData().At(current_) : emptySlot_ ? &kUnmade : nullptr;
  in.identifierText = cmbInp[1]->text();
  in.box4 = BoxText(F::DrainageArea);
  in.box5 = BoxText(F::CurveNumber);
  in.box6 = BoxText(F::Tc);
  in.areaUnit = FromQ(lblInUnit[F::DrainageArea]->text());
  shown_ = syl::UpdateSubAreaButtons(shown_, in);
  for (QWidget* w : {static_cast<QWidget*>(txtInp[F::DrainageArea]), static_cast<QWidget*>(txtInp[F::CurveNumber]),
                     static_cast<QWidget*>(lblInput[F::DrainageArea]), static_cast<QWidget*>(lblInput[F::CurveNumber]),
                     static_cast<QWidget*>(lblInUnit[F::DrainageArea])})
    w->setVisible(shown_.areaAndCurveNumber);
  for (QWidget* w : {static_cast<QWidget*>(txtInp[F::Tc]), static_cast<QWidget*>(lblInput[F::Tc]),
                     static_cast<QWidget*>(lblInUnit[F::Tc])})
    w->setVisible(shown_.timeOfConcentration);
  cmdSub[0]->setVisible(shown_.landUse);
  cmdSub[1]->setVisible(shown_.velocity);
  cmdSub[2]->setVisible(shown_.lag);
}

void frmSubArea::AdvanceSubAreaFocus(int& box, int& keyAscii) {
  if (keyAscii != kKeyEnter) return;
  keyAscii = 0;
  int next = NextInEnterOrder(box);
  if (next == F::DrainageArea || next == F::CurveNumber || next == F::Tc) {
    // The first visible box from there up to box 6, else the identifier.
    const int boxes[] = {F::DrainageArea, F::CurveNumber, F::Tc};
    int found = 1;
    for (int b : boxes)
      if (b >= next && !txtInp[b]->isHidden()) {
        found = b;
        break;
      }
    next = found;
  }
  box = next;
  // The box left has been handled already: its focus loss is not handled again.
  leaving_ = true;
  if (IdentifierBox* c = cmbInp.find(next))
    c->setFocus(Qt::TabFocusReason);
  else
    txtInp[next]->setFocus(Qt::TabFocusReason);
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

  if (index == 1) {
    StoreSubArea();
    SubAreaTable& t = SubAreaData();
    int found = t.FindByIdentifier(text);
    if (found > 0) {
      current_ = found;
      ShowSubArea(found);
    } else if (!Trim(text).empty()) {
      current_ = t.Append(text);
      emptySlot_ = false;
      EmptyBoxes(2);
    } else {
      current_ = 0;
      emptySlot_ = false;
    }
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
void frmSubArea::opt1_GotFocus(int) { router().handOffFocus(cmbInp[1]); }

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
  IdentifierBox* box = cmbInp[1];
  if (!Trim(box->text()).empty() &&
      MsgBox("Delete Current Sub-Area ?", MsgButtons::YesNo, MsgIcon::Question, kCaption) == MsgResult::Yes) {
    box->removeShownFromList();
    SubAreaData().Delete(current_);
    current_ = 0;
    emptySlot_ = false;
    EmptyBoxes(1);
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

void frmSubArea::Form_Activate() {
  HelpKey = kHelpCode;
  UpdateSubAreaButtons();
}

bool frmSubArea::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !closing()) Form_Activate();
  return EntryWindow::event(e);
}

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
