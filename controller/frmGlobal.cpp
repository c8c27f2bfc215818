/*
 * Edits the global output settings: three value boxes and Yes/No options for sub-areas and
 * reaches. The constructor builds the controls; Form_Load fills them from the session's temporary
 * file for this section and keeps the extra text found there in kept_ and lead_. Entered gathers
 * the controls back into a GlobalOutput, which acceptQuestion and writeSection pass on together
 * with that extra text, so Form_Load has to run before either.
 */
#include "controller/frmGlobal.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controller/GlobalOutput.h"
#include "toolkit/Session.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/KeyCodes.h"

namespace syl {

namespace {

constexpr const char* kHelpCode = "GO";
// The Yes option of each code; its No option is the next index.
constexpr int kYesOption[kGlobalCodes] = {0, 2, 4, 8};

}  // namespace

frmGlobal::frmGlobal(QWidget* parent) : EntryWindow("frmGlobal", kGlobal, "Global Output", kHelpCode, parent) {
  buildControls();
}

void frmGlobal::buildControls() {
  QVBoxLayout* outer = beginFrame("Global Output:", kCompactLook);

  // Grid columns: 0 holds the captions, 1 and 2 the boxes and the sub-area options, 3 and 4 the
  // units and the reach options.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(6);
  auto addLabel = [&](int index, const char* caption) { return addInputLabel(index, caption); };

  const char* boxCaptions[] = {nullptr, "Hydrograph Print Precision:", "Minimum Hydrograph Display Flow:",
                               "Print Time Increment:"};
  for (int i = 1; i <= 3; ++i) {
    grid->addWidget(addLabel(i, boxCaptions[i]), i - 1, 0);
    // At most 10 characters: a longer value would push the codes out of their columns.
    QLineEdit* box = addEntryBox(txtInp, i, 10);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(DigitsWidth(box, 10, 16));
    grid->addWidget(box, i - 1, 1, 1, 2, Qt::AlignLeft);
    if (i >= 2) grid->addWidget(addUnitLabel(i), i - 1, 3, 1, 2, Qt::AlignLeft);
  }
  lblInUnit[3]->setText("hr");

  grid->setRowMinimumHeight(3, 10);
  lblStatic.add(1, new QLabel("Sub-Area", this));
  lblStatic.add(2, new QLabel("Reach", this));
  for (auto& [i, l] : lblStatic) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    grid->addWidget(l, 4, 2 * i - 1, 1, 2);
  }

  struct Row {
    int label;
    const char* caption;
    int code;
  };
  const Row rows[] = {{4, "Default Peak Output Code:", kPeakOutputCode},
                      {5, "Default Hydrograph Output Code:", kHydrographOutputCode},
                      {8, "Default Hydrograph File Code:", kHydrographFileCode},
                      {6, "Default Peak Summary Output Code:", kPeakSummaryCode}};
  int row = 5;
  for (const Row& r : rows) {
    QLabel* l = addLabel(r.label, r.caption);
    grid->addWidget(l, row, 0);
    int yes = kYesOption[r.code];
    for (int side = 1; side <= 2; ++side) {
      ControlArray<QRadioButton>& opts = side == 1 ? Opt1 : Opt2;
      // Without groups Qt would treat the radio buttons of one parent as a single exclusive set,
      // and one choice would clear the others.
      auto* group = new QButtonGroup(this);  // each Yes/No pair is its own group
      for (int k = 0; k < 2; ++k) {
        auto* o = new QRadioButton(k == 0 ? "Yes" : "No", this);
        // With yes = 8, side = 2 and k = 1 the name is Opt2_9, the No option of the reaches'
        // hydrograph file code.
        o->setObjectName(QString("Opt%1_%2").arg(side).arg(yes + k));
        group->addButton(o);
        opts.add(yes + k, o);
        grid->addWidget(o, row, 2 * side - 1 + k);
      }
    }
    if (r.code == kPeakSummaryCode) {
      // The peak summary codes are kept in the record but never offered.
      l->setVisible(false);
      // The hidden buttons are still set by Form_Load and read by Entered, so the codes pass
      // through this window unchanged.
      for (int k = 0; k < 2; ++k) {
        Opt1[yes + k]->setVisible(false);
        Opt2[yes + k]->setVisible(false);
      }
    }
    ++row;
  }
  grid->setColumnStretch(5, 1);
  outer->addLayout(grid);

  // Help box at the bottom left, the buttons beside it on the right.
  QWidget* helpArea = MakeHelpArea(this, 340, 130, txtHelp);
  outer->addLayout(helpAndButtons(helpArea, "  No Changes  (Close)", "Accept Changes   (Close)"));

  router().route(txtInp, {.KeyPress = [this](int i, int& key) { txtInp_KeyPress(i, key); }});
  router().route(Opt1, {.GotFocus = [this](int i) { Opt1_GotFocus(i); }});
  finishFrame();
}

void frmGlobal::Form_Load() {
  const Session& s = session();
  // The flow unit comes from the session's labels, so it is set at each load; the "hr" of box 3 is
  // fixed.
  lblInUnit[2]->setText(ToQ(s.UnitLabels.FlowUnit));
  loadFrame();

  GlobalOutput g = ReadGlobalOutput(s.TempFile[kGlobal], &kept_, &lead_);
  txtInp[1]->setText(ToQ(g.precision));
  txtInp[2]->setText(ToQ(g.minimumFlow));
  txtInp[3]->setText(ToQ(g.timeIncrement));
  // Either the Yes or the No button is checked outright, because Qt ignores a request to uncheck
  // the checked button of an exclusive group; setChecked(false) on Yes would not select No.
  for (int c = 0; c < kGlobalCodes; ++c) {
    int yes = kYesOption[c];
    (g.subArea[c] ? Opt1[yes] : Opt1[yes + 1])->setChecked(true);
    (g.reach[c] ? Opt2[yes] : Opt2[yes + 1])->setChecked(true);
  }
}

void frmGlobal::ValidateGlobalField(int& index) {
  QLineEdit* box = txtInp.find(index);
  if (!box) return;
  GlobalFieldCheck r = CheckGlobalField(index, FromQ(box->text()));
  SetBackColor(box, r.colour);
  if (!r.ok) --index;
}

void frmGlobal::txtInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  // A refused entry lowers checked by one, and the step below adds it back: box 2 refused gives 1
  // % 3 + 1 = 2, box 2 accepted gives 3, and box 3 accepted wraps round to 1.
  int checked = index;
  ValidateGlobalField(checked);
  txtInp[checked % 3 + 1]->setFocus();  // refused: the same box; accepted: the next
  keyAscii = 0;                         // the key itself is dropped
}

// The sub-area options pass the focus on to the first box.
void frmGlobal::Opt1_GotFocus(int) { router().handOffFocus(txtInp[1]); }

// Takes the text of the boxes as typed, without checking or colouring it.
GlobalOutput frmGlobal::Entered() {
  GlobalOutput g;
  g.precision = FromQ(txtInp[1]->text());
  g.minimumFlow = FromQ(txtInp[2]->text());
  g.timeIncrement = FromQ(txtInp[3]->text());
  for (int c = 0; c < kGlobalCodes; ++c) {
    g.subArea[c] = Opt1[kYesOption[c]]->isChecked();
    g.reach[c] = Opt2[kYesOption[c]]->isChecked();
  }
  return g;
}

std::string frmGlobal::acceptQuestion() { return GlobalOutputTextLeftOut(kept_.get(), Entered(), &lead_); }

bool frmGlobal::writeSection(const std::string& file) { return WriteGlobalOutput(file, Entered(), kept_.get(), &lead_); }

}  // namespace syl
