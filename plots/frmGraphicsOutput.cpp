/*
 * Lets the user pick storms and locations, builds a plot request from them and passes it to the
 * plot window once matching data is found. Form_Load fills the boxes; the handlers of the choices
 * then keep exclusive ones apart and call CheckDisplayReady, which shows the Display button only
 * when the selection is complete. CmdPlot_Click relies on that and does not check again. The
 * selection lives in the controls themselves and is read from them at each step. In the multiple
 * modes the list collects storms or locations, and its entries become the rows of the request.
 */
#include "plots/frmGraphicsOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "plots/OutFileReader.h"
#include "plots/frmIO_Plots.h"
#include "toolkit/EntryWindow.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/IdentifierLists_qt.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/OptionButtons.h"
#include "toolkit/Session.h"

namespace syl {

namespace {

constexpr const char* kHelpCode = "GP";
constexpr const char* kTitle = "Graphics Output";
constexpr const char* kListTitle = "---Multiple Selected Items---";
constexpr int kMaxEntries = 10;

// The numbers are the keys under which cmbInp and Opt2 are filled; a box number is also that of
// its label and so of its help topic.
enum Box { kStormBox = 3, kSubAreaBox = 5, kReachBox = 6 };
enum Multiple { kNone = 1, kStorms = 2, kLocations = 4 };

// Compares the last count characters without outer blanks, so count has to be the length of tail:
// 10 for "- Upstream". A shorter text is compared whole.
bool EndsWith(const std::string& text, size_t count, const char* tail) {
  return text.size() >= count ? Trim(text.substr(text.size() - count)) == tail : Trim(text) == tail;
}

// Sets an option button or check box without running its handlers' choices twice: an option
// button of a group is unset by lifting the group's exclusivity for the moment.
void Unset(QRadioButton* b) {
  b->setAutoExclusive(false);
  b->setChecked(false);
  b->setAutoExclusive(true);
}

}  // namespace

frmGraphicsOutput::frmGraphicsOutput(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmGraphicsOutput");
  auto* outer = MakeEntryLayout(this, {});
  lblHeader = AddHeader(this, outer, "Graphics Output:", {});
  router_.route(lblHeader, 0, {.MouseDown = [this](int) { ToggleEntryHelp(kHelpCode, 0, txtHelp); }});

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  body->addLayout(left, 3);
  outer->addLayout(body);

  // Graphic type.
  fraKind = new QGroupBox(this);
  auto* kind = new QHBoxLayout(fraKind);
  kind->addWidget(AddInputLabel(this, lblInput, 1, "Graphic Type:"));
  for (int i : {1, 2}) {
    auto* b = opt1.add(i, new QRadioButton(i == 1 ? "Hydrograph" : "Peak Flow", fraKind));
    b->setObjectName(QString("opt1_%1").arg(i));
    kind->addWidget(b);
  }
  // A click on the kind or multiple choice already chosen keeps the multiple list.
  OnOptionChosen(opt1, this, [this](int i) { opt1_Click(i); });
  kind->addStretch();
  left->addWidget(fraKind);

  // Multiple hydrographs.
  fraMultiple = new QGroupBox(this);
  auto* multiple = new QHBoxLayout(fraMultiple);
  multiple->addWidget(AddInputLabel(this, lblInput, 2, "Multiple Hydrographs:"));
  for (auto [i, caption] : {std::pair{1, "None"}, {2, "Storm"}, {4, "Location"}}) {
    auto* b = Opt2.add(i, new QRadioButton(caption, fraMultiple));
    b->setObjectName(QString("Opt2_%1").arg(i));
    multiple->addWidget(b);
  }
  OnOptionChosen(Opt2, this, [this](int i) { Opt2_Click(i); });
  multiple->addStretch();
  left->addWidget(fraMultiple);

  // Makes one labelled box row and hands back its layout, so that the reach row can take its end
  // buttons too. The row widget goes out through the reference, because the handlers show and hide
  // label and box together.
  auto boxRow = [&](int index, const char* caption, QWidget*& row) {
    row = new QWidget(this);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    QLabel* label = AddInputLabel(this, lblInput, index, caption);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("Sub-Area:") + 16);
    l->addWidget(label);
    auto* box = cmbInp.add(index, new QComboBox(row));
    box->setObjectName(QString("cmbInp_%1").arg(index));
    box->setMinimumWidth(DigitsWidth(box, 14, 40));
    l->addWidget(box);
    // Qt raises activated only for the user's own choice, so ClearBox and Form_Load can change a
    // box without running cmbInp_Click.
    connect(box, &QComboBox::activated, this, [this, index] { cmbInp_Click(index); });
    return l;
  };
  boxRow(kStormBox, "Storm:", rowStorm)->addStretch();
  left->addWidget(rowStorm);

