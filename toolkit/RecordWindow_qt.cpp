/*
 * Treats the boxes as a working copy of the record numbered current_: storeRecord writes them back
 * before another record is chosen, a delete is asked about or the section is written. Leaving a
 * list box runs through leaveListBox, by Enter or by focus loss alike, and ends in the window's
 * checkEntry; text boxes go to checkEntry directly. The flag leaving_ links the key handlers with
 * the focus handlers, so that a move which has already checked its box does not check it again.
 * The frame functions create the controls first, and finishRecordFrame then chains them.
 */
#include "toolkit/RecordWindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "toolkit/CodeGroups_qt.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"

namespace syl {

namespace {

// The rows of one field, for a loop that takes rows.
RecordFields RowOf(const FieldSpec* f) { return f ? RecordFields(f, 1) : RecordFields(); }

}  // namespace

// The setup is copied, but its captions and texts are views and pointers, so the tables behind
// them must outlive the window. setup_ has to stay declared before identifierBox_, whose
// initialiser searches it.
RecordWindow::RecordWindow(const char* name, int section, const char* caption, const char* helpCode,
                           const RecordWindowSetup& setup, RecordTable& records, QWidget* parent)
    : EntryWindow(name, section, caption, helpCode, parent), setup_(setup), records_(records) {}

// ---- the load ------------------------------------------------------------------------------

void RecordWindow::Form_Load() {
  loadFrame();
  showFieldUnits(setup_.entries);
  // Reset before the section is read, so that a storeRecord during the load cannot write old boxes
  // into new records.
  current_ = kNotChosen;
  loadSection();
  for (const FieldSpec& f : setup_.shown)
    if (!InBox(f)) boxes_.empty(f);
}

// ---- the records ---------------------------------------------------------------------------

void RecordWindow::showRecord(int k) {
  for (const FieldSpec& f : setup_.shown) {
    boxes_.show(f, records_.Field(f.field, k));
    // White takes away the colour that a refused entry left while the previous record was shown.
    if (InBox(f) && f.shown) boxes_.paint(f.box, Colour::White);
  }
  // Called last, so that an override finds the boxes already holding record k.
  recordShown(k);
}

void RecordWindow::storeRecord() {
  // kNotChosen (-1) and kNoRecord (0) both stop here, and so does a number past the end of a
  // shared table that has become shorter.
  if (current_ <= 0 || current_ > records_.RecCount()) return;
  StoreRecordFields(setup_.stored, boxes_, records_, current_);
}

void RecordWindow::emptyBoxes(RecordFields rows) {
  for (const FieldSpec& f : rows) {
    boxes_.empty(f);
    if (InBox(f) && setup_.emptiedBoxesTurnWhite) boxes_.paint(f.box, Colour::White);
  }
}

void RecordWindow::chooseRecord(const std::string& name) {
  // Must come first: current_ still names the old record and the boxes still hold its text, which
  // showRecord would overwrite.
  storeRecord();
  IdentifierBox* box = cmbInp[identifierBox_];
  const auto find = [this](std::string_view typed) { return records_.FindIdentifier(setup_.identifier, typed); };
  const RecordChoice choice = ChooseRecord(name, find, setup_.choice);
  current_ = FollowChoice(choice,
                          {.show =
                               [this](int k) {
                                 // Set before showRecord rather than left to the result of
                                 // FollowChoice, because the window's recordShown runs inside it
                                 // and may ask for CurrentRecord.
                                 current_ = k;
                                 showRecord(k);
                               },
                           .startNew =
                               [&] {
                                 current_ = records_.AddIdentified(setup_.identifier, name);
                                 emptyBoxes(setup_.newRecordEmpties);
                                 return current_;
                               }});
  // A choice of none leaves current_ at 0 or below, so its name stays out of the list, as a blank
  // name does.
  if (current_ > 0 && !IsBlankText(name) && (choice.kind == RecordChoice::Kind::New || setup_.foundNameJoinsList)) box->addToList(name);
  recordChosen();
}

// ---- the handlers --------------------------------------------------------------------------

void RecordWindow::cmbInp_GotFocus(int index) {
  cmbInp[index]->enter();
  listBoxEntered(index);
}

void RecordWindow::cmbInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter) return;
  moveOn(index, leaveListBox(index), keyAscii);
}

void RecordWindow::cmbInp_LostFocus(int index) {
  if (!leaving_) leaveListBox(index);
}

bool RecordWindow::leaveListBox(int index) {
  const std::string text = cmbInp[index]->leave();
  if (index == identifierBox_)
    chooseRecord(text);
  else if (!IsBlankText(text))
    nameEntered(index, text);
  // The check comes after the choice, since showing a record may refill and repaint this very box
  // and wipe out the colour the check gave it.
  return checkEntry(index);
}

void RecordWindow::nameEntered(int index, const std::string& name) { cmbInp[index]->addToList(name); }

void RecordWindow::txtInp_KeyPress(int index, int& keyAscii) {
  if (setup_.enter == EnterStyle::MoveThenCheck) {
    // Passes true without checking: leaving_ stays false in this style, so txtInp_LostFocus does
    // the check as the focus goes.
    if (keyAscii == kKeyEnter || keyAscii == kKeyTab) moveOn(index, true, keyAscii);
    return;
  }
  if (keyAscii == kKeyEnter) moveOn(index, checkEntry(index), keyAscii);
}

void RecordWindow::txtInp_LostFocus(int index) {
  if (!leaving_) checkEntry(index);
}

int RecordWindow::nextBox(int box) const { return BoxAfter(setup_.entries, box); }

