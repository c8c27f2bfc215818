#include "sections/network/frmReaches.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "toolkit/Session.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "sections/network/Reach.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/Globsubs.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Stream Reach";
constexpr const char* kHelpCode = "RC";
constexpr int kMaxName = 10;

// The identifier boxes and the visible text boxes, by field.
constexpr int kIdentifierBoxes[] = {1, 2, 3, 4, 14, 15};
constexpr int kTextBoxes[] = {5, 6, 7, 16, 17, 18};

bool IsIdentifierBox(int index) {
  for (int i : kIdentifierBoxes)
    if (i == index) return true;
  return false;
}

}  // namespace

frmReaches::frmReaches(QWidget* parent) : EntryWindow("frmReaches", kReach, kCaption, kHelpCode, parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  buildControls();
}

void frmReaches::buildControls() {
  QVBoxLayout* outer = beginFrame("Stream Reach:");

  auto addLabel = [&](int index, const char* caption) { return addInputLabel(index, caption); };
  auto addUnit = [&](int index) { return addUnitLabel(index, "cu m/sec/sq km"); };
  auto addBox = [&](int index) {
    QLineEdit* box = addEntryBox(txtInp, index, kMaxName);
    box->setFixedWidth(DigitsWidth(box, 10));
    SetBackColor(box, Colour::White);
    return box;
  };
  auto addCombo = [&](int index) {
    auto* box = cmbInp.add(index, new IdentifierBox(this, QString("cmbInp_%1").arg(index), kMaxName));
    box->setFixedWidth(DigitsWidth(box, 10) + 24);
    return box;
  };

  auto* body = new QHBoxLayout;
  body->setSpacing(18);

  // Left column: identifiers, lengths and base flow, the help box below them.
  auto* left = new QVBoxLayout;
  auto* leftGrid = new QGridLayout;
  leftGrid->setHorizontalSpacing(8);
  leftGrid->setVerticalSpacing(8);
  const char* leftCaptions[] = {"Stream Reach Identifier:", "Stream Receiving  Reach Identifier:",
                                "Reach Cross Section   Identifier:", "Reach Structure Identifier:",
                                "Reach Channel Length:", "Reach Valley Length:", "Constant Base Flow:"};
  for (int i = 1; i <= 7; ++i) {
    leftGrid->addWidget(addLabel(i, leftCaptions[i - 1]), i - 1, 0);
    QWidget* box = i <= 4 ? static_cast<QWidget*>(addCombo(i)) : static_cast<QWidget*>(addBox(i));
    leftGrid->addWidget(box, i - 1, 1, Qt::AlignLeft);
    if (i >= 5) leftGrid->addWidget(addUnit(i), i - 1, 2);
  }
  leftGrid->setColumnMinimumWidth(2, lblInUnit[7]->minimumWidth());
  left->addLayout(leftGrid);
  addHelpBelow(left, 150);
  body->addLayout(left);

  // Between the columns: the Delete button at the top.
  auto* middle = new QVBoxLayout;
  // The caption's blanks wrapped it in a narrow button; on one line they are closed up.
  cmdDelCur = new QPushButton(QString("    Delete      Reach").simplified(), this);
  cmdDelCur->setObjectName("cmdDelCur");
  cmdDelCur->setAutoDefault(false);
  cmdDelCur->setMinimumHeight(32);
  cmdDelCur->setMinimumWidth(cmdDelCur->fontMetrics().horizontalAdvance(cmdDelCur->text()) + 32);
  middle->addWidget(cmdDelCur);
  middle->addStretch();
  body->addLayout(middle);

  // Right column: the output codes above a dotted line, the split flow below it.
  auto* right = new QVBoxLayout;
  right->setSpacing(8);
  auto* codeGrid = new QGridLayout;
  codeGrid->setHorizontalSpacing(8);
  codeGrid->setVerticalSpacing(6);
  auto* hiddenSet = new QButtonGroup(this);  // groups 4 and 6: one exclusive set of six choices
  const char* choiceCaptions[] = {"Yes", "No", "Blank"};
  int codeRow = 0;
  for (int g = 1; g <= 6; ++g) {
    QFrame* frame = nullptr;
    QButtonGroup* set = hiddenSet;
    if (g != 4 && g != 6) {
      frame = new QFrame(this);
      frame->setObjectName(QString("fraCode_%1").arg(g));
      frame->setFrameShape(QFrame::StyledPanel);
      fraCode.add(g, frame);
      set = new QButtonGroup(frame);
    }
    auto* row = frame ? new QHBoxLayout(frame) : nullptr;
    if (row) row->setContentsMargins(8, 2, 8, 2);
    for (int k = 0; k < 3; ++k) {
      int index = 3 * g - 2 + k;
      auto* o = new QRadioButton(choiceCaptions[k], frame ? static_cast<QWidget*>(frame) : this);
      o->setObjectName(QString("Opt1_%1").arg(index));
      o->setFocusPolicy(Qt::ClickFocus);
      set->addButton(o);
      Opt1.add(index, o);
      if (row) {
        row->addWidget(o);
      } else {
        o->setVisible(false);
      }
    }
    if (g == 3) frame->setVisible(false);
    if (g == 1 || g == 2 || g == 5) {
      const char* caption = g == 1   ? "Reach Peak Output Code:"
                            : g == 2 ? "Reach Hydrograph Output Code:"
                                     : "Reach Hydrograph File Code:";
      codeGrid->addWidget(addLabel(7 + g, caption), codeRow, 0);
      codeGrid->addWidget(frame, codeRow, 1, Qt::AlignLeft);
      ++codeRow;
    }
  }
  right->addLayout(codeGrid);

  auto* dotted = new QLabel(this);
  dotted->setObjectName("linDotted");
  dotted->setFixedHeight(4);
  dotted->setStyleSheet("border-top: 2px dotted #606060;");
  right->addSpacing(4);
  right->addWidget(dotted);
  right->addSpacing(4);

  auto* splitGrid = new QGridLayout;
  splitGrid->setHorizontalSpacing(8);
  splitGrid->setVerticalSpacing(8);
  const char* splitCaptions[] = {"Split Flow Reach Identifier:", "Split Flow Cross Section Identifier:",
                                 "Starting Split Flow:", "Ending Split Flow:", "Split Flow Drainage Area:"};
  for (int i = 14; i <= 18; ++i) {
    splitGrid->addWidget(addLabel(i, splitCaptions[i - 14]), i - 14, 0);
    QWidget* box = i <= 15 ? static_cast<QWidget*>(addCombo(i)) : static_cast<QWidget*>(addBox(i));
    splitGrid->addWidget(box, i - 14, 1, Qt::AlignLeft);
    if (i == 16 || i == 17) splitGrid->addWidget(addUnit(i), i - 14, 2);
  }
  splitGrid->setColumnMinimumWidth(2, lblInUnit[16]->minimumWidth());
  right->addLayout(splitGrid);
  right->addStretch();

  // The reach loss values pass through in two boxes that are never shown.
  for (int i : {19, 20}) addBox(i)->setVisible(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  addCloseButtons(buttons, "     No Changes   (Close)", "Accept Changes   (Close)");
  right->addLayout(buttons);
  body->addLayout(right);
  outer->addLayout(body);

  // The Tab key follows the Enter order.
  setTabChain({cmbInp[1], cmbInp[2], cmbInp[3], cmbInp[4], txtInp[5], txtInp[6], txtInp[7], cmbInp[14], cmbInp[15],
               txtInp[16], txtInp[17], txtInp[18], cmdDelCur, cmdCancel, cmdFinished});

  connect(cmdDelCur, &QPushButton::clicked, this, &frmReaches::cmdDelCur_Click);
  RouteRecordControls(this, router());
  finishFrame();
}

void frmReaches::Form_Load() {
  Session& s = session();
  loadFrame();
  lblInUnit[5]->setText(ToQ(s.UnitLabels.LengthUnit));
  lblInUnit[6]->setText(ToQ(s.UnitLabels.LengthUnit));
  lblInUnit[7]->setText(ToQ(s.UnitLabels.UnitPeakUnit));
  lblInUnit[16]->setText(ToQ(s.UnitLabels.FlowUnit));
  lblInUnit[17]->setText(ToQ(s.UnitLabels.FlowUnit));

  ReadReachSection(sectionFile(), store_);
  current_ = kNotChosen;

  // Each list read and sorted once: the reach list is the receiving-reach list without "OUTLET".
  NameList receiving, crossSections, structures;
  loadReachList(receiving, false);
  loadCrossSectionList(crossSections);
  loadStructureList(structures);
  SortNames(receiving);
  SortNames(crossSections);
  NameList reaches = receiving;
  const auto outlet = std::find_if(reaches.begin(), reaches.end(),
                                   [](const std::string& name) { return ToUpper(Trim(name)) == "OUTLET"; });
  if (outlet != reaches.end()) reaches.erase(outlet);
  cmbInp[1]->setSortedList(std::move(reaches));
  cmbInp[2]->setSortedList(receiving);
  cmbInp[14]->setSortedList(std::move(receiving));
  cmbInp[3]->setSortedList(crossSections);
  cmbInp[15]->setSortedList(std::move(crossSections));
  cmbInp[4]->setList(structures);

  for (int g : {1, 2, 3, 5, 6}) ChooseGroup(g, ' ');
}

char frmReaches::GroupCode(int g) const {
  const char codes[] = {'Y', 'N', ' '};
  for (int k = 0; k < 3; ++k)
    if (Opt1.at(3 * g - 2 + k)->isChecked()) return codes[k];
  return 0;
}

void frmReaches::ChooseGroup(int g, char code) {
  int k = code == 'Y' ? 0 : code == 'N' ? 1 : 2;
  Opt1[3 * g - 2 + k]->setChecked(true);
}

std::string frmReaches::FieldText(int index) const {
  if (IdentifierBox* box = cmbInp.find(index)) return box->accepted();
  return FromQ(txtInp[index]->text());
}

void frmReaches::ClearReachBoxes() {
  for (int f : {5, 6, 7, 16, 17, 18, 19, 20}) txtInp[f]->clear();
  for (int f : {2, 3, 4, 14, 15}) cmbInp[f]->setAccepted("");
  for (int g : {1, 2, 3, 5}) ChooseGroup(g, ' ');
}

void frmReaches::StoreReach() {
  if (current_ <= 0) return;
  int k = current_;
  for (int f = ReachField::Receiving; f <= ReachField::BaseFlow; ++f) store_.SetField(f, k, FieldText(f));
  // Every code group with a choice gives its code, the hidden ones included; a group without
  // one (group 4 once group 6 has a choice) leaves its code as read.
  for (int g = 1; g <= 6; ++g)
    if (char c = GroupCode(g)) {
      const int f = ReachField::PeakCode + g - 1;
      store_.SetField(f, k, StoredCode(c, store_.Field(f, k)));
    }
  for (int f = ReachField::SplitReach; f <= ReachField::LossStorage; ++f) store_.SetField(f, k, FieldText(f));
}

void frmReaches::ShowReach(int k) {
  // Boxes 2-7 and 14-18 show the reach's fields in white; 19 and 20 pass through unseen.
  for (int f : {2, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20}) {
    const std::string_view text = store_.Field(f, k);
    if (IdentifierBox* box = cmbInp.find(f)) {
      box->setAccepted(text);
      box->setColour(Colour::White);
    } else {
      txtInp[f]->setText(ToQ(text));
      if (f <= ReachField::SplitDrainageArea) SetBackColor(txtInp[f], Colour::White);
    }
    if (f == ReachField::BaseFlow) {
      // The code groups, in order: group 6's choice clears group 4's (one exclusive set).
      for (int g = 1; g <= 6; ++g) {
        const std::string_view code = store_.Field(ReachField::PeakCode + g - 1, k);
        char c = code.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(code[0])));
        if (c == 'Y' || c == 'N' || c == ' ') ChooseGroup(g, c);
      }
    }
  }
  current_ = k;
}

