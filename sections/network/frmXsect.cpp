#include "sections/network/frmXsect.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "toolkit/Session.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "sections/network/CrossSection.h"
#include "toolkit/Globsubs.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/TableGrid.h"
#include "toolkit/TableGrid_qt.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Stream Cross Section";
constexpr const char* kHelpCode = "XS";
constexpr int kMaxText = 10;
constexpr int kKeyBox = 6;
constexpr int kLastBox = 10;

constexpr RatingWindowSpec kSpec{.lastRecordBox = 3,
                                 .keyBox = kKeyBox,
                                 .lastBox = kLastBox,
                                 .plotType = kPlotCrossSection,
                                 .plotColumns = 4,
                                 .title = kCaption,
                                 .deleteRowMessage = "Delete Cross Section Rating Row ?"};

}  // namespace

frmXsect::frmXsect(QWidget* parent) : RatingWindow("frmXsect", kXsect, kCaption, kHelpCode, kSpec, parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  buildControls();
}

void frmXsect::buildControls() {
  QVBoxLayout* outer = beginFrame("Stream Cross Section:");
  const char* widestUnit = "cu m/sec";
  auto addBox = [&](int index) { return addRatingBox(index); };

  // The cross section: identifier with the delete button beside it, bankfull and low ground.
  auto* top = new QGridLayout;
  top->setHorizontalSpacing(8);
  top->setVerticalSpacing(8);
  top->addWidget(addInputLabel(1, "Cross Section Identifier:"), 0, 0);
  auto* combo = cmbInp.add(1, new IdentifierBox(this, "cmbInp_1", kMaxText));
  combo->setFixedWidth(DigitsWidth(combo, 10) + 24);
  top->addWidget(combo, 0, 1, Qt::AlignLeft);
  top->addWidget(addInputLabel(2, "Bankfull Elevation:"), 1, 0);
  top->addWidget(addBox(2), 1, 1, Qt::AlignLeft);
  top->addWidget(addUnitLabel(2, widestUnit), 1, 2);
  top->addWidget(addInputLabel(3, "Low Ground Elevation:"), 2, 0);
  top->addWidget(addBox(3), 2, 1, Qt::AlignLeft);
  top->addWidget(addUnitLabel(3, widestUnit), 2, 2);
  top->addWidget(makeDeleteButton("      Delete       Cross Section", 24), 0, 3, Qt::AlignLeft);
  top->setColumnStretch(4, 1);
  outer->addLayout(top);

  addSeparator(outer);

  // Below the line: the rating boxes on the left, the grid on the right.
  auto* body = new QHBoxLayout;
  body->setSpacing(18);
  auto* left = new QVBoxLayout;
  lblComment1 =
      makeComment(1, "Repeat following variables for each cross section rating point in the Cross Section Identifier");
  left->addWidget(lblComment1);
  auto* rating = new QGridLayout;
  rating->setHorizontalSpacing(8);
  rating->setVerticalSpacing(8);
  const char* captions[] = {"Cross Section Elevation:", "Cross Section Discharge:", "Cross Section End Area:",
                            "Cross Section Top Width:", "Cross Section E.G. Slope:"};
  for (int i = kKeyBox; i <= kLastBox; ++i) {
    rating->addWidget(addInputLabel(i, captions[i - kKeyBox]), i - kKeyBox, 0);
    rating->addWidget(addBox(i), i - kKeyBox, 1, Qt::AlignLeft);
    if (i != kLastBox) rating->addWidget(addUnitLabel(i, widestUnit), i - kKeyBox, 2);
  }
  rating->setColumnMinimumWidth(2, lblInUnit[kKeyBox]->minimumWidth());
  left->addLayout(rating);
  left->addSpacing(6);
  txtHelp = MakeHelpBox(this, 130);
  left->addWidget(txtHelp);
  left->addStretch();
  body->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  lblComment2 = makeComment(2, "Click row in grid to edit previously entered data. RIGHT click to delete row.");
  right->addWidget(lblComment2);
  QTableWidget* table = makeGrid({"Elevation", "Discharge", "End Area", "Top Width", "E.G. Slope"}, 850 / 15 + 14, 30);
  lblComment2->setFixedWidth(table->width());
  right->addWidget(table);
  right->addWidget(makePlotButton(), 0, Qt::AlignHCenter);
  right->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* closing = new QVBoxLayout;
  addCloseButtons(closing, "    No Changes  (Close)", "Accept Changes  (Close)");
  buttons->addLayout(closing);
  right->addLayout(buttons);
  body->addLayout(right);
  outer->addLayout(body);

  routeRatingControls();
  finishFrame();
}

