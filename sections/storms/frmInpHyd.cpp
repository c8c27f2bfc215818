#include "sections/storms/frmInpHyd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "plots/frmIO_Plots.h"
#include "sections/storms/InpHyd.h"
#include "toolkit/Globsubs.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Input Hydrograph";
constexpr const char* kHelpCode = "IH";
constexpr int kGridRows = 10;
constexpr int kVisibleRows = 9;
constexpr int kFlows = 8;  // the grid's entry index
constexpr int kNewHydrographCells = 2;  // the "0" and the open cell after it

// The identifier, reach and storm lists take at most 10 characters, after trimming.
std::string ListEntry(const std::string& text) {
  return Trim(text).substr(0, static_cast<size_t>(IdentifierBox::kIdentifierLength));
}

}  // namespace

frmInpHyd::frmInpHyd(QWidget* parent) : SeriesWindow("frmInpHyd", kInpHyd, kCaption, kHelpCode, parent) {
  buildControls();
}

void frmInpHyd::buildControls() {
  QVBoxLayout* outer = beginFrame("Input Hydrograph:");

  auto* top = new QHBoxLayout;
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(8);
  fields->setVerticalSpacing(6);
  const char* captions[] = {"",
                            "Input Hydrograph Identifier:",
                            "Input Hydrograph Reach Identifier:",
                            "Input Hydrograph Storm Identifier:",
                            "Input Hydrograph Start Time:",
                            "Input Hydrograph Time Increment:",
                            "Input Hydrograph Drainage Area:",
                            "Input Hydrograph Base Flow:"};
  for (int i = 1; i <= HydField::BaseFlow; ++i) {
    fields->addWidget(addInputLabel(i, captions[i]), i - 1, 0);
    QWidget* entry = nullptr;
    if (i <= HydField::Storm) {
      auto* box = cmbInp.add(i, new IdentifierBox(this, QString("cmbInp_%1").arg(i)));
      box->setFixedWidth(DigitsWidth(box, 10) + 24);
      entry = box;
    } else {
      QLineEdit* box = addEntryBox(txtInp, i, 10);
      box->setAlignment(Qt::AlignCenter);
      box->setFixedWidth(DigitsWidth(box, 10));
      SetBackColor(box, Colour::White);
      entry = box;
      fields->addWidget(addUnitLabel(i, "cu m/sec"), i - 1, 2);
    }
    fields->addWidget(entry, i - 1, 1, Qt::AlignLeft);
  }
  top->addLayout(fields);
  top->addStretch();

  auto* actions = new QVBoxLayout;
  auto makeButton = [&](const char* name, const char* caption) {
    return SeriesGridView::MakeActionButton(this, actions, name, caption, 170);
  };
  cmdDelCur = makeButton("cmdDelCur", "   Delete    Hydrograph");
  CmdPlot = makeButton("CmdPlot", "Display Data");
  // Display Data is hidden until a hydrograph can be plotted; its place is kept.
  actions->addStretch();
  top->addLayout(actions);
  outer->addLayout(top);

  auto* heading = new QHBoxLayout;
  heading->addWidget(addInputLabel(kFlows, "Input Hydrograph Flows"));
  heading->addWidget(addUnitLabel(kFlows, "cu m/sec"));
  QLabel* every = Label2.add(1, new QLabel("@ Input Hydrograph Time Increment", this));
  every->setObjectName("Label2_1");
  heading->addWidget(every);
  heading->addStretch();
  outer->addLayout(heading);

  QLabel* hint = Label4.add(
      0, new QLabel(" Click grid cell to edit previously entered data. RIGHT click to insert or delete  a value.", this));
  hint->setObjectName("Label4_0");
  hint->setWordWrap(true);
  outer->addWidget(hint);

  outer->addWidget(makeSeriesGrid(kGridRows, kVisibleRows, false), 0, Qt::AlignLeft);

  txtHelp = MakeHelpBox(this, 110);
  outer->addLayout(helpAndButtons(txtHelp, "    No Changes   (Close)", "Accept Changes (Close)"));

  setTabChain({cmbInp[1], cmbInp[2], cmbInp[3], txtInp[4], txtInp[5], txtInp[6], txtInp[7], MSFlexGrid1});

  connect(cmdDelCur, &QPushButton::clicked, this, &frmInpHyd::cmdDelCur_Click);
  connect(CmdPlot, &QPushButton::clicked, this, &frmInpHyd::CmdPlot_Click);
  ControlRouter& r = router();
  r.route(cmbInp, {.KeyPress = [this](int i, int& key) { HydrographEntryKeyPress(i, key); },
                   .GotFocus = [this](int i) { cmbInp_GotFocus(i); },
                   .LostFocus = [this](int i) { cmbInp_LostFocus(i); }});
  r.route(txtInp, {.KeyPress = [this](int i, int& key) { HydrographEntryKeyPress(i, key); },
                   .LostFocus = [this](int i) { txtInp_LostFocus(i); }});
  routeSeriesGrid();
  finishFrame();
}

