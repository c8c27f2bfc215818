#include "controller/frmVerification.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "controller/Session.h"
#include "controller/Verification.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "toolkit/HelpBox.h"
#include "toolkit/HelpList.h"

namespace syl {

namespace {

constexpr const char* kHelpCode = "VE";

struct Item {
  int flag;
  const char* caption;
};

// The visible boxes, column by column; every other flag has a hidden box.
const std::vector<std::vector<Item>> kColumns = {
    {{2, "Dimensionless Unit  Hydrograph Read"},
     {4, "Global Output Read"},
     {5, "Input Hydrographs Read"},
     {6, "Rainfall Distributions Read"},
     {7, "Runoff Curve Numbers Read"},
     {8, "Stream Cross Sections Read"},
     {9, "Stream Reaches Read"},
     {10, "Storm Analysis Read"},
     {11, "Structure Ratings Read"},
     {12, "Sub-Areas Read"}},
    {{14, "Sylvanor Run Identifier Read"},
     {15, "Verification  Read"},
     {21, "Storms and Rain Gage Combinations"},
     {22, "Sub-Area Tc Computations"},
     {23, "Sub-Area CN Computations"},
     {26, "Cross Section Rating Table"},
     {27, "Array Indexes / Reference Identifiers"},
     {28, "Rainfall Distributions Used"}},
    {{29, "Reservoir Emptying Time"},
     {31, "Upstream Reach Components"},
     {32, "Number of Hydrographs"},
     {33, "Watershed  Analysis Steps"},
     {34, "Non-circular Reach Flow Path"},
     {36, "Hydrograph Generation"},
     {37, "Hydrograph Channel Routing"},
     {38, "Hydrograph Structure Routing"},
     {39, "Hydrograph Addition"},
     {40, "Hydrograph Flow Splitting"}},
};

}  // namespace

frmVerification::frmVerification(QWidget* parent) : QWidget(parent) {
  setObjectName("frmVerification");
  buildControls();
  Form_Load();
}

void frmVerification::buildControls() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(14, 10, 14, 12);
  outer->setSpacing(10);

  lblHeader = new QLabel("Verification:", this);
  lblHeader->setObjectName("lblHeader");
  QFont hf = lblHeader->font();
  hf.setPointSize(hf.pointSize() + 4);
  hf.setBold(true);
  lblHeader->setFont(hf);
  lblHeader->setStyleSheet("color: #0000c0;");
  lblHeader->installEventFilter(this);
  outer->addWidget(lblHeader);

  auto* columns = new QHBoxLayout;
  columns->setSpacing(28);
  for (const auto& column : kColumns) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(5);
    auto* yes = new QLabel("Yes", this);
    QFont yf = yes->font();
    yf.setBold(true);
    yes->setFont(yf);
    grid->addWidget(yes, 0, 1, Qt::AlignHCenter);
    int row = 1;
    for (const Item& item : column) {
      auto* label = new QLabel(item.caption, this);
      label->setObjectName(QString("lblInput_%1").arg(item.flag));
      label->installEventFilter(this);
      lblInput[item.flag] = label;
      auto* box = new QCheckBox(this);
      box->setObjectName(QString("Check1_%1").arg(item.flag));
      Check1[item.flag] = box;
      label->setBuddy(box);
      grid->addWidget(label, row, 0);
      grid->addWidget(box, row, 1, Qt::AlignHCenter);
      ++row;
    }
    grid->setRowStretch(row, 1);
    columns->addLayout(grid);
  }
  outer->addLayout(columns);

  // Flags without a caption: hidden boxes that carry the flag from the file back to it.
  for (int i = 1; i <= kVerificationFlagCount; ++i) {
    if (Check1.count(i)) continue;
    auto* box = new QCheckBox(this);
    box->setObjectName(QString("Check1_%1").arg(i));
    box->setVisible(false);
    Check1[i] = box;
  }

  auto* bottom = new QHBoxLayout;
  auto* helpArea = new QWidget(this);
  helpArea->setFixedSize(440, 130);
  txtHelp = new QTextEdit(helpArea);
  txtHelp->setObjectName("txtHelp");
  txtHelp->setReadOnly(true);
  txtHelp->setGeometry(0, 0, 440, 130);
  QPalette hp = txtHelp->palette();
  hp.setColor(QPalette::Base, QColor(255, 255, 192));
  txtHelp->setPalette(hp);
  txtHelp->setVisible(false);
  bottom->addWidget(helpArea, 0, Qt::AlignBottom);
  bottom->addStretch();

  auto* buttons = new QVBoxLayout;
  buttons->addStretch();
  cmdCancel = new QPushButton("     No Changes   (Close)", this);
  cmdCancel->setObjectName("cmdCancel");
  cmdFinished = new QPushButton("Accept Changes  (Close)", this);
  cmdFinished->setObjectName("cmdFinished");
  for (QPushButton* b : {cmdCancel, cmdFinished}) {
    b->setAutoDefault(false);
    b->setMinimumWidth(190);
    buttons->addWidget(b);
  }
  bottom->addLayout(buttons);
  outer->addLayout(bottom);

  connect(cmdFinished, &QPushButton::clicked, this, &frmVerification::cmdFinished_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmVerification::cmdCancel_Click);
  setFixedSize(sizeHint());
}

void frmVerification::Form_Load() {
  const Session& s = session();
  setWindowTitle(ToQ(std::string("Verification").substr(0, 12) + "   Current File - " + s.InputFileName));
  HelpKey = kHelpCode;
  HelpTopic = kNoHelpTopic;
  VerificationFlags v = ReadVerification(s.TempFile[kVerif]);
  for (auto& [i, box] : Check1) box->setChecked(v.flag[i]);
  HideHelp(txtHelp);
}

bool frmVerification::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == lblHeader) {
      labelClicked(0);
      return true;
    }
    for (auto& [i, l] : lblInput) {
      if (l == watched) {
        labelClicked(i);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmVerification::labelClicked(int index) {
  HelpKey = kHelpCode;  // another open window may have changed it
  ToggleHelp(index, txtHelp, HelpKey);
}

void frmVerification::cmdFinished_Click() {
  VerificationFlags v;
  for (auto& [i, box] : Check1) v.flag[i] = box->isChecked();
  Session& s = session();
  if (!WriteVerification(s.TempFile[kVerif], v)) {
    // The choices stay in the window, and the session is not marked changed.
    MsgBox("Unable to write file: " + s.TempFile[kVerif], MsgButtons::OK, MsgIcon::Warning, "Sylvanor System");
    return;
  }
  s.DataChanged = true;
  close();
}

void frmVerification::cmdCancel_Click() { close(); }

}  // namespace syl