void frmXsect::Form_Load() {
  const Session& s = session();
  loadFrame();
  for (int i : {2, 3, 6, 9}) lblInUnit[i]->setText(ToQ(s.UnitLabels.LengthUnit));
  lblInUnit[7]->setText(ToQ(s.UnitLabels.FlowUnit));
  lblInUnit[8]->setText(ToQ(s.UnitLabels.SmallAreaUnit));

  ReadCrossSectionSection(sectionFile(), store_);
  store_.RecCurrent = 0;
  resetGrid();
  NameList names;
  loadCrossSectionList(names);
  cmbInp[1]->setList(names);
  current_ = 0;
  identifier_.clear();
}

void frmXsect::ShowCrossSection(int k) {
  setBox(2, store_.Field(CrossSectionField::Bankfull, k));
  setBox(3, store_.Field(CrossSectionField::LowGround, k));
  ShowRatingRows(k);
}

void frmXsect::StoreCrossSection() {
  const int k = store_.RecCurrent;
  if (k > 0) {
    // The carried fields 4 and 5 stay as the record holds them.
    store_.Field(CrossSectionField::Identifier, k) = identifier_;
    store_.Field(CrossSectionField::Bankfull, k) = FromQ(txtInp[2]->text());
    store_.Field(CrossSectionField::LowGround, k) = FromQ(txtInp[3]->text());
  }
  StoreRatingRows(current_);
}

void frmXsect::CheckCrossSectionEntry(int& index) {
  const int box = index;
  const std::string text = box == 1 ? identifier_ : FromQ(txtInp[box]->text());
  const auto check = CheckCrossSectionBox(box, text, {current_ > 0, g_.GridRow});
  if (check) {
    bool accepted = check->accepted;
    if (const int col = EnterRatingValue(box, text, accepted, current_ > 0)) {
      QtGrid q = grid();
      // Discharge, end area and top width rise strictly with the elevation; the cell keeps the
      // text even when it is out of order.
      if (box < kLastBox && g_.GridRow > 1) {
        const std::string next = q.Text(g_.GridRow + 1, col);
        accepted = RatingValueInOrder(text, q.Text(g_.GridRow - 1, col),
                                      g_.GridRow < g_.GridRowCount ? &next : nullptr);
      }
    }

    int colour = Colour::Cyan;
    if (!accepted) {
      colour = Colour::Red;
      --index;
    } else if (box == kLastBox && g_.GridRow == 1) {
      // The first row's slope takes its colour from the usual range, and the first Enter on it
      // keeps the focus (a blank slope keeps it on every Enter).
      colour = check->colour;
      if (BackColor(txtInp[box]) == Colour::White) --index;
    }
    if (box == 1)
      cmbInp[1]->setColour(colour);
    else
      SetBackColor(txtInp[box], colour);
  }
  ShowPlotWhenRows();
}

void frmXsect::cmbInp_LostFocus(int) {
  IdentifierBox* box = cmbInp[1];
  const std::string text = box->leave();
  StoreCrossSection();

  current_ = store_.FindIdentifier(CrossSectionField::Identifier, text);

  if (current_ > 0) {
    ShowCrossSection(current_);
  } else {
    HidePlot();
    if (!text.empty()) {
      box->addToList(text);
      current_ = store_.AddRecord();
      for (int i = 2; i <= 9; ++i)
        if (txtInp.contains(i)) setBox(i, std::string());
      QtGrid q = grid();
      ClearTableGrid(q, g_);
      g_.GridRow = 0;
    }
  }
  identifier_ = text;
  int one = 1;
  CheckCrossSectionEntry(one);
  store_.RecCurrent = current_;
}

void frmXsect::cmdDelCur_Click() {
  if (!IsBlankText(cmbInp[1]->text())) {
    if (MsgBox("Delete Current Cross Section ?", MsgButtons::YesNo, MsgIcon::Question, kCaption) == MsgResult::Yes) {
      cmbInp[1]->removeShownFromList();
      if (current_ > 0) {
        store_.RemoveRecordEntries(current_);
        for (int f = CrossSectionField::Bankfull; f <= CrossSectionField::Carried2; ++f) store_.Field(f, current_).clear();
      }
      identifier_.clear();
      for (int i : {2, 3}) txtInp[i]->clear();
      QtGrid q = grid();
      ClearTableGrid(q, g_);
      cmbInp[1]->setAccepted(std::string());
    }
    HidePlot();
  }
  cmbInp[1]->setFocus(Qt::OtherFocusReason);
}

void frmXsect::CmdPlot_Click() {
  if (current_ > 0) StoreCrossSection();
  DisplayRatingPlot(current_);
}

bool frmXsect::writeSection(const std::string& file) {
  StoreCrossSection();
  return WriteCrossSectionSection(file, store_);
}

}  // namespace syl
