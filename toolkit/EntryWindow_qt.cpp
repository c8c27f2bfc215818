/*
 * Builds the frame that entry windows share and carries it from load to close. The free functions
 * make and name controls; the EntryWindow methods call them for their own window and add click
 * routes and button connections. The frame is built first, beginFrame before the buttons and
 * finishFrame last; loadFrame then sets the caption and resets the help. Finished passes through
 * refusal, question and write before the window closes, while Cancel closes at once. The session
 * supplies the file names and keeps the changed mark.
 */
#include "toolkit/EntryWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "toolkit/Session.h"
#include "platform/MsgBox.h"
#include "toolkit/FileOps.h"
#include "platform/Text.h"
#include "toolkit/HelpBox.h"
#include "toolkit/HelpList.h"

namespace syl {

namespace {

QTextEdit* NewHelpBox(QWidget* parent) {
  auto* box = new QTextEdit(parent);
  box->setObjectName("txtHelp");
  box->setReadOnly(true);
  QPalette p = box->palette();
  p.setColor(QPalette::Base, QColor(255, 255, 192));
  box->setPalette(p);
  return box;
}

}  // namespace

QVBoxLayout* MakeEntryLayout(QWidget* form, const EntryLook& look) {
  auto* outer = new QVBoxLayout(form);
  outer->setContentsMargins(look.margin, 10, look.margin, 12);
  outer->setSpacing(10);
  return outer;
}

QLabel* AddHeader(QWidget* form, QBoxLayout* layout, const QString& caption, const EntryLook& look) {
  auto* header = new QLabel(caption, form);
  header->setObjectName("lblHeader");
  QFont f = header->font();
  f.setPointSize(f.pointSize() + look.headerGrow);
  f.setBold(true);
  if (look.headerItalic) f.setItalic(true);
  header->setFont(f);
  header->setStyleSheet("color: #0000c0;");
  header->installEventFilter(form);
  layout->addWidget(header);
  return header;
}

QLabel* AddInputLabel(QWidget* form, ControlArray<QLabel>& labels, int index, const QString& caption) {
  auto* l = new QLabel(caption, form);
  l->setObjectName(QString("lblInput_%1").arg(index));
  l->installEventFilter(form);
  labels.add(index, l);
  return l;
}

QLabel* AddUnitLabel(QWidget* form, ControlArray<QLabel>& units, int index, const char* widest) {
  auto* l = new QLabel(form);
  l->setObjectName(QString("lblInUnit_%1").arg(index));
  // The label starts empty and showFieldUnits fills it later, so room for the widest unit is
  // reserved now, before finishFrame fixes the window's size. A null widest reserves nothing.
  if (widest) l->setMinimumWidth(l->fontMetrics().horizontalAdvance(widest) + 4);
  units.add(index, l);
  return l;
}

QLineEdit* AddEntryBox(QWidget* form, ControlArray<QLineEdit>& boxes, int index, int maxLength) {
  auto* box = new QLineEdit(form);
  box->setObjectName(QString("txtInp_%1").arg(index));
  if (maxLength > 0) box->setMaxLength(maxLength);
  box->installEventFilter(form);
  boxes.add(index, box);
  return box;
}

QComboBox* MakeEntryCombo(QWidget* parent, const QString& name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  box->setMaxVisibleItems(12);
  // An editable combo listens to its line edit and may select a matching item when an edit ends.
  // Cutting these two signals leaves the typed text and the current item alone. The line edit
  // exists only after setEditable(true), so this has to follow it.
  QObject::disconnect(box->lineEdit(), SIGNAL(returnPressed()), box, nullptr);
  QObject::disconnect(box->lineEdit(), SIGNAL(editingFinished()), box, nullptr);
  return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const ButtonSize& size) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  // A captionPadding of zero or more sizes the button by its caption: 60 pixels of text and a
  // padding of 20 give 80. A negative one falls back on size.width, and a result of zero sets no
  // minimum.
  const int width =
      size.captionPadding >= 0 ? b->fontMetrics().horizontalAdvance(b->text()) + size.captionPadding : size.width;
  if (width > 0) b->setMinimumWidth(width);
  if (size.height > 0) b->setMinimumHeight(size.height);
  return b;
}

int DigitsWidth(const QWidget* box, int digits, int margin) {
  return box->fontMetrics().horizontalAdvance('0') * digits + margin;
}

QWidget* MakeHelpArea(QWidget* form, int width, int height, QTextEdit*& txtHelp) {
  auto* area = new QWidget(form);
  // The area keeps its size while the box inside it is hidden, so showing help moves nothing. The
  // fixed width is also what HelpAndButtonsRow tests for.
  area->setFixedSize(width, height);
  txtHelp = NewHelpBox(area);
  txtHelp->setGeometry(0, 0, width, height);
  txtHelp->setVisible(false);
  return area;
}

QTextEdit* MakeHelpBox(QWidget* form, int height) {
  QTextEdit* box = NewHelpBox(form);
  box->setFixedHeight(height);
  QSizePolicy sp = box->sizePolicy();
  // By default a layout gives away the room of a hidden widget; retaining it keeps the window's
  // fixed size right once help is shown.
  sp.setRetainSizeWhenHidden(true);
  box->setSizePolicy(sp);
  box->setVisible(false);
  return box;
}

