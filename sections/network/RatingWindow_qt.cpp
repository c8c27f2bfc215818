/*
 * Builds a rating window's frame from its setup and carries the user's entries between the boxes,
 * the table grid and the record store. Leaving the identifier box stores the record on the screen,
 * then shows or starts the one named. A rating value passes through CheckEntry into the grid, and
 * StoreRecord takes the grid back to the store, which it does before a plot, Accept's question and
 * the write. RecCurrent is the record the screen belongs to and RecSelected the one chosen, so a
 * store has to come before RecSelected changes. GridRow is the grid row that the rating boxes
 * edit.
 */
#include "sections/network/RatingWindow.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "toolkit/Session.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "plots/frmIO_Plots.h"
#include "toolkit/Globsubs.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/RecordChoice.h"
#include "toolkit/TableGrid.h"
#include "toolkit/TableGridMouse.h"
#include "toolkit/TableGrid_qt.h"

namespace syl {

namespace {

constexpr int kDataRows = 10;
// Rows a rating grid shows; a current row below the ninth scrolls the grid.
constexpr int kScrollAfter = 9;
// With this many grid rows or more, a deleted row's empty row is taken out of the grid.
constexpr int kTrimAt = 12;
// The unit labels are as wide as the widest unit; the grid's columns and heading row in pixels.
constexpr const char* kWidestUnit = "cu m/sec";
// The division is a whole-number one: 850 / 15 gives 56, and with 14 added a column is 70 pixels
// wide.
constexpr int kGridColumnWidth = 850 / 15 + 14;
constexpr int kHeadingHeight = 30;

// The record's own boxes: those of the record line but the identifier's.
bool IsRecordBox(const FieldSpec& f) { return IsRecordLineField(f) && f.kind != FieldKind::Identifier; }

// A grid of caption, box and unit label rows.
QGridLayout* MakeBoxRows() {
  auto* rows = new QGridLayout;
  rows->setHorizontalSpacing(8);
  rows->setVerticalSpacing(8);
  return rows;
}

}  // namespace

// spec_ copies the setup, but its spans and character pointers still refer to the caller's data,
// which must outlive the window. The frame is built while only the base exists, so no step of
// buildFrame may count on a derived window's override; the handlers reach the overrides later,
// when events arrive.
RatingWindow::RatingWindow(const char* name, int section, const char* caption, const char* helpCode,
                           const RatingWindowSetup& setup, QWidget* parent)
    : EntryWindow(name, section, caption, helpCode, parent), spec_(setup) {
  // CustomizeWindowHint turns off the default title bar buttons, so that only the title and the
  // close button named here remain.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  buildFrame();
}

// The order matters: the separator and the rating part go below the record's rows, the buttons
// need the grid's column, and the centring and the routing need every box to exist.
void RatingWindow::buildFrame() {
  QVBoxLayout* outer = beginFrame(spec_.frame.heading);
  QGridLayout* top = makeRecordRows();
  if (spec_.frame.recordUnitWidth > 0) top->setColumnMinimumWidth(2, spec_.frame.recordUnitWidth);
  endRecordRows(outer, top);
  QVBoxLayout* gridColumn = addRatingColumns(outer);
  addClosingButtons(outer, gridColumn);
  if (spec_.frame.centredBoxes)
    for (const auto& [index, box] : txtInp) box->setAlignment(Qt::AlignCenter);
  routeRatingControls();
  finishFrame();
}

// In the grid's column the buttons come after the stretch that addRatingColumns ends it with, so
// they sink to the column's foot. The stretch in front of them pushes them to the right in both
// places.
void RatingWindow::addClosingButtons(QVBoxLayout* outer, QVBoxLayout* gridColumn) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  if (spec_.frame.closing == ClosingButtons::UnderTheGrid) {
    auto* closing = new QVBoxLayout;
    addCloseButtons(closing, spec_.frame.cancelCaption, spec_.frame.acceptCaption);
    buttons->addLayout(closing);
    gridColumn->addLayout(buttons);
  } else {
    addCloseButtons(buttons, spec_.frame.cancelCaption, spec_.frame.acceptCaption);
    outer->addLayout(buttons);
  }
}