  // Peak-flow units and location kinds.
  auto* peakRow = new QHBoxLayout;
  fraUnits = new QGroupBox(this);
  auto* units = new QVBoxLayout(fraUnits);
  FrameLabel.add(3, new QLabel("Flow Units", fraUnits));
  units->addWidget(FrameLabel[3]);
  for (int i : {1, 2}) {
    auto* b = Opt3.add(i, new QRadioButton(i == 1 ? "cfs" : "csm", fraUnits));
    b->setObjectName(QString("Opt3_%1").arg(i));
    units->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this] { CheckDisplayReady(); });
  }
  fraLocations = new QGroupBox(this);
  auto* kinds = new QVBoxLayout(fraLocations);
  FrameLabel.add(4, new QLabel("Locations", fraLocations));
  kinds->addWidget(FrameLabel[4]);
  for (auto [i, caption] : {std::pair{1, "Sub-Area"}, {2, "Reach"}, {3, "Outlet"}}) {
    auto* c = Chk4.add(i, new QCheckBox(caption, fraLocations));
    c->setObjectName(QString("Chk4_%1").arg(i));
    kinds->addWidget(c);
    connect(c, &QCheckBox::clicked, this, [this] { CheckDisplayReady(); });
  }
  peakRow->addWidget(fraUnits);
  peakRow->addWidget(fraLocations);
  peakRow->addStretch();
  left->addLayout(peakRow);

  boxRow(kSubAreaBox, "Sub-Area:", rowSubArea)->addStretch();
  left->addWidget(rowSubArea);
  QHBoxLayout* reach = boxRow(kReachBox, "Reach:", rowReach);
  fraReachEnd = new QGroupBox(rowReach);
  auto* ends = new QHBoxLayout(fraReachEnd);
  ends->setContentsMargins(6, 0, 6, 0);
  for (int i : {1, 2}) {
    auto* b = Opt6.add(i, new QRadioButton(i == 1 ? "Upstream" : "Downstream", fraReachEnd));
    b->setObjectName(QString("Opt6_%1").arg(i));
    ends->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this, i] { Opt6_Click(i); });
  }
  reach->addWidget(fraReachEnd);
  reach->addStretch();
  left->addWidget(rowReach);

  rowOutlet = new QWidget(this);
  auto* outlet = new QHBoxLayout(rowOutlet);
  outlet->setContentsMargins(0, 0, 0, 0);
  outlet->addWidget(AddInputLabel(this, lblInput, 7, "Outlet:"));
  Chk7 = new QCheckBox(rowOutlet);
  Chk7->setObjectName("Chk7");
  outlet->addWidget(Chk7);
  outlet->addStretch();
  // Checking or unchecking the outlet from the program runs the same handling as a click.
  connect(Chk7, &QCheckBox::toggled, this, [this] { Chk7_Click(); });
  left->addWidget(rowOutlet);
  left->addStretch();

  // The multiple list.
  auto* right = new QVBoxLayout;
  right->addWidget(AddInputLabel(this, lblInput, 0, kListTitle));
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List1->setMinimumWidth(DigitsWidth(List1, 26, 30));
  List1->setMinimumHeight(List1->fontMetrics().height() * 11);
  right->addWidget(List1);
  ListLabel = new QLabel("Click appropriate entry in Multiple list box to delete.", this);
  ListLabel->setObjectName("ListLabel");
  ListLabel->setWordWrap(true);
  right->addWidget(ListLabel);
  right->addStretch();
  body->addLayout(right, 2);
  connect(List1, &QListWidget::itemClicked, this, &frmGraphicsOutput::List1_Click);

  // Help box and buttons.
  txtHelp = MakeHelpBox(this, 110);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(txtHelp, 1);
  auto* buttons = new QVBoxLayout;
  CmdPlot = new QPushButton("Display", this);
  CmdPlot->setObjectName("CmdPlot");
  cmdCancel = new QPushButton("Close", this);
  cmdCancel->setObjectName("cmdCancel");
  for (QPushButton* b : {CmdPlot, cmdCancel}) {
    b->setMinimumSize(160, 32);
    buttons->addWidget(b);
  }
  bottom->addLayout(buttons);
  outer->addLayout(bottom);
  connect(CmdPlot, &QPushButton::clicked, this, &frmGraphicsOutput::CmdPlot_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);

  router_.route(lblInput, {.MouseDown = [this](int i) { lblInput_MouseDown(i); }});
  router_.route(cmbInp, {.KeyPress = [this](int i, int& k) { cmbInp_KeyPress(i, k); },
                         .LostFocus = [this](int i) { cmbInp_LostFocus(i); },
                         .DblClick = [this](int i) { cmbInp_DblClick(i); }});

  // Every control keeps its place while hidden, so the window is sized with all of them once.
  const std::initializer_list<QWidget*> toggled = {fraMultiple, rowStorm,   fraUnits, fraLocations, rowSubArea,
                                                   rowReach,    rowOutlet,  fraReachEnd, CmdPlot, lblInput[0],
                                                   List1,       ListLabel};
  for (QWidget* w : toggled) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
  }
  setFixedSize(sizeHint().expandedTo(QSize(760, 0)));
  // The design: only the kind choice and Close show; neither kind is set, "None" is chosen.
  Opt2[kNone]->setChecked(true);
  for (QWidget* w : toggled) w->hide();
}

