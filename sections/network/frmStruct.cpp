#include "sections/network/frmStruct.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/Clipboard.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "sections/network/Structure.h"
#include "toolkit/Globsubs.h"
#include "toolkit/HelpList.h"
#include "toolkit/IdentifierLists.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/KeyPreview.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"
#include "toolkit/TableGrid.h"
#include "toolkit/TableGrid_qt.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Structure Rating";
constexpr const char* kHelpCode = "SR";
constexpr int kMaxText = 10;
constexpr int kKeyBox = 3;
constexpr int kLastBox = 5;
// Ctrl+V typed into a box: never pasted there.
constexpr int kCtrlV = 22;
// From this many pasted lines on, the grid is sized to hold them all.
constexpr int kPasteGrowsGrid = 10;

constexpr RatingWindowSpec kSpec{.lastRecordBox = 2,
                                 .keyBox = kKeyBox,
                                 .lastBox = kLastBox,
                                 .plotType = kPlotStructureRating,
                                 .plotColumns = kStructureColumns,
                                 .title = kCaption,
                                 .deleteRowMessage = "Delete Structure Rating Row ?",
                                 .keyBoxAfterRightOffData = true};

}  // namespace

frmStruct::frmStruct(QWidget* parent) : RatingWindow("frmStruct", kStruct, kCaption, kHelpCode, kSpec, parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  buildControls();
  // The window sees Ctrl+C and Ctrl+V before its boxes, wherever the focus is.
  keys_ = new KeyPreview(this, {{Qt::Key_C, Qt::ControlModifier, [this] { copyGrid(); }},
                                {Qt::Key_V, Qt::ControlModifier, [this] { pasteIntoGrid(); }}});
}

void frmStruct::buildControls() {
  QVBoxLayout* outer = beginFrame("Structure Rating:");
  const char* widestUnit = "cu m/sec";
  auto addBox = [&](int index) { return addRatingBox(index, true); };

  // The structure: identifier with the delete button beside it, and its starting elevation.
  auto* top = new QGridLayout;
  top->setHorizontalSpacing(8);
  top->setVerticalSpacing(8);
  top->addWidget(addInputLabel(1, "Structure Identifier:"), 0, 0);
  auto* combo = cmbInp.add(1, new IdentifierBox(this, "cmbInp_1", kMaxText));
  combo->setFixedWidth(DigitsWidth(combo, 10) + 24);
  top->addWidget(combo, 0, 1, Qt::AlignLeft);
  top->addWidget(addInputLabel(2, "Structure Starting Elevation:"), 1, 0);
  top->addWidget(addBox(2), 1, 1, Qt::AlignLeft);
  top->addWidget(addUnitLabel(2, widestUnit), 1, 2);
  top->addWidget(makeDeleteButton("Delete Structure", 32), 0, 3, Qt::AlignLeft);
  top->setColumnMinimumWidth(2, 40);
  top->setColumnStretch(4, 1);
  outer->addLayout(top);

  addSeparator(outer);

  // Below the line: the rating boxes on the left, the grid on the right.
  auto* body = new QHBoxLayout;
  body->setSpacing(18);
  auto* left = new QVBoxLayout;
  lblComment1 = makeComment(1, "Repeat the following for each structure rating point for the Structure Identifier");
  left->addWidget(lblComment1);
  auto* rating = new QGridLayout;
  rating->setHorizontalSpacing(8);
  rating->setVerticalSpacing(8);
  const char* captions[] = {"Structure Elevation:", "Structure Discharge:", "Structure Storage:"};
  for (int i = kKeyBox; i <= kLastBox; ++i) {
    rating->addWidget(addInputLabel(i, captions[i - kKeyBox]), i - kKeyBox, 0);
    rating->addWidget(addBox(i), i - kKeyBox, 1, Qt::AlignLeft);
    rating->addWidget(addUnitLabel(i, widestUnit), i - kKeyBox, 2);
  }
  left->addLayout(rating);
  left->addSpacing(6);
  txtHelp = MakeHelpBox(this, 130);
  left->addWidget(txtHelp);
  left->addStretch();
  body->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  lblComment2 = makeComment(2, "Click row in grid to edit previously entered data.  RIGHT click to delete row.");
  right->addWidget(lblComment2);
  QTableWidget* table = makeGrid({"Elevation", "Discharge", "Storage"}, 850 / 15 + 14, 30);
  lblComment2->setFixedWidth(table->width());
  right->addWidget(table);
  right->addWidget(makePlotButton(), 0, Qt::AlignHCenter);
  right->addStretch();
  body->addLayout(right);
  outer->addLayout(body);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  addCloseButtons(buttons, "    No Changes     (Close)", "Accept Changes  (Close)");
  outer->addLayout(buttons);

  routeRatingControls();
  finishFrame();
}