QLineEdit* RatingWindow::addRatingBox(const FieldSpec& f) {
  QLineEdit* box = addEntryBox(txtInp, f.box, TypedLength(f));
  box->setFixedWidth(DigitsWidth(box, 10));
  SetBackColor(box, Colour::White);
  return box;
}

QLabel* RatingWindow::makeComment(int n, const char* text) {
  auto* label = new QLabel(text, this);
  label->setObjectName(QString("lblComment_%1").arg(n));
  label->setWordWrap(true);
  return label;
}

void RatingWindow::addSeparator(QVBoxLayout* layout) {
  auto* line = new QFrame(this);
  line->setObjectName("linSeparator");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  layout->addSpacing(4);
  layout->addWidget(line);
  layout->addSpacing(4);
}

QPushButton* RatingWindow::makePlotButton() {
  // Called only for a window with a plot; otherwise CmdPlot stays null, which is why its users
  // test it first.
  CmdPlot = MakeButton(this, "CmdPlot", "Display Data", {.height = 28});
  return CmdPlot;
}

QGridLayout* RatingWindow::makeRecordRows() {
  QGridLayout* rows = MakeBoxRows();
  // The setup must list the identifier first and number its box 1, since the handlers address it
  // as cmbInp[1].
  const FieldSpec& identifier = spec_.boxes.front();
  rows->addWidget(addInputLabel(identifier.box, CaptionOf(spec_.captions, identifier.field)), 0, 0);
  auto* combo = cmbInp.add(identifier.box, new IdentifierBox(this, "cmbInp_1", TypedLength(identifier)));
  combo->setFixedWidth(DigitsWidth(combo, 10) + 24);
  rows->addWidget(combo, 0, 1, Qt::AlignLeft);
  addBoxRows(rows, 1, IsRecordBox);
  return rows;
}

void RatingWindow::addBoxRow(QGridLayout* rows, int row, const FieldSpec& f) {
  rows->addWidget(addInputLabel(f.box, CaptionOf(spec_.captions, f.field)), row, 0);
  rows->addWidget(addRatingBox(f), row, 1, Qt::AlignLeft);
  // The label is made with the widest unit to fix its width; Form_Load puts in the field's own
  // unit.
  if (HasUnit(f)) rows->addWidget(addUnitLabel(f.box, kWidestUnit), row, 2);
}

void RatingWindow::addBoxRows(QGridLayout* rows, int row, bool (*pick)(const FieldSpec&)) {
  // The row number goes up only for a box that is kept, so the rows have no gaps: two boxes kept
  // from row 1 on take rows 1 and 2, whatever stands between them in the setup.
  for (const FieldSpec& f : spec_.boxes)
    if (pick(f)) addBoxRow(rows, row++, f);
}

void RatingWindow::endRecordRows(QVBoxLayout* outer, QGridLayout* rows) {
  cmdDelCur = MakeButton(this, "cmdDelCur", spec_.del.caption, {.captionPadding = spec_.del.padding, .height = 32});
  rows->addWidget(cmdDelCur, 0, 3, Qt::AlignLeft);
  // The empty fifth column takes up the spare width, which keeps the captions, boxes, units and
  // the delete button together at the left.
  rows->setColumnStretch(4, 1);
  outer->addLayout(rows);
  addSeparator(outer);
}

QVBoxLayout* RatingWindow::addRatingColumns(QVBoxLayout* outer) {
  auto* body = new QHBoxLayout;
  body->setSpacing(18);
  auto* left = new QVBoxLayout;
  lblComment1 = makeComment(1, spec_.frame.ratingNote);
  left->addWidget(lblComment1);
  QGridLayout* rating = MakeBoxRows();
  addBoxRows(rating, 0, IsRatingValue);
  // This needs a unit label for the key box, and addBoxRow makes one only for a field that has a
  // unit.
  rating->setColumnMinimumWidth(2, lblInUnit[keyBox()]->minimumWidth());
  left->addLayout(rating);
  addHelpBelow(left, 130);
  body->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  lblComment2 = makeComment(2, spec_.frame.gridNote);
  right->addWidget(lblComment2);
  QTableWidget* table = makeGrid(kGridColumnWidth, kHeadingHeight);
  // The note wraps, so fixing it to the table's width makes a long note grow downwards instead of
  // widening the column.
  lblComment2->setFixedWidth(table->width());
  right->addWidget(table);
  if (spec_.plot.type != kNoRatingPlot) right->addWidget(makePlotButton(), 0, Qt::AlignHCenter);
  right->addStretch();
  body->addLayout(right);
  outer->addLayout(body);
  return right;
}