void frmReaches::CheckReachEntry(int& index) {
  if (index < 1 || index > 18 || (!txtInp.contains(index) && !cmbInp.contains(index))) return;
  ReachCheckContext ctx;
  ctx.englishUnits = session().EnglishUnits;
  ctx.noReach = current_ == kNoReach;
  ctx.splitCrossSection = FieldText(15);
  ctx.startSplitFlow = FieldText(16);
  ctx.endSplitFlow = FieldText(17);
  int colour = ReachEntryColour(index, FieldText(index), ctx);
  if (IdentifierBox* box = cmbInp.find(index))
    box->setColour(colour);
  else
    SetBackColor(txtInp[index], colour);
  if (colour == Colour::Red) --index;
}

void frmReaches::MoveToNextReachField(int& index, int& keyAscii) {
  if (index < 1 || index > 18 || (keyAscii != 13 && keyAscii != 9)) return;
  int next = index + 1;
  if (next == 8) next = 14;
  if (next > 18) next = 1;
  if (IsIdentifierBox(next)) {
    cmbInp[next]->setFocus(Qt::TabFocusReason);
  } else {
    txtInp[next]->setFocus(Qt::TabFocusReason);
  }
  index = next;
  keyAscii = 0;
}

void frmReaches::cmbInp_GotFocus(int index) {
  cmbInp[index]->enter();
}

