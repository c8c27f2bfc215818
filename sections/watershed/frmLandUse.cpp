/*
 * Lets the user enter drainage areas by land use for one sub-area at a time and sums them into an
 * area and a weighted curve number. Typed text goes into grid_, then into the table widget, and
 * from grid_ into the summary; work_ keeps each sub-area's areas while the user moves between
 * them. ShownSubArea says whose areas the grid holds, so the grid must be stored before it
 * changes. Nothing reaches the sub-area table until the return, when publish copies work_ into it
 * and writeSection merges the result into the file. CellMoveBusy keeps cell-entry handling from
 * running during the window's own moves.
 */
#include "sections/watershed/frmLandUse.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "sections/watershed/SubArea.h"
#include "sections/watershed/frmDisplaySoil.h"
#include "sections/watershed/frmSubArea.h"
#include "toolkit/Globsubs.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/HelpList.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/Session.h"

namespace syl {

namespace {

constexpr const char* kCaption = "Sub-Area Land Use";
constexpr const char* kHelpCode = "AR";
constexpr const char* kHeaderHelpCode = "ARL";
constexpr int kDeleteValue = 2;
constexpr int kVisibleRows = 12;

// The grid's measures, at 15 twips a pixel: heading row 440 twips, name column 3000, area
// columns 850; the curve-number columns (300 twips) are widened just enough for their captions.
constexpr int kTwipsPerPixel = 15;
// Whole-number division gives 29 pixels for the heading, 200 for the name, 56 for an area and 20
// for a curve number before widening.
constexpr int kHeadingHeight = 440 / kTwipsPerPixel;
constexpr int kNameWidth = 3000 / kTwipsPerPixel;
constexpr int kAreaWidth = 850 / kTwipsPerPixel;
constexpr int kCurveNumberWidth = 300 / kTwipsPerPixel;

// The heading: "|" separates the columns, "^" centres a caption.
constexpr const char* kGridFormat =
    "Land Use Area Identifier |^A Area |^CN  A|^B  Area|^CN  B|^C Area |^CN  C |^D Area|^CN  D ";

// The colour a cell has when it is not the current one; HighlightLandUseCell uses it to undo the
// green.
int KindColour(LandUseCellKind kind) {
  switch (kind) {
    case LandUseCellKind::Fixed: return kFixedCellColour;
    case LandUseCellKind::LocalText: return kLocalCellColour;
    case LandUseCellKind::Area: break;
  }
  return Colour::White;
}

// Tests by really opening the file, so one that exists but cannot be read counts as absent. The
// file closes again when f goes out of scope.
bool CanOpenForReading(const std::string& path) {
  QFile f(QFile::decodeName(QByteArray::fromStdString(path)));
  return !path.empty() && f.open(QIODevice::ReadOnly);
}

// Both registered callbacks share this one pointer, and it turns null by itself when the window is
// destroyed, so it must be tested before each use.
QPointer<frmLandUse>& OpenForm() {
  static QPointer<frmLandUse> form;
  return form;
}

// The window deletes itself after closing, so callers hold it through the QPointer and not through
// a plain pointer.
frmLandUse* NewLoadedForm() {
  frmLandUse* form = LoadedWindow<frmLandUse>();
  form->setAttribute(Qt::WA_DeleteOnClose);
  return form;
}

}  // namespace

frmLandUse::frmLandUse(QWidget* parent) : EntryWindow("frmLandUse", kSubArea, kCaption, kHelpCode, parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QVBoxLayout* outer = beginFrame("Land Use Details:");

  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  top->addWidget(addInputLabel(1, "Sub-Area Identifier:"));
  IdentifierBox* box = cmbInp.add(1, new IdentifierBox(this, "cmbInp_1", SubAreaCols::Identifier.width()));
  box->setFixedWidth(DigitsWidth(box, 10) + 24);
  top->addWidget(box);
  top->addStretch();
  cmdDelCur = MakeButton(this, "cmdDelCur", "Delete Land Use Details", {.captionPadding = 32, .height = 32});
  // The button stays out of the Tab order, but a click still takes the focus, so leaving the
  // sub-area box is handled before the click is.
  cmdDelCur->setFocusPolicy(Qt::ClickFocus);
  QSizePolicy keep = cmdDelCur->sizePolicy();
  // The row keeps its layout when the button is hidden for a blank identifier.
  keep.setRetainSizeWhenHidden(true);
  cmdDelCur->setSizePolicy(keep);
  top->addWidget(cmdDelCur);
  outer->addLayout(top);

  // The grid.
  MSFlexGrid1 = new QTableWidget(0, kLandUseGridCols, this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  SetUpGridWidget(MSFlexGrid1);
  MSFlexGrid1->verticalHeader()->setVisible(false);
  // Tab must reach MSFlexGrid1_KeyPress as a move key instead of driving the table's own cell
  // navigation.
  MSFlexGrid1->setTabKeyNavigation(false);
  const QStringList captions = QString(kGridFormat).split('|');
  QHeaderView* heading = MSFlexGrid1->horizontalHeader();
  heading->setStretchLastSection(false);
  heading->setSectionResizeMode(QHeaderView::Fixed);
  heading->setFixedHeight(kHeadingHeight);
  heading->setSectionsClickable(false);
  // Takes the larger of 20 pixels and the measured caption plus 8, so the heading stays readable
  // in a wider font.
  const int cnWidth =
      std::max(kCurveNumberWidth, heading->fontMetrics().horizontalAdvance("CN  A ") + 8);
  int width = 0;
  for (int c = 0; c < kLandUseGridCols; ++c) {
    QString caption = captions.value(c);
    const bool centred = caption.startsWith('^');
    if (centred) caption.remove(0, 1);
    auto* item = new QTableWidgetItem(caption);
    item->setTextAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    MSFlexGrid1->setHorizontalHeaderItem(c, item);
    // Column 0 is the name, odd columns 1, 3, 5 and 7 hold areas and even columns 2, 4, 6 and 8
    // hold curve numbers.
    const int w = c == 0 ? kNameWidth : c % 2 == 1 ? kAreaWidth : cnWidth;
    MSFlexGrid1->setColumnWidth(c, w);
    width += w;
  }
  MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const int rowHeight = MSFlexGrid1->verticalHeader()->defaultSectionSize();
  const int frame = 2 * MSFlexGrid1->frameWidth();
  const int gridWidth = width + MSFlexGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + frame;
  // The height is the heading, 12 rows and the frame; further rows are reached by the vertical
  // scroll bar.
  MSFlexGrid1->setFixedSize(gridWidth, kHeadingHeight + kVisibleRows * rowHeight + frame);

  auto* note = lblComment.add(2, new QLabel("Local Curve Number Identifiers and curve numbers can be added to grid "
                                            "using Local Land Use entry on main window File pull down.",
                                            this));
  note->setObjectName("lblComment_2");
  note->setWordWrap(true);
  note->setFixedWidth(gridWidth);
  outer->addWidget(note);

  // Above the area columns: what they hold.
  auto* areaCaption = new QHBoxLayout;
  areaCaption->setSpacing(6);
  areaCaption->addSpacing(kNameWidth);
  areaCaption->addWidget(addInputLabel(26, "Land Use Area Drainage Area"));
  areaCaption->addWidget(addUnitLabel(26, "sq km"));
  areaCaption->addStretch();
  outer->addLayout(areaCaption);
  outer->addWidget(MSFlexGrid1);

  // The summary below the grid.
  auto* summary = lblComment.add(0, new QLabel("Summary of grid information.", this));
  summary->setObjectName("lblComment_0");
  outer->addWidget(summary);
  auto* sums = new QHBoxLayout;
  sums->setSpacing(8);
  // Builds the read-only result boxes 27 (accumulated area) and 28 (weighted curve number).
  // publish reads their text back, so they are more than display.
  auto valueLabel = [this](int index) {
    auto* l = txtlbl.add(index, new QLabel(this));
    l->setObjectName(QString("txtlbl_%1").arg(index));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedWidth(DigitsWidth(l, 11));
    return l;
  };
  sums->addWidget(addInputLabel(27, "Accumulated Drainage Area"));
  sums->addWidget(valueLabel(27));
  sums->addWidget(addUnitLabel(27, "sq km"));
  sums->addSpacing(24);
  sums->addWidget(addInputLabel(28, "Sub-Area Weighted CN"));
  sums->addWidget(valueLabel(28));
  sums->addStretch();
  outer->addLayout(sums);

  // The help box and the two buttons.
  auto* bottom = new QHBoxLayout;
  txtHelp = MakeHelpBox(this, 110);
  bottom->addWidget(txtHelp, 1, Qt::AlignBottom);
  bottom->addSpacing(16);
  auto* buttons = new QVBoxLayout;
  buttons->addStretch();
  CmdPopup = MakeButton(this, "CmdPopup", "Display  Local Soils", {.width = 200, .height = 32});
  cmdFinished = MakeButton(this, "cmdFinished", "Return to Sub-Area", {.width = 200, .height = 32});
  for (QPushButton* b : {CmdPopup, cmdFinished}) {
    b->setFocusPolicy(Qt::ClickFocus);
    QSizePolicy p = b->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    b->setSizePolicy(p);
    buttons->addWidget(b);
  }
  bottom->addLayout(buttons);
  outer->addLayout(bottom);

  mnupopup = new QMenu(this);
  mnupopup->setObjectName("mnupopup");
  QAction* del = mnuDelInsItem.add(kDeleteValue, mnupopup->addAction("Delete Value"));
  connect(del, &QAction::triggered, this, [this] { mnuDelInsItem_Click(kDeleteValue); });

  setTabOrder(cmbInp[1], MSFlexGrid1);
  connect(cmdDelCur, &QPushButton::clicked, this, &frmLandUse::cmdDelCur_Click);
  connect(CmdPopup, &QPushButton::clicked, this, &frmLandUse::CmdPopup_Click);
  connect(cmdFinished, &QPushButton::clicked, this, &frmLandUse::cmdFinished_Click);
  // A table also changes its current cell while it is being taken down, so the signal is ignored
  // once the window is closing.
  connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this] {
    if (!closing()) MSFlexGrid1_EnterCell();
  });
  ControlRouter& r = router();
  r.route(cmbInp, {.KeyPress = [this](int i, int& key) { cmbInp_KeyPress(i, key); },
                   .GotFocus = [this](int i) { cmbInp_GotFocus(i); },
                   .LostFocus = [this](int i) { cmbInp_LostFocus(i); }});
  r.route(MSFlexGrid1, 0, {.KeyPress = [this](int, int& key) { MSFlexGrid1_KeyPress(key); }});
  // A scrolling widget gets its mouse events on its viewport, so the mouse is routed there and the
  // keys on the table itself.
  r.route(MSFlexGrid1->viewport(), 0,
          {.MousePress = [this](int, int button, int x, int y) { MSFlexGrid1_MouseDown(button, x, y); }});
  finishFrame();
}