// The router is told here because the child controls are destroyed only after this body, in the
// base class, when the members its handlers use are already gone.
frmGraphicsOutput::~frmGraphicsOutput() { router_.setClosing(true); }

void frmGraphicsOutput::Form_Load() {
  SetEntryCaption(this, std::string(kTitle).substr(0, 15));
  List1->clear();
  ResetEntryHelp(kHelpCode, txtHelp);
  for (int i : {kStormBox, kSubAreaBox, kReachBox}) cmbInp[i]->clear();
  FillSorted(cmbInp[kStormBox], [](NameList& l) { loadStormList(l); });
  FillSorted(cmbInp[kSubAreaBox], [](NameList& l) { loadSubAreaList(l); });
  FillSorted(cmbInp[kReachBox], [](NameList& l) { loadReachList(l, true); });
  // Qt selects the first item added to an empty box; -1 takes that back, so nothing counts as
  // chosen until the user picks.
  for (int i : {kStormBox, kSubAreaBox, kReachBox}) cmbInp[i]->setCurrentIndex(-1);
}

int frmGraphicsOutput::MultipleChoice() const {
  for (int i : {kStorms, kLocations})
    if (Opt2[i]->isChecked()) return i;
  return kNone;
}

bool frmGraphicsOutput::Chosen(int index) const { return !Trim(BoxText(index)).empty(); }
std::string frmGraphicsOutput::BoxText(int index) const { return FromQ(cmbInp[index]->currentText()); }
void frmGraphicsOutput::ClearBox(int index) { cmbInp[index]->setCurrentIndex(-1); }

void frmGraphicsOutput::ShowList(bool shown) {
  lblInput[0]->setVisible(shown);
  List1->setVisible(shown);
  ListLabel->setVisible(shown);
}

void frmGraphicsOutput::UnsetReachEnds() {
  for (int i : {1, 2}) Unset(Opt6[i]);
}

// The end is asked for anew each time the reach box is picked or left; with a reach chosen,
// Display then stays hidden until Opt6 is set again.
void frmGraphicsOutput::ShowReachEnds() {
  UnsetReachEnds();
  fraReachEnd->setVisible(Chosen(kReachBox));
}

