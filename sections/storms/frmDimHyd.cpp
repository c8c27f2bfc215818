/*
 * Lets the user enter, load, plot and delete a single curve of ratios, held as record 1 of the
 * store. The grid is the working copy: storeRecord moves it into the store before the ratios are
 * written or a deletion is asked about. Form_Load fills the window from the section file and
 * remembers the kept lines and the ratios as read; cmdLoadCur_Click replaces the curve with a
 * standard one but leaves both of those alone. The accept question and the write both take their
 * ratios from WrittenRatios.
 */
#include "sections/storms/frmDimHyd.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controller/StandardLists.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "sections/storms/DimHyd.h"
#include "sections/storms/SeriesLines.h"
#include "toolkit/Session.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Unit Hydrograph";
constexpr const char* kHelpCode = "DH";
constexpr const char* kTitle = "Dimensionless Unit Hydrograph";
constexpr int kGridRows = 10;
constexpr int kCurve = 1;  // the record that holds the curve
constexpr const char* kGridNote =
    "Click grid cell to edit previously entered data. RIGHT click to insert or delete  a value.";

}  // namespace

frmDimHyd::frmDimHyd(QWidget* parent)
    : SeriesWindow("frmDimHyd", kUnitHyd, kCaption, kHelpCode, kPlotUnitHydrograph, parent) {
  buildControls();
}

void frmDimHyd::buildControls() {
  QVBoxLayout* outer = beginFrame("Dimensionless Unit Hydrograph:");

  auto* left = new QVBoxLayout;
  left->addWidget(addInputLabel(0, "Dimensionless Unit Hydrograph To Load or Enter:"));
  QComboBox* name = cmbInp.add(0, MakeEntryCombo(this, "cmbInp_0"));
  name->setMinimumWidth(DigitsWidth(name, 24));
  left->addWidget(name, 0, Qt::AlignLeft);
  left->addSpacing(10);
  left->addWidget(addInputLabel(1, "Dimensionless Unit Hydrograph Points:"));
  lblEntered = new QLabel("Entered Data:", this);
  lblEntered->setObjectName("lblEntered");
  left->addWidget(lblEntered);

  const std::vector<QPushButton*> buttons =
      addActionButtons(outer, left, 190, {{"cmdLoadCur", "Load New DimHyd"}, {"cmdDelAll", "Delete Current DimHyd"}});
  // The buttons are taken by position, so these indexes must follow the order of the list passed
  // above.
  cmdLoadCur = buttons[0];
  cmdDelAll = buttons[1];

  lblNote = addSeriesGrid(outer, {.noteName = "lblNote",
                                  .note = kGridNote,
                                  .rows = kGridRows,
                                  .separatorFirst = true,
                                  .cancelCaption = "    No Changes      (Close)",
                                  .acceptCaption = "Accept Changes  (Close)"});

  // Qt sends textEdited for the user's typing but not for setEditText, so names set by the code do
  // not count as typed. Choosing from the list clears the mark again.
  connect(name->lineEdit(), &QLineEdit::textEdited, this, [this] { nameTyped_ = true; });
  connect(name, &QComboBox::activated, this, [this] { nameTyped_ = false; });
  connect(cmdLoadCur, &QPushButton::clicked, this, &frmDimHyd::cmdLoadCur_Click);
  connect(cmdDelAll, &QPushButton::clicked, this, &frmDimHyd::cmdDelAll_Click);
  routeSeriesGrid();
  finishFrame();
}

void frmDimHyd::ResetCurve() {
  store_.Reset(1, 1);
  store_.AddRecord();
  store_.RecCurrent = 1;
}

void frmDimHyd::Form_Load() {
  loadFrame();
  resetSeries(false, kUnitHydrographRatioMax);
  ResetCurve();
  QComboBox* name = cmbInp[0];
  name->clear();
  for (const std::string& n : UnitHydrographComboNames()) name->addItem(ToQ(n));
  // Qt selects the first item added to an empty combo box, so the selection and the text are
  // cleared once the list is filled.
  name->setCurrentIndex(-1);
  name->setEditText("");
  nameTyped_ = false;
  series_->clear();

  UnitHydrographCurve curve;
  ReadUnitHydrograph(sectionFile(), curve);  // a missing or unreadable file holds no ratios
  kept_ = curve.kept;
  // Taken before the store is moved from below. WrittenRatios compares against this copy to tell
  // whether a short curve was changed.
  ratiosRead_ = SeriesValues(curve.store, 1);
  // The name is shown even when the section holds no ratios, since ClearUnitHydrograph leaves it
  // in place.
  if (curve.named) name->setEditText(ToQ(curve.name));
  if (curve.ValueCount() > 0) {
    store_ = std::move(curve.store);
    ShowUnitHydrograph();
    cmdDelAll->setVisible(true);
  } else {
    ClearUnitHydrograph();
  }
}