void frmLandUse::Form_Load() {
  // Stays set while the grid is filled and the first sub-area shown, so no half-loaded cell is
  // treated as entered.
  CellMoveBusy = true;
  loadFrame();
  Session& s = session();
  // The labels were built with a fixed unit text; the session's area unit replaces it here.
  for (int i : {26, 27}) lblInUnit[i]->setText(ToQ(s.UnitLabels.AreaUnit));
  txtlbl[27]->clear();
  txtlbl[28]->clear();
  ShownSubArea = ChosenSubArea = 0;

  // Local land uses first, then the standard ones; the rows never change afterwards.
  grid_.Load(ReadLocalLandUseFile(s.LocalLandUseFile));
  QtGrid grid(MSFlexGrid1, 1);
  {
    // Adding rows and items can make the table signal a change of current cell, so its signals are
    // held back for the whole fill.
    QSignalBlocker quiet(MSFlexGrid1);
    MSFlexGrid1->setRowCount(grid_.Rows());
    for (int row = 1; row <= grid_.Rows(); ++row)
      for (int col = 0; col < kLandUseGridCols; ++col) {
        grid.SetText(row, col, grid_.Text(row, col));
        grid.SetCellColour(row, col, KindColour(grid_.Kind(row, col)));
        if (col > 0)
          if (QTableWidgetItem* item = MSFlexGrid1->item(row - 1, col)) item->setTextAlignment(Qt::AlignCenter);
      }
  }
  // The soil list is offered only when its file can be opened at this moment; the button is not
  // updated later.
  CmdPopup->setVisible(CanOpenForReading(s.LocalSoilFile));

  // The working copies and the sub-areas offered: those whose drainage area and curve number
  // are both blank, after a blank entry.
  const SubAreaTable& t = SubAreaData();
  work_.Load(t);
  std::vector<std::string> names{""};
  for (int i = 1; i <= work_.Count(); ++i)
    if (work_.Area(i).offered) names.push_back(work_.Area(i).id);
  cmbInp[1]->setList(std::move(names));
  cmbInp[1]->setAccepted("");
  cmbInp[1]->setColour(Colour::White);

  // GridRow and GridCol are the cell a move starts from, and 0 in GridSelRow and GridSelCol means
  // that no cell is painted green yet.
  GridRow = GridCol = 1;
  GridSelRow = GridSelCol = 0;
  const int current = t.FindByHandle(t.CurrentSubArea.handle);
  if (current > 0) {
    // The current sub-area is taken as chosen even when it is not offered in the list. The box
    // then stays blank, yet a return still stores into that sub-area.
    ChosenSubArea = ShownSubArea = current;
    if (work_.Area(current).offered) cmbInp[1]->setAccepted(work_.Area(current).id);
    if (work_.Area(current).first > 0) ShowLandUse(current);
  }
  cmdDelCur->setVisible(!Trim(cmbInp[1]->text()).empty());

  CellMoveBusy = false;
  // The flag has to be down before this move, or MSFlexGrid1_EnterCell would return at once and
  // leave CellEntryValue unset for the first cell.
  MoveCurrentCell(1, 1, true);
  HighlightLandUseCell();
  CellMoveBusy = false;
}