// Hiding the parts of the other kind does not clear them, but CmdPlot_Click reads only the
// controls of the chosen kind, so hidden leftovers have no effect. Going back to hydrographs with
// a multiple choice set runs Opt2_Click, which brings the list back empty and clears the sub-area
// and reach boxes.
void frmGraphicsOutput::opt1_Click(int index) {
  ShowList(false);
  const bool hydrograph = index == 1;
  fraMultiple->setVisible(hydrograph);
  rowStorm->show();
  rowSubArea->setVisible(hydrograph);
  rowReach->setVisible(hydrograph);
  rowOutlet->setVisible(hydrograph);
  fraUnits->setVisible(!hydrograph);
  fraLocations->setVisible(!hydrograph);
  fraReachEnd->hide();
  if (hydrograph && MultipleChoice() != kNone) Opt2_Click(MultipleChoice());
  CheckDisplayReady();
}

void frmGraphicsOutput::Opt2_Click(int index) {
  List1->clear();
  ClearBox(kSubAreaBox);
  ClearBox(kReachBox);
  fraReachEnd->hide();
  if (index == kNone) {
    ShowList(false);
  } else {
    lblInput[0]->setText(index == kStorms ? "Multiple Storms" : "Multiple Locations");
    ShowList(true);
    // Among several locations the outlet is a list entry, so its check cannot carry over into an
    // empty list. For several storms it stays, as the one location they share. Unchecking runs
    // Chk7_Click, whose removal finds nothing in the cleared list.
    if (index == kLocations) Chk7->setChecked(false);
  }
  CheckDisplayReady();
}

// A pick in the storm box goes to the list in storm mode, one in the sub-area box in location
// mode. A reach is not listed here, because it also needs its end, and Opt6_Click adds both
// together. Outside location mode sub-area, reach and outlet exclude one another, so picking one
// clears the others.
void frmGraphicsOutput::cmbInp_Click(int index) {
  bool ok = true;
  const int multiple = MultipleChoice();
  if ((index == kStormBox && multiple == kStorms) || (index == kSubAreaBox && multiple == kLocations))
    UpdateMultipleList(1, BoxText(index), ok);
  if (index == kSubAreaBox && multiple != kLocations && Chosen(kSubAreaBox)) {
    ClearBox(kReachBox);
    fraReachEnd->hide();
    Chk7->setChecked(false);
  }
  if (index == kReachBox) {
    if (multiple != kLocations && Chosen(kReachBox)) {
      ClearBox(kSubAreaBox);
      Chk7->setChecked(false);
    }
    if (!opt1[2]->isChecked()) ShowReachEnds();
  }
  CheckDisplayReady();
}

// Covers a box that is left by keyboard, focus change or double click, and may run right after
// cmbInp_Click on the same text; UpdateMultipleList then adds no second entry.
void frmGraphicsOutput::Leave(int index) {
  bool ok = true;
  const int multiple = MultipleChoice();
  if ((index == kStormBox && multiple == kStorms) || (index == kSubAreaBox && multiple == kLocations))
    UpdateMultipleList(1, BoxText(index), ok);
  if (index == kReachBox) {
    if (Chosen(kReachBox)) ClearBox(kSubAreaBox);
    if (!opt1[2]->isChecked()) ShowReachEnds();
  }
  // Leaving the sub-area box follows the rule of picking one: only a chosen sub-area in single
  // mode gives up the reach and the outlet.
  if (index == kSubAreaBox && multiple != kLocations && Chosen(kSubAreaBox)) {
    ClearBox(kReachBox);
    fraReachEnd->hide();
    Chk7->setChecked(false);
  }
  CheckDisplayReady();
}

void frmGraphicsOutput::cmbInp_LostFocus(int index) { Leave(index); }

void frmGraphicsOutput::cmbInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  keyAscii = 0;
  Leave(index);
  // The round is storm, sub-area, reach, storm. For peak flow the other two boxes are hidden, so
  // the focus goes to the storm box.
  int next = index == kStormBox ? kSubAreaBox : index == kSubAreaBox ? kReachBox : kStormBox;
  if (opt1[2]->isChecked()) next = kStormBox;
  cmbInp[next]->setFocus(Qt::OtherFocusReason);
}

