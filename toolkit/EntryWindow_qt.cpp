#include "toolkit/EntryWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "controller/Session.h"
#include "platform/MsgBox.h"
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
  labels[index] = l;
  return l;
}

QLabel* AddUnitLabel(QWidget* form, ControlArray<QLabel>& units, int index, const char* widest) {
  auto* l = new QLabel(form);
  l->setObjectName(QString("lblInUnit_%1").arg(index));
  if (widest) l->setMinimumWidth(l->fontMetrics().horizontalAdvance(widest) + 4);
  units[index] = l;
  return l;
}

QLineEdit* AddEntryBox(QWidget* form, ControlArray<QLineEdit>& boxes, int index, int maxLength) {
  auto* box = new QLineEdit(form);
  box->setObjectName(QString("txtInp_%1").arg(index));
  if (maxLength > 0) box->setMaxLength(maxLength);
  box->installEventFilter(form);
  boxes[index] = box;
  return box;
}

QComboBox* MakeEntryCombo(QWidget* parent, const QString& name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  box->setMaxVisibleItems(12);
  QObject::disconnect(box->lineEdit(), SIGNAL(returnPressed()), box, nullptr);
  QObject::disconnect(box->lineEdit(), SIGNAL(editingFinished()), box, nullptr);
  return box;
}

int DigitsWidth(const QWidget* box, int digits, int margin) {
  return box->fontMetrics().horizontalAdvance('0') * digits + margin;
}

QWidget* MakeHelpArea(QWidget* form, int width, int height, QTextEdit*& txtHelp) {
  auto* area = new QWidget(form);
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

void SetEntryCaption(QWidget* form, const std::string& title) {
  form->setWindowTitle(ToQ(title + "   Current File - ") + PathToQ(session().InputFileName));
}

void ResetEntryHelp(const char* code, QTextEdit* txtHelp) {
  HelpKey = code;
  HelpTopic = kNoHelpTopic;
  HideHelp(txtHelp);
}

int ClickedCaption(const QObject* watched, const QEvent* event, const QLabel* header,
                   const ControlArray<QLabel>& labels) {
  if (event->type() != QEvent::MouseButtonPress) return -1;
  if (watched == header) return 0;
  for (const auto& [i, l] : labels)
    if (l == watched) return i;
  return -1;
}

void ToggleEntryHelp(const char* code, int index, QTextEdit* txtHelp) {
  HelpKey = code;
  ToggleHelp(index, txtHelp, HelpKey);
}

bool UserFocusChange(const QEvent* event) {
  auto reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

bool SectionWritten(bool written, const std::string& file) {
  if (!written) {
    MsgBox("Unable to write file: " + file, MsgButtons::OK, MsgIcon::Warning, "Sylvanor System");
    return false;
  }
  session().DataChanged = true;
  return true;
}

}  // namespace syl