// ---- the grid ------------------------------------------------------------------------------

void frmLandUse::MoveCurrentCell(int row, int col, bool enter) {
  {
    QSignalBlocker quiet(MSFlexGrid1);
    QtGrid(MSFlexGrid1, 1).SetCurrentCell(row, col);
  }
  if (enter) MSFlexGrid1_EnterCell();
}

void frmLandUse::PaintCell(int row, int col, int colour) { QtGrid(MSFlexGrid1, 1).SetCellColour(row, col, colour); }

// Writes to grid_ first and shows what grid_ then holds, so the screen and the model agree even if
// SetArea does not take the text as given.
void frmLandUse::SetCellText(int row, int col, const std::string& text) {
  grid_.SetArea(row, col, text);
  QtGrid(MSFlexGrid1, 1).SetText(row, col, grid_.Text(row, col));
  if (QTableWidgetItem* item = MSFlexGrid1->item(row - 1, col)) item->setTextAlignment(Qt::AlignCenter);
}

void frmLandUse::ShowSummary(const LandUseSummary& s) {
  txtlbl[27]->setText(ToQ(s.areaText));
  txtlbl[28]->setText(ToQ(s.weightedCnText));
}

// Checks a move against the last accepted cell in GridRow and GridCol. A refused move puts the
// current cell back there; an accepted one may be redirected to another cell. The number found on
// entry is kept so that later keys can tell whether an area changed.
void frmLandUse::MSFlexGrid1_EnterCell() {
  if (CellMoveBusy) return;
  QtGrid grid(MSFlexGrid1, 1);
  const LandUseCellMove m = EnterLandUseCell(grid_, grid.CurrentRow(), grid.CurrentCol(), GridRow, GridCol);
  CellMoveBusy = true;
  if (m.refused) {
    MoveCurrentCell(GridRow, GridCol, false);
    CellMoveBusy = false;
    return;
  }
  if (m.row != grid.CurrentRow() || m.col != grid.CurrentCol()) MoveCurrentCell(m.row, m.col, false);
  HighlightLandUseCell();
  CellEntryValue = static_cast<float>(LeadingNumber(grid_.Text(GridRow, GridCol)));
  CellMoveBusy = false;
}

