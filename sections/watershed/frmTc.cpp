#include "sections/watershed/frmTc.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "sections/damdesign/Psh.h"
#include "sections/watershed/frmSubArea.h"
#include "toolkit/HelpList.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/SectionList.h"
#include "toolkit/Session.h"

namespace syl {

namespace {

namespace F = SubAreaField;

constexpr const char* kCaption = "Time of Concentration";
constexpr const char* kHelpCode = "AR";
constexpr const char* kHeaderHelpCode = "ART";
constexpr int kBoxLength = 10;
constexpr const char* kIdentifierCaption = "Sub-Area Identifier:  ";

// The captions whose click shows a help entry.
constexpr int kHelpLabels[] = {1, 12, 13, 14, 15, 22, 23, 24, 29};

// The segment rows: caption, then the box of each column (0 for none; 15, 18 and 34 are lists).
struct SegmentRow {
  const char* caption;
  int length, slope, n, surface, endArea, wettedPerimeter, velocity, time;
};
constexpr SegmentRow kRows[] = {
    {"Sheet", 12, 13, 14, 15, 0, 0, 0, 26},
    {"Shallow Concentrated", 16, 17, 0, 18, 0, 0, 25, 27},
    {"Shallow Concentrated", 32, 33, 0, 34, 0, 0, 42, 43},
    {"Channel", 19, 20, 21, 0, 22, 23, 24, 28},
    {"Channel", 35, 36, 37, 0, 38, 39, 40, 41},
};
bool IsResultBox(int k) { return (k >= 25 && k <= 29) || (k >= 41 && k <= 43); }

std::string InParentheses(const std::string& unit) { return unit.empty() ? std::string() : "(" + unit + ")"; }

}  // namespace

frmTc::frmTc(frmSubArea* owner, QWidget* parent)
    : EntryWindow("frmTc", kSubArea, kCaption, kHelpCode, parent), form_(session().EnglishUnits), owner_(owner) {
  buildControls();
}

void frmTc::buildControls() {
  QVBoxLayout* outer = beginFrame("Time of Concentration - Velocity Method:");

  // The identifier at the left, the 2-year rainfall (or its missing label) at the right.
  auto* top = new QHBoxLayout;
  top->addWidget(addInputLabel(1, kIdentifierCaption));
  top->addStretch();
  lblRainfall = new QLabel("2-Yr Rainfall", this);
  lblRainfall->setObjectName("lblRainfall");
  top->addWidget(lblRainfall);
  QLineEdit* rain = addEntryBox(txtInp, TcBox::Rainfall, kBoxLength);
  rain->setReadOnly(true);
  rain->setFocusPolicy(Qt::NoFocus);
  rain->setFixedWidth(DigitsWidth(rain, 8));
  QPalette red = rain->palette();
  red.setColor(QPalette::Text, Qt::red);
  rain->setPalette(red);
  SetBackColor(rain, Colour::White);
  top->addWidget(rain);
  top->addWidget(addUnitLabel(30, "mm"));
  lblMissing = new QLabel("2-Yr Rainfall for Sheet Flow is missing", this);
  lblMissing->setObjectName("lblMissing");
  QPalette warn = lblMissing->palette();
  warn.setColor(QPalette::WindowText, Qt::red);
  lblMissing->setPalette(warn);
  top->addWidget(lblMissing);
  outer->addLayout(top);
  outer->addSpacing(8);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(6);
  auto head = [&](QLabel* label, int column) {
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(label, 0, column);
  };
  auto plain = [this](const char* text) { return new QLabel(text, this); };
  head(plain("Flow Type"), 0);
  head(addInputLabel(12, "Length"), 1);
  head(addInputLabel(13, "Slope"), 2);
  head(addInputLabel(14, "Manning n"), 3);
  head(addInputLabel(15, "Flow Surface"), 4);
  head(addInputLabel(22, "End Area"), 5);
  head(addInputLabel(23, "Wetted Perimeter"), 6);
  head(addInputLabel(24, "Velocity"), 7);
  head(plain("Travel Time"), 8);
  for (auto [index, column] : {std::pair{12, 1}, {13, 2}, {22, 5}, {23, 6}, {24, 7}, {26, 8}}) {
    QLabel* unit = addUnitLabel(index, "(ft/sec)");
    unit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(unit, 1, column);
  }
  lblInUnit[13]->setText("(len/len)");
  lblInUnit[26]->setText("(hr)");

  int surfaceWidth = 0;
  for (const std::string& t : SurfaceListTexts(F::SheetSurface))
    surfaceWidth = std::max(surfaceWidth, fontMetrics().horizontalAdvance(ToQ(t)));
  surfaceWidth += 44;

  auto entry = [&](int k) {
    QLineEdit* box = addEntryBox(txtInp, k, kBoxLength);
    box->setFixedWidth(DigitsWidth(box, 10));
    SetBackColor(box, Colour::White);
    connect(box, &QLineEdit::textEdited, this, [this, k](const QString& t) { form_.SetText(k, FromQ(t)); });
    return box;
  };
  auto result = [&](int k) {
    QLineEdit* box = addEntryBox(txtInp, k, 0);
    box->setFixedWidth(DigitsWidth(box, 10));
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    SetBackColor(box, ColourWord(palette().color(QPalette::Window).darker(108)));
    return box;
  };
  auto list = [&](int k) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString("cmbInp_%1").arg(k));
    for (const std::string& t : SurfaceListTexts(k)) combo->addItem(ToQ(t));
    combo->setFixedWidth(surfaceWidth);
    SetBackColor(combo, Colour::White);
    cmbInp.add(k, combo);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, k](int i) {
      if (!showing_) form_.ChooseListEntry(k, i);
    });
    return combo;
  };

  int row = 2;
  for (const SegmentRow& s : kRows) {
    QLabel* caption = plain(s.caption);
    grid->addWidget(caption, row, 0);
    const int columns[] = {s.length, s.slope, s.n, s.surface, s.endArea, s.wettedPerimeter, s.velocity, s.time};
    for (int c = 0; c < 8; ++c) {
      const int k = columns[c];
      if (k == 0) continue;
      QWidget* w = IsSurfaceField(k) ? static_cast<QWidget*>(list(k)) : IsResultBox(k) ? result(k) : entry(k);
      grid->addWidget(w, row, c + 1, Qt::AlignHCenter);
    }
    ++row;
  }
  // A given channel velocity is an entry; a shallow one is a result.
  QLabel* total = addInputLabel(F::VelocityTc, "Time of Concentration (hr)");
  total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->setRowMinimumHeight(row, 6);
  grid->addWidget(total, row + 1, 4, 1, 4);
  grid->addWidget(result(F::VelocityTc), row + 1, 8, Qt::AlignHCenter);
  outer->addLayout(grid);
  outer->addSpacing(8);

  auto* del = new QHBoxLayout;
  del->addStretch();
  cmdDelCur = MakeButton(this, "cmdDelCur", "Delete Tc Details", {.width = 200, .height = 32});
  del->addWidget(cmdDelCur);
  outer->addLayout(del);
  txtHelp = MakeHelpBox(this, 110);
  outer->addLayout(helpAndButtons(txtHelp, "  No Changes  (Close)", "Accept Changes (Close)"));

  // The buttons are reached by the mouse; Tab and Enter go round the entries.
  for (QPushButton* b : {cmdDelCur, cmdCancel, cmdFinished}) {
    b->setFocusPolicy(Qt::ClickFocus);
    b->setAutoDefault(false);
  }
  connect(cmdDelCur, &QPushButton::clicked, this, &frmTc::cmdDelCur_Click);
  ControlRouter& r = router();
  r.route(txtInp, {.KeyPress = [this](int i, int& key) { txtInp_KeyPress(i, key); }});
  r.route(cmbInp, {.KeyPress = [this](int i, int& key) { cmbInp_KeyPress(i, key); },
                   .GotFocus = [this](int i) { cmbInp_GotFocus(i); },
                   .LostFocus = [this](int i) { cmbInp_LostFocus(i); }});
  finishFrame();
}

