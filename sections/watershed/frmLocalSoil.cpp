/*
 * Edits the user's soils in a working table, entries_, where each soil carries four group texts
 * that the check boxes show as on or off. Form_Load fills the table and the name list. Leaving the
 * name box runs LeaveLocalName with this window's routines to store, show and clear the boxes,
 * steered by CurrentEntry and ShownEntry, which count from 1. A tick stays in its box until
 * StoreLocalSoil copies it, at the latest in writeSection.
 */
#include "sections/watershed/frmLocalSoil.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "sections/watershed/LocalEntries.h"
#include "toolkit/Globsubs.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Local Soil / HSG";
// A soil name of at most 25 characters as typed.
constexpr int kMaxName = 25;

}  // namespace

frmLocalSoil::frmLocalSoil(QWidget* parent)
    : LocalEntryWindow("frmLocalSoil", kCaption, "", "Delete Current Local Soil Data ?", "", parent) {
  // Being negative, this start value fails the ShownEntry <= 0 test in StoreLocalSoil, so nothing
  // is stored before a soil has been shown.
  ShownEntry = kNotShown;
  // No header and no help box: the frame is built here from the shared pieces.
  QVBoxLayout* outer = MakeEntryLayout(this, kCompactLook);
  addNameRow(outer, AddInputLabel(this, lblInput, 1, "Local Soil Identifier:"), kMaxName);

  auto* comment = lblComment.add(1, new QLabel("Check all HSGs that apply to the Local Soil Identifier", this));
  comment->setObjectName("lblComment_1");
  outer->addWidget(comment);

  auto* groups = new QHBoxLayout;
  groups->setSpacing(10);
  groups->addWidget(AddInputLabel(this, lblInput, 7, "Hydrologic Soil Groups (HSG)"));
  groups->addSpacing(8);
  const char* letters[] = {"A", "B", "C", "D"};
  // Box i stands for the letter, and later the group text, at i - 2: box 4 is "C", index 2.
  for (int i = 2; i <= 5; ++i) {
    auto* check = Check1.add(i, new QCheckBox(this));
    check->setObjectName(QString("Check1_%1").arg(i));
    auto* letter = lblStatic.add(i, new QLabel(letters[i - 2], this));
    letter->setObjectName(QString("lblStatic_%1").arg(i));
    letter->setBuddy(check);
    groups->addWidget(check);
    groups->addWidget(letter);
    groups->addSpacing(6);
  }
  groups->addStretch();
  outer->addLayout(groups);

  // Must come before the button row below, which places cmdDelCur.
  makeDeleteButton("Delete Soil", kCompactLook.buttonWidth);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdDelCur, 0, Qt::AlignBottom);
  buttons->addStretch();
  auto* closing = new QVBoxLayout;
  addCloseButtons(closing, "    No Changes   (Close)", "Accept Changes (Close)");
  buttons->addLayout(closing);
  outer->addSpacing(6);
  outer->addLayout(buttons);

  setTabChain({cmbInp[1], Check1[2], Check1[3], Check1[4], Check1[5], cmdDelCur, cmdCancel, cmdFinished});
  finishFrame();
}

std::string frmLocalSoil::acceptFile() const { return session().LocalSoilFile; }

void frmLocalSoil::Form_Load() {
  router().setClosing(false);
  setWindowTitle(kCaption);
  // The loop below appends, so a second load would otherwise list the soils twice.
  entries_.clear();
  ShownEntry = kNotShown;
  CurrentEntry = 0;
  std::vector<std::string> names;
  // Names reach the list through this helper while each item read gets its own entry, so a
  // position in the list should not be taken for an entry number.
  UniqueNames list(names);
  for (const LocalSoilItem& item : ReadLocalSoilFile(session().LocalSoilFile)) {
    entries_.push_back(LocalSoilEntry{Trim(item.Name), SoilGroupsOf(item.Groups)});
    list.add(item.Name);
  }
  cmbInp[1]->setList(std::move(names));
}

void frmLocalSoil::ClearLocalSoilChecks() {
  for (int i = 2; i <= 5; ++i) Check1[i]->setChecked(false);
}

// entry must lie between 1 and the size of entries_. A group counts as on when its text is not
// empty, whatever the text is: "A", "", "C", "" ticks boxes 2 and 4.
void frmLocalSoil::ShowLocalSoil(int entry) {
  const LocalSoilEntry& e = entries_[static_cast<size_t>(entry - 1)];
  txtInp[1]->setText(ToQ(e.Name));
  SetBackColor(txtInp[1], Colour::White);
  cmbInp[1]->setAccepted(e.Name);
  cmbInp[1]->setColour(Colour::White);
  for (int i = 2; i <= 5; ++i) Check1[i]->setChecked(!e.Groups[static_cast<size_t>(i - 2)].empty());
}

// Writes the form ShowLocalSoil reads back: ticks in boxes 2 and 5 become "A", "", "", "D". An
// unticked box blanks its group, so a removed tick is kept too.
void frmLocalSoil::StoreLocalSoil() {
  if (Trim(FromQ(txtInp[1]->text())).empty() || ShownEntry <= 0) return;
  LocalSoilEntry& e = entries_[static_cast<size_t>(ShownEntry - 1)];
  const char* letters[] = {"A", "B", "C", "D"};
  for (int i = 2; i <= 5; ++i) e.Groups[static_cast<size_t>(i - 2)] = Check1[i]->isChecked() ? letters[i - 2] : "";
}

// Other keys go on unchanged to the name box.
void frmLocalSoil::ConfirmLocalSoilName(int& index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  // The name has no check of its own; its length is held where it is typed.
  index = 1;
  cmbInp[1]->setFocus(Qt::OtherFocusReason);
  keyAscii = 0;
}

void frmLocalSoil::cmbInp_LostFocus(int) {
  LeaveLocalName(
      cmbInp[1], txtInp[1], entries_, CurrentEntry, ShownEntry, [this] { StoreLocalSoil(); },
      [this](int k) { ShowLocalSoil(k); }, [this] { ClearLocalSoilChecks(); });
}

// Clearing the ticks goes along as the one window-specific step; nothing is stored from the boxes.
void frmLocalSoil::deleteChosen() {
  DeleteLocalEntry(cmbInp[1], txtInp[1], entries_, CurrentEntry, ShownEntry, [this] { ClearLocalSoilChecks(); });
}

bool frmLocalSoil::writeSection(const std::string& file) {
  // Replaces kNotShown as well when no soil was chosen, giving 0, and the store is skipped.
  ShownEntry = CurrentEntry;
  if (ShownEntry > 0) StoreLocalSoil();
  // The table goes out as it stands, deleted soils included as entries with blank fields; the file
  // is not read again first.
  return WriteLocalSoilFile(file, entries_);
}

frmLocalSoil* ShowLocalSoil() {
  // Kept between calls, and null again once the window is destroyed, so an old address is not
  // reused.
  static QPointer<frmLocalSoil> form;
  return ShowLocalWindow(form);
}

}  // namespace syl

#include "moc_frmLocalSoil.cpp"
