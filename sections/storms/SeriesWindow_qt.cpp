#include "sections/storms/SeriesWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPoint>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "plots/PlotRequest.h"
#include "plots/frmIO_Plots.h"
#include "sections/storms/SeriesLines.h"
#include "toolkit/GridControl_qt.h"
#include "toolkit/KeyCodes.h"
#include "toolkit/Numbers.h"
#include "toolkit/RecordChoice.h"
#include "toolkit/Session.h"

namespace syl {

SeriesWindow::SeriesWindow(const char* objectName, int section, const char* caption, const char* helpCode,
                           int plotType, QWidget* parent)
    : EntryWindow(objectName, section, caption, helpCode, parent), plotType_(plotType) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

std::vector<QPushButton*> SeriesWindow::addActionButtons(
    QVBoxLayout* outer, QLayout* fields, int width, std::initializer_list<std::pair<const char*, const char*>> buttons) {
  auto* top = new QHBoxLayout;
  top->addLayout(fields);
  top->addStretch();
  auto* column = new QVBoxLayout;
  std::vector<QPushButton*> made;
  for (const auto& [name, caption] : buttons)
    made.push_back(SeriesGridView::MakeActionButton(this, column, name, caption, width));
  CmdPlot = SeriesGridView::MakeActionButton(this, column, "CmdPlot", "Display Data", width);
  connect(CmdPlot, &QPushButton::clicked, this, [this] { CmdPlot_Click(); });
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
  series_ = std::make_unique<SeriesGridView>(MSFlexGrid1, g_, ValueCount, CellTyping, EntryOk, frame.rows);
  mnuPopUp = SeriesGridView::MakePopUp(this, mnuDelInsItem, frame.separatorFirst,
                                       [this](int i) { mnuDelInsItem_Click(i); });
  outer->addWidget(MSFlexGrid1, 0, Qt::AlignLeft);

  txtHelp = MakeHelpBox(this, 110);
  outer->addLayout(helpAndButtons(txtHelp, frame.cancelCaption, frame.acceptCaption));
  return note;
}

void SeriesWindow::routeSeriesGrid() {
  SeriesGridView::Route(this, router(), MSFlexGrid1,
                        {.keyPress = [this](int& key) { MSFlexGrid1_KeyPress(key); },
                         .enterCell = [this] { MSFlexGrid1_EnterCell(); },
                         .lostFocus = [this] { MSFlexGrid1_LostFocus(); },
                         .mouseDown = [this](int button, int x, int y) { MSFlexGrid1_MouseDown(button, x, y); }});
}

void SeriesWindow::resetSeries(bool ascending, double max) {
  g_ = GridState{};
  g_.SeriesAscending = ascending;
  g_.SeriesMax = max;
  g_.GridVisibleRows = kVisibleRows;
  ValueCount = 0;
  CellTyping = false;
}

void SeriesWindow::plotRecord(int k, const char* none) {
  if (k > 0) {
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

RecordSeriesWindow::RecordSeriesWindow(const char* objectName, int section, const char* caption,
                                       const char* helpCode, int plotType, const RecordSection& records,
                                       QWidget* parent)
    : SeriesWindow(objectName, section, caption, helpCode, plotType, parent),
      title_(caption),
      records_(records),
      entries_(SeriesRecordRows(records.table)) {}

void RecordSeriesWindow::cmbInp_GotFocus(int index) { cmbInp[index]->enter(); }

void RecordSeriesWindow::CmdPlot_Click() {
  MSFlexGrid1->setFocus(Qt::OtherFocusReason);
  plotRecord(selectedRecord(), "None Selected");
}

void RecordSeriesWindow::addEntryRows(QGridLayout* fields, std::span<const FieldCaption> captions,
                                      const char* widestUnit) {
  int row = 0;
  for (const FieldSpec& f : entries_) {
    fields->addWidget(addInputLabel(f.box, CaptionOf(captions, f.field)), row, 0);
    if (f.kind == FieldKind::Identifier) {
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
      QLabel* unit = addUnitLabel(f.box, widestUnit);
      unit->setText(ToQ(f.fixedUnit));
      fields->addWidget(unit, row, 2);
    }
    ++row;
  }
}

void RecordSeriesWindow::addValuesCaption(QBoxLayout* heading, std::span<const FieldCaption> captions,
                                          const char* widestUnit) {
  const FieldSpec& f = SeriesValuesRow(records_.table);
  heading->addWidget(addInputLabel(f.box, CaptionOf(captions, f.field)));
  if (HasUnit(f)) {
    QLabel* unit = addUnitLabel(f.box, widestUnit);
    unit->setText(ToQ(f.fixedUnit));
    heading->addWidget(unit);
  }
}

void RecordSeriesWindow::advanceEntry(int index, int& keyAscii) {
  if (keyAscii != kKeyTab && keyAscii != kKeyEnter) return;
  keyAscii = 0;
  int checked = index;
  checkEntry(checked);
  // A refused entry has lowered its index: it keeps the focus.
  if (checked != index) {
    entry(index)->setFocus(Qt::TabFocusReason);
    return;
  }
  for (size_t i = 0; i + 1 < entries_.size(); ++i) {
    if (entries_[i].box == index) {
      entry(entries_[i + 1].box)->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  series_->enterFirstCell();
  ShowPlotButton();
}

void RecordSeriesWindow::addRecordGrid(QVBoxLayout* outer, const char* note, int rows, const char* cancelCaption,
                                       const char* acceptCaption) {
  Label4.add(0, addSeriesGrid(outer, {.noteName = "Label4_0",
                                      .note = note,
                                      .rows = rows,
                                      .separatorFirst = false,
                                      .cancelCaption = cancelCaption,
                                      .acceptCaption = acceptCaption}));
}

void RecordSeriesWindow::routeRecordControls() {
  std::vector<QWidget*> order;
  for (const FieldSpec& f : entries_) order.push_back(entry(f.box));
  order.push_back(MSFlexGrid1);
  setTabChain(order);
  connect(cmdDelCur, &QPushButton::clicked, this, [this] { cmdDelCur_Click(); });
  RouteEntryBoxes(this, router());
  routeSeriesGrid();
  finishFrame();
}

void RecordSeriesWindow::loadRecords() {
  showFieldUnits(records_.table);
  LastInput = 0;
  Accepting = false;
  series_->clear();
  records_.read(sectionFile(), store_);
  store_.RecCurrent = 0;
  g_.GridRow = 0;
  g_.GridCol = 0;
}

void RecordSeriesWindow::chooseRecord(const std::string& name, int& selected, const std::function<void(int)>& show,
                                      const std::function<void()>& start, const std::function<void()>& none) {
  // The record is selected before the window shows or starts it.
  const auto showFound = [&](int k) {
    selected = k;
    show(k);
  };
  const auto startNew = [&] {
    cmbInp[kIdentifierBox]->addToList(name);
    selected = store_.AddRecord();
    start();
    return selected;
  };
  selected = FollowChoice(ChooseRecord(store_, kIdentifierField, name),
                          {.show = showFound, .startNew = startNew, .none = none});
  store_.RecCurrent = selected;
}

void RecordSeriesWindow::deleteRecord(const std::string& question, const std::function<void()>& remove) {
  storeRecord();
  IdentifierBox* box = cmbInp[kIdentifierBox];
  if (!IsBlankText(box->text()) &&
      MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, title_) == MsgResult::Yes) {
    box->removeShownFromList();
    remove();
  }
  box->unselect();
  box->setFocus(Qt::OtherFocusReason);
  store_.RecCurrent = kNoRow;
}

bool RecordSeriesWindow::writeSection(const std::string& file) {
  Accepting = true;
  if (LastInput > 0) {
    int index = LastInput;
    checkEntry(index);
  }
  storeRecord();
  const bool written = records_.write(file, store_);
  if (!written) Accepting = false;
  return written;
}

std::string RecordSeriesWindow::acceptQuestion() {
  if (!records_.textLeftOut) return {};
  storeRecord();
  return records_.textLeftOut(store_);
}

void RecordSeriesWindow::EmptyGridPressed() { cmbInp[kIdentifierBox]->setFocus(Qt::OtherFocusReason); }

}  // namespace syl

#include "moc_SeriesWindow.cpp"