// Gives the green cell its own colour back and paints the current one. The painted cell has its
// own pair, GridSelRow and GridSelCol, because other methods reset GridRow and GridCol to 1 before
// moving. Running it twice on one cell changes nothing.
void frmLandUse::HighlightLandUseCell() {
  QtGrid grid(MSFlexGrid1, 1);
  if (GridSelRow > 0 && GridSelCol > 0) PaintCell(GridSelRow, GridSelCol, KindColour(grid_.Kind(GridSelRow, GridSelCol)));
  GridRow = GridSelRow = grid.CurrentRow();
  GridCol = GridSelCol = grid.CurrentCol();
  if (GridSelRow > 0) PaintCell(GridSelRow, GridSelCol, Colour::Green);
}

// Handles a key as a move or as typing into an area cell; a key typed in a cell that is not
// enterable is dropped. The move asks the same EnterLandUseCell as a click, so both follow one set
// of rules.
void frmLandUse::MSFlexGrid1_KeyPress(int& keyAscii) {
  const int key = keyAscii;
  keyAscii = 0;  // the grid's own key handling (its search by letter) never runs
  if (IsLandUseMoveKey(key)) {
    int row = GridRow, col = GridCol;
    NextLandUseCell(grid_, row, col);
    const LandUseCellMove m = EnterLandUseCell(grid_, row, col, GridRow, GridCol);
    CellMoveBusy = true;
    if (!m.refused) MoveCurrentCell(m.row, m.col, false);
    HighlightLandUseCell();
  } else if (grid_.Enterable(GridRow, GridCol)) {
    SetCellText(GridRow, GridCol, TypeAreaKey(grid_.Text(GridRow, GridCol), key));
  }
  const float value = static_cast<float>(LeadingNumber(grid_.Text(GridRow, GridCol)));
  // Numbers are compared, not texts: going from 1 to 12 updates the summary, from 12 to 12.0 does
  // not. After a move the new cell's number is compared with the old one's, which may recompute an
  // unchanged sum without harm.
  if (value != CellEntryValue) UpdateLandUseSummary();
  CellEntryValue = value;
  CellMoveBusy = false;
}

