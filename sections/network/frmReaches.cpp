#include "sections/network/frmReaches.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cctype>
#include <iterator>

#include "controller/Session.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "sections/network/Reach.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/Globsubs.h"
#include "toolkit/IdentifierLists_qt.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Stream Reach";
constexpr const char* kHelpCode = "RC";
constexpr int kMaxName = 10;

// The identifier boxes and the visible text boxes, by field.
constexpr int kIdentifierBoxes[] = {1, 2, 3, 4, 14, 15};
constexpr int kTextBoxes[] = {5, 6, 7, 16, 17, 18};
// The code groups the window shows; groups 3, 4 and 6 are kept hidden.
constexpr int kShownGroups[] = {1, 2, 5};

bool IsIdentifierBox(int index) {
  for (int i : kIdentifierBoxes)
    if (i == index) return true;
  return false;
}

// The character code of a key press: 13 for Enter, 9 for Tab, else the typed character.
int KeyAscii(const QKeyEvent* key) {
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return 13;
  if (key->key() == Qt::Key_Tab) return 9;
  QString t = key->text();
  return t.isEmpty() ? -1 : t.at(0).toLatin1();
}

}  // namespace

frmReaches::frmReaches(QWidget* parent) : QWidget(parent) {
  setObjectName("frmReaches");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  buildControls();
  Form_Load();
}

frmReaches::~frmReaches() { closing_ = true; }

void frmReaches::buildControls() {
  const EntryLook look;
  QVBoxLayout* outer = MakeEntryLayout(this, look);
  lblHeader = AddHeader(this, outer, "Stream Reach:", look);

  auto addLabel = [&](int index, const char* caption) { return AddInputLabel(this, lblInput, index, caption); };
  auto addUnit = [&](int index) { return AddUnitLabel(this, lblInUnit, index, "cu m/sec/sq km"); };
  auto addBox = [&](int index) {
    QLineEdit* box = AddEntryBox(this, txtInp, index, kMaxName);
    box->setFixedWidth(DigitsWidth(box, 10));
    SetBackColor(box, Colour::White);
    return box;
  };
  auto addCombo = [&](int index) {
    QComboBox* box = MakeEntryCombo(this, QString("cmbInp_%1").arg(index));
    box->setFixedWidth(DigitsWidth(box, 10) + 24);
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
    SetBackColor(box, Colour::White);
    cmbInp[index] = box;
    // The hidden companion that holds the accepted text and its check colour.
    QLineEdit* companion = addBox(index);
    companion->setVisible(false);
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
  left->addSpacing(6);

  txtHelp = MakeHelpBox(this, 150);
  left->addWidget(txtHelp);
  left->addStretch();
  body->addLayout(left);

  // Between the columns: the Delete button at the top.
  auto* middle = new QVBoxLayout;
  cmdDelCur = new QPushButton("    Delete      Reach", this);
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
      fraCode[g] = frame;
      set = new QButtonGroup(frame);
    }
    auto* row = frame ? new QHBoxLayout(frame) : nullptr;
    if (row) row->setContentsMargins(8, 2, 8, 2);
    for (int k = 0; k < 3; ++k) {
      int index = 3 * g - 2 + k;
      auto* o = new QRadioButton(choiceCaptions[k], frame ? static_cast<QWidget*>(frame) : this);
      o->setObjectName(QString("Opt1_%1").arg(index));
      o->setFocusPolicy(Qt::ClickFocus);
      o->installEventFilter(this);
      set->addButton(o);
      Opt1[index] = o;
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
  AddCloseButtons(this, buttons, "     No Changes   (Close)", "Accept Changes   (Close)", look, cmdCancel, cmdFinished);
  right->addLayout(buttons);
  body->addLayout(right);
  outer->addLayout(body);

  // The Tab key follows the Enter order.
  QWidget* order[] = {cmbInp[1], cmbInp[2], cmbInp[3], cmbInp[4], txtInp[5], txtInp[6], txtInp[7], cmbInp[14],
                      cmbInp[15], txtInp[16], txtInp[17], txtInp[18], cmdDelCur, cmdCancel, cmdFinished};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(cmdDelCur, &QPushButton::clicked, this, &frmReaches::cmdDelCur_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmReaches::cmdCancel_Click);
  connect(cmdFinished, &QPushButton::clicked, this, &frmReaches::cmdFinished_Click);
  setFixedSize(sizeHint());
}

void frmReaches::Form_Load() {
  Session& s = session();
  closing_ = false;
  SetEntryCaption(this, kCaption);
  lblInUnit[5]->setText(ToQ(s.UnitLabels.LengthUnit));
  lblInUnit[6]->setText(ToQ(s.UnitLabels.LengthUnit));
  lblInUnit[7]->setText(ToQ(s.UnitLabels.UnitPeakUnit));
  lblInUnit[16]->setText(ToQ(s.UnitLabels.FlowUnit));
  lblInUnit[17]->setText(ToQ(s.UnitLabels.FlowUnit));

  ReadReachSection(s.TempFile[kReach], store_);
  current_ = kNotChosen;
  ResetEntryHelp(kHelpCode, txtHelp);

  loadReachList(cmbInp[1], true);
  loadReachList(cmbInp[2], false);
  loadReachList(cmbInp[14], false);
  loadCrossSectionList(cmbInp[3]);
  loadCrossSectionList(cmbInp[15]);
  loadStructureList(cmbInp[4]);
  for (int i : kIdentifierBoxes) SortListItems(cmbInp[i]);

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

void frmReaches::AddToList(int box, const std::string& text) {
  QComboBox* combo = cmbInp[box];
  QString typed = combo->currentText();
  AddUniqueItem(combo, text);
  SortListItems(combo);
  combo->setEditText(typed);
}

void frmReaches::ClearReachBoxes() {
  for (int f : {2, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20}) txtInp[f]->clear();
  for (int f : {2, 3, 4, 14, 15}) cmbInp[f]->setEditText(QString());
  for (int g : {1, 2, 3, 5}) ChooseGroup(g, ' ');
}

void frmReaches::StoreReach() {
  if (current_ <= 0) return;
  int k = current_;
  for (int f = ReachField::Receiving; f <= ReachField::BaseFlow; ++f) store_.Field(f, k) = FromQ(txtInp[f]->text());
  // Only the codes the window shows are taken from it: the hidden ones pass through as read.
  for (int g : kShownGroups)
    if (char c = GroupCode(g)) store_.Field(ReachField::PeakCode + g - 1, k) = std::string(1, c);
  for (int f = ReachField::SplitReach; f <= ReachField::LossStorage; ++f)
    store_.Field(f, k) = FromQ(txtInp[f]->text());
}

void frmReaches::ShowReach(int k) {
  for (int f = ReachField::Receiving; f <= ReachField::BaseFlow; ++f) {
    txtInp[f]->setText(ToQ(store_.Field(f, k)));
    SetBackColor(txtInp[f], Colour::White);
  }
  for (int f : {2, 3, 4}) CopyControlValue(txtInp, cmbInp, f);
  for (int g = 1; g <= 6; ++g) {
    const std::string& code = store_.Field(ReachField::PeakCode + g - 1, k);
    char c = code.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(code[0])));
    if (c == 'Y' || c == 'N' || c == ' ') ChooseGroup(g, c);
  }
  for (int f = ReachField::SplitReach; f <= ReachField::LossStorage; ++f) {
    txtInp[f]->setText(ToQ(store_.Field(f, k)));
    if (f <= ReachField::SplitDrainageArea) SetBackColor(txtInp[f], Colour::White);
  }
  for (int f : {14, 15}) CopyControlValue(txtInp, cmbInp, f);
  current_ = k;
}

