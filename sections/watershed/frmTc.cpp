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
#include <iterator>
#include <optional>
#include <vector>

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

// The captions with help topics besides the column headings', by label index.
constexpr int kIdentifierLabel = 1;
constexpr int kTotalLabel = F::VelocityTc;
// The unit the unit labels are sized for, the session's units shown from the load on.
constexpr const char* kWidestUnit = "(ft/sec)";

bool IsResultBox(int k) { return k != TcBox::Rainfall && k != TcBox::Identifier && !TcEntryRow(k); }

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
  top->addWidget(addInputLabel(kIdentifierLabel, kIdentifierCaption));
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
  // The column headings, a column's fields' with its help; under them the units.
  head(plain("Flow Type"), 0);
  int column = 1;
  for (const TcColumn& c : kTcColumns)
    head(HoldsFields(c) ? addInputLabel(ColumnLabel(c), c.heading) : plain(c.heading), column++);
  column = 1;
  for (const TcColumn& c : kTcColumns) {
    if (c.unit || c.fixedUnit) {
      QLabel* unit = addUnitLabel(ColumnLabel(c), kWidestUnit);
      if (c.fixedUnit) unit->setText(ToQ(InParentheses(c.fixedUnit)));
      unit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      grid->addWidget(unit, 1, column);
    }
    ++column;
  }

  int surfaceWidth = 0;
  for (const std::string& t : SurfaceListTexts(F::SheetSurface))
    surfaceWidth = std::max(surfaceWidth, fontMetrics().horizontalAdvance(ToQ(t)));
  surfaceWidth += 44;

  auto entry = [&](int k) {
    QLineEdit* box = addEntryBox(txtInp, k, TypedLength(*TcEntryRow(k)));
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

  // A row for each segment: its fields under their headings, its results where the columns show
  // them (a given channel velocity is an entry; a shallow one is a result).
  int row = 2;
  for (const TcSegment& s : kTcSegments) {
    grid->addWidget(plain(s.caption), row, 0);
    column = 1;
    for (const TcColumn& c : kTcColumns) {
      if (const int k = BoxIn(s, c)) {
        QWidget* w = IsSurfaceField(k) ? static_cast<QWidget*>(list(k)) : IsResultBox(k) ? result(k) : entry(k);
        grid->addWidget(w, row, column, Qt::AlignHCenter);
      }
      ++column;
    }
    ++row;
  }
  // The total below the last column, its caption over the four before it.
  const int last = static_cast<int>(std::size(kTcColumns));
  QLabel* total = addInputLabel(kTotalLabel, "Time of Concentration (hr)");
  total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->setRowMinimumHeight(row, 6);
  grid->addWidget(total, row + 1, last - 4, 1, 4);
  grid->addWidget(result(F::VelocityTc), row + 1, last, Qt::AlignHCenter);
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
  for (const TcColumn& c : kTcColumns)
    if (c.unit) lblInUnit[ColumnLabel(c)]->setText(ToQ(InParentheses(u.*c.unit)));
  lblInUnit[30]->setText(ToQ(u.DepthUnit));

  const SubAreaTable& t = SubAreaData();
  const int i = t.CurrentSubArea.handle != 0 ? t.FindByHandle(t.CurrentSubArea.handle) : 0;
  if (i > 0) {
    handle_ = t.CurrentSubArea.handle;
    form_.Load(t.At(i));
    form_.ShowTcData(t.Field(F::RainGage, i), RainGageTable());
    lblInput[kIdentifierLabel]->setText(ToQ(kIdentifierCaption + form_.text(TcBox::Identifier)));
  }
  Show();
}

// ---- showing the form ----------------------------------------------------------------------

void frmTc::Show() {
  showing_ = true;
  for (auto& [k, box] : txtInp) {
    const QString text = ToQ(form_.text(k));
    if (box->text() != text) box->setText(text);
    if (TcEntryRow(k)) SetBackColor(box, form_.colour(k));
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

// Asked of a copy of the table with the segment fields stored as the write stores them: No
// leaves the table as it was.
std::string frmTc::acceptQuestion() {
  SubAreaTable held = SubAreaData();
  std::vector<int> stored;
  if (const int i = held.FindByHandle(handle_)) {
    form_.StoreInto(held.At(i));
    stored.push_back(i);
  }
  return MergedDetailsTextLeftOut(sectionFile(), held, stored, SubAreaDetail::Velocity);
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
  bool help = index == kIdentifierLabel || index == kTotalLabel;
  for (const TcColumn& c : kTcColumns) help = help || (HoldsFields(c) && ColumnLabel(c) == index);
  if (help) ToggleEntryHelp(kHelpCode, index, txtHelp);
}

}  // namespace syl
