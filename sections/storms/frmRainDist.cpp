#include "sections/storms/frmRainDist.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controller/StandardLists.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "sections/storms/RainDist.h"
#include "toolkit/Globsubs.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Rainfall Distribution";
constexpr const char* kHelpCode = "RD";
constexpr int kGridRows = 12;
constexpr const char* kGridNote =
    " Click cell in grid to edit previously entered data. RIGHT click to insert or delete  a value.";

namespace F = RainField;

constexpr FieldCaption kCaptions[] = {
    {F::Identifier, "Rain Table Identifier:"},
    {F::TimeIncrement, "Rain Table Time Increment:"},
    {F::Points, "Mass Rainfall Points"},
};
static_assert(EveryShownFieldCaptioned(kRainTableFieldTable, kCaptions), "every field the window shows has its caption");

constexpr int BoxOf(int field) { return FindField(kRainTableFieldTable, field)->box; }
static_assert(BoxOf(F::Identifier) == RecordSeriesWindow::kIdentifierBox &&
                  F::Identifier == RecordSeriesWindow::kIdentifierField,
              "the identifier chooses the table");
constexpr int kIncrementBox = BoxOf(F::TimeIncrement);

// A table's fields the window shows from its record and stores back: all of its record line but
// its identifier, which chooses it.
constexpr auto kTableBoxes = FieldSubset(
    kRainTableFieldTable, [](const FieldSpec& f) { return !IsSeriesValues(f) && f.field != F::Identifier; });

}  // namespace

frmRainDist::frmRainDist(QWidget* parent)
    : RecordSeriesWindow("frmRainDist", kRainDist, kCaption, kHelpCode, kPlotRainfallDistribution,
                         {.read = ReadRainDistSection, .write = WriteRainDistSection, .table = kRainTableFieldTable, .textLeftOut = RainTableTextLeftOut}, parent) {
  buildControls();
}

void frmRainDist::buildControls() {
  QVBoxLayout* outer = beginFrame("Rainfall Distribution:");

  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(8);
  fields->setVerticalSpacing(8);
  addEntryRows(fields, kCaptions, nullptr);

  // Display Data is hidden until a table can be plotted.
  cmdDelCur = addActionButtons(outer, fields, 170, {{"cmdDelCur", "Delete Distribution"}}).front();

  auto* heading = new QHBoxLayout;
  addValuesCaption(heading, kCaptions, nullptr);
  Label3 = new QLabel("@ Rain Table Time Increment", this);
  Label3->setObjectName("Label3");
  heading->addWidget(Label3);
  heading->addStretch();
  outer->addLayout(heading);

  addRecordGrid(outer, kGridNote, kGridRows, "   No Changes  (Close)", "Accept Changes (Close)");

  routeRecordControls();
}

void frmRainDist::Form_Load() {
  loadFrame();
  resetSeries(true, kNoSeriesMax);
  SelectedTable = 0;
  MSFlexGrid1->setRowCount(kGridRows);
  loadRecords();

  IdentifierBox* box = cmbInp[kIdentifierBox];
  box->setList(RainTableComboNames());
  if (box->count() == 1) {
    box->setAccepted(FromQ(box->itemText(0)));
    cmbInp_LostFocus(kIdentifierBox);
  }
  g_.GridBusy = false;
  ShowPlotButton();
}

void frmRainDist::RemoveRainTableName(const std::string& name) { cmbInp[kIdentifierBox]->removeFromList(name); }

void frmRainDist::RemoveFromLoadedWindow(const std::string& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<frmRainDist*>(w); f && !f->closing()) f->RemoveRainTableName(name);
}

void frmRainDist::ClearGrid() { series_->clear(); }

void frmRainDist::ShowPlotButton() {
  CmdPlot->setVisible(ValueCount > 2 && LeadingNumber(entryText(kIncrementBox)) > 0);
}

void frmRainDist::ClearDisplay() {
  ClearGrid();
  for (const FieldSpec& f : kTableBoxes) {
    setEntryText(f.box, " ");
    paintEntry(f.box, Colour::White);
  }
  SelectedTable = 0;
  store_.RecCurrent = 0;
  ShowPlotButton();
}