void AddCloseButtons(QWidget* form, QBoxLayout* layout, const char* cancelCaption, const char* finishedCaption,
                     const EntryLook& look, QPushButton*& cmdCancel, QPushButton*& cmdFinished) {
  cmdCancel = new QPushButton(cancelCaption, form);
  cmdCancel->setObjectName("cmdCancel");
  cmdFinished = new QPushButton(finishedCaption, form);
  cmdFinished->setObjectName("cmdFinished");
  for (QPushButton* b : {cmdCancel, cmdFinished}) {
    b->setAutoDefault(false);
    b->setMinimumWidth(look.buttonWidth);
    if (look.buttonHeight > 0) b->setMinimumHeight(look.buttonHeight);
    layout->addWidget(b);
  }
}

QHBoxLayout* HelpAndButtonsRow(QWidget* form, QWidget* help, const char* cancelCaption, const char* finishedCaption,
                               const EntryLook& look, QPushButton*& cmdCancel, QPushButton*& cmdFinished) {
  auto* row = new QHBoxLayout;
  // setFixedSize makes the two widths equal, as for MakeHelpArea's widget: it keeps its width and
  // a stretch pushes the buttons to the right. MakeHelpBox fixes only the height, so that box
  // takes the spare width instead, with a 16 pixel gap.
  const bool fixedWidth = help->minimumWidth() == help->maximumWidth();
  row->addWidget(help, fixedWidth ? 0 : 1, Qt::AlignBottom);
  if (fixedWidth)
    row->addStretch();
  else
    row->addSpacing(16);
  auto* buttons = new QVBoxLayout;
  buttons->addStretch();
  AddCloseButtons(form, buttons, cancelCaption, finishedCaption, look, cmdCancel, cmdFinished);
  row->addLayout(buttons);
  return row;
}

// The property that keeps, on a window whose caption names the session's file, the title before it.
constexpr const char* kCaptionTitle = "sessionCaptionTitle";

// The title is stored without the file name so that ShowSessionFileName can build the caption anew
// when the session's file changes.
void SetEntryCaption(QWidget* form, const std::string& title) {
  form->setProperty(kCaptionTitle, QByteArray::fromStdString(title));
  form->setWindowTitle(ToQ(title + "   Current File - ") + PathToQ(session().InputFileName));
}

void ShowSessionFileName() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const QVariant title = w->property(kCaptionTitle);
    if (title.isValid()) SetEntryCaption(w, title.toByteArray().toStdString());
  }
}

void ResetEntryHelp(const char* code, QTextEdit* txtHelp) {
  HelpKey = code;
  HelpTopic = kNoHelpTopic;
  HideHelp(txtHelp);
}

void ToggleEntryHelp(const char* code, int index, QTextEdit* txtHelp) {
  // Set again at each toggle, because another window may have put its own code in HelpKey since.
  HelpKey = code;
  ToggleHelp(index, txtHelp, HelpKey);
}

bool DataFileWritten(bool written, const std::string& file) {
  if (!written) MsgBox("Unable to write file: " + file, MsgButtons::OK, MsgIcon::Warning, "Sylvanor System");
  return written;
}

void FieldTooWideStopped(const FieldTooWide& stopped) {
  MsgBox(std::string(stopped.what()) + " That section was not written.", MsgButtons::OK, MsgIcon::Warning,
         "Sylvanor System");
}

bool SectionWritten(bool written, const std::string& file) {
  if (!DataFileWritten(written, file)) return false;
  session().DataChanged = true;
  return true;
}

EntryWindow::EntryWindow(const char* name, int section, const char* caption, const char* helpCode, QWidget* parent)
    : QWidget(parent), section_(section), caption_(caption), helpCode_(helpCode) {
  setObjectName(name);
}

// Marked here while router_ still exists: the members go before the QWidget base destroys the
// child controls.
EntryWindow::~EntryWindow() { router_.setClosing(true); }

const std::string& EntryWindow::sectionFile() const { return session().TempFile[section_]; }

QVBoxLayout* EntryWindow::beginFrame(const QString& header, const EntryLook& look) {
  // Kept for addCloseButtons and helpAndButtons, which size their buttons from it later.
  look_ = look;
  QVBoxLayout* outer = MakeEntryLayout(this, look);
  lblHeader = AddHeader(this, outer, header, look);
  router_.route(lblHeader, 0, {.MouseDown = [this](int) { lblHeader_MouseDown(); }});
  return outer;
}

QLabel* EntryWindow::addInputLabel(int index, const QString& caption) {
  QLabel* l = AddInputLabel(this, lblInput, index, caption);
  router_.route(l, index, {.MouseDown = [this](int i) { lblInput_MouseDown(i); }});
  return l;
}

QLabel* EntryWindow::addUnitLabel(int index, const char* widest) { return AddUnitLabel(this, lblInUnit, index, widest); }

QLineEdit* EntryWindow::addEntryBox(ControlArray<QLineEdit>& boxes, int index, int maxLength) {
  return AddEntryBox(this, boxes, index, maxLength);
}