void RatingWindow::routeRatingControls() {
  std::vector<QWidget*> order{cmbInp[1]};
  for (const FieldSpec& f : spec_.boxes)
    if (f.kind != FieldKind::Identifier) order.push_back(txtInp[f.box]);
  // The casts give the list one element type. A window without a plot has a null CmdPlot here,
  // which is passed over.
  for (QWidget* w : {static_cast<QWidget*>(cmdDelCur), static_cast<QWidget*>(CmdPlot),
                     static_cast<QWidget*>(cmdCancel), static_cast<QWidget*>(cmdFinished)})
    if (w) order.push_back(w);
  setTabChain(order);

  connect(cmdDelCur, &QPushButton::clicked, this, [this] { cmdDelCur_Click(); });
  if (CmdPlot) connect(CmdPlot, &QPushButton::clicked, this, [this] { CmdPlot_Click(); });
  ControlRouter& r = router();
  r.route(cmbInp, {.KeyPress = [this](int i, int& key) { cmbInp_KeyPress(i, key); },
                   .GotFocus = [this](int i) { cmbInp_GotFocus(i); },
                   .LostFocus = [this](int i) { cmbInp_LostFocus(i); }});
  r.route(txtInp, {.KeyPress = [this](int i, int& key) { txtInp_KeyPress(i, key); },
                   .LostFocus = [this](int i) { txtInp_LostFocus(i); },
                   .MouseUp = [this](int i) { RatingBox_MouseUp(i); }});
}

void RatingWindow::Form_Load() {
  loadFrame();
  showFieldUnits(spec_.boxes);

  // The section is read before the names are gathered, because without a loadList the identifier
  // list comes from the records just read.
  ReadRatingSection(sectionFile(), spec_.layout(), store_);
  // With no current record, the first departure from the identifier box has no record whose fields
  // it could overwrite.
  store_.RecCurrent = 0;
  store_.RecSelected = 0;
  resetGrid();
  NameList names;
  if (spec_.loadList)
    spec_.loadList(names);
  else
    loadRecordNames(store_, names);
  cmbInp[1]->setList(names);
  identifier_.clear();
  unshown_.clear();
}

void RatingWindow::cmbInp_LostFocus(int) {
  IdentifierBox* box = cmbInp[1];
  const std::string text = box->leave();
  // Must run before the choice, while RecSelected and identifier_ still belong to the old record.
  // With record 2 on the screen and the name of record 5 typed, the screen goes into record 2
  // under its old identifier, and only then is 5 shown.
  StoreRecord();

  // The last record of that identifier, in any letter case; a blank one is looked up too, and
  // blanks that name no record start one as any other name.
  int& chosen = store_.RecSelected;
  // chosen is a reference, so this sets store_.RecSelected itself, which CheckEntry reads below.
  chosen = FollowChoice(ChooseRecord(store_, 1, text, {.seekBlank = true, .newFromBlanks = true}),
                        {.show = [this](int k) { ShowRecord(k); },
                         .startNew =
                             [&] {
                               // Hidden explicitly because ShowPlotWhenRows can only show the
                               // button. The new record gets its identifier from identifier_ at
                               // the next StoreRecord.
                               HidePlot();
                               box->addToList(text);
                               const int k = store_.AddRecord();
                               EmptyForNewRecord();
                               return k;
                             },
                         .none = [this] { HidePlot(); }});
  identifier_ = text;
  if (spec_.identifierColour == IdentifierColour::Checked) {
    // A local copy, because CheckEntry moves its index back on a refusal; here that is dropped,
    // and a refused identifier is painted but does not hold the focus.
    int identifier = 1;
    CheckEntry(identifier);
  }
  store_.RecCurrent = chosen;
}