void frmTc::Form_Load() {
  loadFrame();
  const UnitLabelSet& u = session().UnitLabels;
  for (int k : {12, 23}) lblInUnit[k]->setText(ToQ(InParentheses(u.LengthUnit)));
  lblInUnit[22]->setText(ToQ(InParentheses(u.SmallAreaUnit)));
  lblInUnit[24]->setText(ToQ(InParentheses(u.VelocityUnit)));
  lblInUnit[30]->setText(ToQ(u.DepthUnit));

  const SubAreaTable& t = SubAreaData();
  const int i = t.CurrentSubArea.handle != 0 ? t.FindByHandle(t.CurrentSubArea.handle) : 0;
  if (i > 0) {
    handle_ = t.CurrentSubArea.handle;
    form_.Load(t.At(i));
    form_.ShowTcData(t.Field(F::RainGage, i), RainGageTable());
    lblInput[1]->setText(ToQ(kIdentifierCaption + form_.text(TcBox::Identifier)));
  }
  Show();
}

// ---- showing the form ----------------------------------------------------------------------

void frmTc::Show() {
  showing_ = true;
  for (auto& [k, box] : txtInp) {
    const QString text = ToQ(form_.text(k));
    if (box->text() != text) box->setText(text);
    if (k != TcBox::Rainfall && !IsResultBox(k)) SetBackColor(box, form_.colour(k));
  }
  for (auto& [k, combo] : cmbInp) {
    if (combo->currentIndex() != form_.listEntry(k)) combo->setCurrentIndex(form_.listEntry(k));
    SetBackColor(combo, form_.colour(k));
  }
  showing_ = false;
  ShowRainfallBox();
}

