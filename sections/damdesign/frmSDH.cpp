/*
 * Builds the stability/freeboard window and carries state between its controls and the rules in
 * SdhForm. The edit handlers take one path: Pull copies the controls' texts into form_, a rule of
 * form_ runs, and Show puts the resulting texts, colours and frame states back. The form also
 * names the control to go to next, which MoveFocus turns into a widget. Loading runs from the
 * section's lines into form_ and then to the controls; Accept pulls once more, so typing that no
 * handler has seen is still checked and written.
 */
#include "sections/damdesign/frmSDH.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "controller/StandardListControls.h"
#include "controller/StandardLists.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/damdesign/Psh.h"
#include "sections/storms/RainDist.h"
#include "toolkit/FileOps.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Session.h"
#include "toolkit/TypingLimit.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Stability/Freeboard Hydrograph Data";
constexpr const char* kHelpCode = "FBH";

}  // namespace

frmSDH::frmSDH(QWidget* parent)
    : DamDesignWindow("frmSDH", kSDH, kSdhRainfallPlace, kPSH, kPshRainfallPlace, kCaption, kHelpCode, parent) {
  buildControls();
}

// The combo boxes must all be in cmbInp before the loop at the end, which connects just those the
// array holds by then.
void frmSDH::buildControls() {
  QVBoxLayout* outer = beginFrame("Stability/Freeboard Hydrograph Data:");

  auto addCombo = [&](int index) {
    QComboBox* c = MakeEntryCombo(this, QString("cmbInp_%1").arg(index));
    c->setFixedWidth(DigitsWidth(this, 14, 36));
    cmbInp.add(index, c);
    return c;
  };
  // A caption that breaks at its run of blanks onto two lines.
  auto addWrapped = [&](int index, const char* text, const char* widestLine) {
    // The fixed width is that of the widest line plus 8 pixels, so word wrap has to break at the
    // run of blanks and "Areal Correction Factor:" stays on one line.
    QLabel* l = addInputLabel(index, text);
    l->setWordWrap(true);
    l->setFixedWidth(fontMetrics().horizontalAdvance(widestLine) + 8);
    return l;
  };

  // Description and design class across the top.
  auto* top = new QGridLayout;
  top->addWidget(addInputLabel(1, "Description:"), 0, 0);
  top->addWidget(addFieldBox(0), 0, 1, 1, 2);
  top->addWidget(addInputLabel(2, "Design Class:"), 1, 0);
  QComboBox* designClass = addCombo(1);
  designClass->setFixedWidth(DigitsWidth(this, 10, 36));
  for (const char* c : kDesignClasses) designClass->addItem(c);
  // A QLineEdit's maximum length cuts text set by code as well as typed text, so an entry of
  // kDesignClasses longer than kSdhEntryLength would not show whole.
  designClass->lineEdit()->setMaxLength(kSdhEntryLength);
  top->addWidget(designClass, 1, 1);
  top->setColumnStretch(2, 1);
  outer->addLayout(top);

  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;

  fraRainTable = new QGroupBox("Gage Rain Table Identifier:", this);
  fraRainTable->setObjectName("fraRainTable");
  {
    auto* g = new QGridLayout(fraRainTable);
    // A rain table takes what its columns hold as typed; a longer name of the list ("Historical
    // Storm") shows whole and is written by its table row.
    auto addTableCombo = [&](int index, Columns cols) {
      QComboBox* c = addCombo(index);
      LimitTyping(c->lineEdit(), cols.width());
      return c;
    };
    g->addWidget(addInputLabel(3, "Stability Design:"), 0, 0);
    g->addWidget(addTableCombo(SdhCombo::StabilityTable, SdhTableCols::Stability), 0, 1);
    g->addWidget(addInputLabel(4, "Freeboard Design:"), 1, 0);
    g->addWidget(addTableCombo(SdhCombo::FreeboardTable, SdhTableCols::Freeboard), 1, 1);
    g->setColumnStretch(2, 1);
  }
  left->addWidget(fraRainTable);

  fraP100Pmp = new QGroupBox("Rainfall - Almora Design Class", this);
  fraP100Pmp->setObjectName("fraP100Pmp");
  {
    auto* g = new QGridLayout(fraP100Pmp);
    const char* heads[] = {"6-Hr", "12-Hr", "24-Hr"};
    for (int k = 0; k < 3; ++k) g->addWidget(columnHead(heads[k]), 0, k + 1);
    g->addWidget(addInputLabel(5, "Rainfall (P-100):"), 1, 0);
    g->addWidget(addInputLabel(6, "Rainfall (PMP):"), 2, 0);
    // Boxes 1-3 are the P-100 row and 4-6 the PMP row, both by duration: k = 2 puts boxes 3 and 6
    // in grid column 3, under "24-Hr".
    for (int k = 0; k < 3; ++k) {
      g->addWidget(addFieldBox(1 + k), 1, k + 1);
      g->addWidget(addFieldBox(4 + k), 2, k + 1);
    }
    g->addWidget(addDepthUnit(1), 1, 4);
    g->addWidget(addDepthUnit(2), 2, 4);
  }
  left->addWidget(fraP100Pmp);

  fraDesignRainfall = new QGroupBox("Rainfall - Other Design Class", this);
  fraDesignRainfall->setObjectName("fraDesignRainfall");
  {
    auto* g = new QGridLayout(fraDesignRainfall);
    g->addWidget(addInputLabel(7, "Stability Design Rainfall:"), 0, 0);
    g->addWidget(addFieldBox(7), 0, 1);
    g->addWidget(addDepthUnit(3), 0, 2);
    // Caption numbers part from box numbers here: caption 9 stands beside box 8, and caption 8
    // beside box 9 further down.
    g->addWidget(addInputLabel(9, "Freeboard  Design Rainfall:"), 1, 0);
    g->addWidget(addFieldBox(8), 1, 1);
    g->addWidget(addDepthUnit(4), 1, 2);
    g->setColumnStretch(3, 1);
  }
  right->addWidget(fraDesignRainfall);
  {
    auto* g = new QGridLayout;
    g->setContentsMargins(10, 6, 10, 0);
    g->addWidget(addWrapped(8, "Stability Design                              Areal Correction Factor:",
                            "Areal Correction Factor:"),
                 0, 0);
    g->addWidget(addFieldBox(9), 0, 1);
    g->addWidget(addWrapped(10, "Freeboard  Design                        Areal Correction Factor:",
                            "Areal Correction Factor:"),
                 1, 0);
    g->addWidget(addFieldBox(10), 1, 1);
    g->addWidget(addWrapped(11, "2-Yr 24-Hr Rainfall:                       (for computation of Tc)",
                            "(for computation of Tc)"),
                 2, 0);
    g->addWidget(addFieldBox(11), 2, 1);
    g->addWidget(addDepthUnit(5), 2, 2);
    g->setColumnStretch(3, 1);
    right->addLayout(g);
  }

  // QComboBox::activated comes from the user's pick and not from setCurrentIndex or setEditText,
  // so loadFields and Show can change the lists without running the click handler.
  for (auto& [index, combo] : cmbInp) {
    const int i = index;
    connect(combo, &QComboBox::activated, this, [this, i] { cmbInp_Click(i); });
  }
  router().route(cmbInp, {.KeyPress = [this](int i, int& key) { cmbInp_KeyPress(i, key); }});
  finishColumns(outer, left, right);
}

