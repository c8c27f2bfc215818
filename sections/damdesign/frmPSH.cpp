/*
 * Lays out and runs the entry window for the principal spillway data, with form_ holding the
 * fields and their rules. Typing, leaving a box, choosing an option and the results of the two
 * small dialogs go into form_ first; Show then copies its state into the controls. The 2-year
 * rainfall is shared with the stability and freeboard section: takeOtherRainfall fetches it from
 * there, and writeSection sends it back in the same replacement of files.
 */
#include "sections/damdesign/frmPSH.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "toolkit/Session.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/damdesign/frmChannelLossFactor.h"
#include "sections/damdesign/frmClimaticIndex.h"
#include "toolkit/FileOps.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/OptionButtons.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Principal Spillway Hydrograph (PSH)";
constexpr const char* kHelpCode = "PSH";

// The field each option button leads into on Enter or Tab.
int FirstFieldOf(int opt) {
  // There is no option 3: the options are 1 and 2 for the index, 4 and 5 for the volume, and 5
  // takes the default.
  switch (opt) {
    case 1:
      return PshField::AnnualPrecipitation;
    case 2:
      return PshField::ClimaticIndex;
    case 4:
      return PshField::Precipitation1Day;
    default:
      return PshField::RunoffRatio;
  }
}

QFrame* NewFrame(QWidget* parent, ControlArray<QFrame>& frames, int index) {
  auto* f = new QFrame(parent);
  f->setObjectName(index > 0 ? QString("Frame_%1").arg(index) : QString("Frame"));
  f->setFrameShape(QFrame::StyledPanel);
  // Index 0 stands for a frame without a number. Two are made so, and neither is entered in the
  // array, where they would claim the same place.
  if (index > 0) frames.add(index, f);
  return f;
}

}  // namespace

frmPSH::frmPSH(QWidget* parent)
    : DamDesignWindow("frmPSH", kPSH, kPshRainfallPlace, kSDH, kSdhRainfallPlace, kCaption, kHelpCode, parent) {
  buildControls();
}

