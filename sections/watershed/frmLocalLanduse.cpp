/*
 * Edits the user's land uses one at a time in a working table, entries_, which Form_Load fills
 * from the file. Leaving the name box hands LeaveLocalName the routines that store, show and clear
 * the four number boxes. CurrentEntry, the chosen entry, and ShownEntry, the one StoreLocalLandUse
 * writes to, tie these steps together; both count from 1, with 0 for none. Leaving a number box
 * checks and colours it, and Enter or Tab also moves the focus. writeSection stores the boxes a
 * last time before the table goes to the file.
 */
#include "sections/watershed/frmLocalLanduse.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/watershed/LocalEntries.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"
#include "toolkit/TypingLimit.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Local Land Use";
constexpr const char* kHelpCode = "LL";
// A name goes into 35 columns of the sub-areas' land-use lines, a curve number into 5 of the
// LOCAL LAND USE section; a double quote would split the file's quoted items.
constexpr int kMaxName = 35;
constexpr int kMaxCurveNumber = 5;
constexpr const char* kRefused = "\"";

}  // namespace

frmLocalLanduse::frmLocalLanduse(QWidget* parent)
    : LocalEntryWindow("frmLocalLanduse", kCaption, kHelpCode, "Delete Current Local Land Use Data ?", kCaption,
                       parent) {
  QVBoxLayout* outer = beginFrame("Local Land Use Definitions:");
  addNameRow(outer, addInputLabel(1, "Curve Number Identifier:"), kMaxName);

  auto* body = new QHBoxLayout;
  body->setSpacing(24);
  auto* numbers = new QGridLayout;
  numbers->setHorizontalSpacing(10);
  numbers->setVerticalSpacing(8);
  const char* letters[] = {"A", "B", "C", "D"};
  // i is the field number used throughout the window; the letter and the grid row lie two lower,
  // so box 3 is "B" in row 1.
  for (int i = 2; i <= 5; ++i) {
    numbers->addWidget(addInputLabel(i, QString("Curve Number \"%1\"").arg(letters[i - 2])), i - 2, 0);
    QLineEdit* box = addEntryBox(txtInp, i);
    LimitTyping(box, kMaxCurveNumber, kRefused);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(DigitsWidth(box, 7));
    SetBackColor(box, Colour::White);
    numbers->addWidget(box, i - 2, 1);
  }
  body->addLayout(numbers);

  auto* side = new QVBoxLayout;
  makeDeleteButton("Delete Curve Number Identifier");
  cmdDelCur->setMinimumHeight(32);
  cmdDelCur->setMinimumWidth(cmdDelCur->fontMetrics().horizontalAdvance(cmdDelCur->text()) + 32);
  side->addWidget(cmdDelCur);
  side->addStretch();
  body->addLayout(side);
  body->addStretch();
  outer->addLayout(body);

  txtHelp = MakeHelpBox(this, 120);
  outer->addLayout(helpAndButtons(txtHelp, "      No Changes   (Close)", "Accept Changes  (Close)"));

  setTabChain({cmbInp[1], txtInp[2], txtInp[3], txtInp[4], txtInp[5], cmdDelCur, cmdCancel, cmdFinished});

  for (int i = 2; i <= 5; ++i)
    router().route(txtInp[i], i,
                   {.KeyPress = [this](int index, int& key) { txtInp_KeyPress(index, key); },
                    .LostFocus = [this](int index) { txtInp_LostFocus(index); }});
  finishFrame();
}

std::string frmLocalLanduse::acceptFile() const { return session().LocalLandUseFile; }

void frmLocalLanduse::Form_Load() {
  loadFrame();
  const std::string& file = session().LocalLandUseFile;
  setWindowTitle(ToQ(std::string(kCaption) + "   Current File - ") + PathToQ(file));

  entries_ = ReadLocalLandUseFile(file, LocalLandUseReading::WholeFile);
  // Emptied first, or names from an earlier load would still pass for names read in this one.
  readAtLoad_.clear();
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const LocalLandUseEntry& e : entries_) {
    names.push_back(e.Name);  // as read, without a duplicate test
    readAtLoad_.insert(LandUseKey(e.Name));
  }
  cmbInp[1]->setList(std::move(names));
  CurrentEntry = 0;
  ShownEntry = 0;
}

void frmLocalLanduse::ClearLocalLandUseBoxes() {
  for (int i = 2; i <= 5; ++i) {
    txtInp[i]->clear();
    SetBackColor(txtInp[i], Colour::White);
  }
}

// entry must lie between 1 and the size of entries_; entry 1 is read from index 0.
void frmLocalLanduse::ShowLocalLandUse(int entry) {
  const LocalLandUseEntry& e = entries_[static_cast<size_t>(entry - 1)];
  txtInp[1]->setText(ToQ(e.Name));
  for (int i = 2; i <= 5; ++i) {
    txtInp[i]->setText(ToQ(e.CN[static_cast<size_t>(i - 2)]));
    SetBackColor(txtInp[i], Colour::White);
  }
  cmbInp[1]->setAccepted(e.Name);
  cmbInp[1]->setColour(BackColor(txtInp[1]));
}

