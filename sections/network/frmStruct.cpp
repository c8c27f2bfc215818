#include "sections/network/frmStruct.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/Clipboard.h"
#include "platform/Forms.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "sections/network/Structure.h"
#include "toolkit/Globsubs.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/KeyPreview.h"
#include "toolkit/Numbers.h"
#include "toolkit/TableGrid_qt.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Structure Rating";
constexpr const char* kHelpCode = "SR";
constexpr int kStartElevationBox = FindField(kStructureFieldTable, StructureField::StartElevation)->box;
// Ctrl+V typed into a box: never pasted there.
constexpr int kCtrlV = 22;
// From this many pasted lines on, the grid is sized to hold them all.
constexpr int kPasteGrowsGrid = 10;

namespace SF = StructureField;

// The caption of each box, and the grid's heading of each rating value.
constexpr FieldCaption kCaptions[] = {
    {SF::Identifier, "Structure Identifier:"},
    {SF::StartElevation, "Structure Starting Elevation:"},
    {SF::Elevation, "Structure Elevation:"},
    {SF::Discharge, "Structure Discharge:"},
    {SF::Storage, "Structure Storage:"},
};
static_assert(EveryShownFieldCaptioned(kStructureFieldTable, kCaptions), "a box the window shows has its caption");
constexpr FieldCaption kHeadings[] = {
    {SF::Elevation, "Elevation"},
    {SF::Discharge, "Discharge"},
    {SF::Storage, "Storage"},
};
static_assert(EveryRatingValueHeaded(kStructureFieldTable, kHeadings), "a rating value has its grid heading");

// A new structure empties every box.
constexpr auto kNewRecordEmpties =
    FieldSubset(kStructureFieldTable, [](const FieldSpec& f) { return f.kind != FieldKind::Identifier; });

constexpr RatingWindowSpec kSpec{.boxes = kStructureBoxes.rows(),
                                 .captions = kCaptions,
                                 .headings = kHeadings,
                                 .plotType = kPlotStructureRating,
                                 .plotColumns = kStructureColumns,
                                 .title = kCaption,
                                 .deleteRowMessage = "Delete Structure Rating Row ?",
                                 .deleteRecordMessage = "Delete Current Structure Data ?",
                                 .layout = StructureLayout,
                                 .loadList = loadStructureList,
                                 .newRecordEmpties = kNewRecordEmpties.rows(),
                                 // The grid is cleared and its first row current.
                                 .newRecordGridRow = 1};

}  // namespace

frmStruct::frmStruct(QWidget* parent) : RatingWindow("frmStruct", kStruct, kCaption, kHelpCode, kSpec, parent) {
  buildControls();
  setHelpOnActivation();
  // The window sees Ctrl+C and Ctrl+V before its boxes, wherever the focus is.
  keys_ = new KeyPreview(this, {{Qt::Key_C, Qt::ControlModifier, [this] { copyGrid(); }},
                                {Qt::Key_V, Qt::ControlModifier, [this] { pasteIntoGrid(); }}});
}

void frmStruct::buildControls() {
  QVBoxLayout* outer = beginFrame("Structure Rating:");
  // The structure: identifier with the delete button beside it, and its starting elevation.
  QGridLayout* top = makeRecordRows();
  top->setColumnMinimumWidth(2, 40);
  endRecordRows(outer, top, "Delete Structure", 32);

  // Below the line, the rating boxes beside the grid; the closing buttons at the bottom.
  addRatingColumns(outer, "Repeat the following for each structure rating point for the Structure Identifier",
                   "Click row in grid to edit previously entered data.  RIGHT click to delete row.");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  addCloseButtons(buttons, "    No Changes     (Close)", "Accept Changes  (Close)");
  outer->addLayout(buttons);

  // The boxes show their text centred.
  for (const auto& [index, box] : txtInp) box->setAlignment(Qt::AlignCenter);

  routeRatingControls();
  finishFrame();
}

