/*
 * Builds help windows whose text comes from a function handed to the constructor. The constructor
 * creates the title, text box and Close button, then calls Form_Load, which asks that function for
 * the text and fills the box. Both the stored function pointer and the box must be set before
 * Form_Load runs.
 */
#include "controller/HelpTextWindow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/Text.h"

namespace syl {

QLineEdit* MakeHelpTitle(const QString& text, QWidget* parent) {
  auto* t = new QLineEdit(text, parent);
  t->setObjectName("txtTitle");
  t->setReadOnly(true);
  t->setFrame(false);
  t->setFocusPolicy(Qt::NoFocus);
  t->setAlignment(Qt::AlignCenter);
  QFont f = t->font();
  f.setPointSize(f.pointSize() + 9);
  f.setBold(true);
  t->setFont(f);
  QPalette p = t->palette();
  p.setColor(QPalette::Text, QColor(0, 0, 192));
  // Taking the base colour from the window background makes the locked line edit look like a
  // label.
  p.setColor(QPalette::Base, p.color(QPalette::Window));
  t->setPalette(p);
  // Measured after setFont, so the height fits the enlarged type.
  t->setMinimumHeight(t->fontMetrics().height() + 10);
  return t;
}

std::string JoinParagraphs(const std::vector<std::string>& paragraphs) {
  std::string text;
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    // Goes before each paragraph but the first: "A" and "B" give "A\n\nB", and an empty list gives
    // an empty string.
    if (i > 0) text += "\n\n";
    text += paragraphs[i];
  }
  return text;
}

HelpTextWindow::HelpTextWindow(const char* name, const QString& caption, const QString& title,
                               std::string (*fixedText)(), QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), fixedText_(fixedText) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 12);
  txtTitle = MakeHelpTitle(title, this);
  layout->addWidget(txtTitle);

  RichTextBox1 = new QTextEdit(this);
  RichTextBox1->setObjectName("RichTextBox1");
  RichTextBox1->setReadOnly(true);
  QFont f = RichTextBox1->font();
  f.setPointSize(f.pointSize() + 1);
  RichTextBox1->setFont(f);
  layout->addWidget(RichTextBox1, 1);

  cmdClose = new QPushButton("Close", this);
  cmdClose->setObjectName("cmdClose");
  cmdClose->setMinimumWidth(110);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(cmdClose);
  row->addStretch();
  layout->addLayout(row);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  resize(640, 520);
  setObjectName(name);
  Form_Load();
}

// Set as plain text, so markup characters in the help text show as typed.
void HelpTextWindow::Form_Load() { RichTextBox1->setPlainText(ToQ(fixedText_())); }

}  // namespace syl

// The header declares the shared window class.
#include "moc_HelpTextWindow.cpp"