void RatingWindow::EmptyForNewRecord() {
  for (const FieldSpec& f : spec_.newRecordEmpties) setBox(f.box, std::string());
  QtGrid q = grid();
  ClearTableGrid(q, g_);
  // Set after the clearing so that the setup's row stands. With 0, EnterRatingValue writes no
  // value until an accepted key has found or inserted its row.
  g_.GridRow = spec_.newRecordGridRow;
}

void RatingWindow::cmdDelCur_Click() {
  const bool named = !IsBlankText(cmbInp[1]->text());
  if (named && MsgBox(spec_.del.recordQuestion, MsgButtons::YesNo, MsgIcon::Question, caption()) == MsgResult::Yes) {
    if (spec_.listOwnRecords) cmbInp[1]->removeShownFromList();
    if (const int k = store_.RecSelected; k > 0) {
      store_.RemoveRecordEntries(k);
      // Goes through the whole layout, not just the window's boxes, so that fields the window does
      // not show are emptied too.
      for (const FieldSpec& f : spec_.layout().table)
        if (IsRecordBox(f)) store_.SetField(f.field, k, "");
    }
    // The record keeps its number and stays selected; the blank identifier reaches it at the next
    // StoreRecord.
    identifier_.clear();
    for (const FieldSpec& f : spec_.boxes)
      if (IsRecordBox(f)) txtInp[f.box]->clear();
    QtGrid q = grid();
    ClearTableGrid(q, g_);
    cmbInp[1]->setAccepted(std::string());
  }
  // This goes by the name in the box, not by the answer: after a "No" the button hides as well,
  // until a later check finds more than one row.
  if (named)
    HidePlot();
  else
    NothingToDelete();
  cmbInp[1]->setFocus(Qt::OtherFocusReason);
}

void RatingWindow::CmdPlot_Click() {
  const int k = store_.RecSelected;
  // Brings the entries on the screen into the store first, since the plot is made from the store.
  if (k > 0) StoreRecord();
  DisplayRatingPlot(k);
}

bool RatingWindow::writeSection(const std::string& file) {
  StoreRecord();
  return WriteRatingSection(file, spec_.layout(), store_);
}

std::string RatingWindow::acceptQuestion() {
  // Stored first so that the question is judged on what the write would put in the file, the
  // latest entries included.
  StoreRecord();
  return RatingAcceptQuestion(spec_.layout(), store_, unshown_, spec_.headings, spec_.recordNoun, spec_.recordsNoun);
}

// The identifier box is left alone, since its text chose the record; cmbInp_LostFocus sets
// identifier_ itself.
void RatingWindow::ShowRecord(int k) {
  for (const FieldSpec& f : spec_.boxes)
    if (IsRecordBox(f)) setBox(f.box, store_.Field(f.field, k));
  ShowRatingRows(k);
}

void RatingWindow::StoreRecord() {
  if (store_.RecCurrent > 0) storeRecordFields(store_.RecCurrent);
  QtGrid q = grid();
  StoreTableRows(q, g_, store_);
  // Moved on only after the fields and rows are stored, as both belong to the record that was on
  // the screen.
  store_.RecCurrent = store_.RecSelected;
}

void RatingWindow::storeRecordFields(int k) {
  // Taken from identifier_ and not from the box, which already holds the next record's name when
  // the store is caused by leaving it.
  store_.SetField(1, k, identifier_);
  for (const FieldSpec& f : spec_.boxes)
    if (IsRecordBox(f)) store_.SetField(f.field, k, boxes_.text(f.box));
}

void RatingWindow::cmbInp_GotFocus(int index) {
  cmbInp[index]->enter();
}

void RatingWindow::txtInp_KeyPress(int index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  // A refusal in box 4 sets index to the box before it, say 3, and the advance from 3 lands on 4
  // again, so the focus stays. An accepted entry leaves index at 4, and the advance goes on.
  CheckEntry(index);
  // Qt reports the lost focus while setFocus is still running, so the mark has to be set before
  // the advance and cleared after it.
  leavingByKey_ = index;
  AdvanceRatingEntry(index, keyAscii);
  leavingByKey_ = 0;
}

