#include "controller/frmGlobal.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controller/GlobalOutput.h"
#include "controller/Session.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "toolkit/EntryWindow.h"

namespace syl {

namespace {

constexpr const char* kHelpCode = "GO";
// The Yes option of each code; its No option is the next index.
constexpr int kYesOption[kGlobalCodes] = {0, 2, 4, 8};

}  // namespace

frmGlobal::frmGlobal(QWidget* parent) : QWidget(parent) {
  setObjectName("frmGlobal");
  buildControls();
  Form_Load();
}

void frmGlobal::buildControls() {
  QVBoxLayout* outer = MakeEntryLayout(this, kCompactLook);
  lblHeader = AddHeader(this, outer, "Global Output:", kCompactLook);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(6);
  auto addLabel = [&](int index, const char* caption) { return AddInputLabel(this, lblInput, index, caption); };

  const char* boxCaptions[] = {nullptr, "Hydrograph Print Precision:", "Minimum Hydrograph Display Flow:",
                               "Print Time Increment:"};
  for (int i = 1; i <= 3; ++i) {
    grid->addWidget(addLabel(i, boxCaptions[i]), i - 1, 0);
    // At most 10 characters: a longer value would push the codes out of their columns.
    QLineEdit* box = AddEntryBox(this, txtInp, i, 10);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(DigitsWidth(box, 10, 16));
    grid->addWidget(box, i - 1, 1, 1, 2, Qt::AlignLeft);
    if (i >= 2) grid->addWidget(AddUnitLabel(this, lblInUnit, i), i - 1, 3, 1, 2, Qt::AlignLeft);
  }
  lblInUnit[3]->setText("hr");

  grid->setRowMinimumHeight(3, 10);
  lblStatic[1] = new QLabel("Sub-Area", this);
  lblStatic[2] = new QLabel("Reach", this);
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
      auto* group = new QButtonGroup(this);  // each Yes/No pair is its own group
      for (int k = 0; k < 2; ++k) {
        auto* o = new QRadioButton(k == 0 ? "Yes" : "No", this);
        o->setObjectName(QString("Opt%1_%2").arg(side).arg(yes + k));
        group->addButton(o);
        opts[yes + k] = o;
        grid->addWidget(o, row, 2 * side - 1 + k);
        if (side == 1) o->installEventFilter(this);
      }
    }
    if (r.code == kPeakSummaryCode) {
      // The peak summary codes are kept in the record but never offered.
      l->setVisible(false);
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
  outer->addLayout(HelpAndButtonsRow(this, helpArea, "  No Changes  (Close)", "Accept Changes   (Close)",
                                     kCompactLook, cmdCancel, cmdFinished));

  connect(cmdFinished, &QPushButton::clicked, this, &frmGlobal::cmdFinished_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmGlobal::cmdCancel_Click);
  setFixedSize(sizeHint());
}

void frmGlobal::Form_Load() {
  const Session& s = session();
  lblInUnit[2]->setText(ToQ(s.UnitLabels.FlowUnit));
  SetEntryCaption(this, "Global Output");
  ResetEntryHelp(kHelpCode, txtHelp);

  GlobalOutput g = ReadGlobalOutput(s.TempFile[kGlobal]);
  txtInp[1]->setText(ToQ(g.precision));
  txtInp[2]->setText(ToQ(g.minimumFlow));
  txtInp[3]->setText(ToQ(g.timeIncrement));
  for (int c = 0; c < kGlobalCodes; ++c) {
    int yes = kYesOption[c];
    (g.subArea[c] ? Opt1[yes] : Opt1[yes + 1])->setChecked(true);
    (g.reach[c] ? Opt2[yes] : Opt2[yes + 1])->setChecked(true);
  }
}

void frmGlobal::ValidateGlobalField(int& index) {
  auto it = txtInp.find(index);
  if (it == txtInp.end()) return;
  GlobalFieldCheck r = CheckGlobalField(index, FromQ(it->second->text()));
  SetBackColor(it->second, r.colour);
  if (!r.ok) --index;
}

bool frmGlobal::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    bool confirm = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab;
    for (auto& [i, box] : txtInp) {
      if (box != watched || !confirm) continue;
      int index = i;
      ValidateGlobalField(index);
      txtInp[index % 3 + 1]->setFocus();  // refused: the same box; accepted: the next
      return true;                        // the key itself is dropped
    }
  } else if (event->type() == QEvent::FocusIn) {
    for (auto& [i, o] : Opt1)
      if (o == watched) txtInp[1]->setFocus();
  } else if (int i = ClickedCaption(watched, event, lblHeader, lblInput); i >= 0) {
    ToggleEntryHelp(kHelpCode, i, txtHelp);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmGlobal::cmdFinished_Click() {
  GlobalOutput g;
  g.precision = FromQ(txtInp[1]->text());
  g.minimumFlow = FromQ(txtInp[2]->text());
  g.timeIncrement = FromQ(txtInp[3]->text());
  for (int c = 0; c < kGlobalCodes; ++c) {
    g.subArea[c] = Opt1[kYesOption[c]]->isChecked();
    g.reach[c] = Opt2[kYesOption[c]]->isChecked();
  }
  const std::string& file = session().TempFile[kGlobal];
  if (SectionWritten(WriteGlobalOutput(file, g), file)) close();
}

void frmGlobal::cmdCancel_Click() { close(); }

}  // namespace syl