// Just the label "mm" passes false; a depth label of any other text passes true.
void frmSDH::setFieldUnits(const UnitLabelSet& units) { form_.setUnits(units.DepthUnit != "mm"); }

// Filling an empty QComboBox makes its first item current, so the index is set back to -1 after
// the fill. Otherwise a list would keep a pick that the section never named, since Show sets the
// text and not the index.
void frmSDH::loadFields(const std::vector<std::string>& lines) {
  for (int c : {SdhCombo::StabilityTable, SdhCombo::FreeboardTable}) {
    loadRainTableList(cmbInp[c]);
    cmbInp[c]->setCurrentIndex(-1);
  }
  cmbInp[SdhCombo::DesignClass]->setCurrentIndex(-1);
  form_.Load(lines);
  Show();
}

// Pull comes first because the closing Show would otherwise overwrite typing the form has not
// seen. A value is returned only if the form accepts the rainfall and the text of box 11 changes
// by it: with "3.5" there before and after, the result is empty.
std::optional<std::string> frmSDH::takeOtherRainfall() {
  if (!otherMarked()) return std::nullopt;
  Pull();
  std::optional<std::string> taken;
  if (std::optional<std::string> rain = PrincipalSpillwayRainfall(otherFile())) {
    const std::string before = form_.text(SdhField::Rain2yr24hr);
    if (form_.TakeSpillwayRainfall(*rain) && form_.text(SdhField::Rain2yr24hr) != before) taken = rain;
  }
  Show();
  return taken;
}

// Needed before a rule of form_ is run on the user's entries: without it the rule would judge old
// texts, and the next Show would put them back over the typing.
void frmSDH::Pull() {
  for (auto& [i, box] : txtInp) form_.SetText(i, FromQ(box->text()));
  for (auto& [i, combo] : cmbInp) form_.SetComboText(i, FromQ(combo->currentText()));
}

