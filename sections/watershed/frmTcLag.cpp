#include "sections/watershed/frmTcLag.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <iterator>
#include <vector>

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "sections/watershed/frmSubArea.h"
#include "toolkit/Globsubs.h"
#include "toolkit/HelpList.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/RecordFields.h"
#include "toolkit/Session.h"

namespace syl {

namespace {

namespace B = LagBox;
namespace F = SubAreaField;

constexpr const char* kHelpCode = "ARTL";
constexpr const char* kHeaderHelpCode = "ART";
constexpr const char* kTitle = "Time of Concentration";

// The captions of the LAG TC line's boxes; each stands in the label LagLabelOf names, whose
// number is its help entry's too.
constexpr FieldCaption kCaptions[] = {
    {F::LagLength, "Watershed Length"},
    {F::LagSlope, "Watershed Slope (%)"},
    {F::ContourLength, "Contour Length"},
    {F::ContourInterval, "Contour Interval"},
};
static_assert(EveryShownFieldCaptioned(kLagTcLine, kCaptions), "every box of the lag line has its caption");

// The captions with help topics besides the entries', by label index.
constexpr int kIdentifierLabel = 1;
constexpr int kSlopeLabel = 16;
constexpr int kResultLabel = 29;

constexpr int kLockedColour = 0xC0C0C0;  // light grey

// The boxes the frames hold, the length's row above them; every other entry of the line stands
// in a row of its own below them, in the line's order.
bool PlacedByHand(int box) {
  return box == B::Length || box == B::Slope || box == B::ContourLength || box == B::ContourInterval;
}

// The sub-area window's boxes the computation reads.
constexpr int kAreaBox = F::DrainageArea;
constexpr int kCurveNumberBox = F::CurveNumber;

// The sub-area fields the window shows: the entries of the LAG TC line and the result.
std::vector<int> OwnFields() {
  std::vector<int> fields;
  for (const FieldSpec& f : kLagTcLine) fields.push_back(f.field);
  fields.push_back(F::LagTc);
  return fields;
}

QPointer<frmTcLag>& OpenForm() {
  static QPointer<frmTcLag> form;
  return form;
}

}  // namespace

frmTcLag::frmTcLag(frmSubArea* owner, QWidget* parent)
    : EntryWindow("frmTcLag", kSubArea, "", kHelpCode, parent), owner_(owner) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QVBoxLayout* outer = beginFrame("Time of Concentration - Lag Method:");

  auto* top = new QHBoxLayout;
  top->addWidget(addInputLabel(kIdentifierLabel, "Sub-Area Identifier:  "));
  top->addStretch();
  cmdDelCur = MakeButton(this, "cmdDelCur", "Delete Tc Lag Details", {.captionPadding = 32, .height = 32});
  cmdDelCur->setFocusPolicy(Qt::ClickFocus);
  top->addWidget(cmdDelCur);
  outer->addLayout(top);
  outer->addSpacing(6);

  auto addBox = [&](int index) {
    QLineEdit* box = addEntryBox(txtInp, index, TypedLength(*FindField(kLagTcLine, index)));
    box->setFixedWidth(DigitsWidth(box, 10));
    SetBackColor(box, Colour::White);
    return box;
  };
  // One column of captions for the whole window, so the boxes line up inside and outside the frames.
  const QString widestCaption = "Time of Concentration (hr)";
  auto addCaption = [&](int index, const char* caption) {
    QLabel* l = addInputLabel(index, caption);
    l->setFixedWidth(l->fontMetrics().horizontalAdvance(widestCaption) + 12);
    return l;
  };
  auto addFieldCaption = [&](int box) { return addCaption(LagLabelOf(box), CaptionOf(kCaptions, box)); };
  auto addUnit = [&](int index) { return addUnitLabel(index, "ft"); };

  // The rows outside the frames start where the frames' contents do.
  constexpr int kInset = 8;
  constexpr int kSpacing = 6;
  const int outside = kInset + 1;
  // A box's row outside the frames: its caption, box and unit label.
  auto addFieldRow = [&](const FieldSpec& f) {
    auto* row = new QHBoxLayout;
    row->setSpacing(kSpacing);
    row->setContentsMargins(outside, 0, 0, 0);
    row->addWidget(addFieldCaption(f.box));
    row->addWidget(addBox(f.box));
    if (HasUnit(f)) row->addWidget(addUnit(f.box));
    row->addStretch();
    outer->addLayout(row);
  };
  addFieldRow(*FindField(kLagTcLine, B::Length));

