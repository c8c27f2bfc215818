/*
 * Shows the verification flags as check boxes and carries them between the file and the window.
 * buildControls makes a box, visible or hidden, for each flag number from 1 to
 * kVerificationFlagCount. Form_Load sets the boxes from the file, and Entered gathers them again
 * for the question before accepting and for the write. Both also use kept_ and lead_, which the
 * load fills, so Form_Load has to run first.
 */
#include "controller/frmVerification.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "toolkit/Session.h"
#include "controller/Verification.h"
#include "platform/Text.h"
#include "toolkit/EntryWindow.h"

namespace syl {

namespace {

constexpr const char* kHelpCode = "VE";

struct Item {
  // The number is both the key in Check1 and the index into VerificationFlags::flag, so it must
  // lie within 1 to kVerificationFlagCount and stand only once in the table.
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

frmVerification::frmVerification(QWidget* parent)
    : EntryWindow("frmVerification", kVerif, "Verification", kHelpCode, parent) {
  buildControls();
}

void frmVerification::buildControls() {
  QVBoxLayout* outer = beginFrame("Verification:", kCompactLook);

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
      QLabel* label = addInputLabel(item.flag, item.caption);
      auto* box = new QCheckBox(this);
      box->setObjectName(QString("Check1_%1").arg(item.flag));
      Check1.add(item.flag, box);
      label->setBuddy(box);
      grid->addWidget(label, row, 0);
      grid->addWidget(box, row, 1, Qt::AlignHCenter);
      ++row;
    }
    // The empty row below the last box takes the spare height, so the column of eight boxes lines
    // up at the top with the columns of ten.
    grid->setRowStretch(row, 1);
    columns->addLayout(grid);
  }
  outer->addLayout(columns);

  // Flags without a caption: hidden boxes that carry the flag from the file back to it.
  for (int i = 1; i <= kVerificationFlagCount; ++i) {
    // Flag 2 has its box from the columns and is passed over; flag 3 has none and gets a hidden
    // one. Without that box Entered would leave flag 3 at its default, and the value read from the
    // file would not reach the write.
    if (Check1.contains(i)) continue;
    auto* box = new QCheckBox(this);
    box->setObjectName(QString("Check1_%1").arg(i));
    box->setVisible(false);
    Check1.add(i, box);
  }

  QWidget* helpArea = MakeHelpArea(this, 440, 130, txtHelp);
  outer->addLayout(helpAndButtons(helpArea, "     No Changes   (Close)", "Accept Changes  (Close)"));
  finishFrame();
}

void frmVerification::Form_Load() {
  const Session& s = session();
  loadFrame();
  VerificationFlags v = ReadVerification(s.TempFile[kVerif], &kept_, &lead_);
  for (auto& [i, box] : Check1) box->setChecked(v.flag[i]);
}

// A hidden box keeps its check mark like a visible one, so the flags without a caption come back
// here as they were loaded.
VerificationFlags frmVerification::Entered() {
  VerificationFlags v;
  for (auto& [i, box] : Check1) v.flag[i] = box->isChecked();
  return v;
}

std::string frmVerification::acceptQuestion() { return VerificationTextLeftOut(kept_.get(), Entered(), &lead_); }

bool frmVerification::writeSection(const std::string& file) { return WriteVerification(file, Entered(), kept_.get(), &lead_); }

}  // namespace syl