void frmLandUse::MSFlexGrid1_MouseDown(int button, int x, int y) {
  int row = 0, col = 0;
  // CellAt expects a point in the whole table, heading included, while the event gives one in the
  // viewport, so the point is converted first.
  const QPoint at = MSFlexGrid1->viewport()->mapTo(MSFlexGrid1, QPoint(x, y));
  if (!QtGrid(MSFlexGrid1, 1).CellAt(at, row, col) || row < 1) return;
  if (grid_.Kind(row, col) != LandUseCellKind::Fixed) MoveCurrentCell(row, col, true);
  if (button == Qt::RightButton) mnupopup->popup(MSFlexGrid1->viewport()->mapToGlobal(QPoint(x, y)));
}

// Acts on GridRow and GridCol, the last cell entered, and makes it current again first. A cell
// that is not enterable keeps its text.
void frmLandUse::mnuDelInsItem_Click(int index) {
  if (index != kDeleteValue) return;
  CellMoveBusy = true;
  MoveCurrentCell(GridRow, GridCol, false);
  if (grid_.Enterable(GridRow, GridCol)) SetCellText(GridRow, GridCol, "");
  CellEntryValue = 0;
  UpdateLandUseSummary();
  mnupopup->hide();
  CellMoveBusy = false;
}

// ---- the window's procedures ---------------------------------------------------------------

void frmLandUse::UpdateLandUseSummary() { ShowSummary(grid_.Summary()); }