  auto makeFrame = [&](int index) {
    auto* frame = Frame.add(index, new QFrame(this));
    frame->setObjectName(QString("Frame_%1").arg(index));
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
  };
  auto makeOption = [&](int index, QFrame* frame, const char* caption) {
    auto* o = Opt.add(index, new QRadioButton(caption, frame));
    o->setObjectName(QString("Opt_%1").arg(index));
    o->setFocusPolicy(Qt::NoFocus);
    connect(o, &QRadioButton::clicked, this, [this, index] { Opt_Click(index); });
    return o;
  };

  // The two options stand in frames of their own, one group all the same.
  auto* options = new QButtonGroup(this);
  QFrame* entered = makeFrame(0);
  auto* enteredGrid = new QGridLayout(entered);
  enteredGrid->setContentsMargins(kInset + 1 - entered->frameWidth(), 6, kInset, 6);
  enteredGrid->setHorizontalSpacing(kSpacing);
  enteredGrid->addWidget(makeOption(1, entered, "Enter the watershed slope"), 0, 0, 1, 3, Qt::AlignLeft);
  enteredGrid->addWidget(addFieldCaption(B::Slope), 1, 0);
  enteredGrid->addWidget(addBox(B::Slope), 1, 1);
  enteredGrid->setColumnStretch(2, 1);
  outer->addWidget(entered);

  QFrame* contours = makeFrame(1);
  auto* contourGrid = new QGridLayout(contours);
  contourGrid->setContentsMargins(kInset + 1 - contours->frameWidth(), 6, kInset, 6);
  contourGrid->setHorizontalSpacing(kSpacing);
  contourGrid->addWidget(makeOption(2, contours, "Compute the slope from the contour lines"), 0, 0, 1, 3,
                         Qt::AlignLeft);
  contourGrid->addWidget(addFieldCaption(B::ContourLength), 1, 0);
  contourGrid->addWidget(addBox(B::ContourLength), 1, 1);
  contourGrid->addWidget(addUnit(B::ContourLength), 1, 2);
  contourGrid->addWidget(addFieldCaption(B::ContourInterval), 2, 0);
  contourGrid->addWidget(addBox(B::ContourInterval), 2, 1);
  contourGrid->addWidget(addUnit(B::ContourInterval), 2, 2);
  QLabel* slope = addInputLabel(kSlopeLabel, "Watershed Slope (%)");
  slope->setMinimumWidth(slope->fontMetrics().horizontalAdvance(QString(kSlopeLabelNoArea) + "  "));
  contourGrid->addWidget(slope, 3, 0, 1, 3);
  contourGrid->setColumnStretch(3, 1);
  outer->addWidget(contours);
  for (const FieldSpec& f : kLagTcLine)
    if (!PlacedByHand(f.box)) addFieldRow(f);

  // The result: locked, borderless and grey; it never takes the focus.
  options->addButton(Opt[1]);
  options->addButton(Opt[2]);

  auto* result = new QHBoxLayout;
  result->setSpacing(kSpacing);
  result->setContentsMargins(outside, 0, 0, 0);
  result->addWidget(addCaption(kResultLabel, "Time of Concentration (hr)"));
  QLineEdit* tc = addEntryBox(txtInp, B::Tc);
  tc->setFixedWidth(DigitsWidth(tc, 10));
  tc->setReadOnly(true);
  tc->setFrame(false);
  tc->setFocusPolicy(Qt::NoFocus);
  SetBackColor(tc, kLockedColour);
  result->addWidget(tc);
  result->addStretch();
  outer->addLayout(result);
  outer->addSpacing(4);

  txtHelp = MakeHelpBox(this, 110);
  outer->addLayout(helpAndButtons(txtHelp, "  No Changes  (Close)", "Accept Changes (Close)"));
  for (QPushButton* b : {cmdCancel, cmdFinished}) {
    b->setFocusPolicy(Qt::ClickFocus);
    b->setAutoDefault(false);
  }
  // As it opens: the slope is entered, the contour boxes wait for their option.
  Opt[1]->setChecked(true);
  txtInp[B::ContourLength]->setEnabled(false);
  txtInp[B::ContourInterval]->setEnabled(false);
  for (size_t i = 1; i < std::size(kLagTcLine); ++i)
    setTabOrder(txtInp[kLagTcLine[i - 1].box], txtInp[kLagTcLine[i].box]);

  connect(cmdDelCur, &QPushButton::clicked, this, &frmTcLag::cmdDelCur_Click);
  router().route(txtInp, {.KeyPress = [this](int i, int& key) { LagEntryKeyPress(i, key); },
                          .LostFocus = [this](int i) { txtInp_LostFocus(i); }});
  finishFrame();
}