// Texts are set only where they differ, because setText moves the cursor to the end and would
// disturb someone editing in the middle of a box. Colours are set regardless, as they can change
// while the text does not.
void frmSDH::Show() {
  fraP100Pmp->setEnabled(form_.frames().p100Pmp);
  fraDesignRainfall->setEnabled(form_.frames().designRainfall);
  for (auto& [i, box] : txtInp) {
    const QString t = ToQ(form_.text(i));
    if (box->text() != t) box->setText(t);
    SetBackColor(box, form_.colour(i));
  }
  for (auto& [i, combo] : cmbInp) {
    const QString t = ToQ(form_.comboText(i));
    if (combo->currentText() != t) combo->setEditText(t);
    SetBackColor(combo, form_.comboColour(i));
  }
}

void frmSDH::SetDesignClassFrames() {
  Pull();
  form_.SetDesignClassFrames();
  Show();
}

// Only box i is checked, but the texts of all controls are pulled, so the check can rely on the
// other fields being current.
void frmSDH::CheckEntry(int i) {
  Pull();
  form_.CheckEntry(i);
  Show();
}

// The cast gives both branches the common type QWidget*. With the Tab reason a line edit selects
// its text on entry, so the next typing replaces it.
void frmSDH::MoveFocus(SdhControl to) {
  QWidget* target = to.combo ? static_cast<QWidget*>(cmbInp[to.index]) : txtInp[to.index];
  target->setFocus(Qt::TabFocusReason);
}

// The index is not needed: the list already shows the pick when activated arrives, and Pull reads
// every list.
void frmSDH::cmbInp_Click(int) { SetDesignClassFrames(); }

void frmSDH::cmbInp_KeyPress(int index, int& keyAscii) {
  // The rule sees the text as it stands before the key.
  SetDesignClassFrames();
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  keyAscii = 0;
  MoveFocus(form_.NextAfter({true, index}));
}

// The frames and the check are settled before NextAfter is asked, so the next control is chosen
// from the form's current state. Other keys return at once and leave keyAscii as it was.
void frmSDH::txtInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  keyAscii = 0;
  SetDesignClassFrames();
  CheckEntry(index);
  MoveFocus(form_.NextAfter({false, index}));
}

// MoveAfterLeaving is asked last, once the check and the design-class rule have run; an empty
// answer leaves the focus where the user put it.
void frmSDH::txtInp_LostFocus(int index) {
  CheckEntry(index);
  SetDesignClassFrames();
  if (std::optional<SdhControl> to = form_.MoveAfterLeaving(index)) {
    // After the focus change under way has been completed.
    QPointer<frmSDH> self(this);
    const SdhControl target = *to;
    // The call runs later from the event loop, when the window may be gone or closing, so both are
    // tested inside it. The target is captured by value because this handler has returned by then.
    QMetaObject::invokeMethod(
        this,
        [self, target] {
          if (self && !self->closing()) self->MoveFocus(target);
        },
        Qt::QueuedConnection);
  }
}

// The section, the principal spillway section's line 4 with the rainfall and the rain tables are
// written together: the standard tables of the two storms (and of the storms of the storm
// analysis) join the rainfall distributions, and those no section names any longer leave them;
// the user's own tables stay.
bool frmSDH::writeSection(const std::string& file) {
  // Show must follow the change of names before any lines are made: the Pull in sectionLines would
  // otherwise read the alternative names back from the lists.
  Pull();
  form_.ShowAlternativeNames();
  Show();
  FilesReplacedTogether files;
  const std::string rainfall = form_.text(SdhField::Rain2yr24hr);
  const bool entered = form_.AnythingEntered();
  // With nothing entered, a null pointer is passed instead of a blank rainfall, and the rain-table
  // step is skipped. NamedRainTables is handed the collected files, so this call has to come
  // before it.
  addSectionFiles(file, entered ? &rainfall : nullptr, files);
  if (entered) AddSettledRainTables(NamedRainTables(&files), files);
  return writeTogether(files);
}

std::vector<std::string> frmSDH::sectionLines() {
  Pull();
  return form_.SectionLines();
}

// An empty string means Accept may go on. The principal spillway section is asked only when this
// section has no refusal of its own and something is entered, so the first reason found is the one
// returned.
std::string frmSDH::acceptRefusal() {
  Pull();
  std::string refusal = form_.AcceptRefusal();
  if (refusal.empty() && form_.AnythingEntered()) refusal = otherRainfallRefusal(form_.text(SdhField::Rain2yr24hr));
  return refusal;
}

}  // namespace syl