void frmReaches::CheckReachEntry(int& index) {
  if (index < 1 || index > 18 || !txtInp.count(index)) return;
  ReachCheckContext ctx;
  ctx.englishUnits = session().EnglishUnits;
  ctx.noReach = current_ == kNoReach;
  ctx.splitCrossSection = FromQ(txtInp[15]->text());
  ctx.startSplitFlow = FromQ(txtInp[16]->text());
  ctx.endSplitFlow = FromQ(txtInp[17]->text());
  int colour = ReachEntryColour(index, FromQ(txtInp[index]->text()), ctx);
  SetBackColor(txtInp[index], colour);
  if (IsIdentifierBox(index)) SetBackColor(cmbInp[index], colour);
  if (colour == Colour::Red) --index;
}

void frmReaches::MoveToNextReachField(int& index, int& keyAscii) {
  if (index < 1 || index > 18 || (keyAscii != 13 && keyAscii != 9)) return;
  int next = index + 1;
  if (next == 8) next = 14;
  if (next > 18) next = 1;
  if (IsIdentifierBox(next)) {
    SetBackColor(cmbInp[next], BackColor(txtInp[next]));
    cmbInp[next]->setFocus(Qt::TabFocusReason);
  } else {
    txtInp[next]->setFocus(Qt::TabFocusReason);
  }
  index = next;
  keyAscii = 0;
}

void frmReaches::cmbInp_GotFocus(int index) {
  CopyControlValue(txtInp, cmbInp, index);
  cmbInp[index]->lineEdit()->selectAll();
}

void frmReaches::cmbInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != 13) return;
  cmbInp_LostFocus(index);
  MoveToNextReachField(index, keyAscii);
}