int RecordWindow::entryBoxOf(int field) const {
  const FieldSpec* f = FindField(setup_.entries, field);
  // A setup whose entries lack the field stops a debug build here; with assertions off, the answer
  // is box 0.
  Q_ASSERT(f);
  return f ? f->box : 0;
}

void RecordWindow::moveOn(int box, bool accepted, int& keyAscii) {
  // Cleared before the test, so that a refused entry uses up the key too.
  keyAscii = 0;
  if (!accepted) return;
  const int next = nextBox(box);
  // Qt sends the old box its focus-out event during setFocus, so the flag is raised before that
  // call and lowered right after; left up, it would silence later focus losses.
  leaving_ = setup_.enter == EnterStyle::CheckThenMove;
  entryBox(next)->setFocus(Qt::TabFocusReason);
  leaving_ = false;
}

void RecordWindow::opt1_GotFocus(int) {
  // optionHandsFocusTo is a field number and has to be turned into a box number; identifierBox_
  // already is one.
  router().handOffFocus(cmbInp[setup_.optionHandsFocusTo ? entryBoxOf(setup_.optionHandsFocusTo) : identifierBox_]);
}

// The press itself chooses the option, without waiting for the button to be released.
void RecordWindow::opt1_MouseDown(int index) { Opt1[index]->setChecked(true); }

void RecordWindow::cmdDelCur_Click() {
  // What the boxes show is kept first: after a No, the record is shown as it stands.
  storeRecord();
  IdentifierBox* box = cmbInp[identifierBox_];
  if (!IsBlankText(box->text()) &&
      MsgBox(setup_.deleteQuestion, MsgButtons::YesNo, MsgIcon::Question, caption()) == MsgResult::Yes) {
    // Works on the name the box shows, so it has to run before the box is emptied below.
    if (setup_.listOwnRecords) box->removeShownFromList();
    if (current_ > 0) records_.RemoveRecord(current_);
    // Once record 2 of 3 is removed, number 2 names the former record 3. Keeping it would let the
    // next storeRecord write the emptied boxes into that record.
    current_ = kNoRecord;
    recordDeleted();
    emptyBoxes(RowOf(FindField(setup_.entries, setup_.identifier)));
    emptyBoxes(setup_.newRecordEmpties);
  }
  // No list entry stays chosen; the box shows its accepted name, or nothing after a delete.
  box->unselect();
  box->setFocus(Qt::OtherFocusReason);
}

bool RecordWindow::writeSection(const std::string& file) {
  storeRecord();
  return writeRecords(file);
}

// ---- the frame -----------------------------------------------------------------------------

QGridLayout* RecordWindow::makeFieldGrid(int rowSpacing) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(rowSpacing);
  return grid;
}

QWidget* RecordWindow::addFieldBox(const FieldSpec& f) {
  if (f.kind == FieldKind::Identifier) {
    auto* box = cmbInp.add(f.box, new IdentifierBox(this, QString("cmbInp_%1").arg(f.box), TypedLength(f)));
    box->setFixedWidth(DigitsWidth(box, 10) + 24);
    return box;
  }
  QLineEdit* box = addEntryBox(txtInp, f.box, TypedLength(f));
  box->setFixedWidth(DigitsWidth(box, 10));
  SetBackColor(box, Colour::White);
  return box;
}

RecordWindow::FieldRow RecordWindow::addFieldRow(QGridLayout* grid, int row, const FieldSpec& f) {
  FieldRow r{addInputLabel(f.box, CaptionOf(setup_.captions, f.field)), nullptr, nullptr};
  grid->addWidget(r.caption, row, 0);
  r.box = addFieldBox(f);
  grid->addWidget(r.box, row, 1, Qt::AlignLeft);
  if (HasUnit(f)) {
    r.unit = addUnitLabel(f.box, setup_.widestUnit);
    grid->addWidget(r.unit, row, 2);
  }
  return r;
}

QFrame* RecordWindow::addCodeRow(QGridLayout* grid, int& row, const FieldSpec& f, int frameNumber) {
  QFrame* frame = MakeCodeFrame(this, frameNumber, Opt1, f.box);
  const char* text = CaptionOf(setup_.captions, f.field);
  QLabel* caption = text ? addInputLabel(f.field, text) : nullptr;
  // The options are made before this test, so a group that is never shown still has controls to
  // carry its code.
  if (!f.shown) {
    frame->setVisible(false);
    if (caption) caption->setVisible(false);
    return frame;
  }
  // A shown group needs an entry in the setup's captions, as its label goes into the grid
  // untested; a hidden group can do without.
  grid->addWidget(caption, row, 0);
  grid->addWidget(frame, row, 1, Qt::AlignLeft);
  ++row;
  return frame;
}

QPushButton* RecordWindow::makeDeleteButton(const QString& caption) {
  cmdDelCur = MakeButton(this, "cmdDelCur", caption, {.captionPadding = 32, .height = 32});
  connect(cmdDelCur, &QPushButton::clicked, this, &RecordWindow::cmdDelCur_Click);
  return cmdDelCur;
}

void RecordWindow::finishRecordFrame(const std::vector<QWidget*>& after) {
  std::vector<QWidget*> order;
  // Each entry's box is looked up by number, so the boxes have to be added before this function is
  // called.
  for (const FieldSpec& f : setup_.entries) order.push_back(entryBox(f.box));
  order.insert(order.end(), after.begin(), after.end());
  setTabChain(order);
  RouteRecordControls(this, router());
  finishFrame();
}

}  // namespace syl

#include "moc_RecordWindow.cpp"