void RatingWindow::txtInp_LostFocus(int index) {
  if (index == leavingByKey_) return;
  // index is this handler's own copy, so a box left by the mouse is painted red when refused, but
  // the focus is not brought back.
  CheckEntry(index);
}

void RatingWindow::CheckEntry(int& index) {
  const int box = index;
  const std::string text = box == 1 ? identifier_ : FromQ(txtInp[box]->text());
  const bool chosen = store_.RecSelected > 0;
  if (const auto check = checkBox(box, text, chosen)) {
    bool accepted = check->accepted;
    // 0 can stand for "no cell written" because column 0 is the key's, and the key box never
    // returns a column.
    if (const int col = EnterRatingValue(box, text, accepted, chosen)) {
      QtGrid q = grid();
      // For row 1 this reads the heading row, so valueInOrder gets a null pointer instead. In the
      // last data row the next value is null too, as the row below holds no data.
      const std::string previous = q.Text(g_.GridRow - 1, col);
      const std::string next = q.Text(g_.GridRow + 1, col);
      // The cell keeps the text even when it is out of order.
      accepted = valueInOrder(box, text, g_.GridRow > 1 ? &previous : nullptr,
                              g_.GridRow < g_.GridRowCount ? &next : nullptr);
    }
    bool hold = !accepted;
    // Must come before hold is tested, since acceptedColour may set it and so keep the focus on an
    // accepted entry.
    const int colour = accepted ? acceptedColour(box, *check, hold) : Colour::Red;
    if (hold) index = BoxBefore(spec_.boxes, box);
    boxes_.paint(box, colour);
  }
  ShowPlotWhenRows();
}

void RatingWindow::setBox(int index, std::string_view text) {
  boxes_.setText(index, text);
  boxes_.paint(index, Colour::White);
}

int RatingWindow::EnterRatingValue(int box, const std::string& text, bool accepted, bool chosen) {
  QtGrid q = grid();
  if (box == keyBox()) {
    if (accepted && chosen) {
      g_.GridKeyValue = text;
      // An existing key brings its row's stored values into the boxes. SelectRatingRow paints them
      // white, and CheckEntry gives the key box its colour afterwards.
      FindOrInsertRow(q, g_);
      SelectRatingRow();
    } else {
      g_.GridRow = kNoRow;
    }
  } else if (afterKeyBox(box) && accepted && chosen && g_.GridRow > 0) {
    // The layout counts columns from 1 and the grid from 0. FindBox cannot return null here,
    // because afterKeyBox has already found the box.
    const int col = spec_.layout().columnOf(*FindBox(spec_.boxes, box)) - 1;
    q.EnsureRow(g_.GridRow);
    q.SetText(g_.GridRow, col, text);
    return col;
  }
  return 0;
}

QTableWidget* RatingWindow::makeGrid(int colWidth, int headingHeight) {
  // A column for each rating value, in table order.
  QStringList headings;
  // Taken from the layout and not from the window's boxes, so that grid column c matches entry c +
  // 1 of the store, as ShowRatingRows copies them.
  for (const FieldSpec& f : spec_.layout().table)
    if (IsRatingValue(f)) headings << CaptionOf(spec_.headings, f.field);
  auto* t = new QTableWidget(kDataRows, static_cast<int>(headings.size()), this);
  t->setObjectName("MSFlexGrid1");
  SetUpFixedGrid(t);
  t->setHorizontalHeaderLabels(headings);
  t->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  t->horizontalHeader()->setFixedHeight(headingHeight);
  for (int c = 0; c < t->columnCount(); ++c) t->setColumnWidth(c, colWidth);
  const int rowHeight = t->verticalHeader()->defaultSectionSize();
  // Wide enough for the columns and a vertical scroll bar, so that the bar does not cover the last
  // column once there are more than ten rows.
  t->setFixedSize(colWidth * t->columnCount() + t->verticalScrollBar()->sizeHint().width() + 2 * t->frameWidth(),
                  headingHeight + kDataRows * rowHeight + 2 * t->frameWidth());
  new TableGridMouse(
      this, t, [this](Qt::MouseButton b, int row) { MSFlexGrid1_MouseDown(b, row); },
      [this](Qt::MouseButton b, int row) { MSFlexGrid1_MouseUp(b, row); }, [this] { return closing(); });
  MSFlexGrid1 = t;
  return t;
}

