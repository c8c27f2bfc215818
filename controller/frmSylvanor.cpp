/*
 * Edits the identifier section: Form_Load reads it into the boxes and writeSection builds it again
 * from them. State and county are held twice, as text and as a list position, and a change of text
 * drops the position until the name is picked or matched again. Only with both positions set are
 * the county's storms written. The usual order is text change, choice, then loss of focus, which
 * fills the county list for a new state. The section as loaded stays in loaded_ and kept_, so that
 * writing can draw on what the boxes do not show.
 */
#include "controller/frmSylvanor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "controller/Identifier.h"
#include "controller/RainfallData.h"
#include "toolkit/Session.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "toolkit/FileOps.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/Globsubs.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/TypingLimit.h"

namespace syl {

namespace {

constexpr const char* kHelpCode = "ID";
constexpr const char* kCaption = "Sylvanor Identifier";
constexpr const char* kFatalTitle = "Fatal error, unable to locate Almora Rainfall Data on this machine";

// Reloads the state rainfall table from the shared data folder found at start-up.
void LoadRainfallData() {
  // Emptying comes before the file test, so a missing file leaves an empty table and not the rows
  // of an earlier load. The window goes on loading after the message.
  rainfallTable().clear();
  const std::string file = RainfallDataFile();
  if (!FileExists(file)) {
    MsgBox("The Almora Rainfall_Data.csv file cannot be found!", MsgButtons::OK, MsgIcon::Critical, kFatalTitle);
    return;
  }
  ReadRainfallData(file, rainfallTable());
}

bool IsAsciiLetter(int key) { return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'); }

// The keys the state and county boxes type as they come: Backspace and the moving keys (Tab;
// the arrows and Delete type nothing and never reach the handlers).
bool PassingPlaceKey(int key) { return key == kKeyBackspace || key == kKeyTab; }

int FindExact(QComboBox* box, const std::string& text) {
  for (int i = 0; i < box->count(); ++i)
    if (FromQ(box->itemText(i)) == text) return i;
  return -1;
}

}  // namespace

frmSylvanor::frmSylvanor(QWidget* parent)
    : EntryWindow("frmSylvanor", kIdentifier, kCaption, kHelpCode, parent) {
  buildControls();
}

void frmSylvanor::buildControls() {
  QVBoxLayout* outer = beginFrame("Sylvanor Identifier:");

  auto addLabel = [&](int index, const char* caption) { return addInputLabel(index, caption); };
  auto addBox = [&](int index, int maxLength) {
    QLineEdit* box = addEntryBox(txtInp, index, maxLength);
    SetBackColor(box, Colour::White);
    return box;
  };
  auto addOptions = [&](ControlArray<QRadioButton>& opts, const char* name, const char* first, const char* second) {
    // Radio buttons of one parent exclude one another by default. A group for each pair keeps the
    // choices apart; without it, picking Metric for the output units would clear the choice of
    // input units.
    auto* group = new QButtonGroup(this);
    for (int k = 0; k < 2; ++k) {
      auto* o = new QRadioButton(k == 0 ? first : second, this);
      o->setObjectName(QString("%1_%2").arg(name).arg(k));
      group->addButton(o);
      opts.add(k, o);
    }
    opts[0]->setChecked(true);
  };

  // Units and the minimum hydrograph value.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(8);
  addOptions(opt1, "opt1", "English", "Metric");
  addOptions(opt2, "opt2", "English", "Metric");
  grid->addWidget(addLabel(1, "Input Units Code:  "), 0, 0);
  grid->addWidget(opt1[0], 0, 1);
  grid->addWidget(opt1[1], 0, 2);
  grid->addWidget(addLabel(2, "Output Units Code:"), 1, 0);
  grid->addWidget(opt2[0], 1, 1);
  grid->addWidget(opt2[1], 1, 2);
  grid->addWidget(addLabel(3, "Minimum Hydrograph Value:  "), 2, 0);
  QLineEdit* value = addBox(3, 10);
  value->setAlignment(Qt::AlignCenter);
  value->setFixedWidth(DigitsWidth(value, 10));
  addUnitLabel(3, "cu m/sec")->setText("cfs");
  auto* valueRow = new QHBoxLayout;
  valueRow->setSpacing(8);
  valueRow->addWidget(value);
  valueRow->addWidget(lblInUnit[3]);
  valueRow->addStretch();
  grid->addLayout(valueRow, 2, 1, 1, 3);
  grid->setColumnStretch(4, 1);
  outer->addLayout(grid);

  // The screen output code is kept from the record but never offered.
  addLabel(7, "Screen Output Code:  ")->setVisible(false);
  addOptions(opt4, "opt4", "Screen Output", "No Screen Output");
  for (auto& [k, o] : opt4) o->setVisible(false);
  for (int i : {1, 2, 4}) addBox(i, 10)->setVisible(false);

  // State and county side by side.
  auto* place = new QHBoxLayout;
  place->setSpacing(8);
  State = MakeEntryCombo(this, "State");
  County = MakeEntryCombo(this, "County");
  const int listWidth = State->fontMetrics().horizontalAdvance("Washington D.C.MMMM") + 30;
  State->setMinimumWidth(listWidth);
  County->setMinimumWidth(listWidth);
  place->addWidget(addLabel(4, "State:"));
  place->addWidget(State);
  place->addSpacing(24);
  place->addWidget(addLabel(5, "County:"));
  place->addWidget(County);
  place->addStretch();
  outer->addLayout(place);
  connect(State, &QComboBox::editTextChanged, this, [this] { stateTextChanged(); });
  connect(County, &QComboBox::editTextChanged, this, [this] { countyTextChanged(); });
  // When another state is picked, Qt changes the text first, so stateTextChanged has already set
  // stateIndex_ to -1 and emptied the counties before the position is stored here. The counties of
  // the new state come later, in State_LostFocus.
  connect(State, &QComboBox::activated, this, [this](int index) { stateIndex_ = index; });
  connect(County, &QComboBox::activated, this, [this](int index) {
    // Picking the county the box held at focus keeps the descriptions; another one empties them.
    // The position is stored afterwards, because the text change before this signal has reset it
    // to -1.
    if (FromQ(County->itemText(index)) != countyAtFocus_) clearDescriptions();
    countyIndex_ = index;
  });

  // The watershed description.
  outer->addWidget(addLabel(6, "Watershed Description:"));
  for (int i : {5, 6}) {
    // The box takes 80 characters as typed, and shows a longer line read from the file whole.
    QLineEdit* d = addBox(i, 0);
    LimitTyping(d, kDescriptionLength);
    d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QString(kDescriptionLength, 'n')) + 16);
    outer->addWidget(d);
  }