void frmGraphicsOutput::cmbInp_DblClick(int index) {
  Leave(index);
  cmbInp[index]->setFocus(Qt::OtherFocusReason);
}

// Since toggled fires only on a real change, the setChecked(false) calls of the other handlers
// lead to at most one pass through here.
void frmGraphicsOutput::Chk7_Click() {
  bool ok = true;
  if (Chk7->isChecked()) {
    if (MultipleChoice() == kLocations) {
      UpdateMultipleList(1, "Outlet", ok);
      if (!ok) {
        // The list is full. Unchecking runs this method again through the signal, and that pass
        // calls CheckDisplayReady, so nothing is left to do here.
        Chk7->setChecked(false);
        return;
      }
    }
    ClearBox(kSubAreaBox);
    ClearBox(kReachBox);
    fraReachEnd->hide();
  } else if (MultipleChoice() == kLocations) {
    UpdateMultipleList(-1, "Outlet", ok);
  }
  CheckDisplayReady();
}

// Adds the reach with its end, such as Mill - Upstream, which CmdPlot_Click later splits again.
// The two ends of one reach are different entries, so both can be listed. In the other modes the
// button's own state is read when plotting.
void frmGraphicsOutput::Opt6_Click(int index) {
  bool ok = true;
  if (MultipleChoice() == kLocations)
    UpdateMultipleList(1, BoxText(kReachBox) + (index == 1 ? " - Upstream" : " - Downstream"), ok);
  CheckDisplayReady();
}

// Mode 1 adds, -1 removes, anything else changes nothing. Names are compared trimmed and in upper
// case, so mill and MILL are one entry, while the text is stored as it was given. ok turns false
// only when the list is full.
void frmGraphicsOutput::UpdateMultipleList(int mode, const std::string& text, bool& ok) {
  ok = true;
  const std::string key = ToUpper(Trim(text));
  if (mode == -1) {
    for (int i = 0; i < List1->count(); ++i)
      if (ToUpper(Trim(FromQ(List1->item(i)->text()))) == key) {
        // takeItem only detaches the item, which then has to be deleted by hand. The loop ends at
        // once, since the item count has changed and a name is listed at most once.
        delete List1->takeItem(i);
        break;
      }
    return;
  }
  if (mode != 1) return;
  if (!key.empty() && List1->count() >= kMaxEntries) {
    MsgBox("Maximum Multiple Selections exceeded - current selection ignored", MsgButtons::OK, MsgIcon::None,
           "Multiple Selections Exceeded");
    ok = false;
    return;
  }
  if (key.empty()) return;
  for (int i = 0; i < List1->count(); ++i)
    if (ToUpper(Trim(FromQ(List1->item(i)->text()))) == key) return;
  List1->addItem(ToQ(text));
}

void frmGraphicsOutput::List1_Click(QListWidgetItem* item) {
  if (!item) return;
  if (MsgBox("Delete Current selected item ?", MsgButtons::YesNo, MsgIcon::Question, kTitle) != MsgResult::Yes)
    return;
  // Copied before the delete, because the outlet test below still needs the text after the item is
  // gone.
  const std::string text = FromQ(item->text());
  delete List1->takeItem(List1->row(item));
  // Done after the item is removed: unchecking runs Chk7_Click, whose own removal then has nothing
  // to find.
  if (Trim(text) == "Outlet") Chk7->setChecked(false);
  CheckDisplayReady();
}

