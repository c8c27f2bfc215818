#include "sections/storms/frmRainDist.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controller/StandardLists.h"
#include "platform/Forms.h"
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
constexpr int kPoints = 3;  // the grid's entry index
constexpr const char* kGridNote =
    " Click cell in grid to edit previously entered data. RIGHT click to insert or delete  a value.";

}  // namespace

frmRainDist::frmRainDist(QWidget* parent)
    : RecordSeriesWindow("frmRainDist", kRainDist, kCaption, kHelpCode, kPlotRainfallDistribution,
                         {.read = ReadRainDistSection, .write = WriteRainDistSection, .gridEntry = kPoints}, parent) {
  buildControls();
}

void frmRainDist::buildControls() {
  QVBoxLayout* outer = beginFrame("Rainfall Distribution:");

  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(8);
  fields->setVerticalSpacing(8);
  fields->addWidget(addInputLabel(1, "Rain Table Identifier:"), 0, 0);
  auto* box = cmbInp.add(1, new IdentifierBox(this, "cmbInp_1"));
  box->setFixedWidth(DigitsWidth(box, 10) + 24);
  fields->addWidget(box, 0, 1, Qt::AlignLeft);
  fields->addWidget(addInputLabel(2, "Rain Table Time Increment:"), 1, 0);
  QLineEdit* increment = addEntryBox(txtInp, 2, 10);
  increment->setAlignment(Qt::AlignCenter);
  increment->setFixedWidth(DigitsWidth(increment, 10));
  SetBackColor(increment, Colour::White);
  fields->addWidget(increment, 1, 1, Qt::AlignLeft);
  QLabel* unit = addUnitLabel(2);
  unit->setText("hr");
  fields->addWidget(unit, 1, 2);

  // Display Data is hidden until a table can be plotted.
  cmdDelCur = addActionButtons(outer, fields, 170, {{"cmdDelCur", "Delete Distribution"}}).front();

  auto* heading = new QHBoxLayout;
  heading->addWidget(addInputLabel(kPoints, "Mass Rainfall Points"));
  Label3 = new QLabel("@ Rain Table Time Increment", this);
  Label3->setObjectName("Label3");
  heading->addWidget(Label3);
  heading->addStretch();
  outer->addLayout(heading);

  addRecordGrid(outer, kGridNote, kGridRows, "   No Changes  (Close)", "Accept Changes (Close)");

  setTabChain({cmbInp[1], txtInp[2], MSFlexGrid1});
  routeRecordControls();
}

void frmRainDist::Form_Load() {
  loadFrame();
  resetSeries(true, kNoSeriesMax);
  SelectedTable = 0;
  MSFlexGrid1->setRowCount(kGridRows);
  loadRecords();

  IdentifierBox* box = cmbInp[1];
  box->setList(RainTableComboNames());
  if (box->count() == 1) {
    box->setAccepted(FromQ(box->itemText(0)));
    cmbInp_LostFocus(1);
  }
  g_.GridBusy = false;
  ShowPlotButton();
}

void frmRainDist::RemoveRainTableName(const std::string& name) { cmbInp[1]->removeFromList(name); }

void frmRainDist::RemoveFromLoadedWindow(const std::string& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<frmRainDist*>(w); f && !f->closing()) f->RemoveRainTableName(name);
}

void frmRainDist::ClearGrid() { series_->clear(); }

void frmRainDist::ShowPlotButton() {
  CmdPlot->setVisible(ValueCount > 2 && LeadingNumber(FromQ(txtInp[2]->text())) > 0);
}

void frmRainDist::ClearDisplay() {
  ClearGrid();
  txtInp[2]->setText(" ");
  SetBackColor(txtInp[2], Colour::White);
  SelectedTable = 0;
  store_.RecCurrent = 0;
  ShowPlotButton();
}

void frmRainDist::StoreRainTable() {
  const int k = store_.RecCurrent;
  if (k > 0 && k <= store_.RecCount()) {
    // A blank name never replaces a table's name: it would be written as a value line.
    const std::string name = cmbInp[1]->accepted();
    if (!IsBlankText(name)) store_.SetField(RainField::Identifier, k, name);
    store_.SetField(RainField::TimeIncrement, k, FromQ(txtInp[2]->text()));
    // A table cut down to one value is stored too, so its earlier values go; the lone first
    // value of a new table is not.
    if (ValueCount > 1 || (ValueCount == 1 && store_.RecFirstRow(k) > 0)) series_->store(store_);
  }
  store_.RecCurrent = SelectedTable;
}

void frmRainDist::ShowRainTable(int k) {
  txtInp[2]->setText(ToQ(store_.Field(RainField::TimeIncrement, k)));
  SetBackColor(txtInp[2], Colour::White);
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
  if (index == 1) {
    IdentifierBox* box = cmbInp[1];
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
  } else if (index == 2) {
    const std::string text = FromQ(txtInp[2]->text());
    if (!Accepting || !IsBlankText(text)) {
      FieldCheck check = CheckRainIncrement(text, SelectedTable > 0);
      EntryOk = check.accepted;
      SetBackColor(txtInp[2], check.colour);
    }
  }
  if (!EntryOk) {
    if (index == 1)
      cmbInp[1]->setColour(Colour::Red);
    else if (index == 2)
      SetBackColor(txtInp[2], Colour::Red);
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
        store_.SetField(RainField::Identifier, SelectedTable, name);
        txtInp[2]->clear();
        SetBackColor(txtInp[2], Colour::White);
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
  deleteRecord("Delete Current rainfall distribution " + Trim(cmbInp[1]->text()) + "?", [this] {
    const int k = SelectedTable;
    if (k > 0) {
      store_.RemoveRecordEntries(k);
      store_.SetField(RainField::TimeIncrement, k, "");
    }
    SelectedTable = 0;
    cmbInp[1]->setAccepted("");
    txtInp[2]->clear();
    // No series: a blank first cell, the entry at the second.
    series_->start(" ", 0);
  });
  CmdPlot->setVisible(false);
}

}  // namespace syl