void frmStruct::RemoveStructureRows(int k) {
  if (k > 0) store_.RemoveRecordEntries(k);
}

void frmStruct::CheckStructureEntry(int& index) {
  const int box = index;
  const std::string text = FromQ(txtInp[box]->text());
  const bool chosen = store_.RecSelected > 0;
  if (const auto check = CheckStructureBox(box, text, {.englishUnits = session().EnglishUnits, .chosen = chosen})) {
    bool accepted = check->accepted;
    if (const int col = EnterRatingValue(box, text, accepted, chosen)) {
      QtGrid q = grid();
      // Discharge and storage rise strictly with the elevation, from the first row on; the cell
      // keeps the text even when it is out of order.
      const std::string previous = q.Text(g_.GridRow - 1, col);
      const std::string next = q.Text(g_.GridRow + 1, col);
      accepted = StructureValueInOrder(text, g_.GridRow > 1 ? &previous : nullptr,
                                       g_.GridRow < g_.GridRowCount ? &next : nullptr);
    }
    if (!accepted) index = kStructureBoxes.boxBefore(box);
    SetBackColor(txtInp[box], accepted ? Colour::Cyan : Colour::Red);
  }
  ShowPlotWhenRows();
}

void frmStruct::AdvanceStructureEntry(int& index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  if (index == 1) cmbInp[1]->setColour(IsBlankText(cmbInp[1]->text()) ? Colour::White : Colour::Cyan);
  AdvanceRatingEntry(index, keyAscii);
}

void frmStruct::cmbInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii == kCtrlV) {
    keyAscii = 0;
    return;
  }
  AdvanceStructureEntry(index, keyAscii);
}

void frmStruct::txtInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii == kCtrlV) {
    keyAscii = 0;
    return;
  }
  RatingWindow::txtInp_KeyPress(index, keyAscii);
}

// ---- the clipboard ---------------------------------------------------------------------------

void frmStruct::EditSelectAll(QtGrid& grid) { SelectAllCells(grid, grid.HeadingRows(), selection_); }

void frmStruct::EditCopy(const QtGrid& grid) { SetClipboardText(SelectedCellsText(grid, selection_)); }

void frmStruct::EditPaste(QtGrid& grid) {
  grid.SetCurrentCell(grid.HeadingRows(), 0);
  const std::string text = ClipboardText();
  const int k = store_.RecSelected;
  if (IsBlankText(identifier_) || IsBlankText(FromQ(txtInp[kStartElevationBox]->text())) || k <= 0) return;
  // A cell that would not fit its 10 columns ends the rows pasted, as a blank cell does; a paste
  // that yields no row leaves the structure as it was.
  const PastedRows pasted = PasteRows(text, kStructureColumns, kRatingValueWidth);
  if (pasted.rows.empty()) return;
  storeRecordFields(k);
  if (pasted.lines >= kPasteGrowsGrid) grid.SetDataRows(pasted.lines);  // lines + the heading row

  // The rows, unchecked and in pasted order, replace the structure's rows.
  RemoveStructureRows(k);
  store_.StoreRows(k, pasted.rows);
  store_.RecCurrent = k;
  ShowStructure(k);
  const int first = store_.RecFirstRow(k);
  for (const FieldSpec& f : kStructureBoxes)
    if (IsRatingValue(f)) txtInp[f.box]->setText(ToQ(Trim(store_.EntryAt(StructureLayout().columnOf(f), first))));
  cmbInp[1]->setFocus(Qt::OtherFocusReason);
}

void frmStruct::copyGrid() {
  QtGrid q = grid();
  EditSelectAll(q);
  EditCopy(q);
}

void frmStruct::pasteIntoGrid() {
  // The grid takes the focus first: the box or the identifier that had it runs its own check.
  MSFlexGrid1->setFocus(Qt::OtherFocusReason);
  if (closing()) return;
  QtGrid q = grid();
  EditPaste(q);
}

}  // namespace syl