// A window uses either this or helpAndButtons: a second call would make another pair of buttons
// and overwrite the pointers to the first.
void EntryWindow::addCloseButtons(QBoxLayout* layout, const char* cancelCaption, const char* finishedCaption) {
  AddCloseButtons(this, layout, cancelCaption, finishedCaption, look_, cmdCancel, cmdFinished);
  connect(cmdCancel, &QPushButton::clicked, this, &EntryWindow::cmdCancel_Click);
  connect(cmdFinished, &QPushButton::clicked, this, &EntryWindow::cmdFinished_Click);
}

QHBoxLayout* EntryWindow::helpAndButtons(QWidget* help, const char* cancelCaption, const char* finishedCaption) {
  QHBoxLayout* row = HelpAndButtonsRow(this, help, cancelCaption, finishedCaption, look_, cmdCancel, cmdFinished);
  connect(cmdCancel, &QPushButton::clicked, this, &EntryWindow::cmdCancel_Click);
  connect(cmdFinished, &QPushButton::clicked, this, &EntryWindow::cmdFinished_Click);
  return row;
}

void EntryWindow::addHelpBelow(QVBoxLayout* column, int height) {
  column->addSpacing(6);
  txtHelp = MakeHelpBox(this, height);
  column->addWidget(txtHelp);
  column->addStretch();
}

void EntryWindow::setTabChain(const std::vector<QWidget*>& order) {
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Has to follow the last control, since sizeHint is taken once and later additions would not
// enlarge the window.
void EntryWindow::finishFrame() { setFixedSize(sizeHint()); }

void EntryWindow::loadFrame() {
  // Closing leaves the mark set, and Form_Activate does nothing while it is; clearing it lets the
  // same window be shown again.
  router_.setClosing(false);
  // A window of a data file of the user's names that file itself, not the session's.
  if (section_ == kUserDataFile)
    setWindowTitle(ToQ(caption_));
  else
    SetEntryCaption(this, caption_);
  ResetEntryHelp(helpCode_, txtHelp);
}

void EntryWindow::showFieldUnits(RecordFields rows) {
  for (const FieldSpec& f : rows)
    if (HasUnit(f)) lblInUnit[f.box]->setText(ToQ(UnitText(f, session().UnitLabels)));
}

void EntryWindow::lblHeader_MouseDown() { ToggleEntryHelp(helpCode_, 0, txtHelp); }

void EntryWindow::lblInput_MouseDown(int index) { ToggleEntryHelp(helpCode_, index, txtHelp); }

void EntryWindow::cmdFinished_Click() {
  // When the window is not to write, Finished is the same as Cancel: no checks, no message, no
  // write.
  if (!acceptWrites()) {
    cmdCancel_Click();
    return;
  }
  // The refusal and the question may build the lines the write would write: a value too wide
  // for its field stops them as it stops the write.
  std::string refusal;
  if (!writeOrStop([&] { refusal = acceptRefusal(); return true; })) return;
  if (!refusal.empty()) {
    MsgBox(refusal, MsgButtons::OK, MsgIcon::Warning, caption_);
    return;
  }
  std::string question;
  if (!writeOrStop([&] { question = acceptQuestion(); return true; })) return;
  if (!question.empty() && MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, caption_) != MsgResult::Yes) return;
  std::string file = acceptFile();
  failedFile_.clear();
  // There are three outcomes: empty when a too wide value stopped the write, false when the file
  // could not be written, true when it was. The test below asks only whether there is a value, so
  // false goes on to the failure message.
  const std::optional<bool> written = writeOrStop([&] { return writeSection(file); });
  if (!written) return;
  // writeTogether names the file that failed, which may differ from acceptFile's; the name was
  // cleared above so that an earlier failure is not reported again.
  if (!failedFile_.empty()) file = failedFile_;
  // Writing a data file of the user's leaves DataChanged alone; only a section's file sets it. On
  // failure the window stays open with its entries.
  if (!(section_ == kUserDataFile ? DataFileWritten(*written, file) : SectionWritten(*written, file))) return;
  router_.setClosing(true);
  close();
}

// On success DataChanged is left to SectionWritten. With two files, the first in place and the
// second failing, the result is false and the mark is set here.
bool EntryWindow::writeTogether(FilesReplacedTogether& files) {
  if (files.replace(failedFile_)) return true;
  // A file put in its place before another failed has changed the session all the same.
  if (files.replacedAny()) session().DataChanged = true;
  return false;
}

void EntryWindow::cmdCancel_Click() {
  router_.setClosing(true);
  close();
}

void EntryWindow::Form_Activate() {
  // An activation that arrives during closing would otherwise take HelpKey back for a window on
  // its way out.
  if (closing()) return;
  if (helpOnActivation_) HelpKey = helpCode_;
  activated();
}

bool EntryWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(event);
}

void EntryWindow::closeEvent(QCloseEvent* event) {
  // Covers a close from the title bar, which passes through neither button.
  router_.setClosing(true);
  QWidget::closeEvent(event);
}

}  // namespace syl

#include "moc_EntryWindow.cpp"