void frmReaches::cmbInp_LostFocus(int& index) {
  QComboBox* box = cmbInp[index];
  std::string text = FromQ(box->currentText()).substr(0, kMaxName);
  box->setEditText(ToQ(text));
  txtInp[index]->setText(ToQ(text));

  if (!Trim(text).empty()) {
    if (index == 2 || index == 14) {
      AddToList(2, text);
      AddToList(14, text);
    } else if (index == 3 || index == 15) {
      AddToList(3, text);
      AddToList(15, text);
    } else if (index == 4) {
      AddToList(4, text);
    }
  }

  if (index == 1) {
    StoreReach();
    std::string key = ToUpper(Trim(text));
    int found = 0;
    for (int k = 1; k <= store_.RecCount(); ++k)
      if (ToUpper(Trim(store_.Field(ReachField::Identifier, k))) == key) found = k;
    if (found > 0) {
      ShowReach(found);
    } else if (!key.empty() && key != "OUTLET") {
      AddToList(1, text);
      int k = store_.AddRecord();
      store_.Field(ReachField::Identifier, k) = text;
      ClearReachBoxes();
      current_ = k;
    } else {
      // The outlet is no reach of its own, and an empty name chooses none.
      box->setEditText(QString());
      current_ = kNoReach;
    }
    txtInp[1]->setText(box->currentText());
    SetBackColor(box, BackColor(txtInp[1]));
  }
  CheckReachEntry(index);
}

void frmReaches::txtInp_KeyPress(int index, int& keyAscii) { MoveToNextReachField(index, keyAscii); }

void frmReaches::txtInp_LostFocus(int index) {
  if (index <= 18) CheckReachEntry(index);
}

void frmReaches::opt1_GotFocus(int) {
  // The choices never keep the focus: it passes to the split-flow reach box.
  QTimer::singleShot(0, cmbInp[14], [box = cmbInp[14]] { box->setFocus(Qt::OtherFocusReason); });
}

void frmReaches::opt1_MouseDown(int index) { Opt1[index]->setChecked(true); }

void frmReaches::lblHeader_MouseDown() { ToggleEntryHelp(kHelpCode, 0, txtHelp); }

void frmReaches::lblInput_MouseDown(int index) {
  if (index <= 18) ToggleEntryHelp(kHelpCode, index, txtHelp);
}

void frmReaches::cmdDelCur_Click() {
  QComboBox* box = cmbInp[1];
  if (!Trim(FromQ(box->currentText())).empty() &&
      MsgBox("Delete Current Reach ?", MsgButtons::YesNo, MsgIcon::Question, kCaption) == MsgResult::Yes) {
    RemoveListItem(box);
    if (current_ > 0) store_.RemoveRecord(current_);
    current_ = kNoReach;
    for (int f : kIdentifierBoxes) cmbInp[f]->setEditText(QString());
    txtInp[1]->clear();
    ClearReachBoxes();
  }
  box->setFocus(Qt::OtherFocusReason);
}

void frmReaches::cmdCancel_Click() {
  closing_ = true;
  close();
}

void frmReaches::cmdFinished_Click() {
  StoreReach();
  const std::string& file = session().TempFile[kReach];
  if (!SectionWritten(WriteReachSection(file, store_), file)) return;
  closing_ = true;
  close();
}

void frmReaches::closeEvent(QCloseEvent* event) {
  closing_ = true;
  QWidget::closeEvent(event);
}

bool frmReaches::eventFilter(QObject* watched, QEvent* event) {
  if (closing_) return false;
  const QEvent::Type type = event->type();

  if (type == QEvent::MouseButtonPress) {
    if (int i = ClickedCaption(watched, event, lblHeader, lblInput); i >= 0) {
      if (i == 0)
        lblHeader_MouseDown();
      else
        lblInput_MouseDown(i);
      return false;
    }
    for (auto& [i, o] : Opt1)
      if (o == watched) {
        opt1_MouseDown(i);
        return false;
      }
    return false;
  }

  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    int keyAscii = KeyAscii(key);
    if (keyAscii != 13 && keyAscii != 9) return false;
    for (int i : kIdentifierBoxes) {
      if (watched == cmbInp[i] || watched == cmbInp[i]->lineEdit()) {
        if (keyAscii != 13) return false;
        cmbInp_KeyPress(i, keyAscii);
        return keyAscii == 0;
      }
    }
    for (int i : kTextBoxes) {
      if (watched == txtInp[i]) {
        txtInp_KeyPress(i, keyAscii);
        return keyAscii == 0;
      }
    }
    return false;
  }

  if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && UserFocusChange(event)) {
    for (int i : kIdentifierBoxes) {
      if (watched == cmbInp[i]) {
        if (type == QEvent::FocusIn) {
          cmbInp_GotFocus(i);
        } else {
          int index = i;
          cmbInp_LostFocus(index);
        }
        return false;
      }
    }
    if (type == QEvent::FocusOut) {
      for (int i : kTextBoxes)
        if (watched == txtInp[i]) {
          txtInp_LostFocus(i);
          return false;
        }
    } else {
      for (auto& [i, o] : Opt1)
        if (o == watched) {
          opt1_GotFocus(i);
          return false;
        }
    }
  }
  return false;
}

}  // namespace syl
