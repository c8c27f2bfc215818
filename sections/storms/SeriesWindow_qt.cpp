/*
 * Runs the series windows: it builds the frame, moves records between the store and the controls,
 * and writes the section at Accept. Two record numbers drive it: Selected is the record chosen,
 * store_.RecCurrent the one the window's contents belong to and storeRecord writes to. Leaving the
 * identifier box stores the window into the current record, then chooses, shows or starts another
 * and makes that current. The grid's handlers leave the work to series_, and ShowPlotButton then
 * judges the cells in use. The constructor builds the controls; Form_Load has to run before the
 * handlers, since it fills the store and resets the grid state.
 */
#include "sections/storms/SeriesWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "plots/frmIO_Plots.h"
#include "sections/storms/SeriesLines.h"
#include "toolkit/CodeGroups_qt.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/RecordChoice.h"
#include "toolkit/Session.h"

namespace syl {

SeriesWindow::SeriesWindow(const char* objectName, int section, const char* caption, const char* helpCode,
                           int plotType, QWidget* parent)
    : EntryWindow(objectName, section, caption, helpCode, parent), plotType_(plotType) {
  // CustomizeWindowHint turns off the default title bar hints, so what is named here is what the
  // window asks for: a title and a close button, no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

std::vector<QPushButton*> SeriesWindow::addActionButtons(
    QVBoxLayout* outer, QLayout* fields, int width, std::initializer_list<std::pair<const char*, const char*>> buttons,
    bool plot) {
  auto* top = new QHBoxLayout;
  top->addLayout(fields);
  top->addStretch();
  auto* column = new QVBoxLayout;
  std::vector<QPushButton*> made;
  for (const auto& [name, caption] : buttons)
    made.push_back(SeriesGridView::MakeActionButton(this, column, name, caption, width));
  // Without the button CmdPlot stays null, so code that shows or hides it tests the pointer first.
  // It is not added to the returned list, whose positions match the caller's own buttons.
  if (plot) {
    CmdPlot = SeriesGridView::MakeActionButton(this, column, "CmdPlot", "Display Data", width);
    connect(CmdPlot, &QPushButton::clicked, this, [this] { CmdPlot_Click(); });
  }
  column->addStretch();
  top->addLayout(column);
  outer->addLayout(top);
  return made;
}

QLabel* SeriesWindow::addSeriesGrid(QVBoxLayout* outer, const GridFrame& frame) {
  auto* note = new QLabel(frame.note, this);
  note->setObjectName(frame.noteName);
  note->setWordWrap(true);
  outer->addWidget(note);

  MSFlexGrid1 = SeriesGridView::MakeGrid(this, frame.rows, kVisibleRows);
  // The view works on the window's own grid state, cell count and flags. The handlers below use
  // series_ without a test, so addSeriesGrid has to run before an event can reach them.
  series_ = std::make_unique<SeriesGridView>(MSFlexGrid1, g_, ValueCount, CellTyping, EntryOk, frame.rows);
  mnuPopUp = SeriesGridView::MakePopUp(this, mnuDelInsItem, frame.separatorFirst,
                                       [this](int i) { mnuDelInsItem_Click(i); });
  outer->addWidget(MSFlexGrid1, 0, Qt::AlignLeft);

  txtHelp = MakeHelpBox(this, 110);
  outer->addLayout(helpAndButtons(txtHelp, frame.cancelCaption, frame.acceptCaption));
  return note;
}

void SeriesWindow::routeSeriesGrid() {
  // The lambdas call the handlers as members, so an override of the virtual EnterCell or LostFocus
  // is the one that runs.
  SeriesGridView::Route(this, router(), MSFlexGrid1,
                        {.keyPress = [this](int& key) { MSFlexGrid1_KeyPress(key); },
                         .enterCell = [this] { MSFlexGrid1_EnterCell(); },
                         .lostFocus = [this] { MSFlexGrid1_LostFocus(); },
                         .mouseDown = [this](int button, int x, int y) { MSFlexGrid1_MouseDown(button, x, y); }});
}

void SeriesWindow::resetSeries(bool ascending, double max) {
  // The whole state is replaced, so anything set on g_ before this call is lost; the direction,
  // bound and visible rows must go in after it.
  g_ = GridState{};
  g_.SeriesAscending = ascending;
  g_.SeriesMax = max;
  g_.GridVisibleRows = kVisibleRows;
  ValueCount = 0;
  CellTyping = false;
}

void SeriesWindow::plotRecord(int k, const char* none) {
  if (k > 0) {
    // The plot request is built from the store, not from the controls, so the window is stored
    // first or the plot would miss the latest edits.
    storeRecord();
    PlotRequest request = RecordPlotRequest(plotType_, store_, k, session());
    frmIO_Plots::Display(request, this);
  } else {
    MsgBox(none);
  }
}

void SeriesWindow::MSFlexGrid1_KeyPress(int& keyAscii) {
  series_->keyPress(keyAscii);
  ShowPlotButton();
}

void SeriesWindow::MSFlexGrid1_EnterCell() {
  series_->enterCell();
  ShowPlotButton();
}

void SeriesWindow::MSFlexGrid1_LostFocus() { series_->leave(); }

void SeriesWindow::MSFlexGrid1_MouseDown(int button, int x, int y) {
  // When the view returns false the press ends here, with neither the empty grid's answer nor the
  // menu.
  if (!series_->mouseDown(QPoint(x, y))) return;
  if (ValueCount <= 0)
    EmptyGridPressed();
  else
    series_->popUpAt(button, QPoint(x, y), mnuPopUp);
  ShowPlotButton();
}

void SeriesWindow::mnuDelInsItem_Click(int index) {
  series_->popUpItem(index);
  ShowPlotButton();
}

// setup_ is a copy of the struct, but its layout, captions, lists and texts still point to the
// caller's data, as title_ does, so these must outlive the window. checkField is pure while this
// constructor runs: building the frame must not lead to the check of an entry.
RecordSeriesWindow::RecordSeriesWindow(const char* objectName, int section, const char* caption,
                                       const char* helpCode, const SeriesWindowSetup& setup, QWidget* parent)
    : SeriesWindow(objectName, section, caption, helpCode, setup.plot.type, parent),
      title_(caption),
      setup_(setup),
      entries_(setup.layout->recordRows()) {
  buildFrame();
}

void RecordSeriesWindow::buildFrame() {
  QVBoxLayout* outer = beginFrame(setup_.frame.heading);

  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(8);
  fields->setVerticalSpacing(setup_.frame.entrySpacing);
  addEntryRows(fields);
  // Display Data is hidden until a record can be plotted.
  cmdDelCur = addActionButtons(outer, fields, 170, {{"cmdDelCur", setup_.del.caption}},
                               setup_.plot.type != kNoSeriesPlot)
                  .front();

  auto* heading = new QHBoxLayout;
  addValuesCaption(heading);
  valuesNote_ = new QLabel(setup_.frame.valuesNote, this);
  valuesNote_->setObjectName(setup_.frame.valuesNoteName);
  heading->addWidget(valuesNote_);
  heading->addStretch();
  outer->addLayout(heading);

  Label4.add(0, addSeriesGrid(outer, {.noteName = "Label4_0",
                                      .note = setup_.frame.gridNote,
                                      .rows = setup_.frame.gridRows,
                                      .separatorFirst = false,
                                      .cancelCaption = setup_.frame.cancelCaption,
                                      .acceptCaption = setup_.frame.acceptCaption}));
  // Routing comes last because the tab chain and the connections need the entries, the grid and
  // the Delete button to exist.
  routeRecordControls();
}

void RecordSeriesWindow::addEntryRows(QGridLayout* fields) {
  int row = 0;
  // One number, f.box, indexes an entry's label, control and unit label, which lets a handler get
  // from a control's index back to the field's row.
  for (const FieldSpec& f : entries_) {
    fields->addWidget(addInputLabel(f.box, CaptionOf(setup_.captions, f.field)), row, 0);
    if (f.kind == FieldKind::Code) {
      // Over the box and unit columns, so that it does not widen the boxes' column.
      fields->addWidget(MakeCodeFrame(this, f.box, Opt1, f.box), row, 1, 1, 2, Qt::AlignLeft);
    } else if (f.kind == FieldKind::Identifier) {
      auto* list = cmbInp.add(f.box, new IdentifierBox(this, QString("cmbInp_%1").arg(f.box), TypedLength(f)));
      list->setFixedWidth(DigitsWidth(list, 10) + 24);
      fields->addWidget(list, row, 1, Qt::AlignLeft);
    } else {
      QLineEdit* box = addEntryBox(txtInp, f.box, TypedLength(f));
      box->setAlignment(Qt::AlignCenter);
      box->setFixedWidth(DigitsWidth(box, 10));
      SetBackColor(box, Colour::White);
      fields->addWidget(box, row, 1, Qt::AlignLeft);
      // A fixed unit stands from the start: with no widest unit given, it sizes its label.
      QLabel* unit = addUnitLabel(f.box, setup_.frame.widestUnit);
      unit->setText(ToQ(f.fixedUnit));
      fields->addWidget(unit, row, 2);
    }
    ++row;
  }
}

void RecordSeriesWindow::addValuesCaption(QBoxLayout* heading) {
  const FieldSpec& f = SeriesValuesRow(setup_.layout->table);
  heading->addWidget(addInputLabel(f.box, CaptionOf(setup_.captions, f.field)));
  // A text box's row gets a unit label in any case; here a field without a unit adds none to the
  // heading.
  if (HasUnit(f)) {
    QLabel* unit = addUnitLabel(f.box, setup_.frame.widestUnit);
    unit->setText(ToQ(f.fixedUnit));
    heading->addWidget(unit);
  }
}

void RecordSeriesWindow::routeRecordControls() {
  std::vector<QWidget*> order;
  // Code groups are left out of the chain because their options pass the focus on; the grid closes
  // it, as it does for Enter in the last entry.
  for (const FieldSpec& f : entries_)
    if (InBox(f)) order.push_back(entry(f.box));
  order.push_back(MSFlexGrid1);
  setTabChain(order);
  connect(cmdDelCur, &QPushButton::clicked, this, [this] { cmdDelCur_Click(); });
  RouteRecordControls(this, router());
  routeSeriesGrid();
  finishFrame();
}

void RecordSeriesWindow::Form_Load() {
  loadFrame();
  resetSeries(setup_.grid.ascending, kNoSeriesMax);
  Selected = 0;
  showFieldUnits(setup_.layout->table);
  LastInput = 0;
  Accepting = false;
  series_->clear();
  for (const FieldSpec& f : entries_)
    if (!InBox(f)) boxes_.empty(f);
  // The section is read before the names are gathered, since loadRecordNames takes them from the
  // store. starts_ is emptied with it: it goes by record number, and marks from an earlier load
  // would attach to other records.
  ReadSeriesSection(sectionFile(), *setup_.layout, store_);
  starts_.clear();
  store_.RecCurrent = 0;
  g_.GridRow = 0;
  g_.GridCol = 0;

  IdentifierBox* box = cmbInp[kIdentifierBox];
  NameList names;
  if (setup_.loadList)
    setup_.loadList(names);
  else
    loadRecordNames(store_, names);
  box->setList(std::move(names));
  for (const SeriesList& l : setup_.lists) {
    NameList list;
    l.load(list);
    // The field of each extra list has to be one of the record line's rows, as the row found is
    // used at once.
    cmbInp[FindField(entries_, l.field)->box]->setList(std::move(list));
  }
  // A lone name takes the same path as a name the user typed before leaving the box. RecCurrent is
  // 0 by now, so the storeRecord on that path stores nothing.
  if (setup_.chooseLoneName && box->count() == 1) {
    box->setAccepted(FromQ(box->itemText(0)));
    cmbInp_LostFocus(kIdentifierBox);
  }
  g_.GridBusy = false;
  ShowPlotButton();
}

void RecordSeriesWindow::cmbInp_GotFocus(int index) { cmbInp[index]->enter(); }

void RecordSeriesWindow::ShowPlotButton() {
  if (!CmdPlot) return;
  // With 3 cells in use and "0.25" in the field the button shows; with 2 cells, or with "0", it
  // hides. The null test above also keeps a setup without a plot from looking up a field it never
  // named.
  CmdPlot->setVisible(ValueCount > 2 && LeadingNumber(entryText(FindField(entries_, setup_.plot.field)->box)) > 0);
}

void RecordSeriesWindow::CmdPlot_Click() {
  MSFlexGrid1->setFocus(Qt::OtherFocusReason);
  plotRecord(Selected, "None Selected");
}

void RecordSeriesWindow::advanceEntry(int index, int& keyAscii) {
  if (keyAscii != kKeyTab && keyAscii != kKeyEnter) return;
  keyAscii = 0;
  int checked = index;
  // The check gets a copy, so that a refusal shows as a difference: box 3 comes back as 2, while
  // index still names the box that keeps the focus.
  checkEntry(checked);
  // A refused entry has lowered its index: it keeps the focus.
  if (checked != index) {
    entry(index)->setFocus(Qt::TabFocusReason);
    return;
  }
  // The next entry in table order that is a box: code groups are passed over.
  size_t i = 0;
  while (i < entries_.size() && entries_[i].box != index) ++i;
  for (++i; i < entries_.size(); ++i) {
    if (InBox(entries_[i])) {
      entry(entries_[i].box)->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  series_->enterFirstCell();
  ShowPlotButton();
}

void RecordSeriesWindow::fillEntries(const std::function<std::string(const FieldSpec&)>& text) {
  for (const FieldSpec& f : entries_) {
    // The identifier is skipped because its box holds the name that led here; the code that checks
    // or chooses the name sets it.
    if (f.field == kIdentifierField) continue;
    boxes_.show(f, text(f));
    if (InBox(f)) paintEntry(f.box, Colour::White);
  }
}

void RecordSeriesWindow::showRecord(int k) {
  fillEntries([&](const FieldSpec& f) { return std::string(store_.Field(f.field, k)); });
  // A record has values when its row range is not empty: rows 5 to 9 count, a first row of 0 or a
  // range of 5 to 4 does not. In the second case below, startRecord empties the fields just
  // filled.
  if (store_.RecFirstRow(k) > 0 && store_.RecLastRow(k) >= store_.RecFirstRow(k))
    series_->show(store_, k);
  else if (setup_.grid.emptyRecordStartsAnew)
    startRecord(cmbInp[kIdentifierBox]->text());
  else
    series_->startAtZero(setup_.grid.newRecordCells);
  ShowPlotButton();
}

void RecordSeriesWindow::startRecord(const std::string& name) {
  // The record holds the name it was started with: an identifier the writer writes.
  if (Selected > 0) {
    // The name goes into record Selected, so callers set Selected before they come here. The
    // started mark is what acceptQuestion later passes on for this record.
    store_.SetField(kIdentifierField, Selected, setup_.identifier == SeriesIdentifier::Trimmed ? Trim(name) : name);
    startOf(Selected).started = true;
  }
  fillEntries([](const FieldSpec&) { return std::string(); });
  series_->startAtZero(setup_.grid.newRecordCells);
  if (CmdPlot) CmdPlot->setVisible(false);
}

void RecordSeriesWindow::storeRecord() {
  // The target is the current record, not Selected: the two differ after a cleared window or a
  // Delete, when the controls no longer hold the chosen record's data. With 0 nothing is stored.
  const int k = store_.RecCurrent;
  if (k > 0 && k <= store_.RecCount()) {
    if (setup_.identifier == SeriesIdentifier::AsTyped) {
      // A blank name never replaces a record's name: it would be written as a value line.
      const std::string name = cmbInp[kIdentifierBox]->accepted();
      if (!IsBlankText(name)) store_.SetField(kIdentifierField, k, name);
    }
    // The identifier is the table's first row (SeriesFieldsInOrder).
    StoreRecordFields(entries_.subspan(1), boxes_, store_, k);
    // Without storesShortSeries a grid cut down to one value is stored too, so that the earlier
    // values go; the lone first value of a new record is not.
    if (setup_.grid.storesShortSeries || ValueCount > 1 || (ValueCount == 1 && store_.RecFirstRow(k) > 0))
      series_->store(store_);
  }
  // This stays last, since series_->store gets no record number and RecCurrent must still name the
  // old record then. It runs even when nothing was stored, so a chosen record becomes current
  // again after a clear.
  store_.RecCurrent = Selected;
}

// The order matters: storeRecord reads the controls, so it runs before they are emptied, and it
// sets RecCurrent to Selected, so RecCurrent is zeroed after it.
void RecordSeriesWindow::clearWindow() {
  if (setup_.identifier == SeriesIdentifier::AsTyped) storeRecord();  // the record shown keeps its entries
  series_->clear();
  fillEntries([](const FieldSpec&) { return std::string(" "); });
  if (setup_.identifier == SeriesIdentifier::AsTyped) Selected = 0;
  // Nothing of the cleared window is stored into the record shown before.
  store_.RecCurrent = 0;
}

// The names the lists take: trimmed and cut to the box's length.
static std::string ListEntry(const std::string& text) {
  // Trimming comes first, so leading blanks do not use up the length.
  return Trim(text).substr(0, static_cast<size_t>(IdentifierBox::kIdentifierLength));
}

// There are two results: the return value tells whether the name was checked at all, EntryOk
// whether it was accepted. A name passed over leaves EntryOk true, as checkEntry set it.
bool RecordSeriesWindow::checkIdentifier() {
  IdentifierBox* box = cmbInp[kIdentifierBox];
  if (setup_.identifier == SeriesIdentifier::Trimmed) {
    if (Accepting && IsBlankText(box->accepted())) return false;
    const std::string name = ListEntry(box->text());
    EntryOk = !name.empty();
    if (!EntryOk) clearWindow();
    box->setAccepted(name);
    if (EntryOk) paintEntry(kIdentifierBox, Colour::Cyan);
  } else {
    if (Accepting && IsBlankText(box->text())) return false;
    // Cut to the field's width; the name is taken when the box is left.
    const std::string name = box->text().substr(0, IdentifierBox::kIdentifierLength);
    // This changes the text shown, not the accepted name. storeRecord writes the accepted name
    // into the current record, so accepting the new one here would rename the record still shown.
    box->setEditText(ToQ(name));
    EntryOk = !IsBlankText(name);
    if (EntryOk)
      box->setColour(Colour::Cyan);
    else
      clearWindow();
  }
  return true;
}

void RecordSeriesWindow::checkEntry(int& index) {
  EntryOk = true;
  const FieldSpec* f = entryField(index);
  if (!f) return;
  bool checked = true;
  if (f->field == kIdentifierField) {
    checked = checkIdentifier();
  } else if (f->kind == FieldKind::Identifier) {
    IdentifierBox* box = cmbInp[index];
    checked = !Accepting || !IsBlankText(box->accepted());
    if (checked) {
      const std::string name = ListEntry(box->text());
      const FieldCheck check = checkField(f->field, name, Selected > 0);
      EntryOk = check.accepted;
      box->setAccepted(name);
      paintEntry(index, check.colour);
    }
  } else {
    const std::string text = entryText(index);
    checked = !Accepting || !IsBlankText(text);
    if (checked) {
      const FieldCheck check = checkField(f->field, text, Selected > 0);
      EntryOk = check.accepted;
      paintEntry(index, check.colour);
    }
  }
  if (!checked && setup_.paintsPassedOver) paintEntry(index, Colour::Cyan);
  // This comes after the check's own colour, so red wins for a refused entry. An entry passed over
  // has EntryOk still true and gets neither the red nor the lowered index.
  if (!EntryOk) {
    paintEntry(index, Colour::Red);
    --index;
  }
  ShowPlotButton();
}

std::string RecordSeriesWindow::takeName() {
  IdentifierBox* box = cmbInp[kIdentifierBox];
  if (setup_.identifier == SeriesIdentifier::AsTyped) return box->leave();
  const std::string name = ListEntry(box->text());
  // The box must hold the shortened name before a record is chosen, because showRecord reads it
  // back from the box when it starts an empty record anew.
  box->setEditText(ToQ(name));
  return name;
}

void RecordSeriesWindow::chooseRecord(const std::string& name) {
  IdentifierBox* box = cmbInp[kIdentifierBox];
  const auto startNew = [&] {
    const bool typed = box->addToList(name);  // a name the list did not offer
    // The new record's number is set at once, not just from the returned value, because
    // startRecord writes the name into record Selected.
    Selected = store_.AddRecord();
    startOf(Selected).nameTyped = typed;
    startRecord(name);
    return Selected;
  };
  const auto none = [this] {
    // A Trimmed window is left as it is. Otherwise the window is cleared without storing, which
    // cmbInp_LostFocus has already done before the choice.
    if (setup_.identifier != SeriesIdentifier::AsTyped) return;
    series_->clear();
    fillEntries([](const FieldSpec&) { return std::string(" "); });
    Selected = 0;
    store_.RecCurrent = 0;
    ShowPlotButton();
  };
  Selected = FollowChoice(ChooseRecord(store_, kIdentifierField, name, setup_.choice),
                          {.show =
                               [this](int k) {
                                 // Selected is set before the record is shown, since showRecord
                                 // may go on to startRecord, which writes to Selected.
                                 Selected = k;
                                 showRecord(k);
                               },
                           .startNew = startNew,
                           .none = none});
  store_.RecCurrent = Selected;
}

void RecordSeriesWindow::cmbInp_LostFocus(int index) {
  if (index != kIdentifierBox) {
    checkEntry(index);
    return;
  }
  // Storing comes first, while the controls and the accepted name still belong to the old record.
  // With record 1 shown and the name of record 2 typed, the window goes into 1, takeName reads the
  // new name, and chooseRecord shows 2 and makes it current. Choosing first would overwrite the
  // old record's unsaved edits on the screen.
  storeRecord();
  const std::string name = takeName();
  chooseRecord(name);
  if (setup_.identifier == SeriesIdentifier::Trimmed) cmbInp[kIdentifierBox]->setAccepted(name);
}

void RecordSeriesWindow::txtInp_LostFocus(int index) {
  LastInput = index;
  // A refusal lowers this function's own index and no more; LastInput keeps the box's number, and
  // the focus is not called back.
  if (setup_.checkOnLeave) checkEntry(index);
}

// The option chosen is stored with the other entries when the identifier box is left again,
// through its storeRecord.
void RecordSeriesWindow::opt1_GotFocus(int) { router().handOffFocus(cmbInp[kIdentifierBox]); }

void RecordSeriesWindow::opt1_MouseDown(int index) { Opt1[index]->setChecked(true); }

void RecordSeriesWindow::MSFlexGrid1_LostFocus() {
  // The view finishes with the cell first, so that the rule below judges the grid as it is after
  // leaving.
  SeriesWindow::MSFlexGrid1_LostFocus();
  if (setup_.plot.onGridLeave) ShowPlotButton();
}

void RecordSeriesWindow::cmdDelCur_Click() {
  // Stored before the question, so that edits are kept when the answer is No: the end of this
  // method leaves no record current whatever the answer.
  storeRecord();
  IdentifierBox* box = cmbInp[kIdentifierBox];
  const std::string question =
      setup_.del.namesRecord ? setup_.del.question + Trim(box->text()) + "?" : std::string(setup_.del.question);
  // A blank name skips the question and the deletion, but not the steps after them. With
  // namesRecord, a question text of "Delete " and the name " H1 " ask "Delete H1?".
  if (!IsBlankText(box->text()) &&
      MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, title_) == MsgResult::Yes) {
    if (setup_.listOwnRecords) box->removeShownFromList();
    const int k = Selected;
    if (k > 0) {
      // The record keeps its identifier without values: it is not written, and typing its
      // identifier again starts it anew.
      if (setup_.del.leavesFreeEntry)
        store_.DeleteRecordRange(k);
      else
        store_.RemoveRecordEntries(k);
      store_.ForgetKept(k);
      // The start marks are cleared too, so that acceptQuestion no longer passes this record on as
      // one the user started.
      startOf(k) = {};
      for (const FieldSpec& f : entries_)
        if (f.field != kIdentifierField) store_.SetField(f.field, k, "");
    }
    Selected = 0;
    for (const FieldSpec& f : entries_) boxes_.empty(f);
    if (setup_.del.blankFirstCell)
      series_->start(" ", 0);  // no values: a blank first cell, the entry at the second
    else
      series_->clear();
  }
  box->unselect();
  box->setFocus(Qt::OtherFocusReason);
  // With no record current, the storeRecord run when the box is left stores nothing, so the
  // emptied entries cannot overwrite a record. After a No, Selected and the name in the box
  // remain, and leaving the box chooses that record again.
  store_.RecCurrent = kNoRow;
  if (setup_.del.hidesPlot && CmdPlot)
    CmdPlot->setVisible(false);
  else
    ShowPlotButton();
}

bool RecordSeriesWindow::writeSection(const std::string& file) {
  Accepting = true;
  if (LastInput > 0) {
    // A copy, so that a refusal does not lower LastInput and a second Accept checks the same box.
    int index = LastInput;
    checkEntry(index);
  }
  storeRecord();
  bool written = false;
  try {
    written = WriteSeriesSection(file, *setup_.layout, store_);
  } catch (const FieldTooWide&) {
    Accepting = false;  // stopped: the window stays open
    throw;
  }
  // After a successful write Accepting stays true, so blank entries left while the window closes
  // are still passed over; Form_Load resets it.
  if (!written) Accepting = false;
  return written;
}

std::string RecordSeriesWindow::acceptQuestion() {
  // The question is worked out from the store, so the window's latest entries have to be in it
  // first.
  storeRecord();
  return SeriesTextLeftOut(*setup_.layout, store_, [this](int k) { return startOf(k); });
}

SeriesRecordStart& RecordSeriesWindow::startOf(int k) {
  // Records count from 1, so element 0 goes unused: for k 3 an empty vector grows to 4, with blank
  // marks for 1 and 2. Growing can move the elements, so a returned reference must not be kept
  // across another call.
  if (starts_.size() <= static_cast<size_t>(k)) starts_.resize(static_cast<size_t>(k) + 1);
  return starts_[static_cast<size_t>(k)];
}

void RecordSeriesWindow::EmptyGridPressed() { cmbInp[kIdentifierBox]->setFocus(Qt::OtherFocusReason); }

}  // namespace syl

#include "moc_SeriesWindow.cpp"