// Each rule can only set hide, so their order does not matter. With a storm and a sub-area chosen
// and None set, Display shows; with a reach instead, it stays hidden until Upstream or Downstream
// is set. A multiple choice also needs at least one entry in the list.
void frmGraphicsOutput::CheckDisplayReady() {
  const bool hydrograph = opt1[1]->isChecked();
  const bool peak = opt1[2]->isChecked();
  const int multiple = MultipleChoice();
  bool hide = !Chosen(kStormBox) || (!hydrograph && !peak);
  if (hydrograph) {
    if (!Chk7->isChecked() && List1->count() == 0 && !Chosen(kSubAreaBox) && !Chosen(kReachBox)) hide = true;
    if (Chosen(kReachBox) && !Opt6[1]->isChecked() && !Opt6[2]->isChecked()) hide = true;
    if (multiple != kNone && List1->count() == 0) hide = true;
  }
  if (peak) {
    if (!Opt3[1]->isChecked() && !Opt3[2]->isChecked()) hide = true;
    if (!Chk4[1]->isChecked() && !Chk4[2]->isChecked() && !Chk4[3]->isChecked()) hide = true;
  }
  CmdPlot->setVisible(!hide);
}

void frmGraphicsOutput::CmdPlot_Click() {
  const Session& s = session();
  const bool hydrograph = opt1[1]->isChecked();
  PlotRequest r = NewPlotRequest(hydrograph ? kPlotOutputHydrographs : kPlotPeakFlow, s);
  r.NumAlternates = 1;
  r.NumStorms = 1;
  const std::string storm = BoxText(kStormBox);
  if (hydrograph) {
    const int multiple = MultipleChoice();
    // SetupPlot chooses between storm and location legends by this number, so several locations
    // keep it at 1.
    if (multiple == kStorms) r.NumStorms = List1->count();
    const int rows = multiple == kNone ? 1 : List1->count();
    for (int i = 1; i <= rows; ++i) {
      PlotSelectionRow row;
      const std::string entry = multiple == kNone ? std::string() : FromQ(List1->item(i - 1)->text());
      row.Storm = multiple == kStorms ? entry : storm;
      if (multiple == kLocations) {
        if (EndsWith(entry, 10, "- Upstream") || EndsWith(entry, 12, "- Downstream")) {
          // The last dash is the separator, since a name may hold dashes itself: Mill - East -
          // Upstream gives location Mill - East and key Upstream.
          const size_t dash = entry.rfind('-');
          row.Location = Trim(entry.substr(0, dash));
          row.LocationKey = Trim(entry.substr(dash + 1));
        } else {
          row.Location = entry;
          // What is looked up here becomes the key that a legend shows after the sub-area's name;
          // the outlet goes without one.
          if (entry != "Outlet") GetSubAreaGage(entry, row.LocationKey);
        }
      } else if (Chosen(kSubAreaBox)) {
        row.Location = BoxText(kSubAreaBox);
        GetSubAreaGage(row.Location, row.LocationKey);
      } else if (Chosen(kReachBox)) {
        row.Location = BoxText(kReachBox);
        row.LocationKey = Opt6[1]->isChecked() ? "Upstream" : "Downstream";
      } else {
        row.Location = "Outlet";
      }
      r.Selection.push_back(row);
    }
  } else {
    for (auto [i, kind] : {std::pair{1, "Subarea"}, {2, "Reach"}, {3, "Outlet"}}) {
      if (!Chk4[i]->isChecked()) continue;
      PlotSelectionRow row;
      row.Storm = storm;
      row.Location = kind;
      r.Selection.push_back(row);
    }
    r.PeakFlowUnits = Opt3[1]->isChecked() ? s.UnitLabels.OutFlowUnit : s.UnitLabels.OutUnitPeakUnit;
  }
  const int series = static_cast<int>(r.Selection.size());
  r.PlotX.Shape(series, 1);
  r.PlotY.Shape(series, 1);
  const bool found = ReadOutFile(r);
  // Kept before the outcome is looked at, so request_ holds the last attempt even when no data was
  // found.
  request_ = r;
  if (!found) {
    MsgBox("No data for requested plot found", MsgButtons::OK, MsgIcon::None, kTitle);
    return;
  }
  frmIO_Plots::Display(r);
}

// The label's number is the topic number, except that topic 8 belongs to no label.
void frmGraphicsOutput::lblInput_MouseDown(int index) {
  // The list title gives the general topic, or that of multiple locations.
  if (index == 0 && lblInput[0]->isVisible() && lblInput[0]->text() == "Multiple Locations") index = 8;
  ToggleEntryHelp(kHelpCode, index, txtHelp);
}

}  // namespace syl
