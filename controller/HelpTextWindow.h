// The frame the fixed-text help windows share: a title in large bold blue type, the text in
// a read-only rich-text box, and a Close button.
#pragma once
#include <QWidget>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace syl {

// A title as the help windows show it: a locked, borderless text box in large bold blue type.
QLineEdit* MakeHelpTitle(const QString& text, QWidget* parent);

// Paragraphs joined by an empty line.
std::string JoinParagraphs(const std::vector<std::string>& paragraphs);

class HelpTextWindow : public QWidget {
  Q_OBJECT
 public:
  HelpTextWindow(const QString& caption, const QString& title, QWidget* parent = nullptr,
                 Qt::WindowFlags flags = Qt::Window);

  QLineEdit* txtTitle = nullptr;
  QTextEdit* RichTextBox1 = nullptr;
  QPushButton* cmdClose = nullptr;

 protected:
  // Puts the window's fixed text into the box.
  void setText(const std::string& text);
};

}  // namespace syl