// Writes to the entry ShownEntry names, and does nothing while that is 0 or the hidden name is
// blank. The numbers go in as typed: the field check colours a box but leaves its text alone.
void frmLocalLanduse::StoreLocalLandUse() {
  if (Trim(FromQ(txtInp[1]->text())).empty() || ShownEntry <= 0) return;
  LocalLandUseEntry& e = entries_[static_cast<size_t>(ShownEntry - 1)];
  for (int i = 2; i <= 5; ++i) e.CN[static_cast<size_t>(i - 2)] = FromQ(txtInp[i]->text());
}

void frmLocalLanduse::CheckLocalLandUseField(int& index) {
  if (index < 1 || index > 5) return;
  // With no entry chosen every field is refused, as the numbers would have no entry to belong to.
  bool accepted = CurrentEntry > 0;
  if (index >= 2 && accepted) {
    // Group A has no number before it, since txtInp[1] is the name's copy; B to D are checked
    // together with the box before them, so field 4 takes the text of field 3.
    const std::string previous = index >= 3 ? FromQ(txtInp[index - 1]->text()) : std::string();
    accepted = CheckLocalCurveNumber(index, FromQ(txtInp[index]->text()), previous, true).accepted;
  }
  if (!accepted) {
    SetBackColor(txtInp[index], Colour::Red);  // for the name, the hidden copy
    // Cancels the step NextLocalLandUseField adds afterwards, which keeps the focus on the refused
    // field. When focus is merely lost, the handler's own copy of index is lowered, without
    // effect.
    --index;
    return;
  }
  SetBackColor(txtInp[index], Colour::Cyan);
  if (index == 1) {
    // A blank name is no entry to mark as accepted, so both the visible box and its hidden copy go
    // back to white.
    if (!Trim(cmbInp[1]->text()).empty()) {
      cmbInp[1]->setColour(Colour::Cyan);
    } else {
      cmbInp[1]->setColour(Colour::White);
      SetBackColor(txtInp[1], Colour::White);
    }
  }
}

// Keys other than Enter and Tab pass through untouched. Field 3 accepted gives 4; refused, it
// drops to 2 and comes back to 3. Field 5 accepted gives 6, which wraps to the name box.
void frmLocalLanduse::NextLocalLandUseField(int& index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  CheckLocalLandUseField(index);
  ++index;
  if (index > 5) index = 1;
  if (index >= 2)
    txtInp[index]->setFocus(Qt::TabFocusReason);
  else
    cmbInp[1]->setFocus(Qt::TabFocusReason);
  keyAscii = 0;
}

void frmLocalLanduse::cmbInp_LostFocus(int) {
  LeaveLocalName(
      cmbInp[1], txtInp[1], entries_, CurrentEntry, ShownEntry, [this] { StoreLocalLandUse(); },
      [this](int k) { ShowLocalLandUse(k); }, [this] { ClearLocalLandUseBoxes(); });
}

void frmLocalLanduse::txtInp_LostFocus(int index) { CheckLocalLandUseField(index); }

void frmLocalLanduse::txtInp_KeyPress(int index, int& keyAscii) { NextLocalLandUseField(index, keyAscii); }

// No storing routine is handed over, just the clearing one, so the numbers of the deleted entry
// are not put back from the boxes.
void frmLocalLanduse::deleteChosen() {
  DeleteLocalEntry(cmbInp[1], txtInp[1], entries_, CurrentEntry, ShownEntry, [this] { ClearLocalLandUseBoxes(); });
}

bool frmLocalLanduse::writeSection(const std::string& file) {
  // StoreLocalLandUse goes by ShownEntry, so it is pointed at the chosen entry first; with none
  // chosen the boxes are left out.
  ShownEntry = CurrentEntry;
  if (ShownEntry > 0) StoreLocalLandUse();
  // Land uses that opening an input file merged into the file while the window was open
  // follow the window's own entries.
  std::vector<LocalLandUseEntry> out = entries_;
  // Has to run before the write, while the file still holds the merged land uses. The set of names
  // from loading goes along because a land use deleted here is missing from out, yet was known at
  // load and is not a new one. Working on a copy leaves entries_ as it was if the write fails.
  AppendMergedLandUses(out, readAtLoad_, ReadLocalLandUseFile(file, LocalLandUseReading::WholeFile));
  return WriteLocalLandUseFile(file, out);
}

frmLocalLanduse* ShowLocalLanduse() {
  // A QPointer turns null when its window is destroyed, so a later call never meets a dangling
  // pointer.
  static QPointer<frmLocalLanduse> form;
  return ShowLocalWindow(form);
}

}  // namespace syl

#include "moc_frmLocalLanduse.cpp"