// Empties the areas in both grid_ and the table. It does not touch work_, so the caller must store
// first if the typed areas are to be kept.
void frmLandUse::ClearLandUseGrid() {
  grid_.ClearAreas();
  QtGrid grid(MSFlexGrid1, 1);
  for (int row = 1; row <= grid_.Rows(); ++row)
    for (int col = kFirstAreaCol; col <= kLastAreaCol; col += 2) grid.SetText(row, col, "");
  txtlbl[27]->clear();
  txtlbl[28]->clear();
  CellEntryValue = 0;
}

// Replaces the grid's content with what work_ holds for the sub-area. With no area at all the
// summary stays blank instead of showing a computed result. CellEntryValue is read again at the
// end, as the current cell now belongs to other data.
void frmLandUse::ShowLandUse(int subArea) {
  ClearLandUseGrid();
  CellMoveBusy = true;
  work_.Show(subArea, grid_);
  bool any = false;
  for (int row = 1; row <= grid_.Rows(); ++row)
    for (int col = kFirstAreaCol; col <= kLastAreaCol; col += 2) {
      const std::string text = grid_.Text(row, col);
      if (text.empty()) continue;
      SetCellText(row, col, text);
      any = true;
    }
  if (any) UpdateLandUseSummary();
  QtGrid grid(MSFlexGrid1, 1);
  CellEntryValue = static_cast<float>(LeadingNumber(grid_.Text(grid.CurrentRow(), grid.CurrentCol())));
  CellMoveBusy = false;
}

void frmLandUse::StoreLandUseGrid() {
  // With 0 the grid belongs to no sub-area, and its content is not kept.
  if (ShownSubArea > 0) work_.Store(ShownSubArea, grid_);
}

// ---- choosing a sub-area -------------------------------------------------------------------

void frmLandUse::cmbInp_GotFocus(int) {
  // Saves the typed areas before another sub-area can be picked; leaving the box on the same one
  // reloads the grid from work_ and depends on this. isHidden asks for the button's own state,
  // which does not change when the whole window is hidden.
  if (!cmdDelCur->isHidden()) StoreLandUseGrid();
  cmbInp[1]->enter();
}

void frmLandUse::cmbInp_KeyPress(int, int& keyAscii) {
  if (keyAscii != kKeyTab && keyAscii != kKeyEnter) return;
  keyAscii = 0;
  GridRow = GridCol = 1;
  MoveCurrentCell(1, 1, true);
  // Moving the focus also triggers cmbInp_LostFocus, which loads the chosen sub-area and returns
  // to cell 1, 1.
  MSFlexGrid1->setFocus(Qt::TabFocusReason);
}

void frmLandUse::cmbInp_LostFocus(int) {
  IdentifierBox* box = cmbInp[1];
  const std::string text = box->leave();
  ChosenSubArea = work_.FindOffered(text);
  // The old sub-area is stored before ShownSubArea changes: going from 3 to 5 saves the grid under
  // 3 and then shows 5. A text that matches no offered sub-area gives 0, an emptied grid and a red
  // box.
  if (ShownSubArea > 0 && ShownSubArea != ChosenSubArea) StoreLandUseGrid();
  ShownSubArea = ChosenSubArea;
  if (ChosenSubArea > 0) {
    box->setColour(Colour::White);
    ShowLandUse(ChosenSubArea);
    GridRow = GridCol = 1;
    MoveCurrentCell(1, 1, true);
  } else {
    ClearLandUseGrid();
    box->setColour(Colour::Red);
  }
  cmdDelCur->setVisible(!Trim(box->text()).empty());
}

void frmLandUse::cmdDelCur_Click() {
  // Storing comes before the question, so answering No leaves the typed areas in work_. Yes
  // deletes them from work_ only; the table and the file change on the return.
  StoreLandUseGrid();
  if (MsgBox("Delete Current Sub-Area Land Use Data ?", MsgButtons::YesNo, MsgIcon::Question, "Sub-area Land Use") !=
      MsgResult::Yes)
    return;
  if (ChosenSubArea > 0) work_.DeleteDetails(ChosenSubArea);
  ClearLandUseGrid();
  CellMoveBusy = false;
}