void frmPSH::buildControls() {
  QVBoxLayout* outer = beginFrame("Principal Spillway Hydrograph Data:");
  const int boxWidth = DigitsWidth(this, 10);
  // Measured on one long caption and given to the others by addCaption, so that the boxes beside
  // them line up and longer texts wrap.
  const int captionWidth = fontMetrics().horizontalAdvance("Precipitation (P100 Year-10-Day):") + 8;

  // A caption that wraps at its run of blanks, as the long captions do.
  auto addCaption = [&](int index, const char* text) {
    QLabel* l = addInputLabel(index, text);
    l->setWordWrap(true);
    l->setFixedWidth(captionWidth);
    return l;
  };
  auto addOption = [&](int index, QButtonGroup* group) {
    auto* o = new QRadioButton(this);
    o->setObjectName(QString("Opt_%1").arg(index));
    group->addButton(o);
    Opt.add(index, o);
    return o;
  };
  constexpr int kRowSpacing = 8;
  auto optionRow = [&](QRadioButton* o, QFrame* frame) {
    auto* row = new QHBoxLayout;
    row->setSpacing(kRowSpacing);
    row->addWidget(o, 0, Qt::AlignTop);
    row->addWidget(frame, 1);
    return row;
  };
  // A frame without an option button, lined up with those that have one.
  auto indentedRow = [&](QFrame* frame) {
    auto* row = new QHBoxLayout;
    row->setSpacing(kRowSpacing);
    // Opt[1] has to exist by now, so frame 1 is built before the first row of this kind. A button
    // 20 pixels wide makes a space of 28, the width a button and its gap take up in the other
    // rows.
    row->addSpacing(Opt[1]->sizeHint().width() + kRowSpacing);
    row->addWidget(frame, 1);
    return row;
  };

  // The description across the window.
  auto* descRow = new QHBoxLayout;
  descRow->addWidget(addInputLabel(1, "Description:"));
  descRow->addWidget(addFieldBox(0), 1);
  outer->addLayout(descRow);

  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  // Two groups, because radio buttons under one parent otherwise exclude each other: options 1 and
  // 2 choose the source of the index, options 4 and 5 the basis of the volume, each pair on its
  // own.
  auto* indexSource = new QButtonGroup(this);
  auto* volumeBasis = new QButtonGroup(this);

  // Frame 1: the index from precipitation and temperature.
  {
    QFrame* f = NewFrame(this, Frame, 1);
    auto* g = new QGridLayout(f);
    g->addWidget(addCaption(2, "Ave. Annual Precipitation:"), 0, 0);
    g->addWidget(addFieldBox(1), 0, 1);
    g->addWidget(addDepthUnit(0), 0, 2);
    g->addWidget(addCaption(3, "Ave. Annual Temperature:"), 1, 0);
    g->addWidget(addFieldBox(2), 1, 1);
    lblTemperatureUnit = new QLabel(this);
    lblTemperatureUnit->setObjectName("lblTemperatureUnit");
    lblTemperatureUnit->setMinimumWidth(fontMetrics().horizontalAdvance("deg. F") + 4);
    g->addWidget(lblTemperatureUnit, 1, 2);
    left->addLayout(optionRow(addOption(1, indexSource), f));
  }
  // Frame 2: the index entered or looked up.
  {
    QFrame* f = NewFrame(this, Frame, 2);
    auto* g = new QGridLayout(f);
    g->addWidget(addCaption(4, kIndexCaption), 0, 0);
    QLineEdit* box = addFieldBox(3);
    txtInpLabel3 = new QLabel(this);
    txtInpLabel3->setObjectName("txtInpLabel_3");
    txtInpLabel3->setFrameShape(QFrame::Box);
    txtInpLabel3->setFixedWidth(boxWidth);
    // With the fixed width above, the same size as the box, so that nothing moves when one
    // replaces the other.
    txtInpLabel3->setFixedHeight(box->sizeHint().height());
    // Box and label share one grid cell; Show makes exactly one of them visible, the label while
    // the index is computed.
    g->addWidget(box, 0, 1);
    g->addWidget(txtInpLabel3, 0, 1);
    Command2 = MakeButton(this, "Command2", "Look Up");
    g->addWidget(Command2, 0, 2);
    left->addLayout(optionRow(addOption(2, indexSource), f));
  }
  // Frame 3: quick return flow and channel loss factor.
  {
    QFrame* f = NewFrame(this, Frame, 3);
    auto* g = new QGridLayout(f);
    g->addWidget(addCaption(5, kQrfCaption), 0, 0);
    g->addWidget(addFieldBox(4), 0, 1);
    g->addWidget(addCaption(6, "Channel Loss Factor:"), 1, 0);
    g->addWidget(addFieldBox(5), 1, 1);
    Command1 = MakeButton(this, "Command1", "Calculate");
    g->addWidget(Command1, 1, 2);
    // The labels stand in reverse: Label2_3, the mark of a calculated factor, in row 2, and
    // Label2_2, the drainage area, in row 3.
    for (int i : {3, 2}) {
      auto* l = new QLabel(this);
      l->setObjectName(QString("Label2_%1").arg(i));
      Label2.add(i, l);
      g->addWidget(l, i == 3 ? 2 : 3, 1, 1, 2);
    }
    // Room for a long area text from the start, and in the next two lines for a line of text per
    // row, so that filling or emptying these labels does not shift the frame.
    Label2[2]->setMinimumWidth(fontMetrics().horizontalAdvance("( DA = 1234567890 sq km )") + 4);
    g->setRowMinimumHeight(2, fontMetrics().height());
    g->setRowMinimumHeight(3, fontMetrics().height());
    left->addLayout(indentedRow(f));
  }

  // The 2-year 24-hour rainfall in its own frame.
  {
    QFrame* f = NewFrame(this, Frame, 0);
    auto* g = new QGridLayout(f);
    g->addWidget(addCaption(7, "2-Yr 24-Hr Rainfall:                    (for computation of Tc)"), 0, 0);
    g->addWidget(addFieldBox(6), 0, 1);
    g->addWidget(addDepthUnit(1), 0, 2);
    g->setColumnStretch(3, 1);
    right->addLayout(indentedRow(f));
  }
  // Frame 4: the precipitation depths.
  {
    QFrame* f = NewFrame(this, Frame, 4);
    auto* g = new QGridLayout(f);
    g->addWidget(columnHead("1-Day"), 0, 1);
    g->addWidget(columnHead("10-Day"), 0, 3);
    g->addWidget(addCaption(8, "Precipitation:"), 1, 0);
    g->addWidget(addFieldBox(7), 1, 1);
    g->addWidget(addDepthUnit(2), 1, 2);
    g->addWidget(addFieldBox(8), 1, 3);
    g->addWidget(addDepthUnit(3), 1, 4);
    g->addWidget(addCaption(9, "Precipitation (P100 Year-10-Day):"), 2, 0);
    g->addWidget(addFieldBox(9), 2, 1);
    g->addWidget(addDepthUnit(4), 2, 2);
    right->addLayout(optionRow(addOption(4, volumeBasis), f));
  }
  // Frame 5: the runoff.
  {
    QFrame* f = NewFrame(this, Frame, 5);
    auto* g = new QGridLayout(f);
    g->addWidget(addCaption(10, "10-Day Runoff Volume (Q):"), 0, 0);
    g->addWidget(addFieldBox(10), 0, 1);
    g->addWidget(addDepthUnit(5), 0, 2);
    g->addWidget(addCaption(11, "Q 1-Day / Q 10-Day Ratio:"), 1, 0);
    g->addWidget(addFieldBox(11), 1, 1);
    g->setColumnStretch(3, 1);
    right->addLayout(optionRow(addOption(5, volumeBasis), f));
  }
  // The areal correction factors in their own frame.
  {
    QFrame* f = NewFrame(this, Frame, 0);
    auto* g = new QGridLayout(f);
    g->addWidget(columnHead("1-Day"), 0, 1);
    g->addWidget(columnHead("10-Day"), 0, 2);
    QLabel* caption = addCaption(12, "Principal Spillway                Areal Correction Factors:");
    // Narrow enough that the caption breaks at its run of blanks.
    caption->setFixedWidth(fontMetrics().horizontalAdvance("Areal Correction Factors:") + 6);
    g->addWidget(caption, 1, 0);
    g->addWidget(addFieldBox(12), 1, 1);
    g->addWidget(addFieldBox(13), 1, 2);
    g->setColumnStretch(3, 1);
    right->addLayout(indentedRow(f));
  }

  for (auto& [index, box] : txtInp) {
    // A locked field's computed value stays readable on its colour.
    QPalette p = box->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
    box->setPalette(p);
    const int i = index;
    // textEdited comes from the user's typing only; with textChanged, the setText in Show would
    // run this handler again.
    connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) { txtInp_Change(i, FromQ(t)); });
  }
  OnOptionChosen(Opt, this, [this](int i) { Opt_Click(i); });
  connect(Command1, &QPushButton::clicked, this, &frmPSH::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmPSH::Command2_Click);
  router().route(Opt, {.KeyPress = [this](int i, int& key) { Opt_KeyPress(i, key); }});
  finishColumns(outer, left, right);
}