void frmRainDist::StoreRainTable() {
  const int k = store_.RecCurrent;
  if (k > 0 && k <= store_.RecCount()) {
    // A blank name never replaces a table's name: it would be written as a value line.
    const std::string name = cmbInp[kIdentifierBox]->accepted();
    if (!IsBlankText(name)) store_.SetField(F::Identifier, k, name);
    for (const FieldSpec& f : kTableBoxes) store_.SetField(f.field, k, entryText(f.box));
    // A table cut down to one value is stored too, so its earlier values go; the lone first
    // value of a new table is not.
    if (ValueCount > 1 || (ValueCount == 1 && store_.RecFirstRow(k) > 0)) series_->store(store_);
  }
  store_.RecCurrent = SelectedTable;
}

void frmRainDist::ShowRainTable(int k) {
  for (const FieldSpec& f : kTableBoxes) {
    setEntryText(f.box, store_.Field(f.field, k));
    paintEntry(f.box, Colour::White);
  }
  // A table without values (emptied by Delete Distribution, or new and never stored) starts
  // anew at its first "0", as a new table does: its first cell cannot be selected.
  if (store_.RecFirstRow(k) > 0)
    series_->show(store_, k);
  else
    series_->startAtZero(1);
  ShowPlotButton();
}

void frmRainDist::CheckRainEntry(int& index) {
  EntryOk = true;
  const FieldSpec* f = entryField(index);
  if (f && f->field == F::Identifier) {
    IdentifierBox* box = cmbInp[index];
    if (!Accepting || !IsBlankText(box->text())) {
      // Cut to the field's width; the name is taken when the box is left.
      const std::string name = box->text().substr(0, IdentifierBox::kIdentifierLength);
      box->setEditText(ToQ(name));
      if (!IsBlankText(name)) {
        box->setColour(Colour::Cyan);
      } else {
        // The table shown keeps what was entered for it; then no table is current.
        StoreRainTable();
        ClearDisplay();
        EntryOk = false;
      }
    }
  } else if (f && f->kind == FieldKind::Real) {
    const std::string text = entryText(index);
    if (!Accepting || !IsBlankText(text)) {
      FieldCheck check = CheckRainTableField(f->field, text, SelectedTable > 0);
      EntryOk = check.accepted;
      paintEntry(index, check.colour);
    }
  }
  if (!EntryOk) {
    paintEntry(index, Colour::Red);
    --index;
  }
  ShowPlotButton();
}

void frmRainDist::cmbInp_LostFocus(int index) {
  IdentifierBox* box = cmbInp[index];
  StoreRainTable();
  const std::string name = box->leave();
  // A blank name chooses no table and adds none.
  chooseRecord(
      name, SelectedTable, [this](int k) { ShowRainTable(k); },
      [&] {
        store_.SetField(F::Identifier, SelectedTable, name);
        for (const FieldSpec& f : kTableBoxes) {
          setEntryText(f.box, "");
          paintEntry(f.box, Colour::White);
        }
        series_->startAtZero(1);
        ShowPlotButton();
      },
      [this] { ClearDisplay(); });
}

void frmRainDist::MSFlexGrid1_LostFocus() {
  SeriesWindow::MSFlexGrid1_LostFocus();
  ShowPlotButton();
}

void frmRainDist::cmdDelCur_Click() {
  deleteRecord("Delete Current rainfall distribution " + Trim(cmbInp[kIdentifierBox]->text()) + "?", [this] {
    const int k = SelectedTable;
    if (k > 0) {
      store_.RemoveRecordEntries(k);
      for (const FieldSpec& f : kTableBoxes) store_.SetField(f.field, k, "");
    }
    SelectedTable = 0;
    for (const FieldSpec& f : kRainTableRecordFields) setEntryText(f.box, "");
    // No series: a blank first cell, the entry at the second.
    series_->start(" ", 0);
  });
  CmdPlot->setVisible(false);
}

}  // namespace syl