void frmReaches::cmbInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter) return;
  cmbInp_LostFocus(index);
  MoveToNextReachField(index, keyAscii);
}

void frmReaches::cmbInp_LostFocus(int& index) {
  IdentifierBox* box = cmbInp[index];
  const std::string text = box->leave();

  if (!Trim(text).empty()) {
    if (index == 2 || index == 14) {
      cmbInp[2]->addToList(text);
      cmbInp[14]->addToList(text);
    } else if (index == 3 || index == 15) {
      cmbInp[3]->addToList(text);
      cmbInp[15]->addToList(text);
    } else if (index == 4) {
      cmbInp[4]->addToList(text);
    }
  }

  if (index == 1) {
    StoreReach();
    const std::string key = ToUpper(Trim(text));
    const int found = store_.FindIdentifier(ReachField::Identifier, text);
    if (found > 0) {
      ShowReach(found);
    } else if (!key.empty() && key != "OUTLET") {
      box->addToList(text);
      int k = store_.AddRecord();
      store_.SetField(ReachField::Identifier, k, text);
      ClearReachBoxes();
      current_ = k;
    } else {
      // The outlet is no reach of its own, and an empty name chooses none.
      box->setEditText(QString());
      current_ = kNoReach;
    }
    box->setAccepted(box->text());
  }
  CheckReachEntry(index);
}

void frmReaches::txtInp_KeyPress(int index, int& keyAscii) { MoveToNextReachField(index, keyAscii); }

void frmReaches::txtInp_LostFocus(int index) {
  if (index <= 18) CheckReachEntry(index);
}

// The choices never keep the focus: it passes to the split-flow reach box once the click
// that chose is done.
void frmReaches::opt1_GotFocus(int) { router().handOffFocus(cmbInp[14]); }

void frmReaches::opt1_MouseDown(int index) { Opt1[index]->setChecked(true); }

void frmReaches::cmdDelCur_Click() {
  IdentifierBox* box = cmbInp[1];
  if (!Trim(box->text()).empty() &&
      MsgBox("Delete Current Reach ?", MsgButtons::YesNo, MsgIcon::Question, kCaption) == MsgResult::Yes) {
    box->removeShownFromList();
    if (current_ > 0) store_.RemoveRecord(current_);
    current_ = kNoReach;
    for (int f : kIdentifierBoxes) cmbInp[f]->setAccepted("");
    ClearReachBoxes();
  }
  box->setFocus(Qt::OtherFocusReason);
}

bool frmReaches::writeSection(const std::string& file) {
  StoreReach();
  return WriteReachSection(file, store_);
}

}  // namespace syl