void frmPSH::setFieldUnits(const UnitLabelSet& u) {
  lblTemperatureUnit->setText(u.DepthUnit == "in" ? "deg. F" : "deg. C");
  form_.setUnits(u.DepthUnit != "mm", u.AreaUnit);
}

void frmPSH::loadFields(const std::vector<std::string>& lines) {
  form_.Load(lines);
  Show();
}

std::optional<std::string> frmPSH::takeOtherRainfall() {
  std::optional<std::string> taken;
  // Without the mark the other section's rainfall is not looked up; Show runs all the same.
  if (otherMarked())
    if (std::optional<std::string> rain = StabilityRainfall(otherFile())) {
      // Only a changed text is reported: when the other section gives 3.5 and the field already
      // shows 3.5, nothing is returned, even if the form took the value.
      const std::string before = form_.text(PshField::Rain2yr24hr);
      if (form_.TakeStabilityRainfall(*rain) && form_.text(PshField::Rain2yr24hr) != before) taken = rain;
    }
  Show();
  return taken;
}

void frmPSH::Show() {
  for (auto& [i, box] : txtInp) {
    const QString t = ToQ(form_.text(i));
    // Setting an equal text would still move the cursor to the end, in the middle of typing.
    if (box->text() != t) box->setText(t);
    box->setEnabled(form_.enabled(i));
    SetBackColor(box, form_.colour(i));
  }
  const bool computed = form_.indexComputed();
  Opt[computed ? 1 : 2]->setChecked(true);
  Opt[form_.runoffBasis() ? 5 : 4]->setChecked(true);
  txtInp[PshField::ClimaticIndex]->setVisible(!computed);
  txtInpLabel3->setVisible(computed);
  txtInpLabel3->setText(ToQ(form_.computedIndex()));
  Command2->setEnabled(!computed);
  lblInput[4]->setText(ToQ(form_.indexCaption()));
  lblInput[5]->setText(ToQ(form_.qrfCaption()));
  Label2[3]->setText(ToQ(form_.calculatedMark()));
  Label2[2]->setText(ToQ(form_.drainageAreaLabel()));
}