void frmDimHyd::activated() { MSFlexGrid1->setFocus(Qt::ActiveWindowFocusReason); }

void frmDimHyd::ShowPlotButton() { CmdPlot->setVisible(ValueCount > 2); }

void frmDimHyd::ShowUnitHydrograph() {
  series_->show(store_, kCurve);
  g_.GridRow = 0;
  g_.GridCol = 1;
  ShowPlotButton();
}

// The kept lines and the ratios read from the section also stay, so the accept question can still
// compare against them after a clear.
void frmDimHyd::ClearUnitHydrograph() {
  series_->startAtZero(1);
  ResetCurve();
  CmdPlot->setVisible(false);
  cmdDelAll->setVisible(false);
}

void frmDimHyd::MSFlexGrid1_EnterCell() {
  if (g_.GridBusy) return;
  series_->enterCell();
  // Three counted cells reveal both buttons. With fewer, they are left as they are, whereas
  // ShowPlotButton would hide the plot button.
  if (ValueCount > 2) {
    CmdPlot->setVisible(true);
    cmdDelAll->setVisible(true);
  }
}


void frmDimHyd::cmdLoadCur_Click() {
  QComboBox* name = cmbInp[0];
  // This index also picks the file name, so the combo's entries must stand in the order of
  // DuhFile.
  const int i = name->currentIndex();
  // A typed name is no standard curve, even while the list still marks the entry chosen before.
  if (i < 0 || i >= DuhCount || name->currentText() != name->itemText(i)) return;
  UnitHydrographCurve curve;
  // A curve that cannot be read leaves the window as it was.
  if (!ReadUnitHydrograph(DuhCurveFolder() + DuhFile[static_cast<size_t>(i)], curve)) return;
  if (curve.named) {
    name->setEditText(ToQ(curve.name));
    nameTyped_ = false;
  }
  if (curve.ValueCount() > 0) {
    store_ = std::move(curve.store);
    ShowUnitHydrograph();
  } else {
    ClearUnitHydrograph();
    // Set after the clear, so that it replaces whatever count starting a new curve left.
    ValueCount = 0;
  }
  // ClearUnitHydrograph hides this button, so it is shown last, for an empty curve as well.
  cmdDelAll->setVisible(true);
}

void frmDimHyd::cmdDelAll_Click() {
  // Stored before the question, so that after a No the store agrees with the grid.
  storeRecord();
  if (MsgBox("Delete dimensionless unit hydrograph data ?", MsgButtons::YesNo, MsgIcon::Question, kTitle) ==
      MsgResult::Yes)
    ClearUnitHydrograph();
}

// With one value or none, 0 is passed in place of the record number; two values are enough to pass
// the curve, although the button is first offered at three.
void frmDimHyd::CmdPlot_Click() { plotRecord(ValueCount > 1 ? kCurve : 0, " No Data Entered"); }

void frmDimHyd::storeRecord() { series_->store(store_); }

// A count of 3 or more returns the ratios whether changed or not. At 2 or fewer they must equal
// the ones read, compared as text: a lone "1" read from the section is returned, but retyped as
// "1.0" it counts as changed and gives none. The grid is stored first, so the last edits take
// part.
std::vector<std::string> frmDimHyd::WrittenRatios() {
  storeRecord();
  std::vector<std::string> ratios = SeriesValues(store_, kCurve);
  // A curve of one ratio read from the section takes fewer cells than one the user enters: it is
  // written while unchanged rather than dropped.
  if (ValueCount <= 2 && (ratios.empty() || ratios != ratiosRead_)) return {};
  return ratios;
}

std::string frmDimHyd::acceptQuestion() {
  // Uses the same name and ratios as writeSection, so the question fits what would be written;
  // only the question also needs to know whether the name was typed.
  return UnitHydrographTextLeftOut(kept_.get(), FromQ(cmbInp[0]->currentText()), WrittenRatios(), nameTyped_);
}

bool frmDimHyd::writeSection(const std::string& file) {
  return WriteUnitHydrograph(file, FromQ(cmbInp[0]->currentText()), WrittenRatios(), kept_.get());
}

}  // namespace syl