void frmInpHyd::Form_Load() {
  loadFrame();
  const Session& s = session();
  for (int i : {HydField::StartTime, HydField::TimeIncrement}) lblInUnit[i]->setText("hr");
  lblInUnit[HydField::DrainageArea]->setText(ToQ(s.UnitLabels.AreaUnit));
  lblInUnit[HydField::BaseFlow]->setText(ToQ(s.UnitLabels.FlowUnit));
  lblInUnit[kFlows]->setText(ToQ(s.UnitLabels.FlowUnit));

  resetSeries(false, -999, kVisibleRows);
  SelectedHydrograph = 0;
  LastInput = 0;
  Accepting = false;
  series_->clear();

  ReadInpHydSection(sectionFile(), store_);
  store_.RecCurrent = 0;
  g_.GridRow = 0;
  g_.GridCol = 0;

  NameList names;
  loadInputHydrographList(names);
  cmbInp[HydField::Identifier]->setList(std::move(names));
  NameList reaches;
  loadReachList(reaches, false);
  cmbInp[HydField::Reach]->setList(std::move(reaches));
  NameList storms;
  loadStormList(storms);
  cmbInp[HydField::Storm]->setList(std::move(storms));
  CmdPlot->setVisible(false);
}

void frmInpHyd::ShowPlotButton() {
  CmdPlot->setVisible(ValueCount > 2 && LeadingNumber(FromQ(txtInp[HydField::TimeIncrement]->text())) > 0);
}

void frmInpHyd::ShowInputHydrograph(int k) {
  for (int f : {HydField::Reach, HydField::Storm}) {
    cmbInp[f]->setAccepted(store_.Field(f, k));
    cmbInp[f]->setColour(Colour::White);
  }
  for (int f = HydField::StartTime; f <= HydField::BaseFlow; ++f) {
    txtInp[f]->setText(ToQ(store_.Field(f, k)));
    SetBackColor(txtInp[f], Colour::White);
  }
  if (store_.RecFirstRow(k) > 0 && store_.RecLastRow(k) >= store_.RecFirstRow(k))
    series_->show(store_, k);
  else
    StartInputHydrograph();  // shown as a new one
  ShowPlotButton();
}

void frmInpHyd::StartInputHydrograph() {
  const int k = SelectedHydrograph;
  if (k > 0) store_.Field(HydField::Identifier, k) = ListEntry(cmbInp[HydField::Identifier]->text());
  for (int f : {HydField::Reach, HydField::Storm}) {
    cmbInp[f]->setAccepted("");
    cmbInp[f]->setColour(Colour::White);
  }
  for (int f = HydField::StartTime; f <= HydField::BaseFlow; ++f) {
    txtInp[f]->clear();
    SetBackColor(txtInp[f], Colour::White);
  }
  series_->startAtZero(kNewHydrographCells);
  CmdPlot->setVisible(false);
}

void frmInpHyd::StoreInputHydrograph() {
  const int k = store_.RecCurrent;
  if (k > 0 && k <= store_.RecCount()) {
    for (int f : {HydField::Reach, HydField::Storm}) store_.Field(f, k) = cmbInp[f]->accepted();
    for (int f = HydField::StartTime; f <= HydField::BaseFlow; ++f) store_.Field(f, k) = FromQ(txtInp[f]->text());
    series_->store(store_);
  }
  store_.RecCurrent = SelectedHydrograph;
}

void frmInpHyd::ClearWindow() {
  series_->clear();
  for (int f = HydField::Identifier; f <= HydField::Storm; ++f) {
    cmbInp[f]->setAccepted(" ");
    cmbInp[f]->setColour(Colour::White);
  }
  for (int f = HydField::StartTime; f <= HydField::BaseFlow; ++f) {
    txtInp[f]->setText(" ");
    SetBackColor(txtInp[f], Colour::White);
  }
  // Nothing of the cleared window is stored into the hydrograph shown before.
  store_.RecCurrent = 0;
}