// ---- loading -------------------------------------------------------------------------------

void frmTcLag::Form_Load() {
  loadFrame();
  showFieldUnits(kLagTcLine);

  SubAreaTable& t = SubAreaData();
  handle_ = t.CurrentSubArea.handle;
  const int current = CurrentSubArea();
  lagData_ = {};
  if (current > 0)
    for (int f : OwnFields()) lagData_[static_cast<size_t>(f)] = t.Field(f, current);

  LoadArcTable(arc_);
  if (current > 0) {
    ShowLagData();
    identifier_ = t.Field(F::Identifier, current);
    lblInput[kIdentifierLabel]->setText(ToQ("Sub-Area Identifier:  " + identifier_));
  }
  CheckLagEntry(B::Length);
  for (size_t k = 0; k < std::size(kLagTcLine); ++k) {
    loaded_[k] = lagData_[static_cast<size_t>(kLagTcLine[k].field)];
    shown_[k] = Box(kLagTcLine[k].box);
  }
}

int frmTcLag::CurrentSubArea() const { return SubAreaData().FindByHandle(handle_); }

bool frmTcLag::ContourOption() const { return Opt[2]->isChecked(); }

std::string frmTcLag::Box(int box) const { return FromQ(txtInp[box]->text()); }

void frmTcLag::Paint(int box, int colour) { SetBackColor(txtInp[box], colour); }

void frmTcLag::ShowLagData() {
  if (CurrentSubArea() <= 0) return;
  for (int box : OwnFields()) {
    txtInp[box]->setText(ToQ(lagData_[static_cast<size_t>(box)]));
    if (box != B::Tc) CheckLagEntry(box);
  }
  const bool contour = !Trim(Box(B::ContourLength)).empty() || !Trim(Box(B::ContourInterval)).empty();
  Opt[contour ? 2 : 1]->setChecked(true);
  ComputeLagTc();
  SetOption(contour);
}

// Settles the option: the other option's boxes are emptied, checked (white) and disabled.
void frmTcLag::SetOption(bool contour) {
  contourOption_ = contour;
  Opt[contour ? 2 : 1]->setChecked(true);
  if (!contour) {
    txtInp[B::Slope]->setEnabled(true);
    for (int box : {B::ContourLength, B::ContourInterval}) {
      txtInp[box]->clear();
      CheckLagEntry(box);
    }
    lblInput[kSlopeLabel]->setText(kSlopeLabelAtOption);
    for (int box : {B::ContourLength, B::ContourInterval}) txtInp[box]->setEnabled(false);
  } else {
    txtInp[B::Slope]->clear();
    CheckLagEntry(B::Slope);
    txtInp[B::Slope]->setEnabled(false);
    for (int box : {B::ContourLength, B::ContourInterval}) txtInp[box]->setEnabled(true);
  }
}

// ---- checks and the computation ------------------------------------------------------------

void frmTcLag::CheckLagEntry(int index) {
  for (const FieldSpec& f : kLagTcLine)
    if (Trim(Box(f.box)).empty()) Paint(f.box, Colour::White);
  txtInp[B::Tc]->clear();
  if (index == B::Tc || Trim(Box(index)).empty()) return;
  const FieldCheck r = CheckField(LagLimits(index), Box(index), session().EnglishUnits);
  Paint(index, r.colour);
  if (r.accepted) ComputeLagTc();
}

void frmTcLag::ComputeLagTc() {
  LagInputs in;
  in.length = Box(B::Length);
  in.slope = Box(B::Slope);
  in.contourLength = Box(B::ContourLength);
  in.contourInterval = Box(B::ContourInterval);
  in.contourOption = ContourOption();
  if (owner_) {
    in.area = owner_->BoxText(kAreaBox);
    in.curveNumber = owner_->BoxText(kCurveNumberBox);
    in.arc = owner_->BoxText(F::CnAdjustArc);
    in.reduction = owner_->BoxText(F::CnReduction);
  }
  if (int current = CurrentSubArea(); current > 0) {
    in.weightedCN = SubAreaData().At(current).weightedCN;
    in.landUseArea = SubAreaData().At(current).landUseArea;
  }
  in.englishUnits = session().EnglishUnits;
  const LagResult r = ComputeLag(arc_, in);
  if (r.labelSet) lblInput[kSlopeLabel]->setText(ToQ(r.label));
  txtInp[B::Tc]->setText(ToQ(r.tc));
}

