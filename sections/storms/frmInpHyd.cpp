#include "sections/storms/frmInpHyd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Forms.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "sections/storms/InpHyd.h"
#include "toolkit/Globsubs.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Input Hydrograph";
constexpr const char* kHelpCode = "IH";
constexpr int kGridRows = 10;
constexpr const char* kGridNote =
    " Click grid cell to edit previously entered data. RIGHT click to insert or delete  a value.";
constexpr int kFlows = 8;  // the grid's entry index
constexpr int kNewHydrographCells = 2;  // the "0" and the open cell after it

// The identifier, reach and storm lists take at most 10 characters, after trimming.
std::string ListEntry(const std::string& text) {
  return Trim(text).substr(0, static_cast<size_t>(IdentifierBox::kIdentifierLength));
}

}  // namespace

frmInpHyd::frmInpHyd(QWidget* parent)
    : RecordSeriesWindow("frmInpHyd", kInpHyd, kCaption, kHelpCode, kPlotInputHydrograph,
                         {.read = ReadInpHydSection, .write = WriteInpHydSection, .gridEntry = kFlows}, parent) {
  buildControls();
}

void frmInpHyd::buildControls() {
  QVBoxLayout* outer = beginFrame("Input Hydrograph:");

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

  // Display Data is hidden until a hydrograph can be plotted.
  cmdDelCur = addActionButtons(outer, fields, 170, {{"cmdDelCur", "   Delete    Hydrograph"}}).front();

  auto* heading = new QHBoxLayout;
  heading->addWidget(addInputLabel(kFlows, "Input Hydrograph Flows"));
  heading->addWidget(addUnitLabel(kFlows, "cu m/sec"));
  QLabel* every = Label2.add(1, new QLabel("@ Input Hydrograph Time Increment", this));
  every->setObjectName("Label2_1");
  heading->addWidget(every);
  heading->addStretch();
  outer->addLayout(heading);

  addRecordGrid(outer, kGridNote, kGridRows, "    No Changes   (Close)", "Accept Changes (Close)");

  setTabChain({cmbInp[1], cmbInp[2], cmbInp[3], txtInp[4], txtInp[5], txtInp[6], txtInp[7], MSFlexGrid1});
  routeRecordControls();
}

void frmInpHyd::Form_Load() {
  loadFrame();
  const Session& s = session();
  for (int i : {HydField::StartTime, HydField::TimeIncrement}) lblInUnit[i]->setText("hr");
  lblInUnit[HydField::DrainageArea]->setText(ToQ(s.UnitLabels.AreaUnit));
  lblInUnit[HydField::BaseFlow]->setText(ToQ(s.UnitLabels.FlowUnit));
  lblInUnit[kFlows]->setText(ToQ(s.UnitLabels.FlowUnit));

  resetSeries(false, kNoSeriesMax);
  SelectedHydrograph = 0;
  loadRecords();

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
  if (k > 0) store_.SetField(HydField::Identifier, k, ListEntry(cmbInp[HydField::Identifier]->text()));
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
    for (int f : {HydField::Reach, HydField::Storm}) store_.SetField(f, k, cmbInp[f]->accepted());
    for (int f = HydField::StartTime; f <= HydField::BaseFlow; ++f) store_.SetField(f, k, FromQ(txtInp[f]->text()));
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
  chooseRecord(name, SelectedHydrograph, [this](int k) { ShowInputHydrograph(k); }, [this] { StartInputHydrograph(); });
  box->setAccepted(name);
}

void frmInpHyd::txtInp_LostFocus(int index) {
  RecordSeriesWindow::txtInp_LostFocus(index);
  CheckHydrographEntry(index);
}

void frmInpHyd::cmdDelCur_Click() {
  deleteRecord("Delete Current input hydrograph ?", [this] {
    const int p = SelectedHydrograph;
    if (p > 0) {
      // The store closes up behind p's flows; p keeps its identifier without flows, so it is
      // not written, and typing its identifier again starts it anew.
      store_.DeleteRecordRange(p);
      for (int f = HydField::Reach; f <= HydField::BaseFlow; ++f) store_.SetField(f, p, "");
    }
    for (int f = HydField::Identifier; f <= HydField::Storm; ++f) cmbInp[f]->setAccepted("");
    for (int f = HydField::StartTime; f <= HydField::BaseFlow; ++f) txtInp[f]->clear();
    series_->clear();
    SelectedHydrograph = 0;
  });
  ShowPlotButton();
}

}  // namespace syl