  // Help box at the bottom left, the buttons beside it on the right.
  txtHelp = MakeHelpBox(this, 120);
  outer->addLayout(helpAndButtons(txtHelp, "    No Changes   (Close)", " Accept Changes   (Close)"));

  // The clicked signal does not come from setChecked, so loading does not run this; Form_Load sets
  // the label through SetUnitLabels. A click changes only the label: the session's units wait for
  // SetUnitLabels, which writeSection calls.
  for (int k = 0; k < 2; ++k) {
    connect(opt1[k], &QRadioButton::clicked, this,
            [this, k] { lblInUnit[3]->setText(k == 0 ? "cfs" : "cu m/sec"); });
  }
  ControlRouter& r = router();
  r.route(txtInp, {.KeyPress = [this](int i, int& key) { txtInp_KeyPress(i, key); }});
  r.route(opt1, {.GotFocus = [this](int i) { opt1_GotFocus(i); }});
  r.route(State, 0,
          {.KeyPress = [this](int, int& key) { State_KeyPress(key); },
           .GotFocus = [this](int) { State_GotFocus(); },
           .LostFocus = [this](int) { State_LostFocus(); }});
  r.route(County, 0,
          {.KeyPress = [this](int, int& key) { County_KeyPress(key); },
           .GotFocus = [this](int) { County_GotFocus(); },
           .LostFocus = [this](int) { County_LostFocus(); }});
  finishFrame();
}

void frmSylvanor::Form_Load() {
  Session& s = session();
  loadFrame();
  LoadRainfallData();
  State->clear();
  for (const char* name : kStateNames) State->addItem(name);
  State->setCurrentIndex(-1);
  setStateText("");
  stateIndex_ = countyIndex_ = loadedState_ = loadedCounty_ = -1;

  loaded_ = ReadIdentifierSection(s.TempFile[kIdentifier]);
  const IdentifierSection& sec = loaded_;
  opt1[sec.inputMetric ? 1 : 0]->setChecked(true);
  opt2[sec.outputMetric ? 1 : 0]->setChecked(true);
  txtInp[3]->setText(ToQ(sec.minimumValue));
  opt4[sec.noScreenOutput ? 1 : 0]->setChecked(true);

  if (!sec.place.state.empty()) {
    // The order matters: a new state text empties the county box, and filling the county list
    // empties it again, so the loaded county is set last. A name missing from its list stays as
    // text with position -1. The positions found are remembered so that writeSection can tell when
    // a loaded place is no longer chosen.
    setStateText(sec.place.state);
    if (int i = FindExact(State, sec.place.state); i >= 0) {
      selectState(i);
      loadedState_ = i;
    }
    FillCountyCombo(sec.place.state);
    if (sec.place.hasCounty) {
      setCountyText(sec.place.county);
      if (int i = FindExact(County, sec.place.county); i >= 0) {
        selectCounty(i);
        loadedCounty_ = i;
      }
    }
  }
  txtInp[5]->setText(ToQ(sec.descriptions[0]));
  txtInp[6]->setText(ToQ(sec.descriptions[1]));

  const bool showPlace = !IsConvertedPrecipitation(sec.descriptions[0]);
  for (QWidget* w : {static_cast<QWidget*>(lblInput[4]), static_cast<QWidget*>(State),
                     static_cast<QWidget*>(lblInput[5]), static_cast<QWidget*>(County)})
    w->setVisible(showPlace);

  // builtRecord reads the boxes, so this must come after they are filled; called earlier, it would
  // build the record from values that are not those of the loaded section.
  kept_ = KeepIdentifierRecord(sec, [this] { return builtRecord(); });
  SetUnitLabels();
  txtInp[3]->setFocus();
}