void frmLandUse::CmdPopup_Click() { ShowDisplaySoil(); }

void frmLandUse::lblHeader_MouseDown() { ToggleEntryHelp(kHeaderHelpCode, 0, txtHelp); }

void frmLandUse::lblInput_MouseDown(int index) {
  HelpKey = kHelpCode;
  // Labels 27 and 28 name computed results and open no help here.
  if (index <= 26) ToggleEntryHelp(kHelpCode, index, txtHelp);
}

// ---- Return to Sub-Area --------------------------------------------------------------------

bool frmLandUse::ReturnToSubArea() {
  // Ties the grid to the chosen sub-area so that the last edits are in work_ before the base class
  // accepts. The base method is called by its full name because this class's cmdFinished_Click
  // leads back here. The result is true only if the window is then closing.
  ShownSubArea = ChosenSubArea;
  StoreLandUseGrid();
  EntryWindow::cmdFinished_Click();
  return closing();
}

void frmLandUse::cmdFinished_Click() { ReturnToSubArea(); }

bool frmLandUse::acceptWrites() const { return work_.Publishable(); }

// Takes the results from the text on screen, so the table gets the numbers the user sees. It
// writes to the table passed in, which lets acceptQuestion try it on a copy.
bool frmLandUse::publish(SubAreaTable& t) const {
  const double weighted = LeadingNumber(FromQ(txtlbl[28]->text()));
  const double area = LeadingNumber(FromQ(txtlbl[27]->text()));
  return work_.Publish(t, ChosenSubArea, weighted, area);
}

// Asked of the table as the write would publish into it: No leaves the table as it was.
std::string frmLandUse::acceptQuestion() {
  SubAreaTable held = SubAreaData();
  publish(held);
  return MergedDetailsTextLeftOut(sectionFile(), held, work_.StoredSubAreas(held), SubAreaDetail::LandUse);
}

// The blocks are published into the sub-area table, and the land uses of the sub-areas this
// window stored go into the file as it stands, without the sub-area window's other edits.
bool frmLandUse::writeSection(const std::string& file) {
  SubAreaTable& t = SubAreaData();
  // Publishing comes first because the merge takes its data from t.
  publish(t);
  return MergeSubAreaDetails(file, t, work_.StoredSubAreas(t), SubAreaDetail::LandUse);
}

// ---- registration --------------------------------------------------------------------------

void RegisterLandUseWindow() {
  frmSubArea::RegisterDetailWindow(SubAreaDetail::LandUse, [](frmSubArea&) -> QWidget* {
    QPointer<frmLandUse>& form = OpenForm();
    if (form && !form->isVisible()) delete form.data();  // closed, waiting for its deletion
    if (!form) form = NewLoadedForm();  // an open one is shown again as it stands
    ShowFormTopLeft(form);
    return form;
  });
  // Before the lag window opens: the open land-use window, hidden, or one loaded unseen, returns.
  frmSubArea::RegisterLandUseReturn([](frmSubArea&) {
    QPointer<frmLandUse>& form = OpenForm();
    const bool wasOpen = form && form->isVisible();
    if (wasOpen) {
      // An open window is used as it stands, since it may hold entries that are not yet stored.
      form->hide();
    } else {
      if (form) delete form.data();
      // A newly loaded form takes the current sub-area as chosen, so the return below works on
      // that one without any user action.
      form = NewLoadedForm();
    }
    const bool returned = form->ReturnToSubArea();
    if (!returned && wasOpen) {
      ShowFormTopLeft(form);  // its entries stay for another try
    } else if (form) {
      // The pointer is tested again because the return may have ended the window. Deleting it now,
      // without waiting for the deletion that close schedules, leaves OpenForm empty for the next
      // caller. An unseen form is discarded even when its return was refused.
      form->close();
      delete form.data();
    }
    return returned;
  });
}

}  // namespace syl

#include "moc_frmLandUse.cpp"