void frmStruct::Form_Load() {
  const Session& s = session();
  loadFrame();
  for (int i : {2, 3}) lblInUnit[i]->setText(ToQ(s.UnitLabels.LengthUnit));
  lblInUnit[4]->setText(ToQ(s.UnitLabels.FlowUnit));
  lblInUnit[5]->setText(ToQ(s.UnitLabels.VolumeUnit));

  ReadStructureSection(sectionFile(), store_);
  store_.RecCurrent = 0;
  store_.RecSelected = 0;
  resetGrid();
  NameList names;
  loadStructureList(names);
  cmbInp[1]->setList(names);
  identifier_.clear();
}

void frmStruct::Form_Activate() { HelpKey = kHelpCode; }

bool frmStruct::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !closing()) Form_Activate();
  return RatingWindow::event(e);
}

void frmStruct::ShowStructure(int k) {
  setBox(2, store_.Field(StructureField::StartElevation, k));
  ShowRatingRows(k);
}

void frmStruct::StoreStructure() {
  const int k = store_.RecCurrent;
  if (k > 0) {
    store_.Field(StructureField::Identifier, k) = identifier_;
    store_.Field(StructureField::StartElevation, k) = FromQ(txtInp[2]->text());
  }
  StoreRatingRows(store_.RecSelected);
}

void frmStruct::RemoveStructureRows(int k) {
  if (k > 0) store_.RemoveRecordEntries(k);
}

void frmStruct::CheckStructureEntry(int& index) {
  const int box = index;
  const std::string text = FromQ(txtInp[box]->text());
  const bool chosen = store_.RecSelected > 0;
  if (const auto check = CheckStructureBox(box, text, chosen)) {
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
    if (!accepted) --index;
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

void frmStruct::cmbInp_LostFocus(int) {
  IdentifierBox* box = cmbInp[1];
  const std::string text = box->leave();
  StoreStructure();

  // The last record of that identifier, in any letter case.
  const int chosen = store_.FindIdentifier(StructureField::Identifier, text);
  store_.RecSelected = chosen;

  if (chosen > 0) {
    ShowStructure(chosen);
  } else {
    HidePlot();
    if (!text.empty()) {
      box->addToList(text);
      store_.RecSelected = store_.AddRecord();
      for (int i = 2; i <= kLastBox; ++i) setBox(i, std::string());
      g_.GridRow = 1;
      QtGrid q = grid();
      ClearTableGrid(q, g_);
    }
  }
  identifier_ = text;
  store_.RecCurrent = store_.RecSelected;
}

void frmStruct::txtInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii == kCtrlV) {
    keyAscii = 0;
    return;
  }
  RatingWindow::txtInp_KeyPress(index, keyAscii);
}

void frmStruct::cmdDelCur_Click() {
  if (!IsBlankText(cmbInp[1]->text()) &&
      MsgBox("Delete Current Structure Data ?", MsgButtons::YesNo, MsgIcon::Question, kCaption) == MsgResult::Yes) {
    cmbInp[1]->removeShownFromList();
    RemoveStructureRows(store_.RecSelected);
    identifier_.clear();
    txtInp[2]->clear();
    if (store_.RecSelected > 0) store_.Field(StructureField::StartElevation, store_.RecSelected).clear();
    QtGrid q = grid();
    ClearTableGrid(q, g_);
    cmbInp[1]->setAccepted(std::string());
  }
  HidePlot();
  cmbInp[1]->setFocus(Qt::OtherFocusReason);
}

void frmStruct::CmdPlot_Click() {
  if (store_.RecSelected > 0) StoreStructure();
  DisplayRatingPlot(store_.RecSelected);
}

bool frmStruct::writeSection(const std::string& file) {
  StoreStructure();
  return WriteStructureSection(file, store_);
}

// ---- the clipboard ---------------------------------------------------------------------------

void frmStruct::EditSelectAll(QtGrid& grid) { SelectAllCells(grid, grid.HeadingRows(), selection_); }

void frmStruct::EditCopy(const QtGrid& grid) { SetClipboardText(SelectedCellsText(grid, selection_)); }

void frmStruct::EditPaste(QtGrid& grid) {
  grid.SetCurrentCell(grid.HeadingRows(), 0);
  const std::string text = ClipboardText();
  const int k = store_.RecSelected;
  if (IsBlankText(identifier_) || IsBlankText(FromQ(txtInp[2]->text())) || k <= 0) return;
  // A cell that would not fit its 10 columns ends the rows pasted, as a blank cell does; a paste
  // that yields no row leaves the structure as it was.
  const PastedRows pasted = PasteRows(text, kStructureColumns, kMaxText);
  if (pasted.rows.empty()) return;
  store_.Field(StructureField::Identifier, k) = identifier_;
  store_.Field(StructureField::StartElevation, k) = FromQ(txtInp[2]->text());
  if (pasted.lines >= kPasteGrowsGrid) grid.SetDataRows(pasted.lines);  // lines + the heading row

  // The rows, unchecked and in pasted order, replace the structure's rows.
  RemoveStructureRows(k);
  store_.StoreRows(k, pasted.rows);
  store_.RecCurrent = k;
  ShowStructure(k);
  const int first = store_.RecFirstRow(k);
  for (int i = kKeyBox; i <= kLastBox; ++i) txtInp[i]->setText(ToQ(Trim(store_.EntryAt(i - kKeyBox + 1, first))));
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