void frmSylvanor::SetUnitLabels() {
  Session& s = session();
  // The qualifier is needed: the member of the same name hides the session function, and the call
  // would not compile without it.
  syl::SetUnitLabels(s, opt1[0]->isChecked(), opt2[0]->isChecked());
  lblInUnit[3]->setText(ToQ(s.UnitLabels.FlowUnit));
}

void frmSylvanor::ValidateIdentifierField(int& index) {
  QLineEdit* box = txtInp.find(index);
  if (!box) return;
  IdentifierFieldCheck r = CheckIdentifierField(index, FromQ(box->text()));
  if (r.replaceText) box->setText(ToQ(r.text));
  if (r.recolour) SetBackColor(box, r.colour);
  if (!r.accepted) --index;
}

void frmSylvanor::FillCountyCombo(const std::string& state) {
  County->clear();
  // A county's position in this list is later passed to the rainfall table functions, so the names
  // go in as countiesOf gives them. Sorting them here would pick the storms of another county.
  for (const std::string& c : rainfallTable().countiesOf(state)) County->addItem(ToQ(c));
  // Filling the list chooses no county and leaves the box empty.
  County->setCurrentIndex(-1);
  setCountyText("");
  // Set outright, because countyTextChanged does nothing when the box was already empty.
  countyIndex_ = -1;
}

bool frmSylvanor::placeVisible() const { return !State->isHidden(); }

void frmSylvanor::setStateText(const std::string& text) { State->setEditText(ToQ(text)); }
void frmSylvanor::setCountyText(const std::string& text) { County->setEditText(ToQ(text)); }

// setCurrentIndex can run stateTextChanged, which sets stateIndex_ to -1, so the position is
// stored last. When the box already shows the name, its text does not change and the county list
// stays.
void frmSylvanor::selectState(int index) {
  State->setCurrentIndex(index);
  stateText_ = FromQ(State->currentText());
  stateIndex_ = index;
}

void frmSylvanor::selectCounty(int index) {
  County->setCurrentIndex(index);
  countyText_ = FromQ(County->currentText());
  countyIndex_ = index;
}

void frmSylvanor::stateTextChanged() {
  std::string text = FromQ(State->currentText());
  if (text == stateText_) return;
  stateText_ = text;
  // A changed state is chosen again only by Enter or from the list; its counties go.
  stateIndex_ = -1;
  County->clear();
  County->setCurrentIndex(-1);
  setCountyText("");
  countyIndex_ = -1;
}

void frmSylvanor::countyTextChanged() {
  std::string text = FromQ(County->currentText());
  if (text == countyText_) return;
  countyText_ = text;
  countyIndex_ = -1;
}

void frmSylvanor::clearDescriptions() {
  txtInp[5]->clear();
  txtInp[6]->clear();
}

void frmSylvanor::txtInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  keyAscii = 0;
  // Validation lowers its argument on refusal, so it gets a copy: a refused box 3 gives 2, which
  // differs from 3, while index still names the box for the choice of the next one.
  int checked = index;
  ValidateIdentifierField(checked);
  if (checked != index) return;  // refused: the box keeps the focus
  if (index == 3)
    (placeVisible() ? static_cast<QWidget*>(State) : static_cast<QWidget*>(txtInp[5]))->setFocus();
  else if (index == 5)
    txtInp[6]->setFocus();
  else
    txtInp[3]->setFocus();
}

// The unit options pass the focus on to the value box, once the click or key that chose
// one of them is done.
void frmSylvanor::opt1_GotFocus(int) { router().handOffFocus(txtInp[3]); }

void frmSylvanor::State_GotFocus() { stateAtFocus_ = FromQ(State->currentText()); }