void frmTcLag::StoreLagData() {
  for (int box : OwnFields()) lagData_[static_cast<size_t>(box)] = Box(box);
}

void frmTcLag::StoreAcceptedData() {
  StoreLagData();
  for (size_t k = 0; k < std::size(kLagTcLine); ++k)
    if (Box(kLagTcLine[k].box) != shown_[k]) return;
  for (size_t k = 0; k < std::size(kLagTcLine); ++k) lagData_[static_cast<size_t>(kLagTcLine[k].field)] = loaded_[k];
}

// ---- keys, focus, options ------------------------------------------------------------------

void frmTcLag::LagEntryKeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  keyAscii = 0;
  CheckLagEntry(index);
  // The box left has been checked: its focus loss is not checked again.
  leaving_ = true;
  txtInp[NextLagBox(index, ContourOption())]->setFocus(Qt::TabFocusReason);
  leaving_ = false;
}

void frmTcLag::txtInp_LostFocus(int index) {
  if (!leaving_) CheckLagEntry(index);
}

// Only a change of option discards entries: a click on the option already chosen does nothing.
void frmTcLag::Opt_Click(int index) {
  if ((index == 2) != contourOption_) SetOption(index == 2);
}

// ---- buttons -------------------------------------------------------------------------------

void frmTcLag::cmdDelCur_Click() {
  StoreLagData();
  if (MsgBox("Delete Current Sub-Area Tc Lag Data ?", MsgButtons::YesNo, MsgIcon::Question, kTitle) != MsgResult::Yes)
    return;
  // The colours, the option and the slope label stay as they are.
  lagData_ = {};
  for (int box : OwnFields()) txtInp[box]->clear();
}

// Asked of a copy of the table with the lag fields stored as the write stores them: No leaves
// the table as it was.
std::string frmTcLag::acceptQuestion() {
  StoreAcceptedData();
  SubAreaTable held = SubAreaData();
  const int current = CurrentSubArea();
  if (current > 0)
    for (int f : OwnFields()) held.SetField(f, current, lagData_[static_cast<size_t>(f)]);
  return MergedDetailsTextLeftOut(sectionFile(), held, {current}, SubAreaDetail::Lag);
}

// Accept: the lag fields go into the sub-area the window was opened for, found by its handle
// (nothing is copied when it was deleted meanwhile), and into the section file as it stands. A
// failed or stopped write leaves the table as it was.
bool frmTcLag::writeSection(const std::string& file) {
  StoreAcceptedData();
  SubAreaTable& t = SubAreaData();
  const int current = CurrentSubArea();
  std::array<std::string, kSubAreaFields + 1> before{};
  if (current > 0)
    for (int f : OwnFields()) {
      before[static_cast<size_t>(f)] = t.Field(f, current);
      t.SetField(f, current, lagData_[static_cast<size_t>(f)]);
    }
  const auto restore = [&] {
    if (current > 0)
      for (int f : OwnFields()) t.SetField(f, current, before[static_cast<size_t>(f)]);
  };
  // Into the file as it stands, without the sub-area window's other edits.
  try {
    if (MergeSubAreaDetails(file, t, {current}, SubAreaDetail::Lag)) return true;
  } catch (const FieldTooWide&) {
    restore();
    throw;
  }
  restore();
  return false;
}

// ---- help ----------------------------------------------------------------------------------

void frmTcLag::lblHeader_MouseDown() { ToggleEntryHelp(kHeaderHelpCode, 0, txtHelp); }

void frmTcLag::lblInput_MouseDown(int index) {
  bool help = index == kIdentifierLabel || index == kSlopeLabel || index == kResultLabel;
  for (const FieldSpec& f : kLagTcLine) help = help || LagLabelOf(f.box) == index;
  if (help) ToggleEntryHelp(kHelpCode, index, txtHelp);
}

// ---- registration --------------------------------------------------------------------------

void RegisterTcLagWindow() {
  frmSubArea::RegisterDetailWindow(SubAreaDetail::Lag, [](frmSubArea& owner) -> QWidget* {
    QPointer<frmTcLag>& form = OpenForm();
    if (form && !form->isVisible()) delete form.data();  // closed, waiting for its deletion
    if (!form) {
      // An open window is shown again as it stands, still holding the sub-area it was opened for.
      form = new frmTcLag(&owner);
      form->setAttribute(Qt::WA_DeleteOnClose);
      form->Form_Load();
    }
    ShowFormTopLeft(form);
    return form;
  });
}

}  // namespace syl

#include "moc_frmTcLag.cpp"