void RatingWindow::resetGrid() {
  g_ = GridState{};
  g_.GridKeyCol = 0;
  g_.GridKey2Col = kNoRow;
  g_.GridFirstCol = 0;
  g_.GridFirstRow = 1;
  g_.GridBoxOffset = keyBox();
  g_.GridSelRow = kNoRow;
  g_.GridRowCount = 0;
  g_.GridRow = 0;
  // Drops the rows that earlier records added beyond the ten; clearContents empties the cells but
  // leaves the headings.
  MSFlexGrid1->setRowCount(kDataRows);
  MSFlexGrid1->clearContents();
  QtGrid q = grid();
  for (int r = 1; r < q.Rows(); ++r)
    for (int c = 0; c < q.Cols(); ++c) q.SetCellColour(r, c, Colour::White);
  g_.GridRow = 1;
  q.SetCurrentCell(1, 0);
  HidePlot();
}

// The first rating value in entry order. A setup needs at least one, as the callers use the result
// as an index into txtInp.
int RatingWindow::keyBox() const {
  for (const FieldSpec& f : spec_.boxes)
    if (IsRatingValue(f)) return f.box;
  return 0;
}

int RatingWindow::lastBox() const { return spec_.boxes.back().box; }

bool RatingWindow::afterKeyBox(int index) const {
  const FieldSpec* f = FindBox(spec_.boxes, index);
  return f && IsRatingValue(*f) && f->box != keyBox();
}

bool RatingWindow::keyBoxBlank() const { return Trim(FromQ(txtInp[keyBox()]->text())).empty(); }

void RatingWindow::AdvanceRatingEntry(int& index, int& keyAscii) {
  if (keyAscii != kKeyEnter && keyAscii != kKeyTab) return;
  keyAscii = 0;
  if (index == 1 && spec_.identifierColour == IdentifierColour::ByEnter)
    cmbInp[1]->setColour(IsBlankText(cmbInp[1]->text()) ? Colour::White : Colour::Cyan);
  // The next box in order; the rating row's boxes after its key box only while that holds a value.
  // Past the last box, the key box of the next grid row; with no current row (after a refused
  // key) there is no next row to pick, and with the key box blank none is left: back to the key box.
  const bool pastLast = index == lastBox();
  // With rating boxes 3 (key), 4 and 5 and grid row 4 current, Enter in 5 goes to box 3 and makes
  // row 5 current. Enter in 3 while it is blank would lead to 4 and is sent back to 3.
  index = pastLast ? keyBox() : BoxAfter(spec_.boxes, index);
  if (keyBoxBlank() && afterKeyBox(index)) index = keyBox();
  if (pastLast && !keyBoxBlank() && g_.GridRow >= 1) {
    ++g_.GridRow;
    QtGrid q = grid();
    q.EnsureRow(g_.GridRow);
    // Fills the boxes before the focus moves, so that the selection covers the new row's text.
    SelectRatingRow();
  }
  // As Tab's focus does, the box's text is selected, so that what is typed next replaces it.
  boxes_.widget(index)->setFocus(Qt::TabFocusReason);
}

void RatingWindow::RatingBox_MouseUp(int index) {
  if (afterKeyBox(index) && keyBoxBlank()) FocusKeyBox();
}

void RatingWindow::MSFlexGrid1_MouseDown(Qt::MouseButton, int mouseRow) {
  if (mouseRow <= 0) return;
  // With 4 data rows, a press in row 8 picks row 5, the first blank one, so that rows are added
  // without gaps. A press on the heading returns above and keeps the current row.
  g_.GridRow = std::min(mouseRow, g_.GridRowCount + 1);
  QtGrid q = grid();
  SelectTableRow(q, g_, EntryBoxes(txtInp), true);
}