void frmPSH::txtInp_Change(int index, const std::string& text) {
  form_.SetText(index, text);
  Show();
}

void frmPSH::Data_Entered(int index) {
  form_.DataEntered(index);
  Show();
}

void frmPSH::txtInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  keyAscii = 0;
  // form_ deals with the field being left and names the next one. Show comes before setFocus,
  // because the next box may only now be enabled and a disabled box takes no focus.
  const int next = form_.EnterOrTab(index);
  Show();
  txtInp[next]->setFocus(Qt::TabFocusReason);
}

void frmPSH::txtInp_LostFocus(int index) {
  form_.LostFocus(index);
  Show();
}

void frmPSH::Opt_Click(int index) {
  form_.Choose(index);
  Show();
}

void frmPSH::Opt_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  keyAscii = 0;
  // form_ is not told: the key only moves the focus, from option 4, say, to Precipitation1Day.
  txtInp[FirstFieldOf(index)]->setFocus(Qt::TabFocusReason);
}

void frmPSH::Command2_Click() {
  // One look-up at a time: an open one comes forward with its choices kept.
  if (LookUp) {
    LookUp->show();
    LookUp->raise();
    LookUp->activateWindow();
    return;
  }
  auto* dialog = new frmClimaticIndex(this);
  if (!dialog->Form_Load()) {
    // Never shown, it would never be closed, and so WA_DeleteOnClose would not remove it. LookUp
    // is set only after this point and does not refer to it.
    delete dialog;
    return;
  }
  LookUp = dialog;
  dialog->show();
}

void frmPSH::Command1_Click() {
  if (!form_.CanCalculate()) return;
  // Unlike the look-up, an open dialog is replaced: its boxes were filled when it opened and may
  // no longer match the form.
  if (LossDialog) LossDialog->close();
  auto* dialog = new frmChannelLossFactor(this);
  dialog->Form_Load(form_.text(PshField::ClimaticIndex), form_.drainageArea());
  LossDialog = dialog;
  dialog->show();
}

void frmPSH::LookedUp(const std::string& climaticIndex) {
  form_.SetText(PshField::ClimaticIndex, climaticIndex);
  Show();
}

void frmPSH::Calculated(const ChannelLoss& result) {
  form_.SetComputedChannelLoss(result);
  Show();
}

// The section and the stability/freeboard section's line 4 with the rainfall are written together.
bool frmPSH::writeSection(const std::string& file) {
  FilesReplacedTogether files;
  // A local copy whose address stays valid until the files are written; a null pointer in its
  // place says that nothing is entered and so there is no rainfall to pass on.
  const std::string rainfall = form_.text(PshField::Rain2yr24hr);
  addSectionFiles(file, form_.AnythingEntered() ? &rainfall : nullptr, files);
  return writeTogether(files);
}

std::vector<std::string> frmPSH::sectionLines() { return form_.SectionLines(); }

std::string frmPSH::acceptRefusal() {
  std::string refusal = form_.AcceptRefusal();
  // The other section is asked only when this one has no objection and has something entered, the
  // same condition on which writeSection passes the rainfall on.
  if (refusal.empty() && form_.AnythingEntered()) refusal = otherRainfallRefusal(form_.text(PshField::Rain2yr24hr));
  return refusal;
}

}  // namespace syl
