#include "sections/network/frmStruct.h"

#include <QLineEdit>
#include <QTableWidget>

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
constexpr FieldCaption kHeadings[] = {
    {SF::Elevation, "Elevation"},
    {SF::Discharge, "Discharge"},
    {SF::Storage, "Storage"},
};

// A new structure empties every box.
constexpr auto kNewRecordEmpties =
    FieldSubset(kStructureFieldTable, [](const FieldSpec& f) { return f.kind != FieldKind::Identifier; });

constexpr RatingWindowSetup kSetup{
    .boxes = kStructureBoxes.rows(),
    .captions = kCaptions,
    .headings = kHeadings,
    .layout = StructureLayout,
    .loadList = loadStructureList,
    .newRecordEmpties = kNewRecordEmpties.rows(),
    // The grid is cleared and its first row current.
    .newRecordGridRow = 1,
    .plot = {.type = kPlotStructureRating},
    .del = {.caption = "Delete Structure",
            .recordQuestion = "Delete Current Structure Data ?",
            .rowQuestion = "Delete Structure Rating Row ?"},
    .frame = {.heading = "Structure Rating:",
              .ratingNote = "Repeat the following for each structure rating point for the Structure Identifier",
              .gridNote = "Click row in grid to edit previously entered data.  RIGHT click to delete row.",
              .cancelCaption = "    No Changes     (Close)",
              .recordUnitWidth = 40,
              .centredBoxes = true},
    .recordNoun = "structure",
    .recordsNoun = "structures",
};
static_assert(RatingSetupComplete(kSetup), "a box has its caption, a rating value its grid heading, and none is a code field");

}  // namespace

frmStruct::frmStruct(QWidget* parent) : RatingWindow("frmStruct", kStruct, kCaption, kHelpCode, kSetup, parent) {
  setHelpOnActivation();
  // The window sees Ctrl+C and Ctrl+V before its boxes, wherever the focus is.
  keys_ = new KeyPreview(this, {{Qt::Key_C, Qt::ControlModifier, [this] { copyGrid(); }},
                                {Qt::Key_V, Qt::ControlModifier, [this] { pasteIntoGrid(); }}});
}

void frmStruct::RemoveStructureRows(int k) {
  if (k > 0) store_.RemoveRecordEntries(k);
}

std::optional<FieldCheck> frmStruct::checkBox(int box, const std::string& text, bool chosen) {
  return CheckStructureBox(box, text, {.englishUnits = session().EnglishUnits, .chosen = chosen});
}

bool frmStruct::valueInOrder(int, const std::string& text, const std::string* previous, const std::string* next) const {
  return RatingValueRises(text, previous, next);
}

void frmStruct::cmbInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii == kCtrlV) {
    keyAscii = 0;
    return;
  }
  RatingWindow::cmbInp_KeyPress(index, keyAscii);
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
  ShowRecord(k);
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