void RatingWindow::MSFlexGrid1_MouseUp(Qt::MouseButton button, int) {
  if (button != Qt::RightButton) {
    FocusKeyBox();
    return;
  }
  // The test is on the row the press made current, not on the row under the mouse at release.
  if (g_.GridRow < 1 || g_.GridRow > g_.GridRowCount) {
    RightReleaseOffData();
    return;
  }
  if (MsgBox(spec_.del.rowQuestion, MsgButtons::YesNo, MsgIcon::Question, caption()) != MsgResult::Yes) return;
  QtGrid q = grid();
  DeleteTableRow(q, g_, EntryBoxes(txtInp));
  // Runs while the grid still has its surplus row; the trimming below takes out only an empty one.
  RatingRowDeleted();
  // The grid keeps ten data rows; beyond them, the row freed by the delete goes.
  if (q.Rows() >= kTrimAt) q.RemoveRow(g_.GridRowCount + 1);
}

void RatingWindow::FocusKeyBox() { txtInp[keyBox()]->setFocus(Qt::MouseFocusReason); }

void RatingWindow::ShowPlotWhenRows() {
  if (CmdPlot && g_.GridRowCount > 1) CmdPlot->setVisible(true);
}

void RatingWindow::HidePlot() {
  if (CmdPlot) CmdPlot->setVisible(false);
}

void RatingWindow::ShowRatingRows(int k) {
  QtGrid q = grid();
  ClearTableGrid(q, g_);
  g_.GridRowCount = 0;
  if (k >= 1 && k <= store_.RecCount() && store_.RecFirstRow(k) > 0) {
    // The rows without a key stay out of the grid, and so out of the record once it is stored.
    for (UnshownRatingRow& row : KeylessRatingRows(spec_.layout(), store_, k, spec_.headings))
      unshown_.push_back(std::move(row));
    for (int i = store_.RecFirstRow(k); i <= store_.RecLastRow(k); ++i) {
      if (Trim(store_.EntryAt(g_.GridKeyCol + 1, i)).empty()) continue;
      ++g_.GridRowCount;
      q.EnsureRow(g_.GridRowCount);
      // Rows are numbered by those shown, not by their place in the record: of five rows with the
      // third lacking a key, the fourth and fifth become grid rows 3 and 4.
      for (int c = 0; c < q.Cols(); ++c) q.SetText(g_.GridRowCount, c, store_.EntryAt(c + 1, i));
    }
    // Rows() counts the heading: ten data rows in an eleven-row grid leave no blank row for the
    // next entry, so one is added.
    if (g_.GridRowCount == q.Rows() - 1) q.AddRow();
  }
  g_.GridRow = g_.GridRowCount + 1;
  GridRowToBoxes(EntryBoxes(txtInp), q, g_);
  ShowPlotWhenRows();
}

void RatingWindow::SelectRatingRow() {
  QtGrid q = grid();
  SelectTableRow(q, g_, EntryBoxes(txtInp), true);
  ScrollToRatingRow();
}

void RatingWindow::ScrollToRatingRow() {
  if (g_.GridRow > kScrollAfter) {
    QtGrid q = grid();
    // Row 12 gives top row 4, which puts the current row ninth of the ten visible, with the row
    // after it still in view.
    q.SetTopRow(g_.GridRow - (kScrollAfter - 1));
  }
}

void RatingWindow::DisplayRatingPlot(int k) {
  if (k < 1) {
    MsgBox("None Selected");
    return;
  }
  PlotRequest r = RecordPlotRequest(spec_.plot.type, store_, k, session());
  // Only the request's copy is shortened, so the store keeps all its columns; a row with fewer
  // entries stays as it is.
  if (spec_.plot.columns > 0)
    for (auto& row : r.Entries)
      if (static_cast<int>(row.size()) > spec_.plot.columns) row.resize(static_cast<size_t>(spec_.plot.columns));
  frmIO_Plots::Display(r, this);
}

}  // namespace syl

#include "moc_RatingWindow.cpp"