void frmInpHyd::CheckHydrographEntry(int& index) {
  EntryOk = true;
  int colour = Colour::Cyan;
  if (index >= HydField::Identifier && index <= HydField::Storm) {
    IdentifierBox* box = cmbInp[index];
    if (!Accepting || !IsBlankText(box->accepted())) {
      const std::string name = ListEntry(box->text());
      if (index == HydField::Identifier) {
        EntryOk = !name.empty();
        if (!EntryOk) ClearWindow();
      } else {
        EntryOk = CheckHydrographField(index, name, SelectedHydrograph > 0).accepted;
      }
      box->setAccepted(name);
    }
  } else if (index >= HydField::StartTime && index <= HydField::BaseFlow) {
    const std::string text = FromQ(txtInp[index]->text());
    if (!Accepting || !IsBlankText(text)) EntryOk = CheckHydrographField(index, text, SelectedHydrograph > 0).accepted;
  } else {
    return;
  }
  if (!EntryOk) colour = Colour::Red;
  if (index <= HydField::Storm)
    cmbInp[index]->setColour(colour);
  else
    SetBackColor(txtInp[index], colour);
  if (!EntryOk) --index;
  ShowPlotButton();
}

void frmInpHyd::HydrographEntryKeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyTab && keyAscii != kKeyEnter) return;
  keyAscii = 0;
  CheckHydrographEntry(index);
  ++index;
  if (index >= HydField::Identifier && index <= HydField::Storm) {
    cmbInp[index]->setFocus(Qt::TabFocusReason);
  } else if (index >= HydField::StartTime && index <= HydField::BaseFlow) {
    txtInp[index]->setFocus(Qt::TabFocusReason);
  } else if (index == kFlows) {
    series_->enterFirstCell();
    ShowPlotButton();
  }
}

void frmInpHyd::cmbInp_GotFocus(int index) {
  cmbInp[index]->enter();
}

void frmInpHyd::cmbInp_LostFocus(int index) {
  if (index == HydField::Identifier) {
    ChooseHydrograph();
  } else {
    CheckHydrographEntry(index);
  }
}

void frmInpHyd::ChooseHydrograph() {
  IdentifierBox* box = cmbInp[HydField::Identifier];
  StoreInputHydrograph();
  const std::string name = ListEntry(box->text());
  box->setEditText(ToQ(name));
  // The last hydrograph of that identifier, in any letter case.
  const int found = name.empty() ? 0 : store_.FindIdentifier(HydField::Identifier, name);
  SelectedHydrograph = found;
  if (found > 0) {
    ShowInputHydrograph(found);
  } else if (!name.empty()) {
    box->addToList(name);
    SelectedHydrograph = store_.AddRecord();
    StartInputHydrograph();
  }
  box->setAccepted(name);
  store_.RecCurrent = SelectedHydrograph;
}

void frmInpHyd::txtInp_LostFocus(int index) {
  LastInput = index;
  CheckHydrographEntry(index);
}

void frmInpHyd::EmptyGridPressed() { cmbInp[HydField::Identifier]->setFocus(Qt::OtherFocusReason); }

void frmInpHyd::cmdDelCur_Click() {
  StoreInputHydrograph();
  IdentifierBox* box = cmbInp[HydField::Identifier];
  if (!IsBlankText(box->text()) && MsgBox("Delete Current input hydrograph ?", MsgButtons::YesNo, MsgIcon::Question,
                                    kCaption) == MsgResult::Yes) {
    box->removeShownFromList();
    const int p = SelectedHydrograph;
    if (p > 0) {
      // The store closes up behind p's flows; p keeps its identifier without flows, so it is
      // not written, and typing its identifier again starts it anew.
      store_.DeleteRecordRange(p);
      for (int f = HydField::Reach; f <= HydField::BaseFlow; ++f) store_.Field(f, p).clear();
    }
    for (int f = HydField::Identifier; f <= HydField::Storm; ++f) cmbInp[f]->setAccepted("");
    for (int f = HydField::StartTime; f <= HydField::BaseFlow; ++f) txtInp[f]->clear();
    series_->clear();
    SelectedHydrograph = 0;
  }
  box->unselect();
  box->setFocus(Qt::OtherFocusReason);
  store_.RecCurrent = kNoRow;
  ShowPlotButton();
}

void frmInpHyd::CmdPlot_Click() {
  MSFlexGrid1->setFocus(Qt::OtherFocusReason);
  if (SelectedHydrograph > 0) {
    StoreInputHydrograph();
    PlotRequest request = RecordPlotRequest(kPlotInputHydrograph, store_, SelectedHydrograph, session());
    frmIO_Plots::Display(request, this);
  } else {
    MsgBox("None Selected");
  }
}

bool frmInpHyd::writeSection(const std::string& file) {
  Accepting = true;
  if (LastInput > 0) {
    int index = LastInput;
    CheckHydrographEntry(index);
  }
  StoreInputHydrograph();
  const bool written = WriteInpHydSection(file, store_);
  // The window stays open after a failed write: its entries are checked as before.
  if (!written) Accepting = false;
  return written;
}

}  // namespace syl
