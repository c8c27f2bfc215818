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
  // A window named `name` that shows the text `fixedText` gives, from the moment it is made.
  HelpTextWindow(const char* name, const QString& caption, const QString& title, std::string (*fixedText)(),
                 QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);

  // Puts the window's fixed text into the box.
  void Form_Load();

  QLineEdit* txtTitle = nullptr;
  QTextEdit* RichTextBox1 = nullptr;
  QPushButton* cmdClose = nullptr;

 private:
  std::string (*fixedText_)();
};

}  // namespace syl
