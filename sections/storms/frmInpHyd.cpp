#include "sections/storms/frmInpHyd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
constexpr int kNewHydrographCells = 2;  // the "0" and the open cell after it

namespace F = HydField;

constexpr FieldCaption kCaptions[] = {
    {F::Identifier, "Input Hydrograph Identifier:"},
    {F::Reach, "Input Hydrograph Reach Identifier:"},
    {F::Storm, "Input Hydrograph Storm Identifier:"},
    {F::StartTime, "Input Hydrograph Start Time:"},
    {F::TimeIncrement, "Input Hydrograph Time Increment:"},
    {F::DrainageArea, "Input Hydrograph Drainage Area:"},
    {F::BaseFlow, "Input Hydrograph Base Flow:"},
    {F::Flows, "Input Hydrograph Flows"},
};
static_assert(EveryShownFieldCaptioned(kInpHydFieldTable, kCaptions), "every field the window shows has its caption");

constexpr int BoxOf(int field) { return FindField(kInpHydFieldTable, field)->box; }
static_assert(BoxOf(F::Identifier) == RecordSeriesWindow::kIdentifierBox &&
                  F::Identifier == RecordSeriesWindow::kIdentifierField,
              "the identifier chooses the hydrograph");

// A hydrograph's fields the window shows from its record and stores back: all of its record
// line but its identifier, which chooses it.
constexpr auto kHydrographBoxes = FieldSubset(
    kInpHydFieldTable, [](const FieldSpec& f) { return !IsSeriesValues(f) && f.field != F::Identifier; });

// The identifier, reach and storm lists take at most 10 characters, after trimming.
std::string ListEntry(const std::string& text) {
  return Trim(text).substr(0, static_cast<size_t>(IdentifierBox::kIdentifierLength));
}

}  // namespace

frmInpHyd::frmInpHyd(QWidget* parent)
    : RecordSeriesWindow("frmInpHyd", kInpHyd, kCaption, kHelpCode, kPlotInputHydrograph,
                         {.read = ReadInpHydSection, .write = WriteInpHydSection, .table = kInpHydFieldTable, .textLeftOut = InputHydrographTextLeftOut}, parent) {
  buildControls();
}

void frmInpHyd::buildControls() {
  QVBoxLayout* outer = beginFrame("Input Hydrograph:");

  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(8);
  fields->setVerticalSpacing(6);
  addEntryRows(fields, kCaptions, "cu m/sec");

  // Display Data is hidden until a hydrograph can be plotted.
  cmdDelCur = addActionButtons(outer, fields, 170, {{"cmdDelCur", "   Delete    Hydrograph"}}).front();

  auto* heading = new QHBoxLayout;
  addValuesCaption(heading, kCaptions, "cu m/sec");
  QLabel* every = Label2.add(1, new QLabel("@ Input Hydrograph Time Increment", this));
  every->setObjectName("Label2_1");
  heading->addWidget(every);
  heading->addStretch();
  outer->addLayout(heading);

  addRecordGrid(outer, kGridNote, kGridRows, "    No Changes   (Close)", "Accept Changes (Close)");

  routeRecordControls();
}

void frmInpHyd::Form_Load() {
  loadFrame();

  resetSeries(false, kNoSeriesMax);
  SelectedHydrograph = 0;
  loadRecords();

  NameList names;
  loadInputHydrographList(names);
  cmbInp[BoxOf(F::Identifier)]->setList(std::move(names));
  NameList reaches;
  loadReachList(reaches, false);
  cmbInp[BoxOf(F::Reach)]->setList(std::move(reaches));
  NameList storms;
  loadStormList(storms);
  cmbInp[BoxOf(F::Storm)]->setList(std::move(storms));
  CmdPlot->setVisible(false);
}

void frmInpHyd::ShowPlotButton() {
  CmdPlot->setVisible(ValueCount > 2 && LeadingNumber(entryText(BoxOf(F::TimeIncrement))) > 0);
}

void frmInpHyd::ShowInputHydrograph(int k) {
  for (const FieldSpec& f : kHydrographBoxes) {
    setEntryText(f.box, store_.Field(f.field, k));
    paintEntry(f.box, Colour::White);
  }
  if (store_.RecFirstRow(k) > 0 && store_.RecLastRow(k) >= store_.RecFirstRow(k))
    series_->show(store_, k);
  else
    StartInputHydrograph();  // shown as a new one
  ShowPlotButton();
}

void frmInpHyd::StartInputHydrograph() {
  const int k = SelectedHydrograph;
  if (k > 0) store_.SetField(F::Identifier, k, ListEntry(cmbInp[BoxOf(F::Identifier)]->text()));
  for (const FieldSpec& f : kHydrographBoxes) {
    setEntryText(f.box, "");
    paintEntry(f.box, Colour::White);
  }
  series_->startAtZero(kNewHydrographCells);
  CmdPlot->setVisible(false);
}

void frmInpHyd::StoreInputHydrograph() {
  const int k = store_.RecCurrent;
  if (k > 0 && k <= store_.RecCount()) {
    for (const FieldSpec& f : kHydrographBoxes) store_.SetField(f.field, k, entryText(f.box));
    series_->store(store_);
  }
  store_.RecCurrent = SelectedHydrograph;
}

void frmInpHyd::ClearWindow() {
  series_->clear();
  for (const FieldSpec& f : kInpHydRecordFields) {
    setEntryText(f.box, " ");
    paintEntry(f.box, Colour::White);
  }
  // Nothing of the cleared window is stored into the hydrograph shown before.
  store_.RecCurrent = 0;
}

void frmInpHyd::CheckHydrographEntry(int& index) {
  EntryOk = true;
  const FieldSpec* f = entryField(index);
  if (!f) return;
  if (f->kind == FieldKind::Identifier) {
    IdentifierBox* box = cmbInp[index];
    if (!Accepting || !IsBlankText(box->accepted())) {
      const std::string name = ListEntry(box->text());
      if (f->field == F::Identifier) {
        EntryOk = !name.empty();
        if (!EntryOk) ClearWindow();
      } else {
        EntryOk = CheckHydrographField(f->field, name, SelectedHydrograph > 0).accepted;
      }
      box->setAccepted(name);
    }
  } else {
    const std::string text = entryText(index);
    if (!Accepting || !IsBlankText(text))
      EntryOk = CheckHydrographField(f->field, text, SelectedHydrograph > 0).accepted;
  }
  paintEntry(index, EntryOk ? Colour::Cyan : Colour::Red);
  if (!EntryOk) --index;
  ShowPlotButton();
}

void frmInpHyd::cmbInp_LostFocus(int index) {
  if (index == BoxOf(F::Identifier)) {
    ChooseHydrograph();
  } else {
    CheckHydrographEntry(index);
  }
}

void frmInpHyd::ChooseHydrograph() {
  IdentifierBox* box = cmbInp[BoxOf(F::Identifier)];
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
      for (const FieldSpec& f : kHydrographBoxes) store_.SetField(f.field, p, "");
    }
    for (const FieldSpec& f : kInpHydRecordFields) setEntryText(f.box, "");
    series_->clear();
    SelectedHydrograph = 0;
  });
  ShowPlotButton();
}

}  // namespace syl