// With "Iowa" in the box at focus and "Ohio" typed, Enter finds Ohio, stores its position, empties
// the descriptions and moves to County; the loss of focus then fills the county list. A name not
// in the list moves on too, but without a position.
void frmSylvanor::State_KeyPress(int& keyAscii) {
  if (keyAscii == kKeyEnter) {
    keyAscii = 0;
    const std::string text = FromQ(State->currentText());
    if (int i = FindExact(State, text); i >= 0) selectState(i);
    if (text != stateAtFocus_) clearDescriptions();
    County->setFocus();
  } else if (keyAscii == kKeyEscape) {
    keyAscii = 0;
    setStateText(stateAtFocus_);
  } else if (!PassingPlaceKey(keyAscii) && !IsAsciiLetter(keyAscii)) {
    keyAscii = 0;
    QApplication::beep();
  }
}

// The comparison is with the text at focus, so passing through the box keeps the county and its
// position. A new state, typed or picked, gets its county list here.
void frmSylvanor::State_LostFocus() {
  const std::string text = FromQ(State->currentText());
  if (text == stateAtFocus_) return;
  setCountyText("");
  FillCountyCombo(text);
}

void frmSylvanor::County_GotFocus() { countyAtFocus_ = FromQ(County->currentText()); }

// Enter does not choose the county itself; the move of the focus brings on County_LostFocus, which
// looks the typed name up.
void frmSylvanor::County_KeyPress(int& keyAscii) {
  if (keyAscii == kKeyEnter) {
    keyAscii = 0;
    if (FromQ(County->currentText()) != countyAtFocus_) clearDescriptions();
    txtInp[5]->setFocus();
  } else if (keyAscii == kKeyEscape) {
    keyAscii = 0;
    setCountyText(countyAtFocus_);
  } else if (keyAscii >= 'a' && keyAscii <= 'z') {
    keyAscii -= 'a' - 'A';  // a small letter is typed as its capital
  } else if (!PassingPlaceKey(keyAscii) && !IsAsciiLetter(keyAscii)) {
    keyAscii = 0;
    QApplication::beep();
  }
}

void frmSylvanor::County_LostFocus() {
  const bool noState = State->currentText().isEmpty();
  const bool noCounty = County->currentText().isEmpty();
  if (noState != noCounty) {
    MsgBox("User must enter both state and county names.", MsgButtons::OK, MsgIcon::Warning, "Entry Error");
    State->setFocus();
    return;
  }
  // A typed county is chosen when the list holds it exactly; otherwise none is.
  if (!noCounty && countyIndex_ < 0)
    if (int i = FindExact(County, FromQ(County->currentText())); i >= 0) selectCounty(i);
}

// An empty answer means no objection. The test matches the one in writeSection: storms are written
// only when both positions are set, so only then do their depths need checking.
std::string frmSylvanor::acceptRefusal() {
  if (stateIndex_ < 0 || countyIndex_ < 0) return {};
  return CountyStormsRefusal(rainfallTable(), stateIndex_, countyIndex_);
}

std::string frmSylvanor::builtRecord() {
  return BuildIdentifierRecord(opt1[1]->isChecked(), opt2[1]->isChecked(), FromQ(txtInp[3]->text()),
                               opt4[1]->isChecked(), FromQ(State->currentText()), FromQ(County->currentText()));
}

std::string frmSylvanor::acceptQuestion() { return IdentifierTextLeftOut(kept_.get(), builtRecord()); }

bool frmSylvanor::writeSection(const std::string& file) {
  Session& s = session();
  // The record is built before any file is touched: a value too wide for its field stops the
  // write with every file as it was.
  const std::string record = IdentifierRecordToWrite(kept_.get(), builtRecord());
  // A chosen county gets its storms written, and the kPSH and kSDH files go. If loading selected a
  // place and either position is now -1, the kRainDist and kStorm files go instead. Otherwise all
  // four files stay, so entries made without a county survive. Position 0 is a valid choice, hence
  // the tests against 0.
  if (stateIndex_ >= 0 && countyIndex_ >= 0) {
    WriteCountyStorms(rainfallTable(), stateIndex_, countyIndex_);
    DeleteFile(s.TempFile[kPSH]);
    DeleteFile(s.TempFile[kSDH]);
  } else if (loadedState_ >= 0 && loadedCounty_ >= 0) {
    DeleteFile(s.TempFile[kRainDist]);
    DeleteFile(s.TempFile[kStorm]);
  }
  SetUnitLabels();
  return WriteIdentifierSection(file, record, DescriptionToWrite(loaded_, 0, FromQ(txtInp[5]->text())),
                                DescriptionToWrite(loaded_, 1, FromQ(txtInp[6]->text())), loaded_.laterLines);
}

}  // namespace syl