void frmTc::ShowRainfallBox() {
  const bool shown = form_.RainfallShown();
  lblRainfall->setVisible(shown);
  txtInp[TcBox::Rainfall]->setVisible(shown);
  lblInUnit[30]->setVisible(shown);
  lblMissing->setVisible(!shown);
}

// ---- activation ----------------------------------------------------------------------------

// The dam-design sections' 2-year rainfall, the stability/freeboard one last, replaces the
// rain gage's; the sheet segment and the total follow.
void frmTc::activated() {
  const Session& s = session();
  std::optional<std::string> principal, stability;
  if (SectionMarked(kPSH)) principal = PrincipalSpillwayRainfall(s.TempFile[kPSH]);
  if (SectionMarked(kSDH)) stability = StabilityRainfall(s.TempFile[kSDH]);
  form_.TakeDamDesignRainfall(principal, stability);
  Show();
}

// The offscreen platform may send no activation: showing counts as one.
void frmTc::showEvent(QShowEvent* e) {
  EntryWindow::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

// ---- keys and lists ------------------------------------------------------------------------

void frmTc::TcEntryKeyPress(int& index, int& keyAscii) {
  if (keyAscii != kKeyTab && keyAscii != kKeyEnter) return;
  form_.CheckTcEntry(index);
  const int next = form_.NextField(index);
  keyAscii = 0;
  Show();
  index = next;
  if (QComboBox* combo = cmbInp.find(next))
    combo->setFocus(Qt::TabFocusReason);
  else
    txtInp[next]->setFocus(Qt::TabFocusReason);
}

void frmTc::txtInp_KeyPress(int index, int& keyAscii) { TcEntryKeyPress(index, keyAscii); }

void frmTc::cmbInp_KeyPress(int index, int& keyAscii) { TcEntryKeyPress(index, keyAscii); }

// The list takes its field's colour and, when the field holds one of its entries, selects it.
void frmTc::cmbInp_GotFocus(int index) {
  const std::vector<std::string>& texts = SurfaceListTexts(index);
  auto at = std::find(texts.begin(), texts.end(), form_.text(index));
  if (at != texts.end()) form_.ChooseListEntry(index, static_cast<int>(at - texts.begin()));
  Show();
}

void frmTc::cmbInp_LostFocus(int index) {
  form_.ChooseListEntry(index, cmbInp[index]->currentIndex());
  form_.LeaveList(index);
  Show();
}

// ---- buttons and help ----------------------------------------------------------------------

void frmTc::cmdDelCur_Click() {
  if (handle_ == 0) return;
  if (MsgBox("Delete Current Sub-Area Tc Data ?", MsgButtons::YesNo, MsgIcon::Question, kCaption) != MsgResult::Yes)
    return;
  form_.DeleteDetails();
  Show();
}

// Only the sub-area the window was opened for takes the segment fields, and only while it is
// still in the table; they go into the file as it stands, without the sub-area window's other
// edits. The sub-area window's box 6 takes the total while it shows that sub-area.
bool frmTc::writeSection(const std::string& file) {
  SubAreaTable& t = SubAreaData();
  const int i = t.FindByHandle(handle_);
  if (i == 0) return MergeSubAreaDetails(file, t, {}, SubAreaDetail::Velocity);
  const SubArea before = t.At(i);
  form_.StoreInto(t.At(i));
  bool merged = false;
  try {
    merged = MergeSubAreaDetails(file, t, {i}, SubAreaDetail::Velocity);
  } catch (const FieldTooWide&) {
    t.At(i) = before;  // stopped: the table keeps what the file holds
    throw;
  }
  if (!merged) {
    t.At(i) = before;
    return false;
  }
  if (owner_ && owner_->DisplayedSubArea() == i) owner_->SetTimeOfConcentration(form_.text(F::VelocityTc));
  return true;
}

// ---- registration --------------------------------------------------------------------------

void RegisterTcWindow() {
  frmSubArea::RegisterDetailWindow(SubAreaDetail::Velocity, [](frmSubArea& owner) -> QWidget* {
    auto* w = new frmTc(&owner);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Form_Load();
    ShowFormTopLeft(w);
    return w;
  });
}

void frmTc::lblHeader_MouseDown() { ToggleEntryHelp(kHeaderHelpCode, 0, txtHelp); }

void frmTc::lblInput_MouseDown(int index) {
  HelpKey = kHelpCode;
  if (std::find(std::begin(kHelpLabels), std::end(kHelpLabels), index) != std::end(kHelpLabels))
    ToggleEntryHelp(kHelpCode, index, txtHelp);
}

}  // namespace syl
